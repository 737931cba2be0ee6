#pragma once

#include "archive/card_window.h"

// The staff register ("Personale Didattico"): one card per member of the teaching staff or other
// collaborator, with the employment contract and its renewal.
class TfrmIstruttori : public CardWindow {
    Q_OBJECT
public:
    TfrmIstruttori();

    void cmdAnteprimaClick();
    void cmdScadutiClick();
    void btnEmailClick();

protected:
    void resetToNewCard() override;
    bool validateBeforeSave() override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;

private:
    void styleFields();
};

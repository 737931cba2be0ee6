#pragma once

#include "archive/card_window.h"
#include "output/report_model.h"

// The vehicle register ("Parco Veicolare"): one card per vehicle of the school's fleet, printed,
// previewed or written to "Automezzo.pdf" on the card template, with the list of the vehicles
// available today.
class TfrmFlotta : public CardWindow {
    Q_OBJECT
public:
    TfrmFlotta();

    void cmdAnteprimaClick();
    void cmdPDFClick();
    void cmdDisponibiliClick();

protected:
    void cmdTrovaClick() override;
    void cmdStampaClick() override;

private:
    // The card template filled anew from the controls as they are on screen.
    const report::ReportTemplate& filledCard();

    report::ReportTemplate card_;
};

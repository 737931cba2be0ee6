#pragma once

#include "archive/card_window.h"

// The equipment inventory ("Inventario Attrezzature"): one card per item, with its value and the
// date of its next revision, and the summaries of the revisions due and of the inventory's value.
class TfrmAttrezzature : public CardWindow {
    Q_OBJECT
public:
    TfrmAttrezzature();

    void cmdScadenzeClick();
    void cmdScaduteClick();
    void cmdCapitaleClick();

protected:
    void resetToNewCard() override;
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

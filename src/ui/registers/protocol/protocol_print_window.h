#pragma once

#include "output/card_print_window.h"

// " Stampa scheda": prints the protocol card on its page of sixteen rows, filled from the controls
// of the card that opened it, as they are on screen.
class TfrmStampaProtocollo : public CardPrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaProtocollo(QWidget* card);
    void btnStampaClick() { produce(); }
};

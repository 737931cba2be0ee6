#pragma once

#include "output/card_print_window.h"

// " Stampa scheda" of the course card: fills the course page from the controls of the card that
// opened it, as they are on screen, and prints it.
class TfrmStampaCorso : public CardPrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaCorso(QWidget* card);
    void btnStampaClick() { produce(); }
};

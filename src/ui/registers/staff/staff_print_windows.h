#pragma once

#include "output/card_print_window.h"

// The print and preview windows of the staff card: each fills the staff page from the controls
// of the card that opened it, as they are on screen, then prints it or shows it in the preview.

// " Stampa scheda": prints the staff card.
class TfrmStampaIstruttore : public CardPrintWindow {
    Q_OBJECT
public:
    explicit TfrmStampaIstruttore(QWidget* card);
    void btnStampaClick() { produce(); }
};

// " Anteprima di stampa": shows the staff card's page in the preview.
class TfrmAnteprimaIstruttore : public CardPrintWindow {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIstruttore(QWidget* card);
    void btnAnteprimaClick() { produce(); }
};

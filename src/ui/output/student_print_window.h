#pragma once

#include "card_print_window.h"

// The print window of the student card: it fills the student's page from the controls of the card
// that opened it, as they are on screen, and prints it. It opens centred on the card.
class TfrmStampaAllievo : public CardPrintWindow {
    Q_OBJECT
public:
    // `card` is the student card; its controls carry the names of the student layout.
    explicit TfrmStampaAllievo(QWidget* card);

    void btnStampaClick() { produce(); }
};

// Opens the print window on the student card as a modal dialog (the card's cmdStampa).
void openStudentPrint(QWidget* card);

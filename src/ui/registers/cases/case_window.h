#pragma once

#include "archive/card_window.h"
#include "output/report_model.h"

// The case archive ("Archivio Pratiche"): one card per office case, with the client's data taken
// from the student register if wished, the list of its associated documents, a folder of its own
// beside the program, the printed card and its preview, and the list of the urgent cases.
class TfrmPratica : public CardWindow {
    Q_OBJECT
public:
    TfrmPratica();

    // New card: as the card shown afresh, and the opening date is today.
    void cmdNuovoClick() override;
    void cmdAnteprimaClick();
    void cmdUrgenteClick();
    void cmdCartellaClick();
    void btnElencoClick();

protected:
    void cmdTrovaClick() override;
    void cmdStampaClick() override;

private:
    // The card template filled from the controls as they are on screen.
    report::ReportTemplate filledCard() const;
};

#pragma once

#include "archive/card_window.h"

// The course register ("Registro Corsi"): one card per course. The course code ties a course to the
// students whose cards name it; from the card open the course's attendance list, its lesson
// calendar and the summary of the courses in progress.
class TfrmCorsi : public CardWindow {
    Q_OBJECT
public:
    TfrmCorsi();

    void btnRegAllieviClick();
    void btnRegFrequenzaClick();
    void cmdCorsiOraClick();

protected:
    void cmdTrovaClick() override;
    void cmdStampaClick() override;

private:
    // The messages of the three checks before a window of the course opens.
    struct Guard {
        QString notSaved;
        QString noCode;
        QString noType;
    };
    // Whether the card may open that window: saved, with a code and a type; otherwise warns.
    bool passes(const Guard& guard);
};

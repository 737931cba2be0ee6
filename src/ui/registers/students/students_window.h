#pragma once

#include "archive/card_window.h"

// The student register: one card per enrolment of a student in a course.
class TfrmAllievi : public CardWindow {
    Q_OBJECT
public:
    TfrmAllievi();

    void btnEmailClick();
    void btnLezioniGuidaClick();

protected:
    void cmdTrovaClick() override;
    void cmdStampaClick() override;
};

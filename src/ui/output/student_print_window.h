#pragma once

#include <QDialog>

#include "output/report_model.h"

// The print window of the student card: it fills the student's page from the controls of the card
// that opened it, as they are on screen, and prints it.
class TfrmStampaAllievo : public QDialog {
    Q_OBJECT
public:
    // `card` is the student card; its controls carry the names of the student layout.
    explicit TfrmStampaAllievo(QWidget* card);

    const report::ReportTemplate& page() const { return page_; }

    void btnStampaClick();
    void btnAnnullaClick();

private:
    QWidget* card_;
    report::ReportTemplate page_;
};

// Opens the print window on the student card as a modal dialog (the card's cmdStampa).
void openStudentPrint(QWidget* card);

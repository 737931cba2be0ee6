#pragma once

#include <QDialog>

#include "output/report_model.h"

// The print and preview windows of the staff card: each fills the staff page from the controls
// of the card that opened it, as they are on screen, then prints it or shows it in the preview.
class StaffCardOutputWindow : public QDialog {
    Q_OBJECT
public:
    const report::ReportTemplate& page() const { return page_; }

    void btnAnnullaClick();

protected:
    enum class Output { Print, Preview };
    StaffCardOutputWindow(QWidget* card, Output output);

    // Fills the page and prints or previews it, then closes the window.
    void produce();

private:
    QWidget* card_;
    Output output_;
    report::ReportTemplate page_;
};

// " Stampa scheda": prints the staff card.
class TfrmStampaIstruttore : public StaffCardOutputWindow {
    Q_OBJECT
public:
    explicit TfrmStampaIstruttore(QWidget* card);
    void btnStampaClick() { produce(); }
};

// " Anteprima di stampa": shows the staff card's page in the preview.
class TfrmAnteprimaIstruttore : public StaffCardOutputWindow {
    Q_OBJECT
public:
    explicit TfrmAnteprimaIstruttore(QWidget* card);
    void btnAnteprimaClick() { produce(); }
};

#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

#include "output/report_model.h"

class CardWindow;
class QLineEdit;

// " Documenti associati alla pratica": the 32 associated documents of the case on screen. The
// window edits copies of the card's hidden labels lblDoc01 ... lblDoc32 and writes them back only
// on "Applica e chiudi"; the archive is reached only by the card's next save. It prints or
// previews the list as typed, under the case data as the card shows them.
class TfrmDettagli : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDettagli(CardWindow* card);

    // Opens the window modally over the case card; returns when it is closed.
    static void open(CardWindow* card);

    void btnChiudiClick();
    void btnStampaClick();
    void btnAnteprimaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The documents as typed now, trimmed, whether applied or not.
    QStringList documents() const;
    // The document list filled from the case card's header data and the documents as typed.
    report::ReportTemplate filledList() const;

    CardWindow* card_;
    std::vector<QLineEdit*> fields_;
};

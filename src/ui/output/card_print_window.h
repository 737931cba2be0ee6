#pragma once

#include <QDialog>

#include "output/report_model.h"
#include "output/row_sheet.h"

// The small window that confirms the printout of a card: fixed texts beside a printer picture and
// the buttons "Annulla" and "Stampa" (or "Mostra anteprima"). Its button fills the card's page
// from the controls of the card that opened it, as they are on screen, prints the page or shows it
// in the preview, and closes the window. Each card's window is a class of its own that names its
// page.
class CardPrintWindow : public QDialog {
    Q_OBJECT
public:
    const report::ReportTemplate& page() const { return page_; }

    void btnAnnullaClick();

protected:
    // The last step, which also gives the window its texts.
    enum class Output { Print, Preview };
    // Where the window opens: centred on the screen, or on the card that opened it.
    enum class Placement { Screen, Owner };

    // `className` becomes the window's objectName; `sheet` is the card's page, which lives as long
    // as the program.
    CardPrintWindow(QWidget* card, const QString& className, Output output, Placement placement,
                    const row_sheet::Sheet& sheet);

    // Fills the page, prints or previews it, then closes the window.
    void produce();
    // Replaces the lines that say what the window does, for a card that words them its own way.
    void setExplanation(const QString& lines);

private:
    QWidget* card_;
    Output output_;
    const row_sheet::Sheet& sheet_;
    report::ReportTemplate page_;
};

#pragma once

#include <QString>

#include "output/report_model.h"

class QWidget;

// The outputs of a card window's filled template (the card template "Scheda informativa").
namespace card_output {

void print(QWidget* owner, const report::ReportTemplate& card);
void preview(QWidget* owner, const report::ReportTemplate& card);

// Writes the card to `fileName` in the program's folder, replacing it, then asks whether to open
// it and opens it unless the answer is No. A file that cannot be written is reported instead, and
// no question follows. Returns true when the file was written.
bool exportPdf(QWidget* owner, const report::ReportTemplate& card, const QString& fileName);

extern const QString kPdfDoneQuestion;
extern const QString kPdfFailedMessage;

}  // namespace card_output

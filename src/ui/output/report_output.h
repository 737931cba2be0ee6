#pragma once

#include <QString>
#include <vector>

#include "output/report_model.h"

class QWidget;

// The three outputs of a filled report template: the print dialog, the preview window and the
// PDF file. Each prepares the pages anew from the template. Tests capture the filled templates
// instead of printing or previewing.
namespace report_output {

// Prepares the pages and shows the print dialog; the pages are printed unless the dialog is
// cancelled. Returns true when the pages went to the printer.
bool print(QWidget* owner, const report::ReportTemplate& report);
bool print(QWidget* owner, const report::PreparedReport& pages);

// Prepares the pages and shows them in the modal preview window.
void preview(QWidget* owner, const report::ReportTemplate& report);

// Prepares the pages and writes them to a PDF file without any dialog, replacing a file of that
// name. The document's title and subject are the report's name, its author and creator the
// vendor. Returns false when the file cannot be written.
bool exportPdf(const report::ReportTemplate& report, const QString& path);
bool writePdf(const report::PreparedReport& pages, const QString& path);

// Test support: while capturing, print and preview record the filled template and its prepared
// pages instead of showing a window (print counts as done); PDF files are still written, and
// recorded too.
enum class Action { Print, Preview, Pdf };
struct Captured {
    Action action;
    report::ReportTemplate report;
    report::PreparedReport pages;
    QString path;  // the PDF file
};
void startCapturing();
void stopCapturing();
std::vector<Captured> takeCaptured();

}  // namespace report_output

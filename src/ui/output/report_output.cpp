#include "report_output.h"

#include <algorithm>

#include <QBuffer>
#include <QDateTime>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/product.h"
#include "output/pdf_info.h"
#include "platform/replacing_file.h"
#include "preview_window.h"
#include "report_painter.h"

namespace report_output {
namespace {
bool g_capturing = false;
std::vector<Captured> g_captured;

bool capture(Action action, const report::ReportTemplate& report, const report::PreparedReport& pages,
             const QString& path = QString())
{
    if (!g_capturing) return false;
    g_captured.push_back({action, report, pages, path});
    return true;
}

// The pages the print dialog asked for: only those of a page range, and each page as many times as
// the copies the printer does not make by itself (the whole set again, or each page in turn, as
// the dialog's collate choice says).
report::PreparedReport chosenPages(const report::PreparedReport& all, const QPrinter& printer)
{
    report::PreparedReport out = all;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0 && all.pageCount() > 0) {
        const int from = std::min(printer.fromPage(), all.pageCount());
        const int to = printer.toPage() > 0 ? std::clamp(printer.toPage(), from, all.pageCount()) : all.pageCount();
        out.pages.assign(all.pages.begin() + (from - 1), all.pages.begin() + to);
    }
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    if (copies > 1) {
        const std::vector<report::PreparedPage> once = std::move(out.pages);
        out.pages.clear();
        if (printer.collateCopies()) {
            for (int c = 0; c < copies; ++c) out.pages.insert(out.pages.end(), once.begin(), once.end());
        } else {
            for (const report::PreparedPage& page : once) out.pages.insert(out.pages.end(), copies, page);
        }
    }
    return out;
}

pdf_info::Properties propertiesOf(const report::PreparedReport& pages)
{
    pdf_info::Properties p;
    p.title = pages.name;
    p.subject = pages.name;
    p.author = product::kVendor;
    p.creator = product::kVendor;
    p.producer = product::kName;
    return p;
}

}  // namespace

bool print(QWidget* owner, const report::ReportTemplate& report)
{
    const report::PreparedReport pages = report.prepare();
    if (capture(Action::Print, report, pages)) return true;
    return print(owner, pages);
}

bool print(QWidget* owner, const report::PreparedReport& pages)
{
    if (capture(Action::Print, report::ReportTemplate(pages.name, pages.page), pages)) return true;
    QPrinter printer(QPrinter::HighResolution);
    report_painter::setUpDevice(pages, printer);
    printer.setDocName(pages.name);
    QPrintDialog dialog(&printer, owner);
    dialog.setMinMax(1, pages.pageCount());
    if (dialog.exec() != QDialog::Accepted) return false;
    return report_painter::render(chosenPages(pages, printer), printer);
}

void preview(QWidget* owner, const report::ReportTemplate& report)
{
    const report::PreparedReport pages = report.prepare();
    if (capture(Action::Preview, report, pages)) return;
    ReportPreviewWindow window(pages, owner);
    window.exec();
}

bool exportPdf(const report::ReportTemplate& report, const QString& path)
{
    const report::PreparedReport pages = report.prepare();
    capture(Action::Pdf, report, pages, path);
    return writePdf(pages, path);
}

bool writePdf(const report::PreparedReport& pages, const QString& path)
{
    const pdf_info::Properties properties = propertiesOf(pages);
    // The document is made in memory and then replaces the file whole, so a file that cannot be
    // written never leaves a cut document behind, nor takes the place of the earlier one.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setTitle(properties.title);
        writer.setCreator(properties.creator);
        writer.setDocumentXmpMetadata(pdf_info::xmpPacket(properties));
        if (!report_painter::render(pages, writer)) return false;
    }
    // The writer sets only the title and creator; the subject and author follow in an update.
    const std::optional<QByteArray> pdf =
        pdf_info::withProperties(document.data(), properties, QDateTime::currentDateTime());
    return pdf && ReplacingFile::replace(path, *pdf);
}

void startCapturing()
{
    g_capturing = true;
    g_captured.clear();
}

void stopCapturing()
{
    g_capturing = false;
    g_captured.clear();
}

std::vector<Captured> takeCaptured()
{
    std::vector<Captured> out;
    out.swap(g_captured);
    return out;
}

}  // namespace report_output

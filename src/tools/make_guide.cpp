// Writes "Guida.pdf", the printed user guide: every help topic of the program, one after another,
// under a cover. Run at build time; the file goes beside the program.
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

#include "app/help_texts.h"
#include "app/product.h"

namespace {

QString html(const QList<help::Topic>& topics)
{
    QString out = QStringLiteral(
        "<html><body style=\"font-family: 'DejaVu Sans'; font-size: 10.5pt;\">"
        "<div style=\"text-align: center;\"><br/><br/>"
        "<p style=\"font-size: 30pt; font-weight: bold; color: #1d3c6e;\">%1</p>"
        "<p style=\"font-size: 15pt; color: #4a5d7a;\">Guida all'utilizzo del software</p>"
        "<p style=\"font-size: 10pt; color: #4a5d7a;\">%2 &middot; %3 &middot; %4</p></div>")
                      .arg(product::kName.toHtmlEscaped(), product::kVendor.toHtmlEscaped(),
                           product::kWebAddress.toHtmlEscaped(), product::kMailAddress.toHtmlEscaped());
    out += QStringLiteral("<h2 style=\"color: #1d3c6e; margin-top: 28px;\">Indice</h2><ol>");
    for (const help::Topic& t : topics) out += QStringLiteral("<li>") + t.title.toHtmlEscaped() + QStringLiteral("</li>");
    out += QStringLiteral("</ol>");
    int n = 0;
    for (const help::Topic& t : topics) {
        out += QStringLiteral("<h2 style=\"color: crimson; margin-top: 26px; page-break-before: always;\">%1. %2</h2>")
                   .arg(++n)
                   .arg(t.title.toHtmlEscaped());
        for (const QString& p : help::paragraphs(t.text))
            out += QStringLiteral("<p style=\"text-align: justify; margin-bottom: 8px;\">") + p.toHtmlEscaped() +
                   QStringLiteral("</p>");
    }
    out += QStringLiteral("</body></html>");
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_guide <Guida.pdf>\n");
        return 2;
    }
    // No display is needed to lay text out.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setTitle(QStringLiteral("Guida all'utilizzo del software ") + product::kName);
    writer.setCreator(product::kVendor);
    // The document keeps margins of its own (2 cm) and numbers the pages in the bottom one.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    document.setHtml(html(help::guideTopics()));
    document.print(&writer);
    return 0;
}

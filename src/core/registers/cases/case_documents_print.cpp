#include "case_documents_print.h"

#include <iterator>

#include "output/report_templates.h"
#include "registers/cases/case_layout.h"
#include "text/text_rules.h"

namespace case_documents_print {
namespace {

using namespace report;

// The value object of document n: "txtDoc01" ... "txtDoc32".
QString documentValue(int n) { return QStringLiteral("txtDoc%1").arg(n, 2, 10, QLatin1Char('0')); }

const QStringList& headerLabels()
{
    // Built once on first use. Index i matches kHeaderNames[i], so the two lists must keep the
    // same order and length.
    static const QStringList labels = {
        QStringLiteral("Oggetto pratica:"),   QStringLiteral("Tipologia:"),
        QStringLiteral("Protocollo n."),      QStringLiteral("Data apertura:"),
        QStringLiteral("Stato avanzamento:"), QStringLiteral("Consulente o curatore:"),
        QStringLiteral("Cliente:"),           QStringLiteral("Recapito preferenziale:"),
    };
    return labels;
}

// A row 6 mm below the one before: the teal label and, right of it, the value on one line.
void addRow(std::vector<ReportObject>& body, double top, const QString& labelName, const QString& label,
            const QString& valueName)
{
    const QString arial = QStringLiteral("Arial");
    // The label sits at 3 mm with a width of 52 mm on a teal fill. The value starts at 60 mm, 128
    // mm wide and with no fill. Both are 4.4 mm high inside the 6 mm row pitch.
    body.push_back(textBox(labelName, 3, top, 52, 4.4,
                           textStyle(arial, 8, colour::white, colour::teal, HAlign::Left, VAlign::Center), label));
    body.push_back(textBox(valueName, 60, top, 128, 4.4,
                           textStyle(arial, 8, colour::black, QString(), HAlign::Left, VAlign::Center)));
}

}  // namespace

ReportTemplate documentListTemplate()
{
    std::vector<ReportObject> body;
    // The logo takes the place of a box of its size.
    ReportObject logo = textBox(QStringLiteral("imgLogo"), 3, 3, 17, 13, TextStyle());
    // The box made by textBox is turned into a picture, so the logo keeps the box's place and size
    // of 17 by 13 mm.
    logo.kind = ObjectKind::Picture;
    logo.picture = kLogoPicture;
    body.push_back(logo);

    const QString arial = QStringLiteral("Arial");
    body.push_back(textBox(QStringLiteral("txtTitolo"), 23, 3, 165, 9,
                           textStyle(arial, 16, colour::white, colour::darkOrange, HAlign::Center, VAlign::Center),
                           kTitle));
    body.push_back(line(QStringLiteral("linSepara01"), 23, 16, 165, 0));

    // The eight header rows take tops 20, 26 and so on up to 62. The loop's increment carries top
    // on, so the first document row starts at 68.
    double top = 20;
    // i indexes both kHeaderNames and headerLabels(). Each label box is "tit" plus the name and
    // each value box is "txt" plus the name, which are the names fill() writes.
    for (int i = 0; i < int(std::size(kHeaderNames)); ++i, top += 6) {
        const QString name = QString::fromLatin1(kHeaderNames[i]);
        addRow(body, top, QStringLiteral("tit") + name, headerLabels().at(i), QStringLiteral("txt") + name);
    }
    // n counts from 1, giving "titDocumento01" with the label "Documento 1:" and the value box
    // "txtDoc01" from documentValue.
    for (int n = 1; n <= cases::kDocuments; ++n, top += 6) {
        addRow(body, top, QStringLiteral("titDocumento%1").arg(n, 2, 10, QLatin1Char('0')),
               QStringLiteral("Documento %1:").arg(n), documentValue(n));
    }

    body.push_back(line(QStringLiteral("linSepara02"), 3, 265, 185, 0));
    // The footer box starts empty, and fill() writes the printing time into it through
    // printedAtText.
    body.push_back(textBox(QStringLiteral("txtCalce"), 3, 269, 185, 6,
                           textStyle(arial, 10, colour::white, colour::darkOrange, HAlign::Center, VAlign::Center)));
    return onePageTemplate(QStringLiteral("Scheda informativa"), std::move(body));
}

void fill(ReportTemplate& list, const std::function<QString(const QString&)>& cardText, const QStringList& documents)
{
    // Portrait is set on page 1 on every fill, whatever the template held before.
    list.page(1).setOrientation(Orientation::Portrait);
    for (const char* header : kHeaderNames) {
        const QString name = QStringLiteral("txt") + QString::fromLatin1(header);
        list.setText(name, text::trimmed(cardText(name)));
    }
    // Documents past the end of the list get an empty text, and list entries beyond
    // cases::kDocuments are never read.
    for (int n = 1; n <= cases::kDocuments; ++n)
        list.setText(documentValue(n), n <= documents.size() ? text::trimmed(documents.at(n - 1)) : QString());
    list.setText(u"txtCalce", printedAtText());
}

}  // namespace case_documents_print

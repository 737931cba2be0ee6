/*
 * Builds and fills a one-page sheet of framed label/value rows that a Sheet describes.
 * makeTemplate places a title, then for each row a frame, a label box named by labelName and an
 * empty value box named row.box, then the column rule and an empty footer. fill later writes the
 * values from rowValues into those same value boxes by name.
 */
#include "row_sheet.h"

#include "report_templates.h"
#include "text/text_rules.h"

namespace row_sheet {
namespace {

using namespace report;

// Millimetres, measured from the printable area's top-left corner.
constexpr double kRowLeft = 1;
constexpr double kRowWidth = 188;
constexpr double kTitleTop = 1;
constexpr double kFirstRowTop = 7;
// Rows are 5 mm apart but 4.6 mm tall, leaving a 0.4 mm gap between frames; row index 9 starts at
// 7 + 5 × 9 = 52.
constexpr double kRowPitch = 5;
constexpr double kRowHeight = 4.6;
constexpr double kDividerLeft = 42;
constexpr double kLabelLeft = 2;
constexpr double kValueLeft = 44;
constexpr double kValueWidth = 144;
constexpr double kBoxHeight = 5.8;

// Arial, black, vertically centred.
TextStyle arial(double size, const QString& fill = QString(), HAlign h = HAlign::Left)
{
    return textStyle(QStringLiteral("Arial"), size, colour::black, fill, h, VAlign::Center);
}

}  // namespace

QString labelName(const Row& row)
{
    QString name = QString::fromLatin1(row.box);
    // Only a leading "txt" is removed: "txtName" gives "titName", "boxName" gives "titboxName".
    if (name.startsWith(QLatin1String("txt"))) name.remove(0, 3);
    return QStringLiteral("tit") + name;
}

ReportTemplate makeTemplate(const Sheet& sheet)
{
    std::vector<ReportObject> body;
    body.push_back(textBox(QStringLiteral("txtTitolo"), kRowLeft, kTitleTop, kRowWidth, kBoxHeight,
                           arial(9, colour::lightSteelBlue, HAlign::Center), sheet.title));

    const int rows = int(sheet.rows.size());
    for (int i = 0; i < rows; ++i) {
        const Row& row = sheet.rows[i];
        const double top = kFirstRowTop + kRowPitch * i;
        TextStyle frame = arial(7);
        frame.frame = true;
        // Frames are numbered from 1, padded to two digits: index 0 gives "shpRiga01".
        body.push_back(textBox(QStringLiteral("shpRiga%1").arg(i + 1, 2, 10, QLatin1Char('0')), kRowLeft, top,
                               kRowWidth, kRowHeight, frame));
        body.push_back(textBox(labelName(row), kLabelLeft, top, sheet.labelWidthMm, kRowHeight, arial(7),
                               QString::fromUtf8(row.label)));
        body.push_back(textBox(QString::fromLatin1(row.box), kValueLeft, top, kValueWidth, kRowHeight, arial(7)));
    }

    // Spans from the first row's top to the last row's bottom: 20 rows give 5 × 19 + 4.6 = 99.6
    // mm.
    body.push_back(line(QStringLiteral("linColonna"), kDividerLeft, kFirstRowTop, 0,
                        kRowPitch * (rows - 1) + kRowHeight));
    body.push_back(textBox(QStringLiteral("txtCalce"), kRowLeft, sheet.footerTopMm, kRowWidth, kBoxHeight,
                           arial(8, colour::gold, HAlign::Center)));
    return onePageTemplate(sheet.reportName, std::move(body));
}

std::vector<std::pair<QString, QString>> rowValues(const Sheet& sheet, const ControlText& controlText)
{
    std::vector<std::pair<QString, QString>> out;
    for (const Row& row : sheet.rows) {
        QString value = text::trimmed(controlText(QString::fromLatin1(row.field)));
        // Joined with the row's own separator, a blank unless the row sets one.
        if (*row.joined)
            value += QString::fromUtf8(row.separator) + text::trimmed(controlText(QString::fromLatin1(row.joined)));
        out.emplace_back(QString::fromLatin1(row.box), value);
    }
    return out;
}

void fill(ReportTemplate& page, const Sheet& sheet, const ControlText& controlText)
{
    page.page(1).setOrientation(Orientation::Portrait);
    for (const auto& [name, value] : rowValues(sheet, controlText)) page.setText(name, value);
    page.setText(u"txtCalce", printedAtText());
}

}  // namespace row_sheet

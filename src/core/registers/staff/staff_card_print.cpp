/*
 * Builds and fills the printed staff card page. makeTemplate lays out a title box, then one framed
 * row per kRows entry with a label box and a value box. It adds a vertical divider between labels
 * and values and a footer box, all measured in millimetres. rowValues reads each row's control
 * text, joining a second control where the row names one. fill writes those values, and the print
 * time, into boxes found by name, so it expects the box names makeTemplate gives.
 */
#include "staff_card_print.h"

#include "output/report_templates.h"
#include "text/text_rules.h"

namespace staff_card_print {
namespace {

using namespace report;

// Millimetres, measured from the printable area's top-left corner.
constexpr double kRowLeft = 1;
constexpr double kRowWidth = 188;
constexpr double kFirstRowTop = 7;
// Rows step 5 mm but are 4.6 mm tall, leaving a 0.4 mm gap. Row i starts at 7 + 5·i, so the 41st
// row (i = 40) spans 207 to 211.6 mm, just above the footer at 213.
constexpr double kRowPitch = 5;
constexpr double kRowHeight = 4.6;
// The divider at 42 mm falls in the gap between the label column (2 to 40 mm) and the value column
// (44 to 188 mm), inside the row frames (1 to 189 mm).
constexpr double kDividerLeft = 42;
constexpr double kLabelLeft = 2;
constexpr double kLabelWidth = 38;
constexpr double kValueLeft = 44;
constexpr double kValueWidth = 144;
constexpr double kBoxTop = 1;
constexpr double kBoxHeight = 5.8;
constexpr double kFooterTop = 213;

// Every box starts as black Arial text centred vertically; callers add the fill, the frame or the
// horizontal alignment.
ReportObject box(const QString& name, double left, double top, double width, double height, double size)
{
    ReportObject o;
    o.name = name;
    o.kind = ObjectKind::Text;
    o.left = mm(left);
    o.top = mm(top);
    o.width = mm(width);
    o.height = mm(height);
    o.style.family = QStringLiteral("Arial");
    o.style.pointSize = size;
    o.style.colour = colour::black;
    o.style.vAlign = VAlign::Center;
    return o;
}

}  // namespace

QString labelName(const Row& row)
{
    QString name = QString::fromLatin1(row.box);
    // Only a leading "txt" is dropped, so "txtCodFisc" gives "titCodFisc".
    if (name.startsWith(QLatin1String("txt"))) name.remove(0, 3);
    return QStringLiteral("tit") + name;
}

ReportTemplate makeTemplate()
{
    ReportPage page;
    page.name = QStringLiteral("Page1");
    ReportTemplate t(QStringLiteral("Scheda anagrafica dipendente"), page);

    Band body;
    body.name = QStringLiteral("PageContent");
    body.kind = BandKind::Page;
    body.height = page.printableHeight();

    ReportObject title = box(QStringLiteral("txtTitolo"), kRowLeft, kBoxTop, kRowWidth, kBoxHeight, 9);
    title.style.fill = colour::lightSteelBlue;
    title.style.hAlign = HAlign::Center;
    title.setText(kTitle);
    body.objects.push_back(title);

    for (int i = 0; i < int(kRows.size()); ++i) {
        const Row& row = kRows[i];
        const double top = kFirstRowTop + kRowPitch * i;
        // Frames are named shpRiga01 to shpRiga41 from the zero-padded, 1-based row number.
        ReportObject frame = box(QStringLiteral("shpRiga%1").arg(i + 1, 2, 10, QLatin1Char('0')), kRowLeft, top,
                                 kRowWidth, kRowHeight, 7);
        frame.style.frame = true;
        body.objects.push_back(frame);
        ReportObject label = box(labelName(row), kLabelLeft, top, kLabelWidth, kRowHeight, 7);
        label.setText(QString::fromUtf8(row.label));
        body.objects.push_back(label);
        body.objects.push_back(box(QString::fromLatin1(row.box), kValueLeft, top, kValueWidth, kRowHeight, 7));
    }

    ReportObject divider;
    divider.name = QStringLiteral("linColonna");
    divider.kind = ObjectKind::Line;
    divider.left = mm(kDividerLeft);
    divider.top = mm(kFirstRowTop);
    divider.width = 0;
    // Spans from the first row's top to the last row's bottom: 5 × 40 + 4.6 = 204.6 mm for 41
    // rows.
    divider.height = mm(kRowPitch * (int(kRows.size()) - 1) + kRowHeight);
    body.objects.push_back(divider);

    ReportObject footer = box(QStringLiteral("txtCalce"), kRowLeft, kFooterTop, kRowWidth, kBoxHeight, 8);
    footer.style.fill = colour::gold;
    footer.style.hAlign = HAlign::Center;
    body.objects.push_back(footer);

    t.addBand(body);
    return t;
}

std::vector<std::pair<QString, QString>> rowValues(const std::function<QString(const QString&)>& controlText)
{
    std::vector<std::pair<QString, QString>> out;
    for (const Row& row : kRows) {
        QString value = text::trimmed(controlText(QString::fromLatin1(row.field)));
        // When the row names a second control, a blank and that control's trimmed text follow, so
        // surname and first name become one value in a single box.
        if (*row.joined) value += QLatin1Char(' ') + text::trimmed(controlText(QString::fromLatin1(row.joined)));
        out.emplace_back(QString::fromLatin1(row.box), value);
    }
    return out;
}

void fill(ReportTemplate& page, const std::function<QString(const QString&)>& controlText)
{
    // The values go into the boxes named row.box, the same names makeTemplate gave the value
    // boxes.
    page.page(1).setOrientation(Orientation::Portrait);
    for (const auto& [name, value] : rowValues(controlText)) page.setText(name, value);
    // The footer box txtCalce gets printedAtText() anew on each call.
    page.setText(u"txtCalce", printedAtText());
}

}  // namespace staff_card_print

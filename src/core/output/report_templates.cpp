/*
 * Builds the program's report templates from objects placed in millimetres, and fills them before
 * printing. The helpers make styled text boxes, lines and pictures. onePageTemplate puts a list of
 * them in one page-sized band, and cardTemplate uses it; listTemplate builds its own landscape
 * page of title, data and footer bands. The fill functions find objects by the names the templates
 * gave them, so a renamed object must be renamed in its fill as well.
 */
#include "report_templates.h"

#include "platform/environment.h"
#include "text/text_rules.h"

namespace report {
namespace {

// Pads to two digits without cutting, so 3 gives "03" and 100 stays "100"; the card's object names
// and fillCard's lookups both depend on this form.
QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// Sets only name, kind and geometry, each size passed through mm(), so every caller can work in
// millimetres.
ReportObject placed(const QString& name, ObjectKind kind, double leftMm, double topMm, double widthMm,
                    double heightMm)
{
    ReportObject o;
    o.name = name;
    o.kind = kind;
    o.left = mm(leftMm);
    o.top = mm(topMm);
    o.width = mm(widthMm);
    o.height = mm(heightMm);
    return o;
}

}  // namespace

TextStyle textStyle(const QString& family, double size, const QString& colour, const QString& fill, HAlign h,
                    VAlign v, bool bold)
{
    TextStyle s;
    s.family = family;
    s.pointSize = size;
    s.colour = colour;
    s.fill = fill;
    s.hAlign = h;
    s.vAlign = v;
    s.bold = bold;
    return s;
}

ReportObject textBox(const QString& name, double leftMm, double topMm, double widthMm, double heightMm,
                     const TextStyle& style, const QString& text)
{
    ReportObject o = placed(name, ObjectKind::Text, leftMm, topMm, widthMm, heightMm);
    o.style = style;
    o.setText(text);
    return o;
}

ReportObject line(const QString& name, double leftMm, double topMm, double widthMm, double heightMm)
{
    return placed(name, ObjectKind::Line, leftMm, topMm, widthMm, heightMm);
}

ReportTemplate onePageTemplate(const QString& reportName, std::vector<ReportObject> objects)
{
    ReportPage page;
    page.name = QStringLiteral("Page1");
    // The band takes this page's printable height, so the single band covers the whole printable
    // area and object tops count from its top.
    ReportTemplate t(reportName, page);

    Band body;
    body.name = QStringLiteral("PageContent");
    body.kind = BandKind::Page;
    body.height = page.printableHeight();
    body.objects = std::move(objects);
    t.addBand(body);
    return t;
}

ReportTemplate cardTemplate()
{
    std::vector<ReportObject> body;
    ReportObject logo = placed(QStringLiteral("imgLogo"), ObjectKind::Picture, 3, 3, 17, 13);
    logo.picture = kLogoPicture;
    body.push_back(logo);

    const QString arial = QStringLiteral("Arial");
    body.push_back(textBox(QStringLiteral("txtTitolo"), 23, 3, 165, 9,
                           textStyle(arial, 16, colour::white, colour::darkOrange, HAlign::Center, VAlign::Center),
                           QStringLiteral("Titolo Scheda")));
    body.push_back(line(QStringLiteral("linSepara01"), 23, 16, 165, 0));
    // Rows are 10 mm apart from 24 mm down: row 24 starts at 24 + 10 × 23 = 254 and ends at 260,
    // above the separator at 265 and the footer at 269.
    for (int n = 1; n <= kCardRows; ++n) {
        const double top = 24 + 10 * (n - 1);
        const QString templateText = QStringLiteral("Campo %1").arg(n);
        body.push_back(textBox(QStringLiteral("titCampo") + two(n), 3, top, 52, 6,
                               textStyle(arial, 9, colour::white, colour::teal, HAlign::Left, VAlign::Center),
                               templateText));
        body.push_back(textBox(QStringLiteral("txtCampo") + two(n), 60, top, 128, 6,
                               textStyle(arial, 10, colour::black, QString(), HAlign::Left, VAlign::Center),
                               templateText));
    }
    body.push_back(line(QStringLiteral("linSepara02"), 3, 265, 185, 0));
    body.push_back(textBox(QStringLiteral("txtCalce"), 3, 269, 185, 6,
                           textStyle(arial, 10, colour::white, colour::darkOrange, HAlign::Center, VAlign::Center),
                           QStringLiteral("Termine scheda")));
    return onePageTemplate(QStringLiteral("Scheda informativa"), std::move(body));
}

ReportTemplate listTemplate()
{
    ReportPage page;
    page.name = QStringLiteral("Page");
    page.orientation = Orientation::Landscape;
    ReportTemplate t(QStringLiteral("Riepilogo dati"), page);
    // The title and the footer are alike: bold white Verdana, centred on a slate grey bar.
    const auto bar = [](double size) {
        return textStyle(QStringLiteral("Verdana"), size, colour::white, colour::slateGrey, HAlign::Center,
                         VAlign::Center, true);
    };

    Band title;
    title.name = QStringLiteral("ReportTitle");
    title.kind = BandKind::ReportTitle;
    title.height = mm(8);
    title.objects.push_back(textBox(QStringLiteral("txtTitolo"), 2, 1, 273, 5, bar(9), QStringLiteral("Riepilogo")));
    t.addBand(title);

    Band data;
    data.name = QStringLiteral("MasterData");
    data.kind = BandKind::MasterData;
    data.height = mm(28);
    // Starts with no text; fillList adds the lines and replaces both this 27 mm height and the
    // band's 28 mm.
    ReportObject block = textBox(QStringLiteral("txtRiepilogo"), 3, 0, 273, 27,
                                 textStyle(QStringLiteral("Courier New"), 8, colour::black, QString(), HAlign::Left,
                                           VAlign::Top));
    block.linePitch = kListLinePitch;
    data.objects.push_back(block);
    t.addBand(data);

    Band footer;
    footer.name = QStringLiteral("Footer");
    footer.kind = BandKind::Footer;
    footer.height = mm(8);
    footer.objects.push_back(
        textBox(QStringLiteral("txtPagina"), 3, 2, 272, 5, bar(8), QStringLiteral("Stampa eseguita in data [DATE]")));
    t.addBand(footer);
    return t;
}

QString printedAtText()
{
    // Read at each call, so a footer shows when the fill ran, not when the template was made.
    return QStringLiteral("Stampa eseguita in data ") + environment::formatDate(environment::today()) +
           QStringLiteral(" alle ore ") + environment::formatTime(environment::now());
}

void fillCard(ReportTemplate& card, const QString& title, const std::vector<CardRow>& rows)
{
    card.page(1).setOrientation(Orientation::Portrait);
    card.setText(u"txtTitolo", title);
    for (int n = 1; n <= kCardRows; ++n) {
        // With 3 rows, titCampo01–03 and txtCampo01–03 get them and 04–24 are blanked; rows beyond
        // kCardRows are never printed.
        const bool used = n <= int(rows.size());
        card.setText(QString(QStringLiteral("titCampo") + two(n)), used ? rows[n - 1].label : QString());
        card.setText(QString(QStringLiteral("txtCampo") + two(n)), used ? rows[n - 1].value : QString());
    }
    card.setText(u"txtCalce", printedAtText());
}

std::vector<CardRow> cardRows(std::span<const CardRowSource> rows,
                              const std::function<QString(const QString&)>& controlText)
{
    std::vector<CardRow> out;
    out.reserve(rows.size());
    for (const CardRowSource& row : rows) {
        // A nonempty joined name adds a blank and the second control's trimmed text: "Rossi" and
        // "" give "Rossi ", two empty controls give " ".
        QString value = text::trimmed(controlText(QString::fromLatin1(row.field)));
        if (*row.joined) value += QLatin1Char(' ') + text::trimmed(controlText(QString::fromLatin1(row.joined)));
        out.push_back({QString::fromUtf8(row.label), value});
    }
    return out;
}

void fillList(ReportTemplate& list, const QString& title, const QStringList& lines, const QStringList& trailer)
{
    list.setText(u"txtTitolo", title);
    // The title is set even when either lookup fails; the block and band are then left as they
    // were.
    ReportObject* block = list.findObject(u"txtRiepilogo");
    Band* data = list.findBand(u"MasterData");
    if (!block || !data) return;
    block->clearLines();
    for (const QString& l : lines) block->addLine(l);
    for (const QString& l : trailer) block->addLine(l);
    // 10 lines give a block of 128.22 units and a band of 138.22; no lines give a zero-height
    // block in a band of 10.
    block->setHeight(block->lineCount() * kListLinePitch);
    data->setHeight(block->height + kListBandExtra);
}

}  // namespace report

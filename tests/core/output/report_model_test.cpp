/*
 * Exercises the report model: text objects, the list and card templates, page preparation and the
 * student sheet. A fixture fixes today's date and the time, so that footer texts are known in
 * advance. Templates are filled through fillList or fillCard and then checked in one of two ways.
 * Some tests read object and band sizes directly from the template. Others call prepare() and
 * inspect the objects that each prepared page holds. Positions are compared with mm() values or
 * with the list pitch constants.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "output/report_templates.h"
#include "output/student_card_print.h"
#include "platform/environment.h"

using namespace report;

namespace {

QStringList numberedLines(int count)
{
    QStringList lines;
    // Produces "Riga 001", "Riga 002" and so on; the three-digit padding keeps every line distinct
    // and in order.
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

// All the lines of the list text block over every page, in page order.
QStringList printedLines(const PreparedReport& report)
{
    QStringList out;
    for (const PreparedPage& page : report.pages)
        for (const ReportObject& o : page.objects)
            if (o.name == QLatin1String("txtRiepilogo")) out += o.lines;
    return out;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed date and time let the tests compare whole footer texts.
        environment::setToday(QDate(2026, 6, 15));
        environment::setNow(QTime(9, 5, 7));
    }
    void TearDown() override
    {
        // Null values are put back, so the fixed date and time do not carry over into other tests.
        environment::setToday(QDate());
        environment::setNow(QTime());
    }
};

}  // namespace

TEST_F(ReportTest, TextObjectKeepsItsLines)
{
    ReportObject o;
    // Both CR LF and a bare LF split lines, and text() joins them again with LF only.
    o.setText(QStringLiteral("uno\r\ndue\ntre"));
    EXPECT_EQ(o.lineCount(), 3);
    EXPECT_EQ(o.text(), QStringLiteral("uno\ndue\ntre"));
    o.clearLines();
    EXPECT_EQ(o.lineCount(), 0);
    o.addLine(QStringLiteral("quattro"));
    // An empty line still counts as a line.
    o.addLine(QString());
    EXPECT_EQ(o.lineCount(), 2);
    // Setting empty text leaves no lines at all, not one empty line.
    o.setText(QString());
    EXPECT_EQ(o.lineCount(), 0);
}

TEST_F(ReportTest, ListBlockIsAsTallAsItsLines)
{
    struct Case {
        int lines;
        double block;
        double band;
    };
    // Each line adds 12.822 to the block, and the band is the block plus 10. For example, 30 lines
    // give 30 × 12.822 = 384.66 and a band of 394.66. With no lines the band keeps just its 10.
    for (const Case& c : {Case{0, 0, 10}, Case{1, 12.822, 22.822}, Case{30, 384.66, 394.66},
                          Case{100, 1282.2, 1292.2}}) {
        ReportTemplate list = listTemplate();
        fillList(list, QStringLiteral("Riepilogo allievi"), numberedLines(c.lines));
        EXPECT_NEAR(list.findObject(u"txtRiepilogo")->height, c.block, 1e-9) << c.lines;
        EXPECT_NEAR(list.findBand(u"MasterData")->height, c.band, 1e-9) << c.lines;
        EXPECT_EQ(list.findObject(u"txtRiepilogo")->lineCount(), c.lines);
        EXPECT_EQ(list.texts().value(QStringLiteral("txtTitolo")), QStringLiteral("Riepilogo allievi"));
    }
}

TEST_F(ReportTest, TrailerLinesFollowTheListLines)
{
    ReportTemplate list = listTemplate();
    // The fourth argument adds trailer lines after the list lines in the same text block, which
    // grows by 12.822 for each line of either kind.
    fillList(list, QStringLiteral("Valore"), {QStringLiteral("a"), QStringLiteral("b")},
             {QString(26, QLatin1Char('-')), QStringLiteral("Totale: 10,00")});
    EXPECT_EQ(list.findObject(u"txtRiepilogo")->lines,
              QStringList({"a", "b", QString(26, QLatin1Char('-')), "Totale: 10,00"}));
    EXPECT_NEAR(list.findObject(u"txtRiepilogo")->height, 4 * 12.822, 1e-9);
}

TEST_F(ReportTest, LongListRunsOverLandscapePagesWithTheTitleFirstAndTheFooterLast)
{
    ReportTemplate list = listTemplate();
    // A hundred lines make a block 1282.2 tall, which the prepared report must split over more
    // than one page.
    fillList(list, QStringLiteral("Riepilogo veicoli disponibili"), numberedLines(100));
    const PreparedReport report = list.prepare();

    ASSERT_GE(report.pageCount(), 2);
    EXPECT_EQ(report.page.orientation, Orientation::Landscape);
    // The lines gathered from every page in order must be all 100 lines, with none lost or
    // repeated.
    EXPECT_EQ(printedLines(report), numberedLines(100));

    const ReportObject* title = report.pages.front().find(u"txtTitolo");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Riepilogo veicoli disponibili"));
    // The title appears only on the first page.
    for (int p = 1; p < report.pageCount(); ++p) EXPECT_EQ(report.pages[p].find(u"txtTitolo"), nullptr) << p;

    const PreparedPage& last = report.pages.back();
    const ReportObject* footer = last.find(u"txtPagina");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->text(), QStringLiteral("Stampa eseguita in data 15/06/2026"));
    // The footer with the date appears only on the last page.
    for (int p = 0; p + 1 < report.pageCount(); ++p) EXPECT_EQ(report.pages[p].find(u"txtPagina"), nullptr) << p;

    // Every piece of the text block lies inside the printable area, and the footer below the last line.
    for (const PreparedPage& page : report.pages)
        for (const ReportObject& o : page.objects) {
            EXPECT_GE(o.top, -1e-6) << o.name.toStdString();
            EXPECT_LE(o.top + o.height, report.page.printableHeight() + 1e-6) << o.name.toStdString();
        }
    const ReportObject* lastBlock = last.find(u"txtRiepilogo");
    // find may return null on the last page, so the footer position is compared only when a piece
    // of the block is there.
    if (lastBlock) EXPECT_GE(footer->top, lastBlock->top + lastBlock->height);
}

TEST_F(ReportTest, ShortListAndEmptyListFitOnePage)
{
    // Both an empty list and 30 lines, a block 384.66 tall, fit on one page.
    for (int count : {0, 30}) {
        ReportTemplate list = listTemplate();
        fillList(list, QStringLiteral("Riepilogo"), numberedLines(count));
        const PreparedReport report = list.prepare();
        ASSERT_EQ(report.pageCount(), 1) << count;
        const PreparedPage& page = report.pages.front();
        ASSERT_NE(page.find(u"txtTitolo"), nullptr);
        ASSERT_NE(page.find(u"txtPagina"), nullptr);
        // The footer band starts right below the data band: title 8 mm, data lines + 10 units.
        EXPECT_NEAR(page.find(u"txtPagina")->top, mm(8) + count * kListLinePitch + kListBandExtra + mm(2), 1e-6);
    }
}

TEST_F(ReportTest, CardFillSetsEveryRowSoNoTemplateTextIsPrinted)
{
    ReportTemplate card = cardTemplate();
    // The page is set to landscape first, to show that fillCard puts it back to portrait.
    card.page(1).setOrientation(Orientation::Landscape);
    fillCard(card, QStringLiteral("SCHEDA VEICOLO"),
             {{QStringLiteral("Tipo veicolo:"), QStringLiteral("Autovettura")},
              {QStringLiteral("Targa:"), QStringLiteral("AB123CD")}});

    EXPECT_EQ(card.page(1).orientation, Orientation::Portrait);
    const auto texts = card.texts();
    EXPECT_EQ(texts.value("txtTitolo"), QStringLiteral("SCHEDA VEICOLO"));
    EXPECT_EQ(texts.value("titCampo01"), QStringLiteral("Tipo veicolo:"));
    EXPECT_EQ(texts.value("txtCampo02"), QStringLiteral("AB123CD"));
    // Rows that are not given are set to empty texts, from row 03 down to row 24.
    EXPECT_EQ(texts.value("titCampo03"), QString());
    EXPECT_EQ(texts.value("txtCampo24"), QString());
    EXPECT_EQ(texts.value("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2026 alle ore 09:05:07"));
    // No text may still hold a template placeholder starting with "Campo".
    for (const QString& text : texts) EXPECT_FALSE(text.startsWith(QStringLiteral("Campo"))) << text.toStdString();
}

TEST_F(ReportTest, CardTemplateRowsRunEveryTenMillimetres)
{
    const ReportTemplate card = cardTemplate();
    EXPECT_EQ(card.name(), QStringLiteral("Scheda informativa"));
    EXPECT_EQ(card.page(1).name, QStringLiteral("Page1"));
    // Row 1 is at 24 mm and row 24 at 254 mm, so the rows are (254 - 24) / 23 = 10 mm apart.
    EXPECT_NEAR(card.findObject(u"titCampo01")->top, mm(24), 1e-9);
    EXPECT_NEAR(card.findObject(u"txtCampo24")->top, mm(254), 1e-9);
    EXPECT_NEAR(card.findObject(u"txtCampo24")->left + card.findObject(u"txtCampo24")->width, mm(188), 1e-9);
    EXPECT_EQ(card.findObject(u"imgLogo")->kind, ObjectKind::Picture);
    EXPECT_EQ(card.prepare().pageCount(), 1);
}

TEST_F(ReportTest, StudentPageHasThirtyFiveRowsAboveTheFooter)
{
    const ReportTemplate page = row_sheet::makeTemplate(student_card_print::kSheet);
    const auto& rows = student_card_print::kRows;
    // Thirty-five rows 5 mm apart, starting at 7 mm, put the last one, txtNote, at 7 + 34 × 5 =
    // 177 mm. That row must end above the footer.
    ASSERT_EQ(rows.size(), 35u);
    const ReportObject* first = page.findObject(u"txtCodiceCor");
    const ReportObject* last = page.findObject(u"txtNote");
    ASSERT_TRUE(first && last);
    EXPECT_NEAR(first->top, mm(7), 1e-9);
    EXPECT_NEAR(last->top, mm(7 + 34 * 5), 1e-9);
    EXPECT_NEAR(last->left + last->width, mm(188), 1e-9);
    EXPECT_LT(last->top + last->height, page.findObject(u"txtCalce")->top);
    EXPECT_EQ(page.texts().value("titLuogoNascPro"), QStringLiteral("Luogo di nascita:"));
    EXPECT_EQ(page.texts().value("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA ALLIEVO"));
    EXPECT_EQ(page.prepare().pageCount(), 1);
}

TEST_F(ReportTest, StudentRowsJoinPlaceAndProvinceWithOneBlank)
{
    struct Case {
        QString place, province, expected;
    };
    // The place is trimmed, then one blank and the province follow. So "  Parma " with no province
    // gives "Parma ", and two empty fields give a lone blank.
    for (const Case& c : {Case{"Parma", "PR", "Parma PR"}, Case{"  Parma ", "", "Parma "}, Case{"", "", " "},
                          Case{"", "PR", " PR"}}) {
        const QMap<QString, QString> card = {{"txtLuogoNascPro", c.place}, {"txtProvNascPro", c.province},
                                             {"txtAllievo", "  Rossi Maria  "}};
        // rowValues reads each field through the lambda. Names missing from the map read as empty,
        // which is why txtComuneResPro comes out as a single blank.
        const auto values =
            row_sheet::rowValues(student_card_print::kSheet, [&](const QString& name) { return card.value(name); });
        QMap<QString, QString> byName;
        for (const auto& [name, value] : values) byName.insert(name, value);
        EXPECT_EQ(byName.value("txtLuogoNascPro"), c.expected);
        EXPECT_EQ(byName.value("txtComuneResPro"), QStringLiteral(" "));
        EXPECT_EQ(byName.value("txtAllievo"), QStringLiteral("Rossi Maria"));
        // The province has no row of its own; it is folded into the place row.
        EXPECT_FALSE(byName.contains("txtProvNascPro"));
    }
}

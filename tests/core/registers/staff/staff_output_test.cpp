/*
 * Checks the staff register's printed card, export sheet, record offsets and help topic. The
 * printed card is driven by staff_card_print::kSheet: rowValues pairs each printed box with the
 * trimmed, space-joined values of its fields, makeTemplate lays the boxes out on a page, and fill
 * writes the values into them. ownName answers every field with its own name, so the expected
 * texts show which fields feed each box.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QTemporaryDir>

#include "app/help_texts.h"
#include "archive/archive.h"
#include "output/export_member.h"
#include "platform/environment.h"
#include "registers/staff/staff_card_print.h"
#include "registers/staff/staff_export.h"
#include "registers/staff/staff_layout.h"

namespace {

// Every text field of a card holds its own name, so each value shows where it came from.
QString ownName(const QString& control) { return control; }

}  // namespace

TEST(StaffCardPrint, RowsInOrderWithJoinedValuesAndNoNoticeDays)
{
    // The sheet has 41 rows. The first box, txtIstruttore, joins surname and name, and the birth
    // and residence towns each carry their province.
    const auto values = row_sheet::rowValues(staff_card_print::kSheet, ownName);
    ASSERT_EQ(values.size(), 41u);
    EXPECT_EQ(values[0], std::make_pair(QStringLiteral("txtIstruttore"), QStringLiteral("txtCognome txtNome")));
    EXPECT_EQ(values[4], std::make_pair(QStringLiteral("txtComuneNasc"), QStringLiteral("txtComuneNasc txtProvNasc")));
    EXPECT_EQ(values[8], std::make_pair(QStringLiteral("txtComuneRes"), QStringLiteral("txtComuneRes txtProvRes")));
    EXPECT_EQ(values[40], std::make_pair(QStringLiteral("txtRata"), QStringLiteral("txtRata")));
    for (const auto& [box, value] : values) {
        // No field name containing Preavviso or lbl appears in any value, so neither the notice
        // days nor any lbl field is printed.
        EXPECT_FALSE(value.contains(QStringLiteral("Preavviso"))) << box.toStdString();
        EXPECT_FALSE(value.contains(QStringLiteral("lbl"))) << box.toStdString();
    }
}

TEST(StaffCardPrint, ValuesAreTrimmedAndEmptyJoinsLeaveOneBlank)
{
    const QMap<QString, QString> card = {{"txtCognome", "  Rossi "}, {"txtNome", " Mario"}, {"txtTotale", " 0,00 "}};
    const auto values = row_sheet::rowValues(staff_card_print::kSheet, [&](const QString& n) { return card.value(n); });
    // Each part is trimmed before the parts are joined.
    EXPECT_EQ(values[0].second, QStringLiteral("Rossi Mario"));
    // Both birth parts are missing, yet the join still leaves its single separating blank.
    EXPECT_EQ(values[4].second, QStringLiteral(" "));
    // Row 38 is the total, and it comes back trimmed.
    EXPECT_EQ(values[38].second, QStringLiteral("0,00"));
}

TEST(StaffCardPrint, PageLayout)
{
    // The footer takes its date and time when fill runs. The clock can therefore be reset right
    // after fill, before any ASSERT below could return early and leave it fixed for later tests.
    environment::setToday(QDate(2026, 6, 15));
    environment::setNow(QTime(10, 30, 0));
    report::ReportTemplate page = row_sheet::makeTemplate(staff_card_print::kSheet);
    row_sheet::fill(page, staff_card_print::kSheet, ownName);
    environment::setToday(QDate());
    environment::setNow(QTime());

    EXPECT_EQ(page.page().orientation, report::Orientation::Portrait);
    const report::ReportObject* title = page.findObject(u"txtTitolo");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), QStringLiteral("SCHEDA ANAGRAFICA DIPENDENTE"));
    EXPECT_NEAR(title->top, report::mm(1), 1e-6);

    const report::ReportObject* first = page.findObject(u"txtIstruttore");
    const report::ReportObject* last = page.findObject(u"txtRata");
    ASSERT_TRUE(first && last);
    // Rows start at 7 mm and step 5 mm, so the 41st row sits at 7 + 5 × 40 = 207 mm. The first
    // value box starts 44 mm from the left and is 144 mm wide.
    EXPECT_NEAR(first->top, report::mm(7), 1e-6);
    EXPECT_NEAR(last->top, report::mm(7 + 5 * 40), 1e-6);
    EXPECT_NEAR(first->left, report::mm(44), 1e-6);
    EXPECT_NEAR(first->width, report::mm(144), 1e-6);
    // Each label object is named "tit" followed by its box's name without "txt".
    EXPECT_EQ(page.findObject(u"titIstruttore")->text(), QStringLiteral("Cognome e nome:"));
    EXPECT_EQ(page.findObject(u"titTelCel")->text(), QStringLiteral("Tel cellulare:"));
    EXPECT_EQ(page.findObject(u"titRata")->text(), QStringLiteral("Importo rata: \u20ac"));
    // The notice field gets no object on the page.
    EXPECT_EQ(page.findObject(u"txtPreavviso"), nullptr);

    const report::ReportObject* footer = page.findObject(u"txtCalce");
    ASSERT_TRUE(footer);
    EXPECT_NEAR(footer->top, report::mm(213), 1e-6);
    // The footer at 213 mm must clear the last row, which starts at 207 mm and extends by its
    // height.
    EXPECT_GT(footer->top, last->top + last->height);
    EXPECT_EQ(footer->text(), QStringLiteral("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));

    const report::PreparedReport pages = page.prepare();
    // The card fits on one printed page, and the prepared page keeps the filled values.
    ASSERT_EQ(pages.pageCount(), 1);
    EXPECT_EQ(pages.pages[0].find(u"txtComuneRes")->text(), QStringLiteral("txtComuneRes txtProvRes"));
}

TEST(StaffExport, ColumnsAndTheNameJoin)
{
    const exporting::Member& m = staff::exportMember();
    EXPECT_EQ(m.windowClass, QStringLiteral("TfrmExpIstruttori"));
    EXPECT_EQ(m.fileName, QStringLiteral("Personale_Didattico.xls"));
    EXPECT_EQ(m.sheetName, QStringLiteral("Personale Didattico"));
    ASSERT_EQ(m.columns.size(), 25u);

    // Each column's source given as the byte offset of its field in the record.
    const std::vector<std::tuple<const char*, int, int>> expected = {
        {"Cognome e nome", 250, 0},        {"Codice fiscale", 200, 102},
        {"Data di nascita", 200, 121},     {"Comune / Stato estero di nascita", 250, 132},
        {"Partita IVA", 200, 186},         {"Indirizzo di residenza", 250, 198},
        {"Comune di residenza", 250, 255}, {"Telefono preferenziale", 250, 611},
        {"Tel. casa", 200, 662},           {"Tel. cellulare", 200, 713},
        {"E-mail", 250, 866},              {"Categoria", 250, 2240},
        {"Qualifica principale", 250, 917}, {"Giorni e orari disponibilit\xc3\xa0", 300, 360},
        {"IBAN", 300, 1219},               {"Intestatario C/C", 250, 1247},
        {"Modalit\xc3\xa0 di pagamento", 250, 1662}, {"Equipaggiamento assegnato", 300, 1411},
        {"Tipo documento", 250, 2034},     {"Numero documento", 250, 2085},
        {"Ente rilascio", 250, 2136},      {"Data rilascio", 200, 2187},
        {"Data scadenza", 200, 2198},      {"Mansione", 250, 2209},
        {"Note", 300, 1783},
    };
    const RecordLayout& layout = staff::layout();
    // For each column the title, width and offset of its first part's field are checked, which
    // ties the export sheet to the record layout by position.
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [title, width, offset] = expected[i];
        const exporting::Column& c = m.columns[i];
        EXPECT_EQ(c.title, QString::fromUtf8(title));
        EXPECT_EQ(c.width, width) << title;
        ASSERT_FALSE(c.parts.empty());
        EXPECT_EQ(layout.offset(layout.indexOf(c.parts.front().text)), offset) << title;
    }

    Record r(layout);
    r.setText(u"txtCognome", QStringLiteral("Rossi"));
    r.setText(u"txtNome", QStringLiteral("Mario"));
    r.setText(u"txtNote", QStringLiteral("A & B <c>"));
    const QStringList row = exporting::rowOf(m, r);
    // The first column joins surname and name with a blank.
    EXPECT_EQ(row.first(), QStringLiteral("Rossi Mario"));
    // Characters such as & and < come through unchanged in the row.
    EXPECT_EQ(row.last(), QStringLiteral("A & B <c>"));
}

TEST(StaffLayout, OffsetsOfTheRecord)
{
    const RecordLayout& l = staff::layout();
    // A staff record is 4043 bytes.
    EXPECT_EQ(l.size(), 4043);
    const std::vector<std::pair<const char*, int>> offsets = {
        {"txtCognome", 0},      {"txtSesso", 119},      {"txtProvNasc", 183},    {"txtFamiliari", 360},
        {"txtIban", 1219},      {"txtPagamento", 1662}, {"txtCodice", 2209},     {"txtDecorrenza", 2393},
        {"txtPreavviso", 2415}, {"txtTotale", 2419},    {"txtRata", 2486},       {"lblFile01", 2537},
        {"lblDesc03", 3792},
    };
    for (const auto& [name, offset] : offsets) EXPECT_EQ(l.offset(l.indexOf(QString::fromLatin1(name))), offset) << name;
}

TEST(StaffHelp, TopicOfTheCardHasTenParagraphs)
{
    // The help topic is looked up by the card window's class name.
    const help::Topic* topic = help::topicFor(u"TfrmIstruttori");
    ASSERT_TRUE(topic);
    EXPECT_EQ(topic->title, QStringLiteral("Applicazione Personale Didattico."));
    const QStringList paragraphs = help::paragraphs(topic->text);
    // paragraphs() must yield ten non-blank paragraphs with no line break left inside any of them.
    EXPECT_EQ(paragraphs.size(), 10);
    for (const QString& p : paragraphs) {
        EXPECT_FALSE(p.trimmed().isEmpty());
        EXPECT_FALSE(p.contains(QLatin1Char('\n')) || p.contains(QLatin1Char('\r')));
    }
    EXPECT_TRUE(topic->text.contains(QStringLiteral("Responsabile didattico")));
}

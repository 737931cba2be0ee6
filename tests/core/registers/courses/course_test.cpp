/*
 * Tests the course register. It checks the byte layout of a course record, and the search member
 * with its result line and the fields it copies into a student card. It also checks the printed
 * course card built from row_sheet, with its rows and dated footer, and the spreadsheet export
 * columns.
 */
#include <gtest/gtest.h>

#include "output/export_member.h"
#include "platform/environment.h"
#include "registers/courses/course_card_print.h"
#include "registers/courses/course_export.h"
#include "registers/courses/course_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"

TEST(CourseLayout, FieldsAtTheirOffsets)
{
    // Each gap is one byte more than the field before it holds: txtTotIscritti takes 4 bytes, and
    // the chkRicontatta box takes 3.
    const std::vector<std::pair<const char*, int>> expected = {
        {"txtCodiceCor", 0},     {"txtTipologiaCor", 31}, {"txtSede", 82},          {"txtTotIscritti", 133},
        {"txtVeicoli", 137},     {"txtResponsabile", 388}, {"txtDataInizio", 439},  {"txtDataTermine", 450},
        {"txtAssidui", 461},     {"txtRinunciatari", 712}, {"txtBocciati", 963},    {"txtDocenti", 1214},
        {"txtOrario", 1465},     {"txtTesti", 1716},       {"txtNote", 1967},       {"chkRicontatta", 2218},
        {"lblFile01", 2221},     {"lblFile02", 2472},      {"lblFile03", 2723},     {"lblDesc01", 2974},
        {"lblDesc02", 3225},     {"lblDesc03", 3476},
    };
    const RecordLayout& layout = courses::layout();
    ASSERT_EQ(layout.fieldCount(), int(expected.size()));
    for (int i = 0; i < layout.fieldCount(); ++i) {
        EXPECT_STREQ(layout.field(i).name, expected[size_t(i)].first);
        EXPECT_EQ(layout.offset(i), expected[size_t(i)].second) << expected[size_t(i)].first;
    }
    // 3476 + 251 for the last field gives 3727.
    EXPECT_EQ(layout.size(), 3727);
    EXPECT_EQ(layout.field(layout.indexOf(u"chkRicontatta")).kind, FieldKind::Flag);
}

TEST(CourseSearch, LineAndTheCourseCopiedIntoAStudentCard)
{
    const search::SearchMember& m = searchmembers::courses();
    EXPECT_EQ(m.className, QStringLiteral("TfrmTrovaCorsi"));
    EXPECT_EQ(m.printTitle, QStringLiteral("Riepilogo corsi programmati"));
    Record r(courses::layout());
    r.setText(u"txtCodiceCor", QStringLiteral("B-2026-01"));
    r.setText(u"txtTipologiaCor", QStringLiteral("Patente B"));
    r.setText(u"txtResponsabile", QStringLiteral("Rossi Mario"));
    r.setText(u"txtDataInizio", QStringLiteral("01/03/2026"));
    r.setText(u"txtDataTermine", QStringLiteral("30/06/2026"));
    r.setText(u"txtTotIscritti", QStringLiteral("18"));
    r.setText(u"txtSede", QStringLiteral("Via Roma 1"));
    // Fields are padded to fixed widths, so columns line up whatever the length of each value.
    EXPECT_EQ(search::LineBuilder(m).line(r),
              QStringLiteral("Cod. B-2026-01           Tipo: Patente B                         "
                             "Responsabile: Rossi Mario                   Da: 01/03/2026  A: 30/06/2026  Iscritti: 18"));

    // The student card receives the five course fields and nothing else.
    const search::TagAction* pick = m.actionFor(QStringLiteral(" allievi "));
    ASSERT_TRUE(pick);
    EXPECT_FALSE(pick->loadsCard);
    QStringList targets;
    for (const search::FieldCopy& copy : pick->copies) {
        // Each copy takes one source field with the same name as its target and replaces the
        // target's text.
        EXPECT_EQ(copy.sources, QStringList{copy.target});
        EXPECT_EQ(copy.mode, search::CopyMode::Replace);
        targets << copy.target;
    }
    EXPECT_EQ(targets, QStringList({"txtCodiceCor", "txtTipologiaCor", "txtResponsabile", "txtDataInizio",
                                    "txtDataTermine"}));
    ASSERT_TRUE(m.actionFor(QStringLiteral("corsi")));
    EXPECT_TRUE(m.actionFor(QStringLiteral("corsi"))->loadsCard);
    // Tag lookup is case-sensitive: "corsi" loads the card, "Corsi" finds nothing.
    EXPECT_FALSE(m.actionFor(QStringLiteral("Corsi")));
}

TEST(CourseCardPrint, FifteenRowsAndTheFooterAt83mm)
{
    environment::setToday(QDate(2026, 6, 15));
    environment::setNow(QTime(10, 30, 0));
    report::ReportTemplate page = row_sheet::makeTemplate(course_card_print::kSheet);
    row_sheet::fill(page, course_card_print::kSheet, [](const QString& name) {
        return name == QLatin1String("chkRicontatta") ? QStringLiteral("No") : QStringLiteral(" ") + name + " ";
    });
    environment::setToday(QDate());
    environment::setNow(QTime());

    EXPECT_EQ(page.page().orientation, report::Orientation::Portrait);
    EXPECT_EQ(page.findObject(u"txtTitolo")->text(), QStringLiteral("SCHEDA CORSO"));
    const QStringList labels = {"Codice corso:", "Tipologia corso:", "Sede:", "Totale iscritti:",
                                "Veicoli utilizzati:", "Responsabile didattico:", "Data inizio corso:",
                                "Data termine corso:", "Frequentatori pi\u00f9 assidui:", "Rinunciatari o espulsi:",
                                "Bocciati a esame finale:", "Docenti impiegati:", "Orario settimanale:",
                                "Materiale didattico:", "Note:"};
    ASSERT_EQ(course_card_print::kRows.size(), size_t(labels.size()));
    for (int i = 0; i < labels.size(); ++i) {
        const row_sheet::Row& row = course_card_print::kRows[size_t(i)];
        EXPECT_EQ(page.findObject(row_sheet::labelName(row))->text(), labels[i]);
        const report::ReportObject* value = page.findObject(QString::fromLatin1(row.box));
        EXPECT_EQ(value->text(), QString::fromLatin1(row.field));
        // Rows are 5 mm apart starting at 7 mm, so row 15 sits at 77 mm and the footer at 83 mm
        // comes 6 mm below it.
        EXPECT_NEAR(value->top, report::mm(7 + 5 * i), 1e-6);
        EXPECT_NEAR(value->left, report::mm(44), 1e-6);
    }
    EXPECT_NEAR(page.findObject(u"titCodiceCor")->width, report::mm(38), 1e-6);
    EXPECT_EQ(page.findObject(u"chkRicontatta"), nullptr);
    const report::ReportObject* footer = page.findObject(u"txtCalce");
    EXPECT_NEAR(footer->top, report::mm(83), 1e-6);
    EXPECT_EQ(footer->text(), QStringLiteral("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
}

TEST(CourseExport, ColumnsAtTheirOffsets)
{
    const exporting::Member& m = courses::exportMember();
    EXPECT_EQ(m.windowClass, QStringLiteral("TfrmExpCorsi"));
    EXPECT_EQ(m.caption, QStringLiteral(" Esporta archivio corsi in Microsoft Excel"));
    EXPECT_EQ(m.archiveName, QStringLiteral("Corsi.pro"));
    EXPECT_EQ(m.fileName, QStringLiteral("Registro_Corsi.xls"));
    EXPECT_EQ(m.sheetName, QStringLiteral("Registro Corsi"));
    // Sixteen columns. Unlike the case export, the flag field is exported too, as "Corso
    // terminato".
    const std::vector<std::tuple<const char*, int, int>> expected = {
        {"Codice corso", 200, 0},
        {"Tipologia corso", 250, 31},
        {"Sede", 250, 82},
        {"Totale iscritti", 150, 133},
        {"Veicoli utilizzati", 350, 137},
        {"Responsabile didattico", 250, 388},
        {"Data inizio corso", 180, 439},
        {"Data termine corso", 180, 450},
        {"Frequentatori pi\xc3\xb9 assidui", 350, 461},
        {"Rinunciatari o espulsi", 350, 712},
        {"Bocciati a esame finale", 350, 963},
        {"Docenti impiegati", 350, 1214},
        {"Orario settimanale", 350, 1465},
        {"Materiale didattico", 350, 1716},
        {"Note", 350, 1967},
        {"Corso terminato", 150, 2218},
    };
    ASSERT_EQ(m.columns.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [title, width, offset] = expected[i];
        const exporting::Column& c = m.columns[i];
        EXPECT_EQ(c.title, QString::fromUtf8(title));
        EXPECT_EQ(c.width, width) << title;
        ASSERT_EQ(c.parts.size(), 1u);
        // The offset is looked up through the member's own layout pointer, so this also checks
        // that the pointer refers to the course layout.
        EXPECT_EQ(m.layout->offset(m.layout->indexOf(c.parts.front().text)), offset) << title;
    }
}

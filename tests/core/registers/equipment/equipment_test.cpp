/*
 * Checks the equipment register: layout offsets, the due and overdue revision rules, revision
 * lines and value totals read from an archive, the search member and the Excel export member. Item
 * holds the texts of one card. Its defaults make a card due and overdue on any day after its
 * revision date. recordOf writes an Item into a Record. The EquipmentArchive fixture appends Items
 * to Attrezzature.pro in a temporary folder it owns. listed() reduces the produced lines to code
 * and card position, so the expected results stay short.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "archive/archive.h"
#include "output/export_member.h"
#include "registers/equipment/equipment_export.h"
#include "registers/equipment/equipment_layout.h"
#include "registers/equipment/equipment_summaries.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace {

using equipment::Revisions;

// The defaults are a value of 10,00, a revision on 15/05/2024, zero notice days and revision not
// done; code and notes start empty.
struct Item {
    QString code;
    QString value = QStringLiteral("10,00");
    QString revision = QStringLiteral("15/05/2024");
    QString notice = QStringLiteral("0");
    QString done = QStringLiteral("No");
    QString make = QStringLiteral("Simulatore");
    QString phone = QStringLiteral("0521 123456");
    QString notes;
};

Record recordOf(const Item& item)
{
    Record r(equipment::layout());
    r.setText(u"txtCodice", item.code);
    r.setText(u"txtEuro", item.value);
    r.setText(u"txtDataSca", item.revision);
    r.setText(u"txtPreavviso", item.notice);
    r.setText(u"chkEffettuata", item.done);
    r.setText(u"txtMarca", item.make);
    r.setText(u"txtTelAss", item.phone);
    r.setText(u"txtNote", item.notes);
    return r;
}

class EquipmentArchive : public ::testing::Test {
protected:
    // The returned Archive refers to a file in the fixture's folder, which lives as long as the
    // fixture does.
    Archive write(const std::vector<Item>& items)
    {
        Archive archive(dir.filePath(QStringLiteral("Attrezzature.pro")), equipment::layout().size());
        for (const Item& item : items) archive.append(recordOf(item));
        return archive;
    }
    QTemporaryDir dir;
};

// The code that starts each line, and the line's card position.
std::vector<std::pair<QString, int>> listed(const ListLines& lines)
{
    std::vector<std::pair<QString, int>> out;
    // mid(5, 25) skips the five-character "Cod. " prefix and takes the 25-character padded code
    // column.
    for (int i = 0; i < lines.count(); ++i) out.emplace_back(lines.line(i).mid(5, 25).trimmed().toString(), lines.position(i));
    return out;
}

}  // namespace

TEST(EquipmentLayout, FieldsSitAtTheirOffsets)
{
    const RecordLayout& layout = equipment::layout();
    // 3448 is the byte size of one equipment card.
    EXPECT_EQ(layout.size(), 3448);
    const std::pair<const char*, int> offsets[] = {
        {"txtEuro", 82},     {"txtMarca", 98},       {"txtDataAcq", 1055}, {"txtTelAss", 1168},
        {"txtDataSca", 1199}, {"txtPreavviso", 1210}, {"txtDitta", 1214},   {"txtNote", 1688},
        {"chkEffettuata", 1939}, {"lblFile01", 1942}, {"lblDesc03", 3197},
    };
    for (const auto& [name, offset] : offsets) EXPECT_EQ(layout.offset(layout.indexOf(QString::fromLatin1(name))), offset) << name;
}

TEST(EquipmentRevisions, DueFromTheNoticeDaysOverdueFromTheNextDay)
{
    struct Case {
        const char* today;
        const char* revision;
        const char* notice;
        const char* done;
        bool due;
        bool overdue;
    };
    // A card is due from revision day minus notice days, so with 5 days the window opens on 10/05
    // and with 4 days on 11/05. It is overdue only from the day after the revision. Only "No",
    // after trimming, counts as not done. An impossible date lists the card in neither list. An
    // unreadable notice keeps the card out of Due but not out of Overdue.
    const Case cases[] = {
        {"10/05/2024", "15/05/2024", "5", "No", true, false},   // 15 - 5 = 10, today
        {"10/05/2024", "15/05/2024", "4", "No", false, false},
        {"11/05/2024", "15/05/2024", "4", "No", true, false},
        {"15/05/2024", "15/05/2024", "0", "No", true, false},   // the revision day itself
        {"15/05/2024", "15/05/2024", "30", "No", true, false},
        {"16/05/2024", "15/05/2024", "0", "No", true, true},    // from the next day, both
        {"16/05/2024", "15/05/2024", "0", "S\u00ec", false, false},  // revision done
        {"16/05/2024", "15/05/2024", "0", " No ", true, true},
        {"16/05/2024", "15/05/2024", "0", "", false, false},    // only "No" counts as not done
        {"16/05/2024", "31/02/2024", "0", "No", false, false},  // no such date
        {"16/05/2024", "15/05/2024", "x", "No", false, true},   // the notice days matter only when due
        {"16/05/2024", "15/05/2024", "", "No", false, true},
    };
    for (const Case& c : cases) {
        // Dates are parsed as dd/MM/yyyy, the same form the revision field uses.
        const QDate today = QDate::fromString(QString::fromLatin1(c.today), QStringLiteral("dd/MM/yyyy"));
        Item item;
        item.revision = QString::fromLatin1(c.revision);
        item.notice = QString::fromLatin1(c.notice);
        item.done = QString::fromUtf8(c.done);
        const Record r = recordOf(item);
        EXPECT_EQ(equipment::revisionListed(r, Revisions::Due, today), c.due) << c.today << " " << c.revision << " " << c.notice;
        EXPECT_EQ(equipment::revisionListed(r, Revisions::Overdue, today), c.overdue) << c.today << " " << c.revision;
    }
}

TEST_F(EquipmentArchive, UnreadableCardsAreSkippedAndTheReadingGoesOn)
{
    // BROKEN has an unreadable revision date and is missing from both lists, yet the cards after
    // it are still read. NONOTICE appears only among the overdue. FUTURE is not yet due.
    Item late{QStringLiteral("LATE")};
    Item broken{QStringLiteral("BROKEN")};
    broken.revision = QStringLiteral("prossima");
    Item noNotice{QStringLiteral("NONOTICE")};
    noNotice.notice = QStringLiteral("?");
    Item future{QStringLiteral("FUTURE")};
    future.revision = QStringLiteral("01/01/2030");
    Item after{QStringLiteral("AFTER")};
    Archive archive = write({late, broken, noNotice, future, after});
    const QDate today(2024, 6, 1);

    using Listed = std::vector<std::pair<QString, int>>;
    // Positions are 1-based card numbers, so AFTER keeps position 5 even though two cards before
    // it are not listed.
    EXPECT_EQ(listed(equipment::revisionLines(archive, Revisions::Due, today)), (Listed{{"LATE", 1}, {"AFTER", 5}}));
    EXPECT_EQ(listed(equipment::revisionLines(archive, Revisions::Overdue, today)),
              (Listed{{"LATE", 1}, {"NONOTICE", 3}, {"AFTER", 5}}));
}

TEST_F(EquipmentArchive, RevisionLinesAreTheSearchLines)
{
    Item item{QStringLiteral("SIM-01")};
    item.notes = QStringLiteral("in aula 2");
    Archive archive = write({item});
    const ListLines lines = equipment::revisionLines(archive, Revisions::Overdue, QDate(2024, 6, 1));
    ASSERT_EQ(lines.count(), 1);
    // The line is "Cod. " plus the code padded to 25, two blanks, the make padded to 30, then
    // date, assistance phone and notes.
    EXPECT_EQ(lines.line(0).toString(), QStringLiteral("Cod. ") + QStringLiteral("SIM-01").leftJustified(25) + QStringLiteral("  ") +
                                            QStringLiteral("Simulatore").leftJustified(30) +
                                            QStringLiteral("  Scad. 15/05/2024  Tel. ass. 0521 123456     Note: in aula 2"));
    // Revision lines reuse the equipment search member's line format exactly.
    EXPECT_EQ(lines.line(0).toString(), search::LineBuilder(searchmembers::equipment()).line(recordOf(item)));
}

TEST_F(EquipmentArchive, TotalIsTheSumInTheFormOfTheValueField)
{
    struct Case {
        std::vector<const char*> values;
        const char* total;
        int lines;
    };
    // Totals carry "€ " and a comma decimal with at least two decimals, keeping extra ones: 1500 +
    // 12,5 + 0,125 gives 1512,625, and 10 + 5,5 gives 15,50. Blank values are neither listed nor
    // counted. When any value cannot be read, that card is still listed, its value is left out of
    // the sum and the total carries no euro sign.
    const Case cases[] = {
        {{"1500,00", "12,50", "0,125"}, "\u20ac 1512,625", 3},
        {{"10", "5,5"}, "\u20ac 15,50", 2},
        {{}, "\u20ac 0,00", 0},
        {{"", "  "}, "\u20ac 0,00", 0},              // no value: neither listed nor counted
        {{"10", "", "1,25"}, "\u20ac 11,25", 2},
        {{"10", "1,2,3", "5"}, "15,00", 3},          // an unreadable value is listed, not counted
        {{"mille"}, "0,00", 1},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder so its cards do not pile up on those of earlier cases.
        QTemporaryDir folder;
        Archive archive(folder.filePath(QStringLiteral("Attrezzature.pro")), equipment::layout().size());
        for (const char* value : c.values) {
            Item item{QStringLiteral("A")};
            item.value = QString::fromLatin1(value);
            archive.append(recordOf(item));
        }
        const equipment::ValueList list = equipment::valueList(archive);
        EXPECT_EQ(list.total, QString::fromUtf8(c.total)) << c.total;
        EXPECT_EQ(list.lines.count(), c.lines) << c.total;
    }
}

TEST_F(EquipmentArchive, ValueStartsAtCharacter102AndIsCutInTheLineOnly)
{
    Item shortItem{QStringLiteral("A")};
    shortItem.make = QString();
    shortItem.phone = QString();
    shortItem.value = QStringLiteral("123456789012,5");
    shortItem.notes = QStringLiteral("nota");
    // The long item fills code, make and phone past their column widths, to show that the value
    // column still starts at the same place.
    Item longItem{QString(30, QLatin1Char('C'))};
    longItem.make = QString(50, QLatin1Char('M'));
    longItem.phone = QString(30, QLatin1Char('9'));
    longItem.value = QStringLiteral("1,5");
    Archive archive = write({shortItem, longItem});
    const equipment::ValueList list = equipment::valueList(archive);
    ASSERT_EQ(list.lines.count(), 2);
    // For the short item: code 5 + 25 = 30, make 2 + 30 = 32, "  Tel. ass. " 12 and phone 15 give
    // 89. "  Valore: € " then takes characters 89 to 100, and the value starts at 101, 0-based.
    // The 14-character value is cut to 12 characters in the line.
    EXPECT_EQ(list.lines.line(0).toString(), QStringLiteral("Cod. ") + QString(QLatin1Char('A')).leftJustified(25) +
                                                 QString(32, QLatin1Char(' ')) + QStringLiteral("  Tel. ass. ") +
                                                 QString(15, QLatin1Char(' ')) +
                                                 QStringLiteral("  Valore: \u20ac 123456789012  nota"));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(list.lines.line(i).mid(89, 12).toString(), QStringLiteral("  Valore: \u20ac ")) << i;
    EXPECT_EQ(list.lines.line(1).mid(101, 3).toString(), QStringLiteral("1,5"));
    // The total uses the full, uncut values: 123456789012,5 + 1,5 = 123456789014,00.
    EXPECT_EQ(list.total, QStringLiteral("\u20ac 123456789014,00"));
}

TEST(EquipmentSearch, FiltersTagAndTitles)
{
    const search::SearchMember& m = searchmembers::equipment();
    EXPECT_EQ(m.className, QStringLiteral("TfrmTrovaAttrezzature"));
    EXPECT_EQ(m.title, QStringLiteral(" Trova attrezzature in inventario"));
    EXPECT_EQ(m.printTitle, QStringLiteral("Riepilogo attrezzature in inventario"));
    QStringList fields;
    // Collects the filter fields in their declared order, so the comparison checks order as well
    // as content.
    for (const search::SearchFilter& f : m.filters) fields << f.field;
    EXPECT_EQ(fields, (QStringList{"txtCodice", "txtTipologia", "txtMarca", "txtDescrizione", "txtMatricola",
                                   "txtPersona", "txtDitta", "txtTitolare", "txtDocumento", "txtNote"}));
    // The "attrezzature" tag must have an action, and that action loads the chosen card.
    ASSERT_TRUE(m.actionFor(QStringLiteral("attrezzature")));
    EXPECT_TRUE(m.actionFor(QStringLiteral("attrezzature"))->loadsCard);
}

TEST(EquipmentExport, ColumnsInTheirOrderWithTheFlagBeforeTheNotes)
{
    const exporting::Member& m = equipment::exportMember();
    EXPECT_EQ(m.fileName, QStringLiteral("Attrezzature.xls"));
    EXPECT_EQ(m.sheetName, QStringLiteral("Inventario Attrezzature"));
    // 21 columns: the revision-done flag sits at index 19, just before the notes at 20.
    ASSERT_EQ(m.columns.size(), size_t(21));
    EXPECT_EQ(m.columns[8].title, QStringLiteral("Modalit\u00e0 di utilizzo"));
    EXPECT_EQ(m.columns[19].title, QStringLiteral("Revisione effettuata"));
    EXPECT_EQ(m.columns[19].width, 150);
    Item item{QStringLiteral(" SIM-01 ")};
    item.done = QStringLiteral("S\u00ec");
    item.notes = QStringLiteral("a & <b>");
    // rowOf trims the code, and the notes pass through as typed, with & and < unchanged.
    const QStringList row = exporting::rowOf(m, recordOf(item));
    EXPECT_EQ(row.first(), QStringLiteral("SIM-01"));
    EXPECT_EQ(row[19], QStringLiteral("S\u00ec"));
    EXPECT_EQ(row[20], QStringLiteral("a & <b>"));
}

/*
 * Tests the staff register's search member through one helper record. staffRecord varies only the
 * surname and name and fixes every other field, so whole list lines and copied values can be
 * written out in full. The tests check the line a LineBuilder makes, the member's class name,
 * titles and filter fields in order, and the action each calling tag receives. They also check
 * what copiedValue gives each target field.
 */
#include <gtest/gtest.h>

#include "registers/staff/staff_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace {

// Fiscal code, role, phone and notes are the same for every record, so only the first column
// changes between cases.
Record staffRecord(const QString& surname, const QString& name)
{
    Record r(staff::layout());
    r.setText(u"txtCognome", surname);
    r.setText(u"txtNome", name);
    r.setText(u"txtCodFisc", QStringLiteral("RSSMRA80A01H501U"));
    r.setText(u"txtCodice", QStringLiteral("Istruttore di guida"));
    r.setText(u"txtRecapito", QStringLiteral("333 1234567"));
    r.setText(u"txtNote", QStringLiteral("Patente C"));
    return r;
}

}  // namespace

TEST(StaffSearch, LineJoinsTheNameBeforeItsColumn)
{
    const search::LineBuilder builder(searchmembers::staff());
    // The surname and name share one column 30 characters wide: "Rossi Mario" is 11 characters,
    // followed by blanks up to the "C.F." label.
    EXPECT_EQ(builder.line(staffRecord(QStringLiteral("Rossi"), QStringLiteral("Mario"))),
              QStringLiteral("Rossi Mario                   C.F. RSSMRA80A01H501U  Mans. Istruttore di guida       "
                             "Tel. 333 1234567     Note: Patente C"));
    // Only the start is checked. The 27-character surname is followed by three blanks and then the
    // label, so the name column stays 30 wide even when surname and name together are longer.
    EXPECT_TRUE(builder.line(staffRecord(QStringLiteral("Abbondanzieri Castelfranchi"), QStringLiteral("Maria")))
                    .startsWith(QStringLiteral("Abbondanzieri Castelfranchi   C.F. ")));
}

TEST(StaffSearch, FiltersAndTitles)
{
    const search::SearchMember& m = searchmembers::staff();
    EXPECT_EQ(m.className, QStringLiteral("TfrmTrovaIstruttori"));
    // The title is compared exactly, leading blank included.
    EXPECT_EQ(m.title, QStringLiteral(" Trova dipendenti in archivio"));
    EXPECT_EQ(m.printTitle, QStringLiteral("Riepilogo dipendenti in archivio"));
    // Collecting the field of every filter in order checks both the order and the count of the
    // filters.
    QStringList fields;
    for (const search::SearchFilter& f : m.filters) fields << f.field;
    EXPECT_EQ(fields, (QStringList{"txtCognome", "txtNome", "txtCodice", "txtCategoria", "txtCodFisc", "txtIva",
                                   "txtFamiliari", "txtProdotti", "txtAcquisto", "txtNote"}));
}

TEST(StaffSearch, WhatEachCallerReceives)
{
    const search::SearchMember& m = searchmembers::staff();
    // The blanks around surname and name show that every copied value below comes out trimmed.
    const Record chosen = staffRecord(QStringLiteral(" Rossi "), QStringLiteral("Mario "));
    // A tag is trimmed before lookup but its case must match exactly, so "Istruttori" finds no
    // action.
    ASSERT_TRUE(m.actionFor(QStringLiteral("istruttori")));
    EXPECT_TRUE(m.actionFor(QStringLiteral(" istruttori "))->loadsCard);
    EXPECT_EQ(m.actionFor(QStringLiteral("Istruttori")), nullptr);

    struct Expected {
        const char* tag;
        std::vector<std::pair<QString, QString>> copies;  // target, value given an empty target
    };
    // Every other calling tag copies fields instead of loading the card. Only flotta and
    // scadenzario also take the fiscal code and phone.
    const Expected expected[] = {
        {"allievi", {{"txtResponsabile", "Rossi Mario"}}},
        {"corsi", {{"txtResponsabile", "Rossi Mario"}}},
        {"corsi_docenti", {{"txtDocenti", "Rossi Mario"}}},
        {"flotta", {{"txtConducente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "333 1234567"}}},
        {"scadenzario",
         {{"txtResponsabile", "Rossi Mario"}, {"txtCodFisc", "RSSMRA80A01H501U"}, {"txtRecapito", "333 1234567"}}},
    };
    for (const Expected& e : expected) {
        const search::TagAction* action = m.actionFor(QString::fromLatin1(e.tag));
        ASSERT_TRUE(action) << e.tag;
        EXPECT_FALSE(action->loadsCard);
        std::vector<std::pair<QString, QString>> got;
        for (const search::FieldCopy& copy : action->copies)
            got.emplace_back(copy.target, search::copiedValue(copy, chosen, QString()));
        EXPECT_EQ(got, e.copies) << e.tag;
    }
    // The teachers copy appends: the existing " Bianchi Luca " is trimmed, then ", " and the
    // chosen name follow.
    const search::FieldCopy& teachers = m.actionFor(QStringLiteral("corsi_docenti"))->copies.front();
    EXPECT_EQ(search::copiedValue(teachers, chosen, QStringLiteral(" Bianchi Luca ")),
              QStringLiteral("Bianchi Luca, Rossi Mario"));
}

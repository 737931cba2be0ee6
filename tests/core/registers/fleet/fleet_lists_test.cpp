/*
 * Checks the fleet register: field order and offsets, the search line and filters, what the
 * "scadenzario" tag copies from a chosen card, and the list of available vehicles. vehicle()
 * builds a card with a fixed type, owner, phone and notes, plus the given make, model, plate and
 * availability flag. The search tests run that card through search::LineBuilder. The availability
 * test appends cards to an archive in a temporary folder and reads them back through
 * appendAvailableLines.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "archive/archive.h"
#include "registers/fleet/available.h"
#include "registers/fleet/fleet_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace {

// The flag defaults to an empty text, which the available list does not treat as available.
Record vehicle(const QString& make, const QString& model, const QString& plate, const QString& flag = QString())
{
    Record r(fleet::layout());
    r.setText(u"txtVeicolo", QStringLiteral("Autovettura"));
    r.setText(u"txtMarca", make);
    r.setText(u"txtModello", model);
    r.setText(u"txtTarga", plate);
    r.setText(u"txtConducente", QStringLiteral("Autoscuola Rossi"));
    r.setText(u"txtRecapito", QStringLiteral("0521 123456"));
    r.setText(u"txtNote", QStringLiteral("Doppi comandi"));
    r.setText(u"chkDisponibile", flag);
    return r;
}

}  // namespace

TEST(FleetLayout, FieldsAtTheirOffsets)
{
    const std::vector<std::pair<const char*, int>> expected = {
        {"txtVeicolo", 0},         {"txtMarca", 51},        {"txtModello", 102},   {"txtPatente", 153},
        {"txtAlimentazione", 204}, {"txtTarga", 255},       {"txtImpianti", 286},  {"txtTelaio", 537},
        {"txtImmatricolazione", 588}, {"txtCilindrata", 619}, {"txtCavalli", 650}, {"txtPossesso", 681},
        {"txtAtto", 732},          {"txtCambio", 783},      {"txtPosti", 834},     {"txtPeso", 865},
        {"txtRimorchio", 896},     {"txtVelocita", 947},    {"txtRuote", 998},     {"txtPneumatici", 1049},
        {"txtAssi", 1170},         {"txtAmbientale", 1201}, {"txtOfficina", 1232}, {"txtCompagnia", 1483},
        {"txtIncidenti", 1534},    {"txtStato", 1785},      {"txtConducente", 1816}, {"txtCodFisc", 1867},
        {"txtRecapito", 1884},     {"chkDisponibile", 1935}, {"txtNote", 1938},    {"lblFile01", 2189},
        {"lblFile02", 2440},       {"lblFile03", 2691},     {"lblDesc01", 2942},   {"lblDesc02", 3193},
        {"lblDesc03", 3444},
    };
    const RecordLayout& layout = fleet::layout();
    ASSERT_EQ(layout.fieldCount(), int(expected.size()));
    for (int i = 0; i < layout.fieldCount(); ++i) {
        EXPECT_STREQ(layout.field(i).name, expected[size_t(i)].first);
        EXPECT_EQ(layout.offset(i), expected[size_t(i)].second) << expected[size_t(i)].first;
    }
    // lblDesc03 starts at 3444 and the card is 3695 bytes, so the last field takes 251 bytes.
    EXPECT_EQ(layout.size(), 3695);
    // The availability field is the only one here checked to be of kind Flag.
    EXPECT_EQ(layout.field(layout.indexOf(u"chkDisponibile")).kind, FieldKind::Flag);
}

TEST(FleetSearch, PlateColumnStartsAtCharacter40WhateverTheMakeAndModel)
{
    const search::LineBuilder builder(searchmembers::fleet());
    // Make and model are trimmed and joined by one blank, then padded to 30 and followed by two
    // blanks. So "Targa: " starts at 32 and the plate at 39, 0-based.
    EXPECT_EQ(builder.line(vehicle(QStringLiteral(" Fiat "), QStringLiteral("Panda "), QStringLiteral("AB123CD"))),
              QStringLiteral("Fiat Panda                      Targa: AB123CD       Autoscuola Rossi           "
                             "Tel. 0521 123456      Doppi comandi"));
    const QString longMake = builder.line(vehicle(QStringLiteral("Mercedes-Benz Veicoli Commerciali"),
                                                  QStringLiteral("Sprinter"), QStringLiteral("EF456GH")));
    // A joined make and model longer than 30 characters is cut to 30, so the plate column does not
    // move.
    EXPECT_EQ(longMake.left(39), QStringLiteral("Mercedes-Benz Veicoli Commerci  Targa: "));
    EXPECT_EQ(longMake.mid(39, 7), QStringLiteral("EF456GH"));
    // Neither make nor model: the joining blank stays, padded like any value.
    EXPECT_EQ(builder.line(vehicle(QString(), QString(), QStringLiteral("X"))).mid(30, 10),
              QStringLiteral("  Targa: X"));
}

TEST(FleetSearch, FiltersTitlesAndWhatEachCallerReceives)
{
    const search::SearchMember& m = searchmembers::fleet();
    EXPECT_EQ(m.className, QStringLiteral("TfrmTrovaFlotta"));
    EXPECT_EQ(m.title, QStringLiteral(" Trova veicoli in archivio"));
    EXPECT_EQ(m.archiveName, QStringLiteral("Flotta_Automezzi.pro"));
    EXPECT_EQ(m.printTitle, QStringLiteral("Riepilogo parco veicolare"));
    QStringList fields;
    for (const search::SearchFilter& f : m.filters) fields << f.field;
    EXPECT_EQ(fields, (QStringList{"txtVeicolo", "txtAlimentazione", "txtMarca", "txtModello", "txtTarga",
                                   "txtTelaio", "txtConducente", "txtCodFisc", "txtIncidenti", "txtNote"}));

    // Tag lookup ignores surrounding blanks but not letter case, since "Flotta" finds nothing.
    ASSERT_TRUE(m.actionFor(QStringLiteral(" flotta ")));
    EXPECT_TRUE(m.actionFor(QStringLiteral("flotta"))->loadsCard);
    EXPECT_EQ(m.actionFor(QStringLiteral("Flotta")), nullptr);

    const search::TagAction* schedule = m.actionFor(QStringLiteral("scadenzario"));
    ASSERT_TRUE(schedule);
    EXPECT_FALSE(schedule->loadsCard);
    const Record chosen = vehicle(QStringLiteral(" Fiat "), QStringLiteral(" Panda"), QStringLiteral("AB123CD"));
    std::vector<std::pair<QString, QString>> got;
    // Each copy names a target field and receives its value from the chosen card. The make target
    // gets the trimmed make and model joined as "Fiat Panda".
    for (const search::FieldCopy& copy : schedule->copies)
        got.emplace_back(copy.target, search::copiedValue(copy, chosen, QStringLiteral("prima")));
    EXPECT_EQ(got, (std::vector<std::pair<QString, QString>>{
                       {"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat Panda"}, {"txtTarga", "AB123CD"}}));
}

TEST(FleetAvailable, OnlyCardsFlaggedYesInFileOrderWithTheirPositions)
{
    QTemporaryDir dir;
    Archive archive(dir.filePath(fleet::kArchiveName), fleet::layout().size());
    const struct {
        const char* plate;
        QString flag;
    } cards[] = {
        {"SI1", QStringLiteral("S\u00ec")}, {"NO2", QStringLiteral("No")},     {"EMPTY3", QString()},
        {"ASCII4", QStringLiteral("Si")},   {"LOWER5", QStringLiteral("s\u00ec")}, {"SI6", QStringLiteral("S\u00ec")},
    };
    for (const auto& c : cards)
        archive.append(vehicle(QStringLiteral("Fiat"), QStringLiteral("Panda"), QString::fromLatin1(c.plate), c.flag));

    ListLines lines;
    fleet::appendAvailableLines(archive, lines);
    ASSERT_EQ(lines.count(), 2);
    // mid(39, 12) is the padded plate column; the positions 1 and 6 are the cards' places in file
    // order.
    EXPECT_EQ(lines.line(0).mid(39, 12), QStringLiteral("SI1         "));
    EXPECT_EQ(lines.position(0), 1);
    EXPECT_EQ(lines.line(1).mid(39, 12), QStringLiteral("SI6         "));
    EXPECT_EQ(lines.position(1), 6);
}

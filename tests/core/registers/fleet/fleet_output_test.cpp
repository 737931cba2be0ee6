/*
 * Checks the two outputs of a fleet card: the printed rows that report::cardRows builds from
 * fleet_card_print::kRows, and the Excel export member with its columns and row building. cardRows
 * fetches each value by field name through the callback it is given. These tests answer that
 * callback from a QMap of screen texts, or with empty text. The export part checks window,
 * caption, file and sheet names, then each column's title, width and source offset, and finally
 * one built row.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "output/export_member.h"
#include "output/report_templates.h"
#include "registers/fleet/fleet_card_print.h"
#include "registers/fleet/fleet_export.h"
#include "registers/fleet/fleet_layout.h"

TEST(FleetCardPrint, TwentyFourRowsFromTheScreenWithMakeAndModelJoined)
{
    const QMap<QString, QString> screen = {
        {"txtVeicolo", " Autovettura "}, {"txtMarca", " Fiat "}, {"txtModello", "Panda  "},
        {"txtTarga", "AB123CD"},         {"txtNote", " nota "},  {"txtAtto", "Atto 1"},
        {"txtPeso", "1,5"},              {"txtRuote", "4"},      {"txtAssi", "2"},
        {"txtOfficina", "Libretto"},     {"chkDisponibile", "S\u00ec"},
    };
    // The print yields 24 rows. Values are trimmed, and the second row joins make and model with
    // one blank.
    const std::vector<report::CardRow> rows =
        report::cardRows(fleet_card_print::kRows, [&](const QString& name) { return screen.value(name); });
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0].label, QStringLiteral("Tipo veicolo:"));
    EXPECT_EQ(rows[0].value, QStringLiteral("Autovettura"));
    EXPECT_EQ(rows[1].label, QStringLiteral("Marca e modello:"));
    EXPECT_EQ(rows[1].value, QStringLiteral("Fiat Panda"));
    EXPECT_EQ(rows[4].value, QStringLiteral("AB123CD"));
    EXPECT_EQ(rows[14].label, QStringLiteral("Velocit\u00e0 raggiunta:"));
    EXPECT_EQ(rows[23].label, QStringLiteral("Note:"));
    EXPECT_EQ(rows[23].value, QStringLiteral("nota"));
    // The deed, weight, wheels, axles, documents and the flag are not printed.
    for (const report::CardRow& row : rows) {
        for (const char* hidden : {"Atto 1", "1,5", "4", "2", "Libretto", "S\u00ec"})
            EXPECT_NE(row.value, QString::fromUtf8(hidden)) << row.label.toStdString();
    }

    // With every field empty the make-and-model row still holds the single joining blank, while a
    // plain row stays empty.
    const auto empty = report::cardRows(fleet_card_print::kRows, [](const QString&) { return QString(); });
    EXPECT_EQ(empty[1].value, QStringLiteral(" "));
    EXPECT_EQ(empty[0].value, QString());
}

TEST(FleetExport, ColumnsAndTheMakeAndModelJoin)
{
    const exporting::Member& m = fleet::exportMember();
    EXPECT_EQ(m.windowClass, QStringLiteral("TfrmExpFlotta"));
    EXPECT_EQ(m.caption, QStringLiteral(" Esporta archivio parco veicolare in Microsoft Excel"));
    EXPECT_EQ(m.archiveName, QStringLiteral("Flotta_Automezzi.pro"));
    EXPECT_EQ(m.fileName, QStringLiteral("Parco_Veicolare.xls"));
    EXPECT_EQ(m.sheetName, QStringLiteral("Parco Veicolare"));

    // Each column's source given as the byte offset of its field in the record.
    const std::vector<std::tuple<const char*, int, int>> expected = {
        {"Tipo veicolo", 250, 0},
        {"Marca e modello", 250, 51},
        {"Categoria di patente", 250, 153},
        {"Alimentazione", 250, 204},
        {"Targa", 250, 255},
        {"Impianti e accessori", 300, 286},
        {"Telaio", 250, 537},
        {"Data immatricolazione", 200, 588},
        {"Cilindrata", 200, 619},
        {"Cavalli fiscali / kW", 250, 650},
        {"Tipo di possesso", 250, 681},
        {"Cambio", 250, 783},
        {"Numero posti", 150, 834},
        {"Rimorchio / Semirimorchio", 250, 896},
        {"Numero ruote", 200, 998},
        {"Pneumatici", 250, 1049},
        {"Compatibilit\xc3\xa0 ambientale", 200, 1201},
        {"Libretto circolazione e Certificato propriet\xc3\xa0", 300, 1232},
        {"Copertura assicurativa", 250, 1483},
        {"Incidenti subiti", 300, 1534},
        {"Stato veicolo", 250, 1785},
        {"Proprietario", 250, 1816},
        {"Codice fiscale", 200, 1867},
        {"Recapito preferenziale", 250, 1884},
        {"Note", 350, 1938},
    };
    ASSERT_EQ(m.columns.size(), expected.size());
    const RecordLayout& layout = fleet::layout();
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [title, width, offset] = expected[i];
        const exporting::Column& c = m.columns[i];
        EXPECT_EQ(c.title, QString::fromUtf8(title));
        EXPECT_EQ(c.width, width) << title;
        // Stops before front() would be called on a column with no parts.
        ASSERT_FALSE(c.parts.empty());
        EXPECT_EQ(layout.offset(layout.indexOf(c.parts.front().text)), offset) << title;
    }

    Record r(layout);
    r.setText(u"txtMarca", QStringLiteral(" Fiat "));
    r.setText(u"txtModello", QStringLiteral("Panda"));
    r.setText(u"txtNote", QStringLiteral("A & B <c>"));
    // The built row trims and joins make and model, and keeps the notes' & and < as typed.
    const QStringList row = exporting::rowOf(m, r);
    EXPECT_EQ(row[1], QStringLiteral("Fiat Panda"));
    EXPECT_EQ(row.last(), QStringLiteral("A & B <c>"));
}

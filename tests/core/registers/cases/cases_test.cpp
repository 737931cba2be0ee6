/*
 * Tests the case register. It checks the byte layout of a case record and the card and
 * document-list printouts built from screen text. It also checks the spreadsheet export columns,
 * the search member with its fixed-width result line, the scan for urgent cases in an archive, and
 * the per-case folder created under the program folder. Printouts that show the date take it from
 * environment::setToday and setNow, so each such test sets both and then clears them. Folder tests
 * point the program folder at a temporary directory through ProgramFolder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <unistd.h>

#include "archive/archive.h"
#include "output/export_member.h"
#include "platform/environment.h"
#include "registers/cases/case_card_print.h"
#include "registers/cases/case_documents_print.h"
#include "registers/cases/case_export.h"
#include "registers/cases/case_folder.h"
#include "registers/cases/case_layout.h"
#include "registers/cases/urgent.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace {

// Fills the fields the search line shows; flag goes into chkUrgente and is empty by default, the
// same as an unset box.
Record caseRecord(const QString& subject, const QString& flag = QString())
{
    Record r(cases::layout());
    r.setText(u"txtOggetto", subject);
    r.setText(u"txtProtocollo", QStringLiteral("2026/117"));
    r.setText(u"txtApertura", QStringLiteral("03/02/2026"));
    r.setText(u"txtCliente", QStringLiteral("Bianchi Lucia"));
    r.setText(u"txtRecapito", QStringLiteral("333 7654321"));
    r.setText(u"txtStato", QStringLiteral("In lavorazione"));
    r.setText(u"chkUrgente", flag);
    return r;
}

// A program folder of its own, restored afterwards.
class ProgramFolder {
public:
    // The temporary directory is built before this body runs, so its path is valid here. The
    // destructor body clears the setting before the directory is removed.
    ProgramFolder() { environment::setProgramFolder(dir.path()); }
    ~ProgramFolder() { environment::setProgramFolder(QString()); }
    QTemporaryDir dir;
};

}  // namespace

TEST(CaseLayout, FieldsAtTheirOffsets)
{
    // Each field takes one byte more than its capacity: the 50-character document labels sit 51
    // apart, and the 250-character fields sit 251 apart.
    std::vector<std::pair<QString, int>> expected = {
        {"txtOggetto", 0},       {"txtTipologia", 251},    {"txtProtocollo", 302},  {"txtApertura", 333},
        {"txtChiusura", 344},    {"txtStato", 355},        {"txtDocumenti", 386},   {"txtUffici", 637},
        {"txtConsulente", 888},  {"txtCliente", 939},      {"txtRecapito", 990},    {"txtIndirizzoRes", 1041},
        {"txtComuneRes", 1092},  {"txtProvRes", 1143},     {"txtCapRes", 1146},     {"txtCodFisc", 1152},
        {"txtPartitaIva", 1169}, {"txtSaldati", 1181},     {"txtSospesi", 1432},    {"txtNote", 1683},
        {"chkUrgente", 1934},
    };
    // Document label n starts at 1937 + 51(n-1). Label 32 is at 3518, so lblFile01 follows at
    // 3569.
    for (int n = 1; n <= 32; ++n) expected.emplace_back(cases::documentLabel(n), 1937 + 51 * (n - 1));
    for (const auto& [name, offset] : std::vector<std::pair<QString, int>>{
             {"lblFile01", 3569}, {"lblFile02", 3820}, {"lblFile03", 4071},
             {"lblDesc01", 4322}, {"lblDesc02", 4573}, {"lblDesc03", 4824}})
        expected.emplace_back(name, offset);

    const RecordLayout& layout = cases::layout();
    // 21 named fields, 32 document labels and 6 file fields make 59. The last field, lblDesc03,
    // ends at 4824 + 251 = 5075, the record size.
    ASSERT_EQ(layout.fieldCount(), 59);
    for (int i = 0; i < layout.fieldCount(); ++i) {
        EXPECT_EQ(QString::fromLatin1(layout.field(i).name), expected[size_t(i)].first);
        EXPECT_EQ(layout.offset(i), expected[size_t(i)].second) << layout.field(i).name;
    }
    EXPECT_EQ(cases::documentLabel(32), QStringLiteral("lblDoc32"));
    EXPECT_EQ(layout.field(layout.indexOf(u"lblDoc32")).capacity, 50);
    EXPECT_EQ(layout.field(layout.indexOf(u"lblDoc32")).kind, FieldKind::Hidden);
    EXPECT_EQ(layout.size(), 5075);
    EXPECT_EQ(cases::progressStates(), (QStringList{"Aperta", "In lavorazione", "Sospesa", "Non saldata",
                                                    "Chiusa e saldata"}));
}

TEST(CaseCardPrint, RowsFromTheScreenWithTheVatPrefixAndFiveDocuments)
{
    QMap<QString, QString> screen = {
        {"txtOggetto", " Rinnovo patente "}, {"txtPartitaIva", " 00997670583 "}, {"txtConsulente", "Studio Verdi"},
        {"chkUrgente", "S\u00ec"},           {"txtNote", "nota"},
    };
    for (int n = 1; n <= 32; ++n) screen[cases::documentLabel(n)] = QStringLiteral("Documento numero %1").arg(n);
    const auto text = [&](const QString& name) { return screen.value(name); };

    const std::vector<report::CardRow> rows = case_card_print::rows(text);
    // Values come back trimmed, so " Rinnovo patente " prints without its spaces.
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0].label, QStringLiteral("Oggetto pratica:"));
    EXPECT_EQ(rows[0].value, QStringLiteral("Rinnovo patente"));
    EXPECT_EQ(rows[10].label, QStringLiteral("Via e numero civico:"));
    EXPECT_EQ(rows[12].label, QStringLiteral("Provincia:"));
    EXPECT_EQ(rows[15].label, QStringLiteral("Partita IVA:"));
    EXPECT_EQ(rows[15].value, QStringLiteral("N. 00997670583"));
    EXPECT_EQ(rows[18].value, QStringLiteral("nota"));
    // Rows 19 to 23 hold documents 1 to 5, each labelled with its number.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(rows[size_t(18 + n)].label, QStringLiteral("Documento associato %1:").arg(n));
        EXPECT_EQ(rows[size_t(18 + n)].value, QStringLiteral("Documento numero %1").arg(n));
    }
    // Neither the consultant, nor the flag, nor documents 6 to 32 are on the card.
    for (const report::CardRow& row : rows) {
        EXPECT_NE(row.value, QStringLiteral("Studio Verdi"));
        EXPECT_NE(row.value, QStringLiteral("S\u00ec"));
        EXPECT_NE(row.value, QStringLiteral("Documento numero 6"));
    }

    screen.remove("txtPartitaIva");
    // With no VAT number on screen, the row still carries its "N. " prefix followed by nothing.
    EXPECT_EQ(case_card_print::rows(text)[15].value, QStringLiteral("N. "));
}

TEST(CaseDocumentsPrint, ThirtyTwoRowsUnderTheCaseHeader)
{
    report::ReportTemplate list = case_documents_print::documentListTemplate();
    EXPECT_EQ(list.name(), QStringLiteral("Scheda informativa"));
    EXPECT_EQ(list.findObject(u"txtTitolo")->text(), QStringLiteral("Elenco documenti associati a pratica"));
    // Each entry names a caption object and a value object that share the same top. Document rows
    // are 6 mm apart: 68 + 6 × 31 = 254 for document 32.
    const struct {
        const char* label;
        const char* value;
        double topMm;
        const char* caption;
    } rows[] = {
        {"titOggetto", "txtOggetto", 20, "Oggetto pratica:"},
        {"titRecapito", "txtRecapito", 62, "Recapito preferenziale:"},
        {"titDocumento01", "txtDoc01", 68, "Documento 1:"},
        {"titDocumento32", "txtDoc32", 254, "Documento 32:"},
    };
    for (const auto& row : rows) {
        const report::ReportObject* label = list.findObject(QString::fromLatin1(row.label));
        const report::ReportObject* value = list.findObject(QString::fromLatin1(row.value));
        ASSERT_TRUE(label && value) << row.label;
        EXPECT_EQ(label->text(), QString::fromUtf8(row.caption));
        EXPECT_NEAR(label->top, report::mm(row.topMm), 1e-9) << row.label;
        EXPECT_NEAR(value->top, report::mm(row.topMm), 1e-9) << row.value;
        EXPECT_NEAR(label->width, report::mm(52), 1e-9);
        EXPECT_NEAR(value->left, report::mm(60), 1e-9);
        EXPECT_NEAR(value->width, report::mm(128), 1e-9);
        EXPECT_NEAR(value->height, report::mm(4.4), 1e-9);
        EXPECT_EQ(value->style.pointSize, 8.0);
    }

    // Fixed date and time make the footer text predictable; both are cleared once fill has read
    // them.
    environment::setToday(QDate(2026, 6, 15));
    environment::setNow(QTime(10, 30));
    const QMap<QString, QString> card = {{"txtOggetto", " Rinnovo "}, {"txtConsulente", "Verdi"},
                                         {"txtDoc01", "on the card, not printed"}};
    const QString longest(50, QLatin1Char('D'));
    // Document texts come from the list argument, not from the card: the card's txtDoc01 is
    // ignored. Entries are trimmed, an empty entry stays empty, and missing ones up to document 32
    // print blank.
    case_documents_print::fill(list, [&](const QString& name) { return card.value(name); },
                               {QStringLiteral(" Carta d'identit\u00e0 "), QString(), longest});
    environment::setToday(QDate());
    environment::setNow(QTime());
    const QMap<QString, QString> printed = list.texts();
    EXPECT_EQ(printed.value("txtOggetto"), QStringLiteral("Rinnovo"));
    EXPECT_EQ(printed.value("txtConsulente"), QStringLiteral("Verdi"));
    EXPECT_EQ(printed.value("txtDoc01"), QStringLiteral("Carta d'identit\u00e0"));
    EXPECT_EQ(printed.value("txtDoc02"), QString());
    // A 50-character document name, the capacity of a document label, is printed uncut.
    EXPECT_EQ(printed.value("txtDoc03"), longest);
    EXPECT_EQ(printed.value("txtDoc32"), QString());
    EXPECT_EQ(printed.value("titDocumento32"), QStringLiteral("Documento 32:"));
    EXPECT_EQ(printed.value("txtCalce"), QStringLiteral("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
    // All 32 document rows fit on a single page.
    EXPECT_EQ(list.prepare().pageCount(), 1);
}

TEST(CaseExport, ColumnsAtTheirOffsets)
{
    const exporting::Member& m = cases::exportMember();
    EXPECT_EQ(m.windowClass, QStringLiteral("TfrmExpPratiche"));
    EXPECT_EQ(m.caption, QStringLiteral(" Esporta archivio pratiche in Microsoft Excel"));
    EXPECT_EQ(m.archiveName, QStringLiteral("Pratiche.pro"));
    EXPECT_EQ(m.fileName, QStringLiteral("Pratiche.xls"));
    EXPECT_EQ(m.sheetName, QStringLiteral("Riepilogo Pratiche"));
    const std::vector<std::tuple<const char*, int, int>> expected = {
        {"Oggetto pratica", 400, 0},         {"Tipologia", 250, 251},           {"Protocollo n.", 200, 302},
        {"Data apertura", 200, 333},         {"Data chiusura", 200, 344},       {"Stato avanzamento", 250, 355},
        {"Documenti principali", 400, 386},  {"Uffici interessati", 400, 637},  {"Consulente o curatore", 250, 888},
        {"Cliente", 250, 939},               {"Recapito preferenziale", 250, 990}, {"Via e numero civico", 250, 1041},
        {"Comune di residenza", 250, 1092},  {"Prov.", 120, 1143},              {"CAP", 120, 1146},
        {"Codice fiscale", 250, 1152},       {"Partita IVA", 200, 1169},        {"Pagamenti saldati", 400, 1181},
        {"Pagamenti da effettuare", 400, 1432}, {"Note", 400, 1683},
    };
    // Twenty columns. The urgent flag, the document labels and the file fields are not exported.
    ASSERT_EQ(m.columns.size(), expected.size());
    const RecordLayout& layout = cases::layout();
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [title, width, offset] = expected[i];
        const exporting::Column& c = m.columns[i];
        EXPECT_EQ(c.title, QString::fromUtf8(title));
        EXPECT_EQ(c.width, width) << title;
        ASSERT_EQ(c.parts.size(), 1u);
        // Each column has exactly one part naming a layout field. Its offset is checked through
        // the layout, so the columns follow the record order.
        EXPECT_EQ(layout.offset(layout.indexOf(c.parts.front().text)), offset) << title;
    }
}

TEST(CaseSearch, LineCutsALongSubjectAndTheTagLoadsTheCard)
{
    const search::SearchMember& m = searchmembers::cases();
    EXPECT_EQ(m.className, QStringLiteral("TfrmTrovaPratica"));
    EXPECT_EQ(m.title, QStringLiteral(" Trova pratiche in archivio"));
    EXPECT_EQ(m.printTitle, QStringLiteral("Riepilogo Pratiche"));
    QStringList labels, fields;
    for (const search::SearchFilter& f : m.filters) {
        labels << f.label;
        fields << f.field;
    }
    EXPECT_EQ(fields, (QStringList{"txtOggetto", "txtTipologia", "txtProtocollo", "txtApertura", "txtStato",
                                   "txtDocumenti", "txtCliente", "txtCodFisc", "txtConsulente", "txtNote"}));
    EXPECT_EQ(labels.at(3), QStringLiteral("Data apertura (gg/mm/aaaa):"));
    EXPECT_EQ(labels.at(6), QStringLiteral("Cognome e nome Cliente:"));
    // The tag is trimmed before lookup, but the match is case-sensitive, as the failed "Pratica"
    // lookup shows.
    ASSERT_TRUE(m.actionFor(QStringLiteral(" pratica ")));
    EXPECT_TRUE(m.actionFor(QStringLiteral("pratica"))->loadsCard);
    EXPECT_FALSE(m.actionFor(QStringLiteral("Pratica")));

    const search::LineBuilder builder(m);
    // The subject column is 44 characters wide: 15 characters of "Rinnovo patente" plus 29 spaces
    // come before "Prot.".
    EXPECT_EQ(builder.line(caseRecord(QStringLiteral("Rinnovo patente"))),
              QStringLiteral("Rinnovo patente                             Prot. 2026/117          Data: 03/02/2026  "
                             "Bianchi Lucia                 Tel. 333 7654321     In lavorazione"));
    const QString longSubject = QStringLiteral("Duplicato patente per smarrimento e rinnovo della carta");
    // A longer subject is cut to 42 characters and followed by two spaces, so the protocol column
    // keeps its place.
    EXPECT_EQ(builder.line(caseRecord(longSubject)).left(50), longSubject.left(42) + QStringLiteral("  Prot. "));
}

TEST(CaseUrgent, OnlyCardsFlaggedYesInFileOrderWithTheirPositions)
{
    QTemporaryDir dir;
    // The record size passed in is the case layout's 5075 bytes.
    Archive archive(dir.filePath("Pratiche.pro"), 5075);
    archive.append(caseRecord(QStringLiteral("Zeta"), QStringLiteral("S\u00ec")));
    archive.append(caseRecord(QStringLiteral("Non urgente"), QStringLiteral("No")));
    archive.append(caseRecord(QStringLiteral("Senza flag")));
    // Only the exact accented value counts as urgent; "Si" without the accent and "No" are
    // skipped.
    archive.append(caseRecord(QStringLiteral("Senza accento"), QStringLiteral("Si")));
    archive.append(caseRecord(QStringLiteral("alfa"), QStringLiteral("S\u00ec")));
    ListLines lines;
    cases::appendUrgentLines(archive, lines);
    // Lines stay in file order, so "Zeta" comes before "alfa"; the positions are the 1-based
    // record numbers 1 and 5.
    ASSERT_EQ(lines.count(), 2);
    EXPECT_TRUE(lines.line(0).startsWith(u"Zeta "));
    EXPECT_EQ(lines.position(0), 1);
    EXPECT_TRUE(lines.line(1).startsWith(u"alfa "));
    EXPECT_EQ(lines.position(1), 5);
    // An urgent line is the same line the case search builds for that record.
    EXPECT_EQ(lines.line(1).toString(), search::LineBuilder(searchmembers::cases()).line(caseRecord("alfa")));
}

TEST(CaseFolder, CreatedBesideTheProgramOnceAndReused)
{
    ProgramFolder program;
    EXPECT_EQ(cases::folderName(12), QStringLiteral("Pratica_12"));
    const QString path = cases::ensureFolder(12);
    EXPECT_EQ(path, program.dir.filePath("Pratica_12"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    QFile kept(path + "/scansione.pdf");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    // A second call returns the same path and leaves the existing contents in place.
    EXPECT_EQ(cases::ensureFolder(12), path);
    EXPECT_TRUE(kept.exists());

    // Missing parents are made too.
    environment::setProgramFolder(program.dir.filePath("a/b"));
    // The program folder now ends in two directories that do not exist yet; ensureFolder makes
    // them as well. ProgramFolder's destructor clears this setting afterwards.
    EXPECT_TRUE(QFileInfo(cases::ensureFolder(3)).isDir());
}

TEST(CaseFolder, FailureGivesNoPath)
{
    ProgramFolder program;
    QFile file(program.dir.filePath("Pratica_7"));
    // A plain file already holds the folder's name, so no folder can be made and the result is an
    // empty string.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(cases::ensureFolder(7), QString());

    // A read-only program folder. The superuser writes into any folder that permissions guard;
    // /proc takes no folders at all.
    if (geteuid() == 0) environment::setProgramFolder(QStringLiteral("/proc"));
    else QFile::setPermissions(program.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(cases::ensureFolder(8), QString());
    // Write permission is given back so the temporary directory can be removed when the test ends.
    QFile::setPermissions(program.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

/*
 * Checks the protocol-mail register across seven areas. It covers the layout and yearly archive
 * names, the proposed next number and the normalised start number, and the period checks with the
 * summary rows for a date range. It also covers the two export members that share one column set,
 * the printed card sheet, and the search line with its kind-of-mail filter. document() builds a
 * card from a number, a registration date and a kind of mail, with a subject derived from the
 * number. The summary and search tests write such cards to a .prt file and destroy the Archive in
 * an inner block before reading the file by path.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <tuple>

#include "archive/archive.h"
#include "output/export_member.h"
#include "output/row_sheet.h"
#include "registers/protocol/protocol_card_print.h"
#include "registers/protocol/protocol_export.h"
#include "registers/protocol/protocol_layout.h"
#include "registers/protocol/protocol_numbering.h"
#include "registers/protocol/protocol_summary.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace {

// A fixed today makes the year suffix 2026 whenever the tests run.
const QDate kToday(2026, 6, 15);

// The kind of mail defaults to protocol::kIncoming, and the subject is "Oggetto " followed by the
// number.
Record document(const QString& number, const QString& registered, const QString& kind = protocol::kIncoming)
{
    Record r(protocol::layout());
    r.setText(u"txtNumero", number);
    r.setText(u"panPosta", kind);
    r.setText(u"txtDataReg", registered);
    r.setText(u"txtOggetto", QStringLiteral("Oggetto ") + number);
    return r;
}

}  // namespace

TEST(ProtocolLayout, FieldsAtTheirOffsets)
{
    const RecordLayout& l = protocol::layout();
    EXPECT_EQ(l.size(), 3403);
    const std::vector<std::pair<const char*, int>> offsets = {
        {"txtNumero", 0},         {"panPosta", 17},         {"txtDataReg", 38},       {"txtUfficio", 49},
        {"txtOperatore", 100},    {"txtCategoria", 151},    {"txtCollocazione", 202}, {"txtOggetto", 323},
        {"txtDataSpe", 574},      {"txtDataRic", 585},      {"txtFormato", 596},      {"txtPagine", 647},
        {"txtRiferimenti", 660},  {"txtNote", 911},         {"txtMittente", 1162},    {"txtRecapitoMit", 1283},
        {"txtDestinatario", 1404}, {"txtRecapitoDes", 1525}, {"txtCopia", 1646},      {"lblFile01", 1897},
        {"lblFile02", 2148},      {"lblFile03", 2399},      {"lblDesc01", 2650},      {"lblDesc02", 2901},
        {"lblDesc03", 3152},
    };
    for (const auto& [name, offset] : offsets) EXPECT_EQ(l.offset(l.indexOf(QString::fromLatin1(name))), offset) << name;
    // A yearly archive is named after its year with the .prt extension.
    EXPECT_EQ(protocol::archiveName(QStringLiteral("2018")), QStringLiteral("2018.prt"));
}

TEST(ProtocolNumbering, ProposedNumber)
{
    struct Case {
        const char* start;
        const char* suffix;
        int records;
        std::optional<QString> number;
    };
    // The proposed number is start plus the count of records: 100 with 5 records gives 105, and a
    // blank start counts as 1. A trimmed " 12 " with 2 records gives 14. A suffix of exactly "Sì"
    // appends "/" and today's year. The sum goes past the int range without wrapping, and a start
    // that is not a whole number, or the 11-digit one, gives no proposal.
    const Case cases[] = {
        {"", "", 0, QStringLiteral("1")},                       // no settings: the first document is 1
        {"", "S\xc3\xac", 0, QStringLiteral("1/2026")},         // with the year of today
        {"1", "No", 6, QStringLiteral("7")},
        {"100", "No", 5, QStringLiteral("105")},
        {"0", "", 0, QStringLiteral("0")},
        {" 12 ", "S\xc3\xac", 2, QStringLiteral("14/2026")},
        {"1", "Si", 0, QStringLiteral("1")},                    // without the accent it is No
        {"1", "S\xc3\x8c", 0, QStringLiteral("1")},             // in capitals too
        {"1", "s\xc3\xac", 0, QStringLiteral("1")},
        {"2147483647", "", 5, QStringLiteral("2147483652")},    // no overflow past the largest start
        {"abc", "", 0, std::nullopt},                           // edited by hand: not a whole number
        {"1,5", "", 0, std::nullopt},
        {"99999999999", "", 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(protocol::proposedNumber(QString::fromUtf8(c.start), QString::fromUtf8(c.suffix), c.records, kToday),
                  c.number)
            << c.start << " " << c.suffix;
    // The year is today's, not the archive's.
    EXPECT_EQ(protocol::proposedNumber(QStringLiteral("1"), QStringLiteral("S\u00ec"), 3, QDate(2019, 1, 2)),
              QStringLiteral("4/2019"));
}

TEST(ProtocolNumbering, StartNumberNormalised)
{
    // Blank input becomes "1", and leading zeros are dropped. One comma decimal with digits on
    // both sides is rounded, so 2,5 becomes 3 and 2,4 becomes 2. A dot, several commas, a missing
    // side or letters all give "1".
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", "1"},    {"   ", "1"},  {"00100", "100"}, {"007", "7"}, {"0", "0"},   {"99999", "99999"},
        {"2,5", "3"}, {"2,4", "2"},  {",", "1"},       {",5", "1"},  {"5,", "1"},  {"abc", "1"},
        {"1.000", "1"}, {"1,2,3", "1"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(protocol::normalisedStart(QString::fromLatin1(typed)), QString::fromLatin1(stored)) << typed;
}

TEST(ProtocolSummary, PeriodChecksInOrderWithTheirMessages)
{
    using Check = protocol::PeriodCheck;
    // Every two-sentence message joins its parts with this break.
    const QString breakLine = QStringLiteral("\n\r\n\r");
    const QString valid = QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare una data valida.");
    struct Case {
        const char* start;
        const char* end;
        Check::Problem problem;
        QString message;
    };
    // The checks run in a fixed order: start missing, end missing, start invalid, end invalid, end
    // before start. Only the first failure is reported, so " 31/02/2018 " is reported while "xx"
    // is not. Blank-only text counts as missing, the date shows trimmed in the message, and equal
    // start and end pass.
    const Case cases[] = {
        {" ", "", Check::StartMissing,
         QStringLiteral("Attenzione: per visualizzare il riepilogo \u00e8 necessario indicare la data di inizio intervallo.")},
        {"01/03/2018", " ", Check::EndMissing,
         QStringLiteral("Attenzione: per visualizzare il riepilogo \u00e8 necessario indicare la data di fine intervallo.")},
        {" 31/02/2018 ", "xx", Check::StartInvalid,
         QStringLiteral("Attenzione: la data 31/02/2018 di inizio intervallo non esiste.") + breakLine + valid},
        {"01/03/2018", "32/03/2018", Check::EndInvalid,
         QStringLiteral("Attenzione: la data 32/03/2018 di fine intervallo non esiste.") + breakLine + valid},
        {"02/03/2018", "01/03/2018", Check::EndBeforeStart,
         QStringLiteral("Attenzione: la data di fine intervallo (01/03/2018) non pu\u00f2 essere anteriore a quella di "
                        "inizio intervallo (02/03/2018).") +
             breakLine +
             QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare un intervallo di tempo "
                            "valido.")},
        {"01/03/2018", "01/03/2018", Check::None, QString()},
    };
    for (const Case& c : cases) {
        const Check check = protocol::checkPeriod(QString::fromLatin1(c.start), QString::fromLatin1(c.end));
        EXPECT_EQ(check.problem, c.problem) << c.start;
        EXPECT_EQ(check.message, c.message) << c.start;
    }
    // When the check passes, start and end hold the parsed dates.
    const Check ok = protocol::checkPeriod(QStringLiteral("01/03/2018"), QStringLiteral("31/03/2018"));
    EXPECT_EQ(ok.start, QDate(2018, 3, 1));
    EXPECT_EQ(ok.end, QDate(2018, 3, 31));
}

TEST(ProtocolSummary, BothBoundsIncludedAndUnreadableDatesSkipped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2018.prt"));
    {
        Archive archive(path, protocol::layout().size());
        // Cards 3 and 4 have an impossible and an empty date and are skipped. Cards 1 and 7 fall
        // outside March. Card 8's " 5/3/2018 " is read as 5 March once trimmed.
        for (const auto& [number, date] : std::vector<std::pair<const char*, const char*>>{
                 {"1", "28/02/2018"}, {"2", "01/03/2018"}, {"3", "31/02/2018"}, {"4", ""}, {"5", "15/03/2018"},
                 {"6", "31/03/2018"}, {"7", "01/04/2018"}, {"8", " 5/3/2018 "}})
            archive.append(document(QString::fromLatin1(number), QString::fromLatin1(date)));
    }
    auto numbers = [&](QDate from, QDate to) {
        QStringList out;
        for (const QStringList& row : protocol::summaryRows(path, from, to)) out << row.first();
        return out;
    };
    // Both bounds are included: 01/03 and 31/03 are listed together with 15/03 and 5/3.
    EXPECT_EQ(numbers(QDate(2018, 3, 1), QDate(2018, 3, 31)), (QStringList{"2", "5", "6", "8"}));
    EXPECT_EQ(numbers(QDate(2018, 3, 31), QDate(2018, 3, 31)), QStringList{"6"});
    EXPECT_TRUE(numbers(QDate(2019, 1, 1), QDate(2019, 12, 31)).isEmpty());

    // A summary row has 18 texts in the export column order: number, kind of mail, registration
    // date, and the subject at index 7.
    const QStringList row = protocol::summaryRows(path, QDate(2018, 3, 1), QDate(2018, 3, 1)).first();
    EXPECT_EQ(row.size(), 18);
    EXPECT_EQ(row[1], protocol::kIncoming);
    EXPECT_EQ(row[2], QStringLiteral("01/03/2018"));
    EXPECT_EQ(row[7], QStringLiteral("Oggetto 2"));

    // A missing archive is created empty; a folder in its place cannot be read.
    EXPECT_TRUE(protocol::summaryRows(dir.filePath(QStringLiteral("2019.prt")), QDate(2019, 1, 1), QDate(2019, 2, 1))
                    .isEmpty());
    // A folder where the archive file should be makes the read throw ArchiveError rather than
    // return empty.
    EXPECT_THROW(protocol::summaryRows(dir.path(), QDate(2019, 1, 1), QDate(2019, 2, 1)), ArchiveError);
}

TEST(ProtocolExport, BothMembersShareTheColumns)
{
    const exporting::Member& archive = protocol::exportMember();
    const exporting::Member& summary = protocol::summaryMember();
    EXPECT_EQ(archive.windowClass, QStringLiteral("TfrmExpProtocollo"));
    EXPECT_EQ(archive.caption, QStringLiteral(" Esporta protocollo posta in Microsoft Excel"));
    EXPECT_EQ(archive.sheetName, QStringLiteral("Protocollo Posta"));
    EXPECT_EQ(summary.windowClass, QStringLiteral("TfrmRiepProtocollo"));
    EXPECT_EQ(summary.caption, QStringLiteral(" Riepilogo protocollo per intervallo di tempo"));
    EXPECT_EQ(summary.sheetName, QStringLiteral("Protocollo Documenti"));
    // Both members write to the same file name, each with its own sheet name.
    EXPECT_EQ(archive.fileName, QStringLiteral("Protocollo.xls"));
    EXPECT_EQ(summary.fileName, QStringLiteral("Protocollo.xls"));

    const std::vector<std::tuple<const char*, int, int>> expected = {
        {"N. protocollo", 200, 0},
        {"Tipologia posta", 250, 17},
        {"Data registrazione", 200, 38},
        {"Ufficio", 250, 49},
        {"Operatore", 250, 100},
        {"Categoria", 250, 151},
        {"Collocazione documento cartaceo", 300, 202},
        {"Oggetto", 300, 323},
        {"Data spedizione", 200, 574},
        {"Data ricezione", 200, 585},
        {"Formato", 250, 596},
        {"N. pagine", 200, 647},
        {"Riferimenti", 300, 660},
        {"Note", 300, 911},
        {"Mittente", 250, 1162},
        {"Recapito mittente", 250, 1283},
        {"Destinatario", 250, 1404},
        {"Recapito destinatario", 250, 1525},
    };
    const RecordLayout& layout = protocol::layout();
    // Both members must list the same 18 columns, each with exactly one part resolving to the
    // given offset.
    for (const exporting::Member* m : {&archive, &summary}) {
        ASSERT_EQ(m->columns.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const auto& [title, width, offset] = expected[i];
            const exporting::Column& c = m->columns[i];
            EXPECT_EQ(c.title, QString::fromUtf8(title));
            EXPECT_EQ(c.width, width) << title;
            ASSERT_EQ(c.parts.size(), 1u);
            EXPECT_EQ(layout.offset(layout.indexOf(c.parts.front().text)), offset) << title;
        }
    }
}

TEST(ProtocolCardPrint, FormatAndPagesShareARow)
{
    // Format and pages are trimmed and merged into the format box as "A4  -  N. pagine: 3"; the
    // number is trimmed too.
    QMap<QString, QString> screen = {{"txtFormato", " A4 "}, {"txtPagine", "3 "}, {"txtNumero", " 7/2026"}};
    auto values = [&] {
        QMap<QString, QString> out;
        for (const auto& [box, value] :
             row_sheet::rowValues(protocol_card_print::kSheet, [&](const QString& n) { return screen.value(n); }))
            out[box] = value;
        return out;
    };
    EXPECT_EQ(values().value("txtFormato"), QStringLiteral("A4  -  N. pagine: 3"));
    EXPECT_EQ(values().value("txtNumero"), QStringLiteral("7/2026"));
    screen["txtFormato"] = QString();
    screen["txtPagine"] = QString();
    // With both empty the joining text still remains, and the sheet always yields 16 box values.
    EXPECT_EQ(values().value("txtFormato"), QStringLiteral("  -  N. pagine: "));
    EXPECT_EQ(values().size(), 16);
}

TEST(ProtocolSearch, LineAndTheKindOfMailFilter)
{
    const search::SearchMember& m = searchmembers::protocol();
    EXPECT_EQ(m.className, QStringLiteral("TfrmTrovaProtocollo"));
    EXPECT_EQ(m.archiveLabel, QStringLiteral("lblFile"));
    Record r = document(QStringLiteral("12/2018"), QStringLiteral("05/03/2018"), protocol::kOutgoing);
    r.setText(u"txtMittente", QStringLiteral("Autoscuola"));
    r.setText(u"txtDestinatario", QStringLiteral("Motorizzazione civile di Parma"));
    // The line shows the padded number, the registration date, the kind of mail, the subject, then
    // sender and receiver.
    EXPECT_EQ(search::LineBuilder(m).line(r),
              QStringLiteral("Prot. n. 12/2018         Data: 05/03/2018  Posta: In uscita   Oggetto 12/2018"
                             "                      Da: Autoscuola                A: Motorizzazione civile di Parma"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2018.prt"));
    {
        Archive archive(path, protocol::layout().size());
        archive.append(r);
        archive.append(document(QStringLiteral("13"), QStringLiteral("06/03/2018"), protocol::kInternal));
    }
    // One typed text per filter; index 1 is the kind-of-mail filter. "USCITA" matches the card
    // stored as "In uscita", so only card 1 is found and the internal card is not.
    QStringList typed(10);
    typed[1] = QStringLiteral("USCITA");  // "Tipologia posta (in entrata, in uscita, interna):"
    const ListLines found = search::run(path, m, typed);
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found.position(0), 1);
}

/*
 * Exercises the schedule register end to end: the record layout and its pick lists, the rule that
 * makes a deadline imminent, the ordered checks run before a card is saved, the day, month and
 * imminent grids read from an archive, the card lists with their search line, and the exported and
 * printed rows. Cards are described as Deadline values, usually built by on() from a dd/MM/yyyy
 * date. recordOf() turns them into Records of schedule::layout(), and the ScheduleArchive fixture
 * appends them to an archive in a temporary directory that each test then reopens by path. grid()
 * reads an exported grid back as its reasons and row numbers.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QTemporaryDir>

#include "archive/archive.h"
#include "output/export_member.h"
#include "registers/schedule/schedule_card_print.h"
#include "registers/schedule/schedule_export.h"
#include "registers/schedule/schedule_layout.h"
#include "registers/schedule/schedule_rules.h"
#include "registers/schedule/schedule_summaries.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace {

// The text of one card's fields before it becomes a record; unless a test overrides them, a card
// is at 09:00 in 2026, has zero notice days, and both flags are "No".
struct Deadline {
    QString day;
    QString month;
    QString year = QStringLiteral("2026");
    QString date;
    QString hours = QStringLiteral("09");
    QString minutes = QStringLiteral("00");
    QString notice = QStringLiteral("0");
    QString reason;
    QString paid = QStringLiteral("No");
    QString toConfirm = QStringLiteral("No");
};

// Every card gets the same responsible person and cost. lblOra is rebuilt from hours and minutes,
// but lblData is copied as given, so a test can make the stored date text disagree with the day
// and month fields.
Record recordOf(const Deadline& d)
{
    Record r(schedule::layout());
    r.setText(u"txtGiorno", d.day);
    r.setText(u"txtMese", d.month);
    r.setText(u"lblAnno", d.year);
    r.setText(u"lblData", d.date);
    r.setText(u"txtOreApp", d.hours);
    r.setText(u"txtMinutiApp", d.minutes);
    r.setText(u"lblOra", d.hours + QLatin1Char(':') + d.minutes);
    r.setText(u"txtAvviso", d.notice);
    r.setText(u"txtResponsabile", QStringLiteral("Rossi Mario"));
    r.setText(u"txtCausale", d.reason);
    r.setText(u"txtCosto", QStringLiteral("12,50"));
    r.setText(u"chkEffettuata", d.paid);
    r.setText(u"chkDaConfermare", d.toConfirm);
    return r;
}

// Splits the date by position: characters 0–1 are the day, 3–4 the month number and the last four
// the year. The month number is 1-based, so "03" picks months().at(2), and it must lie in 01–12.
// The "HH:MM" time gives its first and last two characters. Example: on("05/03/2026", "X",
// "12:00") has day "05", year "2026", hours "12", minutes "00" and notice "0".
Deadline on(const char* date, const char* reason, const char* time = "09:00", const char* notice = "0")
{
    const QString d = QString::fromLatin1(date);
    Deadline out;
    out.day = d.left(2);
    out.month = schedule::months().at(d.mid(3, 2).toInt() - 1);
    out.year = d.right(4);
    out.date = d;
    out.hours = QString::fromLatin1(time).left(2);
    out.minutes = QString::fromLatin1(time).right(2);
    out.notice = QString::fromLatin1(notice);
    out.reason = QString::fromLatin1(reason);
    return out;
}

// Each test gets a fresh temporary directory, so archives never carry over from one test to
// another.
class ScheduleArchive : public ::testing::Test {
protected:
    // Appends the cards in vector order, so the first card is at archive position 1. The Archive
    // is a local, so it is destroyed before the returned path is opened again.
    QString write(const std::vector<Deadline>& cards, const QString& name = QStringLiteral("2026.sca"))
    {
        Archive archive(dir.filePath(name), schedule::layout().size());
        for (const Deadline& d : cards) archive.append(recordOf(d));
        return dir.filePath(name);
    }
    QTemporaryDir dir;
};

// The reasons of the grid's rows, in the grid's order, and their numbers.
std::pair<QStringList, QList<int>> grid(const exporting::Member& member, const QString& path)
{
    QStringList reasons;
    QList<int> numbers;
    const SheetRows rows = exporting::readRows(member, path);
    for (int r = 0; r < rows.size(); ++r) {
        // Column 12 of a grid row carries the card's reason. number() gives the row's number,
        // which the grid tests compare with the order in which the cards were taken.
        reasons << rows.cell(r, 12);
        numbers << rows.number(r);
    }
    return {reasons, numbers};
}

}  // namespace

TEST(ScheduleLayout, FieldsSitAtTheirOffsets)
{
    const RecordLayout& layout = schedule::layout();
    // A schedule record is 1174 bytes, and the offsets below pin where each named field starts
    // inside it.
    EXPECT_EQ(layout.size(), 1174);
    const std::pair<const char*, int> offsets[] = {
        {"lblAnno", 14},   {"lblData", 19},   {"txtOreApp", 30},       {"lblOra", 36},
        {"txtAvviso", 42}, {"txtCodFiscPro", 216}, {"txtCausale", 448}, {"txtCosto", 850},
        {"txtNote", 917},  {"chkDaConfermare", 1168}, {"chkEffettuata", 1171},
    };
    for (const auto& [name, offset] : offsets) EXPECT_EQ(layout.offset(layout.indexOf(QString::fromLatin1(name))), offset) << name;
    EXPECT_EQ(schedule::archiveName(QStringLiteral("2018")), QStringLiteral("2018.sca"));
    EXPECT_EQ(schedule::days().size(), 31);
    EXPECT_EQ(schedule::hours().last(), QStringLiteral("23"));
    EXPECT_EQ(schedule::minutes().size(), 60);
    // monthNumber ignores surrounding blanks and letter case but needs the full month name; an
    // abbreviation gives 0.
    EXPECT_EQ(schedule::monthNumber(QStringLiteral(" aPRILE ")), 4);
    EXPECT_EQ(schedule::monthNumber(QStringLiteral("Apr")), 0);
}

TEST(ScheduleReminder, ImminentFromTheNoticeDaysToTheDeadlineItself)
{
    struct Case {
        const char* today;
        const char* date;
        const char* notice;
        // nullopt means the deadline or the notice could not be read, which is distinct from
        // false.
        std::optional<bool> imminent;
    };
    // A card is imminent from notice days before its date through the date itself. With date 20/03
    // and notice 5 the window is 15/03–20/03, so 14/03 and 21/03 are false. Notice 0 leaves only
    // the day itself, and a 10-day notice opens on 10/03, so 12/03 is inside. A past date is never
    // imminent, whatever the notice. An impossible date, an empty notice and a non-numeric notice
    // all give nullopt.
    const Case cases[] = {
        {"14/03/2026", "20/03/2026", "5", false}, {"15/03/2026", "20/03/2026", "5", true},
        {"20/03/2026", "20/03/2026", "5", true},  {"21/03/2026", "20/03/2026", "5", false},
        {"19/03/2026", "20/03/2026", "0", false}, {"20/03/2026", "20/03/2026", "0", true},
        {"21/03/2026", "20/03/2026", "0", false}, {"01/06/2026", "20/03/2026", "999", false},  // past: never
        {"12/03/2026", "20/03/2026", "10", true}, {"12/03/2026", "20/03/2026", "5", false},
        {"20/03/2026", "31/02/2026", "5", std::nullopt}, {"20/03/2026", "20/03/2026", "", std::nullopt},
        {"20/03/2026", "20/03/2026", "x", std::nullopt},
    };
    for (const Case& c : cases) {
        const QDate today = QDate::fromString(QString::fromLatin1(c.today), QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(schedule::imminent(QString::fromLatin1(c.date), QString::fromLatin1(c.notice), today), c.imminent)
            << c.today << " " << c.date << " " << c.notice;
    }
}

TEST_F(ScheduleArchive, ReminderSkipsUnreadableCardsAndGoesOn)
{
    // Breaks only the stored date text; the day and month fields stay valid.
    Deadline broken = on("20/03/2026", "ROTTA", "09:00", "5");
    broken.date = QStringLiteral("20/3/2026 ore 9");
    Deadline noNotice = on("20/03/2026", "SENZA", "09:00", "");
    const QString path = write({broken, noNotice, on("20/03/2026", "BUONA", "09:00", "5")});
    Archive archive(path, schedule::layout().size());
    // The third card is readable and its five-day window runs 15/03–20/03, so 16/03 is inside it
    // and 14/03 is not.
    EXPECT_TRUE(schedule::anyImminent(archive, QDate(2026, 3, 16)));
    EXPECT_FALSE(schedule::anyImminent(archive, QDate(2026, 3, 14)));
    // Nothing was written under this name, so this archive has no cards and nothing in it is
    // imminent.
    Archive empty(dir.filePath(QStringLiteral("2027.sca")), schedule::layout().size());
    EXPECT_FALSE(schedule::anyImminent(empty, QDate(2027, 3, 16)));
}

TEST(ScheduleSave, ChecksRunInOrderAndBuildTheDateAndTime)
{
    const QString kMandatory = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");
    // Only the month is filled and the hour has one digit, so each check below has something to
    // report in turn.
    QMap<QString, QString> card = {{"txtGiorno", ""},        {"txtMese", "Aprile"},    {"txtOreApp", "9"},
                                   {"txtMinutiApp", ""},     {"txtAvviso", ""},        {"txtResponsabile", ""},
                                   {"txtCausale", ""}};
    // Missing fields read as empty strings through QMap::value, and the year is passed apart from
    // the card fields.
    auto check = [&] { return schedule::checkForSave([&](const QString& n) { return card.value(n); }, QStringLiteral("2018")); };
    // Each step clears the problem reported by the step before and expects the next one. This
    // proves the checks run in this order: day, the day's two digits, minutes, the hour's two
    // digits, the minutes' two digits, notice, responsible, reason.
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> steps = {
        // field set before the check, its value, the field reported, the message's end
        {"", "", "txtGiorno", "il giorno della scadenza."},
        {"txtGiorno", "3", "txtGiorno", "il giorno della scadenza usando due cifre."},
        {"txtGiorno", "31", "txtMinutiApp", "i minuti dell'ora dell'appuntamento."},
        {"txtMinutiApp", "5", "txtOreApp", "l'ora dell'appuntamento usando due cifre."},
        {"txtOreApp", "09", "txtMinutiApp", "i minuti dell'ora dell'appuntamento usando due cifre."},
        {"txtMinutiApp", "05", "txtAvviso", "i giorni di preavviso."},
        {"txtAvviso", "3", "txtResponsabile", "il nome del responsabile."},
        {"txtResponsabile", "Rossi", "txtCausale", "la causale della scadenza o appuntamento."},
    };
    for (const auto& [field, value, reported, message] : steps) {
        // An empty field name runs the first check on the card as it starts.
        if (*field) card[QString::fromLatin1(field)] = QString::fromLatin1(value);
        const schedule::SaveCheck result = check();
        ASSERT_TRUE(result.problem) << reported;
        EXPECT_EQ(result.problem->field, QString::fromLatin1(reported));
        EXPECT_EQ(result.problem->message, kMandatory + QString::fromUtf8(message));
        // These missing-field problems are not plain; only the nonexistent-date problem below is.
        EXPECT_FALSE(result.problem->plain);
    }
    // The reason is still empty, yet clearing the month reports the month instead, so the month
    // check runs ahead of the reason check.
    card["txtMese"] = QString();
    EXPECT_EQ(check().problem->message, kMandatory + QStringLiteral("il mese della scadenza."));

    // The ten checks pass: the time is built, then the month and the date are judged.
    card["txtCausale"] = QStringLiteral("Tagliando");
    card["txtMese"] = QStringLiteral("Aprilee");
    // "Aprilee" is not a month. The result still carries the time built from the two-digit hour
    // and minutes, even though the month is reported.
    schedule::SaveCheck result = check();
    EXPECT_EQ(result.time, QStringLiteral("09:05"));
    EXPECT_EQ(result.problem->field, QStringLiteral("txtMese"));
    EXPECT_EQ(result.problem->message, QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                                      "Per poter salvare la scheda \u00e8 necessario indicare una data valida."));
    card["txtMese"] = QStringLiteral("Aprile");
    // April has 30 days, so 31/04/2018 does not exist. The problem points at the day field and is
    // plain.
    result = check();
    EXPECT_EQ(result.problem->field, QStringLiteral("txtGiorno"));
    EXPECT_TRUE(result.problem->plain);
    EXPECT_EQ(result.problem->message, QStringLiteral("Attenzione: la data 31/04/2018 non esiste.\n\r\n\r"
                                                      "Per poter salvare la scheda \u00e8 necessario indicare una data valida."));
    card["txtGiorno"] = QStringLiteral("30");
    result = check();
    EXPECT_FALSE(result.problem);
    // On success the date is built as dd/MM/yyyy from the day, the month's number and the year.
    EXPECT_EQ(result.date, QStringLiteral("30/04/2018"));

    // 29 February only in a leap year.
    card["txtGiorno"] = QStringLiteral("29");
    // Lowercase month names are accepted. 2018 has no 29 February, so this fails, while the same
    // card checked for 2020 gives 29/02/2020.
    card["txtMese"] = QStringLiteral("febbraio");
    EXPECT_TRUE(check().problem);
    EXPECT_EQ(schedule::checkForSave([&](const QString& n) { return card.value(n); }, QStringLiteral("2020")).date,
              QStringLiteral("29/02/2020"));
}

TEST_F(ScheduleArchive, GridsKeepTheirCardsSortedByDateAndTime)
{
    // In archive order the cards are: 1 POMERIGGIO, 2 MATTINA, 3 ROTTA, 4 MARZO-PRIMA, 5 APRILE, 6
    // PASSATA.
    Deadline broken = on("20/03/2026", "ROTTA", "08:00", "5");
    // A notice that is not a number still leaves the card in the day and month grids, but not in
    // the imminent one.
    broken.notice = QStringLiteral("cinque");
    const QString path = write({
        on("20/03/2026", "POMERIGGIO", "15:00", "10"),
        on("20/03/2026", "MATTINA", "09:30", "10"),
        broken,
        on("05/03/2026", "MARZO-PRIMA", "12:00"),
        on("20/04/2026", "APRILE", "09:30", "40"),
        on("18/03/2026", "PASSATA", "09:00", "30"),
    });

    const exporting::Member day = schedule::gridMember(schedule::Grid::Day, QDate(2026, 3, 20));
    EXPECT_EQ(day.windowClass, QStringLiteral("TfrmExpGiornaliere"));
    // Rows are sorted by time (08:00, 09:30, 15:00), but each keeps the number it got when taken
    // in archive order: POMERIGGIO 1, MATTINA 2, ROTTA 3.
    EXPECT_EQ(grid(day, path), std::make_pair(QStringList{"ROTTA", "MATTINA", "POMERIGGIO"}, QList<int>{3, 2, 1}));

    const exporting::Member month = schedule::gridMember(schedule::Grid::Month, QDate(2026, 3, 1));
    // March lists the 05/03 and 18/03 cards before the three of 20/03. The 20/04 card falls in
    // April.
    EXPECT_EQ(grid(month, path).first, (QStringList{"MARZO-PRIMA", "PASSATA", "ROTTA", "MATTINA", "POMERIGGIO"}));
    // The month of another year's cards is not this month.
    EXPECT_TRUE(grid(schedule::gridMember(schedule::Grid::Month, QDate(2025, 3, 1)), path).first.isEmpty());

    // The unreadable card is skipped and the cards after it are still judged.
    const exporting::Member soon = schedule::gridMember(schedule::Grid::Imminent, QDate(2026, 3, 12));
    EXPECT_EQ(soon.fileName, QStringLiteral("Scadenze_Imminenti.xls"));
    // On 12/03, PASSATA (18/03, 30 days), MATTINA and POMERIGGIO (20/03, 10 days) and APRILE
    // (20/04, 40 days, opening 11/03) are in. MARZO-PRIMA is past. Taken in archive order they are
    // numbered POMERIGGIO 1, MATTINA 2, APRILE 3 and PASSATA 4, and they are then sorted by date.
    EXPECT_EQ(grid(soon, path), std::make_pair(QStringList{"PASSATA", "MATTINA", "POMERIGGIO", "APRILE"},
                                               QList<int>{4, 2, 1, 3}));

    // Twenty columns: the nineteen of the archive's export and the ordering key.
    const SheetRows rows = exporting::readRows(day, path);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].size(), 20);
    EXPECT_EQ(day.columns.back().title, QStringLiteral("Codice univoco"));
    // rows[1] is the 09:30 card of 20/03. Its key "03200930" reads as month 03, day 20, hour 09,
    // minutes 30.
    EXPECT_EQ(rows[1].first(), QStringLiteral("20/03/2026"));
    EXPECT_EQ(rows[1].at(1), QStringLiteral("09:30"));
    EXPECT_EQ(rows[1].last(), QStringLiteral("03200930"));
    // The grid's archive is named after the year of the given date.
    EXPECT_EQ(schedule::gridArchiveName(QDate(2025, 12, 31)), QStringLiteral("2025.sca"));
}

TEST(ScheduleGrid, OrderingKeyIsMonthDayHourMinutes)
{
    // The key concatenates month, day, hour and minutes with no year, so it orders cards only
    // within one year's archive: 05/03 at 09:30 gives "03050930".
    EXPECT_EQ(schedule::orderingKey(recordOf(on("05/03/2018", "", "09:30"))), QStringLiteral("03050930"));
}

TEST_F(ScheduleArchive, ListsKeepTheSavedOrderAndJudgeTheFlagsExactly)
{
    // In archive order: 1 POMERIGGIO, 2 MATTINA (to confirm), 3 PAGATA (paid "Sì"), 4 STRANA (paid
    // "Si" without the accent).
    Deadline afternoon = on("20/03/2026", "POMERIGGIO", "15:00");
    Deadline morning = on("20/03/2026", "MATTINA", "09:30");
    morning.toConfirm = QStringLiteral("S\u00ec");
    Deadline paid = on("01/02/2026", "PAGATA");
    paid.paid = QStringLiteral("S\u00ec");
    Deadline odd = on("01/02/2026", "STRANA");
    odd.paid = QStringLiteral("Si");
    const QString path = write({afternoon, morning, paid, odd});

    auto reasons = [&](schedule::CardList which) {
        Archive archive(path, schedule::layout().size());
        ListLines lines;
        schedule::appendListLines(archive, which, lines);
        QStringList out;
        // The reason starts at column 107 of a list line and is 35 wide, matching the builder's
        // line below. Each entry is tagged with the card's archive position.
        for (int i = 0; i < lines.count(); ++i) out << lines.line(i).mid(107, 35).trimmed().toString() + QLatin1Char('@') + QString::number(lines.position(i));
        return out;
    };
    // STRANA's "Si" matches neither "No" nor "Sì", so it is in neither payment list. Positions
    // here are archive positions, not grid numbers.
    EXPECT_EQ(reasons(schedule::CardList::PaymentsToMake), (QStringList{"POMERIGGIO@1", "MATTINA@2"}));
    EXPECT_EQ(reasons(schedule::CardList::PaymentsMade), QStringList{"PAGATA@3"});
    EXPECT_EQ(reasons(schedule::CardList::AppointmentsToConfirm), QStringList{"MATTINA@2"});

    const search::LineBuilder builder(searchmembers::schedule());
    Deadline longer = on("05/03/2026", "Revisione periodica del veicolo presso l'officina autorizzata");
    // The reason is cut to its 35 columns, the amount is not padded.
    EXPECT_EQ(builder.line(recordOf(longer)).toStdString(),
              (QStringLiteral("Data: 05/03/2026  Ora: 09:00  Resp. ") + QStringLiteral("Rossi Mario").leftJustified(26) +
               QStringLiteral("  Pers. ") + QString(26, QLatin1Char(' ')) +
               QStringLiteral("  Causale: Revisione periodica del veicolo pre  \u20ac 12,50"))
                  .toStdString());
    // Each list kind has its own window class and print title.
    EXPECT_EQ(schedule::cardListInfo(schedule::CardList::PaymentsToMake).className, QStringLiteral("TfrmConfermati"));
    EXPECT_EQ(schedule::cardListInfo(schedule::CardList::PaymentsMade).printTitle,
              QStringLiteral("Riepilogo pagamenti effettuati"));
}

TEST(ScheduleOutput, ExportColumnsAndPrintedRows)
{
    const exporting::Member& member = schedule::exportMember();
    EXPECT_EQ(member.columns.size(), 19u);
    EXPECT_EQ(member.fileName, QStringLiteral("Scadenzario_Autoscuola.xls"));
    Deadline d = on("05/03/2018", "Tagliando", "09:30");
    d.paid = QStringLiteral("S\u00ec");
    // Column 0 holds the date. Column 17 shows the paid flag, set to "Sì" here, and column 16 the
    // default "No".
    const QStringList row = exporting::rowOf(member, recordOf(d));
    EXPECT_EQ(row.at(0), QStringLiteral("05/03/2018"));
    EXPECT_EQ(row.at(16), QStringLiteral("No"));
    EXPECT_EQ(row.at(17), QStringLiteral("S\u00ec"));

    // Fields not listed read as empty, and the note has surrounding blanks to show that it is
    // trimmed.
    const QMap<QString, QString> screen = {{"txtGiorno", "05"},  {"txtMese", "Marzo"}, {"lblAnno", "2018"},
                                           {"txtOreApp", "09"},  {"txtMinutiApp", "30"}, {"txtNote", " fine "},
                                           {"chkEffettuata", "S\u00ec"}};
    const std::vector<report::CardRow> rows = schedule_card_print::rows([&](const QString& n) { return screen.value(n); });
    // Row 0 joins the day, the month name and the year with spaces, row 1 joins the hour and
    // minutes with a colon, and the note row is trimmed. The last of the 24 rows has a single
    // blank as its label.
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0].label, QStringLiteral("Data scadenza:"));
    EXPECT_EQ(rows[0].value, QStringLiteral("05 Marzo 2018"));
    EXPECT_EQ(rows[1].value, QStringLiteral("09:30"));
    EXPECT_EQ(rows[17].label, QStringLiteral("Note:"));
    EXPECT_EQ(rows[17].value, QStringLiteral("fine"));
    EXPECT_EQ(rows[19].label, QStringLiteral("Pagamento effettuato:"));
    EXPECT_EQ(rows[19].value, QStringLiteral("S\u00ec"));
    EXPECT_EQ(rows[23].label, QStringLiteral(" "));
}

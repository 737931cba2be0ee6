/*
 * Holds the schedule card's rules. checkForSave runs the ordered mandatory-field checks, then
 * builds the time and the dd/mm/yyyy date from the day, the month name and the archive's year.
 * imminent tests the notice window of one date or stored card, and anyImminent scans an archive
 * until it finds an imminent card. orderingKey gives the month-day-hour-minute key that sorts the
 * grids.
 */
#include "schedule_rules.h"

#include "archive/archive.h"
#include "schedule_layout.h"
#include "text/dates.h"
#include "text/text_rules.h"

namespace schedule {
namespace {

const QString kMandatory = QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare ");
// The line break of these two messages.
const QString kBreak = QStringLiteral("\n\r\n\r");
const QString kValidDate = QStringLiteral("Per poter salvare la scheda \u00e8 necessario indicare una data valida.");

// One mandatory-field test: the trimmed text must have at least minimumLength characters. A day of
// "5" passes the first txtGiorno check and fails the second.
struct Check {
    const char* field;
    int minimumLength;  // 1: not empty; 2: at least two characters
    const char* what;
};

// The checks before a save, in their order.
const Check kChecks[] = {
    {"txtGiorno", 1, "il giorno della scadenza."},
    {"txtGiorno", 2, "il giorno della scadenza usando due cifre."},
    {"txtMese", 1, "il mese della scadenza."},
    {"txtOreApp", 1, "l'ora dell'appuntamento."},
    {"txtMinutiApp", 1, "i minuti dell'ora dell'appuntamento."},
    {"txtOreApp", 2, "l'ora dell'appuntamento usando due cifre."},
    {"txtMinutiApp", 2, "i minuti dell'ora dell'appuntamento usando due cifre."},
    {"txtAvviso", 1, "i giorni di preavviso."},
    {"txtResponsabile", 1, "il nome del responsabile."},
    {"txtCausale", 1, "la causale della scadenza o appuntamento."},
};

}  // namespace

SaveCheck checkForSave(const std::function<QString(const QString&)>& text, const QString& year)
{
    auto trimmed = [&](const char* name) { return text::trimmed(text(QString::fromLatin1(name))); };
    SaveCheck result;
    for (const Check& c : kChecks) {
        // The first failure wins, and the result then goes back with time and date still empty.
        if (trimmed(c.field).size() < c.minimumLength) {
            result.problem = SaveProblem{QString::fromLatin1(c.field), kMandatory + QString::fromUtf8(c.what)};
            return result;
        }
    }
    // Hours and minutes have passed their two-character checks, so "09" and "30" give "09:30". The
    // time is set even when the month or date check below fails.
    result.time = trimmed("txtOreApp") + QLatin1Char(':') + trimmed("txtMinutiApp");

    const int month = monthNumber(trimmed("txtMese"));
    if (month == 0) {
        result.problem = SaveProblem{QStringLiteral("txtMese"),
                                     QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + kBreak +
                                         kValidDate};
        return result;
    }
    // Day "31", month Aprile (4) and year "2018" give "31/04/2018". The year is only trimmed here,
    // so its shape is left to dates::parse.
    const QString date = trimmed("txtGiorno") + QStringLiteral("/%1/").arg(month, 2, 10, QLatin1Char('0')) +
                         text::trimmed(year);
    // The day is two digits from the list and the year the archive's four: the date is a date only
    // when the calendar has that day in that month.
    if (!dates::parse(date)) {
        // The third member marks this message as plain rather than a warning; the month message
        // above keeps the default false.
        result.problem = SaveProblem{QStringLiteral("txtGiorno"),
                                     QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.") +
                                         kBreak + kValidDate,
                                     true};
        return result;
    }
    result.date = date;
    return result;
}

std::optional<bool> imminent(const QString& date, const QString& noticeDays, const QDate& today)
{
    const std::optional<QDate> day = dates::parse(date);
    bool whole = false;
    // toInt in base 10 fails on empty or fractional text, which gives nullopt. A negative count
    // such as "-2" parses, but it always yields false, because the window's start then falls after
    // the date.
    const int days = text::trimmed(noticeDays).toInt(&whole, 10);
    if (!day || !whole) return std::nullopt;
    // With date 10/03/2018 and 3 notice days the window runs from 07/03 to 10/03 inclusive; a
    // today of 06/03 or 11/03 gives false.
    return day->addDays(-qint64(days)) <= today && today <= *day;
}

bool imminent(const Record& record, const QDate& today)
{
    return imminent(record.text(u"lblData"), record.text(u"txtAvviso"), today).value_or(false);
}

bool anyImminent(Archive& archive, const QDate& today)
{
    bool found = false;
    // The callback returns false once a card is imminent, which ends the scan. Because found is
    // reassigned on each card, it ends true only if the scan stopped on an imminent card.
    archive.scan([&](int, const char* bytes) {
        found = imminent(Record(layout(), bytes), today);
        return !found;
    });
    return found;
}

QString orderingKey(const Record& record)
{
    // mid(3, 2) takes the month from dd/mm/yyyy. The year is not part of the key, so it orders
    // cards only within one year's archive.
    return record.text(u"lblData").mid(3, 2) + record.text(u"txtGiorno") + record.text(u"txtOreApp") +
           record.text(u"txtMinutiApp");
}

}  // namespace schedule

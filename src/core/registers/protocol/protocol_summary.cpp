/*
 * Checks the period typed for the protocol summary and collects the archive records registered
 * within it. checkPeriod must pass first; its start and end then go to summaryRows. summaryRows
 * scans the archive, parses each record's registration date and turns each matching record into a
 * row in summaryMember's columns. The messages are the Italian texts shown to the user.
 */
#include "protocol_summary.h"

#include "archive/archive.h"
#include "protocol_export.h"
#include "protocol_layout.h"
#include "text/dates.h"
#include "text/text_rules.h"

namespace protocol {
namespace {

// The break inside the period messages: line feed, carriage return, twice.
const QString kBreak = QStringLiteral("\n\r\n\r");

// bound is "inizio" or "fine" and completes the phrase "di … intervallo".
QString missing(const char* bound)
{
    return QStringLiteral("Attenzione: per visualizzare il riepilogo \u00e8 necessario indicare la data di %1 intervallo.")
        .arg(QLatin1String(bound));
}

QString notADate(const QString& typed, const char* bound)
{
    return QStringLiteral("Attenzione: la data %1 di %2 intervallo non esiste.").arg(typed, QLatin1String(bound)) + kBreak +
           QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare una data valida.");
}

// Only problem and message are set; start and end stay null QDates.
PeriodCheck failed(PeriodCheck::Problem problem, const QString& message)
{
    PeriodCheck check;
    check.problem = problem;
    check.message = message;
    return check;
}

}  // namespace

// Emptiness is tested before parsing, so blank input reports StartMissing rather than
// StartInvalid. An end equal to the start passes and gives a one-day period.
PeriodCheck checkPeriod(const QString& start, const QString& end)
{
    const QString from = text::trimmed(start);
    const QString to = text::trimmed(end);
    if (from.isEmpty()) return failed(PeriodCheck::StartMissing, missing("inizio"));
    if (to.isEmpty()) return failed(PeriodCheck::EndMissing, missing("fine"));
    const std::optional<QDate> first = dates::parse(from);
    if (!first) return failed(PeriodCheck::StartInvalid, notADate(from, "inizio"));
    const std::optional<QDate> last = dates::parse(to);
    if (!last) return failed(PeriodCheck::EndInvalid, notADate(to, "fine"));
    if (*first > *last)
        return failed(PeriodCheck::EndBeforeStart,
                      QStringLiteral("Attenzione: la data di fine intervallo (%1) non pu\u00f2 essere anteriore a "
                                     "quella di inizio intervallo (%2).")
                              .arg(to, from) +
                          kBreak +
                          QStringLiteral("Per poter visualizzare il riepilogo \u00e8 necessario indicare un "
                                         "intervallo di tempo valido."));
    PeriodCheck check;
    check.start = *first;
    check.end = *last;
    return check;
}

QList<QStringList> summaryRows(const QString& archivePath, const QDate& start, const QDate& end)
{
    QList<QStringList> rows;
    Archive archive(archivePath, layout().size());
    // The callback returns true for every record, so the scan reads the whole archive; the record
    // index is not used.
    archive.scan([&](int, const char* bytes) {
        const Record record(layout(), bytes);
        const std::optional<QDate> registered = dates::parse(record.text(u"txtDataReg"));
        // Both ends are included: when start and end are the same day, only the records of that
        // day are kept.
        if (registered && start <= *registered && *registered <= end) rows << exporting::rowOf(summaryMember(), record);
        return true;
    });
    return rows;
}

}  // namespace protocol

/*
 * Gives the schedule's record layout, built once from kFields, the name of a year's archive, the
 * entries of the four drop-down fields, and the lookup from a month name back to its number.
 */
#include "schedule_layout.h"

#include "text/text_rules.h"

namespace schedule {
namespace {

// Zero-pads each number to two digits, e.g. twoDigits(0, 3) gives "00", "01", "02", "03". The list
// is empty when from exceeds to.
QStringList twoDigits(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n) out << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return out;
}

}  // namespace

const RecordLayout& layout()
{
    static const RecordLayout instance(kFields);
    return instance;
}

QString archiveName(const QString& year) { return year + kExtension; }

QStringList days() { return twoDigits(1, 31); }

QStringList months()
{
    return {QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
            QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
            QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
            QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
}

QStringList hours() { return twoDigits(0, 23); }

QStringList minutes() { return twoDigits(0, 59); }

// Both sides are trimmed and lowered in ASCII, so " MARZO " matches "Marzo" at index 2 and gives
// 3; the index is 0-based, hence i + 1.
int monthNumber(const QString& name)
{
    const QString wanted = text::lowerAscii(text::trimmed(name));
    const QStringList names = months();
    for (int i = 0; i < names.size(); ++i)
        if (text::lowerAscii(names.at(i)) == wanted) return i + 1;
    return 0;
}

}  // namespace schedule

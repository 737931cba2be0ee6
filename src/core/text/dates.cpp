/*
 * Reads day/month/year texts into dates and checks notice periods against them. parse splits the
 * trimmed text at separators into digit groups and checks their lengths. It widens two-digit years
 * into a window anchored on environment::today() and lets QDate reject impossible days.
 * dueWithNotice builds on parse.
 */
#include "dates.h"

#include <QList>

#include "platform/environment.h"
#include "text_rules.h"

namespace dates {
namespace {

bool isSeparator(QChar c) { return c == u'/' || c == u'-' || c == u'.'; }

}  // namespace

std::optional<QDate> parse(const QString& text)
{
    const QString t = text::trimmed(text);
    QList<QString> parts(1);
    for (const QChar c : t) {
        if (c >= u'0' && c <= u'9') parts.last() += c;
        else if (isSeparator(c)) parts.append(QString());
        else return std::nullopt;
    }
    // Any other character has already returned; here exactly two separators must have been seen.
    if (parts.size() != 3) return std::nullopt;
    const QString& d = parts[0];
    const QString& m = parts[1];
    const QString& y = parts[2];
    if (d.isEmpty() || d.size() > 2 || m.isEmpty() || m.size() > 2 || (y.size() != 2 && y.size() != 4))
        return std::nullopt;

    int year = y.toInt();
    if (y.size() == 2) {
        // If first is 1975, the base is 1900: "30" becomes 1930, which is below 1975, so 2030;
        // "80" stays 1980.
        const int first = environment::today().year() - 50;
        year += first - first % 100;
        if (year < first) year += 100;
    }
    const QDate date(year, m.toInt(), d.toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<bool> dueWithNotice(const QString& date, const QString& noticeDays, const QDate& today)
{
    const std::optional<QDate> day = parse(date);
    bool whole = false;
    // toInt fails on an empty text, so blank notice days give nothing rather than zero.
    const int days = text::trimmed(noticeDays).toInt(&whole, 10);
    if (!day || !whole) return std::nullopt;
    return day->addDays(-qint64(days)) <= today;
}

}  // namespace dates

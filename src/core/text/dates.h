#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Dates are typed and stored as "dd/mm/yyyy". Reading one back is tolerant in the usual ways:
// blanks around it, one-digit days and months, "-" or "." as separators, and two-digit years,
// which fall in the hundred years around the current one (from 50 years back to 49 ahead).
namespace dates {

// The calendar date a text names, or nothing when it names none (31/02/2024, "abc", "").
std::optional<QDate> parse(const QString& text);

inline bool isValid(const QString& text) { return parse(text).has_value(); }

// Whether a date with a notice period is due on `today`: the date less the notice days is today or
// earlier, so dates already past are due too. Nothing when the date is not a date or the notice
// days are not a whole number.
std::optional<bool> dueWithNotice(const QString& date, const QString& noticeDays, const QDate& today);

}  // namespace dates

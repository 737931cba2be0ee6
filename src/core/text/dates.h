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

}  // namespace dates

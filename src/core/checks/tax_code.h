#pragma once

#include <QString>
#include <optional>

#include "checks/check_report.h"

// The Italian tax code of a person ("codice fiscale", 16 characters): its 16th character is
// a check letter computed from the first 15. Only that letter is checked, not the pattern of
// surname, name, date and place.
namespace checks {

inline constexpr int kTaxCodeLength = 16;

// The check letter for the first 15 characters (upper case). None when there are not exactly
// 15 characters or one of them is not a digit or a letter A to Z, which have no value.
std::optional<QChar> taxCodeCheckCharacter(QStringView first15);

enum class TaxCodeVerdict { WrongLength, Valid, Wrong };

// The verdict on the text, taken in upper case (letters a to z only).
TaxCodeVerdict checkTaxCode(const QString& text);

// What the tax code window shows for the text of its field.
Report taxCodeReport(const QString& text);

}  // namespace checks

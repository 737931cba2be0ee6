#pragma once

#include <QString>
#include <optional>

#include "checks/check_report.h"

// The Italian VAT number ("partita IVA", 11 digits): the 11th digit is a check digit over the
// first ten, and digits 8 to 10 are the code of the provincial office that issued it.
namespace checks {

inline constexpr int kVatNumberLength = 11;

// The check digit for the first ten digits; none unless there are exactly ten digits 0 to 9.
std::optional<int> vatCheckDigit(QStringView first10);

// Exactly 11 digits 0 to 9 with a matching check digit.
bool isWellFormedVatNumber(QStringView number);

// The name of the office with that three-digit code (0 to 999); empty for codes without one.
QString vatOfficeName(int code);

// What the VAT number window shows for the text of its field (taken as it is, not trimmed).
Report vatNumberReport(const QString& text);

}  // namespace checks

#pragma once

#include <QString>
#include <cstdint>

#include "checks/check_report.h"

// A bank account number in IBAN form, checked by its two check digits (remainder 97). Only the
// length of an Italian IBAN is accepted; the country code is not examined otherwise.
namespace checks {

inline constexpr int kIbanLength = 27;

// The remainder modulo 97 of the IBAN read as a number: spaces removed, upper case, the first
// "IBAN" taken away, the first four characters moved to the end, letters A to Z as 10 to 35.
// A well-formed IBAN gives 1. A text with any character other than a digit or a letter gives 0.
std::int32_t ibanRemainder(const QString& text);

// What the IBAN window shows for the text of its field.
Report ibanReport(const QString& text);

}  // namespace checks

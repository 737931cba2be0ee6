#pragma once

#include <QString>
#include <optional>

#include "checks/check_report.h"

// A payment card number: the Luhn check digit and the card type from the leading digits.
namespace checks {

// How many characters of the text make the number.
inline constexpr int kCardCharactersRead = 20;

// The type code of the number formed by the digits among the first 20 characters: 0 when the
// Luhn check fails (or there is no digit at all), otherwise the first digit's value minus 2.
// Only 1 to 4 are card families (first digit 3 to 6); every other code is a failure.
int cardTypeCode(const QString& text);

// The card type shown for a family code and the trimmed text. Code 1 is told apart by the first
// two characters; some of them (32, 39) name no type.
std::optional<QString> cardTypeName(int code, const QString& trimmedText);

// What the payment card window shows for the text of its field.
Report paymentCardReport(const QString& text);

}  // namespace checks

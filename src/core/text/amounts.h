#pragma once

#include <QString>
#include <optional>

// Amounts of money are texts with a decimal comma and no thousands separator ("1250,00"). The
// cards' amount fields rewrite what was typed into that form when the user leaves them.
namespace amounts {

// The amount of an empty field.
inline const QString kZero = QStringLiteral("0,00");

// The normal form of a typed amount: the number rounded half up to four decimals, in its
// shortest form, with at least two decimals ("1250" -> "1250,00", ",5" -> "0,50",
// "3,14159" -> "3,1416"). An empty text, or one that is not a number, becomes "0,00".
QString normalise(const QString& typed);

// The number an amount text stands for: blanks around it, an optional sign, digits, and
// optionally the decimal comma and more digits, at least one digit in all. Nothing for any other
// text ("1,2,3", "1.500,00", "").
std::optional<double> parse(const QString& text);

// A computed sum in the form of an amount field: rounded half up to four decimals, at least two.
QString format(double value);

// Whether a typed character may enter an amount field: a digit or the decimal comma.
bool acceptsCharacter(QChar c);

}  // namespace amounts

#pragma once

#include <QString>

// Amounts of money are texts with a decimal comma and no thousands separator ("1250,00"). The
// cards' amount fields rewrite what was typed into that form when the user leaves them.
namespace amounts {

// The amount of an empty field.
inline const QString kZero = QStringLiteral("0,00");

// The normal form of a typed amount: the number rounded half up to four decimals, in its
// shortest form, with at least two decimals ("1250" -> "1250,00", ",5" -> "0,50",
// "3,14159" -> "3,1416"). An empty text, or one that is not a number, becomes "0,00".
QString normalise(const QString& typed);

// Whether a typed character may enter an amount field: a digit or the decimal comma.
bool acceptsCharacter(QChar c);

}  // namespace amounts

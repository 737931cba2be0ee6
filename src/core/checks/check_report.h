#pragma once

#include <QString>

// What a check window does after "Controlla": the message it shows (if any) and whether it
// then closes or stays open for a correction.
namespace checks {

struct Report {
    enum class Kind { None, Information, Warning };

    Kind kind = Kind::None;
    QString text;
    bool closesWindow = false;

    bool operator==(const Report&) const = default;
};

// The line break inside the check messages.
inline const QString kLineBreak = QStringLiteral("\r\n");

// True for the characters "0" to "9" only (no other script's digits).
inline bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }
inline bool isAsciiUpperLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

// True when the text is not empty and made of the digits "0" to "9" only.
bool isDigitsOnly(QStringView text);

// Which window a card's tax code button opens for the text of its field: a firm's tax code is
// its VAT number, so a text of digits only goes to the VAT number check.
enum class TaxCodeButtonTarget { TaxCodeCheck, VatNumberCheck };
TaxCodeButtonTarget taxCodeButtonTarget(const QString& fieldText);

}  // namespace checks

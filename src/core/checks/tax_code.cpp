#include "tax_code.h"

#include <array>

#include "text/text_rules.h"

namespace checks {
namespace {

// Values of the digits 0 to 9 and of the letters A to Z in the odd positions (1st, 3rd, ...).
// A digit counts as the letter in the same place of the alphabet: 0 as A, 1 as B, and so on.
constexpr std::array<int, 26> kOddLetterValues = {1,  0, 5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                                  20, 11, 3, 6,  8,  12, 14, 16, 10, 22, 25, 24, 23};

// The value of a character in the given position (0-based), none outside the tables.
std::optional<int> valueAt(QChar c, int index)
{
    int rank = -1;  // 0..25 for A..Z, 0..9 for the digits
    if (isAsciiDigit(c))
        rank = c.unicode() - u'0';
    else if (isAsciiUpperLetter(c))
        rank = c.unicode() - u'A';
    else
        return std::nullopt;
    const bool oddPosition = index % 2 == 0;
    return oddPosition ? kOddLetterValues[std::size_t(rank)] : rank;
}

}  // namespace

std::optional<QChar> taxCodeCheckCharacter(QStringView first15)
{
    if (first15.size() != kTaxCodeLength - 1) return std::nullopt;
    int sum = 0;
    for (int i = 0; i < kTaxCodeLength - 1; ++i) {
        const std::optional<int> value = valueAt(first15[i], i);
        if (!value) return std::nullopt;
        sum += *value;
    }
    return QChar(u'A' + sum % 26);
}

TaxCodeVerdict checkTaxCode(const QString& text)
{
    const QString code = text::upperAscii(text);
    if (code.size() != kTaxCodeLength) return TaxCodeVerdict::WrongLength;
    const std::optional<QChar> expected = taxCodeCheckCharacter(QStringView(code).left(kTaxCodeLength - 1));
    return expected && *expected == code.at(kTaxCodeLength - 1) ? TaxCodeVerdict::Valid : TaxCodeVerdict::Wrong;
}

Report taxCodeReport(const QString& text)
{
    switch (checkTaxCode(text)) {
    case TaxCodeVerdict::WrongLength:
        return {Report::Kind::Warning,
                QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."),
                false};
    case TaxCodeVerdict::Valid:
        return {Report::Kind::Information, QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO."), true};
    case TaxCodeVerdict::Wrong:
        break;
    }
    return {Report::Kind::Warning, QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO."), true};
}

}  // namespace checks

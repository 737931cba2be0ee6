#include "iban.h"

#include "text/text_rules.h"

namespace checks {
namespace {

// Nine decimal digits always fit a 32-bit signed integer.
constexpr int kChunkDigits = 9;

}  // namespace

std::int32_t ibanRemainder(const QString& text)
{
    QString iban = text::upperAscii(text);
    iban.remove(u' ');
    const qsizetype prefix = iban.indexOf(QStringLiteral("IBAN"));
    if (prefix >= 0) iban.remove(prefix, 4);
    iban = iban.mid(4) + iban.left(4);

    QString digits;
    for (QChar c : iban) {
        if (isAsciiDigit(c))
            digits += c;
        else if (isAsciiUpperLetter(c))
            digits += QString::number(c.unicode() - u'A' + 10);
        else
            return 0;  // no value: reported as a wrong IBAN
    }
    if (digits.isEmpty()) return 0;

    // The remainder of the whole number, nine digits at a time: the remainder so far, written
    // in decimal, is followed by as many new digits as make nine in all.
    QString remainder;
    qsizetype next = 0;
    while (next < digits.size()) {
        const qsizetype take = kChunkDigits - remainder.size();
        remainder += digits.mid(next, take);
        next += take;
        bool ok = false;
        const std::int32_t value = remainder.toInt(&ok);
        if (!ok) return 0;
        remainder = QString::number(value % 97);
    }
    return remainder.toInt();
}

Report ibanReport(const QString& text)
{
    const QString iban = text::trimmed(text);
    if (iban.size() != kIbanLength)
        return {Report::Kind::Warning,
                QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."), false};
    if (ibanRemainder(iban) == 1)
        return {Report::Kind::Information, QStringLiteral("L'IBAN digitato \u00e8 VALIDO."), true};
    return {Report::Kind::Warning, QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!"), true};
}

}  // namespace checks

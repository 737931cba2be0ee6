/*
 * Checks a card number's Luhn digit, then turns its first digit into a family code and names the
 * type. The report builds the message from both results and decides whether the window closes.
 */
#include "payment_card.h"

#include <QList>

#include "text/text_rules.h"

namespace checks {

int cardTypeCode(const QString& text)
{
    QList<int> digits;
    // Only the first 20 characters are read. Spaces, dashes and other non-digits among them are
    // skipped, so "4 2" is read as the digits 4, 2.
    for (QChar c : QStringView(text).left(kCardCharactersRead))
        if (isAsciiDigit(c)) digits.append(c.unicode() - u'0');
    if (digits.isEmpty()) return 0;

    // From the second-to-last digit towards the first, every other digit is doubled.
    int sum = 0;
    // The loop starts at the second-to-last digit, the first one to double, and flips the flag
    // after each digit.
    bool doubled = true;
    for (qsizetype i = digits.size() - 2; i >= 0; --i, doubled = !doubled) {
        int value = digits[i];
        if (doubled) {
            value *= 2;
            // Subtracting 9 equals adding the two digits of the product: 7 doubled gives 14, and
            // 14 - 9 = 5 = 1 + 4.
            if (value >= 10) value -= 9;
        }
        sum += value;
    }
    // The check digit is the one that brings the sum to a multiple of 10: a sum of 8 needs 2, and
    // a sum of 20 needs 0.
    const int checkDigit = sum % 10 == 0 ? 0 : 10 - sum % 10;
    if (checkDigit != digits.last()) return 0;
    // For the text "42": 4 doubled gives a sum of 8, so the check digit is 2, which matches the
    // last digit. The code is then 4 - 2 = 2.
    return digits.first() - 2;
}

std::optional<QString> cardTypeName(int code, const QString& trimmedText)
{
    switch (code) {
    // Family 1 (first digit 3) covers several types, which are told apart only by the first two
    // characters of the trimmed text.
    case 1: {
        const QString lead = trimmedText.left(2);
        if (lead == u"30" || lead == u"36" || lead == u"38") return QStringLiteral("Diner's Club / Carte Blanche");
        if (lead == u"34" || lead == u"37") return QStringLiteral("American Express");
        if (lead == u"31" || lead == u"33" || lead == u"35") return QStringLiteral("JCB");
        return std::nullopt;
    }
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return std::nullopt;
    }
}

Report paymentCardReport(const QString& text)
{
    const QString number = text::trimmed(text);
    if (number.isEmpty())
        return {Report::Kind::Warning,
                QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante "
                               "di controllo."),
                false};
    // The untrimmed text is passed here; leading spaces are not digits, so they are skipped
    // anyway.
    const int code = cardTypeCode(text);
    if (code < 1 || code > 4)
        return {Report::Kind::Warning,
                QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + kLineBreak + kLineBreak +
                    QStringLiteral("Non \u00e8 quindi possibile fornire informazioni relative al tipo di carta di "
                                   "credito."),
                true};
    const std::optional<QString> type = cardTypeName(code, number);
    // A valid family-1 number whose prefix names no type shows no message, but the window still
    // closes.
    if (!type) return {Report::Kind::None, QString(), true};
    return {Report::Kind::Information,
            QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.") +
                kLineBreak + kLineBreak + QStringLiteral("La carta di credito \u00e8 del tipo ") + *type +
                QStringLiteral("."),
            true};
}

}  // namespace checks

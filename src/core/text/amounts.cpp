#include "amounts.h"

#include <QLocale>

#include "text_rules.h"

namespace amounts {
namespace {

constexpr int kDecimals = 4;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Adds one unit in the last place of a string of digits; "999" becomes "1000".
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QStringLiteral("1") + digits;
}

// An amount text taken apart: its sign and the digits before and after the comma.
struct Digits {
    bool negative = false;
    QString whole;
    QString fraction;
};

// A number: an optional sign, digits, and optionally the comma and more digits; at least one
// digit in all.
std::optional<Digits> split(const QString& typed)
{
    const QString t = text::trimmed(typed);
    Digits d;
    qsizetype at = 0;
    if (at < t.size() && (t[at] == u'+' || t[at] == u'-')) d.negative = t[at++] == u'-';
    while (at < t.size() && isDigit(t[at])) d.whole += t[at++];
    if (at < t.size() && t[at] == u',') {
        ++at;
        while (at < t.size() && isDigit(t[at])) d.fraction += t[at++];
    }
    if (at != t.size() || (d.whole.isEmpty() && d.fraction.isEmpty())) return std::nullopt;
    return d;
}

}  // namespace

QString normalise(const QString& typed)
{
    // The value is worked out on its decimal digits, so nothing is lost to binary fractions.
    const std::optional<Digits> digits = split(typed);
    if (!digits) return kZero;
    bool negative = digits->negative;
    QString whole = digits->whole;
    QString fraction = digits->fraction;

    // Rounded half up (away from zero) to four decimals.
    if (fraction.size() > kDecimals) {
        const bool up = fraction[kDecimals] >= u'5';
        fraction.truncate(kDecimals);
        if (up) {
            const QString digits = incremented(whole + fraction);
            whole = digits.left(digits.size() - kDecimals);
            fraction = digits.right(kDecimals);
        }
    }

    // The shortest form: no leading zeros before the units, no trailing zeros after the comma.
    while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    while (fraction.endsWith(u'0')) fraction.chop(1);
    if (whole == u"0" && fraction.isEmpty()) negative = false;

    QString out = (negative ? QStringLiteral("-") : QString()) + whole;
    if (fraction.isEmpty()) return out + QStringLiteral(",00");
    out += QLatin1Char(',') + fraction;
    if (fraction.size() == 1) out += QLatin1Char('0');
    return out;
}

std::optional<double> parse(const QString& text)
{
    const std::optional<Digits> d = split(text);
    if (!d) return std::nullopt;
    const QString plain = (d->negative ? QStringLiteral("-") : QString()) + (d->whole.isEmpty() ? QStringLiteral("0") : d->whole) +
                          QLatin1Char('.') + (d->fraction.isEmpty() ? QStringLiteral("0") : d->fraction);
    return plain.toDouble();
}

QString format(double value)
{
    // The shortest decimal text that reads back as the same number, then the amount's own form.
    return normalise(QString::number(value, 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(',')));
}

bool acceptsCharacter(QChar c) { return isDigit(c) || c == u','; }

}  // namespace amounts

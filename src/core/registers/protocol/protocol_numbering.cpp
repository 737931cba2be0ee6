#include "protocol_numbering.h"

#include <QRegularExpression>
#include <cmath>

#include "text/text_rules.h"

namespace protocol {

bool yearSuffixOn(const QString& stored) { return text::trimmed(stored) == kSuffixOn; }

std::optional<QString> proposedNumber(const QString& start, const QString& yearSuffix, int recordCount,
                                      const QDate& today)
{
    QString digits = text::trimmed(start);
    if (digits.isEmpty()) digits = kDefaultStart;
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = whole.match(digits).hasMatch();
    const int first = ok ? digits.toInt(&ok, 10) : 0;
    if (!ok) return std::nullopt;
    QString number = QString::number(qint64(first) + recordCount);
    if (yearSuffixOn(yearSuffix)) number += QLatin1Char('/') + today.toString(QStringLiteral("yyyy"));
    return number;
}

QString normalisedStart(const QString& typed)
{
    const QString t = text::trimmed(typed);
    // Digits with an optional decimal part after a comma; a comma alone, first or last is no number.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+(,[0-9]+)?$"));
    // The field takes five characters; a longer text, from elsewhere, is no start number either.
    if (t.size() > 9 || !decimal.match(t).hasMatch()) return kDefaultStart;
    const double value = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return QString::number(qint64(std::trunc(value + 0.5)));
}

}  // namespace protocol

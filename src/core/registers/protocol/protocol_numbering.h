#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The numbering of the protocol and the settings kept for it in "Pliconia.ini" beside the program:
// the start number and the year suffix, and the office and operator the card remembers.
namespace protocol {

inline const QString kSettingsFile = QStringLiteral("Pliconia.ini");

inline const QString kNumberingSection = QStringLiteral("Numerazione Protocollo");
inline const QString kStartKey = QStringLiteral("Inizio");
inline const QString kYearSuffixKey = QStringLiteral("Indicazione Anno Solare");

inline const QString kCardSection = QStringLiteral("Protocollo Documenti");
inline const QString kOfficeKey = QStringLiteral("Ufficio");
inline const QString kOperatorKey = QStringLiteral("Operatore");

// The start number when none is set.
inline const QString kDefaultStart = QStringLiteral("1");
// The stored values of the year suffix; only the first, exactly so, turns it on.
inline const QString kSuffixOn = QStringLiteral("S\u00ec");
inline const QString kSuffixOff = QStringLiteral("No");

bool yearSuffixOn(const QString& stored);

// The number proposed for a new card: the start number plus the records already in the year's
// archive, followed by "/" and today's year when the suffix is on. An empty start counts as 1;
// nothing when the start is not a whole number.
std::optional<QString> proposedNumber(const QString& start, const QString& yearSuffix, int recordCount,
                                      const QDate& today);

// The start number as the numbering window leaves it: read as a number with a decimal comma,
// rounded half up to a whole number; "1" for an empty text or one that is not a number.
QString normalisedStart(const QString& typed);

}  // namespace protocol

#pragma once

#include <QDate>
#include <QStringList>
#include <vector>

class Archive;

// The contracts to renew: every staff card whose expiry date less its notice days is today or
// earlier, one line each, in archive order.
namespace staff {

inline const QString kRenewalsTitle = QStringLiteral("Riepilogo contratti in scadenza o scaduti");

// The lines of the contracts due on `today`. A card whose expiry date or notice days cannot be
// read is left out and the listing goes on with the next card.
QStringList renewalLines(Archive& archive, const QDate& today);

// The positions of the cards whose line, trimmed, equals `line` trimmed, in archive order.
std::vector<int> positionsOfRenewalLine(Archive& archive, const QString& line);

}  // namespace staff

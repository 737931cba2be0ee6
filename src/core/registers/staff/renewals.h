#pragma once

#include <QDate>
#include <QString>

#include "search/list_lines.h"

class Archive;

// The contracts to renew: every staff card whose expiry date less its notice days is today or
// earlier, one line each, in archive order.
namespace staff {

inline const QString kRenewalsTitle = QStringLiteral("Riepilogo contratti in scadenza o scaduti");

// The lines of the contracts due on `today`, each with its card's position. A card whose expiry
// date or notice days cannot be read is left out and the listing goes on with the next card.
ListLines renewalLines(Archive& archive, const QDate& today);

}  // namespace staff

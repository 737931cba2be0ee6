#pragma once

#include <QDate>
#include <QString>

#include "search/list_lines.h"

class Archive;
class Record;

// The equipment's summaries: the revisions due (within their notice days, or past), the revisions
// overdue, and every item with a value together with the value of the whole inventory.
namespace equipment {

inline const QString kDueTitle = QStringLiteral("Riepilogo revisioni in scadenza o scadute");
inline const QString kOverdueTitle = QStringLiteral("Riepilogo revisioni scadute");
inline const QString kTotalTitle = QStringLiteral("Calcolo valore totale attrezzature");
// The print title of the value list, which the total follows.
inline const QString kTotalPrintTitle = QStringLiteral("Valore totale attrezzature: ");

enum class Revisions {
    Due,      // the revision date less the notice days is today or earlier
    Overdue,  // the revision date is before today
};

// Whether the card is listed among those revisions on `today`. A revision marked done is never
// listed (only the flag "No" counts as not done); a card whose revision date or notice days cannot
// be read is not listed either.
bool revisionListed(const Record& record, Revisions which, const QDate& today);

// The lines of the listed cards, each with its card's position, in archive order. An unreadable
// card is left out and the reading goes on.
ListLines revisionLines(Archive& archive, Revisions which, const QDate& today);

struct ValueList {
    ListLines lines;  // every card with a value, in archive order
    // The sum of the values in the form of the value field, after the euro sign ("€ 1512,625",
    // "€ 0,00" for none). When a value cannot be read as a number its line stays listed, the value
    // is not counted, and the total shows without the euro sign, to say the sum is incomplete.
    QString total;
};

ValueList valueList(Archive& archive);

}  // namespace equipment

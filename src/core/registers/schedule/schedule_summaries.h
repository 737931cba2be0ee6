#pragma once

#include <QDate>
#include <QString>

#include "output/export_member.h"
#include "search/list_lines.h"

class Archive;
class Record;

// The schedule's summaries: three lists of the cards of the open year (payments to make, payments
// made, appointments to confirm) and three grids in date and time order (the imminent deadlines,
// the deadlines of a day, those of a month).
namespace schedule {

enum class CardList {
    PaymentsToMake,        // TfrmConfermati: the payment flag is "No"
    PaymentsMade,          // TfrmNonConfermati: the payment flag is "Sì"
    AppointmentsToConfirm, // TfrmDaConfermare: the confirmation flag is "Sì"
};

struct CardListInfo {
    QString className;
    QString caption;
    QString printTitle;
};
CardListInfo cardListInfo(CardList which);

// Whether the card belongs to the list: its flag, trimmed, is exactly the text the list wants.
bool listed(const Record& record, CardList which);

// Appends the lines of the listed cards to `lines`, unsorted, in the archive's order: the line of
// the schedule's search window, with the card's position. A failure while reading throws
// ArchiveError and leaves the lines read so far in `lines`.
void appendListLines(Archive& archive, CardList which, ListLines& lines);

enum class Grid {
    Imminent,  // TfrmExpImminenti: the deadlines imminent today, in this year's archive
    Day,       // TfrmExpGiornaliere: the deadlines of the chosen day
    Month,     // TfrmExpMensili: the deadlines of the chosen day's month
};

// The export member of a grid for the chosen date (today for the imminent deadlines): the cards it
// keeps, sorted by their ordering key, in twenty columns, the key last. A card whose date or
// notice cannot be read is not imminent; the grid goes on with the next.
exporting::Member gridMember(Grid which, const QDate& chosen);

// The archive a grid reads: the year of the chosen date.
QString gridArchiveName(const QDate& chosen);

}  // namespace schedule

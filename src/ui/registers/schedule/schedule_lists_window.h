#pragma once

#include <QDate>
#include <QString>

#include "registers/schedule/schedule_summaries.h"

class CardWindow;
class QWidget;

// The schedule's summaries as windows.

// A list of the cards of the archive at `archivePath` (the year open on the card), unsorted, in
// the archive's order; a double click loads the line's own card into `card`. An archive that
// cannot be read lists what was read before the failure, without a message.
void openCardList(CardWindow* card, schedule::CardList which, const QString& archivePath);

// A grid of the deadlines of the chosen date's year archive in date and time order, with its
// export; `chosen` is today for the imminent deadlines.
void openGrid(QWidget* owner, schedule::Grid which, const QDate& chosen);

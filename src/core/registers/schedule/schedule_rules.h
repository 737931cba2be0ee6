#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class Archive;
class Record;

// The rules of the schedule card: the checks before a save, the deadline's date built from the
// day, the month and the archive's year, and the reminder of imminent deadlines.
namespace schedule {

// What stops a save: the message, the field that gets the focus, and whether the message is a
// warning or a plain message.
struct SaveProblem {
    QString field;
    QString message;
    bool plain = false;
};

// The outcome of the checks. When the ten checks of the mandatory fields pass, `time` holds
// "hh:mm"; when the month and the date are valid too, `date` holds "dd/mm/yyyy" and there is no
// problem.
struct SaveCheck {
    std::optional<SaveProblem> problem;
    QString time;
    QString date;
};

// Runs the checks on the card's texts (`text` gives the text of a control by name) for the
// archive of `year`, in their order, and stops at the first that fails.
SaveCheck checkForSave(const std::function<QString(const QString&)>& text, const QString& year);

// Whether a deadline is imminent on `today`: its date less the notice days is today or earlier,
// and the date is today or later. Nothing when the date is not a date or the notice days are not a
// whole number.
std::optional<bool> imminent(const QString& date, const QString& noticeDays, const QDate& today);
// The same for a stored card (its full date and its notice days); an unreadable card is not.
bool imminent(const Record& record, const QDate& today);

// Whether the archive holds a deadline imminent on `today`. A card whose date or notice cannot be
// read is skipped and the check goes on. Throws ArchiveError when the archive cannot be read.
bool anyImminent(Archive& archive, const QDate& today);

// The eight-digit key that orders a year's cards by date and time: the month digits of the full
// date (its 4th and 5th characters), then the day, the hours and the minutes, each as stored;
// 5 March at 09:30 gives "03050930".
QString orderingKey(const Record& record);

}  // namespace schedule

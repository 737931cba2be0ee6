#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "archive/record_layout.h"
#include "search/list_lines.h"
#include "search/search_member.h"

class Archive;
namespace exporting {
struct Member;
}

// The two lesson calendars: the driving lessons of one student and the theory lessons of one
// course. Each owner card has a lesson file of its own beside the program, named after the card's
// position in its archive (positions never change, so the name is a stable link). The two differ
// only in data, described here once for each.
namespace lessons {

// A driving lesson: one record of "Lezioni_Guida_Allievo_N.lez".
inline constexpr std::array kDrivingFields = {
    FieldDef{"txtData", 10, FieldKind::Text, "Data lezione:"},
    FieldDef{"txtDurata", 14, FieldKind::Text, "Durata:"},
    FieldDef{"txtOraInizio", 5, FieldKind::Text, "Ora inizio:"},
    FieldDef{"txtOraFine", 5, FieldKind::Text, "Ora fine:"},
    FieldDef{"txtVeicolo", 26, FieldKind::Text, "Veicolo:"},
    FieldDef{"txtTarga", 10, FieldKind::Text, "Targa:"},
    FieldDef{"txtIstruttore", 26, FieldKind::Text, "Istruttore:"},
    FieldDef{"txtModulo", 30, FieldKind::Text, "Modulo:"},
};
static_assert(recordSize(kDrivingFields) == 134, "a driving lesson is 134 bytes");

// A theory lesson of a course: one record of "Lezioni_Corso_N.cor".
inline constexpr std::array kCourseFields = {
    FieldDef{"txtData", 10, FieldKind::Text, "Data lezione:"},
    FieldDef{"txtOraInizio", 5, FieldKind::Text, "Ora inizio:"},
    FieldDef{"txtOraFine", 5, FieldKind::Text, "Ora fine:"},
    FieldDef{"txtArgomento", 120, FieldKind::Text, "Argomento:"},
    FieldDef{"txtAssenti", 250, FieldKind::Text, "Allievi assenti:"},
    FieldDef{"txtTotAssenti", 3, FieldKind::Text, "Totale:"},
    FieldDef{"txtDocente", 26, FieldKind::Text, "Docente:"},
    FieldDef{"txtAnnotazioni", 250, FieldKind::Text, "Annotazioni:"},
};
static_assert(recordSize(kCourseFields) == 677, "a course lesson is 677 bytes");

struct MandatoryField {
    QString field;
    QString message;
};

struct Calendar {
    QString className;  // the window's objectName
    QString caption;
    const RecordLayout* layout = nullptr;
    QString filePrefix;     // the file is filePrefix + the owner's position + fileExtension
    QString fileExtension;
    // The two texts of the owner card that name the lessons' owner in the heading and the print
    // title, in the order of the %1 and %2 there.
    QString ownerFirst;
    QString ownerSecond;
    QString heading;     // with %1 and %2
    QString printTitle;  // with %1 and %2
    std::vector<search::LinePart> line;
    std::vector<MandatoryField> mandatory;  // in the order they are checked
    QStringList enterRing;
    QStringList upperCaseFields;  // trimmed and upper-cased after every key
    QStringList digitFields;      // digits only
    const exporting::Member* exportMember = nullptr;  // what "Esporta archivio" writes, if the calendar has it

    // The lesson file of the owner card at `ownerPosition` (1-based).
    QString fileName(int ownerPosition) const;
    QString headingFor(const QString& first, const QString& second) const;
    QString printTitleFor(const QString& first, const QString& second) const;
};

// TfrmLezioniGuida: a student's driving lessons, opened from the student card.
const Calendar& driving();
// TfrmRegLezioni: a course's theory lessons, opened from the course card.
const Calendar& course();

// "TfrmExpRegLezioni": the lessons of one course, from the lesson file the course's calendar hands
// over, to "Lezioni_Corso.xls". It has no archive of its own in the program's folder: the window
// is always given the lesson file's path.
const exporting::Member& courseLessonsExport();

// The list lines of the calendar's lessons in file order, each with its lesson's position. A
// lesson whose date is empty is neither listed nor counted. A failure while reading throws
// ArchiveError and leaves the lines read so far in `lines`.
void appendLessonLines(const Calendar& calendar, Archive& archive, ListLines& lines);

// The lines printed after the list: a rule and the number of lessons.
QStringList printTrailer(int lessonCount);

}  // namespace lessons

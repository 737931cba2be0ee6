#pragma once

#include <QString>

#include "search/list_lines.h"

class Archive;

// The attendance lists: who attends a course, which courses are running, which students are
// attending now. A student belongs to a course only through the course code written in the
// student's card; a course runs, and a student attends, while the "Corso terminato" box of the
// card reads "No". Each function appends the kept records' lines in file order, each with its
// record's position; a failure while reading throws ArchiveError and leaves the lines read so far.
namespace attendance {

inline const QString kCourseAttendeesTitle = QStringLiteral("Elenco frequentatori del corso");
inline const QString kCoursesInProgressTitle = QStringLiteral("Riepilogo corsi in atto");
inline const QString kCurrentAttendeesTitle = QStringLiteral("Riepilogo frequentatori attuali");

// The students of the student archive whose course code equals `courseCode`, both trimmed and
// compared without regard to the case of the letters a to z. Their lines are those of the student
// search.
void appendCourseAttendees(Archive& students, const QString& courseCode, ListLines& lines);

// The courses of the course archive whose box reads "No"; a box holding anything else (an old
// card, an empty field) is not listed. Their lines are those of the course search.
void appendCoursesInProgress(Archive& courses, ListLines& lines);

// The students of the student archive whose own box reads "No", whatever their course code.
void appendCurrentAttendees(Archive& students, ListLines& lines);

}  // namespace attendance

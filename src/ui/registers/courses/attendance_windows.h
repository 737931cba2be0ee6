#pragma once

class CardWindow;

// The attendance lists, each a list window built once when it opens, in file order, with find in
// list and print; each opens modally over its card and returns when closed.

// " Elenco frequentatori del corso" (TfrmFrequentatoriCorso): the students whose cards carry the
// course code on the course card `courseCard`. A double click does nothing: students enrol from
// the student register.
void openCourseAttendees(CardWindow* courseCard);

// " Riepilogo corsi in atto" (TfrmCorsiInAtto): the courses not yet finished; a double click loads
// the chosen line's course into `courseCard`.
void openCoursesInProgress(CardWindow* courseCard);

// " Riepilogo frequentatori attuali" (TfrmFrequentatoriOra): the students who have not finished
// their course; a double click loads the chosen line's student into `studentCard`.
void openCurrentAttendees(CardWindow* studentCard);

#include "attendance_windows.h"

#include <functional>

#include "archive/archive.h"
#include "archive/card_window.h"
#include "platform/environment.h"
#include "registers/courses/attendance.h"
#include "registers/courses/course_layout.h"
#include "registers/students/student_layout.h"
#include "search/list_page.h"
#include "search/list_window.h"

namespace {

// The lines of the kept records of the archive; a failure ends them where they stand.
ListLines readLines(const QString& path, int recordSize, const std::function<void(Archive&, ListLines&)>& append)
{
    ListLines lines;
    try {
        Archive archive(path, recordSize);
        append(archive, lines);
    } catch (const ArchiveError&) {
        // The list shows what was read before the failure, without a message.
    }
    return lines;
}

// Shows the lines in file order under the print title; with `card`, a double click loads the
// chosen line's record of the archive at `path` into it.
void showList(CardWindow* owner, const QString& className, const QString& title, ListLines lines, CardWindow* card,
              const QString& path)
{
    ListWindow window(owner, className, QStringLiteral(" ") + title);
    ListPage* page = window.page();
    page->setSorted(false);
    page->setPrintTitle(title);
    page->setLines(std::move(lines));
    if (card) page->setChooseAction([card, path](int position) { loadCardAt(card, path, position); });
    else page->setHintText(QStringLiteral("Per iscrivere i frequentatori, utilizzare il Registro Allievi."));
    window.exec();
}

}  // namespace

void openCourseAttendees(CardWindow* courseCard)
{
    const QString code = courseCard->text(QStringLiteral("txtCodiceCor"));
    const QString path = environment::pathInProgramFolder(students::kArchiveName);
    ListLines lines = readLines(path, students::layout().size(), [&](Archive& archive, ListLines& out) {
        attendance::appendCourseAttendees(archive, code, out);
    });
    showList(courseCard, QStringLiteral("TfrmFrequentatoriCorso"), attendance::kCourseAttendeesTitle,
             std::move(lines), nullptr, path);
}

void openCoursesInProgress(CardWindow* courseCard)
{
    const QString path = environment::pathInProgramFolder(courses::kArchiveName);
    ListLines lines = readLines(path, courses::layout().size(), attendance::appendCoursesInProgress);
    showList(courseCard, QStringLiteral("TfrmCorsiInAtto"), attendance::kCoursesInProgressTitle, std::move(lines),
             courseCard, path);
}

void openCurrentAttendees(CardWindow* studentCard)
{
    const QString path = environment::pathInProgramFolder(students::kArchiveName);
    ListLines lines = readLines(path, students::layout().size(), attendance::appendCurrentAttendees);
    showList(studentCard, QStringLiteral("TfrmFrequentatoriOra"), attendance::kCurrentAttendeesTitle,
             std::move(lines), studentCard, path);
}

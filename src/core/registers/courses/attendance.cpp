/*
 * Builds the three attendance lists by scanning an archive record by record and keeping the
 * records whose stored field matches. The course code selects a course's attendees, and the
 * finished box selects both the running courses and the current attendees. Each kept record goes
 * to a search::LineBuilder, which formats its line and appends it together with the record's
 * position. The student search's line serves course attendees, the course search's line serves
 * running courses, and a variant ending with the notes serves current attendees. The field index
 * is looked up once before each scan, not once per record.
 */
#include "attendance.h"

#include "archive/archive.h"
#include "archive/fixed_field.h"
#include "course_layout.h"
#include "registers/students/student_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"
#include "text/text_rules.h"

namespace attendance {
namespace {

using search::col;
using search::lit;

// The stored text of a field of a record in the archive's bytes, trimmed.
QString storedText(const RecordLayout& layout, int field, const char* bytes)
{
    return fixed_field::load(bytes + layout.offset(field), layout.field(field).capacity);
}

// The student search's line, with the student's notes at the end in place of the licence.
const search::SearchMember& currentAttendeesLine()
{
    // Built on the first call and shared afterwards, so every list of current attendees uses the
    // same columns.
    static const search::SearchMember member = [] {
        search::SearchMember m;
        m.layout = &students::layout();
        m.line = {
            col(QStringLiteral("txtAllievo"), 28),
            lit(QStringLiteral("  Isc. n. ")),
            col(QStringLiteral("txtNumIsc"), 14),
            lit(QStringLiteral("  Data: ")),
            col(QStringLiteral("txtDataIsc"), 10),
            lit(QStringLiteral("  Tel. ")),
            col(QStringLiteral("txtPreferenziale"), 14),
            lit(QStringLiteral("  Corso: ")),
            col(QStringLiteral("txtCodiceCor"), 18),
            lit(QStringLiteral("  ")),
            col(QStringLiteral("txtNote")),
        };
        return m;
    }();
    return member;
}

}  // namespace

void appendCourseAttendees(Archive& archive, const QString& courseCode, ListLines& lines)
{
    const search::LineBuilder builder(searchmembers::students());
    // The wanted code is trimmed and upper-cased once, and each stored code gets the same
    // treatment. For example, " ab12 " becomes "AB12" and matches a stored "Ab12 ". Letters
    // outside a to z are compared as they are.
    const QString wanted = text::upperAscii(text::trimmed(courseCode));
    const int code = students::layout().indexOf(u"txtCodiceCor");
    archive.scan([&](int position, const char* bytes) {
        if (text::upperAscii(storedText(students::layout(), code, bytes)) == wanted)
            builder.appendLine(bytes, position, lines);
        // The callback returns true whether or not the record was kept.
        return true;
    });
}

void appendCoursesInProgress(Archive& archive, ListLines& lines)
{
    const search::LineBuilder builder(searchmembers::courses());
    const int finished = courses::layout().indexOf(u"chkRicontatta");
    archive.scan([&](int position, const char* bytes) {
        // The stored text is trimmed, then compared exactly with flag_text::no. An empty box, or
        // any other text, leaves the course out of the list.
        if (storedText(courses::layout(), finished, bytes) == flag_text::no) builder.appendLine(bytes, position, lines);
        return true;
    });
}

void appendCurrentAttendees(Archive& archive, ListLines& lines)
{
    const search::LineBuilder builder(currentAttendeesLine());
    // The student card has its own finished box under the same field name as the course card's.
    // The student's course code is not consulted here.
    const int finished = students::layout().indexOf(u"chkRicontatta");
    archive.scan([&](int position, const char* bytes) {
        if (storedText(students::layout(), finished, bytes) == flag_text::no) builder.appendLine(bytes, position, lines);
        return true;
    });
}

}  // namespace attendance

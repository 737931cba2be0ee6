/*
 * Tests the attendance lists built from the student and course archives. One list holds the
 * students of a given course code, one the courses still in progress, and one the students
 * currently attending whatever their course. Each list is appended to a ListLines together with
 * the 1-based position of its record in the archive. The fixture gives each test two empty
 * archives in a temporary folder.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "archive/archive.h"
#include "registers/courses/attendance.h"
#include "registers/courses/course_layout.h"
#include "registers/students/student_layout.h"

namespace {

// finished goes into the chkRicontatta box; the other fields are the ones the attendee lines show.
Record student(const QString& name, const QString& code, const QString& finished)
{
    Record r(students::layout());
    r.setText(u"txtAllievo", name);
    r.setText(u"txtCodiceCor", code);
    r.setText(u"txtNumIsc", QStringLiteral("12"));
    r.setText(u"txtDataIsc", QStringLiteral("10/01/2026"));
    r.setText(u"txtPreferenziale", QStringLiteral("333 1234567"));
    r.setText(u"txtNumPat", QStringLiteral("U1234"));
    r.setText(u"txtCatPat", QStringLiteral("B"));
    r.setText(u"txtNote", QStringLiteral("mattina"));
    r.setText(u"chkRicontatta", finished);
    return r;
}

Record course(const QString& code, const QString& finished)
{
    Record r(courses::layout());
    r.setText(u"txtCodiceCor", code);
    r.setText(u"txtTipologiaCor", QStringLiteral("Patente B"));
    r.setText(u"chkRicontatta", finished);
    return r;
}

// Takes the first 28 characters, the most a name shows in a line, and trims the padding.
QStringList names(const ListLines& lines)
{
    QStringList out;
    for (int i = 0; i < lines.count(); ++i) out << lines.line(i).left(28).trimmed().toString();
    return out;
}

}  // namespace

// dir is declared before the two archives, so its path exists when they are built. Each archive's
// record size comes from its own layout.
class AttendanceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Archive students{dir.filePath(QStringLiteral("Allievi.pro")), students::layout().size()};
    Archive courses{dir.filePath(QStringLiteral("Corsi.pro")), courses::layout().size()};
};

TEST_F(AttendanceTest, StudentsOfACourseMatchTheCodeWhateverTheCase)
{
    students.append(student(QStringLiteral("Verdi Anna"), QStringLiteral("B-01"), QStringLiteral("No")));
    students.append(student(QStringLiteral("Neri Carlo"), QStringLiteral(" b-01 "), QStringLiteral("S\u00ec")));
    students.append(student(QStringLiteral("Blu Dario"), QStringLiteral("B-010"), QStringLiteral("No")));
    students.append(student(QStringLiteral("Gialli Elena"), QStringLiteral("0B-01"), QStringLiteral("No")));
    students.append(student(QStringLiteral("Rosa Franca"), QStringLiteral("\u00e0-01"), QStringLiteral("No")));

    ListLines lines;
    attendance::appendCourseAttendees(students, QStringLiteral(" b-01"), lines);
    // The code is trimmed and compared ignoring case, but as a whole: "B-010" and "0B-01" do not
    // match. A student whose box reads "Sì" is still listed.
    EXPECT_EQ(names(lines), (QStringList{"Verdi Anna", "Neri Carlo"}));
    EXPECT_EQ(lines.position(1), 2);
    EXPECT_EQ(lines.line(0).toString().toStdString(),
              (QStringLiteral("Verdi Anna                    Isc. n. 12              Data: 10/01/2026  Tel. 333 1234567"
                             "     Corso: B-01                Pat. n. U1234           Cat. B")).toStdString());
    // Only a to z change case: an accented capital does not match its small letter.
    ListLines accented;
    attendance::appendCourseAttendees(students, QStringLiteral("\u00c0-01"), accented);
    EXPECT_TRUE(accented.isEmpty());
}

// Only the exact value "No" means in progress; "no", an empty box and "Sì" are all skipped. The
// second match is record 5.
TEST_F(AttendanceTest, CoursesInProgressAreThoseWhoseBoxReadsNo)
{
    courses.append(course(QStringLiteral("A-01"), QStringLiteral("No")));
    courses.append(course(QStringLiteral("A-02"), QStringLiteral("S\u00ec")));
    courses.append(course(QStringLiteral("A-03"), QString()));
    courses.append(course(QStringLiteral("A-04"), QStringLiteral("no")));
    courses.append(course(QStringLiteral("A-05"), QStringLiteral("No")));
    ListLines lines;
    attendance::appendCoursesInProgress(courses, lines);
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.line(0).left(40).toString().toStdString(), "Cod. A-01                Tipo: Patente B");
    EXPECT_EQ(lines.position(1), 5);
}

TEST_F(AttendanceTest, CurrentAttendeesWhateverTheirCourseWithNotesAndLongNamesCut)
{
    courses.append(course(QStringLiteral("B-01"), QStringLiteral("No")));
    students.append(student(QStringLiteral("Verdi Anna"), QStringLiteral("Z-99"), QStringLiteral("No")));
    students.append(student(QStringLiteral("Neri Carlo"), QStringLiteral("B-01"), QStringLiteral("S\u00ec")));
    students.append(student(QStringLiteral("Bartolomeo Giovanni Battista Della Rovere"), QStringLiteral("B-01"),
                            QStringLiteral("No")));

    ListLines now;
    attendance::appendCurrentAttendees(students, now);
    // Students whose box reads "No" are listed even if no course card has their code; Neri, marked
    // "Sì", is left out.
    ASSERT_EQ(now.count(), 2);
    // This line ends with the notes in place of the course line's licence number and category.
    EXPECT_EQ(now.line(0).toString().toStdString(),
              (QStringLiteral("Verdi Anna                    Isc. n. 12              Data: 10/01/2026  Tel. 333 1234567"
                             "     Corso: Z-99                mattina")).toStdString());
    // The 41-character name is cut to 28 characters and padded with two spaces, keeping the name
    // column 30 wide.
    EXPECT_EQ(now.line(1).left(30).toString(), QStringLiteral("Bartolomeo Giovanni Battista  "));
    EXPECT_EQ(now.position(1), 3);

    // The student of a course no card carries is in no course's list.
    ListLines ofCourse;
    attendance::appendCourseAttendees(students, QStringLiteral("B-01"), ofCourse);
    EXPECT_EQ(ofCourse.count(), 2);
    EXPECT_FALSE(names(ofCourse).contains(QStringLiteral("Verdi Anna")));
}

// The three attendance lists through the real windows: the students of the course on the course
// card, the courses in progress and the students attending now, with their rules, their print
// titles and what a double click does.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "archive/archive.h"
#include "output/report_output.h"
#include "registers/courses/course_layout.h"
#include "registers/courses/courses_window.h"
#include "registers/students/student_layout.h"
#include "registers/students/students_window.h"
#include "search/list_page.h"
#include "search/list_window.h"
#include "ui_test_support.h"

namespace {

// Appends one student record directly to the student archive. `finished` is the text stored in the
// chkRicontatta field, "Sì" or "No". Each call opens the archive again and appends, so the records
// keep call order.
void addStudent(const QString& path, const QString& name, const QString& code, const QString& finished)
{
    Record r(students::layout());
    r.setText(u"txtAllievo", name);
    r.setText(u"txtCodiceCor", code);
    r.setText(u"txtTipologiaCor", QStringLiteral("Patente B"));
    r.setText(u"chkRicontatta", finished);
    Archive(path, students::layout().size()).append(r);
}

// Reads the name column: the first 28 characters of each line, trimmed. A long name such as
// "Bianchi Luca Maria Giovanni Battista" comes back as "Bianchi Luca Maria Giovanni".
QStringList namesIn(ListWindow* w)
{
    QStringList out;
    for (const QString& line : w->page()->lines().toStringList()) out << line.left(28).trimmed();
    return out;
}

}  // namespace

// Each test has a course card and a student card, both shown, over a new environment. Courses are
// saved through the course card, students are appended straight to the archive, and each list
// window is opened from a card button.
class TestAttendanceLists : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmCorsi> course;
    std::unique_ptr<TfrmAllievi> student;

    QString studentsPath() const { return env->path(students::kArchiveName); }

    // Starts a new card, fills code, type and manager, sets the finished box and saves, then
    // empties the message queue. Courses saved this way take positions 1, 2, ... in call order.
    void saveCourse(const QString& code, bool finished = false)
    {
        course->cmdNuovoClick();
        course->setText("txtCodiceCor", code);
        course->setText("txtTipologiaCor", "Patente B");
        course->setText("txtResponsabile", "Rossi Mario");
        child<QCheckBox>(course.get(), "chkRicontatta")->setChecked(finished);
        clickOn(course.get(), "cmdSalva");
        env->messages();
    }

    // Opens the list from the card's button and runs `drive` on it.
    void withList(QWidget* card, const QString& button, const QString& className,
                  const std::function<void(ListWindow*)>& drive)
    {
        // A double click may already have closed the window, so reject is used only when drive
        // left it visible.
        const bool shown = whileShown<ListWindow>(card, className, [&] { clickOn(card, button); }, [&](ListWindow* w) {
            drive(w);
            if (w->isVisible()) w->reject();
        });
        QVERIFY2(shown, qPrintable(className));
    }

private slots:
    // Both cards are created and shown over the same environment.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        course = std::make_unique<TfrmCorsi>();
        course->show();
        student = std::make_unique<TfrmAllievi>();
        student->show();
    }
    // The cards are destroyed before the environment they were created under.
    void cleanup()
    {
        student.reset();
        course.reset();
        env.reset();
    }

    // The course is saved as "b-01". Students coded "B-01" are listed, finished or not, while
    // "B-02" and "0B-01" are not, so the code match ignores letter case and needs the whole code.
    // The header shows the code in upper case, and the card keeps "b-01".
    void studentsOfTheCourseOnTheCard()
    {
        addStudent(studentsPath(), "Verdi Anna", "B-01", "No");
        addStudent(studentsPath(), "Neri Carlo", "B-02", "No");
        addStudent(studentsPath(), "Bianchi Luca Maria Giovanni Battista", "B-01", "S\u00ec");
        addStudent(studentsPath(), "Gialli Elena", "0B-01", "No");
        saveCourse("b-01");
        // Capturing starts after the course is saved, so only the list's print is collected.
        report_output::startCapturing();
        withList(course.get(), "btnRegAllievi", "TfrmFrequentatoriCorso", [&](ListWindow* w) {
            QCOMPARE(w->windowTitle(), QString(" Elenco frequentatori del corso"));
            QCOMPARE(namesIn(w), (QStringList{"Verdi Anna", "Bianchi Luca Maria Giovanni"}));
            QVERIFY(w->page()->lines().toStringList().at(0).contains("  Corso: B-01                Pat. n. "));
            bool hint = false;
            for (QLabel* label : w->findChildren<QLabel*>())
                hint = hint || (label->text() == "Per iscrivere i frequentatori, utilizzare il Registro Allievi." &&
                                !label->isHidden());
            QVERIFY(hint);
            QCOMPARE(focusName(w), QString("txtTrova"));
            // A double click opens nothing and leaves the list open.
            w->page()->list()->selectRow(0);
            w->page()->lstRecordsDblClick();
            QVERIFY(w->isVisible());
            clickOn(w, "btnStampa");
        });
        const auto printed = report_output::takeCaptured();
        report_output::stopCapturing();
        QCOMPARE(int(printed.size()), 1);
        QCOMPARE(printed.front().report.findObject(u"txtTitolo")->text(), QString("Elenco frequentatori del corso"));
        QCOMPARE(course->text("txtCodiceCor"), QString("b-01"));
    }

    // The courses-in-progress list drops finished courses, and ticking B-01 and saving it drops
    // that course too. The students-attending list keeps Verdi, whose course is now finished, and
    // Neri, whose course is on no card, but leaves out Bianchi, whose own record is marked "Sì".
    void finishedCoursesLeaveTheCoursesInProgressButTheirStudentsStay()
    {
        saveCourse("A-01");
        saveCourse("B-01");
        saveCourse("C-01", true);
        addStudent(studentsPath(), "Verdi Anna", "B-01", "No");
        addStudent(studentsPath(), "Neri Carlo", "Z-99", "No");
        addStudent(studentsPath(), "Bianchi Luca", "A-01", "S\u00ec");
        auto inProgress = [&] {
            QStringList codes;
            withList(course.get(), "cmdCorsiOra", "TfrmCorsiInAtto", [&](ListWindow* w) {
                QCOMPARE(w->windowTitle(), QString(" Riepilogo corsi in atto"));
                // The course code sits in the 18 characters starting at column 5 of each line.
                for (const QString& line : w->page()->lines().toStringList()) codes << line.mid(5, 18).trimmed();
            });
            return codes;
        };
        QCOMPARE(inProgress(), (QStringList{"A-01", "B-01"}));

        // Course B-01 on screen (position 2) is ticked and saved.
        clickOn(course.get(), "cmdPrimo");
        clickOn(course.get(), "cmdAvanti");
        child<QCheckBox>(course.get(), "chkRicontatta")->setChecked(true);
        clickOn(course.get(), "cmdSalva");
        QCOMPARE(inProgress(), QStringList{"A-01"});

        // Its student and the one whose course no card carries are still attending.
        withList(student.get(), "cmdFrequentatoriOra", "TfrmFrequentatoriOra", [&](ListWindow* w) {
            QCOMPARE(w->windowTitle(), QString(" Riepilogo frequentatori attuali"));
            QCOMPARE(namesIn(w), (QStringList{"Verdi Anna", "Neri Carlo"}));
        });
        // ... and the one with a course no card carries is in no course's list.
        for (const QString& code : {QStringLiteral("A-01"), QStringLiteral("B-01"), QStringLiteral("C-01")}) {
            clickOn(course.get(), "cmdPrimo");
            while (course->text("txtCodiceCor") != code) clickOn(course.get(), "cmdAvanti");
            withList(course.get(), "btnRegAllievi", "TfrmFrequentatoriCorso",
                     [&](ListWindow* w) { QVERIFY(!namesIn(w).contains("Neri Carlo")); });
        }
    }

    // A double click on row 1 of courses in progress loads B-01 at position 2, unticked, over the
    // new card. On the students-attending list, row 1 loads Neri Carlo at position 2 on the
    // student card.
    void doubleClicksLoadTheChosenCard()
    {
        saveCourse("A-01");
        saveCourse("B-01");
        course->cmdNuovoClick();
        withList(course.get(), "cmdCorsiOra", "TfrmCorsiInAtto", [&](ListWindow* w) {
            w->page()->list()->selectRow(1);
            w->page()->lstRecordsDblClick();
        });
        QCOMPARE(course->text("txtCodiceCor"), QString("B-01"));
        QCOMPARE(course->position(), 2);
        QVERIFY(!child<QCheckBox>(course.get(), "chkRicontatta")->isChecked());

        addStudent(studentsPath(), "Verdi Anna", "B-01", "No");
        addStudent(studentsPath(), "Neri Carlo", "B-01", "No");
        withList(student.get(), "cmdFrequentatoriOra", "TfrmFrequentatoriOra", [&](ListWindow* w) {
            w->page()->list()->selectRow(1);
            w->page()->lstRecordsDblClick();
        });
        QCOMPARE(student->text("txtAllievo"), QString("Neri Carlo"));
        QCOMPARE(student->position(), 2);
    }
};

QTEST_MAIN(TestAttendanceLists)
#include "tst_attendance_lists.moc"

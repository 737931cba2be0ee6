// The two lesson calendars through the real windows, opened from the student and course cards:
// the lesson file named after the card's position, add and save (appending once, then
// overwriting), edit of the chosen line's own lesson, the mandatory fields, the keys, the pickers,
// the list print and the course lessons' export.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "archive/archive.h"
#include "output/export_window.h"
#include "output/report_output.h"
#include "registers/courses/course_layout.h"
#include "registers/courses/courses_window.h"
#include "registers/courses/lesson_calendars.h"
#include "registers/courses/lesson_window.h"
#include "registers/students/student_layout.h"
#include "registers/students/students_window.h"
#include "search/list_page.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

// The same save messages as the cards use; the lesson windows show them for their own records too.
const QString kInserted = "La scheda corrente \u00e8 stata inserita in archivio.";
const QString kChanged = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const QString kMandatory = "Attenzione: per salvare la scheda \u00e8 necessario indicare ";

// Appends `count` cards to an archive so that the next one saved lands at position count + 1.
void fillArchive(const QString& path, const RecordLayout& layout, int count)
{
    // Each appended record is a blank one of the layout's size; appending 6 makes the next saved
    // card land at position 7.
    Archive archive(path, layout.size());
    for (int i = 0; i < count; ++i) archive.append(Record(layout));
}

// A course lesson with fixed times, one absent student and a fixed teacher; only the date, subject
// and notes vary between the lessons the tests write.
Record courseLesson(const QString& date, const QString& subject, const QString& notes = QString())
{
    Record r(*lessons::course().layout);
    r.setText(u"txtData", date);
    r.setText(u"txtOraInizio", QStringLiteral("09:00"));
    r.setText(u"txtOraFine", QStringLiteral("10:00"));
    r.setText(u"txtArgomento", subject);
    r.setText(u"txtTotAssenti", QStringLiteral("1"));
    r.setText(u"txtDocente", QStringLiteral("Rossi Mario"));
    r.setText(u"txtAnnotazioni", notes);
    return r;
}

}  // namespace

// Both owner cards are rebuilt for every test, so each starts from empty archives.
class TestLessonCalendars : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmAllievi> student;
    std::unique_ptr<TfrmCorsi> course;

    // A student card saved at position 7 and a course card saved at position 7.
    void saveOwnersAtSeven()
    {
        fillArchive(env->path(students::kArchiveName), students::layout(), 6);
        fillArchive(env->path(courses::kArchiveName), courses::layout(), 6);
        student->setText("txtCodiceCor", "B-01");
        student->setText("txtTipologiaCor", "Patente B");
        student->setText("txtAllievo", "Verdi Anna");
        clickOn(student.get(), "cmdSalva");
        course->setText("txtCodiceCor", "B-01");
        course->setText("txtTipologiaCor", "Patente B");
        course->setText("txtResponsabile", "Rossi Mario");
        clickOn(course.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), (QStringList{kInserted, kInserted}));
        QCOMPARE(student->position(), 7);
        QCOMPARE(course->position(), 7);
    }

    // Opens the calendar from its card's button and runs `drive` on it.
    void withCalendar(CardWindow* card, const QString& button, const QString& className,
                      const std::function<void(LessonWindow*)>& drive)
    {
        // drive runs while the calendar is shown. If it left the window open, reject closes it so
        // whileShown can return. QVERIFY2 reports the class name when the window never appeared.
        const bool shown = whileShown<LessonWindow>(card, className, [&] { clickOn(card, button); }, [&](LessonWindow* w) {
            drive(w);
            if (w->isVisible()) w->reject();
        });
        QVERIFY2(shown, qPrintable(className));
    }
    void withCourseCalendar(const std::function<void(LessonWindow*)>& drive)
    {
        withCalendar(course.get(), "btnRegFrequenza", "TfrmRegLezioni", drive);
    }
    void withDrivingCalendar(const std::function<void(LessonWindow*)>& drive)
    {
        withCalendar(student.get(), "btnLezioniGuida", "TfrmLezioniGuida", drive);
    }
    // Count of lessons listed, shown as text.
    static QString total(LessonWindow* w) { return child<QLabel>(w, "lblTotale")->text(); }
    static void set(LessonWindow* w, const QString& field, const QString& value)
    {
        // Sets the text directly, with no key events, unlike typeInto.
        child<QLineEdit>(w, field)->setText(value);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        student = std::make_unique<TfrmAllievi>();
        student->show();
        course = std::make_unique<TfrmCorsi>();
        course->show();
    }
    void cleanup()
    {
        course.reset();
        student.reset();
        env.reset();
    }

    // The driving calendar opens on the student's file with its list panel visible, the costs
    // panel hidden and focus in the search box. Add hides the list and focuses the date.
    void eachCardKeepsItsLessonsInAFileNamedAfterItsPosition()
    {
        saveOwnersAtSeven();
        withDrivingCalendar([&](LessonWindow* w) {
            QCOMPARE(w->windowTitle(), QString(" Gestione lezioni di guida"));
            QCOMPARE(child<QLabel>(w, "lblTitolo")->text(), QString("Allievo: Verdi Anna - Cod. corso: B-01"));
            QCOMPARE(child<QLabel>(w, "lblFile")->text(), env->path("Lezioni_Guida_Allievo_7.lez"));
            QCOMPARE(total(w), QString("0"));
            QVERIFY(child(w, "panContainer")->isVisible());
            QVERIFY(!child(w, "panCosti")->isVisible());
            QCOMPARE(focusName(w), QString("txtTrova"));
            clickOn(w, "btnAggiungi");
            QVERIFY(!child(w, "panContainer")->isVisible());
            QCOMPARE(focusName(w), QString("txtData"));
            const QMap<QString, QString> values = {{"txtData", "02/03/2026"}, {"txtDurata", "1 ora"},
                                                   {"txtVeicolo", "Fiat Panda"}, {"txtTarga", "AB123CD"},
                                                   {"txtIstruttore", "Bianchi Luca"}, {"txtModulo", "Manovre"}};
            for (auto it = values.begin(); it != values.end(); ++it) set(w, it.key(), it.value());
            // The first save inserts the lesson at position 1. The second, after changing the
            // module, reports kChanged for the same lesson.
            clickOn(w, "btnSalva");
            set(w, "txtModulo", "Parcheggio");
            clickOn(w, "btnSalva");
            QCOMPARE(env->messageTexts(), (QStringList{kInserted, kChanged}));
            QCOMPARE(child<QLabel>(w, "lblPosizione")->text(), QString("1"));
        });
        // After both saves the file is 134 bytes and holds the later module text.
        QCOMPARE(env->readFile("Lezioni_Guida_Allievo_7.lez").size(), 134);
        QVERIFY(env->readFile("Lezioni_Guida_Allievo_7.lez").contains("Parcheggio"));

        withCourseCalendar([&](LessonWindow* w) {
            QCOMPARE(w->windowTitle(), QString(" Gestione calendario lezioni del corso"));
            QCOMPARE(child<QLabel>(w, "lblTitolo")->text(), QString("Patente B - Cod. B-01"));
            QCOMPARE(child<QLabel>(w, "lblFile")->text(), env->path("Lezioni_Corso_7.cor"));
            QCOMPARE(total(w), QString("0"));
        });
        // The course's file is made on opening, empty: the two never mix.
        QCOMPARE(env->readFile("Lezioni_Corso_7.cor").size(), 0);
        QCOMPARE(env->readFile("Lezioni_Guida_Allievo_7.lez").size(), 134);
        withDrivingCalendar([&](LessonWindow* w) {
            QCOMPARE(total(w), QString("1"));
            // On reopening, the single lesson is listed and its line ends with the module as last
            // saved.
            QCOMPARE(w->page()->lines().toStringList().value(0).right(15), QString("Mod. Parcheggio"));
        });
    }

    // The student card is saved, but its name is then blanked. The driving button warns, and no
    // lesson file is created.
    void theStudentCardOpensTheCalendarOnlyAfterItsGuards()
    {
        student->setText("txtCodiceCor", "B-01");
        student->setText("txtTipologiaCor", "Patente B");
        student->setText("txtAllievo", "Verdi Anna");
        clickOn(student.get(), "cmdSalva");
        student->setText("txtAllievo", " ");
        clickOn(student.get(), "btnLezioniGuida");
        QCOMPARE(env->messageTexts(),
                 (QStringList{kInserted, "Attenzione: per accedere alla gestione delle lezioni di guida \u00e8 necessario "
                                         "indicare cognome e nome dell'allievo."}));
        QVERIFY(!QFile::exists(env->path("Lezioni_Guida_Allievo_1.lez")));
        // The heading follows the card as it is on screen, not as it was saved.
        student->setText("txtAllievo", "Verdi Anna Maria");
        // The heading uses the name now on screen, and opening the calendar creates the position-1
        // file.
        withDrivingCalendar([&](LessonWindow* w) {
            QCOMPARE(child<QLabel>(w, "lblTitolo")->text(), QString("Allievo: Verdi Anna Maria - Cod. corso: B-01"));
        });
        QVERIFY(QFile::exists(env->path("Lezioni_Guida_Allievo_1.lez")));
    }

    // After each save, Add clears the fields and the position, and the second lesson lands at
    // position 2. While the window stays open, the list and total are not refreshed; only the next
    // opening shows both lessons.
    void addedLessonsShowAtTheNextOpening()
    {
        saveOwnersAtSeven();
        withCourseCalendar([&](LessonWindow* w) {
            clickOn(w, "btnAggiungi");
            for (const char* f : {"txtData", "txtOraInizio", "txtOraFine", "txtArgomento", "txtTotAssenti", "txtDocente"})
                set(w, f, "1");
            clickOn(w, "btnSalva");
            clickOn(w, "btnAggiungi");
            QCOMPARE(child<QLineEdit>(w, "txtData")->text(), QString());
            QCOMPARE(child<QLabel>(w, "lblPosizione")->text(), QString());
            for (const char* f : {"txtData", "txtOraInizio", "txtOraFine", "txtArgomento", "txtTotAssenti", "txtDocente"})
                set(w, f, "2");
            clickOn(w, "btnSalva");
            QCOMPARE(child<QLabel>(w, "lblPosizione")->text(), QString("2"));
            QCOMPARE(total(w), QString("0"));
            QVERIFY(w->page()->lines().isEmpty());
            clickOn(w, "cmdClose");
            QVERIFY(!w->isVisible());
        });
        // Each course lesson record is 677 bytes, so two saves give twice that.
        QCOMPARE(env->readFile("Lezioni_Corso_7.cor").size(), 2 * 677);
        withCourseCalendar([&](LessonWindow* w) { QCOMPARE(total(w), QString("2")); });
    }

    // The middle record has no date and is left out of the list. The other two share a date, and
    // their subjects differ only after 50 characters, so their lines read the same.
    void editLoadsTheChosenLinesOwnLesson()
    {
        saveOwnersAtSeven();
        {
            // Two lessons whose lines read alike, and one without a date written by other means.
            Archive archive(env->path("Lezioni_Corso_7.cor"), 677);
            const QString subject = QString(50, 's');
            archive.append(courseLesson("02/03/2026", subject + "-prima", "prima"));
            archive.append(courseLesson("", "senza data"));
            archive.append(courseLesson("02/03/2026", subject + "-seconda", "seconda"));
        }
        withCourseCalendar([&](LessonWindow* w) {
            // Edit with lines present but none selected gives this warning and loads nothing.
            clickOn(w, "btnModifica");
            QCOMPARE(env->messageTexts(), QStringList{"Attenzione: selezionare una voce dall'elenco prima di premere "
                                                      "il pulsante di modifica."});
            const QStringList lines = w->page()->lines().toStringList();
            QCOMPARE(lines.size(), 2);
            QCOMPARE(total(w), QString("2"));
            QCOMPARE(lines.at(0), lines.at(1));
            QVERIFY(lines.at(0).contains("Tema: " + QString(50, 's') + "   Assenti: 1"));
            w->page()->list()->selectRow(0);
            clickOn(w, "btnModifica");
            QCOMPARE(child<QLineEdit>(w, "txtAnnotazioni")->text(), QString("prima"));
            QCOMPARE(child<QLineEdit>(w, "txtArgomento")->text(), QString(50, 's') + "-prima");
            QCOMPARE(child<QLabel>(w, "lblPosizione")->text(), QString("1"));
            QCOMPARE(focusName(w), QString("txtData"));
            set(w, "txtAnnotazioni", "corretta");
            clickOn(w, "btnSalva");
            QCOMPARE(env->messageTexts(), QStringList{kChanged});
        });
        const QByteArray bytes = env->readFile("Lezioni_Corso_7.cor");
        QCOMPARE(bytes.size(), 3 * 677);
        // Only the first record changed: its notes at byte 426 now start with a byte equal to the
        // text length, 8 for "corretta". The third record still holds "seconda", whose length byte
        // is 7.
        QCOMPARE(bytes.mid(426, 9), QByteArray("\x08" "corretta"));
        QCOMPARE(bytes.mid(2 * 677 + 426, 8), QByteArray("\x07" "seconda"));
    }

    // On an empty list, Edit shows an information message, not a warning, and the list panel stays
    // visible.
    void editOfAnEmptyList()
    {
        saveOwnersAtSeven();
        withDrivingCalendar([&](LessonWindow* w) {
            clickOn(w, "btnModifica");
            const auto shown = env->messages();
            QCOMPARE(int(shown.size()), 1);
            QCOMPARE(shown.front().kind, MessageKind::Information);
            QCOMPARE(shown.front().text, QString("Modifica non applicabile: la lista non contiene nessuna voce."));
            QVERIFY(child(w, "panContainer")->isVisible());
        });
    }

    void mandatoryFieldsInOrder_data()
    {
        QTest::addColumn<bool>("driving");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("driving") << true
                                 << QStringList{"txtData", "txtDurata", "txtVeicolo", "txtTarga", "txtIstruttore", "txtModulo"}
                                 << QStringList{"la data della lezione di guida.", "la durata della lezione di guida.",
                                                "il veicolo utilizzato per la lezione di guida.",
                                                "la targa del veicolo utilizzato per la lezione di guida.",
                                                "l'istruttore che ha condotto la lezione di guida.",
                                                "il modulo corrispondente alla lezione di guida."};
        QTest::newRow("course") << false
                                << QStringList{"txtData", "txtOraInizio", "txtOraFine", "txtArgomento", "txtTotAssenti",
                                               "txtDocente"}
                                << QStringList{"la data della lezione.", "l'ora di inizio lezione.",
                                               "l'ora di fine lezione.", "l'argomento della lezione.",
                                               "il numero totale degli allievi assenti.",
                                               "il docente che ha condotto la lezione."};
    }
    // Fields are blanked to a space in mandatory order, each after the earlier ones were filled
    // with "12". Every save warns once for exactly that field, moves focus there, and leaves the
    // file, created empty on opening, at 0 bytes. Once all are filled, the save inserts.
    void mandatoryFieldsInOrder()
    {
        QFETCH(bool, driving);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, messages);
        saveOwnersAtSeven();
        const QString file = driving ? "Lezioni_Guida_Allievo_7.lez" : "Lezioni_Corso_7.cor";
        auto drive = [&](LessonWindow* w) {
            clickOn(w, "btnAggiungi");
            for (int i = 0; i < fields.size(); ++i) {
                set(w, fields.at(i), " ");
                clickOn(w, "btnSalva");
                const auto shown = env->messages();
                QCOMPARE(int(shown.size()), 1);
                QCOMPARE(shown.front().kind, MessageKind::Warning);
                QCOMPARE(shown.front().text, kMandatory + messages.at(i));
                QCOMPARE(focusName(w), fields.at(i));
                QCOMPARE(env->readFile(file).size(), 0);
                set(w, fields.at(i), "12");
            }
            clickOn(w, "btnSalva");
            QCOMPARE(env->messageTexts(), QStringList{kInserted});
        };
        if (driving) withDrivingCalendar(drive);
        else withCourseCalendar(drive);
    }

    void keysPickersAndTheEnterRing()
    {
        saveOwnersAtSeven();
        withDrivingCalendar([&](LessonWindow* w) {
            clickOn(w, "btnAggiungi");
            // The plate is uppercased and its spaces dropped, so "ab 12c " becomes "AB12C".
            typeInto(w, "txtTarga", "ab 12c ");
            QCOMPARE(child<QLineEdit>(w, "txtTarga")->text(), QString("AB12C"));
            // Each picker fills its own field; in this environment both time pickers give the same
            // value.
            clickOn(w, "impData");
            clickOn(w, "impOraInizio");
            clickOn(w, "impOraFine");
            QCOMPARE(child<QLineEdit>(w, "txtData")->text(), QString("15/06/2026"));
            QCOMPARE(child<QLineEdit>(w, "txtOraInizio")->text(), QString("10:30"));
            QCOMPARE(child<QLineEdit>(w, "txtOraFine")->text(), QString("10:30"));
            // The driving calendar has no export button; only the course calendar offers export.
            QVERIFY(!w->findChild<QWidget*>("btnEsporta"));
            // Return from the date walks the driving fields in this order and wraps back to the
            // date.
            const QStringList ring = {"txtOraInizio", "txtOraFine", "txtDurata", "txtVeicolo", "txtTarga",
                                      "txtIstruttore", "txtModulo", "txtData"};
            child<QLineEdit>(w, "txtData")->setFocus();
            QStringList visited;
            for (int i = 0; i < ring.size(); ++i) {
                QTest::keyClick(w->focusWidget(), Qt::Key_Return);
                visited << focusName(w);
            }
            QCOMPARE(visited, ring);
        });
        withCourseCalendar([&](LessonWindow* w) {
            clickOn(w, "btnAggiungi");
            // Absent totals accept digits only, like the enrolment count on the course card.
            typeInto(w, "txtTotAssenti", "1a,2");
            QCOMPARE(child<QLineEdit>(w, "txtTotAssenti")->text(), QString("12"));
            QCOMPARE(child<QLineEdit>(w, "txtArgomento")->maxLength(), 120);
            // The course ring includes txtAssenti and txtAnnotazioni, which saving does not
            // require.
            const QStringList ring = {"txtOraInizio", "txtOraFine", "txtArgomento", "txtAssenti", "txtTotAssenti",
                                      "txtDocente", "txtAnnotazioni", "txtData"};
            child<QLineEdit>(w, "txtData")->setFocus();
            QStringList visited;
            for (int i = 0; i < ring.size(); ++i) {
                QTest::keyClick(w->focusWidget(), Qt::Key_Return);
                visited << focusName(w);
            }
            QCOMPARE(visited, ring);
        });
    }

    // The window stays open after printing. The captured summary's title joins type and code with
    // "  -  ", and its summary has one line per lesson, a rule of 26 dashes and the total.
    void printedListEndsWithTheCount()
    {
        saveOwnersAtSeven();
        {
            Archive archive(env->path("Lezioni_Corso_7.cor"), 677);
            archive.append(courseLesson("02/03/2026", "Segnaletica"));
            archive.append(courseLesson("09/03/2026", "Precedenze"));
        }
        report_output::startCapturing();
        withCourseCalendar([&](LessonWindow* w) {
            QCOMPARE(child<QPushButton>(w, "btnStampa")->text(), QString("Stampa riepilogo"));
            clickOn(w, "btnStampa");
            QVERIFY(w->isVisible());
        });
        const auto captured = report_output::takeCaptured();
        report_output::stopCapturing();
        QCOMPARE(int(captured.size()), 1);
        const report::ReportTemplate& list = captured.front().report;
        QCOMPARE(list.findObject(u"txtTitolo")->text(), QString("Patente B  -  Cod. B-01"));
        const QStringList lines = list.findObject(u"txtRiepilogo")->lines;
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(1).contains("Precedenze"));
        QCOMPARE(lines.at(2), QString(26, '-'));
        QCOMPARE(lines.at(3), QString("TOTALE LEZIONI:    2"));
    }

    // Add is pressed before exporting, yet the export reads the calendar's file, so the single row
    // is the stored lesson with its text, "&" and angle brackets included, kept as written.
    void courseLessonsExportReadsTheCalendarsFile()
    {
        saveOwnersAtSeven();
        {
            Archive archive(env->path("Lezioni_Corso_7.cor"), 677);
            archive.append(courseLesson("02/03/2026", "Segnaletica & <precedenze>"));
        }
        withCourseCalendar([&](LessonWindow* w) {
            clickOn(w, "btnAggiungi");
            SheetRows rows(0);
            const bool shown = whileShown<ExportWindow>(w, "TfrmExpRegLezioni", [&] { clickOn(w, "btnEsporta"); },
                                                        [&](ExportWindow* e) {
                                                            rows = e->rows();
                                                            clickOn(e, "cmdEsci");
                                                        });
            QVERIFY(shown);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0].at(3), QString("Segnaletica & <precedenze>"));
            QCOMPARE(rows[0].at(6), QString("Rossi Mario"));
        });
    }
};

QTEST_MAIN(TestLessonCalendars)
#include "tst_lesson_calendars.moc"

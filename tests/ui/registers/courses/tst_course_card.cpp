// The course card through the real window: the record written byte for byte with its flag, the
// mandatory fields in order, the digits-only enrolment count, the Enter ring, the guards of the
// attendance list and the lesson calendar, the staff pickers, the printed card, and the course
// picked into a student card.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "archive/archive.h"
#include "output/report_output.h"
#include "registers/courses/course_layout.h"
#include "registers/courses/courses_window.h"
#include "registers/staff/staff_layout.h"
#include "registers/students/student_layout.h"
#include "registers/students/students_window.h"
#include "search/list_page.h"
#include "search/search_window.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

// Message shown after the first save of a card not yet in the archive; kChanged follows a later
// save of the same card, and kMandatory is the common prefix to which the missing field's phrase
// is appended.
const QString kInserted = "La scheda corrente \u00e8 stata inserita in archivio.";
const QString kChanged = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const QString kMandatory = "Attenzione: per salvare la scheda \u00e8 necessario indicare ";
// Length in bytes of one stored course record: with one saved card, Corsi.pro is exactly this
// long, and the tests that write the archive directly open it with this size.
const int kRecordSize = 3727;
// Byte offset within the record where the three bytes of the finished flag are compared after each
// save.
const int kFlagOffset = 2218;

// The course layout's text fields in layout order; the Enter ring test relies on this order, with
// 15 names ending at txtNote.
QStringList textFields() { return textFieldNames(courses::kFields); }

// Writes a staff record with only surname and name set, appending to whatever is already at path,
// so the search window lists the people in the order of the calls.
void addStaff(const QString& path, const QString& surname, const QString& name)
{
    Record r(staff::layout());
    r.setText(u"txtCognome", surname);
    r.setText(u"txtNome", name);
    Archive(path, staff::layout().size()).append(r);
}

// Opens a search window with the button, lists every card and double-clicks line `row`.
void pickLine(QWidget* card, const QString& button, const QString& windowClass, int row)
{
    // The first lambda opens the window of windowClass from the card; the second runs while it is
    // shown. The row must be selected before the double-click handler runs, because that handler
    // acts on the selected line and hands its record back to the card.
    const bool shown = whileShown<SearchWindow>(card, windowClass, [&] { clickOn(card, button); },
                                                [&](SearchWindow* w) {
                                                    clickOn(w, "btnCerca");
                                                    w->results()->list()->selectRow(row);
                                                    w->results()->lstRecordsDblClick();
                                                });
    // whileShown returns false when no window of that class appeared, so a picker that opens
    // nothing fails here.
    QVERIFY(shown);
}

}  // namespace

// Qt Test calls init before and cleanup after each slot, so every test gets a fresh environment
// and an empty course card.
class TestCourseCard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmCorsi> card;

    // Position of the loaded card in the archive, counted from 1; it is empty while the card is
    // unsaved or has just been cleared.
    QString position() { return child<QLabel>(card.get(), "lblPosizione")->text(); }
    // chkRicontatta is the box labelled "Corso terminato", as the first test checks; its state is
    // what the flag bytes in the record reflect.
    QCheckBox* finished() { return child<QCheckBox>(card.get(), "chkRicontatta"); }
    // The three fields that saving requires, set in the order the save checks them: code, type,
    // head.
    void fillMandatory()
    {
        card->setText("txtCodiceCor", "B-2026-01");
        card->setText("txtTipologiaCor", "Patente B");
        card->setText("txtResponsabile", "Rossi Mario");
    }

private slots:
    void init()
    {
        // The environment is created before the window and destroyed after it, since cleanup
        // resets the card first.
        env = std::make_unique<TestEnvironment>();
        card = std::make_unique<TfrmCorsi>();
        card->resize(1366, 768);
        card->show();
    }
    void cleanup()
    {
        card.reset();
        env.reset();
    }

    // Every text field's maxLength must equal its layout capacity. cmdNuovo then clears all text
    // fields, the checkbox, the description label and the position, and puts focus back on the
    // code.
    void newCardAndInputLimits()
    {
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Registro Corsi"));
        QCOMPARE(focusName(card.get()), QString("txtCodiceCor"));
        QCOMPARE(finished()->text(), QString("Corso terminato"));
        for (const FieldDef& f : courses::kFields)
            if (f.kind == FieldKind::Text) QCOMPARE(child<QLineEdit>(card.get(), f.name)->maxLength(), f.capacity);
        for (const QString& name : textFields()) card->setText(name, "x");
        finished()->setChecked(true);
        card->setText("lblDesc03", "Programma");
        card->setText("lblPosizione", "3");
        clickOn(card.get(), "cmdNuovo");
        for (const QString& name : textFields()) QCOMPARE(card->text(name), QString());
        QVERIFY(!finished()->isChecked());
        QCOMPARE(card->text("lblDesc03"), QString());
        QCOMPARE(position(), QString());
        QCOMPARE(focusName(card.get()), QString("txtCodiceCor"));
    }

    void cardIsStoredByteForByte()
    {
        // Every field gets a value; the enrolment count is replaced by "18" because that field
        // accepts only digits.
        QMap<QString, QString> values = fullValues(courses::kFields);
        values["txtTotIscritti"] = "18";
        for (auto it = values.begin(); it != values.end(); ++it) card->setText(it.key(), it.value());
        // The venue is typed with surrounding spaces but expected back trimmed, both in the stored
        // bytes and after reloading.
        card->setText("txtSede", "  Via Roma 1  ");
        values["txtSede"] = "Via Roma 1";
        finished()->setChecked(true);
        // With the archive empty, the first save inserts at position 1.
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(position(), QString("1"));

        QByteArray bytes = env->readFile("Corsi.pro");
        QCOMPARE(bytes.size(), kRecordSize);
        // fieldsNotHolding names each field whose stored bytes differ from the expected value, so
        // an empty list means every field was written as expected.
        QCOMPARE(fieldsNotHolding(bytes, courses::kFields, values), QStringList());
        QCOMPARE(bytes.mid(kFlagOffset, 3), QByteArray("\x02\x53\xEC", 3));

        // Saving again rewrites the same record: the message changes to kChanged, the file stays
        // one record long, and only the flag bytes differ.
        finished()->setChecked(false);
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kChanged});
        bytes = env->readFile("Corsi.pro");
        QCOMPARE(bytes.size(), kRecordSize);
        QCOMPARE(bytes.mid(kFlagOffset, 3), QByteArray("\x02\x4E\x6F", 3));

        // The box is checked on a blank card and then cmdPrimo loads record 1; the box ends up
        // unchecked, so loading takes the flag from the file, not from the screen.
        clickOn(card.get(), "cmdNuovo");
        finished()->setChecked(true);
        clickOn(card.get(), "cmdPrimo");
        for (auto it = values.begin(); it != values.end(); ++it) QCOMPARE(card->text(it.key()), it.value());
        QVERIFY(!finished()->isChecked());
    }

    // A code made only of spaces counts as missing. Each save stops at the first missing field in
    // the order code, type, head, shows a single warning, moves focus to that field, and writes
    // nothing, so Corsi.pro is never created.
    void mandatoryFieldsAreCheckedInOrder()
    {
        card->setText("txtResponsabile", "Rossi Mario");
        card->setText("txtTipologiaCor", "Patente B");
        card->setText("txtCodiceCor", "   ");
        clickOn(card.get(), "cmdSalva");
        auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Warning);
        QCOMPARE(shown.front().text, kMandatory + "il codice identificativo del corso.");
        QCOMPARE(focusName(card.get()), QString("txtCodiceCor"));

        card->setText("txtCodiceCor", "B-01");
        card->setText("txtTipologiaCor", "");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "la tipologia di corso."});
        QCOMPARE(focusName(card.get()), QString("txtTipologiaCor"));

        card->setText("txtTipologiaCor", "Patente B");
        card->setText("txtResponsabile", " ");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "il responsabile didattico del corso."});
        QCOMPARE(focusName(card.get()), QString("txtResponsabile"));
        QVERIFY(!QFile::exists(env->path("Corsi.pro")));
    }

    // Letters and commas are refused while typing, so "1a2," leaves "12". Left puts the cursor
    // between the digits, Backspace removes the 1 leaving "2" with the cursor at the start, and
    // Delete then removes the 2.
    void enrolmentCountTakesDigitsOnly()
    {
        typeInto(card.get(), "txtTotIscritti", "1a2,");
        QCOMPARE(card->text("txtTotIscritti"), QString("12"));
        auto* edit = child<QLineEdit>(card.get(), "txtTotIscritti");
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(card->text("txtTotIscritti"), QString("2"));
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(card->text("txtTotIscritti"), QString());
        // Other fields take any text.
        typeInto(card.get(), "txtSede", "Aula 2b");
        QCOMPARE(card->text("txtSede"), QString("Aula 2b"));
    }

    // Return moves focus to the next text field in layout order and wraps from txtNote to
    // txtCodiceCor. Starting on the code, 15 presses visit the other 14 fields and then come back
    // to the code.
    void enterFollowsTheRingAndWraps()
    {
        const QStringList ring = textFields();
        QCOMPARE(ring.size(), 15);
        QCOMPARE(ring.last(), QString("txtNote"));
        child<QLineEdit>(card.get(), "txtCodiceCor")->setFocus();
        QStringList visited;
        for (int i = 0; i < ring.size(); ++i) {
            QTest::keyClick(card->focusWidget(), Qt::Key_Return);
            visited << focusName(card.get());
        }
        QCOMPARE(visited, ring.mid(1) + QStringList{"txtCodiceCor"});
    }

    // Each button checks, in order, that the card is saved and has a code and a type.
    void guardsOfTheCourseButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("notSaved");
        QTest::addColumn<QString>("noCode");
        QTest::addColumn<QString>("noType");
        QTest::newRow("attendance list")
            << "btnRegAllievi"
            << "Attenzione: la visualizzazione dell'elenco dei frequentatori pu\u00f2 avvenire soltanto dopo che la "
               "scheda del corso \u00e8 stata salvata in archivio."
            << "Attenzione: per visualizzare l'elenco dei frequentatori \u00e8 necessario indicare il codice "
               "identificativo del corso."
            << "Attenzione: per visualizzare l'elenco dei frequentatori \u00e8 necessario indicare la tipologia di "
               "corso.";
        QTest::newRow("lesson calendar")
            << "btnRegFrequenza"
            << "Attenzione: la registrazione delle lezioni pu\u00f2 avvenire soltanto dopo che la scheda del corso "
               "\u00e8 stata salvata in archivio."
            << "Attenzione: per accedere al registro delle lezioni \u00e8 necessario indicare il codice "
               "identificativo del corso."
            << "Attenzione: per accedere al registro delle lezioni \u00e8 necessario indicare la tipologia di corso.";
    }
    void guardsOfTheCourseButtons()
    {
        // The messages differ per button, but the guard order is the same: saved first, then code,
        // then type.
        QFETCH(QString, button);
        QFETCH(QString, notSaved);
        QFETCH(QString, noCode);
        QFETCH(QString, noType);
        // A new card with code and type still has to be saved first; with no code and no type the
        // saving message comes first too.
        fillMandatory();
        child<QLineEdit>(card.get(), "txtSede")->setFocus();
        clickOn(card.get(), button);
        auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Warning);
        QCOMPARE(shown.front().text, notSaved);
        // The unsaved warning leaves focus where it was; only the code and type warnings move it.
        QCOMPARE(focusName(card.get()), QString("txtSede"));
        card->setText("txtCodiceCor", "");
        card->setText("txtTipologiaCor", "");
        clickOn(card.get(), button);
        QCOMPARE(env->messageTexts(), QStringList{notSaved});

        fillMandatory();
        clickOn(card.get(), "cmdSalva");
        // Calling messages() takes the pending messages, here the insert confirmation, so the next
        // messageTexts holds only the guard's warning.
        env->messages();
        // A code of a single space is treated as missing. With both code and type empty, only the
        // code warning is shown.
        card->setText("txtCodiceCor", " ");
        card->setText("txtTipologiaCor", "");
        clickOn(card.get(), button);
        QCOMPARE(env->messageTexts(), QStringList{noCode});
        QCOMPARE(focusName(card.get()), QString("txtCodiceCor"));
        card->setText("txtCodiceCor", "B-2026-01");
        clickOn(card.get(), button);
        QCOMPARE(env->messageTexts(), QStringList{noType});
        QCOMPARE(focusName(card.get()), QString("txtTipologiaCor"));
    }

    // Each teacher pick appends "Surname Name" after ", ". A field holding only spaces counts as
    // empty, so no leading comma appears. Staff names are trimmed (" Rossi " and "Mario " give
    // "Rossi Mario"), and picking the same person again appends a duplicate.
    void teachersAreAppendedAndTheHeadReplaced()
    {
        const QString staffPath = env->path(staff::kArchiveName);
        addStaff(staffPath, " Rossi ", "Mario ");
        addStaff(staffPath, "Bianchi", "Anna");
        addStaff(staffPath, "Verdi", "Luca");
        fillMandatory();
        card->setText("txtDocenti", "   ");
        for (int row : {0, 1, 2}) pickLine(card.get(), "impDocenti", "TfrmTrovaIstruttori", row);
        QCOMPARE(card->text("txtDocenti"), QString("Rossi Mario, Bianchi Anna, Verdi Luca"));
        pickLine(card.get(), "impDocenti", "TfrmTrovaIstruttori", 0);
        QCOMPARE(card->text("txtDocenti"), QString("Rossi Mario, Bianchi Anna, Verdi Luca, Rossi Mario"));

        // The head picker replaces the field instead of appending. Picking never saves: the
        // position stays empty and no course file is written.
        pickLine(card.get(), "impResponsabile", "TfrmTrovaIstruttori", 1);
        QCOMPARE(card->text("txtResponsabile"), QString("Bianchi Anna"));
        QCOMPARE(position(), QString());
        QVERIFY(!QFile::exists(env->path("Corsi.pro")));
    }

    // 240 characters plus ", Bianchi Anna" make 254, all kept on screen. Only the first 250 reach
    // the file: the 251 bytes at that offset are compared with storedField's encoding of the cut
    // text for a 250-character field.
    void aLongListOfTeachersIsShownWholeAndStoredCut()
    {
        addStaff(env->path(staff::kArchiveName), "Bianchi", "Anna");
        fillMandatory();
        const QString before = QString(240, 'd');
        card->setText("txtDocenti", before);
        pickLine(card.get(), "impDocenti", "TfrmTrovaIstruttori", 0);
        const QString whole = before + ", Bianchi Anna";
        QCOMPARE(card->text("txtDocenti"), whole);
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(env->readFile("Corsi.pro").mid(1214, 251), storedField(whole.left(250).toLatin1(), 250));
    }

    void printedCardCarriesTheFieldsOnScreen()
    {
        // Between startCapturing and stopCapturing, reports are collected rather than output, and
        // takeCaptured returns them with the action that was asked for.
        report_output::startCapturing();
        fillMandatory();
        card->setText("txtNote", "  Aula magna ");
        finished()->setChecked(true);
        QString caption;
        const bool shown = whileShown<QDialog>(card.get(), "TfrmStampaCorso", [&] { clickOn(card.get(), "cmdStampa"); },
                                               [&](QDialog* w) {
                                                   caption = w->windowTitle();
                                                   clickOn(w, "btnStampa");
                                               });
        QVERIFY(shown);
        QCOMPARE(caption, QString(" Stampa scheda"));
        const auto captured = report_output::takeCaptured();
        report_output::stopCapturing();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(int(captured.front().action), int(report_output::Action::Print));
        const QMap<QString, QString> texts = captured.front().report.texts();
        QCOMPARE(texts.value("txtTitolo"), QString("SCHEDA CORSO"));
        QCOMPARE(texts.value("txtCodiceCor"), QString("B-2026-01"));
        // The printed note is trimmed, like the stored one.
        QCOMPARE(texts.value("txtNote"), QString("Aula magna"));
        // The box is checked, yet no printed text holds the flag's stored value "Sì".
        for (const QString& text : texts) QVERIFY(!text.contains(QStringLiteral("S\u00ec")));
    }

    void hintsOfTheCardsOwnControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("find") << "cmdTrova" << "Trova una scheda in archivio.";
        QTest::newRow("in progress") << "cmdCorsiOra" << "Visualizza il riepilogo dei corsi non ancora terminati.";
        QTest::newRow("attach") << "cmdFile" << "Allega file alla scheda corrente.";
        QTest::newRow("print") << "cmdStampa" << "Stampa la scheda corrente.";
        QTest::newRow("export") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la guida in linea.";
        QTest::newRow("head") << "impResponsabile" << "Importa i dati dall'archivio del personale didattico.";
        QTest::newRow("teachers") << "impDocenti" << "Importa i dati dall'archivio del personale didattico.";
        QTest::newRow("attendees") << "btnRegAllievi"
                                   << "Visualizza e stampa l'elenco dei frequentatori del corso attingendo i dati dal "
                                      "registro degli allievi.";
        QTest::newRow("calendar") << "btnRegFrequenza" << "Registra o riepiloga il calendario delle lezioni del corso.";
        QTest::newRow("finished") << "chkRicontatta" << "Spunta questa casella per annotare che il corso \u00e8 terminato.";
    }
    void hintsOfTheCardsOwnControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        // A synthetic Enter event on the control is enough to set the info panel's text; no mouse
        // movement is needed.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child(card.get(), control), &enter);
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), hint);
    }

    void courseSearchLoadsTheChosenCard()
    {
        Archive archive(env->path("Corsi.pro"), kRecordSize);
        for (const char* code : {"A-01", "B-02"}) {
            Record r(courses::layout());
            r.setText(u"txtCodiceCor", QString::fromLatin1(code));
            r.setText(u"txtTipologiaCor", QStringLiteral("Patente"));
            r.setText(u"chkRicontatta", QStringLiteral("S\u00ec"));
            archive.append(r);
        }
        pickLine(card.get(), "cmdTrova", "TfrmTrovaCorsi", 1);
        QCOMPARE(card->text("txtCodiceCor"), QString("B-02"));
        QCOMPARE(position(), QString("2"));
        QVERIFY(finished()->isChecked());
    }

    // The student card's course picker fills the five course fields and nothing else.
    void coursePickedIntoAStudentCard()
    {
        {
            // The block ends the Archive object before the student window is built.
            Record r(courses::layout());
            r.setText(u"txtCodiceCor", QStringLiteral("B-2026-01"));
            r.setText(u"txtTipologiaCor", QStringLiteral("Patente B"));
            r.setText(u"txtResponsabile", QStringLiteral("Rossi Mario"));
            r.setText(u"txtDataInizio", QStringLiteral("01/03/2026"));
            r.setText(u"txtDataTermine", QStringLiteral("30/06/2026"));
            r.setText(u"txtSede", QStringLiteral("Via Roma 1"));
            r.setText(u"txtNote", QStringLiteral("nota del corso"));
            Archive(env->path("Corsi.pro"), kRecordSize).append(r);
        }
        // The student card already holds its own name, notes, number and position. After the pick,
        // only the five course fields have changed. The course's venue and notes are not copied,
        // and no student archive is written, because picking does not save.
        TfrmAllievi student;
        student.show();
        student.setText("txtAllievo", "VERDI ANNA");
        student.setText("txtNote", "nota dell'allievo");
        student.setText("txtNumIsc", "77");
        student.setText("lblPosizione", "4");
        pickLine(&student, "impCorso", "TfrmTrovaCorsi", 0);
        QCOMPARE(student.text("txtCodiceCor"), QString("B-2026-01"));
        QCOMPARE(student.text("txtTipologiaCor"), QString("Patente B"));
        QCOMPARE(student.text("txtResponsabile"), QString("Rossi Mario"));
        QCOMPARE(student.text("txtDataInizio"), QString("01/03/2026"));
        QCOMPARE(student.text("txtDataTermine"), QString("30/06/2026"));
        QCOMPARE(student.text("txtAllievo"), QString("VERDI ANNA"));
        QCOMPARE(student.text("txtNote"), QString("nota dell'allievo"));
        QCOMPARE(student.text("txtNumIsc"), QString("77"));
        QCOMPARE(child<QLabel>(&student, "lblPosizione")->text(), QString("4"));
        QVERIFY(!QFile::exists(env->path(students::kArchiveName)));
    }
};

QTEST_MAIN(TestCourseCard)
#include "tst_course_card.moc"

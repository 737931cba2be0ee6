// The schedule through the real window: the start panel with the year and the reminder at every
// showing, the card on a year's archive with its drop-down fields, amount, checks in order, the
// record written byte for byte, duplication, the pickers, the search and the printed card.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "archive/archive.h"
#include "output/report_output.h"
#include "platform/environment.h"
#include "platform/sound.h"
#include "registers/fleet/fleet_layout.h"
#include "registers/schedule/schedule_layout.h"
#include "registers/schedule/schedule_window.h"
#include "registers/staff/staff_layout.h"
#include "registers/students/student_layout.h"
#include "search/list_page.h"
#include "search/search_window.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

// Each stored card takes this many bytes in a year's archive, so a year's file size divided by it
// gives the number of cards written, as in 2 * kRecordSize after a duplication.
const int kRecordSize = 1174;
const QString kSaved = "La scheda corrente \u00e8 stata salvata in archivio.";
// The save check appends the missing item to this prefix, for example "il giorno della scadenza.",
// so each check's message is kMandatory plus its own ending.
const QString kMandatory = "Attenzione: per salvare la scheda \u00e8 necessario indicare ";

// A stored deadline of the current test year 2026.
Record deadline(const QString& date, const QString& notice, const QString& reason)
{
    // Builds the record straight from the schedule layout, with no window involved. The month name
    // comes from the two digits after the first slash: "20/06/2026" gives "06", index 5 in
    // schedule::months(). deadline itself checks nothing, so "31/02/2026" is stored as written.
    // The time is fixed at 10:15, which the search test expects in its list line.
    Record r(schedule::layout());
    r.setText(u"txtGiorno", date.left(2));
    r.setText(u"txtMese", schedule::months().at(date.mid(3, 2).toInt() - 1));
    r.setText(u"lblAnno", date.right(4));
    r.setText(u"lblData", date);
    r.setText(u"txtOreApp", QStringLiteral("10"));
    r.setText(u"txtMinutiApp", QStringLiteral("15"));
    r.setText(u"lblOra", QStringLiteral("10:15"));
    r.setText(u"txtAvviso", notice);
    r.setText(u"txtResponsabile", QStringLiteral("Rossi Mario"));
    r.setText(u"txtCausale", reason);
    r.setText(u"txtCosto", QStringLiteral("0,00"));
    r.setText(u"chkDaConfermare", QStringLiteral("No"));
    r.setText(u"chkEffettuata", QStringLiteral("No"));
    return r;
}

}  // namespace

// Each slot gets a fresh TestEnvironment and print capture from init. The window is built only
// when the slot calls show(), so a slot can write archive files first and the window finds them at
// its first showing.
class TestScheduleCard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmScadenzario> card;

    // Empty while the card is new or unsaved; after saving or loading it is the card's place in
    // the archive, "1" for the first.
    QString position() { return child<QLabel>(card.get(), "lblPosizione")->text(); }
    QComboBox* combo(const QString& name) { return child<QComboBox>(card.get(), name); }
    // Both panels are checked, because the start panel being visible alone would not show that the
    // card area stayed hidden.
    bool onStartPanel() { return child(card.get(), "panAvvio")->isVisible() && !child(card.get(), "panContainer")->isVisible(); }
    void show()
    {
        // A new window each call, so each slot starts from the first showing, with its archive
        // creation and reminder check.
        card = std::make_unique<TfrmScadenzario>();
        card->resize(1366, 768);
        card->show();
        // Focus moves between fields, and fields are left, only in the active window.
        QApplication::setActiveWindow(card.get());
    }
    void open(const QString& year)
    {
        // Opening uses env->path(year + ".sca"), the same path that writeYear and readFile use.
        child<QLineEdit>(card.get(), "txtAnno")->setText(year);
        clickOn(card.get(), "btnApri");
    }
    void choose(const QString& name, const QString& entry)
    {
        QComboBox* c = combo(name);
        // If the entry is missing, findText gives -1 and the combo ends up with no current item.
        c->setCurrentIndex(c->findText(entry));
    }
    // The defaults give 05 Marzo at 09:30, which the offsets test later expects as "05/03/2018"
    // and "09:30" in the stored record.
    void fillMandatory(const QString& day = "05", const QString& month = "Marzo")
    {
        choose("txtGiorno", day);
        choose("txtMese", month);
        choose("txtOreApp", "09");
        choose("txtMinutiApp", "30");
        card->setText("txtAvviso", "3");
        card->setText("txtResponsabile", "Rossi Mario");
        card->setText("txtCausale", "Tagliando");
    }
    void writeYear(const QString& year, const std::vector<Record>& records)
    {
        // Writes the archive directly with the record size the window uses. The Archive object
        // ends with this call, before any window opens the file.
        Archive archive(env->path(year + ".sca"), kRecordSize);
        for (const Record& r : records) archive.append(r);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Print requests are collected here so that a slot can read them back with
        // report_output::takeCaptured.
        report_output::startCapturing();
    }
    void cleanup()
    {
        report_output::stopCapturing();
        // The window is destroyed before the environment it was created under.
        card.reset();
        env.reset();
    }

    void startPanelAtEveryShowingCreatesThisYearsArchive()
    {
        show();
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Scadenzario attivit\u00e0"));
        QVERIFY(onStartPanel());
        // The year field starts at the test environment's current year. The calendar and the
        // printed footer both show today as 15/06/2026.
        QCOMPARE(child<QLineEdit>(card.get(), "txtAnno")->text(), QString("2026"));
        QCOMPARE(focusName(card.get()), QString("txtAnno"));
        QCOMPARE(child<QCalendarWidget>(card.get(), "calAppuntamenti")->selectedDate(), QDate(2026, 6, 15));
        // No archive for this year: it is created empty and nothing is imminent.
        QVERIFY(QFile::exists(env->path("2026.sca")));
        // The file exists with zero bytes, so the window created it and wrote no card.
        QCOMPARE(env->readFile("2026.sca").size(), 0);
        QVERIFY(child(card.get(), "imgAssenti")->isVisible());
        QVERIFY(!child(card.get(), "imgPresenti")->isVisible());
        QVERIFY(!child<QPushButton>(card.get(), "btnOK")->isEnabled());
        // With no imminent deadline no sound command is recorded at all, not even a stop.
        QCOMPARE(SoundPlayer::takeRecorded(), QStringList());

        open("2018");
        // After opening, the title gets " anno " and the year appended.
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Scadenzario attivit\u00e0 anno 2018"));
        QVERIFY(!child(card.get(), "panAvvio")->isVisible());
        QCOMPARE(card->text("lblFile"), env->path("2018.sca"));
        // Leaving returns to the start panel for the next showing.
        clickOn(card.get(), "cmdEsci");
        // cmdEsci hides the window; it is not destroyed, and the next show() reuses the same
        // object.
        QVERIFY(!card->isVisible());
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Scadenzario attivit\u00e0"));
        card->show();
        QVERIFY(onStartPanel());
    }

    void reminderShowsTheImminentDeadlinesWithASoundStoppedOnLeaving()
    {
        // The sound file only has to exist. SoundPlayer records the command with the file's path,
        // so its content is never checked.
        env->writeFile("Avviso.mp3", QByteArray("ID3"));
        // With today at 15/06/2026, 20/06 is five days away. The card with notice 5 (VICINA) is
        // expected to make the reminder appear, while LONTANA with notice 2 does not. The
        // impossible date ROTTA must not stop the check.
        writeYear("2026", {deadline("20/06/2026", "2", "LONTANA"), deadline("31/02/2026", "5", "ROTTA"),
                           deadline("20/06/2026", "5", "VICINA")});
        show();
        QVERIFY(child(card.get(), "imgPresenti")->isVisible());
        QVERIFY(!child(card.get(), "imgAssenti")->isVisible());
        QVERIFY(child<QPushButton>(card.get(), "btnOK")->isEnabled());
        QCOMPARE(SoundPlayer::takeRecorded(), QStringList{"play " + env->path("Avviso.mp3")});
        // Leaving through imgEsci records exactly one "stop" after the earlier "play".
        clickOn(card.get(), "imgEsci");
        QCOMPARE(SoundPlayer::takeRecorded(), QStringList{"stop"});

        // The next showing checks again: the next day nothing is imminent any more.
        environment::setToday(QDate(2026, 6, 21));
        // Showing again repeats the check against the new today, 21/06, which is after the 20/06
        // deadline.
        card->show();
        QVERIFY(child(card.get(), "imgAssenti")->isVisible());
        QVERIFY(!child<QPushButton>(card.get(), "btnOK")->isEnabled());
        QCOMPARE(SoundPlayer::takeRecorded(), QStringList());
    }

    void withoutTheSoundFileTheReminderIsSilent()
    {
        // A notice of 0 on today's date is enough to be imminent, yet with no Avviso.mp3 nothing
        // is played.
        writeYear("2026", {deadline("15/06/2026", "0", "OGGI")});
        show();
        QVERIFY(child(card.get(), "imgPresenti")->isVisible());
        QCOMPARE(SoundPlayer::takeRecorded(), QStringList());
    }

    void yearTakesFourDigitsOnly()
    {
        show();
        auto* year = child<QLineEdit>(card.get(), "txtAnno");
        year->clear();
        // Only digits are kept: "2a0.1" becomes "201".
        typeInto(card.get(), "txtAnno", "2a0.1");
        QCOMPARE(year->text(), QString("201"));
        // Return moves focus to the open button without opening, so the length check happens on
        // the click.
        QTest::keyClick(year, Qt::Key_Return);
        QCOMPARE(focusName(card.get()), QString("btnApri"));
        clickOn(card.get(), "btnApri");
        QCOMPARE(env->messageTexts(), QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        // After the warning focus goes back to the year field, and the window stays on the start
        // panel.
        QCOMPARE(focusName(card.get()), QString("txtAnno"));
        QVERIFY(onStartPanel());
    }

    void newCardDefaultsAndListOnlyFields()
    {
        show();
        open("2018");
        // A new card shows the open year in lblAnno; lblData stays hidden until a date is saved.
        QCOMPARE(card->text("lblAnno"), QString("2018"));
        QVERIFY(child(card.get(), "lblAnno")->isVisible());
        QVERIFY(!child(card.get(), "lblData")->isVisible());
        QCOMPARE(card->text("txtGiorno"), QString());
        QCOMPARE(card->text("txtOreApp"), QString("00"));
        QCOMPARE(card->text("txtMinutiApp"), QString("00"));
        QCOMPARE(card->text("txtCosto"), QString("0,00"));
        QCOMPARE(position(), QString());
        QCOMPARE(focusName(card.get()), QString("txtGiorno"));
        // Days 1 to 31, months January to December at indexes 0 to 11, hours 00 to 23, minutes 00
        // to 59.
        QCOMPARE(combo("txtGiorno")->count(), 31);
        QCOMPARE(combo("txtMese")->itemText(11), QString("Dicembre"));
        QCOMPARE(combo("txtOreApp")->itemText(23), QString("23"));
        QCOMPARE(combo("txtMinutiApp")->count(), 60);

        // Typed characters have no effect; what Backspace leaves of an entry goes on leaving.
        typeInto(card.get(), "txtGiorno", "9");
        QCOMPARE(card->text("txtGiorno"), QString());
        choose("txtGiorno", "12");
        combo("txtGiorno")->setFocus();
        QTest::keyClick(combo("txtGiorno"), Qt::Key_End);
        QTest::keyClick(combo("txtGiorno"), Qt::Key_Backspace);
        // End then Backspace on "12" removes the last digit and leaves "1".
        QCOMPARE(card->text("txtGiorno"), QString("1"));
        card->setText("txtCausale", "x");
        combo("txtMese")->setFocus();
        QCOMPARE(card->text("txtGiorno"), QString());
        choose("txtMese", "Aprile");
        child(card.get(), "txtAvviso")->setFocus();
        QCOMPARE(card->text("txtMese"), QString("Aprile"));
        typeInto(card.get(), "txtAvviso", "1a5");
        // The notice keeps digits only: "1a5" becomes "15".
        QCOMPARE(card->text("txtAvviso"), QString("15"));
        typeInto(card.get(), "txtTarga", "ab 12");
        // The plate is upper-cased and its space dropped: "ab 12" becomes "AB12".
        QCOMPARE(card->text("txtTarga"), QString("AB12"));
    }

    void amountIsNormalisedOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The amount always shows two or more decimals after a comma: "5" gains ",00".
        QTest::newRow("whole") << "5" << "5,00";
        // A leading comma gets a zero before it: ",5" becomes "0,50".
        QTest::newRow("comma first") << ",5" << "0,50";
        QTest::newRow("empty") << "" << "0,00";
        // Five decimals are rounded to four: 3,14159 becomes 3,1416.
        QTest::newRow("four decimals") << "3,14159" << "3,1416";
    }
    void amountIsNormalisedOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        show();
        open("2018");
        // The field starts at "0,00", so it is cleared first and the typed text alone is
        // normalised.
        child<QLineEdit>(card.get(), "txtCosto")->clear();
        typeInto(card.get(), "txtCosto", typed);
        // Moving focus to another field is what triggers the normalising.
        child(card.get(), "txtLuogo")->setFocus();
        QCOMPARE(card->text("txtCosto"), shown);
    }

    void enterRingFollowsTheCard()
    {
        show();
        open("2018");
        // Focus starts on txtGiorno after opening, so the first Return goes to txtMese and the
        // twentieth comes back to txtGiorno.
        const QStringList ring = {"txtMese",     "txtOreApp",     "txtMinutiApp", "txtAvviso",      "txtResponsabile",
                                  "txtCodFisc",  "txtRecapito",   "txtAllievo",   "txtCodFiscPro",  "txtPreferenziale",
                                  "txtVeicolo",  "txtMarca",      "txtTarga",     "txtAttivita",    "txtCausale",
                                  "txtOfficina", "txtCosto",      "txtLuogo",     "txtNote",        "txtGiorno"};
        QStringList visited;
        for (int i = 0; i < ring.size(); ++i) {
            QTest::keyClick(card->focusWidget(), Qt::Key_Return);
            visited << focusName(card.get());
        }
        QCOMPARE(visited, ring);
    }

    void checksStopTheSaveInOrder()
    {
        show();
        open("2018");
        // The hour combo defaults to "00", so it is emptied here to reach the hour check.
        combo("txtOreApp")->setCurrentIndex(-1);
        combo("txtOreApp")->setEditText(QString());
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "il giorno della scadenza."});
        QCOMPARE(focusName(card.get()), QString("txtGiorno"));
        choose("txtGiorno", "31");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "il mese della scadenza."});
        QCOMPARE(focusName(card.get()), QString("txtMese"));
        choose("txtMese", "Aprile");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "l'ora dell'appuntamento."});
        QCOMPARE(focusName(card.get()), QString("txtOreApp"));
        // 31 April passes the day, month and hour checks and reaches the date check.
        fillMandatory("31", "Aprile");
        // The empty amount is normalised back to "0,00" even though the save is refused.
        card->setText("txtCosto", "");
        clickOn(card.get(), "cmdSalva");
        const auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Plain);
        // The message uses "\n\r" pairs, not "\r\n", between its two parts.
        QCOMPARE(shown.front().text, QString("Attenzione: la data 31/04/2018 non esiste.\n\r\n\r"
                                             "Per poter salvare la scheda \u00e8 necessario indicare una data valida."));
        QCOMPARE(focusName(card.get()), QString("txtGiorno"));
        QCOMPARE(card->text("txtCosto"), QString("0,00"));
        // A refused save writes nothing and the card keeps no position.
        QCOMPARE(env->readFile("2018.sca").size(), 0);
        QCOMPARE(position(), QString());
    }

    void leapDayOnlyInALeapYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("stored");
        QTest::newRow("2020") << "2020" << true;
        QTest::newRow("2018") << "2018" << false;
    }
    void leapDayOnlyInALeapYear()
    {
        QFETCH(QString, year);
        QFETCH(bool, stored);
        show();
        open(year);
        fillMandatory("29", "Febbraio");
        clickOn(card.get(), "cmdSalva");
        // 29 February is accepted in 2020, so one record is written. In 2018 the save is refused,
        // the file stays empty and lblData stays blank.
        QCOMPARE(env->readFile(year + ".sca").size(), stored ? kRecordSize : 0);
        QCOMPARE(card->text("lblData"), stored ? "29/02/" + year : QString());
    }

    void fullCardIsStoredAtItsOffsets()
    {
        show();
        open("2018");
        fillMandatory();
        QMap<QString, QString> values;
        for (const FieldDef& f : schedule::kFields) {
            const QString name = QString::fromLatin1(f.name);
            // Every plain text field that is not a combo gets its own name, two non-ASCII
            // characters that cp1252 encodes as one byte each, and a run of Z, cut to the field's
            // capacity. So each field is filled exactly to its limit and a shift of one byte in
            // any field shows up.
            if (f.kind == FieldKind::Text && !card->findChild<QComboBox*>(name)) values[name] = (name + "-\u00e0\u20ac-" + QString(300, 'Z')).left(f.capacity);
        }
        // These fields take digits, a set number format, or upper case, so they get values that
        // pass unchanged.
        values["txtAvviso"] = "10";
        values["txtCosto"] = "12,50";
        values["txtCodFisc"] = "RSSMRA80A01H501U";
        values["txtTarga"] = "AB123CD";
        for (auto it = values.begin(); it != values.end(); ++it) card->setText(it.key(), it.value());
        child<QCheckBox>(card.get(), "chkEffettuata")->setChecked(true);
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kSaved});
        QCOMPARE(position(), QString("1"));

        // The combos and labels were set by fillMandatory and by the save, not by setText. Their
        // expected text is added here: lblData joins day, month number and year, and lblOra joins
        // hours and minutes.
        values["txtGiorno"] = "05";
        values["txtMese"] = "Marzo";
        values["lblAnno"] = "2018";
        values["lblData"] = "05/03/2018";
        values["txtOreApp"] = "09";
        values["txtMinutiApp"] = "30";
        values["lblOra"] = "09:30";
        QByteArray bytes = env->readFile("2018.sca");
        QCOMPARE(bytes.size(), kRecordSize);
        // Each field takes its capacity plus one byte, so offsets add up in kFields order. The
        // date, for example, sits at 19 with 11 bytes for a capacity of 10.
        int offset = 0;
        for (const FieldDef& f : schedule::kFields) {
            if (f.kind != FieldKind::Flag) {
                const QByteArray expected = storedField(cp1252::encode(values[QString::fromLatin1(f.name)]), f.capacity);
                QVERIFY2(bytes.mid(offset, f.capacity + 1) == expected, f.name);
            }
            offset += f.capacity + 1;
        }
        // The loop skips Flag fields, so the last six bytes, from 1168 up to the record size 1174,
        // are compared as one fixed sequence.
        QCOMPARE(bytes.mid(1168, 6), QByteArray("\x02No\x02\x53\xEC", 6));

        // Saved again: overwritten in place; then reloaded as stored.
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{"Le modifiche apportate alla scheda corrente sono state salvate in archivio."});
        // Saving a loaded card overwrites its record in place, so the file still holds exactly one
        // record.
        QCOMPARE(env->readFile("2018.sca").size(), kRecordSize);
        // A new card keeps the open year. cmdPrimo then reloads record 1, and every value must
        // read back exactly as set.
        clickOn(card.get(), "cmdNuovo");
        QCOMPARE(card->text("lblAnno"), QString("2018"));
        clickOn(card.get(), "cmdPrimo");
        for (auto it = values.begin(); it != values.end(); ++it) QCOMPARE(card->text(it.key()), it.value());
        QVERIFY(child<QCheckBox>(card.get(), "chkEffettuata")->isChecked());
    }

    void duplicateGivesANewDateAndTime()
    {
        show();
        open("2018");
        fillMandatory();
        // Duplicating is refused while the card is not yet in the archive.
        clickOn(card.get(), "cmdDuplica");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa \u00e8 "
                             "stata inserita in archivio."});
        clickOn(card.get(), "cmdSalva");
        // Reading the messages drops the save confirmation, so only the duplication message is
        // compared next.
        env->messages();
        clickOn(card.get(), "cmdDuplica");
        QCOMPARE(env->messageTexts(),
                 QStringList{"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                             "Al termine premere Salva per inserire la scheda in archivio."});
        QCOMPARE(position(), QString());
        // The duplicate loses its date and time, which go back to blank and "00", and keeps the
        // rest, such as the reason.
        QCOMPARE(card->text("txtGiorno"), QString());
        QCOMPARE(card->text("txtMese"), QString());
        QCOMPARE(card->text("txtOreApp"), QString("00"));
        QCOMPARE(card->text("txtMinutiApp"), QString("00"));
        QCOMPARE(card->text("txtCausale"), QString("Tagliando"));
        QCOMPARE(focusName(card.get()), QString("txtGiorno"));
        choose("txtGiorno", "05");
        choose("txtMese", "Aprile");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kSaved});
        QCOMPARE(position(), QString("2"));
        const QByteArray bytes = env->readFile("2018.sca");
        QCOMPARE(bytes.size(), 2 * kRecordSize);
        // In each record the date sits at offset 19 and the time at 36. The second record starts
        // one kRecordSize later and keeps "00:00" because the time was not chosen again.
        QCOMPARE(bytes.mid(19, 11), storedField("05/03/2018", 10));
        QCOMPARE(bytes.mid(kRecordSize + 19, 11), storedField("05/04/2018", 10));
        QCOMPARE(bytes.mid(kRecordSize + 36, 6), storedField("00:00", 5));
    }

    void pickersFillTheirThreeFields_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("staff") << "impResponsabile" << "TfrmTrovaIstruttori"
                               << QStringList{"txtResponsabile", "txtCodFisc", "txtRecapito"}
                               << QStringList{"Rossi Mario", "RSSMRA80A01H501U", "333 1234567"};
        QTest::newRow("student") << "impAllievo" << "TfrmTrovaAllievi"
                                 << QStringList{"txtAllievo", "txtCodFiscPro", "txtPreferenziale"}
                                 << QStringList{"Bianchi Anna", "BNCNNA90A41H501X", "0521 998877"};
        QTest::newRow("vehicle") << "impVeicolo" << "TfrmTrovaFlotta" << QStringList{"txtVeicolo", "txtMarca", "txtTarga"}
                                 << QStringList{"Autovettura", "Fiat Panda", "AB123CD"};
    }
    void pickersFillTheirThreeFields()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QStringList, targets);
        QFETCH(QStringList, values);
        {
            // The block ends each Archive before the window opens, with one record in each
            // register for the pickers to find.
            Archive staffArchive(env->path(staff::kArchiveName), staff::layout().size());
            Record s(staff::layout());
            s.setText(u"txtCognome", QStringLiteral("Rossi"));
            s.setText(u"txtNome", QStringLiteral("Mario"));
            s.setText(u"txtCodFisc", QStringLiteral("RSSMRA80A01H501U"));
            s.setText(u"txtRecapito", QStringLiteral("333 1234567"));
            staffArchive.append(s);
            Archive studentArchive(env->path(students::kArchiveName), students::layout().size());
            Record a(students::layout());
            a.setText(u"txtAllievo", QStringLiteral("Bianchi Anna"));
            a.setText(u"txtCodFiscPro", QStringLiteral("BNCNNA90A41H501X"));
            a.setText(u"txtPreferenziale", QStringLiteral("0521 998877"));
            studentArchive.append(a);
            Archive fleetArchive(env->path(fleet::kArchiveName), fleet::layout().size());
            Record v(fleet::layout());
            v.setText(u"txtVeicolo", QStringLiteral("Autovettura"));
            // Make and model are stored apart; the vehicle picker is expected to join them as
            // "Fiat Panda" in txtMarca.
            v.setText(u"txtMarca", QStringLiteral("Fiat"));
            v.setText(u"txtModello", QStringLiteral("Panda"));
            v.setText(u"txtTarga", QStringLiteral("AB123CD"));
            fleetArchive.append(v);
        }
        show();
        open("2018");
        // A field the picker does not touch, checked afterwards to show it was left as it was.
        card->setText("txtNote", "nota");
        QString tag;
        const bool shown = whileShown<SearchWindow>(card.get(), window, [&] { clickOn(card.get(), button); },
                                                    [&](SearchWindow* w) {
                                                        tag = child<QLabel>(w, "lblMemory")->text();
                                                        clickOn(w, "btnCerca");
                                                        // Row 0 is the single record of that register; the
                                                        // double-click carries it back into the card.
                                                        w->results()->list()->selectRow(0);
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(shown);
        QCOMPARE(tag, QString("scadenzario"));
        for (int i = 0; i < targets.size(); ++i) QCOMPARE(card->text(targets[i]), values[i]);
        QCOMPARE(card->text("txtNote"), QString("nota"));
        // Picking fills fields only, so the card stays unsaved with no position.
        QCOMPARE(position(), QString());
    }

    void searchLoadsTheCardOfTheOpenYear()
    {
        writeYear("2018", {deadline("05/03/2018", "0", "Tagliando"), deadline("07/03/2018", "0", "Assicurazione")});
        // The 2019 card matches "/03/" too, but the search is expected to read only the open year,
        // so two lines result.
        writeYear("2019", {deadline("05/03/2019", "0", "Tagliando del 2019")});
        show();
        open("2018");
        QStringList lines;
        const bool shown = whileShown<SearchWindow>(card.get(), "TfrmTrovaScadenzario", [&] { clickOn(card.get(), "cmdTrova"); },
                                                    [&](SearchWindow* w) {
                                                        QCOMPARE(w->windowTitle(), QString(" Trova scadenze attivit\u00e0 in archivio"));
                                                        QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("Scadenzario"));
                                                        w->filter(0)->setText("/03/");
                                                        clickOn(w, "btnCerca");
                                                        lines = w->results()->lines().toStringList();
                                                        // Row 1 is the second 2018 card, so it loads at
                                                        // position 2 with its own date and month.
                                                        w->results()->list()->selectRow(1);
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(shown);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("Data: 05/03/2018  Ora: 10:15  Resp. Rossi Mario"));
        QCOMPARE(card->text("txtCausale"), QString("Assicurazione"));
        QCOMPARE(card->text("lblData"), QString("07/03/2018"));
        QCOMPARE(card->text("txtMese"), QString("Marzo"));
        QCOMPARE(position(), QString("2"));
    }

    void printedCardShowsTheScreen()
    {
        show();
        open("2018");
        fillMandatory();
        // Leading and trailing spaces in the note are expected to be trimmed in print.
        card->setText("txtNote", "  Portare il libretto  ");
        child<QCheckBox>(card.get(), "chkDaConfermare")->setChecked(true);
        clickOn(card.get(), "cmdStampa");
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured[0].action, report_output::Action::Print);
        const QMap<QString, QString> printed = captured[0].report.texts();
        QCOMPARE(printed.value("txtTitolo"), QString("SCHEDA SCADENZA O APPUNTAMENTO"));
        // The printed date joins the day, the month name and the year, rather than the stored
        // "05/03/2018".
        QCOMPARE(printed.value("txtCampo01"), QString("05 Marzo 2018"));
        QCOMPARE(printed.value("txtCampo02"), QString("09:30"));
        QCOMPARE(printed.value("titCampo18"), QString("Note:"));
        QCOMPARE(printed.value("txtCampo18"), QString("Portare il libretto"));
        QCOMPARE(printed.value("txtCampo19"), QString("S\u00ec"));
        QCOMPARE(printed.value("txtCampo20"), QString("No"));
        QCOMPARE(printed.value("txtCalce"), QString("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
        // Printing does not save, so the archive stays empty.
        QCOMPARE(env->readFile("2018.sca").size(), 0);
    }
};

// One QApplication runs all slots, with init and cleanup around each.
QTEST_MAIN(TestScheduleCard)
#include "tst_schedule_card.moc"

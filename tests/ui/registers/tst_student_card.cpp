// The student card through the real window: saving, browsing, the mandatory fields, field
// behaviour, attachments and duplication, with the bytes checked in the archive file.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "archive/attachments_dialog.h"
#include "platform/environment.h"
#include "platform/file_dialogs.h"
#include "registers/students/student_layout.h"
#include "registers/students/students_window.h"
#include "ui_test_support.h"

namespace {

// Exercises the student card window through its buttons and fields, checking the messages shown,
// where focus goes and the exact bytes the card writes to its archive file. Each test starts with
// a fresh environment and a shown card. The environment collects every message and every shell
// target, and reading them back empties them, so each check sees only what came after the previous
// read. Dialogs are driven with whenShown, called before the click that opens them. A card is
// stored as a 3141-byte record, each field as a length byte followed by its text padded to its
// capacity.
const QString kInserted = "La scheda corrente \u00e8 stata inserita in archivio.";
const QString kChanged = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const QString kEmpty = "L'archivio non contiene nessuna scheda.";
// The error that both failing saves in failingSaveKeepsTheScreen must show.
const QString kAccess = "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                        "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";

// The field as stored at `offset` with capacity `capacity`: length byte, text, zeros.
// Runs `action` on the modal dialog of that class as soon as it is shown.
template <typename Dialog, typename F>
void whenShown(F action)
{
    // Zero-delay timer: the action runs from the event loop of the dialog opened by the caller's
    // next click, which is why whenShown is always called before that click.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible()) return action(d);
        // If no visible dialog of that class is up when the timer fires, the test aborts.
        qFatal("dialog not shown");
    });
}

}  // namespace

class TestStudentCard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmAllievi> card;

    // Empty for a card not in the archive; otherwise the record number counted from 1, as the
    // first save shows with "1".
    QString position() { return child<QLabel>(card.get(), "lblPosizione")->text(); }
    QString field(const QString& name) { return card->text(name); }

    // Saves a card with the mandatory fields and the given name.
    void saveCard(const QString& name)
    {
        // Starting from a new card makes each call insert another record instead of overwriting
        // the one on screen.
        card->cmdNuovoClick();
        card->setText("txtCodiceCor", "B-01");
        card->setText("txtTipologiaCor", "Patente B");
        card->setText("txtAllievo", name);
        clickOn(card.get(), "cmdSalva");
        // Takes the insert confirmation off the collected messages so the caller's next check does
        // not see it.
        env->messages();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        card = std::make_unique<TfrmAllievi>();
        card->resize(1366, 768);
        card->show();
    }
    void cleanup()
    {
        card.reset();
        env.reset();
    }

    void typedCardIsStoredByteForByteThenOverwritten()
    {
        // A fresh card starts in the new-card state with focus on the course code.
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(focusName(card.get()), QString("txtCodiceCor"));
        typeInto(card.get(), "txtCodiceCor", "B-2026/01");
        typeInto(card.get(), "txtTipologiaCor", "Patente B - Modalit\u00e0 serale");
        typeInto(card.get(), "txtAllievo", "ROSSI MARIO");
        // Typed in lower case; the file below holds it upper-cased.
        typeInto(card.get(), "txtCodFiscPro", "rssmra80a01h501u");
        typeInto(card.get(), "txtNote", "Quota \u20ac 350 versata");
        clickOn(card.get(), "chkRicontatta");
        clickOn(card.get(), "cmdSalva");

        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(position(), QString("1"));
        const QByteArray bytes = env->readFile("Allievi.pro");
        // One card makes a file of exactly one 3141-byte record.
        QCOMPARE(bytes.size(), 3141);
        // Each field takes its capacity plus one length byte: the course code holds 30 and spans
        // bytes 0 to 30, so the course type starts at 31 and, with 50 plus one, the next field
        // starts at 82.
        QCOMPARE(bytes.mid(0, 31), storedField("B-2026/01", 30));
        // The accented letter here, like the euro sign in the notes, occupies a single byte in the
        // file.
        QCOMPARE(bytes.mid(31, 51), storedField("Patente B - Modalit\xE0 serale", 50));
        QCOMPARE(bytes.mid(248, 121), storedField("ROSSI MARIO", 120));
        QCOMPARE(bytes.mid(434, 17), storedField("RSSMRA80A01H501U", 16));
        QCOMPARE(bytes.mid(1381, 251), storedField("Quota \x80 350 versata", 250));
        // The ticked box is stored in three bytes: a length byte of 2 and two text bytes.
        QCOMPARE(bytes.mid(1632, 3), QByteArray("\x02\x53\xEC", 3));
        // A field left blank is still written at its full width.
        QCOMPARE(bytes.mid(82, 31), storedField("", 30));

        clickOn(card.get(), "chkRicontatta");
        card->setText("txtAllievo", "ROSSI MARIO ANTONIO");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kChanged});
        const QByteArray after = env->readFile("Allievi.pro");
        // Still one record: saving a card that already has a position rewrites it in place instead
        // of appending.
        QCOMPARE(after.size(), 3141);
        QCOMPARE(after.mid(248, 121), storedField("ROSSI MARIO ANTONIO", 120));
        // Unticked, the same three bytes hold a length of 2 and "No".
        QCOMPARE(after.mid(1632, 3), QByteArray("\x02No", 3));
    }

    void mandatoryFieldsAreCheckedInOrder()
    {
        const QString course = "Attenzione: per salvare la scheda \u00e8 necessario indicare il codice identificativo del corso.";
        const QString type = "Attenzione: per salvare la scheda \u00e8 necessario indicare la tipologia di corso.";
        const QString name = "Attenzione: per salvare la scheda \u00e8 necessario indicare cognome e nome dell'allievo.";
        card->setText("txtTipologiaCor", "Patente B");
        // Course code missing: checks stop at the first missing field, show its message and give
        // it the focus.
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{course});
        QCOMPARE(focusName(card.get()), QString("txtCodiceCor"));
        card->setText("txtCodiceCor", "B-01");
        // Blanks alone count as a missing value.
        card->setText("txtTipologiaCor", "   ");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{type});
        QCOMPARE(focusName(card.get()), QString("txtTipologiaCor"));
        card->setText("txtTipologiaCor", "Patente B");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{name});
        QCOMPARE(focusName(card.get()), QString("txtAllievo"));
        // No attempt got far enough to create the archive file.
        QVERIFY(!QFile::exists(env->path("Allievi.pro")));
    }

    void browsingAnEmptyArchive()
    {
        // Every navigation button gives the same message on an empty archive.
        for (const char* button : {"cmdPrimo", "cmdUltimo", "cmdIndietro", "cmdAvanti"}) {
            clickOn(card.get(), button);
            QCOMPARE(env->messageTexts(), QStringList{kEmpty});
        }
        QCOMPARE(position(), QString());
        QCOMPARE(env->readFile("Allievi.pro").size(), 0);  // created empty by the first access
    }

    void browsingFromANewCardAndAtTheEnds()
    {
        saveCard("PRIMO");
        saveCard("SECONDO");
        saveCard("TERZO");
        card->cmdNuovoClick();
        // From a new card both forward and back go to the first record, not to a neighbour of the
        // last.
        clickOn(card.get(), "cmdAvanti");
        QCOMPARE(position(), QString("1"));
        QCOMPARE(field("txtAllievo"), QString("PRIMO"));
        card->cmdNuovoClick();
        clickOn(card.get(), "cmdIndietro");
        QCOMPARE(position(), QString("1"));
        clickOn(card.get(), "cmdIndietro");  // on the first card: nothing
        QCOMPARE(position(), QString("1"));
        clickOn(card.get(), "cmdUltimo");
        QCOMPARE(field("txtAllievo"), QString("TERZO"));
        clickOn(card.get(), "cmdAvanti");  // on the last card: nothing
        QCOMPARE(position(), QString("3"));
        clickOn(card.get(), "cmdIndietro");
        QCOMPARE(field("txtAllievo"), QString("SECONDO"));
        clickOn(card.get(), "cmdPrimo");
        QCOMPARE(field("txtAllievo"), QString("PRIMO"));
        // Stopping at either end shows no message, and saveCard already took the three
        // confirmations.
        QVERIFY(env->messages().empty());
        // Leaving and coming back shows a new card.
        clickOn(card.get(), "cmdEsci");
        // Esci only hides the window; showing it again resets the screen to a new card.
        QVERIFY(card->isHidden());
        card->show();
        QCOMPARE(position(), QString());
        QCOMPARE(field("txtAllievo"), QString());
    }

    void flagWithOtherContentLeavesTheBoxAsItWas()
    {
        Record record(students::layout());
        record.setText(u"txtAllievo", "VERDI ANNA");
        // An empty flag value is neither of the two values the box writes, so loading it must
        // leave the box as it was set before.
        record.setText(u"chkRicontatta", "");
        // Written raw as the file's only record before the card first reads the archive.
        env->writeFile("Allievi.pro", QByteArray(record.data(), 3141));
        auto* box = child<QCheckBox>(card.get(), "chkRicontatta");
        box->setChecked(true);
        clickOn(card.get(), "cmdPrimo");
        QCOMPARE(field("txtAllievo"), QString("VERDI ANNA"));
        QVERIFY(box->isChecked());
    }

    void fieldBehaviour()
    {
        // The Enter ring wraps from the notes to the course code.
        child(card.get(), "txtNote")->setFocus();
        // Return moves focus along the ring of fields.
        QTest::keyClick(child(card.get(), "txtNote"), Qt::Key_Return);
        QCOMPARE(focusName(card.get()), QString("txtCodiceCor"));
        QTest::keyClick(child(card.get(), "txtCodiceCor"), Qt::Key_Return);
        QCOMPARE(focusName(card.get()), QString("txtTipologiaCor"));
        // Normalising fields.
        typeInto(card.get(), "txtProvNascPro", "rm");
        // Province codes are upper-cased as they are typed, while the e-mail address has its
        // surrounding blanks removed.
        QCOMPARE(field("txtProvNascPro"), QString("RM"));
        typeInto(card.get(), "txtEmail", " mario@esempio.it ");
        QCOMPARE(field("txtEmail"), QString("mario@esempio.it"));
        // Capacities.
        typeInto(card.get(), "txtCapResPro", "001234");
        // The postal code's typing limit is 5, so the sixth character typed is refused.
        QCOMPARE(field("txtCapResPro"), QString("00123"));
        // Matches the 250-character capacity the notes have in the file at byte 1381.
        QCOMPARE(child<QLineEdit>(card.get(), "txtNote")->maxLength(), 250);
    }

    void valueSetByTheProgramIsShownWholeAndStoredCut()
    {
        // A picked or loaded value longer than the field: whole on screen, cut in the record.
        card->setText("txtCapResPro", "0012345");
        QCOMPARE(field("txtCapResPro"), QString("0012345"));
        // recordFromScreen cuts to the capacity: 7 characters become 5.
        QCOMPARE(card->recordFromScreen().text(u"txtCapResPro"), QString("00123"));
        // Shortened by the user, the field gets its typing limit back.
        auto* cap = child<QLineEdit>(card.get(), "txtCapResPro");
        cap->setFocus();
        QCOMPARE(cap->cursorPosition(), 0);  // shown from its first character
        QTest::keyClick(cap, Qt::Key_End);
        // Three backspaces leave "0012", 4 characters and within the limit, so maxLength 5 comes
        // back.
        for (int i = 0; i < 3; ++i) QTest::keyClick(cap, Qt::Key_Backspace);
        QCOMPARE(cap->maxLength(), 5);
        typeInto(card.get(), "txtCapResPro", "99");
        // The first 9 brings the field to 5 characters and the second is refused: "0012" plus "9"
        // gives "00129".
        QCOMPARE(field("txtCapResPro"), QString("00129"));
    }

    void failingSaveKeepsTheScreen()
    {
        saveCard("PRIMO");
        card->setText("txtAllievo", "MODIFICATO");
        // A program folder that cannot hold files, whatever the user's privileges.
        env->writeFile("non_cartella", "x");
        environment::setProgramFolder(env->path("non_cartella"));
        // First failing save is a change to a stored card; the second below is the insert of a new
        // one.
        clickOn(card.get(), "cmdSalva");
        card->cmdNuovoClick();
        card->setText("txtCodiceCor", "B-01");
        card->setText("txtTipologiaCor", "Patente B");
        card->setText("txtAllievo", "NUOVO");
        clickOn(card.get(), "cmdSalva");
        const auto shown = env->messages();
        // Both saves fail with the same access error and nothing else is shown.
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0].kind, MessageKind::Error);
        QCOMPARE(shown[0].text, kAccess);
        QCOMPARE(shown[1].text, kAccess);
        // The failed insert leaves the card without a position and the typed values on screen.
        QCOMPARE(position(), QString());
        QCOMPARE(field("txtAllievo"), QString("NUOVO"));
    }

    void secondWorkstationAsksBeforeReplacingAnotherSave()
    {
        saveCard("PRIMO");
        saveCard("SECONDO");
        saveCard("TERZO");
        // Two workstations show card 3; the first saves a change and is asked nothing.
        TfrmAllievi other;
        other.show();
        clickOn(&other, "cmdUltimo");
        QCOMPARE(other.text("txtAllievo"), QString("TERZO"));
        card->setText("txtNote", "dalla prima postazione");
        // The first window is asked nothing, since no other save came after it opened the card.
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kChanged});
        const QByteArray firstSaved = env->readFile("Allievi.pro");

        // The second is asked; No saves nothing and leaves its screen as it is.
        const QString question = "Attenzione: un'altra postazione ha modificato questa scheda dopo che \u00e8 stata "
                                 "aperta.\r\n\r\nSostituire le modifiche dell'altra postazione con quelle della scheda "
                                 "corrente?";
        other.setText("txtAllievo", "TERZO BIS");
        // The next confirmation is answered No.
        messages::setNextAnswers({false});
        clickOn(&other, "cmdSalva");
        auto shown = env->messages();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].kind, MessageKind::Confirmation);
        QCOMPARE(shown[0].text, question);
        // Byte for byte what the first window saved.
        QCOMPARE(env->readFile("Allievi.pro"), firstSaved);
        QCOMPARE(other.text("txtAllievo"), QString("TERZO BIS"));
        // The second screen is not reloaded from the archive, so the first window's note does not
        // appear.
        QCOMPARE(other.text("txtNote"), QString());

        // Yes writes the second's card; saving it again asks nothing more.
        messages::setNextAnswers({true});
        clickOn(&other, "cmdSalva");
        // Yes: the same question is shown again, then the change confirmation.
        QCOMPARE(env->messageTexts(), (QStringList{question, kChanged}));
        const Record second = other.recordFromScreen();
        // Card 3 starts at 2 × 3141 = 6282 and now holds exactly the second window's screen
        // record.
        QCOMPARE(env->readFile("Allievi.pro").mid(2 * 3141), QByteArray(second.data(), 3141));
        clickOn(&other, "cmdSalva");
        // Only the confirmation this time: after its own save, the second window is not asked
        // again.
        QCOMPARE(env->messageTexts(), QStringList{kChanged});
        // Neither save touched the first two cards.
        QCOMPARE(env->readFile("Allievi.pro").left(2 * 3141), firstSaved.left(2 * 3141));
    }

    void controlCharactersTypedOrPastedAreDropped()
    {
        auto* edit = child<QLineEdit>(card.get(), "txtNote");
        edit->setFocus();
        // The clipboard text holds CR, LF, a tab, ESC, DEL and NUL.
        QApplication::clipboard()->setText(QString("Rossi\r\nMario\tlezione\x1b\x7f") + QChar(0) + " serale");
        edit->paste();
        // CR, LF, ESC, DEL and NUL are dropped and the tab becomes a blank, leaving 25 characters
        // with the cursor after the last.
        QCOMPARE(edit->text(), QString("RossiMario lezione serale"));
        QCOMPARE(edit->cursorPosition(), 25);
        // A value already stored loads as it is.
        Record stored(students::layout());
        stored.setText(QStringLiteral("txtNote"), QStringLiteral("riga uno\nriga due"));
        // A loaded value skips that filtering, so its newline stays.
        card->loadRecord(stored, 1);
        QCOMPARE(edit->text(), QString("riga uno\nriga due"));
    }

    void buttonsShowTheirHintsAndTheBackgroundClearsIt()
    {
        QEvent enter(QEvent::Enter);
        // A synthetic Enter event sent straight to the widget changes the status line without
        // moving the mouse.
        QApplication::sendEvent(child(card.get(), "cmdSalva"), &enter);
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), QString("Salva la scheda corrente in archivio."));
        QApplication::sendEvent(child(card.get(), "chkRicontatta"), &enter);
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(),
                 QString("Spunta questa casella per annotare che l'allievo ha terminato il corso."));
        // Entering the form background clears the hint.
        QApplication::sendEvent(child(card.get(), "panForm"), &enter);
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), QString());
    }

    void movingFromAButtonOntoThePanelAroundItEmptiesTheStatusLine()
    {
        // Real mouse moves need the window on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(card.get()));
        auto* info = child<QLabel>(card.get(), "panInfo");
        QWidget* salva = child(card.get(), "cmdSalva");
        QTest::mouseMove(salva, salva->rect().center());
        // QTRY_COMPARE retries, since the hover change arrives through events rather than at once.
        QTRY_COMPARE(info->text(), QString("Salva la scheda corrente in archivio."));
        // Just below the button, still on the toolbar panel that holds it.
        QWidget* toolbar = child(card.get(), "panToolbar");
        // Two pixels above the toolbar's bottom edge, under the button's centre, the pointer is on
        // the panel but off the button.
        QTest::mouseMove(toolbar, QPoint(salva->geometry().center().x(), toolbar->height() - 2));
        QTRY_COMPARE(info->text(), QString());
        // Back on the button its hint returns, and another button then shows its own.
        QTest::mouseMove(salva, salva->rect().center());
        QTRY_COMPARE(info->text(), QString("Salva la scheda corrente in archivio."));
        QWidget* nuovo = child(card.get(), "cmdNuovo");
        QTest::mouseMove(nuovo, nuovo->rect().center());
        QTRY_COMPARE(info->text(), QString("Prepara la schermata per la registrazione di una nuova scheda."));
    }

    void aLoadedCardShowsEachFieldFromItsFirstCharacter()
    {
        card->setText("txtCodiceCor", "B-01");
        card->setText("txtTipologiaCor", "Patente B");
        card->setText("txtAllievo", "BIANCHI ANNA MARIA DELLE GRAZIE");
        card->setText("txtComuneResPro", "San Giovanni in Persiceto");
        card->setText("txtNote", "Una nota lunga quanto basta per non stare tutta nel campo che la mostra");
        clickOn(card.get(), "cmdSalva");
        card->cmdNuovoClick();
        // Focus is put in a field before loading, so the check below covers a focused field too.
        child(card.get(), "txtAllievo")->setFocus();
        clickOn(card.get(), "cmdPrimo");
        // Every long value, including the one in the focused field, shows from its first character
        // after loading.
        for (const char* name : {"txtComuneResPro", "txtNote", "txtAllievo"}) {
            auto* edit = child<QLineEdit>(card.get(), name);
            QVERIFY2(!edit->text().isEmpty(), name);
            QCOMPARE(edit->cursorPosition(), 0);
        }
        // Typing in a field that rewrites itself keeps the cursor where the typing goes on.
        typeInto(card.get(), "txtCodFiscPro", "  rss");
        // Leading blanks are dropped and letters raised, so "  rss" becomes "RSS", and the cursor
        // stays at its end, position 3.
        QCOMPARE(field("txtCodFiscPro"), QString("RSS"));
        QCOMPARE(child<QLineEdit>(card.get(), "txtCodFiscPro")->cursorPosition(), 3);
    }

    void emailAndDrivingLessonGuards()
    {
        // With no address the shell still receives a bare mailto target.
        clickOn(card.get(), "btnEmail");
        card->setText("txtEmail", "anna@esempio.it");
        clickOn(card.get(), "btnEmail");
        QCOMPARE(env->shellTargets(), QStringList({"mailto:", "mailto:anna@esempio.it"}));

        // A new card cannot have lessons, even with the course and name filled in.
        card->setText("txtCodiceCor", "B-01");
        card->setText("txtAllievo", "VERDI ANNA");
        // The lesson button first requires the card to be in the archive, whatever the fields
        // hold.
        clickOn(card.get(), "btnLezioniGuida");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: la registrazione delle lezioni di guida pu\u00f2 avvenire soltanto dopo che "
                             "la scheda dell'allievo \u00e8 stata salvata in archivio."});
        saveCard("VERDI ANNA");
        // Once saved, an empty course code stops it, shows its message and focuses the field.
        card->setText("txtCodiceCor", "");
        clickOn(card.get(), "btnLezioniGuida");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: per accedere alla gestione delle lezioni di guida \u00e8 necessario indicare "
                             "il codice identificativo del corso."});
        QCOMPARE(focusName(card.get()), QString("txtCodiceCor"));
    }

    void taxCodeButtonChoosesTheCheck_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        // Eleven digits select the VAT number window, while letters or an empty code select the
        // tax code window.
        QTest::newRow("digits") << "12345678903" << "TfrmPartitaIva" << "txtPartitaIva";
        QTest::newRow("letters") << "RSSMRA80A01H501U" << "TfrmCodFisc" << "txtCodFisc";
        QTest::newRow("empty") << "" << "TfrmCodFisc" << "txtCodFisc";
    }
    void taxCodeButtonChoosesTheCheck()
    {
        QFETCH(QString, code);
        QFETCH(QString, window);
        QFETCH(QString, field);
        card->setText("txtCodFiscPro", code);
        QString shown, given;
        whenShown<QDialog>([&](QDialog* d) {
            shown = d->objectName();
            // The dialog receives the card's code in its own field.
            given = d->findChild<QLineEdit*>(field)->text();
            d->close();
        });
        clickOn(card.get(), "btnCodFiscPro");
        QCOMPARE(shown, window);
        QCOMPARE(given, code);
        // Closing the dialog leaves the card's field as it was.
        QCOMPARE(card->text("txtCodFiscPro"), code);
    }

    void toolbarOpensTheRegistersWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("help") << "cmdGuida" << "TfrmGuida";
        QTest::newRow("print") << "cmdStampa" << "TfrmStampaAllievo";
        QTest::newRow("export") << "cmdEsporta" << "TfrmExpAllievi";
    }
    void toolbarOpensTheRegistersWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QString shown, title;
        whenShown<QDialog>([&](QDialog* d) {
            shown = d->objectName();
            // Only the help window's title is checked; the label may be missing from the others.
            if (auto* label = d->findChild<QLabel*>("lblTitolo")) title = label->text();
            d->close();
        });
        clickOn(card.get(), button);
        QCOMPARE(shown, window);
        if (window == "TfrmGuida") QCOMPARE(title, QString("Applicazione Registro Allievi."));
    }

    void attachmentsReachTheArchiveOnlyWithSave()
    {
        // The card is stored first, so the later save is a change.
        saveCard("CON ALLEGATI");
        // 10 + 300 + 4 = 314 characters, more than the 250 the file keeps.
        const QString longPath = "/archivio/" + QString(300, 'a') + ".pdf";
        // Two answers for the file picker: the first dialog's browse takes the long path, and the
        // second dialog's browse takes the other path, which that dialog then discards.
        file_dialogs::presetAnswers({longPath, "/tmp/annullato.pdf"});
        whenShown<TfrmAllegaCartella>([](TfrmAllegaCartella* d) {
            QCOMPARE(d->findChild<QLabel*>("lblMemory")->text(), QString("allievi"));
            // Open stays disabled until a file has been picked for that slot.
            QVERIFY(!d->findChild<QWidget*>("btnApri01")->isEnabled());
            clickOn(d, "btnSfoglia01");
            QVERIFY(d->findChild<QWidget*>("btnApri01")->isEnabled());
            typeInto(d, "txtDesc01", "Foglio rosa");
            // Open hands the picked path to the shell, as the shell targets show below.
            clickOn(d, "btnApri01");
            // Apply copies the slots onto the card, but nothing reaches the archive yet.
            clickOn(d, "btnApplica");
        });
        clickOn(card.get(), "cmdFile");
        QCOMPARE(env->shellTargets(), QStringList{longPath});
        QCOMPARE(field("lblFile01"), longPath);
        QCOMPARE(field("lblDesc01"), QString("Foglio rosa"));

        // Annulla leaves the card's attachments as they were.
        whenShown<TfrmAllegaCartella>([](TfrmAllegaCartella* d) {
            clickOn(d, "btnSfoglia01");
            clickOn(d, "imgCancella02");
            // Annulla discards both the new pick and the clearing of slot 2.
            clickOn(d, "btnAnnulla");
        });
        clickOn(card.get(), "cmdFile");
        QCOMPARE(field("lblFile01"), longPath);

        // Only this save writes the attachment to the file.
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kChanged});
        const QByteArray bytes = env->readFile("Allievi.pro");
        // The path is cut to its first 250 characters and stored right after the flag, at 1632 + 3
        // = 1635.
        QCOMPARE(bytes.mid(1635, 251), storedField(longPath.left(250).toLatin1(), 250));
        // Length byte 11, then the eleven characters of the description.
        QCOMPARE(bytes.mid(2388, 12), QByteArray("\x0B" "Foglio rosa"));

        // Applied to an unsaved card, then left: gone.
        card->cmdNuovoClick();
        whenShown<TfrmAllegaCartella>([](TfrmAllegaCartella* d) {
            d->findChild<QLineEdit*>("txtDesc03")->setText("Provvisorio");
            clickOn(d, "btnApplica");
        });
        clickOn(card.get(), "cmdFile");
        QCOMPARE(field("lblDesc03"), QString("Provvisorio"));
        clickOn(card.get(), "cmdEsci");
        card->show();
        // Showing the window again resets it to a new card, so the applied description is gone.
        QCOMPARE(field("lblDesc03"), QString());
    }

    void duplicateKeepsTheFieldsButNotPositionAndAttachments()
    {
        // A minimal card window on the student layout, with its own archive file and duplication
        // enabled.
        CardDescription d;
        d.className = "TfrmProva";
        d.title = " Prova";
        d.archiveName = "Prova.pro";
        d.layout = &students::layout();
        d.firstField = "txtCodiceCor";
        d.canDuplicate = true;
        // One untitled section holding three fields.
        d.sections = {{"", 0, {{{"txtCodiceCor"}, {"txtAllievo"}, {"chkRicontatta"}}}}};
        CardWindow duplicating(d);
        duplicating.show();
        // Duplication is refused until the card is in the archive.
        clickOn(&duplicating, "cmdDuplica");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa \u00e8 "
                             "stata inserita in archivio."});
        duplicating.setText("txtAllievo", "ORIGINALE");
        // Filling an attachment slot before the save shows below that the copy drops it.
        duplicating.setText("lblFile01", "/tmp/a.pdf");
        qobject_cast<QCheckBox*>(duplicating.control("chkRicontatta"))->setChecked(true);
        clickOn(&duplicating, "cmdSalva");
        // Takes the insert confirmation off the collected messages.
        env->messages();
        clickOn(&duplicating, "cmdDuplica");
        QCOMPARE(env->messageTexts(),
                 QStringList{"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                             "Al termine premere Salva per inserire la scheda in archivio."});
        // The copy has no position: it is a new card not yet in the archive.
        QCOMPARE(duplicating.position(), 0);
        QCOMPARE(duplicating.text("txtAllievo"), QString("ORIGINALE"));
        // The ticked box is kept and reads back as its text value.
        QCOMPARE(duplicating.text("chkRicontatta"), QString("S\u00ec"));
        QCOMPARE(duplicating.text("lblFile01"), QString());
        // Saving the copy inserts a second record instead of overwriting the first.
        clickOn(&duplicating, "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(duplicating.position(), 2);
    }
};

QTEST_MAIN(TestStudentCard)
#include "tst_student_card.moc"

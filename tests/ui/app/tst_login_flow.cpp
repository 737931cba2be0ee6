// The login and change-password windows and the moves between the persistent windows.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "app/password.h"
#include "app/window_flow.h"
#include "ui_test_support.h"

// Drives the login flow through a WindowFlow. login and change look up the persistent windows by
// object name on every call, so the same pointer comes back after a window is hidden and shown
// again.
class TestLoginFlow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<WindowFlow> flow;

    QWidget* login() { return flow->window("TfrmPassword"); }
    QWidget* change() { return flow->window("TfrmCambiaPassword"); }

    // Types the text into the password field and clicks OK.
    void logIn(const QString& typed)
    {
        typeInto(login(), "txtPassword", typed);
        clickOn(login(), "cmdOK");
    }

private slots:
    // Each test starts from a fresh program folder holding the default password and a started flow
    // whose login window is shown.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        password::writeStored(env->path(password::kFileName), password::kDefault);
        flow = std::make_unique<WindowFlow>();
        flow->start();
    }
    // The flow goes first, while the program folder and recorders it may still use are in place.
    void cleanup()
    {
        flow.reset();
        env.reset();
    }

    void createsThePersistentWindowsInOrderWithTheirTitles()
    {
        // The persistent windows are created once at start, in this fixed order, with the login
        // window first.
        QCOMPARE(flow->creationOrder(),
                 QStringList({"TfrmPassword", "TfrmAvvio", "TfrmCambiaPassword", "TfrmAttrezzature", "TfrmAllievi",
                              "TfrmIstruttori", "TfrmCorsi", "TfrmPratica", "TfrmMenuProtocollo", "TfrmProtocollo",
                              "TfrmFlotta", "TfrmScadenzario"}));
        for (const QString& name : flow->creationOrder()) {
            // Every title begins with a blank. Every window must carry an icon, checked by its
            // listed sizes or, failing that, by a 32-pixel pixmap.
            QVERIFY(flow->window(name)->windowTitle().startsWith(' '));
            QVERIFY2(!flow->window(name)->windowIcon().availableSizes().isEmpty() ||
                         !flow->window(name)->windowIcon().pixmap(32).isNull(),
                     qPrintable(name + " carries no icon"));
        }
        QCOMPARE(login()->windowTitle(), QString(" Rotamia - Autenticazione"));
        QCOMPARE(flow->window("TfrmScadenzario")->windowTitle(), QString(" Rotamia - Scadenzario attivit\u00e0"));
        QVERIFY(login()->isVisible());
        // Only the login window is shown at start; the launcher waits hidden.
        QVERIFY(!flow->window("TfrmAvvio")->isVisible());
    }

    // The default password is matched ignoring case and surrounding blanks; each row is a spelling
    // that must get in.
    void defaultPasswordIsAcceptedInAnyCaseAndWithBlanks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("capitals") << "GIRASOLEBIANCO";
        QTest::newRow("lower case") << "girasolebianco";
        QTest::newRow("blanks") << "  GiraSoleBianco  ";
    }
    void defaultPasswordIsAcceptedInAnyCaseAndWithBlanks()
    {
        QFETCH(QString, typed);
        logIn(typed);
        QVERIFY(env->messages().empty());
        QVERIFY(flow->window("TfrmAvvio")->isVisible());
        QVERIFY(login()->isHidden());
        QCOMPARE(flow->window("TfrmPassword"), login());  // hidden, not destroyed
    }

    void wrongPasswordWarnsAndEmptiesTheField()
    {
        // A wrong password warns once, clears the field and gives it the focus again, so the next
        // attempt starts empty.
        logIn("girasole");
        QCOMPARE(env->messageTexts(), QStringList{"Attenzione: password errata."});
        QCOMPARE(child<QLineEdit>(login(), "txtPassword")->text(), QString());
        QCOMPARE(focusName(login()), QString("txtPassword"));
        QVERIFY(login()->isVisible());
    }

    void okIsEnabledOnlyForANonBlankPasswordAndEnterPressesIt()
    {
        auto* ok = child<QPushButton>(login(), "cmdOK");
        // OK stays disabled until the field holds more than blanks. Return acts only when OK is
        // enabled: with blanks it shows no message, and with the password it logs in.
        QVERIFY(!ok->isEnabled());
        typeInto(login(), "txtPassword", "   ");
        QVERIFY(!ok->isEnabled());
        QTest::keyClick(child(login(), "txtPassword"), Qt::Key_Return);
        QVERIFY(env->messages().empty());
        typeInto(login(), "txtPassword", "girasolebianco");
        QVERIFY(ok->isEnabled());
        QTest::keyClick(child(login(), "txtPassword"), Qt::Key_Return);
        QVERIFY(flow->window("TfrmAvvio")->isVisible());
    }

    void missingPasswordFileRefusesEveryPassword()
    {
        // Without the password file no password matches. The message is the wrong-password one,
        // not the reading error.
        QFile::remove(env->path(password::kFileName));
        logIn("girasolebianco");
        QCOMPARE(env->messageTexts(), QStringList{"Attenzione: password errata."});
    }

    void malformedStoredValueGivesTheReadingMessage()
    {
        // A stored value that is present but unreadable gives the reading-error message instead of
        // the wrong-password one.
        env->writeFile(password::kFileName, "[Accesso]\r\nValore=XYZ1\r\n");
        logIn("girasolebianco");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della "
                             "password. Si consiglia di reinstallare il software."});
    }

    void changingThePasswordStoresItUpperCased()
    {
        // Opening the change window hides the login window and puts the focus on the old-password
        // field.
        clickOn(login(), "btnCambiaPassword");
        QVERIFY(change()->isVisible());
        QVERIFY(login()->isHidden());
        QCOMPARE(focusName(change()), QString("txtPasswordOld"));
        // Enter moves round the fields and never presses OK.
        QTest::keyClick(child(change(), "txtPasswordOld"), Qt::Key_Return);
        QCOMPARE(focusName(change()), QString("txtPasswordNew"));
        QTest::keyClick(child(change(), "txtPasswordNew"), Qt::Key_Return);
        // Return on the confirmation field wraps the focus back to the first field.
        QTest::keyClick(child(change(), "txtConferma"), Qt::Key_Return);
        QCOMPARE(focusName(change()), QString("txtPasswordOld"));

        typeInto(change(), "txtPasswordOld", "girasolebianco");
        typeInto(change(), "txtPasswordNew", "nuova");
        typeInto(change(), "txtConferma", "nuova");
        clickOn(change(), "cmdOK");
        QCOMPARE(env->messageTexts(), QStringList{"Modifica della password completata con successo."});
        // The new password is stored upper-cased, which is why logging in with the mixed-case
        // NuOvA succeeds afterwards.
        QCOMPARE(password::readStored(env->path(password::kFileName)), std::optional<QString>("NUOVA"));
        QVERIFY(change()->isHidden());
        QVERIFY(login()->isVisible());
        logIn("NuOvA");
        QVERIFY(flow->window("TfrmAvvio")->isVisible());
    }

    void changeChecksOldPasswordThenConfirmationRespectingCase()
    {
        clickOn(login(), "btnCambiaPassword");
        // The old password is checked first. When it is wrong, only that field is cleared and
        // focused; new and confirmation keep what was typed.
        typeInto(change(), "txtPasswordOld", "sbagliata");
        typeInto(change(), "txtPasswordNew", "nuova");
        typeInto(change(), "txtConferma", "nuova");
        clickOn(change(), "cmdOK");
        QCOMPARE(env->messageTexts(), QStringList{"Attenzione: vecchia password errata."});
        QCOMPARE(child<QLineEdit>(change(), "txtPasswordOld")->text(), QString());
        QCOMPARE(focusName(change()), QString("txtPasswordOld"));

        typeInto(change(), "txtPasswordOld", "girasolebianco");
        // setText replaces the confirmation outright. Differing from the new value only in case
        // must still count as a mismatch, even though the stored value ends up upper-cased.
        child<QLineEdit>(change(), "txtConferma")->setText("Nuova");
        clickOn(change(), "cmdOK");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: la nuova password non \u00e8 stata confermata correttamente. E' necessario "
                             "reinserire entrambi i valori."});
        // A mismatch empties both new fields, focuses the first, leaves OK disabled while they are
        // empty and keeps the stored password as it was.
        QCOMPARE(child<QLineEdit>(change(), "txtPasswordNew")->text(), QString());
        QCOMPARE(child<QLineEdit>(change(), "txtConferma")->text(), QString());
        QCOMPARE(focusName(change()), QString("txtPasswordNew"));
        QVERIFY(!child<QPushButton>(change(), "cmdOK")->isEnabled());
        QCOMPARE(password::readStored(env->path(password::kFileName)), std::optional<QString>("GIRASOLEBIANCO"));
    }

    // Opens the change window from the login window and submits the old password and the same new
    // value twice.
    void changeTo(const QString& old, const QString& typed)
    {
        clickOn(login(), "btnCambiaPassword");
        typeInto(change(), "txtPasswordOld", old);
        typeInto(change(), "txtPasswordNew", typed);
        typeInto(change(), "txtConferma", typed);
        clickOn(change(), "cmdOK");
    }

    void aPasswordWithTheEuroSignCanBeUsedToLogIn()
    {
        // The euro sign is a character the password file can hold, so a password containing it is
        // stored and then accepted at login.
        changeTo("girasolebianco", "\u20acuro");
        QCOMPARE(env->messageTexts(), QStringList{"Modifica della password completata con successo."});
        logIn("\u20acuro");
        QVERIFY(env->messages().empty());
        QVERIFY(flow->window("TfrmAvvio")->isVisible());
    }

    void aPasswordTheFileCannotHoldIsRefusedAndNothingIsWritten()
    {
        const QByteArray before = env->readFile(password::kFileName);
        // A character the file cannot hold is refused. The message names it, the file keeps its
        // bytes, the change window stays open, and the two new fields are cleared for another try.
        changeTo("girasolebianco", "pi\u03c0greco");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: la nuova password contiene il carattere \"\u03c0\", che non pu\u00f2 essere "
                             "memorizzato. Scegliere una password senza questo carattere."});
        QCOMPARE(env->readFile(password::kFileName), before);
        QVERIFY(change()->isVisible());
        QCOMPARE(child<QLineEdit>(change(), "txtPasswordNew")->text(), QString());
        QCOMPARE(child<QLineEdit>(change(), "txtConferma")->text(), QString());
        QCOMPARE(focusName(change()), QString("txtPasswordNew"));
    }

    void closingTheChangeWindowByItsFrameShowsTheLoginWindow()
    {
        clickOn(login(), "btnCambiaPassword");
        // Text left in the login field must be gone when the login window returns after the change
        // window is closed by its frame.
        child<QLineEdit>(login(), "txtPassword")->setText("resto");
        change()->close();
        QVERIFY(change()->isHidden());
        QVERIFY(login()->isVisible());
        QCOMPARE(child<QLineEdit>(login(), "txtPassword")->text(), QString());
        QCOMPARE(focusName(login()), QString("txtPassword"));
    }

    void closingTheLoginWindowByItsFrameEndsTheProgram()
    {
        // The close is queued on the login window so it runs inside the event loop that exec
        // starts; exec must then return 0.
        QTimer::singleShot(0, login(), [this] { login()->close(); });
        QTimer guard;  // a program that stays on would run its event loop for ever
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        // If the five-second guard fires, exec returns 1 and the comparison fails instead of
        // hanging.
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        guard.stop();
        // Ending the program leaves every persistent window hidden.
        for (const QString& name : flow->creationOrder()) QVERIFY2(flow->window(name)->isHidden(), qPrintable(name));
    }

    void registersOpenFromTheLauncherAndReturnToIt()
    {
        logIn("girasolebianco");
        QWidget* launcher = flow->window("TfrmAvvio");
        // The picture opens the register and hides the launcher.
        clickOn(launcher, "imgAllievi");
        QWidget* card = flow->window("TfrmAllievi");
        QVERIFY(card->isVisible());
        QVERIFY(launcher->isHidden());
        card->close();  // by the frame: back to the launcher, the program goes on
        QVERIFY(card->isHidden());
        QVERIFY(launcher->isVisible());
        // The protocol button opens the menu window, not the protocol window itself.
        clickOn(launcher, "btnProtocollo");
        QVERIFY(flow->window("TfrmMenuProtocollo")->isVisible());
    }

    void closingTheLauncherEndsTheProgram()
    {
        logIn("girasolebianco");
        // The spy counts programEnded emissions directly, so the end of the program is seen
        // without entering exec.
        QSignalSpy ended(flow.get(), &WindowFlow::programEnded);
        flow->window("TfrmAvvio")->close();
        QCOMPARE(ended.count(), 1);
    }

    void exitPictureAndLoginEsciEndTheProgram()
    {
        QSignalSpy ended(flow.get(), &WindowFlow::programEnded);
        clickOn(login(), "cmdEsci");
        QCOMPARE(ended.count(), 1);
        // After programEnded the flow can be started again in the same test. The second end comes
        // from the launcher's exit picture and is counted as the second emission.
        flow->start();
        logIn("girasolebianco");
        clickOn(flow->window("TfrmAvvio"), "imgEsci");
        QCOMPARE(ended.count(), 2);
    }
};

QTEST_MAIN(TestLoginFlow)
#include "tst_login_flow.moc"

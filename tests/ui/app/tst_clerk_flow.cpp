// A clerk's morning through the real windows: log in, open the student register, save two
// cards, find one with the search window, open it with a double click, leave for the launcher.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "app/password.h"
#include "app/window_flow.h"
#include "registers/students/students_window.h"
#include "search/list_page.h"
#include "search/record_list_view.h"
#include "search/search_window.h"
#include "ui_test_support.h"

class TestClerkFlow : public QObject {
    Q_OBJECT

private slots:
    void saveFindAndOpenAStudentCard()
    {
        TestEnvironment env;
        // Stores the default password in the temporary program folder so the login window accepts
        // it.
        password::writeStored(env.path(password::kFileName), password::kDefault);
        WindowFlow flow;
        flow.start();
        QWidget* login = flow.window("TfrmPassword");
        typeInto(login, "txtPassword", "girasolebianco");
        // Return in the password field logs in without the OK button being clicked.
        QTest::keyClick(child(login, "txtPassword"), Qt::Key_Return);
        QWidget* launcher = flow.window("TfrmAvvio");
        QVERIFY(launcher->isVisible());

        clickOn(launcher, "btnAllievi");
        auto* card = qobject_cast<TfrmAllievi*>(flow.window("TfrmAllievi"));
        QVERIFY(card->isVisible());
        // Each round starts a new card, fills three fields and saves, so the archive holds the two
        // cards in this order.
        for (const QString& name : {QString("ROSSI MARIO"), QString("BIANCHI LUCIA")}) {
            clickOn(card, "cmdNuovo");
            typeInto(card, "txtCodiceCor", "B-2026/03");
            typeInto(card, "txtTipologiaCor", "Patente B");
            typeInto(card, "txtAllievo", name);
            clickOn(card, "cmdSalva");
        }
        // Both saves must have shown the insertion message and no other message.
        QCOMPARE(env.messageTexts(), QStringList(2, "La scheda corrente \u00e8 stata inserita in archivio."));
        clickOn(card, "cmdNuovo");

        // The search window is modal, so the code that drives it is queued before the click that
        // opens it and runs inside its event loop. It looks for the window as the active modal
        // widget first, then among the visible top-level widgets.
        QTimer::singleShot(0, [] {
            auto* search = qobject_cast<SearchWindow*>(QApplication::activeModalWidget());
            if (!search) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* s = qobject_cast<SearchWindow*>(w); s && s->isVisible()) search = s;
            }
            QVERIFY(search);
            QCOMPARE(search->objectName(), QString("TfrmTrovaAllievi"));
            search->filter(4)->setText("Lucia");  // "Cognome e nome allievo:"
            clickOn(search, "btnCerca");
            QCOMPARE(search->results()->lines().count(), 1);
            search->results()->list()->selectRow(0);
            // The double click loads the selected card into the register window and ends the
            // search window's modal loop, which lets the click on cmdTrova return.
            search->results()->lstRecordsDblClick();
        });
        clickOn(card, "cmdTrova");
        QCOMPARE(card->text("txtAllievo"), QString("BIANCHI LUCIA"));
        // The card saved second sits at position 2, so positions count from one.
        QCOMPARE(card->position(), 2);

        clickOn(card, "cmdEsci");
        QVERIFY(card->isHidden());
        QVERIFY(launcher->isVisible());
        QCOMPARE(env.readFile("Allievi.pro").size(), 2 * 3141);
    }
};

QTEST_MAIN(TestClerkFlow)
#include "tst_clerk_flow.moc"

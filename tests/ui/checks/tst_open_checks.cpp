// How the cards open the check windows: the tax code button's choice between the tax code and
// the VAT number check, the text handed over, the modal window destroyed after use.
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "checks/check_windows.h"
#include "checks/open_checks.h"
#include "ui_test_support.h"

// Each test builds a fresh TestEnvironment and a shown parent widget that the open functions
// receive as the card. The check windows are then found among that widget's children.
class TestOpenChecks : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // The card is reset before env in cleanup. That way the card and anything still parented to it
    // are destroyed while the environment exists.
    std::unique_ptr<QWidget> card;

    // A snapshot of the check window, taken while it runs modally. Once the open call has
    // returned, the window can no longer be inspected.
    struct Seen {
        QString className;
        QString fieldName;
        QString text;
        bool modal = false;
        bool visible = false;
    };

    // Opens a check window as `open` does and runs `drive` on it while it is shown modally.
    Seen whileOpen(const std::function<void()>& open, const std::function<void(CheckWindow*)>& drive)
    {
        // Default values stay in place when no window is found: empty names and false flags. The
        // comparisons then fail instead of the test crashing.
        Seen seen;
        // QPointer clears itself when the window is destroyed, so a non-null value after open()
        // means the window was not deleted.
        QPointer<CheckWindow> window;
        // The zero-delay timer is queued before open() because open() does not return until the
        // modal run ends. The timer fires from inside that modal event loop.
        QTimer::singleShot(0, this, [&] {
            window = card->findChild<CheckWindow*>();
            if (!window) return;
            seen.className = window->objectName();
            // The first QLineEdit child is taken as the checked field. It is dereferenced
            // unchecked, so each check window is expected to hold one.
            QLineEdit* field = window->findChild<QLineEdit*>();
            seen.fieldName = field->objectName();
            seen.text = field->text();
            seen.modal = window->isModal();
            seen.visible = window->isVisible();
            // drive must end the modal run, by closing or by a verdict, or open() never returns.
            drive(window);
        });
        open();
        // qFatal aborts the whole test run, not just this test function, when the window survived
        // its use.
        if (window) qFatal("the check window outlived its use");
        return seen;
    }

    // The usual drive: press the window's close button so the modal run ends without a verdict.
    static void close(CheckWindow* window) { clickOn(window, "btnChiudi"); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        card = std::make_unique<QWidget>();
        card->show();
    }
    void cleanup()
    {
        card.reset();
        env.reset();
    }

    // The rows show the choice rule. A text made only of digits after trimming goes to the VAT
    // window, whether ten or eleven digits long. Anything else goes to the tax code window: empty,
    // blanks only, a letter, or an inner blank. Only the outer blanks are cut; case and inner
    // blanks are kept.
    void taxCodeButtonChoosesTheWindow_data()
    {
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("passed");
        QTest::newRow("firm's numeric code") << "00997670583" << "TfrmPartitaIva" << "txtPartitaIva" << "00997670583";
        QTest::newRow("digits with blanks around") << "  00591801204 " << "TfrmPartitaIva" << "txtPartitaIva"
                                                   << "00591801204";
        QTest::newRow("ten digits") << "0099767058" << "TfrmPartitaIva" << "txtPartitaIva" << "0099767058";
        QTest::newRow("person's code") << "RSSMRA80A01H501U" << "TfrmCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U";
        QTest::newRow("lower case kept") << " rssmra80a01h501u" << "TfrmCodFisc" << "txtCodFisc" << "rssmra80a01h501u";
        QTest::newRow("empty") << "" << "TfrmCodFisc" << "txtCodFisc" << "";
        QTest::newRow("blanks only") << "   " << "TfrmCodFisc" << "txtCodFisc" << "";
        QTest::newRow("digits and a letter") << "0099767058A" << "TfrmCodFisc" << "txtCodFisc" << "0099767058A";
        QTest::newRow("digits with a blank inside") << "00997 670583" << "TfrmCodFisc" << "txtCodFisc"
                                                    << "00997 670583";
    }
    void taxCodeButtonChoosesTheWindow()
    {
        QFETCH(QString, fieldText);
        QFETCH(QString, className);
        QFETCH(QString, fieldName);
        QFETCH(QString, passed);
        // Closing at once means only the choice and the handed-over text are tested, not any
        // verdict.
        const Seen seen = whileOpen([&] { openTaxCodeCheck(card.get(), fieldText); }, close);
        QCOMPARE(seen.className, className);
        QCOMPARE(seen.fieldName, fieldName);
        QCOMPARE(seen.text, passed);
        QVERIFY(seen.modal);
        QVERIFY(seen.visible);
        // Opening and closing alone must show no message box.
        QVERIFY(env->messages().empty());
    }

    void theOtherButtonsOpenTheirWindowWithTheTrimmedText_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("fieldName");
        QTest::newRow("VAT number") << 0 << "TfrmPartitaIva" << "txtPartitaIva";
        QTest::newRow("IBAN") << 1 << "TfrmIban" << "txtIban";
        QTest::newRow("card") << 2 << "TfrmCarta" << "txtNumero";
    }
    void theOtherButtonsOpenTheirWindowWithTheTrimmedText()
    {
        QFETCH(int, which);
        QFETCH(QString, className);
        QFETCH(QString, fieldName);
        // Indexed by the row's which column: 0 opens the VAT check, 1 the IBAN check, 2 the card
        // check.
        void (*const opens[])(QWidget*, const QString&) = {openVatCheck, openIbanCheck, openCardCheck};
        // The blanks on both sides test the trimming. The letters show that these buttons open
        // their own window directly, with no digit test like the tax code button's.
        const Seen seen = whileOpen([&] { opens[which](card.get(), QStringLiteral("  12ab  ")); }, close);
        QCOMPARE(seen.className, className);
        QCOMPARE(seen.fieldName, fieldName);
        QCOMPARE(seen.text, QString("12ab"));
        QVERIFY(seen.modal);
    }

    // A verdict ends the modal run; the card's own field keeps what it held.
    void aVerdictClosesTheWindowAndLeavesTheCardAsItWas()
    {
        // The card field's text is handed over as a value, so edits in the check window must not
        // reach it.
        auto* cardField = new QLineEdit(QStringLiteral("rssmra80a01h501u"), card.get());
        whileOpen([&] { openTaxCodeCheck(card.get(), cardField->text()); },
                  [](CheckWindow* window) {
                      // End, Backspace, then "x" turns the trailing "u" into "x", and the tax code
                      // check then judges the code wrong.
                      auto* field = child<QLineEdit>(window, "txtCodFisc");
                      QTest::keyClick(field, Qt::Key_End);
                      QTest::keyClick(field, Qt::Key_Backspace);
                      QTest::keyClicks(field, "x");
                      clickOn(window, "btnControlla");
                  });
        QCOMPARE(env->messageTexts(), QStringList{"Attenzione: il codice fiscale digitato \u00e8 ERRATO."});
        QCOMPARE(cardField->text(), QString("rssmra80a01h501u"));
    }

    // Sixteen digits in a tax code field go to the VAT number check, which judges them whole.
    void sixteenDigitsGetTheVatLengthWarning()
    {
        // Sixteen zeros are all digits, so the tax code button opens the VAT window rather than
        // the tax code one.
        whileOpen([&] { openTaxCodeCheck(card.get(), QStringLiteral("0000000000000000")); },
                  [](CheckWindow* window) {
                      clickOn(window, "btnControlla");
                      // Unlike the wrong tax code verdict, the length warning leaves the window
                      // open, so it must be closed here.
                      QVERIFY(window->isVisible());
                      clickOn(window, "btnChiudi");
                  });
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."});
    }
};

// QTEST_MAIN creates the application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestOpenChecks)
#include "tst_open_checks.moc"

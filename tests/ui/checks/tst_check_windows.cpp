// The four check windows: their verdicts, whether they stay open, and their input fields.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "checks/check_windows.h"
#include "ui_test_support.h"

namespace {

// The texts the windows must show, compared exactly, including the \r\n pairs and the accented
// letters.
const QString kTaxLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kTaxValid = QStringLiteral("Il codice fiscale digitato \u00e8 VALIDO.");
const QString kTaxWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00e8 ERRATO.");
const QString kVatLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kVatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non \u00e8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato \u00e8 VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!");
const QString kCardEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non \u00e8 quindi possibile fornire informazioni relative al tipo di carta di credito.");

// The office name is appended before the final period. An empty name gives "...del Comune di .",
// which is what the "VAT no office" row expects.
QString vatValid(const QString& office)
{
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                          "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
           office + QStringLiteral(".");
}

QString cardValid(const QString& number, const QString& type)
{
    return QStringLiteral("Il numero di carta di credito ") + number +
           QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito \u00e8 del tipo ") + type + QStringLiteral(".");
}

// Any name other than the first three yields a TfrmCarta, so a misspelled class name in a data row
// silently tests the card window.
std::unique_ptr<CheckWindow> create(const QString& className)
{
    if (className == u"TfrmCodFisc") return std::make_unique<TfrmCodFisc>();
    if (className == u"TfrmPartitaIva") return std::make_unique<TfrmPartitaIva>();
    if (className == u"TfrmIban") return std::make_unique<TfrmIban>();
    return std::make_unique<TfrmCarta>();
}

// Uses the same fallback as create(). field() calls this with the window's objectName, which
// windowsHaveTheirDesign checks is equal to the class name.
QString fieldOf(const QString& className)
{
    if (className == u"TfrmCodFisc") return QStringLiteral("txtCodFisc");
    if (className == u"TfrmPartitaIva") return QStringLiteral("txtPartitaIva");
    if (className == u"TfrmIban") return QStringLiteral("txtIban");
    return QStringLiteral("txtNumero");
}

// Types the text as a user would, accented letters included.
void typeText(QWidget* w, const QString& text)
{
    w->setFocus();
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(w, char(c.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

}  // namespace

// Lets MessageKind serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(MessageKind)

class TestCheckWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // The window shown as a card opens it, with the card's text in its field.
    std::unique_ptr<CheckWindow> open(const QString& className, const QString& preset = QString())
    {
        auto window = create(className);
        // The text is set before show, as a card does. It does not go through typing, so the input
        // filters and maxLength do not cut it (see aLongerTextFromTheCardIsKeptWhole).
        window->setInputText(preset);
        window->show();
        return window;
    }

    QLineEdit* field(QWidget* window) { return child<QLineEdit>(window, fieldOf(window->objectName())); }

private slots:
    // Each test function and each data row gets a fresh TestEnvironment, so messages() only holds
    // what that row's window showed.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void windowsHaveTheirDesign_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("limit");
        // The limit column is each field's maxLength: 16 for the tax code, 11 for the VAT number,
        // 27 for the IBAN and 30 for the card number.
        QTest::newRow("tax code") << "TfrmCodFisc" << " Controllo codice fiscale"
                                  << "Immettere il codice fiscale e premere il pulsante di controllo." << 16;
        QTest::newRow("VAT number") << "TfrmPartitaIva" << " Controllo partita IVA"
                                    << "Immettere il numero di partita IVA e premere il pulsante di controllo." << 11;
        QTest::newRow("IBAN") << "TfrmIban" << " Controllo IBAN"
                              << "Immettere l'IBAN e premere il pulsante di controllo." << 27;
        QTest::newRow("card") << "TfrmCarta" << " Controllo carta di credito"
                              << "Immettere il numero di carta di credito e premere il pulsante di controllo." << 30;
    }
    void windowsHaveTheirDesign()
    {
        QFETCH(QString, className);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QFETCH(int, limit);
        auto window = open(className);
        QCOMPARE(window->objectName(), className);
        QCOMPARE(QString(window->metaObject()->className()), className);
        QCOMPARE(window->windowTitle(), title);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        // Equal minimum and maximum sizes mean the window cannot be resized. Together with the
        // missing close button, only btnChiudi or a verdict can close it.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(window->findChild<QLabel*>() && window->findChild<QLabel*>()->text() == prompt);
        QCOMPARE(child<QPushButton>(window.get(), "btnControlla")->text(), QString("Controlla"));
        QCOMPARE(child<QPushButton>(window.get(), "btnChiudi")->text(), QString("Chiudi"));
        QCOMPARE(field(window.get())->maxLength(), limit);
        // The input field must use a larger font than the rest of the window.
        QVERIFY(field(window.get())->font().pointSize() > window->font().pointSize());
        QCOMPARE(focusName(window.get()), fieldOf(className));
    }

    // "Controlla" on the text a card passed in: the message, and whether the window stays open
    // (with the focus back in the field) or closes.
    void verdicts_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("staysOpen");
        using K = MessageKind;

        // Only a wrong length keeps the window open. Any 16-character code is judged, and the
        // window closes whether the verdict is VALIDO or ERRATO.
        QTest::newRow("tax code empty") << "TfrmCodFisc" << "" << K::Warning << kTaxLength << true;
        QTest::newRow("tax code 15") << "TfrmCodFisc" << "RSSMRA80A01H501" << K::Warning << kTaxLength << true;
        QTest::newRow("tax code valid") << "TfrmCodFisc" << "MRTMTT25D09F205Z" << K::Information << kTaxValid << false;
        // Lower-case input is accepted as valid, and the text is left as given (verdicts checks
        // the field still reads the preset).
        QTest::newRow("tax code lower case") << "TfrmCodFisc" << "rssmra80a01h501u" << K::Information << kTaxValid
                                             << false;
        QTest::newRow("tax code duplicate") << "TfrmCodFisc" << "RSSMRA80A01H50MM" << K::Information << kTaxValid
                                            << false;
        QTest::newRow("tax code wrong letter") << "TfrmCodFisc" << "RSSMRA80A01H501A" << K::Warning << kTaxWrong
                                               << false;
        // A blank still counts toward the 16 characters, so the code is judged and reported ERRATO
        // instead of triggering the length warning; the same holds for the accented letter in the
        // next row.
        QTest::newRow("tax code blank inside") << "TfrmCodFisc" << "RSSMRA 0A01H501U" << K::Warning << kTaxWrong
                                               << false;
        QTest::newRow("tax code accented") << "TfrmCodFisc" << "RSSMR\u00c080A01H501U" << K::Warning << kTaxWrong
                                           << false;

        // A valid number names the office it was issued by. The "no office" row shows that a valid
        // number without an office still passes, with an empty name.
        QTest::newRow("VAT Roma 1") << "TfrmPartitaIva" << "00997670583" << K::Information << vatValid("Roma 1")
                                    << false;
        QTest::newRow("VAT Bologna 2") << "TfrmPartitaIva" << "00591801204" << K::Information
                                       << vatValid("Bologna 2") << false;
        QTest::newRow("VAT no office") << "TfrmPartitaIva" << "00000000000" << K::Information
                                       << QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                                         "E' stato rilasciato dall'Ufficio IVA del Comune di .")
                                       << false;
        // Changing only the last digit turns a valid number into ERRATO. A letter O among the
        // digits keeps the length at 11, so it too is judged ERRATO rather than short.
        QTest::newRow("VAT last digit") << "TfrmPartitaIva" << "00997670584" << K::Warning << kVatWrong << false;
        QTest::newRow("VAT letters") << "TfrmPartitaIva" << "0099767O583" << K::Warning << kVatWrong << false;
        // Ten digits and sixteen digits both fail the length check and leave the window open.
        QTest::newRow("VAT ten digits") << "TfrmPartitaIva" << "0099767058" << K::Warning << kVatLength << true;
        // A card's tax code of 16 digits is judged whole, never on its first 11 digits.
        QTest::newRow("VAT sixteen digits") << "TfrmPartitaIva" << "0000000000000000" << K::Warning << kVatLength
                                            << true;

        // An IBAN must be exactly 27 characters and is judged in any case. Swapping the two digits
        // after IT, or a hyphen at the end, makes it ERRATO; the 22-character British IBAN only
        // gets the length warning.
        QTest::newRow("IBAN valid") << "TfrmIban" << "IT60X0542811101000000123456" << K::Information << kIbanValid
                                    << false;
        QTest::newRow("IBAN lower case") << "TfrmIban" << "it60x0542811101000000123456" << K::Information
                                         << kIbanValid << false;
        QTest::newRow("IBAN swapped") << "TfrmIban" << "IT06X0542811101000000123456" << K::Warning << kIbanWrong
                                      << false;
        QTest::newRow("IBAN punctuation") << "TfrmIban" << "IT60X054281110100000012345-" << K::Warning << kIbanWrong
                                          << false;
        QTest::newRow("IBAN British") << "TfrmIban" << "GB82WEST12345698765432" << K::Warning << kIbanLength << true;

        // Only an empty card number gives a warning that keeps the window open. Any other length
        // is judged, as the 21-digit row shows.
        QTest::newRow("card empty") << "TfrmCarta" << "" << K::Warning << kCardEmpty << true;
        QTest::newRow("card Visa") << "TfrmCarta" << "4111111111111111" << K::Information
                                   << cardValid("4111111111111111", "Visa") << false;
        // Changing the last digit of the valid Visa number makes it ERRATO.
        QTest::newRow("card Visa changed") << "TfrmCarta" << "4111111111111112" << K::Warning << kCardWrong << false;
        QTest::newRow("card MasterCard") << "TfrmCarta" << "5555555555554444" << K::Information
                                         << cardValid("5555555555554444", "MasterCard") << false;
        QTest::newRow("card Discover") << "TfrmCarta" << "6011111111111117" << K::Information
                                       << cardValid("6011111111111117", "Discover") << false;
        QTest::newRow("card Amex") << "TfrmCarta" << "378282246310005" << K::Information
                                   << cardValid("378282246310005", "American Express") << false;
        QTest::newRow("card JCB") << "TfrmCarta" << "3530111333300000" << K::Information
                                  << cardValid("3530111333300000", "JCB") << false;
        QTest::newRow("card Diners") << "TfrmCarta" << "36227206271667" << K::Information
                                     << cardValid("36227206271667", "Diner's Club / Carte Blanche") << false;
        // Numbers starting with 2 or 7 are reported ERRATO, and the window closes.
        QTest::newRow("card first digit 2") << "TfrmCarta" << "2223003122003222" << K::Warning << kCardWrong
                                            << false;
        QTest::newRow("card first digit 7") << "TfrmCarta" << "7111111111111114" << K::Warning << kCardWrong
                                            << false;
        // Twenty-one digits exceed the field's 30-character limit only in no way, so the number is
        // judged; it is valid and named Visa after its leading 4.
        QTest::newRow("card 21 digits") << "TfrmCarta" << "411111111111111111155" << K::Information
                                        << cardValid("411111111111111111155", "Visa") << false;
    }
    void verdicts()
    {
        QFETCH(QString, className);
        QFETCH(QString, preset);
        QFETCH(MessageKind, kind);
        QFETCH(QString, message);
        QFETCH(bool, staysOpen);
        auto window = open(className, preset);
        // The focus starts on the button, so when the window stays open the later focus check
        // proves the window itself moved the focus back into the field.
        child<QPushButton>(window.get(), "btnControlla")->setFocus();
        clickOn(window.get(), "btnControlla");
        const auto shown = env->messages();
        // Each click of Controlla shows exactly one message.
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(shown[0].kind, kind);
        QCOMPARE(shown[0].text, message);
        QCOMPARE(window->isVisible(), staysOpen);
        if (staysOpen) QCOMPARE(focusName(window.get()), fieldOf(className));
        // Checking never rewrites the field: a lower-case preset still reads lower case
        // afterwards.
        QCOMPARE(field(window.get())->text(), preset);
    }

    void cardsStartingWith32Or39CloseWithoutAMessage_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("39") << "3911111111111115";
        QTest::newRow("32") << "3211111111111112";
    }
    void cardsStartingWith32Or39CloseWithoutAMessage()
    {
        QFETCH(QString, number);
        // Numbers beginning with 39 or 32 close the card window without showing any message.
        auto window = open("TfrmCarta", number);
        clickOn(window.get(), "btnControlla");
        QVERIFY(env->messages().empty());
        QVERIFY(!window->isVisible());
    }

    void aCorrectionAfterTheLengthWarningIsJudged()
    {
        // Fifteen characters, one short of a tax code, so the first check gives the length warning
        // and keeps the window open.
        auto window = open("TfrmCodFisc", "RSSMRA80A01H501");
        clickOn(window.get(), "btnControlla");
        QCOMPARE(env->messageTexts(), QStringList{kTaxLength});
        QTest::keyClick(field(window.get()), Qt::Key_End);
        // The typed u is upper-cased at once, which gives a full 16-character code.
        QTest::keyClicks(field(window.get()), "u");
        QCOMPARE(field(window.get())->text(), QString("RSSMRA80A01H501U"));
        clickOn(window.get(), "btnControlla");
        // The second list holds only the VALIDO message, not the earlier warning as well, and this
        // time the window closes.
        QCOMPARE(env->messageTexts(), QStringList{kTaxValid});
        QVERIFY(!window->isVisible());
    }

    void chiudiClosesWithoutAMessageAndEscapeDoesNothing_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("tax code") << "TfrmCodFisc";
        QTest::newRow("VAT number") << "TfrmPartitaIva";
        QTest::newRow("IBAN") << "TfrmIban";
        QTest::newRow("card") << "TfrmCarta";
    }
    void chiudiClosesWithoutAMessageAndEscapeDoesNothing()
    {
        QFETCH(QString, className);
        auto window = open(className, "123");
        // Escape neither closes the window nor shows a message; only btnChiudi closes it.
        QTest::keyClick(field(window.get()), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        clickOn(window.get(), "btnChiudi");
        QVERIFY(!window->isVisible());
        QVERIFY(env->messages().empty());
    }

    // Reuses the four class-name rows of the previous test.
    void enterMovesToControllaWhichEnterPresses_data() { chiudiClosesWithoutAMessageAndEscapeDoesNothing_data(); }
    void enterMovesToControllaWhichEnterPresses()
    {
        QFETCH(QString, className);
        auto window = open(className);
        // Return in the field only moves the focus to btnControlla, without judging anything. A
        // Return on the button presses it, and the empty field's warning sends the focus back into
        // the field.
        QTest::keyClick(field(window.get()), Qt::Key_Return);
        QCOMPARE(focusName(window.get()), QString("btnControlla"));
        QVERIFY(env->messages().empty());
        QTest::keyClick(child(window.get(), "btnControlla"), Qt::Key_Return);
        QCOMPARE(env->messages().size(), std::size_t(1));  // the empty field's warning
        QCOMPARE(focusName(window.get()), fieldOf(className));
    }

    // What typing leaves in each field.
    void typing_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Letters are upper-cased as they are typed.
        QTest::newRow("tax code upper case") << "TfrmCodFisc" << "rssmra80a01h501u" << "RSSMRA80A01H501U";
        // A blank typed at the end is trimmed away at once, so none can be typed between letters.
        QTest::newRow("tax code blanks") << "TfrmCodFisc" << "  rss mra " << "RSSMRA";
        // The 17th character is dropped by the 16-character limit.
        QTest::newRow("tax code limit") << "TfrmCodFisc" << "RSSMRA80A01H501UX" << "RSSMRA80A01H501U";
        // The accented letter is kept exactly as typed, still lower case, while the n before it is
        // upper-cased.
        QTest::newRow("tax code accented letter stays") << "TfrmCodFisc" << "n\u00e0" << "N\u00e0";
        // Only digits get in: letters, blanks, punctuation and the è are all dropped, leaving the
        // 11 digits.
        QTest::newRow("VAT only digits") << "TfrmPartitaIva" << "0a0 9.9-7\u00e867+0/583" << "00997670583";
        QTest::newRow("VAT limit") << "TfrmPartitaIva" << "009976705831" << "00997670583";
        QTest::newRow("IBAN upper case") << "TfrmIban" << "it60x0542811101000000123456"
                                         << "IT60X0542811101000000123456";
        QTest::newRow("IBAN limit") << "TfrmIban" << "IT60X05428111010000001234567" << "IT60X0542811101000000123456";
        QTest::newRow("card only digits") << "TfrmCarta" << "4111 1111-abcd 1111.1111" << "4111111111111111";
        // Typing 35 fours leaves 30, the card field's limit.
        QTest::newRow("card limit") << "TfrmCarta" << QString(35, u'4') << QString(30, u'4');
    }
    void typing()
    {
        QFETCH(QString, className);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto window = open(className);
        typeText(field(window.get()), typed);
        QCOMPARE(field(window.get())->text(), shown);
    }

    void digitFieldsKeepEditingAndMovingKeys_data()
    {
        QTest::addColumn<QString>("className");
        QTest::newRow("VAT number") << "TfrmPartitaIva";
        QTest::newRow("card") << "TfrmCarta";
    }
    void digitFieldsKeepEditingAndMovingKeys()
    {
        QFETCH(QString, className);
        auto window = open(className);
        QLineEdit* input = field(window.get());
        typeInto(window.get(), fieldOf(className), "12345");
        QTest::keyClick(input, Qt::Key_Left);
        QTest::keyClick(input, Qt::Key_Left);
        QTest::keyClick(input, Qt::Key_Backspace);  // removes 3
        QTest::keyClick(input, Qt::Key_Delete);     // removes 4
        QTest::keyClick(input, Qt::Key_Right);
        QTest::keyClicks(input, "9x");
        // Trace: "12345" with the cursor at 5. Two Lefts move it to 3. Backspace leaves "1245"
        // with the cursor at 2, Delete leaves "125", Right moves to 3, the 9 gives "1259", and the
        // x is dropped.
        QCOMPARE(input->text(), QString("1259"));
    }

    void upperCasingKeepsTheCursorInPlace()
    {
        auto window = open("TfrmCodFisc");
        QLineEdit* input = field(window.get());
        typeInto(window.get(), "txtCodFisc", "RSSMRA");
        // Placing the cursor mid-text checks that rewriting the text in upper case leaves the
        // cursor just after the typed letter, at 4, instead of at the end.
        input->setCursorPosition(3);
        QTest::keyClicks(input, "x");
        QCOMPARE(input->text(), QString("RSSXMRA"));
        QCOMPARE(input->cursorPosition(), 4);
    }

    // A text longer than the input limit is kept whole; the limit comes back as it is shortened.
    void aLongerTextFromTheCardIsKeptWhole()
    {
        // Sixteen digits from the card are shown whole even though the field's limit is 11.
        auto window = open("TfrmPartitaIva", "0099767058300000");
        QLineEdit* input = field(window.get());
        QCOMPARE(input->text(), QString("0099767058300000"));
        QTest::keyClick(input, Qt::Key_End);
        // Five backspaces from the end leave the first 11 digits, which is the field's limit.
        for (int i = 0; i < 5; ++i) QTest::keyClick(input, Qt::Key_Backspace);
        QCOMPARE(input->text(), QString("00997670583"));
        QCOMPARE(input->maxLength(), 11);
        // With the field now at its limit of 11, the extra 7 is refused. The 11 digits left are
        // the valid Roma 1 number.
        QTest::keyClicks(input, "7");
        QCOMPARE(input->text(), QString("00997670583"));
        clickOn(window.get(), "btnControlla");
        QCOMPARE(env->messageTexts(), QStringList{vatValid("Roma 1")});
    }
};

QTEST_MAIN(TestCheckWindows)
#include "tst_check_windows.moc"

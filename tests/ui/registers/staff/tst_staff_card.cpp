// The staff card through the real window: the record written byte for byte, the checks before
// a save, the new card's defaults, the amount fields, key filters, province lists, the Enter ring,
// the focus frames and the buttons that open the checks and the mail program.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "checks/check_windows.h"
#include "registers/staff/staff_layout.h"
#include "registers/staff/staff_window.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

// Message expected when a card that has no position yet is saved for the first time and its record
// is inserted.
const QString kInserted = "La scheda corrente \u00e8 stata inserita in archivio.";
// Message expected when a card that already has a position is saved again and its record is
// overwritten.
const QString kChanged = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
// Separator between the parts of the date messages. The two rows with an unreadable date put it in
// front of their validFormat suffix.
const QString kBreak = "\n\r\n\r";

// The text fields of the card in record order: the Enter ring.
QStringList textFields() { return textFieldNames(staff::kFields); }

}  // namespace

// Each test gets a fresh TestEnvironment and a fresh card from init, and cleanup discards both. No
// archive or message history carries over from one test to the next.
class TestStaffCard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Reset before env in cleanup, so the window is destroyed while the environment it ran against
    // still exists.
    std::unique_ptr<TfrmIstruttori> card;

    // Empty on a card that was never saved. It reads "1" after the first insert into an empty
    // archive.
    QString position() { return child<QLabel>(card.get(), "lblPosizione")->text(); }
    // The line edit of a text field, or of a province list.
    QLineEdit* edit(const QString& name)
    {
        // The province fields are editable combo boxes, so typing goes to their line edit. Any
        // other name must be a QLineEdit, or child fails to find it.
        if (auto* combo = qobject_cast<QComboBox*>(child(card.get(), name))) return combo->lineEdit();
        return child<QLineEdit>(card.get(), name);
    }

    // Focus events reach only the active window.
    void activate()
    {
        // Tests that depend on focus moving call this first: amount normalisation, the Tab order,
        // the focus frames and the pasted amount.
        QApplication::setActiveWindow(card.get());
        QVERIFY(card->isActiveWindow());
    }

    // Fills the surname, the name and both contract dates, which are the fields checked before a
    // save. Notice days keeps whatever the card holds, "0" on a new card.
    void fillMandatory(const QString& start, const QString& expiry)
    {
        card->setText("txtCognome", "Bianchi");
        card->setText("txtNome", "Luca");
        card->setText("txtDecorrenza", start);
        card->setText("txtScadenza", expiry);
    }

private slots:
    // The environment is built before the card. The fixed size gives every test the same window
    // geometry.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        card = std::make_unique<TfrmIstruttori>();
        card->resize(1366, 768);
        card->show();
    }
    void cleanup()
    {
        // Card first, then environment: the reverse of the order in init.
        card.reset();
        env.reset();
    }

    // Both default dates are today. The expectations assume the environment's today is 15/06/2026,
    // the same day the renewal test relies on.
    void newCardHasItsDefaults()
    {
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Personale Didattico"));
        QCOMPARE(focusName(card.get()), QString("txtCognome"));
        QCOMPARE(card->text("txtDecorrenza"), QString("15/06/2026"));
        QCOMPARE(card->text("txtScadenza"), QString("15/06/2026"));
        QCOMPARE(card->text("txtPreavviso"), QString("0"));
        QCOMPARE(card->text("txtTotale"), QString("0,00"));
        QCOMPARE(card->text("txtRata"), QString("0,00"));
        QCOMPARE(position(), QString());

        // A card on screen is emptied again by New card, defaults and all.
        for (const QString& name : textFields()) card->setText(name, "x");
        // The attachment label and the position are filled directly, to prove that New card clears
        // more than the text fields.
        card->setText("lblFile01", "C:/contratto.pdf");
        card->setText("lblPosizione", "3");
        // Any real selection works here. It only needs to differ from -1, so the reset can be
        // seen.
        child<QComboBox>(card.get(), "txtProvRes")->setCurrentIndex(5);
        clickOn(card.get(), "cmdNuovo");
        for (const QString& name : textFields()) {
            // After New card the dates go back to today, notice days to "0", both amounts to
            // "0,00", and every other text field is empty.
            const QString expected = name == "txtDecorrenza" || name == "txtScadenza" ? "15/06/2026"
                                     : name == "txtPreavviso"                         ? "0"
                                     : name == "txtTotale" || name == "txtRata"       ? "0,00"
                                                                                       : "";
            QCOMPARE(card->text(name), expected);
        }
        QCOMPARE(card->text("lblFile01"), QString());
        QCOMPARE(position(), QString());
        QCOMPARE(child<QComboBox>(card.get(), "txtProvRes")->currentIndex(), -1);
        QCOMPARE(focusName(card.get()), QString("txtCognome"));
    }

    // Each Text field's maximum length matches its record capacity. The one exception is txtRata,
    // which is limited to 15 characters whatever its capacity.
    void inputLimitsFollowTheCapacitiesButRata()
    {
        for (const FieldDef& f : staff::kFields) {
            if (f.kind != FieldKind::Text) continue;
            const QString name = QString::fromLatin1(f.name);
            QLineEdit* line = edit(name);
            QCOMPARE(line->maxLength(), name == "txtRata" ? 15 : f.capacity);
        }
    }

    void fullCardIsStoredAtItsOffsets()
    {
        // Every field holds a text of its own, as long as the field allows.
        QMap<QString, QString> values;
        for (const FieldDef& f : staff::kFields) {
            const QString name = QString::fromLatin1(f.name);
            // Each value starts with the field's own name, followed by an accented letter and a
            // euro sign for the cp1252 encoding, then filler cut to capacity. With a capacity of
            // 15, txtNome would hold "txtNome-à€-zzzzz", that is 7 + 4 + 4 characters.
            values[name] = (name + QStringLiteral("-\u00e0\u20ac-") + QString(300, 'z')).left(f.capacity);
        }
        // Fields with a fixed shape get realistic values, so the save checks pass. "ZZ" is not one
        // of the listed provinces, yet it is stored as typed.
        values["txtCodFisc"] = "RSSMRA80A01H501U";
        values["txtSesso"] = "M";
        values["txtProvNasc"] = "RM";
        values["txtProvRes"] = "ZZ";
        values["txtDecorrenza"] = "01/09/2025";
        values["txtScadenza"] = "31/08/2026";
        values["txtPreavviso"] = "30";
        values["txtTotale"] = "12000,00";
        values["txtRata"] = "1000,50";
        // The QMap visits the keys alphabetically rather than in record order. Either order gives
        // the same record.
        for (auto it = values.begin(); it != values.end(); ++it) card->setText(it.key(), it.value());
        clickOn(card.get(), "cmdSalva");
        // The first save of a new card into an empty archive inserts it as record 1.
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(position(), QString("1"));

        const QByteArray bytes = env->readFile("Dipendenti.pro");
        // The archive holds exactly one record, and that record is 4043 bytes long.
        QCOMPARE(bytes.size(), 4043);
        int offset = 0;
        for (const FieldDef& f : staff::kFields) {
            // Each field takes capacity + 1 bytes, built by storedField from the field's cp1252
            // bytes. The offset advances by that much, so a shift in any field breaks every field
            // after it.
            const QByteArray expected = storedField(cp1252::encode(values[QString::fromLatin1(f.name)]), f.capacity);
            QVERIFY2(bytes.mid(offset, f.capacity + 1) == expected, f.name);
            offset += f.capacity + 1;
        }
        // Two fixed offsets pin the layout. Notice days occupies 2415..2418 (3 + 1 bytes), so the
        // total starts at 2415 + 4 = 2419 and spans 15 + 1 bytes.
        QCOMPARE(bytes.mid(2419, 16), storedField("12000,00", 15));
        QCOMPARE(bytes.mid(2415, 4), storedField("30", 3));

        // Saved again it overwrites the same record; browsing brings every field back.
        card->setText("txtNome", "Maria");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kChanged});
        QCOMPARE(env->readFile("Dipendenti.pro").size(), 4043);
        // New card clears the screen first. First can then only show the name by reading it back
        // from the file.
        clickOn(card.get(), "cmdNuovo");
        clickOn(card.get(), "cmdPrimo");
        QCOMPARE(card->text("txtNome"), QString("Maria"));
        QCOMPARE(card->text("txtProvRes"), QString("ZZ"));
        // Label fields such as lblDesc03 are part of the record too, and they come back when
        // browsing.
        QCOMPARE(card->text("lblDesc03"), values["lblDesc03"]);
        QCOMPARE(card->text("txtRata"), QString("1000,50"));
    }

    // Each row gives a start date, an expiry date, the full message expected, and the field
    // expected to hold focus afterwards.
    void contractIntervalIsChecked_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Suffix shared by the two rows in which one of the dates cannot be read.
        const QString validFormat =
            kBreak + "Per poter salvare la scheda \u00e8 necessario indicare una data valida nel formato gg/mm/aaaa.";
        // An expiry one day before the start is rejected. Both dates are quoted in the message,
        // and focus stays on txtNome, where the test put it.
        QTest::newRow("expiry before start")
            << "15/03/2024" << "14/03/2024"
            << "Attenzione: la data di scadenza del contratto (14/03/2024) non pu\u00f2 essere anteriore a quella di "
               "decorrenza (15/03/2024)." + kBreak +
                   "Per poter salvare la scheda \u00e8 necessario indicare un intervallo di tempo valido."
            << "txtNome";
        // 31 February cannot exist, so the start date is reported, and focus moves to it.
        QTest::newRow("start that does not exist")
            << "31/02/2024" << "14/03/2024"
            << "Attenzione: la data di decorrenza del contratto 31/02/2024 non esiste." + validFormat
            << "txtDecorrenza";
        // Text that is not a date at all gets the same treatment as an impossible date, with focus
        // on the expiry.
        QTest::newRow("expiry that does not exist")
            << "15/03/2024" << "marzo"
            << "Attenzione: la data di scadenza del contratto marzo non esiste." + validFormat << "txtScadenza";
    }
    void contractIntervalIsChecked()
    {
        QFETCH(QString, start);
        QFETCH(QString, expiry);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        fillMandatory(start, expiry);
        // Focus is placed on txtNome before saving, so the interval row can show that focus does
        // not move.
        edit("txtNome")->setFocus();
        clickOn(card.get(), "cmdSalva");
        const auto shown = env->messages();
        // Exactly one message of the Plain kind, and no archive file created: a rejected save
        // writes nothing.
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Plain);
        QCOMPARE(shown.front().text, message);
        QCOMPARE(focusName(card.get()), focus);
        QVERIFY(!QFile::exists(env->path("Dipendenti.pro")));
    }

    // The interval check rejects only an expiry strictly earlier than the start, so equal dates
    // are saved.
    void equalDatesAreSaved()
    {
        fillMandatory("15/03/2024", "15/03/2024");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        // The two dates sit at 2393 with 10 + 1 bytes each. 2393 + 22 = 2415, which is where
        // notice days begins.
        QCOMPARE(env->readFile("Dipendenti.pro").mid(2393, 22),
                 storedField("15/03/2024", 10) + storedField("15/03/2024", 10));
    }

    // The start date is impossible and notice days is empty, yet the missing surname is the only
    // thing reported. Mandatory fields are checked before anything else.
    void mandatoryFieldsComeFirstAndNoticeDaysLast()
    {
        const QString prefix = "Attenzione: per salvare la scheda \u00e8 necessario indicare ";
        card->setText("txtDecorrenza", "31/02/2024");
        card->setText("txtPreavviso", "");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{prefix + "il cognome del dipendente."});
        QCOMPARE(focusName(card.get()), QString("txtCognome"));
        fillMandatory("15/03/2024", "15/03/2025");
        // A lone blank counts as missing notice days. That check comes last, after the valid dates
        // have passed.
        card->setText("txtPreavviso", " ");
        clickOn(card.get(), "cmdSalva");
        const auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        // Missing fields raise a Warning, while the date messages above are Plain.
        QCOMPARE(shown.front().kind, MessageKind::Warning);
        QCOMPARE(shown.front().text, prefix + "i giorni di preavviso.");
        QCOMPARE(focusName(card.get()), QString("txtPreavviso"));
        QVERIFY(!QFile::exists(env->path("Dipendenti.pro")));
    }

    // When focus leaves an amount it is shown with a comma and at least two decimals, and it is
    // rounded to four decimals at most. So 12,5 becomes 12,50, 3,14159 becomes 3,1416, ",5"
    // becomes 0,50, and an empty field becomes 0,00.
    void amountsAreNormalisedWhenLeft_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::newRow("whole") << "txtTotale" << "1250" << "1250,00";
        QTest::newRow("comma first") << "txtTotale" << ",5" << "0,50";
        QTest::newRow("one decimal") << "txtRata" << "12,5" << "12,50";
        QTest::newRow("five decimals") << "txtRata" << "3,14159" << "3,1416";
        // The key filter drops the letters as they are typed, so only 12 arrives and becomes
        // 12,00.
        QTest::newRow("letters cannot be typed") << "txtTotale" << "1a2b" << "12,00";
        QTest::newRow("emptied") << "txtRata" << "" << "0,00";
    }
    void amountsAreNormalisedWhenLeft()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        activate();
        // Cleared first, because a new card already holds "0,00".
        edit(field)->clear();
        typeInto(card.get(), field, typed);
        // While typing, only the letters have been filtered out. No formatting happens until focus
        // leaves.
        QCOMPARE(edit(field)->text(), QString(typed).remove(QRegularExpression("[a-z]")));
        // Return moves focus to the next field in the ring, and leaving the field triggers
        // normalisation.
        QTest::keyClick(edit(field), Qt::Key_Return);
        QCOMPARE(edit(field)->text(), left);
    }

    // setText goes around the key filter, much as a paste would. The amount is unreadable when
    // focus leaves, so it becomes 0,00.
    void pastedLettersBecomeZero()
    {
        activate();
        edit("txtTotale")->setFocus();
        edit("txtTotale")->setText("mille euro");  // as a paste would leave it
        edit("txtNote")->setFocus();
        QCOMPARE(card->text("txtTotale"), QString("0,00"));
    }

    // Digits-only fields drop everything else. Amounts keep digits and commas, dropping dots and
    // the euro sign. Only the letters a–z are upper-cased, so an accented letter stays as typed.
    // The e-mail loses its blanks, and notes are not filtered.
    void keyFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("VAT number: digits only") << "txtIva" << "12a3-4 5" << "12345";
        QTest::newRow("card number: digits only") << "txtCarta" << "4111 1111x" << "41111111";
        QTest::newRow("notice days: digits only") << "txtPreavviso" << "3o0" << "30";
        QTest::newRow("amount: digits and comma") << "txtTotale" << "1.250,5\u20ac" << "1250,5";
        QTest::newRow("tax code upper-cased") << "txtCodFisc" << "rssmra80a01h501u" << "RSSMRA80A01H501U";
        QTest::newRow("sex upper-cased") << "txtSesso" << "f" << "F";
        QTest::newRow("IBAN upper-cased") << "txtIban" << "it60x05428" << "IT60X05428";
        QTest::newRow("accented letters stay") << "txtCodFisc" << "\u00e0b" << "\u00e0B";
        QTest::newRow("e-mail trimmed") << "txtEmail" << " luca@esempio.it " << "luca@esempio.it";
        QTest::newRow("other fields as typed") << "txtNote" << " nota " << " nota ";
    }
    void keyFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // Cleared first, so a default such as notice days' "0" does not mix with the typed text.
        edit(field)->clear();
        typeInto(card.get(), field, typed);
        QCOMPARE(edit(field)->text(), shown);
    }

    // After "1234", Left puts the cursor before the 4, Backspace removes the 3, and Delete removes
    // the 4, leaving "12". The filter must let editing keys through.
    void editingKeysPassTheFilters()
    {
        typeInto(card.get(), "txtIva", "1234");
        QTest::keyClick(edit("txtIva"), Qt::Key_Left);
        QTest::keyClick(edit("txtIva"), Qt::Key_Backspace);
        QTest::keyClick(edit("txtIva"), Qt::Key_Delete);
        QCOMPARE(edit("txtIva")->text(), QString("12"));
    }

    // Both lists offer the same 112 codes in alphabetical order, start with no selection, and
    // accept two characters at most.
    void provinceListsOfferTheCodesAndTakeOthers()
    {
        for (const char* name : {"txtProvNasc", "txtProvRes"}) {
            auto* combo = child<QComboBox>(card.get(), name);
            QVERIFY(combo->isEditable());
            QCOMPARE(combo->count(), 112);
            QCOMPARE(combo->itemText(0), QString("AG"));
            QCOMPARE(combo->itemText(1), QString("AL"));
            QCOMPARE(combo->itemText(32), QString("EN"));
            QCOMPARE(combo->itemText(111), QString("VV"));
            QCOMPARE(combo->currentIndex(), -1);
            QCOMPARE(combo->lineEdit()->maxLength(), 2);

            // A typed "rm" is upper-cased to "RM". An unknown code such as "ZZ" is accepted as
            // text without adding an item, and the third character of "zz9" does not get in.
            typeInto(card.get(), name, "rm");
            QCOMPARE(combo->currentText(), QString("RM"));
            // The edit text is emptied so the second typing starts from nothing.
            combo->setEditText(QString());
            typeInto(card.get(), name, "zz9");
            QCOMPARE(combo->currentText(), QString("ZZ"));
            QCOMPARE(combo->count(), 112);
        }
    }

    // The ring holds the 45 text fields in record order. Each Return moves focus one step, and
    // Return on txtRata wraps back to txtCognome.
    void enterFollowsTheRing()
    {
        const QStringList ring = textFields();
        QCOMPARE(ring.size(), 45);
        QCOMPARE(ring.first(), QString("txtCognome"));
        QCOMPARE(ring.last(), QString("txtRata"));
        edit("txtCognome")->setFocus();
        QStringList visited;
        for (int i = 0; i < ring.size(); ++i) {
            // The key goes to whichever field has focus now, because every Return moves focus.
            QWidget* focused = card->focusWidget();
            QTest::keyClick(focused, Qt::Key_Return);
            visited << focusName(card.get());
        }
        QCOMPARE(visited, ring.mid(1) + QStringList{"txtCognome"});
    }

    // Tab follows the same order through the 44 steps from txtCognome to txtRata. Wrapping past
    // the last field is not checked here.
    void tabOrderIsTheRing()
    {
        activate();
        const QStringList ring = textFields();
        edit("txtCognome")->setFocus();
        QStringList visited;
        for (int i = 0; i + 1 < ring.size(); ++i) {
            QTest::keyClick(card->focusWidget(), Qt::Key_Tab);
            visited << focusName(card.get());
        }
        QCOMPARE(visited, ring.mid(1));
    }

    // Each text field has a frame named "eff" plus its name without "txt", so txtCognome has
    // effCognome. Only the focused field's frame is visible.
    void framesShowOnlyAroundTheFocusedField()
    {
        activate();
        for (const QString& name : textFields()) QVERIFY(card->findChild<QWidget*>("eff" + name.mid(3)));
        edit("txtCognome")->setFocus();
        QVERIFY(child(card.get(), "effCognome")->isVisible());
        QTest::keyClick(edit("txtCognome"), Qt::Key_Return);
        QVERIFY(!child(card.get(), "effCognome")->isVisible());
        QVERIFY(child(card.get(), "effNome")->isVisible());
        // The frame extends 4 pixels beyond the field on every side.
        QCOMPARE(child(card.get(), "effNome")->geometry(), edit("txtNome")->geometry().adjusted(-4, -4, 4, 4));
        QCOMPARE(edit("txtNome")->font().family(), QString("Verdana"));
        QVERIFY(edit("txtNome")->font().bold());
        QCOMPARE(edit("txtNome")->font().pointSize(), 12);
    }

    // Each row gives the button, the field it checks, the value typed, the object name of the
    // check window expected, and that window's input field. An 11-digit tax code opens the VAT
    // number check, while an empty one still opens the personal tax code check.
    void checkButtonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        QTest::newRow("tax code of a person") << "btnCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U" << "TfrmCodFisc"
                                              << "txtCodFisc";
        QTest::newRow("tax code of a firm") << "btnCodFisc" << "txtCodFisc" << "00997670583" << "TfrmPartitaIva"
                                            << "txtPartitaIva";
        QTest::newRow("empty tax code") << "btnCodFisc" << "txtCodFisc" << "" << "TfrmCodFisc" << "txtCodFisc";
        QTest::newRow("VAT number") << "btnIva" << "txtIva" << "00997670583" << "TfrmPartitaIva" << "txtPartitaIva";
        QTest::newRow("IBAN") << "btnIban" << "txtIban" << "IT60X0542811101000000123456" << "TfrmIban" << "txtIban";
        QTest::newRow("card") << "btnCarta" << "txtCarta" << "4111111111111111" << "TfrmCarta" << "txtNumero";
    }
    void checkButtonsOpenTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, window);
        QFETCH(QString, input);
        // Blanks around the text where the field has room for them.
        const QString typed = value.size() + 2 <= edit(field)->maxLength() ? " " + value + " " : value;
        card->setText(field, typed);
        QString seenClass;
        QString seenInput;
        // The zero timer fires once events are processed during the click. It records the open
        // check window and closes it with btnChiudi, so clickOn can return.
        QTimer::singleShot(0, this, [&] {
            auto* check = card->findChild<CheckWindow*>();
            // If no check window is open, the recorded strings stay empty and the comparisons
            // below fail.
            if (!check) return;
            seenClass = check->objectName();
            seenInput = child<QLineEdit>(check, input)->text();
            clickOn(check, "btnChiudi");
        });
        clickOn(card.get(), button);
        QCOMPARE(seenClass, window);
        QCOMPARE(seenInput, value);
        // The card field keeps its blanks, and the closed check window is no longer a child of the
        // card.
        QCOMPARE(card->text(field), typed);
        QVERIFY(!card->findChild<CheckWindow*>());
    }

    // The address is trimmed into a mailto target. An empty field still starts a message with a
    // bare "mailto:". The targets are recorded in click order.
    void emailButtonStartsAMessage()
    {
        card->setText("txtEmail", "  luca.bianchi@esempio.it ");
        clickOn(card.get(), "btnEmail");
        card->setText("txtEmail", "");
        clickOn(card.get(), "btnEmail");
        QCOMPARE(env->shellTargets(), (QStringList{"mailto:luca.bianchi@esempio.it", "mailto:"}));
    }

    void hintsOfTheCardsOwnControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("exit") << "cmdEsci" << "Esci da questa schermata di lavoro.";
        QTest::newRow("preview") << "cmdAnteprima" << "Visualizza l'anteprima di stampa della scheda corrente.";
        QTest::newRow("renewals") << "cmdScaduti" << "Visualizza il riepilogo dei contratti in scadenza o scaduti.";
        QTest::newRow("attachments") << "cmdFile" << "Allega file alla scheda corrente.";
        QTest::newRow("tax code") << "btnCodFisc" << "Controlla il codice fiscale.";
        QTest::newRow("VAT") << "btnIva" << "Controlla il numero di partita IVA.";
        QTest::newRow("IBAN") << "btnIban" << "Controlla l'IBAN.";
        QTest::newRow("card") << "btnCarta" << "Controlla il numero di carta di credito.";
        QTest::newRow("mail") << "btnEmail" << "Invia una e-mail all'indirizzo indicato.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la guida in linea.";
    }
    void hintsOfTheCardsOwnControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        // A synthetic Enter event stands in for the mouse moving over the control. The hint then
        // appears in panInfo.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child(card.get(), control), &enter);
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), hint);
    }
};

QTEST_MAIN(TestStaffCard)
#include "tst_staff_card.moc"

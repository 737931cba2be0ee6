// The equipment card through the real window: the record written byte for byte, the new card's
// defaults, the value and notice-day rules, the revision date filled from the calendar, the
// checks before a save, duplication and the printed card.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "archive/date_picker.h"
#include "output/report_output.h"
#include "registers/equipment/equipment_layout.h"
#include "registers/equipment/equipment_window.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

// Message shown after a successful save; tests compare it as the only message to confirm that a
// record was written.
const QString kInserted = "La scheda corrente \u00e8 stata inserita in archivio.";
// Start of the warning for a missing mandatory field; the description of the first missing field
// is appended to it, as mandatoryFieldsInOrder checks for each of the five.
const QString kMandatory = "Attenzione: per salvare la scheda \u00e8 necessario indicare ";

// The tests use this list both as the set of editable text fields and as the order in which Enter
// moves the focus, so a field's place in equipment::kFields decides both.
QStringList textFields() { return textFieldNames(equipment::kFields); }

}  // namespace

class TestEquipmentCard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Recreated for every test by init, so no test sees another test's typed values, focus or
    // record position.
    std::unique_ptr<TfrmAttrezzature> card;

    QLineEdit* edit(const QString& name) { return child<QLineEdit>(card.get(), name); }
    // The card's record number: empty for a card not yet in the archive, and the 1-based archive
    // position once it has been saved or loaded.
    QString position() { return child<QLabel>(card.get(), "lblPosizione")->text(); }

    // Focus events reach only the active window.
    void activate()
    {
        QApplication::setActiveWindow(card.get());
        // Fails at once if activation did not take, because the focus-out checks that follow would
        // otherwise prove nothing.
        QVERIFY(card->isActiveWindow());
    }

    // Fills the three mandatory fields that a new card leaves empty; the value and the notice days
    // already start as 0,00 and 0, which pass the save check.
    void fillMandatory()
    {
        card->setText("txtCodice", "SIM-01");
        card->setText("txtMarca", "Simulatore di guida");
        card->setText("txtDataSca", "15/05/2024");
    }

    // Presses `key` in the revision date; picks `date` in the picker if one opens. Whether one opened.
    bool keyInRevisionDate(Qt::Key key, const QDate& date = QDate())
    {
        bool opened = false;
        // The timer is queued before the key press. If the key opens the modal picker, the timer
        // fires inside the picker's own event loop, where the picker is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<TfrmCalendario*>(QApplication::activeModalWidget());
            if (!picker) return;
            opened = true;
            // A valid date is selected and imported; the default invalid QDate means cancel, which
            // should leave the field as it was.
            if (date.isValid()) {
                child<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(date);
                clickOn(picker, "btnImportaData");
            } else {
                clickOn(picker, "btnAnnulla");
            }
        });
        QTest::keyClick(edit("txtDataSca"), key);
        // Read after keyClick returns, which for a modal picker happens only after the lambda has
        // closed it.
        return opened;
    }

private slots:
    void init()
    {
        // The environment is created first and the card second, and cleanup releases them in the
        // reverse order.
        env = std::make_unique<TestEnvironment>();
        card = std::make_unique<TfrmAttrezzature>();
        card->resize(1366, 768);
        card->show();
    }
    void cleanup()
    {
        // The card is destroyed while its environment still exists.
        card.reset();
        env.reset();
    }

    // Every field, the flag, the attachment label and the position are first set to non-default
    // values, so cmdNuovo has something to clear.
    void newCardHasItsDefaults()
    {
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Inventario Attrezzature"));
        QCOMPARE(focusName(card.get()), QString("txtCodice"));
        for (const QString& name : textFields()) card->setText(name, "x");
        child<QCheckBox>(card.get(), "chkEffettuata")->setChecked(true);
        card->setText("lblFile02", "C:/fattura.pdf");
        card->setText("lblPosizione", "4");
        clickOn(card.get(), "cmdNuovo");
        for (const QString& name : textFields()) {
            // A new card is empty except for the value, which starts as 0,00, and the notice days,
            // which start as 0.
            const QString expected = name == "txtEuro" ? "0,00" : name == "txtPreavviso" ? "0" : "";
            QCOMPARE(card->text(name), expected);
        }
        QVERIFY(!child<QCheckBox>(card.get(), "chkEffettuata")->isChecked());
        QCOMPARE(card->text("lblFile02"), QString());
        QCOMPARE(position(), QString());
        QCOMPARE(focusName(card.get()), QString("txtCodice"));
        // Each text edit refuses input longer than the field's stored capacity, so typing cannot
        // overflow its record slot.
        for (const FieldDef& f : equipment::kFields)
            if (f.kind == FieldKind::Text) QCOMPARE(edit(f.name)->maxLength(), f.capacity);
        // The revision date is read-only because it is filled through the picker, as
        // revisionDateOnlyFromThePicker checks.
        QVERIFY(edit("txtDataSca")->isReadOnly());
    }

    // Every field is filled to its full capacity, so each record slot is tested at its limit and
    // at its exact offset.
    void fullCardIsStoredAtItsOffsets()
    {
        QMap<QString, QString> values;
        // Each value is the field name, an accented letter, the euro sign and a run of z's, cut to
        // the capacity. cp1252 stores each of those characters in one byte, so the encoded text
        // still fits the capacity.
        for (const FieldDef& f : equipment::kFields)
            if (f.kind != FieldKind::Flag)
                values[f.name] = (QString::fromLatin1(f.name) + QStringLiteral("-\u00e0\u20ac-") + QString(300, 'z')).left(f.capacity);
        // These three fields get well-formed text of the kinds the card accepts in them.
        values["txtEuro"] = "1500,00";
        values["txtDataSca"] = "15/05/2024";
        values["txtPreavviso"] = "30";
        for (auto it = values.begin(); it != values.end(); ++it) card->setText(it.key(), it.value());
        child<QCheckBox>(card.get(), "chkEffettuata")->setChecked(true);
        clickOn(card.get(), "cmdSalva");
        // The single notice confirms the save, and the new card becomes record 1.
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(position(), QString("1"));

        const QByteArray bytes = env->readFile("Attrezzature.pro");
        // 3448 is the sum of capacity + 1 over all the fields, which is the length of one record.
        QCOMPARE(bytes.size(), 3448);
        int offset = 0;
        for (const FieldDef& f : equipment::kFields) {
            // Each slot is capacity + 1 bytes: text fields are written as storedField lays them
            // out, and a checked flag is a fixed three-byte value.
            const QByteArray expected = f.kind == FieldKind::Flag
                                            ? QByteArray("\x02\x53\xEC", 3)
                                            : storedField(cp1252::encode(values[f.name]), f.capacity);
            QVERIFY2(bytes.mid(offset, f.capacity + 1) == expected, f.name);
            offset += f.capacity + 1;
        }
        // Spot checks at literal offsets: the value slot starts at byte 82 and spans 16 bytes
        // (capacity 15 + 1).
        QCOMPARE(bytes.mid(82, 16), storedField("1500,00", 15));
        // The revision date (10 + 1 bytes) is followed at once by the notice days (3 + 1 bytes),
        // so 15 bytes from offset 1199 cover both.
        QCOMPARE(bytes.mid(1199, 15), storedField("15/05/2024", 10) + storedField("30", 3));

        // Unchecked, the flag is stored as "No"; browsing brings the card back.
        child<QCheckBox>(card.get(), "chkEffettuata")->setChecked(false);
        // The second save writes the same record, whose flag slot begins at byte 1939.
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->readFile("Attrezzature.pro").mid(1939, 3), QByteArray("\x02No", 3));
        // cmdNuovo clears the card and cmdPrimo loads record 1, which shows that the stored bytes
        // read back into the same texts.
        clickOn(card.get(), "cmdNuovo");
        clickOn(card.get(), "cmdPrimo");
        QCOMPARE(card->text("txtDataSca"), QString("15/05/2024"));
        QCOMPARE(card->text("lblDesc03"), values["lblDesc03"]);
        // The flag reads back through the card's text accessor as its stored text.
        QCOMPARE(card->text("chkEffettuata"), QString("No"));
    }

    void mandatoryFieldsInOrder()
    {
        struct Step {
            const char* field;
            const char* value;
            const char* what;
        };
        // The five mandatory fields in the order the save check reports them, each with the
        // description that completes kMandatory.
        const Step steps[] = {
            {"txtCodice", "SIM-01", "il codice attrezzatura."},
            {"txtMarca", "Simulatore", "la marca e il modello dell'attrezzatura."},
            {"txtEuro", "10,00", "il valore in euro dell'attrezzatura."},
            {"txtDataSca", "15/05/2024", "la data di scadenza della prossima revisione."},
            {"txtPreavviso", "5", "i giorni di preavviso sulla data della revisione."},
        };
        // A single space counts as missing, so input that is blank but not empty is rejected too.
        for (const Step& s : steps) card->setText(s.field, " ");
        for (const Step& s : steps) {
            clickOn(card.get(), "cmdSalva");
            const auto shown = env->messages();
            // Each save reports only the first missing field and moves the focus to it.
            QCOMPARE(int(shown.size()), 1);
            QCOMPARE(shown.front().kind, MessageKind::Warning);
            QCOMPARE(shown.front().text, kMandatory + QString::fromUtf8(s.what));
            QCOMPARE(focusName(card.get()), QString(s.field));
            // No archive file is created while any mandatory field is missing.
            QVERIFY(!QFile::exists(env->path("Attrezzature.pro")));
            // Filling this field makes the next save stop at the following one.
            card->setText(s.field, s.value);
        }
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
    }

    // While typing, only digits and commas get through, so 1.5a-0 shows as 150. On leaving, a
    // value with fewer than two decimals is padded to two, three or four decimals are kept, and
    // longer ones are rounded half up to four (3,14159 becomes 3,1416). Text that is not one
    // number, such as 1,2,3, and an empty field both become 0,00.
    void valueIsNormalisedWhenLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        QTest::newRow("dot, letter and minus have no effect") << "1.5a-0" << "150" << "150,00";
        QTest::newRow("two commas") << "1,2,3" << "1,2,3" << "0,00";
        QTest::newRow("a million") << "1000000" << "1000000" << "1000000,00";
        QTest::newRow("below the fourth decimal") << "0,00001" << "0,00001" << "0,00";
        QTest::newRow("one decimal") << "12,5" << "12,5" << "12,50";
        QTest::newRow("three decimals stay") << "0,125" << "0,125" << "0,125";
        QTest::newRow("rounded half up") << "3,14159" << "3,14159" << "3,1416";
        QTest::newRow("emptied") << "" << "" << "0,00";
    }
    void valueIsNormalisedWhenLeft()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        // Activation is needed because the normalisation runs when the field loses focus.
        activate();
        edit("txtEuro")->clear();
        typeInto(card.get(), "txtEuro", typed);
        QCOMPARE(edit("txtEuro")->text(), shown);
        // Return moves on to the next field in the ring, and that focus-out triggers the
        // normalisation.
        QTest::keyClick(edit("txtEuro"), Qt::Key_Return);
        QCOMPARE(focusName(card.get()), QString("txtMarca"));
        QCOMPARE(edit("txtEuro")->text(), left);
    }

    // Typing 16 digits stops at 15, the field's maxLength. Leaving appends ,00, giving 18
    // characters, and the save stores only the first 15, which are the digits alone.
    void longValueIsStoredCut()
    {
        activate();
        edit("txtEuro")->clear();
        typeInto(card.get(), "txtEuro", "1234567890123456");
        QCOMPARE(edit("txtEuro")->text(), QString("123456789012345"));
        edit("txtNote")->setFocus();
        QCOMPARE(edit("txtEuro")->text(), QString("123456789012345,00"));
        fillMandatory();
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->readFile("Attrezzature.pro").mid(82, 16), storedField("123456789012345", 15));
    }

    // The normalisation runs on focus-out, not on save, so a value emptied while the field keeps
    // the focus reaches the save check still empty.
    void emptiedValueSavedWithoutLeavingIsMissing()
    {
        activate();
        fillMandatory();
        edit("txtEuro")->setFocus();
        edit("txtEuro")->clear();
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "il valore in euro dell'attrezzatura."});
        QCOMPARE(focusName(card.get()), QString("txtEuro"));
        // Leaving the field first makes it 0,00, which passes.
        edit("txtNote")->setFocus();
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
    }

    void noticeDaysTakeDigitsAndBecomeZeroWhenEmpty()
    {
        activate();
        edit("txtPreavviso")->clear();
        // Only digits are accepted: of 1,a5-23 the digits 1523 get through, and the
        // three-character limit keeps 152.
        typeInto(card.get(), "txtPreavviso", "1,a5-23");
        QCOMPARE(edit("txtPreavviso")->text(), QString("152"));
        edit("txtPreavviso")->clear();
        // An emptied field becomes 0 when it loses focus.
        edit("txtNote")->setFocus();
        QCOMPARE(edit("txtPreavviso")->text(), QString("0"));
    }

    void enterRingAndTheRevisionDate()
    {
        const QStringList ring = textFields();
        edit("txtCodice")->setFocus();
        QStringList visited;
        // Return walks the ring from the code field one step at a time until the revision date;
        // visited must equal the ring from its second entry up to and including the date.
        while (focusName(card.get()) != "txtDataSca") {
            QTest::keyClick(card->focusWidget(), Qt::Key_Return);
            visited << focusName(card.get());
        }
        QCOMPARE(visited, ring.mid(1, ring.indexOf("txtDataSca")));
        // Enter in the date opens the picker and stays there.
        QVERIFY(keyInRevisionDate(Qt::Key_Return, QDate(2024, 5, 15)));
        QCOMPARE(card->text("txtDataSca"), QString("15/05/2024"));
        QCOMPARE(focusName(card.get()), QString("txtDataSca"));
        // From the notice days the ring goes on to the supplier, and from the notes back to the code.
        edit("txtPreavviso")->setFocus();
        // The notice days come after the revision date in the ring.
        QTest::keyClick(edit("txtPreavviso"), Qt::Key_Return);
        QCOMPARE(focusName(card.get()), QString("txtDitta"));
        edit("txtNote")->setFocus();
        QTest::keyClick(edit("txtNote"), Qt::Key_Return);
        QCOMPARE(focusName(card.get()), QString("txtCodice"));
    }

    void revisionDateOnlyFromThePicker()
    {
        // The edit is focused so the key presses below reach it.
        edit("txtDataSca")->setFocus();
        // A digit opens the picker and does not reach the field; cancelling leaves it as it was.
        QVERIFY(keyInRevisionDate(Qt::Key_5));
        QCOMPARE(card->text("txtDataSca"), QString());
        // Importing at once writes today's date.
        bool opened = false;
        // Same queued-timer technique as keyInRevisionDate, but importing without selecting a
        // date, and also checking the label the picker carries for this field.
        QTimer::singleShot(0, [&] {
            if (auto* picker = qobject_cast<TfrmCalendario*>(QApplication::activeModalWidget())) {
                opened = true;
                QCOMPARE(child<QLabel>(picker, "lblMemory")->text(), QString("datasca"));
                clickOn(picker, "btnImportaData");
            }
        });
        QTest::keyClick(edit("txtDataSca"), Qt::Key_A);
        QVERIFY(opened);
        // The expected text is the picker's starting date in the test environment.
        QCOMPARE(card->text("txtDataSca"), QString("15/06/2026"));
        // Backspace opens no picker and empties the field directly.
        QVERIFY(!keyInRevisionDate(Qt::Key_Backspace));
        QCOMPARE(card->text("txtDataSca"), QString());
    }

    // Duplication is refused before the card has been saved. Afterwards it keeps the entered data
    // and the flag, drops the attachment and the position, and the next save appends a second
    // record.
    void duplicateKeepsTheDataAndAppends()
    {
        fillMandatory();
        child<QCheckBox>(card.get(), "chkEffettuata")->setChecked(true);
        card->setText("lblFile01", "C:/fattura.pdf");
        clickOn(card.get(), "cmdDuplica");
        QCOMPARE(env->messageTexts(), QStringList{"Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto "
                                                  "dopo che questa \u00e8 stata inserita in archivio."});
        clickOn(card.get(), "cmdSalva");
        // Drains the insertion notice so that the next check sees only the duplication message.
        env->messages();
        clickOn(card.get(), "cmdDuplica");
        QCOMPARE(env->messageTexts(), QStringList{"E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                                  "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."});
        QCOMPARE(position(), QString());
        QCOMPARE(card->text("txtCodice"), QString("SIM-01"));
        QCOMPARE(card->text("txtDataSca"), QString("15/05/2024"));
        QVERIFY(child<QCheckBox>(card.get(), "chkEffettuata")->isChecked());
        // The attachment is not carried over to the copy.
        QCOMPARE(card->text("lblFile01"), QString());
        QCOMPARE(focusName(card.get()), QString("txtCodice"));
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(position(), QString("2"));
        const QByteArray bytes = env->readFile("Attrezzature.pro");
        // Two records of 3448 bytes each; the copy's first 31 bytes match the original's.
        QCOMPARE(bytes.size(), 2 * 3448);
        QCOMPARE(bytes.mid(3448, 31), bytes.left(31));
    }

    void printedCardHasTwentyRowsAndFourEmpty()
    {
        report_output::startCapturing();
        // Each value is v followed by the field name without its three-letter prefix, padded with
        // spaces; the printed texts come out trimmed, as vCodice shows.
        for (const QString& name : textFields()) card->setText(name, " v" + name.mid(3) + " ");
        clickOn(card.get(), "cmdStampa");
        const auto captured = report_output::takeCaptured();
        report_output::stopCapturing();
        // A single press of cmdStampa yields exactly one captured print action.
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(int(captured.front().action), int(report_output::Action::Print));
        const QMap<QString, QString> texts = captured.front().report.texts();
        QCOMPARE(texts.value("txtTitolo"), QString("SCHEDA ATTREZZATURA"));
        QCOMPARE(texts.value("titCampo01"), QString("Codice attrezzatura:"));
        QCOMPARE(texts.value("txtCampo01"), QString("vCodice"));
        QCOMPARE(texts.value("titCampo09"), QString("Modalit\u00e0 di utilizzo:"));
        QCOMPARE(texts.value("titCampo15"), QString("Data prossima revisione:"));
        QCOMPARE(texts.value("txtCampo15"), QString("vDataSca"));
        QCOMPARE(texts.value("titCampo20"), QString("Note:"));
        QCOMPARE(texts.value("txtCampo20"), QString("vNote"));
        // Rows 21 to 24 must have neither a title nor a text, whether they are absent or blank.
        for (int n = 21; n <= 24; ++n) {
            QCOMPARE(texts.value(QString("titCampo%1").arg(n)), QString());
            QCOMPARE(texts.value(QString("txtCampo%1").arg(n)), QString());
        }
        const QStringList values = texts.values();
        // The notice days are not printed at all.
        QVERIFY(!values.contains("vPreavviso"));
        QCOMPARE(captured.front().report.page().orientation, report::Orientation::Portrait);
    }

    void hintsOfTheCardsOwnControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("due") << "cmdScadenze"
                             << "Visualizza il riepilogo delle revisioni in scadenza o scadute e non effettuate.";
        QTest::newRow("overdue") << "cmdScadute" << "Visualizza il riepilogo delle revisioni scadute e non effettuate.";
        QTest::newRow("value") << "cmdCapitale" << "Calcola il valore totale delle attrezzature presenti nell'inventario.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("exit") << "cmdEsci" << "Esci da questa schermata di lavoro.";
        QTest::newRow("flag") << "chkEffettuata"
                              << "Spunta questa casella per indicare che la revisione \u00e8 stata effettuata.";
        QTest::newRow("date") << "txtDataSca"
                              << "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal "
                                 "calendario.";
        QTest::newRow("attachments") << "cmdFile" << "Allega file alla scheda corrente.";
    }
    void hintsOfTheCardsOwnControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QEvent enter(QEvent::Enter);
        // The Enter event is sent straight to the control, so no real mouse movement is needed for
        // the hint to appear in panInfo.
        QApplication::sendEvent(child(card.get(), control), &enter);
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), hint);
    }
};

QTEST_MAIN(TestEquipmentCard)
#include "tst_equipment_card.moc"

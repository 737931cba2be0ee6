// The case card through the real window: the record written byte for byte with its flag and its
// 32 documents, the opening date of a new card, the mandatory fields in order, the input rules,
// the Enter ring, the today buttons, the checks, the client picked from the student register and
// the way in from the launcher.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/password.h"
#include "app/window_flow.h"
#include "archive/archive.h"
#include "checks/check_windows.h"
#include "registers/cases/case_layout.h"
#include "registers/cases/case_window.h"
#include "registers/students/student_layout.h"
#include "search/list_page.h"
#include "search/search_window.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

const QString kInserted = "La scheda corrente \u00e8 stata inserita in archivio.";
const QString kChanged = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
// Every mandatory-field warning starts with this text and ends with the description of the field.
const QString kMandatory = "Attenzione: per salvare la scheda \u00e8 necessario indicare ";
// The size of the case archive after one card is saved; it is checked after inserting and again
// after saving changes.
const int kRecordSize = 5075;
const int kFlagOffset = 1934;

// The names of the case layout's text fields, which the tests fill and read back.
QStringList textFields() { return textFieldNames(cases::kFields); }

}  // namespace

class TestCaseCard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmPratica> card;

    QString position() { return child<QLabel>(card.get(), "lblPosizione")->text(); }
    QCheckBox* urgent() { return child<QCheckBox>(card.get(), "chkUrgente"); }
    // The state and the province of residence are combo boxes. For those, the typed text goes to
    // their line edit, so maxLength and key clicks can be checked as on any text field.
    QLineEdit* edit(const QString& name)
    {
        if (auto* combo = qobject_cast<QComboBox*>(child(card.get(), name))) return combo->lineEdit();
        return child<QLineEdit>(card.get(), name);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // A new window for each test, resized and shown so that focus and key presses act as they
        // do on screen.
        card = std::make_unique<TfrmPratica>();
        card->resize(1366, 768);
        card->show();
    }
    void cleanup()
    {
        card.reset();
        env.reset();
    }

    void shownAfreshWithoutDateAndNewWithToday()
    {
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Archivio Pratiche"));
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), QString("Pronto per stampare una nuova scheda..."));
        // The subject is the first field to hold focus.
        QCOMPARE(focusName(card.get()), QString("txtOggetto"));
        // A card shown for the first time has no opening date.
        QCOMPARE(card->text("txtApertura"), QString());
        QCOMPARE(urgent()->text(), QString("Pratica urgente"));
        // Each text control accepts at most the capacity its layout gives.
        for (const FieldDef& f : cases::kFields)
            if (f.kind == FieldKind::Text) QCOMPARE(edit(QString::fromLatin1(f.name))->maxLength(), f.capacity);
        // The case card neither duplicates nor writes a PDF, and exports with its own button.
        for (const char* absent : {"cmdDuplica", "cmdPDF", "cmdEsporta"}) QVERIFY(!card->findChild<QWidget*>(absent));
        QVERIFY(card->findChild<QWidget*>("cmdExcel"));

        // Every field is filled first, so that the new card below has to clear each one.
        for (const QString& name : textFields()) card->setText(name, "x");
        child<QComboBox>(card.get(), "txtStato")->setCurrentIndex(2);
        urgent()->setChecked(true);
        card->setText("lblDoc01", "Patente");
        card->setText("lblDoc32", "Ricevuta");
        card->setText("lblFile02", "/tmp/domanda.pdf");
        card->setText("lblPosizione", "4");
        clickOn(card.get(), "cmdNuovo");
        for (const QString& name : textFields())
            QCOMPARE(card->text(name), name == "txtApertura" ? QString("15/06/2026") : QString());
        // -1 means neither combo box has an item chosen.
        QCOMPARE(child<QComboBox>(card.get(), "txtStato")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(card.get(), "txtProvRes")->currentIndex(), -1);
        QVERIFY(!urgent()->isChecked());
        QCOMPARE(card->text("lblDoc01"), QString());
        QCOMPARE(card->text("lblDoc32"), QString());
        QCOMPARE(card->text("lblFile02"), QString());
        QCOMPARE(position(), QString());
        QCOMPARE(focusName(card.get()), QString("txtOggetto"));

        // Shown again from the launcher: a new card, and the date empty again.
        card->hide();
        // Hiding and showing again resets the card. Unlike cmdNuovo, this leaves the opening date
        // empty.
        card->show();
        QCOMPARE(card->text("txtApertura"), QString());
    }

    void mandatoryFieldsAreCheckedInOrder_data()
    {
        QTest::addColumn<QStringList>("filled");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("message");
        // With nothing filled, the first field in the order, the subject, is reported.
        QTest::newRow("nothing") << QStringList() << "txtOggetto" << kMandatory + "l'oggetto della pratica.";
        // Only the protocol number is empty here, so its message is reported although it is
        // checked second.
        QTest::newRow("subject") << QStringList{"txtOggetto", "txtApertura", "txtCliente"} << "txtProtocollo"
                                 << kMandatory + "il numero di protocollo della pratica.";
        // On a card shown afresh the opening date is empty, so it is checked as well.
        QTest::newRow("opening date of a card shown afresh")
            << QStringList{"txtOggetto", "txtProtocollo", "txtCliente"} << "txtApertura"
            << kMandatory + "la data di apertura della pratica.";
        QTest::newRow("client") << QStringList{"txtOggetto", "txtProtocollo", "txtApertura"} << "txtCliente"
                                << kMandatory + "il nome del cliente.";
    }
    void mandatoryFieldsAreCheckedInOrder()
    {
        QFETCH(QStringList, filled);
        QFETCH(QString, missing);
        QFETCH(QString, message);
        // The field left out holds only blanks, which count as empty.
        card->setText(missing, "   ");
        for (const QString& name : filled) card->setText(name, "x");
        clickOn(card.get(), "cmdSalva");
        const auto shown = env->messages();
        // Exactly one warning is shown, for the first empty field only.
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Warning);
        QCOMPARE(shown.front().text, message);
        // Focus moves to the field that must be filled.
        QCOMPARE(focusName(card.get()), missing);
        // A failed check writes nothing, not even an empty archive.
        QVERIFY(!QFile::exists(env->path("Pratiche.pro")));
    }

    void newCardNeedsOnlySubjectProtocolAndClient()
    {
        // cmdNuovo fills in the opening date, so typing three fields is enough.
        clickOn(card.get(), "cmdNuovo");
        typeInto(card.get(), "txtOggetto", "Rinnovo patente");
        typeInto(card.get(), "txtProtocollo", "2026/117");
        typeInto(card.get(), "txtCliente", "Bianchi Lucia");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        // The first saved card is at position 1.
        QCOMPARE(position(), QString("1"));
        // The date was never typed, so these bytes show that the date set by cmdNuovo was saved.
        QCOMPARE(env->readFile("Pratiche.pro").mid(333, 11), storedField("15/06/2026", 10));
    }

    void fullCardIsStoredAtItsOffsetsWithFlagAndDocuments()
    {
        QMap<QString, QString> values = fullValues(cases::kFields);
        // The three overrides give values that fit the tax code, province and VAT rules.
        values["txtCodFisc"] = "RSSMRA80A01H501U";
        values["txtProvRes"] = "PR";
        values["txtPartitaIva"] = "00997670583";
        for (auto it = values.begin(); it != values.end(); ++it) card->setText(it.key(), it.value());
        urgent()->setChecked(true);
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});

        QByteArray bytes = env->readFile("Pratiche.pro");
        // The archive holds one record only, of kRecordSize bytes.
        QCOMPARE(bytes.size(), kRecordSize);
        // fieldsNotHolding lists the fields whose stored bytes differ from the values; an empty
        // list means every field matched.
        QCOMPARE(fieldsNotHolding(bytes, cases::kFields, values), QStringList());
        // With the flag checked, these are the three bytes at kFlagOffset.
        QCOMPARE(bytes.mid(kFlagOffset, 3), QByteArray("\x02\x53\xEC", 3));

        urgent()->setChecked(false);
        clickOn(card.get(), "cmdSalva");
        // A second save of the same card counts as a change, not an insert.
        QCOMPARE(env->messageTexts(), QStringList{kChanged});
        bytes = env->readFile("Pratiche.pro");
        // The file keeps the size of one record, so the change rewrote the card in place instead
        // of appending a new one.
        QCOMPARE(bytes.size(), kRecordSize);
        // With the flag cleared, the same three bytes take other values.
        QCOMPARE(bytes.mid(kFlagOffset, 3), QByteArray("\x02\x4E\x6F", 3));

        clickOn(card.get(), "cmdNuovo");
        // Clearing with cmdNuovo and then going to the first record reads the card back from the
        // archive, so every value below is checked after a round trip.
        clickOn(card.get(), "cmdPrimo");
        for (auto it = values.begin(); it != values.end(); ++it) QCOMPARE(card->text(it.key()), it.value());
        QCOMPARE(position(), QString("1"));
    }

    void inputRulesOfTaxCodeProvinceAndVat()
    {
        typeInto(card.get(), "txtCodFisc", "rssmr\u00e0 ");
        // Only a to z are raised to capitals: "à" keeps its case, and the trailing blank is
        // dropped.
        QCOMPARE(edit("txtCodFisc")->text(), QString("RSSMR\u00e0"));
        typeInto(card.get(), "txtProvRes", "rm");
        QCOMPARE(card->text("txtProvRes"), QString("RM"));
        typeInto(card.get(), "txtPartitaIva", "IT 0099-7670a58377");
        // Only digits are kept, and no more than 11. The 13 digits of "IT 0099-7670a58377" give
        // 0099767058377, which is cut to 00997670583.
        QCOMPARE(card->text("txtPartitaIva"), QString("00997670583"));
        QTest::keyClick(edit("txtPartitaIva"), Qt::Key_Backspace);
        QTest::keyClick(edit("txtPartitaIva"), Qt::Key_Left);
        QTest::keyClicks(edit("txtPartitaIva"), "9");
        // Backspace drops the final 3, Left puts the cursor before the 8, and the 9 goes in there,
        // so 0099767058 becomes 00997670598.
        QCOMPARE(card->text("txtPartitaIva"), QString("00997670598"));
    }

    void listsOfferTheirItemsAndTakeOtherText()
    {
        auto* state = child<QComboBox>(card.get(), "txtStato");
        QVERIFY(state->isEditable());
        // Five states, the last of them "Chiusa e saldata".
        QCOMPARE(state->count(), 5);
        QCOMPARE(state->itemText(4), QString("Chiusa e saldata"));
        auto* province = child<QComboBox>(card.get(), "txtProvRes");
        // 112 provinces, from AG first to VV last.
        QCOMPARE(province->count(), 112);
        QCOMPARE(province->itemText(0), QString("AG"));
        QCOMPARE(province->itemText(111), QString("VV"));
        typeInto(card.get(), "txtStato", "In attesa");
        // Text that is not in the list is kept as typed.
        QCOMPARE(card->text("txtStato"), QString("In attesa"));
    }

    void enterFollowsTheRecordOrderAndWraps()
    {
        // Twenty fields, in the order of the record.
        const QStringList ring = {"txtOggetto",  "txtTipologia",  "txtProtocollo", "txtApertura",     "txtChiusura",
                                  "txtStato",    "txtDocumenti",  "txtUffici",     "txtConsulente",   "txtCliente",
                                  "txtRecapito", "txtIndirizzoRes", "txtComuneRes", "txtProvRes",     "txtCapRes",
                                  "txtCodFisc",  "txtPartitaIva", "txtSaldati",    "txtSospesi",      "txtNote"};
        edit("txtOggetto")->setFocus();
        QStringList visited;
        for (int i = 0; i < ring.size(); ++i) {
            // Return is sent to whichever control holds focus, and the field that then holds focus
            // is recorded.
            QTest::keyClick(card->focusWidget(), Qt::Key_Return);
            visited << focusName(card.get());
        }
        // Each Return moves one step along the ring, and the one from txtNote goes back to
        // txtOggetto.
        QCOMPARE(visited, ring.mid(1) + QStringList{"txtOggetto"});
    }

    void todayButtonsReplaceTheirDate()
    {
        card->setText("txtApertura", "01/01/2020");
        // The button replaces an earlier date with today's, so it acts on a filled field as well
        // as an empty one.
        clickOn(card.get(), "impApertura");
        QCOMPARE(card->text("txtApertura"), QString("15/06/2026"));
        clickOn(card.get(), "impChiusura");
        QCOMPARE(card->text("txtChiusura"), QString("15/06/2026"));
        // Otherwise the dates are free text.
        edit("txtChiusura")->clear();
        typeInto(card.get(), "txtChiusura", "fine mese");
        // Free text is kept with no date check.
        QCOMPARE(card->text("txtChiusura"), QString("fine mese"));
    }

    void checkButtonsOpenTheirWindowWithTheField_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        // A tax code made only of digits is checked in the VAT window instead.
        QTest::newRow("tax code of digits") << "btnCodFisc" << "txtCodFisc" << "00997670583" << "TfrmPartitaIva" << "00997670583";
        QTest::newRow("tax code") << "btnCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U" << "TfrmCodFisc" << "RSSMRA80A01H501U";
        // An empty tax code still opens the tax code window, with an empty input.
        QTest::newRow("empty tax code") << "btnCodFisc" << "txtCodFisc" << "" << "TfrmCodFisc" << "";
        QTest::newRow("vat") << "btnPartitaIva" << "txtPartitaIva" << "00997670583" << "TfrmPartitaIva" << "00997670583";
        QTest::newRow("empty vat") << "btnPartitaIva" << "txtPartitaIva" << "" << "TfrmPartitaIva" << "";
    }
    void checkButtonsOpenTheirWindowWithTheField()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, window);
        QFETCH(QString, input);
        card->setText(field, value);
        // In each check window, the input carries the name of the matching card field.
        const QString inputName = window == "TfrmCodFisc" ? "txtCodFisc" : "txtPartitaIva";
        QString seenInput;
        // The first lambda clicks the button, and the second runs on the check window while it is
        // shown; shown tells whether that window appeared.
        const bool shown = whileShown<CheckWindow>(card.get(), window, [&] { clickOn(card.get(), button); },
                                                   [&](CheckWindow* check) {
                                                       seenInput = child<QLineEdit>(check, inputName)->text();
                                                       // Closing the check window must leave the card's
                                                       // field as it was.
                                                       clickOn(check, "btnChiudi");
                                                   });
        QVERIFY(shown);
        QCOMPARE(seenInput, input);
        QCOMPARE(card->text(field), value);
    }

    void clientComesFromTheStudentRegisterAndIsCutAtSave()
    {
        // 8 + 100 = 108 characters, well over the 50 that the record stores for the client.
        const QString longName = QStringLiteral("Bianchi ") + QString(100, QLatin1Char('L'));
        {
            // The archive lives only inside these braces, so it is closed before the card searches
            // the register.
            Archive students(env->path(students::kArchiveName), students::layout().size());
            Record r(students::layout());
            r.setText(u"txtAllievo", longName);
            r.setText(u"txtPreferenziale", QStringLiteral(" 333 7654321 "));
            r.setText(u"txtViaPro", QStringLiteral("Via Roma 1"));
            r.setText(u"txtComuneResPro", QStringLiteral("Parma"));
            r.setText(u"txtProvResPro", QStringLiteral("PR"));
            r.setText(u"txtCapResPro", QStringLiteral("43121"));
            r.setText(u"txtCodFiscPro", QStringLiteral("BNCLCU90A41G337X"));
            // The student's note is set so the test can show it is not copied into the case.
            r.setText(u"txtNote", QStringLiteral("non copiato"));
            students.append(r);
        }
        clickOn(card.get(), "cmdNuovo");
        card->setText("txtOggetto", "Rinnovo patente");
        card->setText("txtProtocollo", "2026/117");
        // The card's own note is set before picking, to show that the pick leaves it alone.
        card->setText("txtNote", "resta");
        const bool shown = whileShown<SearchWindow>(card.get(), "TfrmTrovaAllievi",
                                                    [&] { clickOn(card.get(), "impCliente"); },
                                                    [&](SearchWindow* w) {
                                                        // The search window shows it was opened for a case.
                                                        QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("pratica"));
                                                        // The search lists the students, and a double click
                                                        // on the first row picks the only one.
                                                        clickOn(w, "btnCerca");
                                                        w->results()->list()->selectRow(0);
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(shown);
        // The picked student fills these seven fields. The blanks around the phone are dropped,
        // and the name is copied whole, all 108 characters.
        const QMap<QString, QString> copied = {
            {"txtCliente", longName},     {"txtRecapito", "333 7654321"}, {"txtIndirizzoRes", "Via Roma 1"},
            {"txtComuneRes", "Parma"},    {"txtProvRes", "PR"},           {"txtCapRes", "43121"},
            {"txtCodFisc", "BNCLCU90A41G337X"},
        };
        for (auto it = copied.begin(); it != copied.end(); ++it) QCOMPARE(card->text(it.key()), it.value());
        // The note is not one of the copied fields.
        QCOMPARE(card->text("txtNote"), QString("resta"));
        // Picking a client neither saves the card nor gives it a position, and the archive still
        // does not exist.
        QCOMPARE(position(), QString());
        QVERIFY(!QFile::exists(env->path("Pratiche.pro")));

        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        const QByteArray bytes = env->readFile("Pratiche.pro");
        // Saving cuts the client to its first 50 characters, stored in 51 bytes at offset 939.
        QCOMPARE(bytes.mid(939, 51), storedField(longName.left(50).toLatin1(), 50));
        QCOMPARE(bytes.mid(1143, 3), storedField("PR", 2));
    }

    void hintsOfTheCardsOwnControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        const QList<std::pair<const char*, const char*>> hints = {
            {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdAllega", "Allega file alla scheda corrente."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
            {"cmdStampa", "Stampa la scheda corrente."},
            {"cmdUrgente", "Visualizza il riepilogo delle pratiche urgenti."},
            {"cmdCartella", "Gestisci la cartella abbinata alla scheda corrente."},
            {"cmdExcel", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdGuida", "Visualizza la guida in linea."},
            {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
            {"impApertura", "Inserisci la data corrente."},
            {"impChiusura", "Inserisci la data corrente."},
            {"impCliente", "Importa i dati dal registro degli allievi."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnPartitaIva", "Controlla il numero di partita IVA."},
            {"btnElenco", "Visualizza l'elenco dettagliato dei documenti associati alla pratica."},
            {"chkUrgente", "Contrassegna la pratica come urgente."},
        };
        // Each control's name is also the name of its data row.
        for (const auto& [control, hint] : hints) QTest::newRow(control) << control << QString::fromUtf8(hint);
    }
    void hintsOfTheCardsOwnControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        // An Enter event is what a control gets when the pointer enters it, and the card answers
        // by showing that control's hint in panInfo.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child(card.get(), control), &enter);
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), hint);
    }

    void launcherTileOpensTheCaseCard()
    {
        // The test's own card is dropped, so the only case card is the one the launcher opens.
        card.reset();
        password::writeStored(env->path(password::kFileName), password::kDefault);
        WindowFlow flow;
        flow.start();
        QWidget* login = flow.window("TfrmPassword");
        // The default password typed at login.
        typeInto(login, "txtPassword", "girasolebianco");
        clickOn(login, "cmdOK");
        // The Pratiche tile of the launcher window opens the case card.
        clickOn(flow.window("TfrmAvvio"), "imgPratiche");
        auto* opened = qobject_cast<TfrmPratica*>(flow.window("TfrmPratica"));
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        // The caption of the document list button shows that the opened window is the full case
        // card.
        QCOMPARE(child<QPushButton>(opened, "btnElenco")->text(), QString("Elenco documenti associati a pratica"));
    }
};

QTEST_MAIN(TestCaseCard)
#include "tst_case_card.moc"

// The vehicle card through the real window: the record written byte for byte with its flag, the
// mandatory fields in order, the editable lists, upper-cased fields, the Enter ring, duplication,
// the tax code button and the owner picked from the staff register.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "archive/archive.h"
#include "checks/check_windows.h"
#include "registers/fleet/fleet_layout.h"
#include "registers/fleet/fleet_window.h"
#include "registers/staff/staff_layout.h"
#include "search/list_page.h"
#include "search/search_window.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

const QString kInserted = "La scheda corrente \u00e8 stata inserita in archivio.";
const QString kChanged = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
const QString kMandatory = "Attenzione: per salvare la scheda \u00e8 necessario indicare ";
// Each saved card grows the archive by exactly kRecordSize bytes, so one record gives a file of
// that size and two records give twice it. kFlagOffset is where the availability flag's bytes
// start within a record.
const int kRecordSize = 3695;
const int kFlagOffset = 1935;

// The text fields of the card in record order: the Enter ring.
QStringList textFields() { return textFieldNames(fleet::kFields); }

}  // namespace

// init gives each slot a fresh environment and a freshly shown card. cleanup destroys them in
// reverse order, card first, so no state carries over from one test to the next.
class TestFleetCard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmFlotta> card;

    // The position label is empty for a card not yet in the archive and holds the record number
    // after a save or load, for example "1" after the first insert.
    QString position() { return child<QLabel>(card.get(), "lblPosizione")->text(); }
    QCheckBox* available() { return child<QCheckBox>(card.get(), "chkDisponibile"); }
    // The lists are editable combo boxes, so their typed text lives in the combo's own line edit.
    // Plain fields are found as QLineEdit directly, which lets one accessor serve both kinds.
    QLineEdit* edit(const QString& name)
    {
        if (auto* combo = qobject_cast<QComboBox*>(child(card.get(), name))) return combo->lineEdit();
        return child<QLineEdit>(card.get(), name);
    }
    // These are exactly the four fields the save refuses to go without, set in the order the
    // warnings report them missing.
    void fillMandatory()
    {
        card->setText("txtVeicolo", "Autovettura");
        card->setText("txtMarca", "Fiat");
        card->setText("txtModello", "Panda");
        card->setText("txtTarga", "AB123CD");
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        card = std::make_unique<TfrmFlotta>();
        // The card is shown at a fixed size so focus and visibility checks run against a real,
        // laid-out window.
        card->resize(1366, 768);
        card->show();
    }
    void cleanup()
    {
        card.reset();
        env.reset();
    }

    // Every text field's maxLength must equal the capacity its layout entry declares, so the
    // screen can never take more characters than the record can hold.
    void newCardAndInputLimits()
    {
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Parco Veicolare"));
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), QString("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(focusName(card.get()), QString("txtVeicolo"));
        QCOMPARE(available()->text(), QString("Veicolo disponibile"));
        for (const FieldDef& f : fleet::kFields)
            if (f.kind == FieldKind::Text) QCOMPARE(edit(QString::fromLatin1(f.name))->maxLength(), f.capacity);

        // New card empties everything, the lists' choice and the box included.
        for (const QString& name : textFields()) card->setText(name, "x");
        // Index 2 gives the list a real selection; after New the index must be -1, which in
        // QComboBox means no item selected at all.
        child<QComboBox>(card.get(), "txtStato")->setCurrentIndex(2);
        available()->setChecked(true);
        // The attachment label and the position label are cleared by New along with the text
        // fields, even though they are labels.
        card->setText("lblFile02", "/tmp/libretto.pdf");
        card->setText("lblPosizione", "4");
        clickOn(card.get(), "cmdNuovo");
        for (const QString& name : textFields()) QCOMPARE(card->text(name), QString());
        QCOMPARE(child<QComboBox>(card.get(), "txtStato")->currentIndex(), -1);
        QVERIFY(!available()->isChecked());
        QCOMPARE(card->text("lblFile02"), QString());
        QCOMPARE(position(), QString());
        QCOMPARE(focusName(card.get()), QString("txtVeicolo"));
    }

    // The first save of a new card appends a record and shows kInserted. A second save of the same
    // card rewrites that record in place, which is why the size stays at one record, and shows
    // kChanged.
    void fullCardIsStoredAtItsOffsetsWithTheFlag()
    {
        QMap<QString, QString> values = fullValues(fleet::kFields);
        values["txtTarga"] = "AB123CD";
        values["txtCodFisc"] = "RSSMRA80A01H501U";
        for (auto it = values.begin(); it != values.end(); ++it) card->setText(it.key(), it.value());
        available()->setChecked(true);
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(position(), QString("1"));

        QByteArray bytes = env->readFile("Flotta_Automezzi.pro");
        QCOMPARE(bytes.size(), kRecordSize);
        // fieldsNotHolding lists every field whose bytes do not hold the value set on screen, so
        // an empty list means every field landed at its offset.
        QCOMPARE(fieldsNotHolding(bytes, fleet::kFields, values), QStringList());
        // The three bytes at the flag offset are compared literally; they must change when the box
        // is cleared and the card is saved again.
        QCOMPARE(bytes.mid(kFlagOffset, 3), QByteArray("\x02\x53\xEC", 3));

        // Unchecked and saved again: the same record, the flag "No".
        available()->setChecked(false);
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kChanged});
        bytes = env->readFile("Flotta_Automezzi.pro");
        QCOMPARE(bytes.size(), kRecordSize);
        QCOMPARE(bytes.mid(kFlagOffset, 3), QByteArray("\x02\x4E\x6F", 3));

        // New then First reloads the record from the file, so every screen value must survive the
        // trip through the archive unchanged.
        clickOn(card.get(), "cmdNuovo");
        clickOn(card.get(), "cmdPrimo");
        for (auto it = values.begin(); it != values.end(); ++it) QCOMPARE(card->text(it.key()), it.value());
    }

    // Each save stops at the first missing field in the fixed order kind, make, model, plate. It
    // shows one warning that names that field and puts the focus on it.
    void mandatoryFieldsAreCheckedInOrder()
    {
        // Only the plate: the kind of vehicle is reported first.
        card->setText("txtTarga", "AB123CD");
        clickOn(card.get(), "cmdSalva");
        auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Warning);
        QCOMPARE(shown.front().text, kMandatory + "il tipo di veicolo.");
        QCOMPARE(focusName(card.get()), QString("txtVeicolo"));

        card->setText("txtVeicolo", "Autovettura");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "la marca del veicolo."});
        QCOMPARE(focusName(card.get()), QString("txtMarca"));
        card->setText("txtMarca", "Fiat");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "il modello del veicolo."});
        QCOMPARE(focusName(card.get()), QString("txtModello"));

        // Kind, make and model filled and a plate of blanks.
        card->setText("txtModello", "Panda");
        // Three blanks count as no plate, so the plate is trimmed before it is tested for
        // emptiness.
        card->setText("txtTarga", "   ");
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kMandatory + "la targa del veicolo."});
        QCOMPARE(focusName(card.get()), QString("txtTarga"));
        // None of the refused saves may create the archive file.
        QVERIFY(!QFile::exists(env->path("Flotta_Automezzi.pro")));
    }

    // Four records are written straight into the archive with flags empty, "Si", the accented form
    // and "No". Loading them in turn shows the box is set only by the accented value, cleared only
    // by "No", and left alone otherwise.
    void flagWithOtherContentLeavesTheBoxAsItWas()
    {
        // Records are built with the layout and appended directly, bypassing the card's own save
        // and its checks.
        Archive archive(env->path("Flotta_Automezzi.pro"), kRecordSize);
        for (const QString& flag : {QString(), QStringLiteral("Si"), QStringLiteral("S\u00ec"), QStringLiteral("No")}) {
            Record r(fleet::layout());
            r.setText(u"txtTarga", QStringLiteral("FLAG ") + flag);
            r.setText(u"chkDisponibile", flag);
            archive.append(r);
        }
        available()->setChecked(true);
        clickOn(card.get(), "cmdPrimo");  // empty: stays checked
        // The plate written as "FLAG " with a trailing blank comes back without it.
        QCOMPARE(card->text("txtTarga"), QString("FLAG"));
        QVERIFY(available()->isChecked());
        available()->setChecked(false);
        clickOn(card.get(), "cmdAvanti");  // "Si" without the accent: stays cleared
        QVERIFY(!available()->isChecked());
        // Third record, the accented flag: the box becomes checked.
        clickOn(card.get(), "cmdAvanti");
        QVERIFY(available()->isChecked());
        // Fourth record, "No": the box becomes cleared.
        clickOn(card.get(), "cmdAvanti");
        QVERIFY(!available()->isChecked());
    }

    void listsOfferTheirItemsAndTakeOtherText()
    {
        // For each list the test checks the item count and its first and last items, which pins
        // the list contents at both ends.
        const struct {
            const char* name;
            int count;
            const char* first;
            const char* last;
        } lists[] = {{"txtVeicolo", 19, "Autobus", "Yacht"},
                     {"txtAlimentazione", 6, "Benzina", "Metano"},
                     {"txtStato", 7, "Ottimo", "Dismesso"}};
        for (const auto& l : lists) {
            auto* combo = child<QComboBox>(card.get(), l.name);
            QVERIFY(combo->isEditable());
            QCOMPARE(combo->count(), l.count);
            QCOMPARE(combo->itemText(0), QString(l.first));
            QCOMPARE(combo->itemText(l.count - 1), QString(l.last));
        }
        QCOMPARE(child<QComboBox>(card.get(), "txtAlimentazione")->itemText(2), QString("Elettricit\u00e0"));
        QCOMPARE(child<QComboBox>(card.get(), "txtStato")->itemText(5), QString("Da rottamare"));
        // Text that is not one of the items is accepted as typed, and the count stays at 19, so
        // typing never adds an item.
        typeInto(card.get(), "txtVeicolo", "Quad");
        QCOMPARE(card->text("txtVeicolo"), QString("Quad"));
        QCOMPARE(child<QComboBox>(card.get(), "txtVeicolo")->count(), 19);
    }

    void plateAndTaxCodeAreUpperCasedAndTrimmedAtEveryKey()
    {
        // A blank typed at the end goes at once, so none can be typed between letters either.
        typeInto(card.get(), "txtTarga", "ab 123cd ");
        QCOMPARE(edit("txtTarga")->text(), QString("AB123CD"));
        typeInto(card.get(), "txtCodFisc", "rssmr\u00e0");
        // Upper-casing here changes only the plain letters; the accented letter stays lower case.
        QCOMPARE(edit("txtCodFisc")->text(), QString("RSSMR\u00e0"));
        typeInto(card.get(), "txtMarca", "fiat ");
        // The make field has no such filter, so its trailing blank survives.
        QCOMPARE(edit("txtMarca")->text(), QString("fiat "));
    }

    void enterFollowsTheRecordOrderAndWraps()
    {
        // The ring is the text fields in record order: 30 of them, with txtRecapito second to last
        // and txtNote last.
        const QStringList ring = textFields();
        QCOMPARE(ring.size(), 30);
        QCOMPARE(ring.at(28), QString("txtRecapito"));
        QCOMPARE(ring.last(), QString("txtNote"));
        edit("txtVeicolo")->setFocus();
        QStringList visited;
        // One Return per field walks the whole ring once. Starting on txtVeicolo, the visits are
        // every later field in order and then txtVeicolo again, so Return on txtNote wraps to the
        // first field.
        for (int i = 0; i < ring.size(); ++i) {
            QTest::keyClick(card->focusWidget(), Qt::Key_Return);
            visited << focusName(card.get());
        }
        QCOMPARE(visited, ring.mid(1) + QStringList{"txtVeicolo"});
    }

    void framesShowAroundTheFocusedField()
    {
        // The card is made the active window so that setFocus takes effect and the focus frames
        // react to it.
        QApplication::setActiveWindow(card.get());
        // Each text field has a frame whose name is "eff" plus the field name without its first
        // three characters, for example txtTarga and effTarga.
        for (const QString& name : textFields()) QVERIFY(card->findChild<QWidget*>("eff" + name.mid(3)));
        edit("txtTarga")->setFocus();
        QVERIFY(child(card.get(), "effTarga")->isVisible());
        QVERIFY(!child(card.get(), "effVeicolo")->isVisible());
    }

    // Duplicating a card that was never saved is refused with a warning and leaves the screen as
    // it was. After a save, duplicating clears the position and the attachment fields and keeps
    // every other value, the flag included. The next save then appends a second record.
    void duplicateKeepsPlateAndFlagButNotTheAttachments()
    {
        fillMandatory();
        clickOn(card.get(), "cmdDuplica");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: la duplicazione di una scheda pu\u00f2 avvenire soltanto dopo che questa \u00e8 "
                             "stata inserita in archivio."});
        QCOMPARE(card->text("txtTarga"), QString("AB123CD"));

        available()->setChecked(true);
        card->setText("lblFile01", "/tmp/libretto.pdf");
        card->setText("lblDesc01", "Libretto");
        clickOn(card.get(), "cmdSalva");
        // Reading the messages discards the insertion notice, so the next comparison sees only the
        // duplication message.
        env->messages();
        clickOn(card.get(), "cmdDuplica");
        QCOMPARE(env->messageTexts(),
                 QStringList{"E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                             "Al termine premere Salva per inserire la scheda in archivio."});
        QCOMPARE(position(), QString());
        QCOMPARE(card->text("txtTarga"), QString("AB123CD"));
        QVERIFY(available()->isChecked());
        QCOMPARE(card->text("lblFile01"), QString());
        QCOMPARE(card->text("lblDesc01"), QString());
        QCOMPARE(focusName(card.get()), QString("txtVeicolo"));
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(position(), QString("2"));
        const QByteArray bytes = env->readFile("Flotta_Automezzi.pro");
        QCOMPARE(bytes.size(), 2 * kRecordSize);
        // The compared slice is 31 bytes long, so a field of capacity 30 takes 31 bytes in the
        // record. The plate starts at offset 255 of the second record.
        QCOMPARE(bytes.mid(kRecordSize + 255, 31), storedField("AB123CD", 30));
        QCOMPARE(bytes.mid(kRecordSize + kFlagOffset, 3), QByteArray("\x02\x53\xEC", 3));
        // The first record keeps its attachment path at offset 2189, while the same offset in the
        // duplicate holds an empty field.
        QCOMPARE(bytes.mid(2189, 251), storedField("/tmp/libretto.pdf", 250));
        QCOMPARE(bytes.mid(kRecordSize + 2189, 251), storedField("", 250));
    }

    void taxCodeButtonOpensTheRightCheck_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("input");
        // Eleven digits open the VAT number check; a value with a letter, or an empty one, opens
        // the tax code check.
        QTest::newRow("eleven digits") << "00997670583" << "TfrmPartitaIva" << "txtPartitaIva";
        QTest::newRow("a letter") << "RSSMRA80A01H501U" << "TfrmCodFisc" << "txtCodFisc";
        QTest::newRow("empty") << "" << "TfrmCodFisc" << "txtCodFisc";
    }
    void taxCodeButtonOpensTheRightCheck()
    {
        QFETCH(QString, value);
        QFETCH(QString, window);
        QFETCH(QString, input);
        card->setText("txtCodFisc", value);
        QString seenClass;
        QString seenInput;
        // whileShown clicks the button and runs the handler on the window once it appears. The
        // handler reads the window's class name and input before closing it.
        const bool shown = whileShown<CheckWindow>(card.get(), window, [&] { clickOn(card.get(), "btnCodFisc"); },
                                                   [&](CheckWindow* check) {
                                                       seenClass = check->objectName();
                                                       seenInput = child<QLineEdit>(check, input)->text();
                                                       clickOn(check, "btnChiudi");
                                                   });
        QVERIFY(shown);
        QCOMPARE(seenClass, window);
        QCOMPARE(seenInput, value);
        // Closing the check window leaves the card's field as it was.
        QCOMPARE(card->text("txtCodFisc"), value);
    }

    void ownerComesFromTheStaffRegister()
    {
        {
            Archive staffArchive(env->path(staff::kArchiveName), staff::layout().size());
            Record r(staff::layout());
            // The surname is stored with blanks around it, to show they are stripped when it is
            // joined to the first name.
            r.setText(u"txtCognome", QStringLiteral(" Rossi "));
            r.setText(u"txtNome", QStringLiteral("Mario"));
            r.setText(u"txtCodFisc", QStringLiteral("RSSMRA80A01H501U"));
            r.setText(u"txtRecapito", QStringLiteral("333 1234567"));
            staffArchive.append(r);
        }
        fillMandatory();
        card->setText("txtNote", "nota");
        card->setText("lblPosizione", "5");
        const bool shown = whileShown<SearchWindow>(card.get(), "TfrmTrovaIstruttori",
                                                    [&] { clickOn(card.get(), "impConduttore"); },
                                                    [&](SearchWindow* w) {
                                                        // The search window is tagged with the caller's
                                                        // name, which routes the chosen staff record back to
                                                        // this card.
                                                        QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("flotta"));
                                                        clickOn(w, "btnCerca");
                                                        w->results()->list()->selectRow(0);
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(shown);
        // The owner becomes the trimmed surname, a space, and the first name.
        QCOMPARE(card->text("txtConducente"), QString("Rossi Mario"));
        QCOMPARE(card->text("txtCodFisc"), QString("RSSMRA80A01H501U"));
        QCOMPARE(card->text("txtRecapito"), QString("333 1234567"));
        // Only the owner, tax code and contact fields are overwritten. Notes, plate and position
        // keep their values, and nothing is saved.
        QCOMPARE(card->text("txtNote"), QString("nota"));
        QCOMPARE(card->text("txtTarga"), QString("AB123CD"));
        QCOMPARE(position(), QString("5"));
        QVERIFY(!QFile::exists(env->path("Flotta_Automezzi.pro")));
    }

    void hintsOfTheCardsOwnControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("duplicate") << "cmdDuplica"
                                   << "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.";
        QTest::newRow("attach") << "cmdAllega" << "Allega file alla scheda corrente.";
        QTest::newRow("preview") << "cmdAnteprima" << "Visualizza l'anteprima di stampa.";
        QTest::newRow("print") << "cmdStampa" << "Stampa la scheda corrente.";
        QTest::newRow("pdf") << "cmdPDF" << "Esporta la scheda in formato PDF.";
        QTest::newRow("available") << "cmdDisponibili" << "Visualizza il riepilogo dei veicoli attualmente disponibili.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("exit") << "cmdEsci" << "Esci da questa schermata di lavoro.";
        QTest::newRow("tax code") << "btnCodFisc" << "Controlla il codice fiscale.";
        QTest::newRow("owner") << "impConduttore" << "Importa i dati dall'archivio del personale didattico.";
        QTest::newRow("flag") << "chkDisponibile"
                              << "Spunta questa casella per annotare che il veicolo \u00e8 attualmente disponibile.";
    }
    void hintsOfTheCardsOwnControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QEvent enter(QEvent::Enter);
        // Sending an Enter event to a control puts its hint into the info panel, which is how
        // every row is checked.
        QApplication::sendEvent(child(card.get(), control), &enter);
        QCOMPARE(child<QLabel>(card.get(), "panInfo")->text(), hint);
    }
};

QTEST_MAIN(TestFleetCard)
#include "tst_fleet_card.moc"

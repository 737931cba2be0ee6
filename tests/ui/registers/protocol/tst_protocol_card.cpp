// The protocol card through the real window: the number and date New proposes from the settings
// and the year's archive, the record written byte for byte with the kind of mail as text, the
// checks before a save, the office and operator remembered across restarts, the digital copy, the
// registration date from the calendar, and the card's search, export and print.
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "archive/archive.h"
#include "archive/date_picker.h"
#include "output/export_window.h"
#include "output/report_output.h"
#include "platform/file_dialogs.h"
#include "registers/protocol/protocol_layout.h"
#include "registers/protocol/protocol_print_window.h"
#include "registers/protocol/protocol_window.h"
#include "search/list_page.h"
#include "search/record_list_view.h"
#include "search/search_window.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

// Shown once a save succeeds; kMandatory is the prefix each failed check before a save completes
// with what is missing, and kAccess starts the single message New gives when the numbering
// settings cannot be used.
const QString kInserted = "La scheda corrente \u00e8 stata inserita in archivio.";
const QString kMandatory = "Attenzione: per salvare la scheda \u00e8 necessario indicare ";
const QString kAccess = "Attenzione: il sistema non permette di accedere all'archivio.";

// Collects the names of all Text fields of protocol::kFields except panPosta, which is set through
// the optEntrata, optUscita and optInterna buttons; tests use the list to fill every edit in one
// loop.
QStringList textFields()
{
    QStringList out;
    for (const FieldDef& f : protocol::kFields)
        if (f.kind == FieldKind::Text && QLatin1String(f.name) != QLatin1String("panPosta")) out << QString::fromLatin1(f.name);
    return out;
}

}  // namespace

// Each test gets a new TestEnvironment and a new card from init, and cleanup tears both down, so
// archives, settings files, messages and captured reports never carry over from one test to the
// next.
class TestProtocolCard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmProtocollo> card;

    // Children are found by object name, so these helpers break if a widget of the card is
    // renamed.
    QLineEdit* edit(const QString& name) { return child<QLineEdit>(card.get(), name); }
    QRadioButton* option(const QString& name) { return child<QRadioButton>(card.get(), name); }
    // lblPosizione shows the position in the archive of the record on screen: "1" after the first
    // save or load, empty after New.
    QString position() { return child<QLabel>(card.get(), "lblPosizione")->text(); }

    // A fresh card, as at program start, on the archive of `year`.
    void openCard(const QString& year = "2026")
    {
        // The new card is built before the old one is released, so each call starts from the state
        // a card has at program start, reading the settings file again.
        card = std::make_unique<TfrmProtocollo>();
        // The card works on the archive named in lblFile, here "<test folder>/<year>.prt".
        card->setText("lblFile", env->path(year + ".prt"));
        card->resize(1366, 768);
        card->show();
        // Key and focus events only reach the active window, so the card is made active before
        // tests type into it or check focusName.
        QApplication::setActiveWindow(card.get());
    }

    // Appends `count` empty records to the year's archive, so the card opens on an archive that
    // already holds that many documents; the proposed number depends on that count.
    void appendDocuments(const QString& year, int count)
    {
        // Each record takes protocol::layout().size() bytes.
        Archive archive(env->path(year + ".prt"), protocol::layout().size());
        for (int i = 0; i < count; ++i) archive.append(Record(protocol::layout()));
    }

    // Sets the four things a save requires: number, category, subject and a kind of mail.
    void fillMandatory()
    {
        card->setText("txtNumero", "7");
        card->setText("txtCategoria", "Circolari");
        card->setText("txtOggetto", "Calendario esami");
        option("optInterna")->setChecked(true);
    }

private slots:
    // Report output is captured before the card opens, so printing from any test is recorded
    // rather than sent out.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        report_output::startCapturing();
        openCard();
    }
    // The card is released before the environment it was opened on.
    void cleanup()
    {
        report_output::stopCapturing();
        card.reset();
        env.reset();
    }

    void openingShowsAnEmptyCardOfToday()
    {
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Protocollo Posta"));
        QCOMPARE(focusName(card.get()), QString("txtNumero"));
        // 15/06/2026 is the date of today under the test environment; the same date appears in
        // every proposed or printed date below.
        QCOMPARE(card->text("txtDataReg"), QString("15/06/2026"));
        QCOMPARE(card->text("txtNumero"), QString());
        QCOMPARE(card->text("panPosta"), QString());
        // With no settings file the card shows a start of 1 and the year suffix off.
        QCOMPARE(child<QLabel>(card.get(), "lblInizio")->text(), QString("1"));
        QCOMPARE(child<QLabel>(card.get(), "lblSolare")->text(), QString("ANNO"));
        // Apri stays disabled while there is no digital copy path.
        QVERIFY(!child<QPushButton>(card.get(), "btnApri")->isEnabled());
        QVERIFY(edit("txtDataReg")->isReadOnly());
        QVERIFY(edit("txtCopia")->isReadOnly());
        // Every edit's maxLength equals the field's capacity, so typed text can never be longer
        // than the bytes stored for it.
        for (const FieldDef& f : protocol::kFields)
            if (f.kind == FieldKind::Text && QLatin1String(f.name) != QLatin1String("panPosta"))
                QCOMPARE(edit(f.name)->maxLength(), f.capacity);
    }

    void newProposesTheNextNumber_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number");
        // Settings with a start of 1 and the year suffix switched on.
        const QByteArray on = "[Numerazione Protocollo]\r\nInizio=1\r\nIndicazione Anno Solare=S\xEC\r\n";
        // No file: start 1 plus 0 records gives "1", with no suffix.
        QTest::newRow("no settings file") << QByteArray() << "2026" << 0 << "1";
        QTest::newRow("year suffix on") << on << "2026" << 0 << "1/2026";
        // Start 100 plus 5 records already in the archive gives 105.
        QTest::newRow("start 100 after 5") << QByteArray("[Numerazione Protocollo]\r\nInizio=100\r\n") << "2026" << 5
                                           << "105";
        // A start of 0 is kept, not replaced by the default.
        QTest::newRow("start 0") << QByteArray("[Numerazione Protocollo]\r\nInizio=0\r\n") << "2026" << 0 << "0";
        // An empty start acts as 1: 1 plus 2 records gives 3.
        QTest::newRow("empty start") << QByteArray("[Numerazione Protocollo]\r\nInizio=\r\n") << "2026" << 2 << "3";
        // Only the exact accented value switches the suffix on; "Si" leaves it off.
        QTest::newRow("Si without the accent") << QByteArray("[Numerazione Protocollo]\r\nIndicazione Anno Solare=Si\r\n")
                                               << "2026" << 0 << "1";
        // The suffix is the year of today, not of the archive: 1 plus 3 records in the 2018
        // archive gives "4/2026".
        QTest::newRow("an earlier year's archive") << on << "2018" << 3 << "4/2026";
    }
    void newProposesTheNextNumber()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, year);
        QFETCH(int, records);
        QFETCH(QString, number);
        // For the "no settings file" row nothing is written, so the card really finds no file.
        if (!settings.isEmpty()) env->writeFile("Pliconia.ini", settings);
        appendDocuments(year, records);
        openCard(year);
        // Every field is filled and a position set, so the checks below show what New clears and
        // what it keeps.
        for (const QString& name : textFields()) card->setText(name, "x");
        card->setText("txtUfficio", "Segreteria");
        option("optEntrata")->setChecked(true);
        card->setText("lblPosizione", "2");
        clickOn(card.get(), "cmdNuovo");
        QCOMPARE(env->messageTexts(), QStringList());
        QCOMPARE(card->text("txtNumero"), number);
        QCOMPARE(card->text("txtDataReg"), QString("15/06/2026"));
        // The office is kept across New, while the document fields, the kind of mail and the
        // position are cleared.
        QCOMPARE(card->text("txtUfficio"), QString("Segreteria"));
        QCOMPARE(card->text("txtOggetto"), QString());
        QCOMPARE(card->text("lblFile03"), QString());
        QCOMPARE(card->text("panPosta"), QString());
        QCOMPARE(position(), QString());
        // After New the cursor goes to the category, the first field the user still has to fill.
        QCOMPARE(focusName(card.get()), QString("txtCategoria"));
    }

    void startEditedIntoTextGivesTheAccessMessage()
    {
        // A start that is not a number makes New fail with the access message.
        env->writeFile("Pliconia.ini", "[Numerazione Protocollo]\r\nInizio=cento\r\n");
        card->setText("txtOggetto", "x");
        clickOn(card.get(), "cmdNuovo");
        const QStringList shown = env->messageTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.front().startsWith(kAccess));
        // Unlike an unreadable file below, this failure still clears the number and the subject,
        // and the date stays today's.
        QCOMPARE(card->text("txtNumero"), QString());
        QCOMPARE(card->text("txtOggetto"), QString());
        QCOMPARE(card->text("txtDataReg"), QString("15/06/2026"));
    }

    void unreadableSettingsLeaveTheCardAsItWas()
    {
        // A folder in the place of the settings file cannot be read.
        QVERIFY(QDir(env->folder()).mkdir("Pliconia.ini"));
        card->setText("txtOggetto", "x");
        clickOn(card.get(), "cmdNuovo");
        const QStringList shown = env->messageTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.front().startsWith(kAccess));
        // When the file cannot be read at all, New changes nothing on the card.
        QCOMPARE(card->text("txtOggetto"), QString("x"));
        QCOMPARE(card->text("txtNumero"), QString());
    }

    void fullCardIsStoredWithTheKindOfMailAsText()
    {
        QMap<QString, QString> values;
        for (const FieldDef& f : protocol::kFields)
            values[f.name] = (QString::fromLatin1(f.name) + QStringLiteral("-\u00e0\u20ac-") + QString(300, 'z')).left(f.capacity);
        values["txtNumero"] = "12/2026";
        values["txtDataReg"] = "01/03/2026";
        for (auto it = values.begin(); it != values.end(); ++it)
            if (it.key() != "panPosta") card->setText(it.key(), it.value());
        option("optUscita")->setChecked(true);
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        QCOMPARE(position(), QString("1"));

        const QByteArray bytes = env->readFile("2026.prt");
        // 3403 bytes is exactly one record: the loop below steps capacity + 1 bytes per field and
        // must cover the whole file.
        QCOMPARE(bytes.size(), 3403);
        int offset = 0;
        for (const FieldDef& f : protocol::kFields) {
            // The kind of mail is stored as the text "In uscita", not as the state of a button.
            const QByteArray text = QLatin1String(f.name) == QLatin1String("panPosta") ? QByteArray("In uscita")
                                                                                        : cp1252::encode(values[f.name]);
            // storedField gives the capacity + 1 bytes expected for the encoded text; the field
            // name is reported on a mismatch.
            QVERIFY2(bytes.mid(offset, f.capacity + 1) == storedField(text, f.capacity), f.name);
            offset += f.capacity + 1;
        }

        // Loading selects the button of the stored text and clears the others.
        clickOn(card.get(), "cmdNuovo");
        // Entrata is checked after New so the load must switch the buttons back to the stored
        // Uscita.
        option("optEntrata")->setChecked(true);
        clickOn(card.get(), "cmdPrimo");
        QVERIFY(option("optUscita")->isChecked());
        QVERIFY(!option("optEntrata")->isChecked());
        QCOMPARE(card->text("txtCopia"), values["txtCopia"]);
        // Loading a record that has a digital copy path enables Apri.
        QVERIFY(child<QPushButton>(card.get(), "btnApri")->isEnabled());
        QCOMPARE(card->text("lblDesc03"), values["lblDesc03"]);
    }

    void checksBeforeSaveInOrder()
    {
        struct Step {
            const char* field;
            const char* focus;
            const char* what;
        };
        // The steps follow the order of the checks: each save reports only the first missing item,
        // and the cursor goes to that field or, for the kind of mail, to optEntrata.
        const Step steps[] = {
            {"txtNumero", "txtNumero", "il numero di protocollo del documento."},
            {"txtDataReg", "txtDataReg", "la data di registrazione del documento."},
            {"txtCategoria", "txtCategoria", "la categoria del documento."},
            {"txtOggetto", "txtOggetto", "l'oggetto del documento."},
            {"panPosta", "optEntrata", "la tipologia di posta (in entrata, in uscita o interna)."},
        };
        // Every text field filled but the ones checked, which hold blanks.
        for (const QString& name : textFields()) card->setText(name, "x");
        // A field holding only a blank counts as empty.
        for (const Step& s : steps) card->setText(s.field, " ");
        for (const Step& s : steps) {
            clickOn(card.get(), "cmdSalva");
            const auto shown = env->messages();
            QCOMPARE(int(shown.size()), 1);
            QCOMPARE(shown.front().kind, MessageKind::Warning);
            QCOMPARE(shown.front().text, kMandatory + QString::fromUtf8(s.what));
            QCOMPARE(focusName(card.get()), QString(s.focus));
            // A refused save creates no archive file.
            QVERIFY(!QFile::exists(env->path("2026.prt")));
            // Each failing item is then satisfied, so the next save stops at the next step; the
            // date text is accepted by every text field.
            if (QLatin1String(s.field) == QLatin1String("panPosta")) option("optInterna")->setChecked(true);
            else card->setText(s.field, "12/05/2026");
        }
        clickOn(card.get(), "cmdSalva");
        QCOMPARE(env->messageTexts(), QStringList{kInserted});
        // The eight bytes read at offset 17 are compared with the stored form of Interna, the kind
        // chosen in the last step.
        QCOMPARE(env->readFile("2026.prt").mid(17, 8), QByteArray("\x07Interna", 8));
    }

    void officeAndOperatorSurviveNewAndARestart()
    {
        typeInto(card.get(), "txtUfficio", "Segreteria didattica");
        // The trailing blank in the operator is not kept: it is missing from the file and from the
        // reloaded card.
        typeInto(card.get(), "txtOperatore", "Nicol\u00f2 ");
        clickOn(card.get(), "cmdNuovo");
        QCOMPARE(card->text("txtUfficio"), QString("Segreteria didattica"));
        // Esci hides the card and writes office and operator under [Protocollo Documenti] in the
        // settings file.
        clickOn(card.get(), "cmdEsci");
        QVERIFY(card->isHidden());
        QVERIFY(env->readFile("Pliconia.ini").contains("[Protocollo Documenti]\r\nUfficio=Segreteria didattica\r\n"
                                                       "Operatore=Nicol\xF2\r\n"));

        // The program starts again and opens another year.
        openCard("2019");
        // A card on another year's archive reads the same values back, so they belong to the
        // settings file and not to the archive.
        QCOMPARE(card->text("txtUfficio"), QString("Segreteria didattica"));
        QCOMPARE(card->text("txtOperatore"), QString("Nicol\u00f2"));
        // Closing by the frame stores them too.
        card->setText("txtOperatore", "Anna");
        // Closing from the frame writes the settings just as Esci does; the next card shows
        // "Anna".
        card->close();
        openCard();
        QCOMPARE(card->text("txtOperatore"), QString("Anna"));
        QCOMPARE(env->messageTexts(), QStringList());
    }

    void enterMovesAlongTheChain()
    {
        const QStringList chain = {"txtUfficio",     "txtOperatore", "txtCategoria",   "txtCollocazione",
                                   "txtOggetto",     "txtDataSpe",   "txtDataRic",     "txtFormato",
                                   "txtPagine",      "txtRiferimenti", "txtNote",      "txtMittente",
                                   "txtRecapitoMit", "txtDestinatario", "txtRecapitoDes", "txtCopia"};
        // Return on the number jumps to the date; Return on the date opens the calendar instead,
        // so the chain is checked from the office.
        edit("txtNumero")->setFocus();
        QTest::keyClick(edit("txtNumero"), Qt::Key_Return);
        QCOMPARE(focusName(card.get()), QString("txtDataReg"));
        edit(chain.first())->setFocus();
        // Each Return moves the cursor to the next edit of the chain, ending at txtCopia.
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(edit(chain[i - 1]), Qt::Key_Return);
            QCOMPARE(focusName(card.get()), chain[i]);
        }
    }

    void registrationDateFromTheCalendar()
    {
        QString tag;
        // keyClick blocks while the modal calendar is open, so this zero timer runs inside its
        // event loop, picks 3 February 2026 and presses the import button.
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<TfrmCalendario*>(QApplication::activeModalWidget());
            // If no calendar opens, tag stays empty and the check below fails.
            if (!picker) return;
            // The calendar's lblMemory holds "datareg" when opened from this field.
            tag = child<QLabel>(picker, "lblMemory")->text();
            child<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(QDate(2026, 2, 3));
            clickOn(picker, "btnImportaData");
        });
        QTest::keyClick(edit("txtDataReg"), Qt::Key_Return);
        QCOMPARE(tag, QString("datareg"));
        QCOMPARE(card->text("txtDataReg"), QString("03/02/2026"));
        // Backspace clears the whole read-only date.
        QTest::keyClick(edit("txtDataReg"), Qt::Key_Backspace);
        QCOMPARE(card->text("txtDataReg"), QString());
    }

    void digitalCopyIsChosenOpenedAndCleared()
    {
        auto* apri = child<QPushButton>(card.get(), "btnApri");
        // Any key but Backspace and Delete opens the chooser; cancelling it leaves the path.
        file_dialogs::presetAnswers({"/documenti/lettera.pdf", ""});
        QTest::keyClick(edit("txtCopia"), Qt::Key_A);
        QCOMPARE(card->text("txtCopia"), QString("/documenti/lettera.pdf"));
        QVERIFY(apri->isEnabled());
        clickOn(card.get(), "btnSfoglia");
        QCOMPARE(card->text("txtCopia"), QString("/documenti/lettera.pdf"));
        clickOn(card.get(), "btnApri");
        // Apri hands the stored path to the shell, which the environment records.
        QCOMPARE(env->shellTargets(), QStringList{"/documenti/lettera.pdf"});
        QTest::keyClick(edit("txtCopia"), Qt::Key_Backspace);
        QCOMPARE(card->text("txtCopia"), QString());
        QVERIFY(!apri->isEnabled());

        file_dialogs::presetAnswers({"/documenti/scansione.tif"});
        clickOn(card.get(), "btnSfoglia");
        QVERIFY(apri->isEnabled());
        // imgCancella01 clears the copy just as Backspace does and disables Apri again.
        clickOn(card.get(), "imgCancella01");
        QCOMPARE(card->text("txtCopia"), QString());
        QVERIFY(!apri->isEnabled());
    }

    void searchAndExportReadTheYearsArchive()
    {
        fillMandatory();
        option("optUscita")->setChecked(true);
        card->setText("txtMittente", "Autoscuola");
        clickOn(card.get(), "cmdSalva");
        clickOn(card.get(), "cmdNuovo");
        // Reading the messages empties them, so the save message does not count in later checks.
        env->messages();

        // whileShown clicks cmdTrova, runs the second lambda while the search window is open and
        // returns whether that window appeared.
        const bool found = whileShown<SearchWindow>(card.get(), "TfrmTrovaProtocollo", [&] { clickOn(card.get(), "cmdTrova"); },
                                                    [&](SearchWindow* w) {
                                                        QCOMPARE(w->windowTitle(), QString(" Trova documenti protocollati"));
                                                        QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("protocollo"));
                                                        // The text "uscita" finds the one stored record,
                                                        // whose kind is "In uscita".
                                                        w->filter(1)->setText("uscita");
                                                        clickOn(w, "btnCerca");
                                                        QCOMPARE(w->results()->lines().count(), 1);
                                                        w->results()->list()->selectRow(0);
                                                        // Double-clicking the selected result loads that
                                                        // record into the card.
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(found);
        QCOMPARE(position(), QString("1"));
        QVERIFY(option("optUscita")->isChecked());
        QCOMPARE(card->text("txtMittente"), QString("Autoscuola"));

        SheetRows rows(0);
        const bool exported = whileShown<ExportWindow>(card.get(), "TfrmExpProtocollo", [&] { clickOn(card.get(), "cmdEsporta"); },
                                                       [&](ExportWindow* w) {
                                                           QCOMPARE(w->windowTitle(),
                                                                    QString(" Esporta protocollo posta in Microsoft Excel"));
                                                           rows = w->rows();
                                                           clickOn(w, "cmdEsporta");
                                                           clickOn(w, "cmdEsci");
                                                       });
        QVERIFY(exported);
        QCOMPARE(rows.size(), 1);
        // The exported row starts with the number and the kind of mail as text.
        QCOMPARE(rows[0].mid(0, 2), (QStringList{"7", "In uscita"}));
        const QByteArray file = env->readFile("Protocollo.xls");
        QVERIFY(file.contains("<x:Name>Protocollo Posta</x:Name>"));
        QVERIFY(file.contains(kDataCell + "In uscita</td>"));
    }

    void printedCardJoinsFormatAndPages_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("printed");
        // The format is trimmed and joined to the pages by "  -  N. pagine: ", e.g. " A4 " and "3"
        // give "A4  -  N. pagine: 3".
        QTest::newRow("A4, 3 pages") << " A4 " << "3" << "A4  -  N. pagine: 3";
        // With no format the separator is still printed.
        QTest::newRow("no format") << "" << "3" << "  -  N. pagine: 3";
    }
    void printedCardJoinsFormatAndPages()
    {
        QFETCH(QString, format);
        QFETCH(QString, pages);
        QFETCH(QString, printed);
        fillMandatory();
        card->setText("txtFormato", format);
        card->setText("txtPagine", pages);
        card->setText("txtCopia", "/documenti/lettera.pdf");
        QString caption, explanation;
        // Runs inside the modal print window, as with the calendar, reading its texts and pressing
        // Stampa.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TfrmStampaProtocollo*>(QApplication::activeModalWidget());
            if (!w) return;
            caption = w->windowTitle();
            explanation = child<QLabel>(w, "lblSpiegazione")->text() + "\n" + child<QLabel>(w, "lblIstruzioni")->text();
            clickOn(w, "btnStampa");
        });
        clickOn(card.get(), "cmdStampa");
        QCOMPARE(caption, QString(" Stampa scheda"));
        // The two labels together hold seven lines.
        QCOMPARE(explanation.split('\n').size(), 7);
        QCOMPARE(explanation.split('\n').at(2), QString("con i dati immessi nei campi di testo."));
        // Printing is captured by report_output as one Print action.
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured.front().action, report_output::Action::Print);
        const QMap<QString, QString> texts = captured.front().report.texts();
        QCOMPARE(texts.value("txtTitolo"), QString("SCHEDA PROTOCOLLO DOCUMENTO"));
        QCOMPARE(texts.value("txtFormato"), printed);
        QCOMPARE(texts.value("txtNumero"), QString("7"));
        QCOMPARE(texts.value("txtDataReg"), QString("15/06/2026"));
        QCOMPARE(texts.value("titCollocazione"), QString("Collocazione cartaceo:"));
        // The footer uses the date and time of the test environment.
        QCOMPARE(texts.value("txtCalce"), QString("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
        // The kind of mail and the digital copy are not printed.
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            QVERIFY2(!it.value().contains("Interna"), qPrintable(it.key()));
            QVERIFY2(!it.value().contains("lettera.pdf"), qPrintable(it.key()));
        }
        // One card prints on one page.
        QCOMPARE(captured.front().pages.pageCount(), 1);
    }
};

QTEST_MAIN(TestProtocolCard)
#include "tst_protocol_card.moc"

// What the case card gives out and the windows it opens, through the real windows: the printed
// card and its preview, the associated documents with their own print, the case folder, the
// urgent cases, the case search, the export window and the help topic.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <unistd.h>

#include "app/help_windows.h"
#include "archive/archive.h"
#include "output/export_window.h"
#include "output/report_output.h"
#include "platform/environment.h"
#include "registers/cases/case_documents_window.h"
#include "registers/cases/case_folder_window.h"
#include "registers/cases/case_layout.h"
#include "registers/cases/case_window.h"
#include "search/list_page.h"
#include "search/list_window.h"
#include "search/search_window.h"
#include "text/cp1252.h"
#include "ui_test_support.h"

namespace {

// One case card as it is written straight into the archive. With the defaults the card is urgent
// ("Sì") for Bianchi Lucia, so a brace list such as {subject} makes an urgent card and {subject,
// "No"} a non-urgent one. Initialisation follows the member order: subject, flag, client, notes.
struct Case {
    QString subject;
    QString flag = QStringLiteral("S\u00ec");
    QString client = QStringLiteral("Bianchi Lucia");
    QString notes;
};

// Appends one record per entry, in vector order, to the case archive in the test folder without
// going through the card window. Protocol, opening date, phone and state are the same fixed values
// on every record, so the urgent-list checks can compare whole lines against them. The card then
// counts the entries from 1, so twelve entries followed by cmdUltimo give position 12.
void writeCases(TestEnvironment& env, const std::vector<Case>& cards)
{
    // The record size comes from the same case layout that the card reads, so the card finds the
    // appended records at whole-record offsets.
    Archive archive(env.path(cases::kArchiveName), cases::layout().size());
    for (const Case& c : cards) {
        Record r(cases::layout());
        r.setText(u"txtOggetto", c.subject);
        r.setText(u"txtProtocollo", QStringLiteral("2026/117"));
        r.setText(u"txtApertura", QStringLiteral("03/02/2026"));
        r.setText(u"txtCliente", c.client);
        r.setText(u"txtRecapito", QStringLiteral("333 7654321"));
        r.setText(u"txtStato", QStringLiteral("Aperta"));
        r.setText(u"txtNote", c.notes);
        r.setText(u"chkUrgente", c.flag);
        archive.append(r);
    }
}

// Expected raw bytes of a stored text field of the given capacity, with the text first encoded to
// cp1252. The tests compare 51-byte slices of the file against storedText(..., 50).
QByteArray storedText(const QString& text, int capacity) { return storedField(cp1252::encode(text), capacity); }

// A distinct text for each document number, such as "Documento numero 5" for 5, so a check can
// tell which of the 32 documents reached an output.
QString doc(int n) { return QStringLiteral("Documento numero %1").arg(n); }

}  // namespace

// Each test gets a new environment and a new, shown case card from init. The card windows are
// opened through whileShown with a trigger, and every print or preview is collected by
// report_output so the test can read it back with takeCaptured.
class TestCaseOutputs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // The case card under test. init creates and shows it, and cleanup destroys it before the
    // environment.
    std::unique_ptr<TfrmPratica> card;

    // Fills the card's header fields and ticks the urgent box. The consultant and type fields are
    // filled so the tests can check that some outputs print them and others leave them out.
    void fillCard()
    {
        const QMap<QString, QString> values = {
            {"txtOggetto", "Rinnovo patente"}, {"txtProtocollo", "2026/117"}, {"txtApertura", "03/02/2026"},
            {"txtStato", "Aperta"},            {"txtConsulente", "Studio Verdi"}, {"txtCliente", "Bianchi Lucia"},
            {"txtRecapito", "333 7654321"},    {"txtTipologia", "Patenti"},
        };
        // QMap iterates in key order, so the fields are set alphabetically, not in the order they
        // are listed.
        for (auto it = values.begin(); it != values.end(); ++it) card->setText(it.key(), it.value());
        child<QCheckBox>(card.get(), "chkUrgente")->setChecked(true);
    }

    // Opens the document window and runs `drive` on it.
    bool withDocuments(const std::function<void(TfrmDettagli*)>& drive)
    {
        // Returns whileShown's result, which the callers wrap in QVERIFY so a window that never
        // opened fails the test.
        return whileShown<TfrmDettagli>(card.get(), "TfrmDettagli", [&] { clickOn(card.get(), "btnElenco"); }, drive);
    }

    // The lines of the urgent cases as the window shows them; `drive` acts on the window.
    QStringList urgentLines(const std::function<void(ListWindow*)>& drive = {})
    {
        // Receives the list text as the window first shows it, before drive searches or selects
        // anything.
        QStringList lines;
        // When no drive is given, the window is closed with btnChiudi. When drive is given, it
        // replaces that close, so drive must leave the window by itself, for example with a double
        // click.
        const bool shown = whileShown<ListWindow>(card.get(), "TfrmUrgenti", [&] { clickOn(card.get(), "cmdUrgente"); },
                                                  [&](ListWindow* w) {
                                                      lines = w->page()->lines().toStringList();
                                                      if (drive) drive(w);
                                                      else clickOn(w, "btnChiudi");
                                                  });
        // QVERIFY cannot be used here because it returns without a value from a function that
        // returns QStringList, so a window that never opened aborts the run instead.
        if (!shown) qFatal("the urgent cases were not shown");
        return lines;
    }

private slots:
    // The environment comes first and capturing starts before the card exists, so every output the
    // card produces is captured.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        report_output::startCapturing();
        card = std::make_unique<TfrmPratica>();
        card->show();
    }
    // Teardown in reverse order: capturing stops, then the card goes before the environment it was
    // created under.
    void cleanup()
    {
        report_output::stopCapturing();
        card.reset();
        env.reset();
    }

    // Sets all 32 documents, prints, edits a field without saving and previews. The print carries
    // only documents 1 to 5 and no consultant, and the edit appears in the preview but not in the
    // earlier print.
    void cardPrintsTheFirstFiveOfThirtyTwoDocuments()
    {
        fillCard();
        for (int n = 1; n <= 32; ++n) card->setText(cases::documentLabel(n), doc(n));
        clickOn(card.get(), "cmdStampa");
        card->setText("txtPartitaIva", "00997670583");  // an unsaved edit shows in the next output
        clickOn(card.get(), "cmdAnteprima");
        // takeCaptured returns the outputs in click order: the print first, then the preview.
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 2);
        QCOMPARE(captured[0].action, report_output::Action::Print);
        QCOMPARE(captured[1].action, report_output::Action::Preview);
        const QMap<QString, QString> printed = captured[0].report.texts();
        QCOMPARE(captured[0].report.name(), QString("Scheda informativa"));
        QCOMPARE(captured[0].report.page().orientation, report::Orientation::Portrait);
        QCOMPARE(printed.value("txtTitolo"), QString("SCHEDA DETTAGLI PRATICA"));
        QCOMPARE(printed.value("txtCampo01"), QString("Rinnovo patente"));
        QCOMPARE(printed.value("titCampo16"), QString("Partita IVA:"));
        // The print came before the edit, so this field holds only its "N. " prefix. The preview
        // below holds the prefix followed by the number.
        QCOMPARE(printed.value("txtCampo16"), QString("N. "));
        QCOMPARE(printed.value("titCampo24"), QString("Documento associato 5:"));
        QCOMPARE(printed.value("txtCampo24"), doc(5));
        // Neither document 6 nor any later one appears in any printed field.
        QVERIFY(!printed.values().contains(doc(6)));
        QVERIFY(!printed.values().contains("Studio Verdi"));
        QCOMPARE(printed.value("txtCalce"), QString("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
        QCOMPARE(captured[1].report.texts().value("txtCampo16"), QString("N. 00997670583"));
        QCOMPARE(captured[0].pages.pageCount(), 1);
    }

    // The document window opens with the card's 32 documents trimmed, moves focus with Enter and
    // caps each entry at 50 characters. Chiudi applies the edits back to the card and Save writes
    // them to the file. After New, all 32 documents are empty.
    void documentListOpensWithTheCardsDocumentsAndAppliesAllOfThem()
    {
        fillCard();
        card->setText("lblDoc01", "Patente scaduta");
        // The padding spaces are dropped when the window shows the text ("Ricevuta"), as the check
        // after the window closes confirms.
        card->setText("lblDoc32", " Ricevuta ");
        QStringList shownTexts;
        QString title;
        QVERIFY(withDocuments([&](TfrmDettagli* w) {
            title = w->windowTitle();
            QCOMPARE(w->size(), QSize(956, 616));
            for (int n = 1; n <= 32; ++n) {
                // arg(n, 2, 10, '0') pads the number to two digits, so n = 7 names "txtDoc07".
                auto* field = child<QLineEdit>(w, QStringLiteral("txtDoc%1").arg(n, 2, 10, QLatin1Char('0')));
                QCOMPARE(field->maxLength(), 50);
                shownTexts << field->text();
            }
            // Enter walks down the list and wraps from the last document to the first.
            QCOMPARE(focusName(w), QString("txtDoc01"));
            // Starting on txtDoc01, 31 Returns land on txtDoc32.
            for (int n = 1; n <= 31; ++n) QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            QCOMPARE(focusName(w), QString("txtDoc32"));
            QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            QCOMPARE(focusName(w), QString("txtDoc01"));

            // Three kinds of edit: a cleared entry, an entry with surrounding spaces, and 60 typed
            // characters. The card receives an empty value, the trimmed value and 50 characters,
            // because the field's maxLength stops the typing at 50.
            child<QLineEdit>(w, "txtDoc01")->clear();
            child<QLineEdit>(w, "txtDoc02")->setText(" Carta d'identit\u00e0 ");
            QTest::keyClicks(child<QLineEdit>(w, "txtDoc03"), QString(60, QLatin1Char('D')));
            clickOn(w, "btnChiudi");
        }));
        QCOMPARE(title, QString(" Documenti associati alla pratica"));
        QCOMPARE(shownTexts.first(), QString("Patente scaduta"));
        QCOMPARE(shownTexts.last(), QString("Ricevuta"));
        QCOMPARE(card->text("lblDoc01"), QString());
        QCOMPARE(card->text("lblDoc02"), QString("Carta d'identit\u00e0"));
        QCOMPARE(card->text("lblDoc03"), QString(50, QLatin1Char('D')));
        QCOMPARE(card->text("lblDoc32"), QString("Ricevuta"));

        // Saved with the case, at the offsets of the documents.
        clickOn(card.get(), "cmdSalva");
        // Empties the message queue left by the save; the messages themselves are not checked.
        env->messages();
        const QByteArray bytes = env->readFile("Pratiche.pro");
        // The first document's slice starts at 1937 and each document takes 51 bytes, so document
        // 2 starts at 1937 + 51 and document 32 at 1937 + 51 × 31.
        QCOMPARE(bytes.mid(1937, 51), storedText(QString(), 50));
        QCOMPARE(bytes.mid(1937 + 51, 51), storedText("Carta d'identit\u00e0", 50));
        QCOMPARE(bytes.mid(1937 + 51 * 31, 51), storedText("Ricevuta", 50));

        // New empties the list again.
        clickOn(card.get(), "cmdNuovo");
        QVERIFY(withDocuments([&](TfrmDettagli* w) {
            for (int n = 1; n <= 32; ++n)
                QCOMPARE(child<QLineEdit>(w, QStringLiteral("txtDoc%1").arg(n, 2, 10, QLatin1Char('0')))->text(), QString());
            // Annulla closes the window without applying anything, so this second opening changes
            // nothing on the card.
            clickOn(w, "btnAnnulla");
        }));
    }

    // Annulla discards both the change to an existing document and the text typed into an empty
    // one.
    void annullaLeavesTheCardsListUnchanged()
    {
        card->setText("lblDoc05", "Visita medica");
        QVERIFY(withDocuments([&](TfrmDettagli* w) {
            child<QLineEdit>(w, "txtDoc05")->setText("Altro");
            child<QLineEdit>(w, "txtDoc06")->setText("Nuovo");
            clickOn(w, "btnAnnulla");
        }));
        QCOMPARE(card->text("lblDoc05"), QString("Visita medica"));
        QCOMPARE(card->text("lblDoc06"), QString());
    }

    // Print and preview from the document window use what is typed in the window (txtDoc07) under
    // a header taken from the card. The window stays open after both, and after Annulla the card
    // still has its own document 7.
    void documentListPrintsWhatIsTypedUnderTheCardsHeader()
    {
        fillCard();
        for (int n = 1; n <= 32; ++n) card->setText(cases::documentLabel(n), doc(n));
        QVERIFY(withDocuments([&](TfrmDettagli* w) {
            child<QLineEdit>(w, "txtDoc07")->setText("Typed, not applied");
            clickOn(w, "btnStampa");
            clickOn(w, "btnAnteprima");
            QVERIFY(w->isVisible());
            clickOn(w, "btnAnnulla");
        }));
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 2);
        QCOMPARE(captured[0].action, report_output::Action::Print);
        QCOMPARE(captured[1].action, report_output::Action::Preview);
        for (const auto& c : captured) {
            const QMap<QString, QString> printed = c.report.texts();
            QCOMPARE(printed.value("txtTitolo"), QString("Elenco documenti associati a pratica"));
            QCOMPARE(printed.value("txtOggetto"), QString("Rinnovo patente"));
            QCOMPARE(printed.value("txtConsulente"), QString("Studio Verdi"));
            QCOMPARE(printed.value("txtRecapito"), QString("333 7654321"));
            QCOMPARE(printed.value("txtDoc01"), doc(1));
            QCOMPARE(printed.value("txtDoc07"), QString("Typed, not applied"));
            QCOMPARE(printed.value("txtDoc32"), doc(32));
            QCOMPARE(printed.value("titDocumento32"), QString("Documento 32:"));
            QCOMPARE(printed.value("txtCalce"), QString("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
            QCOMPARE(c.pages.pageCount(), 1);
        }
        QCOMPARE(card->text("lblDoc07"), doc(7));
    }

    // The folder button first warns while no record is loaded. With twelve saved cases and the
    // last one shown, each press creates or reuses the folder Pratica_12, shows 12 and asks the
    // shell to open it. The file written after the first round survives the second, which shows
    // the folder is not recreated. Chiudi opens nothing.
    void caseFolderOfPosition12IsCreatedOnceAndOpened()
    {
        clickOn(card.get(), "cmdCartella");
        QCOMPARE(env->messageTexts(),
                 QStringList{"Attenzione: l'abbinamento di una cartella ad una pratica pu\u00f2 avvenire soltanto dopo "
                             "che la scheda \u00e8 stata inserita in archivio."});

        // Twelve urgent cases with the same subject; only the position tells them apart.
        std::vector<Case> twelve(12, Case{QStringLiteral("Pratica")});
        writeCases(*env, twelve);
        clickOn(card.get(), "cmdUltimo");
        QCOMPARE(card->position(), 12);
        const QString folder = QDir(env->folder()).filePath("Pratica_12");
        for (int round = 0; round < 2; ++round) {
            QString memory;
            QVERIFY(whileShown<TfrmCartella>(card.get(), "TfrmCartella", [&] { clickOn(card.get(), "cmdCartella"); },
                                             [&](TfrmCartella* w) {
                                                 QCOMPARE(w->windowTitle(),
                                                          QString(" Gestione cartella abbinata alla scheda corrente"));
                                                 QCOMPARE(w->size(), QSize(671, 545));
                                                 memory = child<QLabel>(w, "lblMemory")->text();
                                                 clickOn(w, "btnApriCartella");
                                             }));
            QCOMPARE(memory, QString("12"));
            // Each round compares against a single entry, and the list is empty after Chiudi, so
            // each read of shellTargets sees only the openings made since the previous read.
            QCOMPARE(env->shellTargets(), QStringList{folder});
            QVERIFY(QFileInfo(folder).isDir());
            // A file placed in the new folder after the first round must still be there after the
            // second round opens the same path.
            if (round == 0) QVERIFY(QFile(folder + "/domanda.pdf").open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::exists(folder + "/domanda.pdf"));
        QVERIFY(env->messages().empty());

        // Chiudi opens nothing.
        QVERIFY(whileShown<TfrmCartella>(card.get(), "TfrmCartella", [&] { clickOn(card.get(), "cmdCartella"); },
                                         [&](TfrmCartella* w) { clickOn(w, "btnChiudi"); }));
        QVERIFY(env->shellTargets().isEmpty());
    }

    // Two ways to block creating the folder: a folder that cannot be written to, and a plain file
    // already sitting at the folder's path.
    void caseFolderThatCannotBeCreatedIsReportedAndNotOpened_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("a file in its place") << "file";
    }
    // When the folder cannot be created, exactly one error message is shown, nothing is sent to
    // the shell, no folder appears and the folder window stays open.
    void caseFolderThatCannotBeCreatedIsReportedAndNotOpened()
    {
        QFETCH(QString, cause);
        writeCases(*env, {{QStringLiteral("Unica")}});
        clickOn(card.get(), "cmdPrimo");
        if (cause == "file") {
            // A plain file named Pratica_1 occupies the path the folder would take.
            QVERIFY(QFile(env->path("Pratica_1")).open(QIODevice::WriteOnly));
        } else if (geteuid() == 0) {
            // The superuser writes into any folder that permissions guard; /proc takes no folders at all.
            environment::setProgramFolder(QStringLiteral("/proc"));
        } else {
            // Owner may read and enter the test folder but not write to it.
            QFile::setPermissions(env->folder(), QFile::ReadOwner | QFile::ExeOwner);
        }
        bool stayedOpen = false;
        QVERIFY(whileShown<TfrmCartella>(card.get(), "TfrmCartella", [&] { clickOn(card.get(), "cmdCartella"); },
                                         [&](TfrmCartella* w) {
                                             clickOn(w, "btnApriCartella");
                                             stayedOpen = w->isVisible();
                                             clickOn(w, "btnChiudi");
                                         }));
        // Permissions and the program folder are restored before any check, because a failing
        // check returns from the test at once and would leave the test folder unwritable for
        // cleanup.
        QFile::setPermissions(env->folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment::setProgramFolder(env->folder());
        QVERIFY(stayedOpen);
        const auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Error);
        QCOMPARE(shown.front().text, TfrmCartella::kCreateFailedMessage);
        QVERIFY(env->shellTargets().isEmpty());
        // In the "file" case the path still holds the plain file, which is not a folder.
        QVERIFY(!QFileInfo(env->path("Pratica_1")).isDir());
    }

    // Of five cases, the one flagged "No" and the one with an empty flag are left out, leaving
    // three lines. Sorting ignores letter case, and the long subject is cut. Find, print and a
    // double click all work on this list.
    void urgentCasesAreSortedCutAndOpenedByDoubleClick()
    {
        const QString longSubject = QStringLiteral("Duplicato patente per smarrimento e rinnovo della carta");
        writeCases(*env, {
                             {QStringLiteral("Rinnovo patente")},
                             {QStringLiteral("Non urgente"), QStringLiteral("No")},
                             {longSubject, QStringLiteral("S\u00ec"), QStringLiteral("Rossi Mario"), QStringLiteral("lunga")},
                             {QStringLiteral("conversione patente estera")},
                             {QStringLiteral("Senza flag"), QString()},
                         });
        QString title;
        const QStringList lines = urgentLines([&](ListWindow* w) {
            title = w->windowTitle();
            QCOMPARE(w->size(), QSize(862, 560));
            // The search text is all lower case yet lands on row 2, "Rinnovo patente", so find
            // ignores letter case.
            w->page()->findBox()->setText("rinnovo patente");
            clickOn(w, "btnTrova");
            QCOMPARE(w->page()->list()->selectedRow(), 2);
            clickOn(w, "btnStampa");
            QVERIFY(w->isVisible());
            // Row 0 is "conversione patente estera", the fourth case written, so the card moves to
            // position 4.
            w->page()->list()->selectRow(0);
            w->page()->lstRecordsDblClick();
        });
        QCOMPARE(title, QString(" Riepilogo pratiche urgenti"));
        QCOMPARE(lines.size(), 3);
        // Letters a to z count as A to Z: "conversione" comes before "Duplicato".
        QVERIFY(lines[0].startsWith("conversione patente estera"));
        // The subject column takes 42 characters followed by two spaces and "Prot. ", so the first
        // 50 characters are the subject cut to 42 plus those 8 characters.
        QCOMPARE(lines[1].left(50), longSubject.left(42) + "  Prot. ");
        QCOMPARE(lines[2], QString("Rinnovo patente                             Prot. 2026/117          Data: 03/02/2026  "
                                   "Bianchi Lucia                 Tel. 333 7654321     Aperta"));
        QCOMPARE(card->position(), 4);
        QCOMPARE(card->text("txtOggetto"), QString("conversione patente estera"));

        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured[0].report.findObject(u"txtTitolo")->text(), QString("Riepilogo Pratiche Urgenti"));
        // The printed summary carries exactly the lines the window showed.
        QCOMPARE(captured[0].report.findObject(u"txtRiepilogo")->lines, lines);

        // The long subject's cut line opens its own card.
        urgentLines([&](ListWindow* w) {
            w->page()->list()->selectRow(1);
            w->page()->lstRecordsDblClick();
        });
        QCOMPARE(card->position(), 3);
        QCOMPARE(card->text("txtOggetto"), longSubject);
        QCOMPARE(card->text("txtNote"), QString("lunga"));
    }

    // Two cases whose list lines are identical. Row 0 opens position 1 and row 1 opens position 2,
    // told apart by their notes, so the card chosen follows the row, not the line's text.
    void identicalUrgentLinesEachOpenTheirOwnCard()
    {
        writeCases(*env, {{"Rinnovo", QStringLiteral("S\u00ec"), "Bianchi", "prima"},
                          {"Rinnovo", QStringLiteral("S\u00ec"), "Bianchi", "seconda"}});
        for (int row : {0, 1}) {
            const QStringList lines = urgentLines([&](ListWindow* w) {
                w->page()->list()->selectRow(row);
                w->page()->lstRecordsDblClick();
            });
            QCOMPARE(lines[0], lines[1]);
            QCOMPARE(card->position(), row + 1);
            QCOMPARE(card->text("txtNote"), QString(row == 0 ? "prima" : "seconda"));
        }
    }

    // The search filter with index 6 set to "ROSSI" finds the card whose client is "Rossi Mario",
    // so the search ignores letter case. A double click loads that card at position 2, and its
    // "No" flag leaves the urgent box unticked.
    void searchLoadsTheCase()
    {
        writeCases(*env, {{"Rinnovo patente"}, {"Conversione", QStringLiteral("No"), "Rossi Mario", "trovata"}});
        QVERIFY(whileShown<SearchWindow>(card.get(), "TfrmTrovaPratica", [&] { clickOn(card.get(), "cmdTrova"); },
                                         [&](SearchWindow* w) {
                                             QCOMPARE(w->windowTitle(), QString(" Trova pratiche in archivio"));
                                             QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("pratica"));
                                             w->filter(6)->setText("ROSSI");
                                             clickOn(w, "btnCerca");
                                             QCOMPARE(w->results()->lines().count(), 1);
                                             w->results()->list()->selectRow(0);
                                             w->results()->lstRecordsDblClick();
                                         }));
        QCOMPARE(card->position(), 2);
        QCOMPARE(card->text("txtNote"), QString("trovata"));
        QVERIFY(!child<QCheckBox>(card.get(), "chkUrgente")->isChecked());
    }

    void exportWindowAndHelpTopic()
    {
        writeCases(*env, {{"Rinnovo patente"}});
        // Starts empty, so the size check below sees only what the export window returned.
        SheetRows rows(0);
        QVERIFY(whileShown<ExportWindow>(card.get(), "TfrmExpPratiche", [&] { clickOn(card.get(), "cmdExcel"); },
                                         [&](ExportWindow* w) {
                                             QCOMPARE(w->windowTitle(), QString(" Esporta archivio pratiche in Microsoft Excel"));
                                             rows = w->rows();
                                             clickOn(w, "cmdEsci");
                                         }));
        QCOMPARE(rows.size(), 1);
        // One row of 20 columns for the single case: column 0 holds the subject and column 9 the
        // client.
        QCOMPARE(rows[0].size(), 20);
        QCOMPARE(rows[0][0], QString("Rinnovo patente"));
        QCOMPARE(rows[0][9], QString("Bianchi Lucia"));

        QString title;
        QVERIFY(whileShown<TfrmGuida>(card.get(), "TfrmGuida", [&] { clickOn(card.get(), "cmdGuida"); },
                                      [&](TfrmGuida* w) {
                                          title = child<QLabel>(w, "lblTitolo")->text();
                                          // reject closes the help dialog once its title has been
                                          // read.
                                          w->reject();
                                      }));
        QCOMPARE(title, QString("Applicazione Archivio Pratiche."));
    }
};

QTEST_MAIN(TestCaseOutputs)
#include "tst_case_outputs.moc"

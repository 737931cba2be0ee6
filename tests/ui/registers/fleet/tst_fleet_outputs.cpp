// What the vehicle card gives out, through the real window: the printed card, its preview and
// its PDF file (also when the file cannot be written), the available vehicles, the vehicle search
// for the card and for the schedule card's picker, the export window and the help topic.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>

#include "app/help_windows.h"
#include "archive/archive.h"
#include "output/card_output.h"
#include "output/export_window.h"
#include "output/report_output.h"
#include "registers/fleet/fleet_layout.h"
#include "registers/fleet/fleet_window.h"
#include "search/list_page.h"
#include "search/list_window.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "ui_test_support.h"

namespace {

// The fields are in brace-initialisation order: make, model, plate, then the optional flag, owner
// and notes. A vehicle given only three values is available, with the default owner.
struct Vehicle {
    QString make;
    QString model;
    QString plate;
    QString flag = QStringLiteral("S\u00ec");
    QString owner = QStringLiteral("Autoscuola Rossi");
    QString notes;
};

// Appends one record per vehicle, in the order given, with the kind and phone fixed for every
// record. Record numbers therefore follow the vector's order, starting at 1.
void writeVehicles(TestEnvironment& env, const std::vector<Vehicle>& vehicles)
{
    Archive archive(env.path(fleet::kArchiveName), fleet::layout().size());
    for (const Vehicle& v : vehicles) {
        Record r(fleet::layout());
        r.setText(u"txtVeicolo", QStringLiteral("Autovettura"));
        r.setText(u"txtMarca", v.make);
        r.setText(u"txtModello", v.model);
        r.setText(u"txtTarga", v.plate);
        r.setText(u"txtConducente", v.owner);
        r.setText(u"txtRecapito", QStringLiteral("0521 123456"));
        r.setText(u"txtNote", v.notes);
        r.setText(u"chkDisponibile", v.flag);
        archive.append(r);
    }
}

// Returns the tool's standard output, or an empty string if it runs past 60 seconds or exits
// non-zero. A failed tool then shows up as a failed check rather than a hang.
QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList linesOf(ListPage* page) { return page->lines().toStringList(); }

}  // namespace

// init starts capturing report output before the card is created, and cleanup stops it, so print,
// preview and PDF calls are recorded and can be read back with takeCaptured.
class TestFleetOutputs : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmFlotta> card;

    void fillCard()
    {
        // The make has blanks around it to show they are trimmed when make and model are joined.
        // The marker values let the PDF test prove those fields are not printed.
        const QMap<QString, QString> values = {
            {"txtVeicolo", "Autovettura"}, {"txtMarca", " Fiat "},     {"txtModello", "Panda 4x4"},
            {"txtTarga", "AB123CD"},       {"txtAtto", "ATTO-77"},     {"txtPeso", "PESO-88"},
            {"txtRuote", "RUOTE-99"},      {"txtAssi", "ASSI-11"},     {"txtOfficina", "LIBRETTO-22"},
            {"txtStato", "Buono"},         {"txtConducente", "Rossi"}, {"txtNote", "Doppi comandi"},
        };
        for (auto it = values.begin(); it != values.end(); ++it) card->setText(it.key(), it.value());
        child<QCheckBox>(card.get(), "chkDisponibile")->setChecked(true);
    }

    // The lines of the available vehicles as the window shows them; `drive` acts on the window.
    QStringList availableLines(const std::function<void(ListWindow*)>& drive = {})
    {
        QStringList lines;
        // The lines are read before drive runs, so they are what the window first showed. With no
        // drive the window is just closed. The test aborts if the window never appears.
        const bool shown = whileShown<ListWindow>(card.get(), "TfrmDisponibili", [&] { clickOn(card.get(), "cmdDisponibili"); },
                                                  [&](ListWindow* w) {
                                                      lines = linesOf(w->page());
                                                      if (drive) drive(w);
                                                      else clickOn(w, "btnChiudi");
                                                  });
        if (!shown) qFatal("the available vehicles were not shown");
        return lines;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        report_output::startCapturing();
        card = std::make_unique<TfrmFlotta>();
        card->show();
    }
    void cleanup()
    {
        report_output::stopCapturing();
        card.reset();
        env.reset();
    }

    void printAndPreviewFillTheCardTemplateFromTheScreen()
    {
        fillCard();
        clickOn(card.get(), "cmdStampa");
        // The plate edited after printing shows in the preview, so output is built from the
        // screen, not from the archive.
        card->setText("txtTarga", "ZZ999ZZ");  // an unsaved edit shows in the next output
        clickOn(card.get(), "cmdAnteprima");
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 2);
        QCOMPARE(captured[0].action, report_output::Action::Print);
        QCOMPARE(captured[1].action, report_output::Action::Preview);
        const QMap<QString, QString> printed = captured[0].report.texts();
        QCOMPARE(captured[0].report.name(), QString("Scheda informativa"));
        QCOMPARE(captured[0].report.page().orientation, report::Orientation::Portrait);
        QCOMPARE(printed.value("txtTitolo"), QString("SCHEDA VEICOLO"));
        // Each printed field comes as a pair: a titCampo caption and a txtCampo value with the
        // same number.
        QCOMPARE(printed.value("titCampo02"), QString("Marca e modello:"));
        QCOMPARE(printed.value("txtCampo02"), QString("Fiat Panda 4x4"));
        QCOMPARE(printed.value("titCampo05"), QString("Targa:"));
        QCOMPARE(printed.value("txtCampo05"), QString("AB123CD"));
        QCOMPARE(printed.value("titCampo24"), QString("Note:"));
        QCOMPARE(printed.value("txtCampo24"), QString("Doppi comandi"));
        QCOMPARE(printed.value("txtCalce"), QString("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
        QCOMPARE(captured[1].report.texts().value("txtCampo05"), QString("ZZ999ZZ"));
        QCOMPARE(captured[0].pages.pageCount(), 1);
    }

    void pdfHoldsTheCardAndOffersToOpenIt()
    {
        // The PDF is read back with pdftotext and pdfinfo, so the test is skipped where those
        // tools are missing.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("poppler-utils is not installed");
        fillCard();
        // Answering Yes to the completion question must hand the PDF's path to the shell to open
        // it.
        messages::setNextAnswers({true});
        clickOn(card.get(), "cmdPDF");
        const QString pdf = env->path("Automezzo.pdf");
        const auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Confirmation);
        QCOMPARE(shown.front().text, QString("L'esportazione della scheda in PDF \u00e8 terminata con successo.\r\n\r\n"
                                             "Si vuole aprire il file?"));
        QCOMPARE(env->shellTargets(), QStringList{pdf});

        const QString text = runTool("pdftotext", {"-layout", pdf, "-"});
        QVERIFY2(text.contains("SCHEDA VEICOLO"), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("Marca e modello:\\s+Fiat Panda 4x4\n")));
        QVERIFY(text.contains("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
        // Act, weight, wheels, axles, booklet and the flag are not on the printed card, so none of
        // their values may appear in the text.
        for (const char* unprinted : {"ATTO-77", "PESO-88", "RUOTE-99", "ASSI-11", "LIBRETTO-22", "S\u00ec"})
            QVERIFY2(!text.contains(QString::fromUtf8(unprinted)), unprinted);
        const QString info = runTool("pdfinfo", {pdf});
        QVERIFY(info.contains(QRegularExpression("Title:\\s+Scheda informativa\n")));
        QVERIFY(info.contains(QRegularExpression("Subject:\\s+Scheda informativa\n")));

        // Answered No: the file is written again but not opened.
        messages::setNextAnswers({false});
        clickOn(card.get(), "cmdPDF");
        // Even with No, exactly one completion question is shown.
        QCOMPARE(env->messageTexts().size(), 1);
        QVERIFY(env->shellTargets().isEmpty());
    }

    void emptyMakeAndModelPrintASingleBlank()
    {
        clickOn(card.get(), "cmdPDF");
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured[0].action, report_output::Action::Pdf);
        QCOMPARE(captured[0].path, env->path("Automezzo.pdf"));
        // With make and model both empty, joining them with a blank leaves exactly " ". A plain
        // empty field such as 01 stays empty.
        QCOMPARE(captured[0].report.texts().value("txtCampo02"), QString(" "));
        QCOMPARE(captured[0].report.texts().value("txtCampo01"), QString());
    }

    void failedPdfIsReportedAndNeverAnsweredWithSuccess()
    {
        // A folder with the PDF's name makes the write fail.
        QVERIFY(QDir(env->folder()).mkdir("Automezzo.pdf"));  // no file of that name can be written
        fillCard();
        clickOn(card.get(), "cmdPDF");
        const auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        // The failure shows one error message and never the success question, nothing is opened,
        // and the card keeps its values.
        QCOMPARE(shown.front().kind, MessageKind::Error);
        QCOMPARE(shown.front().text, card_output::kPdfFailedMessage);
        QVERIFY(env->shellTargets().isEmpty());
        QCOMPARE(card->text("txtTarga"), QString("AB123CD"));
    }

    void availableVehiclesAreSortedWithThePlateAtCharacter40()
    {
        // Only the three vehicles with the exact accented flag and the one with the default flag
        // are listed. "No", the empty flag and lower-case "si" are left out, so seven records give
        // four lines.
        writeVehicles(*env, {
                                {"fiat", "Panda", "AB123CD"},
                                {"Volkswagen Veicoli Commerciali", "Transporter", "EF456GH"},
                                {"Alfa", "Romeo", "NO000NO", "No"},
                                {"Ford", "Fiesta", "IJ789KL"},
                                {"BMW", "R 1250", "MN012OP", ""},
                                {"Audi", "A3", "QR345ST", "si"},
                                {"_Club", "Car", "UV678WX"},
                            });
        QString title;
        const QStringList lines = availableLines([&](ListWindow* w) {
            title = w->windowTitle();
            // The find box has the focus on opening. Searching "targa: ij" selects row 1, the
            // second line.
            QCOMPARE(focusName(w), QString("txtTrova"));
            w->page()->findBox()->setText("targa: ij");
            clickOn(w, "btnTrova");
            QCOMPARE(w->page()->list()->selectedRow(), 1);
            clickOn(w, "btnStampa");
            // Printing leaves the list window open and captures one report whose summary lines
            // equal the shown lines.
            QVERIFY(w->isVisible());
            clickOn(w, "btnChiudi");
        });
        QCOMPARE(title, QString(" Riepilogo veicoli disponibili"));
        QStringList plates;
        for (const QString& line : lines) {
            // Make and model take the first 30 characters, "  Targa: " follows, and the plate
            // starts at index 39. The 30-character make of the second vehicle leaves no room for
            // its model, which is cut.
            QCOMPARE(line.mid(30, 9), QString("  Targa: "));
            plates << line.mid(39, 7);
        }
        // Letters a to z count as A to Z, so "fiat" comes first; "_" comes after the capitals.
        QCOMPARE(plates, (QStringList{"AB123CD", "IJ789KL", "EF456GH", "UV678WX"}));
        // Empty notes still follow their two blanks.
        QCOMPARE(lines[0], QString("fiat Panda                      Targa: AB123CD       Autoscuola Rossi           "
                                   "Tel. 0521 123456      "));

        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured[0].report.findObject(u"txtTitolo")->text(), QString("Riepilogo veicoli disponibili"));
        QCOMPARE(captured[0].report.findObject(u"txtRiepilogo")->lines, lines);
    }

    void identicalAvailableLinesEachOpenTheirOwnCard()
    {
        // The first and third records give identical lines. The third is given a chassis value
        // afterwards, so the loaded card shows which record a row opened.
        writeVehicles(*env, {{"Fiat", "Panda", "AB123CD", "S\u00ec", "Rossi", "uguale"},
                             {"Alfa", "Romeo", "XX", "No"},
                             {"Fiat", "Panda", "AB123CD", "S\u00ec", "Rossi", "uguale"}});
        {
            Archive archive(env->path(fleet::kArchiveName), fleet::layout().size());
            // Record numbers start at 1, the same numbering the card reports as its position.
            Record third = archive.read(fleet::layout(), 3);
            third.setText(u"txtTelaio", QStringLiteral("TELAIO-3"));
            archive.overwrite(3, third);
        }
        for (int row : {0, 1}) {
            const QStringList lines = availableLines([&](ListWindow* w) {
                w->page()->list()->selectRow(row);
                w->page()->lstRecordsDblClick();
            });
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines[0], lines[1]);
            // Row 0 opens record 1 and row 1 opens record 3. The unavailable record 2 is skipped,
            // and identical text does not make both rows open the same record.
            const int expected = row == 0 ? 1 : 3;
            QCOMPARE(card->position(), expected);
            QCOMPARE(card->text("txtTelaio"), expected == 3 ? QString("TELAIO-3") : QString());
        }
    }

    void missingArchiveGivesAnEmptyListAndIsCreated()
    {
        // With no archive the list is empty, the file is created, and no message is shown.
        QCOMPARE(availableLines(), QStringList());
        QVERIFY(QFile::exists(env->path(fleet::kArchiveName)));
        QVERIFY(env->messages().empty());
    }

    void searchLoadsTheCardAndCopiesForTheSchedule()
    {
        writeVehicles(*env, {{"Fiat", "Panda", "AB123CD"}, {"Ford", "Fiesta", "IJ789KL", "No"}});
        const bool shown = whileShown<SearchWindow>(card.get(), "TfrmTrovaFlotta", [&] { clickOn(card.get(), "cmdTrova"); },
                                                    [&](SearchWindow* w) {
                                                        QCOMPARE(w->windowTitle(), QString(" Trova veicoli in archivio"));
                                                        QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("flotta"));
                                                        // Filter 4 gets "ij7", which matches only the second
                                                        // vehicle's plate, so one line is found and loading
                                                        // it gives position 2.
                                                        w->filter(4)->setText("ij7");
                                                        clickOn(w, "btnCerca");
                                                        QCOMPARE(w->results()->lines().count(), 1);
                                                        w->results()->list()->selectRow(0);
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(shown);
        QCOMPARE(card->text("txtMarca"), QString("Ford"));
        QCOMPARE(card->position(), 2);

        // The schedule card's vehicle picker: kind, make and model joined, plate.
        QWidget schedule;
        for (const char* name : {"txtVeicolo", "txtMarca", "txtTarga", "txtNote"}) {
            auto* field = new QLineEdit(&schedule);
            field->setObjectName(name);
        }
        child<QLineEdit>(&schedule, "txtNote")->setText("resta");
        const bool picked = whileShown<SearchWindow>(&schedule, "TfrmTrovaFlotta",
                                                     [&] { openSearch(&schedule, searchmembers::fleet(), "scadenzario"); },
                                                     [&](SearchWindow* w) {
                                                         clickOn(w, "btnCerca");
                                                         w->results()->list()->selectRow(0);
                                                         w->results()->lstRecordsDblClick();
                                                     });
        QVERIFY(picked);
        QCOMPARE(child<QLineEdit>(&schedule, "txtVeicolo")->text(), QString("Autovettura"));
        QCOMPARE(child<QLineEdit>(&schedule, "txtMarca")->text(), QString("Fiat Panda"));
        QCOMPARE(child<QLineEdit>(&schedule, "txtTarga")->text(), QString("AB123CD"));
        QCOMPARE(child<QLineEdit>(&schedule, "txtNote")->text(), QString("resta"));
    }

    void exportWindowAndHelpTopic()
    {
        writeVehicles(*env, {{"Fiat", "Panda", "AB123CD"}});
        // The export window gives one row per record with 25 columns; column 1 holds make and
        // model joined with a blank.
        SheetRows rows(0);
        const bool exported = whileShown<ExportWindow>(card.get(), "TfrmExpFlotta", [&] { clickOn(card.get(), "cmdEsporta"); },
                                                       [&](ExportWindow* w) {
                                                           QCOMPARE(w->windowTitle(),
                                                                    QString(" Esporta archivio parco veicolare in Microsoft Excel"));
                                                           rows = w->rows();
                                                           clickOn(w, "cmdEsci");
                                                       });
        QVERIFY(exported);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].size(), 25);
        QCOMPARE(rows[0][1], QString("Fiat Panda"));

        QString title;
        const bool helped = whileShown<TfrmGuida>(card.get(), "TfrmGuida", [&] { clickOn(card.get(), "cmdGuida"); },
                                                  [&](TfrmGuida* w) {
                                                      title = child<QLabel>(w, "lblTitolo")->text();
                                                      // The help window is closed with reject once its
                                                      // topic title has been read.
                                                      w->reject();
                                                  });
        QVERIFY(helped);
        QCOMPARE(title, QString("Applicazione Parco Veicolare."));
    }
};

QTEST_MAIN(TestFleetOutputs)
#include "tst_fleet_outputs.moc"

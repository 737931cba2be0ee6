// The outputs of the report engine: the list print, the card's PDF file, the preview and the print
// dialog.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>

#include "output/card_output.h"
#include "output/list_print.h"
#include "output/preview_window.h"
#include "output/report_output.h"
#include "output/report_templates.h"
#include "platform/file_faults.h"
#include "ui_test_support.h"

namespace {

// Runs an external tool and waits up to 60 seconds. A failed start, a timeout or a non-zero exit
// gives an empty array, so the callers' contains checks fail instead of raising.
QByteArray runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

// Only pdftotext is looked up; the tests that skip without it also call pdfinfo.
bool havePoppler() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

// Builds numbered list lines from 1 to count, with the number zero-padded to three digits. For
// example, i = 7 gives "Targa: AB007CD  Veicolo: Autovettura".
QStringList lines(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("Targa: AB%1CD  Veicolo: Autovettura").arg(i, 3, 10, QLatin1Char('0'));
    return out;
}

// The first list line on each page of a PDF file.
QStringList firstLinesOfPages(const QString& pdf)
{
    QStringList out;
    // -layout keeps the printed layout, and "-" sends the text to standard output. pdftotext
    // separates pages with form feeds.
    const QString text = QString::fromUtf8(runTool("pdftotext", {"-layout", pdf, "-"}));
    for (const QString& page : text.split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        // Only the first match on each page is kept. A page without any list line adds nothing to
        // the result.
        const auto match = QRegularExpression("AB\\d{3}CD").match(page);
        if (match.hasMatch()) out << match.captured();
    }
    return out;
}

// Each call returns a freshly filled copy of the card template, with a title and two label/value
// pairs.
report::ReportTemplate filledCard()
{
    report::ReportTemplate card = report::cardTemplate();
    report::fillCard(card, "SCHEDA VEICOLO", {{"Tipo veicolo:", "Autovettura"}, {"Targa:", "AB123CD"}});
    return card;
}

}  // namespace

// init turns capturing on, so print and preview calls record their report and prepared pages.
// Tests that need the real print dialog turn capturing off themselves.
class TestReportOutput : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        report_output::startCapturing();
    }
    void cleanup()
    {
        report_output::stopCapturing();
        env.reset();
    }

    void listPrintFillsTheListTemplate()
    {
        // Thirty lines fit on one page, so one capture with one page is expected.
        printList(nullptr, "Riepilogo veicoli disponibili", lines(30));
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured.front().action, report_output::Action::Print);
        report::ReportTemplate list = captured.front().report;
        QCOMPARE(list.name(), QString("Riepilogo dati"));
        QCOMPARE(list.texts().value("txtTitolo"), QString("Riepilogo veicoli disponibili"));
        QCOMPARE(list.findObject(u"txtRiepilogo")->lines, lines(30));
        // The list's text object grows to fit the lines, and its band is exactly 10 units taller
        // than the object.
        QCOMPARE(list.findObject(u"txtRiepilogo")->height, 384.66);
        QCOMPARE(list.findBand(u"MasterData")->height, 394.66);
        QCOMPARE(captured.front().pages.pageCount(), 1);
    }

    void longListTakesLandscapePagesWithTheTitleOnTheFirstOnly()
    {
        if (!havePoppler()) QSKIP("poppler-utils is not installed");
        printList(nullptr, "Riepilogo allievi", lines(100));
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        const QString pdf = env->path("Elenco.pdf");
        // The captured pages are written to a real PDF so poppler's tools can inspect them.
        QVERIFY(report_output::writePdf(captured.front().pages, pdf));

        const QByteArray info = runTool("pdfinfo", {pdf});
        // "842 x 595 pts" is the A4 size turned sideways, i.e. landscape.
        QVERIFY(info.contains("842 x 595 pts"));
        const int pages = captured.front().pages.pageCount();
        QVERIFY(pages >= 2);
        // pdfinfo pads the Pages label with blanks. The PDF's page count must equal the prepared
        // report's.
        QVERIFY(info.contains(QStringLiteral("Pages:           %1").arg(pages).toLatin1()));
        const QString first = QString::fromUtf8(runTool("pdftotext", {"-f", "1", "-l", "1", "-layout", pdf, "-"}));
        const QString last = QString::fromUtf8(
            runTool("pdftotext", {"-f", QString::number(pages), "-l", QString::number(pages), "-layout", pdf, "-"}));
        QVERIFY(first.contains("Riepilogo allievi"));
        QVERIFY(first.contains("AB001CD"));
        // The title appears only on the first page, and the print footer only on the last, after
        // the final list line.
        QVERIFY(!first.contains("Stampa eseguita"));
        QVERIFY(!last.contains("Riepilogo allievi"));
        QVERIFY(last.contains("AB100CD"));
        QVERIFY(last.contains("Stampa eseguita in data 15/06/2026"));
        QVERIFY(last.indexOf("AB100CD") < last.indexOf("Stampa eseguita"));
    }

    void cardPdfHasTheDocumentPropertiesAndOffersToOpenTheFile()
    {
        if (!havePoppler()) QSKIP("poppler-utils is not installed");
        // The earlier file must be replaced, not appended to or kept beside the new one.
        env->writeFile("Automezzo.pdf", QByteArray(100000, 'x'));  // an earlier file is replaced
        messages::setNextAnswers({true});
        // On success exportPdf returns true and asks whether to open the file. The yes answer
        // sends its full path to the shell.
        QVERIFY(card_output::exportPdf(nullptr, filledCard(), "Automezzo.pdf"));
        QCOMPARE(env->messageTexts(), QStringList{card_output::kPdfDoneQuestion});
        QCOMPARE(env->shellTargets(), QStringList{env->path("Automezzo.pdf")});

        const QString info = QString::fromUtf8(runTool("pdfinfo", {env->path("Automezzo.pdf")}));
        // Each regex ends at the newline, so the whole metadata value must match.
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Scheda informativa\n")), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression("Subject:\\s+Scheda informativa\n")));
        QVERIFY(info.contains(QRegularExpression("Author:\\s+Rotamia Software\n")));
        QVERIFY(info.contains(QRegularExpression("Creator:\\s+Rotamia Software\n")));
        QVERIFY(info.contains("595 x 842 pts"));
        const QString text = QString::fromUtf8(runTool("pdftotext", {env->path("Automezzo.pdf"), "-"}));
        QVERIFY(text.contains("SCHEDA VEICOLO"));
        QVERIFY(text.contains("AB123CD"));
        QVERIFY(!text.contains("Campo"));

        // A second export over the same file, answered no, still succeeds with the same question
        // and opens nothing.
        messages::setNextAnswers({false});
        QVERIFY(card_output::exportPdf(nullptr, filledCard(), "Automezzo.pdf"));
        QCOMPARE(env->messageTexts(), QStringList{card_output::kPdfDoneQuestion});
        QVERIFY(env->shellTargets().isEmpty());
    }

    void failedPdfWriteIsReportedAndNotAnsweredWithSuccess()
    {
        QVERIFY(QDir(env->folder()).mkdir("Automezzo.pdf"));  // a file of that name cannot be written
        // A failed write returns false and shows one Error message. No open question is asked and
        // nothing is opened.
        QVERIFY(!card_output::exportPdf(nullptr, filledCard(), "Automezzo.pdf"));
        const auto shown = env->messages();
        QCOMPARE(int(shown.size()), 1);
        QCOMPARE(shown.front().kind, MessageKind::Error);
        QCOMPARE(shown.front().text, card_output::kPdfFailedMessage);
        QVERIFY(env->shellTargets().isEmpty());
    }

    void failedWriteStepIsReportedAndKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("open") << int(file_faults::Operation::Open);
        QTest::newRow("full disk") << int(file_faults::Operation::Flush);
        QTest::newRow("sync") << int(file_faults::Operation::Sync);
        QTest::newRow("close") << int(file_faults::Operation::Close);
        QTest::newRow("rename") << int(file_faults::Operation::Rename);
    }
    void failedWriteStepIsReportedAndKeepsTheEarlierFile()
    {
        QFETCH(int, operation);
        env->writeFile("Automezzo.pdf", "%PDF-1.4 scheda precedente");
        // The chosen file step fails with ENOSPC, the standard no-space errno.
        file_faults::failAt(file_faults::Operation(operation), 1, ENOSPC);
        QVERIFY(!card_output::exportPdf(nullptr, filledCard(), "Automezzo.pdf"));
        // Faults are reset straight after the export so the file reads that follow run normally.
        file_faults::reset();
        QCOMPARE(env->messageTexts(), QStringList{card_output::kPdfFailedMessage});
        QCOMPARE(env->readFile("Automezzo.pdf"), QByteArray("%PDF-1.4 scheda precedente"));
        // Hidden files are listed too, so this proves no temporary file from the failed step was
        // left in the folder.
        QCOMPARE(QDir(env->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Automezzo.pdf"});
    }

    void previewAndPrintOfACardPrepareTheSamePages()
    {
        const report::ReportTemplate card = filledCard();
        card_output::preview(nullptr, card);
        card_output::print(nullptr, card);
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 2);
        QCOMPARE(captured[0].action, report_output::Action::Preview);
        QCOMPARE(captured[1].action, report_output::Action::Print);
        // The same template goes to preview and print; both captures must carry equal texts.
        QCOMPARE(captured[0].report.texts(), captured[1].report.texts());
        QCOMPARE(captured[0].pages.pageCount(), 1);
    }

    void previewWindowShowsAndTurnsThePages()
    {
        report::ReportTemplate list = report::listTemplate();
        report::fillList(list, "Riepilogo", lines(100));
        const report::PreparedReport pages = list.prepare();
        ReportPreviewWindow window(pages, nullptr);
        window.show();
        QCOMPARE(window.windowTitle(), QString(" Anteprima di stampa"));
        QCOMPARE(window.view()->pageCount(), pages.pageCount());
        // Pages are numbered from 1.
        QCOMPARE(window.view()->currentPage(), 1);
        child<QAction>(&window, "actUltima")->trigger();
        QCOMPARE(window.view()->currentPage(), pages.pageCount());
        // On the last page both placeholders take the page count, e.g. "Pagina 3 di 3".
        QCOMPARE(child<QLabel>(&window, "lblPagina")->text(),
                 QStringLiteral("Pagina %1 di %1").arg(pages.pageCount()));
        child<QAction>(&window, "actPrima")->trigger();
        QCOMPARE(window.view()->currentPage(), 1);
        const qreal zoom = window.view()->zoomFactor();
        child<QAction>(&window, "actIngrandisci")->trigger();
        QVERIFY(window.view()->zoomFactor() > zoom);
        child<QAction>(&window, "actChiudi")->trigger();
        // The close action hides the window; the stack object is destroyed at the end of the
        // function.
        QVERIFY(!window.isVisible());
    }

    // What the user picks in the print dialog (printing to a PDF file): the pages of a range, and
    // copies, whole sets or each page in turn.
    void printDialogChoicesAreHonoured_data()
    {
        QTest::addColumn<int>("from");  // 0: all pages
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QStringList>("pages");  // the first line printed on each page
        const QString p1 = "AB001CD", p2 = "AB054CD", p3 = "AB110CD";
        QTest::newRow("all") << 0 << 0 << 1 << false << QStringList{p1, p2, p3};
        QTest::newRow("second page only") << 2 << 2 << 1 << false << QStringList{p2};
        QTest::newRow("second to last") << 2 << 3 << 1 << false << QStringList{p2, p3};
        // Collate with two copies repeats the whole set. Without collate, each page is repeated in
        // turn, as in the last row.
        QTest::newRow("two sets") << 0 << 0 << 2 << true << QStringList{p1, p2, p3, p1, p2, p3};
        QTest::newRow("each page twice") << 1 << 2 << 2 << false << QStringList{p1, p1, p2, p2};
    }
    void printDialogChoicesAreHonoured()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QStringList, pages);
        if (!havePoppler()) QSKIP("poppler-utils is not installed");
        report::ReportTemplate list = report::listTemplate();
        report::fillList(list, "Riepilogo", lines(150));
        // Confirms the three pages that the rows' ranges and expected lines assume.
        QCOMPARE(list.prepare().pageCount(), 3);

        // Capturing is turned off so that print opens the real print dialog.
        report_output::stopCapturing();
        const QString pdf = env->path("Stampa.pdf");
        QString problem;
        // The timer fires inside the dialog's modal loop and fills it through the child object
        // names of Qt's print dialog. A missing PDF printer is recorded in problem, and the dialog
        // is rejected so print returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            auto* printers = dialog ? dialog->findChild<QComboBox*>("printers") : nullptr;
            // This picks the first printer whose name contains "PDF".
            const int toFile = printers ? printers->findText("PDF", Qt::MatchContains) : -1;
            if (toFile < 0) {
                problem = "no print dialog with a PDF printer";
                if (dialog) dialog->reject();
                return;
            }
            printers->setCurrentIndex(toFile);
            dialog->findChild<QLineEdit*>("filename")->setText(pdf);
            // A from of 0 leaves the range at all pages.
            if (from > 0) {
                dialog->findChild<QRadioButton*>("printRange")->setChecked(true);
                dialog->findChild<QSpinBox*>("from")->setValue(from);
                dialog->findChild<QSpinBox*>("to")->setValue(to);
            }
            dialog->findChild<QSpinBox*>("copies")->setValue(copies);
            dialog->findChild<QCheckBox*>("collate")->setChecked(collate);
            dialog->accept();
        });
        const bool printed = report_output::print(nullptr, list);
        // problem is checked first, so a missing dialog or PDF printer is reported rather than
        // just a false result.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(printed);
        QCOMPARE(firstLinesOfPages(pdf), pages);
    }

    void cancellingThePrintDialogPrintsNothing()
    {
        report_output::stopCapturing();
        bool sawDialog = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            // sawDialog proves the false result came from cancelling the dialog, not from print
            // failing before it opened.
            sawDialog = dialog != nullptr;
            if (dialog) dialog->reject();
        });
        QVERIFY(!report_output::print(nullptr, filledCard()));
        QVERIFY(sawDialog);
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_report_output.moc"

// The student card's print window: the page filled from the card on screen.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "output/report_model.h"
#include "output/student_card_print.h"
#include "output/report_output.h"
#include "output/student_print_window.h"
#include "registers/students/student_layout.h"
#include "ui_test_support.h"

namespace {

// Runs a poppler tool; empty output when it is not installed or fails.
QByteArray runTool(const QString& tool, const QStringList& arguments)
{
    // Returns empty at once when the tool is not on the PATH, so callers either skip beforehand or
    // must cope with an empty result.
    if (QStandardPaths::findExecutable(tool).isEmpty()) return {};
    QProcess process;
    process.start(tool, arguments);
    // Waits at most 60000 ms, one minute. A timeout or a non-zero exit code both give empty
    // output, never partial output.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput();
}

}  // namespace

class TestStudentPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Rebuilt in init and destroyed in cleanup, so each test starts from an empty card.
    std::unique_ptr<QWidget> card;

    // A stand-in for the student card: its controls carry the names of the student layout.
    void buildCard()
    {
        card = std::make_unique<QWidget>();
        card->setObjectName("TfrmAllievi");
        // Makes one control per field of the student layout, chosen by kind: a line edit for text,
        // a check box for a flag, and a hidden label for any other kind. This way every layout
        // name the print window may look up exists on the card.
        for (const FieldDef& f : students::kFields) {
            if (f.kind == FieldKind::Text) {
                auto* edit = new QLineEdit(card.get());
                edit->setObjectName(f.name);
            } else if (f.kind == FieldKind::Flag) {
                new QCheckBox(card.get());
                // Names the check box just created, which is the last QCheckBox among the card's
                // children.
                card->findChildren<QCheckBox*>().last()->setObjectName(f.name);
            } else {
                auto* label = new QLabel(card.get());
                label->setObjectName(f.name);
                label->hide();
            }
        }
    }
    // Only text fields can be set this way; the flag is changed through child<QCheckBox>.
    void set(const QString& name, const QString& text) { child<QLineEdit>(card.get(), name)->setText(text); }

    // Prints the card through the window and returns the filled page.
    report::ReportTemplate printCard()
    {
        // The window is given the card it prints from, so the values on the card when Stampa is
        // pressed are the ones that reach the page.
        TfrmStampaAllievo window(card.get());
        window.show();
        clickOn(&window, "btnStampa");
        // QCOMPARE returns from the function it sits in when it fails, and that cannot compile in
        // a function returning a ReportTemplate. Wrapped in a void lambda, the failure is still
        // recorded and only the lambda returns.
        [&] { QCOMPARE(window.result(), int(QDialog::Accepted)); }();
        auto captured = report_output::takeCaptured();
        // A failure cannot be returned from here, so anything other than exactly one captured
        // print aborts the whole run.
        if (captured.size() != 1 || captured.front().action != report_output::Action::Print)
            qFatal("expected one print");
        return captured.front().report;
    }

    // A plausible card for the modal and PDF tests. The student name has blanks around it, so the
    // checks of the printed name also show the trimming.
    void fillTypicalCard()
    {
        set("txtCodiceCor", "B-2026-03");
        set("txtTipologiaCor", "Patente B");
        set("txtAllievo", "  Rossi Maria  ");
        set("txtLuogoNascPro", "Parma");
        set("txtProvNascPro", "PR");
        set("txtComuneResPro", "Fidenza");
        set("txtProvResPro", "PR");
        set("txtNote", "Preferisce le lezioni al mattino");
        child<QCheckBox>(card.get(), "chkRicontatta")->setChecked(true);
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Capturing starts before any window exists, so every output made during the test lands in
        // the list that takeCaptured returns.
        report_output::startCapturing();
        buildCard();
    }
    void cleanup()
    {
        // Capturing stops first, then the card is freed before the environment it was built in.
        report_output::stopCapturing();
        card.reset();
        env.reset();
    }

    void windowHasItsTitleSizeAndTexts()
    {
        TfrmStampaAllievo window(card.get());
        // The title begins with a blank, and the comparison is exact.
        QCOMPARE(window.windowTitle(), QString(" Stampa scheda"));
        QCOMPARE(window.size(), QSize(364, 287));
        QCOMPARE(child<QLabel>(&window, "lblTitolo")->text(), QString("Stampa scheda corrente"));
        QCOMPARE(child<QLabel>(&window, "lblSpiegazione")->text(),
                 QString("Questa operazione provveder\u00e0 a\nstampare la scheda corrente su carta\n"
                         "con i dati immessi dall'utente."));
        QCOMPARE(child<QAbstractButton>(&window, "btnStampa")->text(), QString("Stampa"));
        QCOMPARE(child<QAbstractButton>(&window, "btnAnnulla")->text(), QString("Annulla"));
    }

    void everyRowIsFilledFromTheScreen()
    {
        // Every text control holds a value of its own, with blanks around it.
        for (const FieldDef& f : students::kFields)
            if (f.kind == FieldKind::Text) set(f.name, QStringLiteral(" v-%1 ").arg(f.name));
        // A text field named txtNote holds " v-txtNote " on the card and must read "v-txtNote" on
        // the page, because every printed value is trimmed.
        const report::ReportTemplate page = printCard();
        const QMap<QString, QString> texts = page.texts();
        for (const student_card_print::Row& row : student_card_print::kRows) {
            QString expected = QStringLiteral("v-%1").arg(row.field);
            // A row with a non-empty joined name prints two trimmed values joined by one blank,
            // for example "v-txtLuogoNascPro v-txtProvNascPro" for the row of txtLuogoNascPro.
            if (*row.joined) expected += QStringLiteral(" v-%1").arg(row.joined);
            QCOMPARE(texts.value(row.field), expected);
            // Each row also carries its caption, under the key labelName gives, taken unchanged
            // from the row's UTF-8 label.
            QCOMPARE(texts.value(student_card_print::labelName(row)), QString::fromUtf8(row.label));
        }
        // The expected footer names a fixed date and time, so this check holds only when the
        // program sees that moment as the current one.
        QCOMPARE(texts.value("txtCalce"), QString("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
        QCOMPARE(texts.value("txtTitolo"), QString("SCHEDA ANAGRAFICA ALLIEVO"));
        QCOMPARE(page.page(1).orientation, report::Orientation::Portrait);
        // The flag and the attachments are not printed.
        QVERIFY(!texts.contains("chkRicontatta"));
        QVERIFY(!texts.contains("lblFile01"));
    }

    void joinedRowsReadPlaceAndProvince_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("printed");
        QTest::newRow("both") << "Parma" << "PR" << "Parma PR";
        // Each part is trimmed before the two are joined with a single blank. An empty province
        // therefore leaves "Parma " with a trailing blank, and two empty parts give one blank.
        QTest::newRow("no province") << "Parma" << "" << "Parma ";
        // "  Reggio Emilia " and " RE" become "Reggio Emilia RE": blanks inside a part are kept,
        // and those around it are dropped.
        QTest::newRow("blanks around") << "  Reggio Emilia " << " RE" << "Reggio Emilia RE";
        QTest::newRow("neither") << "" << "" << " ";
    }
    void joinedRowsReadPlaceAndProvince()
    {
        QFETCH(QString, place);
        QFETCH(QString, province);
        QFETCH(QString, printed);
        set("txtLuogoNascPro", place);
        set("txtProvNascPro", province);
        set("txtComuneResPro", place);
        set("txtProvResPro", province);
        // Both joined rows get the same place and province, so both must print the same text.
        const auto texts = printCard().texts();
        QCOMPARE(texts.value("txtLuogoNascPro"), printed);
        QCOMPARE(texts.value("txtComuneResPro"), printed);
    }

    void cancelPrintsNothing()
    {
        TfrmStampaAllievo window(card.get());
        window.show();
        clickOn(&window, "btnAnnulla");
        // Annulla closes the window as rejected, and nothing is captured, so no page was made.
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(report_output::takeCaptured().empty());
    }

    void cardButtonOpensTheWindowModally()
    {
        fillTypicalCard();
        QString title;
        // The timer fires inside the event loop that openStudentPrint runs for its window. At that
        // moment the print window is the active modal widget, and pressing its Stampa button
        // closes it, so the call below returns.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            // With no modal window the test cannot go on, so the run is aborted.
            if (!w) qFatal("no modal window");
            title = w->windowTitle();
            clickOn(w, "btnStampa");
        });
        openStudentPrint(card.get());
        QCOMPARE(title, QString(" Stampa scheda"));
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        // The captured page shows the name without the blanks that fillTypicalCard set around it.
        QCOMPARE(captured.front().report.texts().value("txtAllievo"), QString("Rossi Maria"));
    }

    void pdfOfTheCardShowsTheTitleAndTheValues()
    {
        // Skips instead of failing where poppler-utils is absent; runTool alone would only give
        // empty text.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        fillTypicalCard();
        const QString pdf = env->path("Allievo.pdf");
        QVERIFY(report_output::exportPdf(printCard(), pdf));
        // -layout keeps the page's columns on their lines, and "-" sends the text to standard
        // output, which runTool returns.
        const QString text = QString::fromUtf8(runTool("pdftotext", {"-layout", pdf, "-"}));
        for (const char* expected : {"SCHEDA ANAGRAFICA ALLIEVO", "Codice corso:", "B-2026-03", "Patente B",
                                     "Cognome e nome allievo:", "Rossi Maria", "Parma PR", "Fidenza PR",
                                     "Preferisce le lezioni al mattino",
                                     "Stampa eseguita in data 15/06/2026 alle ore 10:30:00"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        // The label must appear on exactly two rows of the page.
        QCOMPARE(text.count("Data di rilascio:"), 2);
        // pdfinfo reports the page size, and its output must name A4.
        QVERIFY(runTool("pdfinfo", {pdf}).contains("A4"));
    }

    void longValueIsCutAtTheRowsEdge()
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm (poppler-utils) is not installed");
        set("txtNote", QString(250, 'W'));
        const QString pdf = env->path("Lungo.pdf");
        QVERIFY(report_output::exportPdf(printCard(), pdf));
        const int dpi = 100;
        // -singlefile writes the only page to "pagina.pgm" with no page number in the name, and
        // -gray makes it a grey image. A failed run shows up as a null image just below.
        runTool("pdftoppm", {"-r", QString::number(dpi), "-gray", "-singlefile", pdf, env->path("pagina")});
        const QImage image(env->path("pagina.pgm"));
        QVERIFY(!image.isNull());
        // Converts millimetres to whole pixels at 100 dpi, truncating. For example, 60 mm gives
        // int(236.2) = 236, 190 mm gives 748 and 200 mm gives 787.
        const auto px = [&](double millimetres) { return int(millimetres / 25.4 * dpi); };
        // Row 35 lies 10 + 7 + 34 * 5 mm from the paper's top; its frame ends 10 + 1 + 188 mm from the left.
        const int top = px(10 + 7 + 34 * 5 + 0.8), bottom = px(10 + 7 + 34 * 5 + 3.8);
        // The band scanned runs from 187.8 mm to 190.8 mm, which is pixels 739 to 751, inside the
        // height of the row.
        int darkInside = 0, darkOutside = 0;
        for (int y = top; y <= bottom; ++y) {
            // A pixel counts as dark below grey level 128. The inside strip runs from 60 to 190
            // mm, within the frame, which ends at 199 mm.
            for (int x = px(60); x < px(190); ++x) darkInside += qGray(image.pixel(x, y)) < 128;
            // The outside strip starts at 200 mm, one millimetre past the frame, and runs to the
            // image's right edge.
            for (int x = px(200); x < image.width(); ++x) darkOutside += qGray(image.pixel(x, y)) < 128;
        }
        // Text was printed in the row, and none of the 250 W's reached past the frame.
        QVERIFY(darkInside > 0);
        QCOMPARE(darkOutside, 0);
    }
};

QTEST_MAIN(TestStudentPrint)
#include "tst_student_print.moc"

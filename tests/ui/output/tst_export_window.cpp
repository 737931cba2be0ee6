// The spreadsheet export window, on the student archive.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

#include "archive/archive.h"
#include "output/export_members.h"
#include "output/export_window.h"
#include "registers/staff/staff_export.h"
#include "registers/students/student_layout.h"
#include "ui_test_support.h"

namespace {

// The exact byte prefix expected at the start of the export file, compared byte for byte. It
// declares the windows-1252 charset, so non-ASCII fixture text is expected below as single bytes.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Registro Allievi</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
    "<body><table x:str>";

// Stringizing and literal concatenation build each heading cell at compile time. For example,
// HEADING("Note", 350) gives a bold left-aligned td with width=350 and the text Note.
#define HEADING(title, width) "<td style=\"text-align: left; font-weight: bold;\" width=" #width ">" title "</td>"
// There are 25 headings in export order. The grid has 26 columns because it adds the "N."
// numbering column in front, so grid column c shows file column c-1.
const QByteArray kHeadingRow =
    "<tr>" HEADING("Codice corso", 200) HEADING("Tipologia corso", 250) HEADING("N. iscrizione allievo", 250)
        HEADING("Data iscrizione", 180) HEADING("Estremi foglio rosa", 280) HEADING("Responsabile didattico", 250)
            HEADING("Data inizio corso", 180) HEADING("Data termine corso", 180)
                HEADING("Cognome e nome allievo", 250) HEADING("Data di nascita", 180) HEADING("Luogo di nascita", 260)
                    HEADING("Codice fiscale", 180) HEADING("Comune di residenza", 260)
                        HEADING("Via e numero civico", 250) HEADING("Tel. cellulare", 200)
                            HEADING("Tel. preferenziale", 200) HEADING("E-mail", 250) HEADING("Tipo patente", 250)
                                HEADING("Data di rilascio", 180) HEADING("Altre patenti possedute", 260)
                                    HEADING("Data esame di teoria", 200) HEADING("Esito esame di teoria", 200)
                                        HEADING("Data esame di guida", 200) HEADING("Esito esame di guida", 200)
                                            HEADING("Note", 350) "</tr>";
#undef HEADING

// Nothing separates the rows or the end, so the whole file is expected on one line.
const QByteArray kEnd = "</table></body></html>";

// Reads the display text of a horizontal header section from the grid's model.
QString heading(QTableView* grid, int column)
{
    return grid->model()->headerData(column, Qt::Horizontal).toString();
}

// Reads the display text of one model cell.
QString cell(QTableView* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

// Builds an expected data row. Every cell, including empty ones, carries the same text-format
// style attributes, so an empty field still yields a full td element.
QByteArray dataRow(const QList<QByteArray>& cells)
{
    QByteArray row = "<tr>";
    for (const QByteArray& c : cells)
        row += "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + c + "</td>";
    return row + "</tr>";
}

}  // namespace

class TestExportWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Each call opens the program-folder archive with the record size taken from the student
    // layout and appends one record. Call order is therefore row order. Fields not named are
    // expected to export as empty cells.
    void addStudent(const QMap<QString, QString>& fields)
    {
        Archive archive = Archive::inProgramFolder(students::kArchiveName, students::layout().size());
        Record record(students::layout());
        for (auto it = fields.begin(); it != fields.end(); ++it) record.setText(it.key(), it.value());
        archive.append(record);
    }

    // The first student carries characters needing HTML escaping (<, >, &), a non-ASCII letter,
    // and field pairs the export joins: birthplace with province, residence with province, licence
    // category with number. The second is mostly empty, and its chkRicontatta value appears in no
    // exported cell.
    void addFixture()
    {
        addStudent({{"txtCodiceCor", "B-2026-03"},
                    {"txtTipologiaCor", "Patente B"},
                    {"txtDataIsc", "02/03/2026"},
                    {"txtAllievo", "Rossi <Srl>"},
                    {"txtLuogoNascPro", "Citt\u00e0 di Castello"},
                    {"txtProvNascPro", "PG"},
                    {"txtComuneResPro", "Parma"},
                    {"txtProvResPro", "PR"},
                    {"txtTelCel", "333 1234567"},
                    {"txtEmail", "m.rossi@example.it"},
                    {"txtCatPat", "B"},
                    {"txtNumPat", "PR1234567X"},
                    {"txtNote", "Lezioni & esami"}});
        addStudent({{"txtCodiceCor", "A-2026-01"}, {"txtAllievo", "Bianchi Luca"}, {"chkRicontatta", "S\u00ec"}});
    }

    ExportWindow* openWindow()
    {
        // Parentless and deleted on close; cleanup closes every top-level widget, which deletes
        // such windows between tests.
        auto* window = new ExportWindow(exporting::studentsExport(), nullptr);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        return window;
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        env.reset();
    }

    void gridShowsTheArchiveWithItsNumbers()
    {
        addFixture();
        ExportWindow* window = openWindow();
        QCOMPARE(window->objectName(), QString("TfrmExpAllievi"));
        QCOMPARE(window->windowTitle(), QString(" Esporta archivio allievi in Microsoft Excel"));
        QCOMPARE(child<QLabel>(window, "panInfo")->text(), QString("Esportazione archivio in Microsoft Excel."));
        auto* grid = child<QTableView>(window, "grdRecords");
        // 26 columns: the numbering column plus the 25 exported fields. The numbers start at 1, as
        // rows 0 and 1 show.
        QCOMPARE(grid->model()->columnCount(), 26);
        QCOMPARE(grid->model()->rowCount(), 2);
        QVERIFY(grid->alternatingRowColors());
        QCOMPARE(heading(grid, 0), QString("N."));
        QCOMPARE(heading(grid, 1), QString("Codice corso"));
        QCOMPARE(heading(grid, 16), QString("Tel. prefernziale"));
        QCOMPARE(cell(grid, 0, 0), QString("1"));
        QCOMPARE(cell(grid, 1, 0), QString("2"));
        QCOMPARE(cell(grid, 0, 9), QString("Rossi <Srl>"));
        // Birthplace and province are joined with one blank.
        QCOMPARE(cell(grid, 0, 11), QString("Citt\u00e0 di Castello PG"));
        // With no category or number, "Cat. " + "" + " n. " leaves two inner blanks and a trailing
        // one in the grid. The written file holds "Cat.  n." without the trailing blank.
        QCOMPARE(cell(grid, 1, 18), QString("Cat.  n. "));
    }

    // Every column of the grid is wide enough to show its whole heading, in the header's bold font.
    void gridHeadingsAreShownWhole_data()
    {
        QTest::addColumn<QString>("member");
        QTest::newRow("students") << "TfrmExpAllievi";
        QTest::newRow("staff") << "TfrmExpIstruttori";
    }
    void gridHeadingsAreShownWhole()
    {
        QFETCH(QString, member);
        // Built on the stack, so it is destroyed at the end of the function. The data row picks
        // the students or staff export.
        ExportWindow window(member == "TfrmExpAllievi" ? exporting::studentsExport() : staff::exportMember(), nullptr);
        window.show();
        auto* grid = child<QTableView>(&window, "grdRecords");
        // The test measures in the header font made bold and requires each column to be at least 6
        // pixels wider than its heading's text.
        QFont bold = grid->horizontalHeader()->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const QString title = heading(grid, c);
            QVERIFY2(grid->columnWidth(c) >= metrics.horizontalAdvance(title) + 6, qPrintable(title));
        }
    }

    void exportWritesTheArchiveByteForByte()
    {
        addFixture();
        ExportWindow* window = openWindow();
        // The answers are consumed in order: yes to the export question, no to opening the
        // finished file.
        messages::setNextAnswers({true, false});
        clickOn(window, "cmdEsporta");
        QCOMPARE(env->messageTexts(), QStringList({export_messages::kAskToExport, export_messages::kDoneAskToOpen}));
        QVERIFY(env->shellTargets().isEmpty());

        // In the first row, < and > become &lt; and &gt; and & becomes &amp;. The accented letter
        // is the single byte \xe0, matching the charset in kHead, and the licence fields join as
        // "Cat. B n. PR1234567X".
        const QByteArray expected =
            kHead + kHeadingRow +
            dataRow({"B-2026-03", "Patente B", "", "02/03/2026", "", "", "", "", "Rossi &lt;Srl&gt;", "",
                     "Citt\xe0 di Castello PG", "", "Parma PR", "", "333 1234567", "", "m.rossi@example.it",
                     "Cat. B n. PR1234567X", "", "", "", "", "", "", "Lezioni &amp; esami"}) +
            dataRow({"A-2026-01", "", "", "", "", "", "", "", "Bianchi Luca", "", "", "", "", "", "", "", "",
                     "Cat.  n.", "", "", "", "", "", "", ""}) +
            kEnd;
        // readFile returns raw bytes, so encoding and escaping are compared exactly.
        const QByteArray written = env->readFile("Registro_Allievi.xls");
        QCOMPARE(written, expected);
        QVERIFY(!written.contains('\r'));
        QVERIFY(!written.contains('\n'));
    }

    // With no records, the grid has no rows and the file still gets the head, the heading row and
    // the end.
    void emptyArchiveWritesTheHeadingRowOnly()
    {
        ExportWindow* window = openWindow();
        QCOMPARE(child<QTableView>(window, "grdRecords")->model()->rowCount(), 0);
        messages::setNextAnswers({true, false});
        clickOn(window, "cmdEsporta");
        QCOMPARE(env->readFile("Registro_Allievi.xls"), kHead + kHeadingRow + kEnd);
    }

    void answeringYesTwiceOpensTheFile()
    {
        ExportWindow* window = openWindow();
        // The second yes asks the shell to open the file; shellTargets records its full path.
        messages::setNextAnswers({true, true});
        clickOn(window, "cmdEsporta");
        QCOMPARE(env->shellTargets(), QStringList{env->path("Registro_Allievi.xls")});
    }

    void answeringNoFirstLeavesAnEarlierFileUntouched()
    {
        addFixture();
        // An earlier file shows that answering no writes nothing, not even a truncation before the
        // question.
        env->writeFile("Registro_Allievi.xls", "earlier export");
        ExportWindow* window = openWindow();
        // One answer is enough because the flow stops after the first no.
        messages::setNextAnswers({false});
        clickOn(window, "cmdEsporta");
        QCOMPARE(env->messageTexts(), QStringList{export_messages::kAskToExport});
        QCOMPARE(env->readFile("Registro_Allievi.xls"), QByteArray("earlier export"));
        QVERIFY(env->shellTargets().isEmpty());
    }

    void fileThatCannotBeWrittenGivesTheFailureMessage()
    {
        addFixture();
        // A directory with the target's name makes the write fail.
        QVERIFY(QDir(env->folder()).mkdir("Registro_Allievi.xls"));
        ExportWindow* window = openWindow();
        messages::setNextAnswers({true, true});
        clickOn(window, "cmdEsporta");
        // Only two messages appear: the export question, then the plain failure text. The queued
        // second yes is never consumed, since no open question follows a failure.
        const auto shown = env->messages();
        QCOMPARE(int(shown.size()), 2);
        QCOMPARE(shown[1].kind, MessageKind::Plain);
        QCOMPARE(shown[1].text, QString("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                        "Accertarsi che il file di Excel non sia gi\u00e0 aperto."));
        QVERIFY(env->shellTargets().isEmpty());
        // The failure leaves the export window open.
        QVERIFY(window->isVisible());
    }

    void statusLineShowsTheHintOfTheControlUnderTheMouse_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("export") << "cmdEsporta" << "Esporta l'archivio in formato Microsoft Excel.";
        QTest::newRow("help") << "cmdGuida" << "Visualizza la pagina della guida sensibile al contesto.";
        QTest::newRow("exit") << "cmdEsci" << "Esci da questo ambiente di lavoro.";
    }
    void statusLineShowsTheHintOfTheControlUnderTheMouse()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        ExportWindow* window = openWindow();
        // An Enter event sent straight to the button sets the hint, as when the mouse reaches the
        // control.
        QEvent enter(QEvent::Enter);
        QWidget* button = child(window, control);
        QApplication::sendEvent(button, &enter);
        QCOMPARE(child<QLabel>(window, "panInfo")->text(), hint);
        // A button passes the moves over it on to the window: the hint stays while over it.
        const QPointF over = button->geometry().center();
        QMouseEvent within(QEvent::MouseMove, over, window->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &within);
        QCOMPARE(child<QLabel>(window, "panInfo")->text(), hint);
        // A move at (3, 3) in the window, a point the test treats as off every control, clears the
        // hint to an empty text.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window, &move);
        QCOMPARE(child<QLabel>(window, "panInfo")->text(), QString());
    }

    void helpButtonShowsTheExportTopic()
    {
        ExportWindow* window = openWindow();
        QString title;
        // The timer is queued before the click and fires inside the help window's modal loop.
        // Closing the help window there lets the click return, and qFatal ends the run if no modal
        // window appeared.
        QTimer::singleShot(0, [&] {
            QWidget* help = QApplication::activeModalWidget();
            if (!help) qFatal("no help window");
            title = child<QLabel>(help, "lblTitolo")->text();
            clickOn(help, "btnChiudi");
        });
        clickOn(window, "cmdGuida");
        QCOMPARE(title, QString("Esportazione archivio allievi in Microsoft Excel."));
        QVERIFY(window->isVisible());
    }

    void cardButtonOpensTheWindowAndExitClosesIt()
    {
        addFixture();
        int rows = -1;
        // The same pattern, which shows that openExport runs the export window modally. The rows
        // are counted, then Exit ends the modal run.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) qFatal("no export window");
            rows = child<QTableView>(w, "grdRecords")->model()->rowCount();
            clickOn(w, "cmdEsci");
        });
        // This returns only after cmdEsci has closed the window.
        openExport(nullptr, exporting::studentsExport());
        QCOMPARE(rows, 2);
    }
};

// The .moc include is needed because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestExportWindow)
#include "tst_export_window.moc"

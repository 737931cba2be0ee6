// The list window that summaries share: sorted or file-ordered lines, find in list, print with a
// trailer, and a double click that opens the card the line was built from.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "archive/archive.h"
#include "output/report_output.h"
#include "platform/environment.h"
#include "registers/students/student_layout.h"
#include "registers/students/students_window.h"
#include "search/list_page.h"
#include "search/list_window.h"
#include "ui_test_support.h"

class TestListWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Pairs each text with the archive position at the same index, so a line can later lead back
    // to its record. `positions` is read without a bounds check and must hold at least as many
    // entries as `texts`.
    static ListLines linesOf(const QStringList& texts, const std::vector<int>& positions)
    {
        ListLines lines;
        for (int i = 0; i < texts.size(); ++i) lines.append(texts.at(i), positions[size_t(i)]);
        return lines;
    }

private slots:
    // Each test gets its own environment, and cleanup drops it, so no archive or message carries
    // over from one test to the next.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // With sorting on, letters compare without regard to case. "alfa 2" comes before "Alfa 9"
    // because only the digit differs, and "Zeta" goes last. The file order row expects the lines
    // exactly as they were given.
    void sortedOrFileOrder_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("sorted, a to z as A to Z") << true << QStringList{"alfa 2", "Alfa 9", "beta", "Zeta"};
        QTest::newRow("file order") << false << QStringList{"Zeta", "alfa 2", "beta", "Alfa 9"};
    }
    void sortedOrFileOrder()
    {
        QFETCH(bool, sorted);
        QFETCH(QStringList, shown);
        QWidget owner;
        ListWindow window(&owner, "TfrmProva", " Riepilogo di prova");
        window.page()->setSorted(sorted);
        // Positions 1 to 4 follow the given texts, so after sorting each line still carries the
        // position it started with.
        window.page()->setLines(linesOf({"Zeta", "alfa 2", "beta", "Alfa 9"}, {1, 2, 3, 4}));
        window.show();
        QCOMPARE(window.page()->lines().toStringList(), shown);
        // The window is expected to open at a fixed size with the focus already in the find box.
        QCOMPARE(window.size(), QSize(862, 560));
        QCOMPARE(focusName(&window), QStringLiteral("txtTrova"));

        // Find works on the lines as shown.
        typeInto(&window, "txtTrova", "ALFA");
        // Find ignores case and selects the first shown line containing "ALFA". When sorted that
        // is row 0 ("alfa 2"). In file order "Zeta" comes first, so "alfa 2" is row 1.
        clickOn(&window, "btnTrova");
        QCOMPARE(window.page()->list()->selectedRow(), int(shown.indexOf("alfa 2")));
    }

    // Printing is captured instead of sent anywhere. Capturing starts before the click and stops
    // after the take, so exactly the one report from btnStampa is collected.
    void printAddsTheTrailerAndStaysOpen()
    {
        QWidget owner;
        ListWindow window(&owner, "TfrmProva", " Riepilogo di prova");
        window.page()->setPrintTitle("Riepilogo di prova");
        window.page()->setPrintTrailer({"--------------------------", "Totale: 3,00"});
        window.page()->setLines(linesOf({"uno", "due"}, {1, 2}));
        window.show();
        report_output::startCapturing();
        clickOn(&window, "btnStampa");
        std::vector<report_output::Captured> printed = report_output::takeCaptured();
        report_output::stopCapturing();
        QCOMPARE(printed.size(), size_t(1));
        QCOMPARE(printed[0].report.findObject(u"txtTitolo")->text(), QStringLiteral("Riepilogo di prova"));
        // The trailer lines follow the list lines in the same memo, after the last line of the
        // list.
        QCOMPARE(printed[0].report.findObject(u"txtRiepilogo")->lines,
                 (QStringList{"uno", "due", "--------------------------", "Totale: 3,00"}));
        QVERIFY(window.isVisible());
    }

    void doubleClickOpensTheCardOfItsLine()
    {
        // Three student records are appended to the archive in the program folder. Their notes
        // "scheda 1" to "scheda 3" tell apart the two cards that share the name Rossi.
        const QString path = environment::pathInProgramFolder(students::kArchiveName);
        const QStringList names = {"Rossi", "Bianchi", "Rossi"};
        for (int i = 0; i < names.size(); ++i) {
            Record record(students::layout());
            record.setText(QStringLiteral("txtAllievo"), names.at(i));
            record.setText(QStringLiteral("txtNote"), QStringLiteral("scheda %1").arg(i + 1));
            Archive(path, students::layout().size()).append(record);
        }
        TfrmAllievi card;
        card.show();
        bool opened = false;
        // exec blocks the test, so the window is driven from a zero timer. The timer fires once
        // the modal loop runs, and activeModalWidget then returns the list window.
        QTimer::singleShot(0, this, [&] {
            auto* window = qobject_cast<ListWindow*>(QApplication::activeModalWidget());
            // If no ListWindow is modal the lambda does nothing, opened stays false, and the check
            // after exec fails.
            if (!window) return;
            opened = true;
            // Whatever happens below, the window must not stay open.
            QTimer::singleShot(0, window, [window] { window->reject(); });
            // The reject timer is queued before any QCOMPARE, because a failing QCOMPARE returns
            // from this lambda early and would otherwise leave exec blocked.
            RecordListView* list = window->page()->list();
            // Sorted, the two equal lines come first, in file order: positions 1 and 3.
            QCOMPARE(window->page()->lines().toStringList(), (QStringList{"Bianchi", "Rossi", "Rossi"}));
            // The sort keeps equal lines in file order, giving Bianchi (position 2), Rossi (1),
            // Rossi (3). Row 2 is therefore the card at position 3. A single click selects the row
            // before the double click.
            const QRect area = list->visualRect(list->model()->index(2, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, area.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, area.center());
        });
        {
            ListWindow window(&card, "TfrmProva", " Riepilogo di prova");
            window.page()->setSorted(true);
            window.page()->setLines(linesOf({"Rossi", "Bianchi", "Rossi"}, {1, 2, 3}));
            // The choose action receives the position stored with the chosen line, here 3, and
            // loads that card into the student card.
            window.page()->setChooseAction([&](int position) { loadCardAt(&card, path, position); });
            window.exec();
            QVERIFY(window.page()->lines().isEmpty());  // closing empties the list
        }
        // This proves the driving lambda actually found the modal window and ran.
        QVERIFY(opened);
        // Position, note and name together show that the third record, not the first Rossi, was
        // loaded.
        QCOMPARE(card.position(), 3);
        QCOMPARE(card.text("txtNote"), QStringLiteral("scheda 3"));
        QCOMPARE(card.text("txtAllievo"), QStringLiteral("Rossi"));
    }
};

QTEST_MAIN(TestListWindow)
#include "tst_list_window.moc"

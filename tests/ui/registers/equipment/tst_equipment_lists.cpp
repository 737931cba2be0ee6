// The lists of the equipment register through the real windows: the revisions due and overdue,
// the total value, the search opened by Trova, the export, the help topic and the launcher tile.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "app/help_windows.h"
#include "app/register_windows.h"
#include "archive/archive.h"
#include "output/export_window.h"
#include "output/report_output.h"
#include "platform/environment.h"
#include "registers/equipment/equipment_layout.h"
#include "registers/equipment/equipment_window.h"
#include "search/list_page.h"
#include "search/list_window.h"
#include "search/search_window.h"
#include "ui_test_support.h"

namespace {

// One archive record's test data; the defaults describe a revision not yet done, with no notice
// and a value of 10,00.
struct Item {
    QString code;
    QString revision;
    QString notice = QStringLiteral("0");
    QString done = QStringLiteral("No");
    QString value = QStringLiteral("10,00");
};

// Writes records straight to the archive file without going through the card, so each test opens
// the windows against a known archive. The brand is derived from the code, and a fixed phone
// number is set.
void writeItems(TestEnvironment& env, const std::vector<Item>& items)
{
    Archive archive(env.path(equipment::kArchiveName), equipment::layout().size());
    for (const Item& item : items) {
        Record r(equipment::layout());
        r.setText(u"txtCodice", item.code);
        r.setText(u"txtMarca", QStringLiteral("Marca ") + item.code);
        r.setText(u"txtDataSca", item.revision);
        r.setText(u"txtPreavviso", item.notice);
        r.setText(u"chkEffettuata", item.done);
        r.setText(u"txtEuro", item.value);
        r.setText(u"txtTelAss", QStringLiteral("0521 123456"));
        archive.append(r);
    }
}

// The code of each line ("Cod. " and 25 characters).
QStringList codesOf(ListPage* page)
{
    QStringList codes;
    for (const QString& line : page->lines().toStringList()) codes << line.mid(5, 25).trimmed();
    return codes;
}

}  // namespace

class TestEquipmentLists : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmAttrezzature> card;

    // The codes listed by the window that `button` opens; closes it.
    QStringList listed(const QString& button, const QString& window)
    {
        // Aborts the whole run if the window never appears, since an empty list returned from here
        // would pass for an empty result.
        QStringList codes;
        if (!whileShown<ListWindow>(card.get(), window, [&] { clickOn(card.get(), button); }, [&](ListWindow* w) {
                codes = codesOf(w->page());
                clickOn(w, "btnChiudi");
            }))
            qFatal("%s was not shown", qPrintable(window));
        return codes;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Capturing starts before the card exists, so every print action in the test is recorded
        // and can be read back with takeCaptured.
        report_output::startCapturing();
        card = std::make_unique<TfrmAttrezzature>();
        card->show();
    }
    void cleanup()
    {
        report_output::stopCapturing();
        card.reset();
        env.reset();
    }

    void revisionsDueAndOverdueSortedByLine()
    {
        // With today set to the 10th, Z-CINQUE (due on the 15th with 5 days' notice) is in the due
        // list because 15 − 5 = 10, while QUATTRO with 4 days is not because 15 − 4 = 11. B-OGGI,
        // due today, is due but not overdue. ROTTA has no readable date and FATTA is done, so
        // neither appears.
        environment::setToday(QDate(2024, 5, 10));
        writeItems(*env, {
                             {"Z-CINQUE", "15/05/2024", "5"},
                             {"QUATTRO", "15/05/2024", "4"},
                             {"B-OGGI", "10/05/2024", "0"},
                             {"ROTTA", "prossima", "0"},
                             {"a-IERI", "09/05/2024", "0"},
                             {"FATTA", "01/01/2020", "0", "S\u00ec"},
                             {"C-VECCHIA", "01/01/2020", "30"},
                         });
        // Letters count as capitals, so "a-IERI" sorts among the A's.
        QCOMPARE(listed("cmdScadenze", "TfrmScadenze"), (QStringList{"a-IERI", "B-OGGI", "C-VECCHIA", "Z-CINQUE"}));
        // Only revisions dated before today count as overdue, whatever their notice.
        QCOMPARE(listed("cmdScadute", "TfrmScadute"), (QStringList{"a-IERI", "C-VECCHIA"}));
        // One day later QUATTRO's notice window has opened.
        environment::setToday(QDate(2024, 5, 11));
        QCOMPARE(listed("cmdScadenze", "TfrmScadenze"),
                 (QStringList{"a-IERI", "B-OGGI", "C-VECCHIA", "QUATTRO", "Z-CINQUE"}));
    }

    void revisionWindowTitlesPrintAndDoubleClick_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("due") << "cmdScadenze" << "TfrmScadenze" << "Riepilogo revisioni in scadenza o scadute";
        QTest::newRow("overdue") << "cmdScadute" << "TfrmScadute" << "Riepilogo revisioni scadute";
    }
    void revisionWindowTitlesPrintAndDoubleClick()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, title);
        // ALFA is written second but listed first, so the list is sorted and not in archive order.
        writeItems(*env, {{"BETA", "01/01/2020"}, {"ALFA", "01/01/2021"}});
        QString caption;
        QSize size;
        QStringList lines;
        const bool shown = whileShown<ListWindow>(card.get(), window, [&] { clickOn(card.get(), button); },
                                                  [&](ListWindow* w) {
                                                      caption = w->windowTitle();
                                                      size = w->size();
                                                      lines = w->page()->lines().toStringList();
                                                      // The find box holds the focus when the window
                                                      // opens.
                                                      QCOMPARE(focusName(w), QString("txtTrova"));
                                                      // The print captures the title and the same lines
                                                      // that are shown; then a lowercase search for beta
                                                      // selects BETA, and the double-click loads it.
                                                      clickOn(w, "btnStampa");
                                                      w->page()->findBox()->setText("beta");
                                                      clickOn(w, "btnTrova");
                                                      w->page()->lstRecordsDblClick();
                                                  });
        QVERIFY(shown);
        QCOMPARE(caption, " " + title);
        QCOMPARE(size, QSize(862, 560));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("Cod. ALFA"));
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured.front().report.findObject(u"txtTitolo")->text(), title);
        QCOMPARE(captured.front().report.findObject(u"txtRiepilogo")->lines, lines);
        // The sorted list still leads each line to its own card.
        QCOMPARE(card->text("txtCodice"), QString("BETA"));
        // The position is BETA's place in the archive, where it was written first, not its row in
        // the sorted list.
        QCOMPARE(child<QLabel>(card.get(), "lblPosizione")->text(), QString("1"));
    }

    void totalValueWindow()
    {
        // 12,50 + 1500,00 + 0,125 = 1512,625; VUOTO has no value and is left out of both the list
        // and the sum.
        writeItems(*env, {{"B", "", "0", "No", "12,50"}, {"A", "", "0", "No", "1500,00"}, {"C", "", "0", "No", "0,125"},
                          {"VUOTO", "", "0", "No", ""}});
        QString caption;
        QSize size;
        QString total;
        QStringList codes;
        const bool shown = whileShown<ListWindow>(card.get(), "TfrmValoreTotale", [&] { clickOn(card.get(), "cmdCapitale"); },
                                                  [&](ListWindow* w) {
                                                      caption = w->windowTitle();
                                                      size = w->size();
                                                      total = child<QLabel>(w, "lblTotale")->text();
                                                      codes = codesOf(w->page());
                                                      clickOn(w, "btnStampa");
                                                      // Row 2 of the sorted list is C, which is record 3
                                                      // in the archive.
                                                      w->page()->list()->selectRow(2);
                                                      w->page()->lstRecordsDblClick();
                                                  });
        QVERIFY(shown);
        QCOMPARE(caption, QString(" Calcolo valore totale attrezzature"));
        QCOMPARE(size, QSize(862, 590));
        QCOMPARE(total, QString("\u20ac 1512,625"));
        QCOMPARE(codes, (QStringList{"A", "B", "C"}));
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured.front().report.findObject(u"txtTitolo")->text(),
                 QString("Valore totale attrezzature: \u20ac 1512,625"));
        QCOMPARE(card->text("txtCodice"), QString("C"));
        QCOMPARE(child<QLabel>(card.get(), "lblPosizione")->text(), QString("3"));
    }

    void unreadableValueLeavesTheTotalWithoutTheEuroSign()
    {
        // B's value 1,2,3 is not a number, so it is skipped in the sum (10 + 5,5 = 15,50) and the
        // total loses its euro sign, yet B keeps its line and no message is shown.
        writeItems(*env, {{"A", "", "0", "No", "10"}, {"B", "", "0", "No", "1,2,3"}, {"C", "", "0", "No", "5,5"}});
        QString total;
        int lines = 0;
        whileShown<ListWindow>(card.get(), "TfrmValoreTotale", [&] { clickOn(card.get(), "cmdCapitale"); },
                               [&](ListWindow* w) {
                                   total = child<QLabel>(w, "lblTotale")->text();
                                   lines = w->page()->lines().count();
                                   clickOn(w, "btnChiudi");
                               });
        QCOMPARE(total, QString("15,50"));
        QCOMPARE(lines, 3);
        QVERIFY(env->messages().empty());
    }

    void unreachableArchiveGivesEmptyListsWithoutAMessage()
    {
        // A folder with the archive's name in its place makes the archive unopenable.
        QVERIFY(QDir(env->folder()).mkdir(equipment::kArchiveName));
        QCOMPARE(listed("cmdScadenze", "TfrmScadenze"), QStringList());
        QCOMPARE(listed("cmdScadute", "TfrmScadute"), QStringList());
        QString total;
        whileShown<ListWindow>(card.get(), "TfrmValoreTotale", [&] { clickOn(card.get(), "cmdCapitale"); },
                               [&](ListWindow* w) {
                                   total = child<QLabel>(w, "lblTotale")->text();
                                   clickOn(w, "btnChiudi");
                               });
        // This total has no euro sign, unlike the one for an empty but readable archive below.
        QCOMPARE(total, QString("0,00"));
        QVERIFY(env->messages().empty());
    }

    void emptyArchiveTotalIsZeroEuro()
    {
        QString total;
        // With no archive file at all, the total window reports zero with the euro sign, and the
        // file exists afterwards.
        whileShown<ListWindow>(card.get(), "TfrmValoreTotale", [&] { clickOn(card.get(), "cmdCapitale"); },
                               [&](ListWindow* w) {
                                   total = child<QLabel>(w, "lblTotale")->text();
                                   clickOn(w, "btnChiudi");
                               });
        QCOMPARE(total, QString("\u20ac 0,00"));
        QVERIFY(QFile::exists(env->path("Attrezzature.pro")));
    }

    void trovaSearchesTheInventoryAndLoadsTheCard()
    {
        // The filter matches sim regardless of case, so both SIM codes are found and PC-02 is not.
        writeItems(*env, {{"SIM-01", "01/01/2030"}, {"PC-02", "01/01/2030"}, {"SIM-03", "01/01/2030"}});
        QStringList codes;
        const bool shown = whileShown<SearchWindow>(card.get(), "TfrmTrovaAttrezzature", [&] { clickOn(card.get(), "cmdTrova"); },
                                                    [&](SearchWindow* w) {
                                                        QCOMPARE(w->windowTitle(), QString(" Trova attrezzature in inventario"));
                                                        QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("attrezzature"));
                                                        w->filter(0)->setText("sim");
                                                        clickOn(w, "btnCerca");
                                                        codes = codesOf(w->results());
                                                        // Row 1 of the results is SIM-03, record 3 in the
                                                        // archive.
                                                        w->results()->list()->selectRow(1);
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(shown);
        QCOMPARE(codes, (QStringList{"SIM-01", "SIM-03"}));
        QCOMPARE(card->text("txtCodice"), QString("SIM-03"));
        QCOMPARE(child<QLabel>(card.get(), "lblPosizione")->text(), QString("3"));
    }

    void exportShowsTheInventory()
    {
        writeItems(*env, {{"SIM-01", "01/01/2030", "0", "S\u00ec"}});
        SheetRows rows(0);
        const bool shown = whileShown<ExportWindow>(card.get(), "TfrmExpAttrezzature", [&] { clickOn(card.get(), "cmdEsporta"); },
                                                    [&](ExportWindow* w) {
                                                        QCOMPARE(w->windowTitle(),
                                                                 QString(" Esporta Inventario Attrezzature in Microsoft Excel"));
                                                        rows = w->rows();
                                                        clickOn(w, "cmdEsci");
                                                    });
        QVERIFY(shown);
        QCOMPARE(rows.size(), 1);
        // One row per record with 21 columns; column 19 holds the revision flag.
        QCOMPARE(rows[0].size(), 21);
        QCOMPARE(rows[0].first(), QString("SIM-01"));
        QCOMPARE(rows[0][19], QString("S\u00ec"));
    }

    void helpShowsTheEquipmentTopic()
    {
        QString title;
        const bool shown = whileShown<TfrmGuida>(card.get(), "TfrmGuida", [&] { clickOn(card.get(), "cmdGuida"); },
                                                 [&](TfrmGuida* w) {
                                                     title = child<QLabel>(w, "lblTitolo")->text();
                                                     w->reject();
                                                 });
        QVERIFY(shown);
        QCOMPARE(title, QString("Applicazione Inventario Attrezzature."));
    }

    void launcherTileOpensTheCard()
    {
        bool found = false;
        // Every registered window is created to find the one named TfrmAttrezzature; each is
        // deleted at the end of its iteration.
        for (const RegisterEntry& entry : registerWindowTable()) {
            std::unique_ptr<QWidget> window(entry.create());
            if (window->objectName() != "TfrmAttrezzature") continue;
            found = true;
            // The window with that name must really be the card class.
            QVERIFY(qobject_cast<TfrmAttrezzature*>(window.get()));
        }
        QVERIFY(found);
    }
};

QTEST_MAIN(TestEquipmentLists)
#include "tst_equipment_lists.moc"

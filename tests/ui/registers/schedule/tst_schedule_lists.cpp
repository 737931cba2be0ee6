// The schedule's lists and grids through the real windows: the payments to make and made and the
// appointments to confirm in saved order, the imminent, daily and monthly deadlines in date and
// time order with their exports, the archive's export and the help topics.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "app/help_windows.h"
#include "app/register_windows.h"
#include "output/export_window.h"
#include "output/report_output.h"
#include "platform/environment.h"
#include "registers/schedule/schedule_window.h"
#include "search/list_page.h"
#include "search/list_window.h"
#include "ui_test_support.h"

namespace {

// The reason of each list line ("Causale: " and 35 characters).
QStringList reasonsOf(const QStringList& lines)
{
    // The reason starts at position 107 of each line and is padded to 35 characters. Trimming
    // leaves just the text, such as "MATTINA".
    QStringList out;
    for (const QString& line : lines) out << line.mid(107, 35).trimmed();
    return out;
}

}  // namespace

// Unlike the card tests, init shows the window at once, so every slot starts on the start panel
// and opens a year itself.
class TestScheduleLists : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmScadenzario> card;

    void choose(const QString& name, const QString& entry)
    {
        auto* c = child<QComboBox>(card.get(), name);
        c->setCurrentIndex(c->findText(entry));
    }
    // Saves a new card of the open year.
    void save(const QString& day, const QString& month, const QString& hours, const QString& minutes,
              const QString& reason, bool paid = false, bool toConfirm = false, const QString& notice = "0")
    {
        // Starting from a new card makes each call add a record instead of overwriting the one
        // last saved or loaded.
        clickOn(card.get(), "cmdNuovo");
        choose("txtGiorno", day);
        choose("txtMese", month);
        choose("txtOreApp", hours);
        choose("txtMinutiApp", minutes);
        card->setText("txtAvviso", notice);
        card->setText("txtResponsabile", "Rossi Mario");
        card->setText("txtCausale", reason);
        card->setText("txtCosto", "12,50");
        child<QCheckBox>(card.get(), "chkEffettuata")->setChecked(paid);
        child<QCheckBox>(card.get(), "chkDaConfermare")->setChecked(toConfirm);
        clickOn(card.get(), "cmdSalva");
        // Comparing the messages also takes them, so the next check starts with none pending.
        QCOMPARE(env->messageTexts(), QStringList{"La scheda corrente \u00e8 stata salvata in archivio."});
    }
    void openYear(const QString& year)
    {
        child<QLineEdit>(card.get(), "txtAnno")->setText(year);
        clickOn(card.get(), "btnApri");
    }
    // The reasons listed by the list window that `button` opens, with its caption; closes it.
    QStringList listed(const QString& button, const QString& window, QString* caption = nullptr)
    {
        QStringList lines;
        // A list that never appears would leave the result empty, so the test stops outright
        // instead of comparing.
        if (!whileShown<ListWindow>(card.get(), window, [&] { clickOn(card.get(), button); }, [&](ListWindow* w) {
                if (caption) *caption = w->windowTitle();
                lines = w->page()->lines().toStringList();
                clickOn(w, "btnChiudi");
            }))
            qFatal("%s was not shown", qPrintable(window));
        return reasonsOf(lines);
    }
    // The grid that `button` opens on the start panel: its caption, its "N." and reason columns.
    struct GridSeen {
        QString caption;
        QStringList numbers;
        QStringList reasons;
        QStringList keys;
    };
    GridSeen grid(const QString& button, const QString& window, const std::function<void(ExportWindow*)>& more = {})
    {
        GridSeen seen;
        if (!whileShown<ExportWindow>(card.get(), window, [&] { clickOn(card.get(), button); }, [&](ExportWindow* w) {
                seen.caption = w->windowTitle();
                const QAbstractItemModel* table = child<QTableView>(w, "grdRecords")->model();
                // Each grid is expected to have 21 columns with the key last, whichever button
                // opened it.
                QCOMPARE(table->columnCount(), 21);
                QCOMPARE(table->headerData(20, Qt::Horizontal).toString(), QString("Codice univoco"));
                for (int r = 0; r < table->rowCount(); ++r) {
                    seen.numbers << table->index(r, 0).data().toString();
                    seen.reasons << table->index(r, 13).data().toString();
                    seen.keys << table->index(r, 20).data().toString();
                }
                // The callback runs while the grid is still open, before cmdEsci closes it.
                if (more) more(w);
                clickOn(w, "cmdEsci");
            }))
            qFatal("%s was not shown", qPrintable(window));
        return seen;
    }
    void backToStart()
    {
        // cmdEsci returns the window to its start panel. It is shown and activated again so the
        // calendar and grid buttons can be used.
        clickOn(card.get(), "cmdEsci");
        card->show();
        QApplication::setActiveWindow(card.get());
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        report_output::startCapturing();
        card = std::make_unique<TfrmScadenzario>();
        card->resize(1366, 768);
        card->show();
        QApplication::setActiveWindow(card.get());
    }
    void cleanup()
    {
        report_output::stopCapturing();
        card.reset();
        env.reset();
    }

    void paymentListsKeepTheSavedOrderAndFollowThePaymentFlag()
    {
        openYear("2026");
        save("20", "Marzo", "15", "00", "POMERIGGIO");
        save("20", "Marzo", "09", "30", "MATTINA", false, true);
        save("01", "Febbraio", "08", "00", "PAGATA", true);
        QString caption;
        // Unpaid cards come in saved order, not by time: POMERIGGIO was saved before the earlier
        // MATTINA. MATTINA is also in the list of cards to confirm.
        QCOMPARE(listed("cmdDaEffettuare", "TfrmConfermati", &caption), (QStringList{"POMERIGGIO", "MATTINA"}));
        QCOMPARE(caption, QString(" Riepilogo pagamenti da effettuare"));
        QCOMPARE(listed("cmdEffettuate", "TfrmNonConfermati", &caption), QStringList{"PAGATA"});
        QCOMPARE(caption, QString(" Riepilogo pagamenti effettuati"));
        QCOMPARE(listed("cmdDaConfermare", "TfrmDaConfermare", &caption), QStringList{"MATTINA"});
        QCOMPARE(caption, QString(" Riepilogo appuntamenti da confermare"));

        // The afternoon payment is made: after saving it moves to the other list.
        clickOn(card.get(), "cmdPrimo");
        child<QCheckBox>(card.get(), "chkEffettuata")->setChecked(true);
        clickOn(card.get(), "cmdSalva");
        env->messages();
        QCOMPARE(listed("cmdDaEffettuare", "TfrmConfermati"), QStringList{"MATTINA"});
        QCOMPARE(listed("cmdEffettuate", "TfrmNonConfermati"), (QStringList{"POMERIGGIO", "PAGATA"}));
    }

    void listPrintsAndOpensTheChosenLinesOwnCard()
    {
        openYear("2026");
        save("20", "Marzo", "09", "30", "DOPPIA");
        save("21", "Marzo", "09", "30", "ALTRA");
        save("20", "Marzo", "09", "30", "DOPPIA");
        // Leaving a blank new card means the loaded content after the double-click comes only from
        // the chosen line.
        clickOn(card.get(), "cmdNuovo");
        const bool shown = whileShown<ListWindow>(card.get(), "TfrmConfermati", [&] { clickOn(card.get(), "cmdDaEffettuare"); },
                                                  [&](ListWindow* w) {
                                                      clickOn(w, "btnStampa");
                                                      w->page()->list()->selectRow(0);
                                                      w->page()->lstRecordsDblClick();
                                                  });
        QVERIFY(shown);
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        QCOMPARE(captured.front().report.findObject(u"txtTitolo")->text(), QString("Riepilogo pagamenti da effettuare"));
        // The printed summary has one line for each of the three unpaid cards, both copies of
        // DOPPIA included.
        QCOMPARE(captured.front().report.findObject(u"txtRiepilogo")->lines.size(), 3);
        // Two cards give the same line: the first line leads to the first card.
        QCOMPARE(child<QLabel>(card.get(), "lblPosizione")->text(), QString("1"));
        QCOMPARE(card->text("txtCausale"), QString("DOPPIA"));
        QCOMPARE(card->text("lblData"), QString("20/03/2026"));
    }

    void dayGridSortsByTimeAndExports()
    {
        openYear("2026");
        save("20", "Marzo", "15", "00", "POMERIGGIO");
        save("20", "Marzo", "09", "30", "MATTINA");
        save("21", "Marzo", "08", "00", "DOMANI");
        backToStart();
        child<QCalendarWidget>(card.get(), "calAppuntamenti")->setSelectedDate(QDate(2026, 3, 20));
        env->messages();
        const GridSeen day = grid("btnGiorno", "TfrmExpGiornaliere", [&](ExportWindow*) {});
        QCOMPARE(day.caption, QString(" Scadenze del giorno"));
        // The day grid sorts by time, so MATTINA (09:30) comes before POMERIGGIO (15:00), and
        // DOMANI on the 21st is left out.
        QCOMPARE(day.reasons, (QStringList{"MATTINA", "POMERIGGIO"}));
        // "N." counts the matching cards in archive order, so MATTINA keeps 2 after sorting.
        QCOMPARE(day.numbers, (QStringList{"2", "1"}));
        // The key joins month, day, hours and minutes: 20 March at 09:30 gives "0320" plus "0930".
        QCOMPARE(day.keys, (QStringList{"03200930", "03201500"}));

        const GridSeen month = grid("btnMese", "TfrmExpMensili", [&](ExportWindow* w) {
            // The export asks questions before writing; these queued answers are given to them in
            // order.
            messages::setNextAnswers({true, false});
            clickOn(w, "cmdEsporta");
        });
        QCOMPARE(month.caption, QString(" Scadenze del mese"));
        QCOMPARE(month.reasons, (QStringList{"MATTINA", "POMERIGGIO", "DOMANI"}));
        const QByteArray file = env->readFile("Scadenze_Mensili.xls");
        QVERIFY(file.contains("<x:Name>Scadenze del mese</x:Name>"));
        QVERIFY(file.indexOf("MATTINA") < file.indexOf("POMERIGGIO"));
        QVERIFY(file.contains("<td style=\"text-align: left; font-weight: bold;\" width=150>Codice univoco</td>"));
        QVERIFY(file.contains(">03210800</td>"));
        // The "N." column is not exported: each row starts with the date.
        QCOMPARE(file.count("<tr>" + kDataCell + "20/03/2026</td>"), 2);
        QCOMPARE(file.count("<tr>" + kDataCell), 3);
    }

    void gridsUseTheCalendarsYearAndAnEmptyMonthExportsTheHeadingOnly()
    {
        openYear("2026");
        save("20", "Marzo", "15", "00", "DEL 2026");
        backToStart();
        // The grids read the year shown on the calendar, not the open one. With 2025 selected, the
        // 2025 archive is created and found empty.
        child<QCalendarWidget>(card.get(), "calAppuntamenti")->setSelectedDate(QDate(2025, 3, 20));
        env->messages();
        const GridSeen other = grid("btnMese", "TfrmExpMensili", [&](ExportWindow* w) {
            messages::setNextAnswers({true, false});
            clickOn(w, "cmdEsporta");
        });
        QVERIFY(other.reasons.isEmpty());
        QVERIFY(QFile::exists(env->path("2025.sca")));
        const QByteArray file = env->readFile("Scadenze_Mensili.xls");
        QVERIFY(file.contains("Codice univoco</td></tr></table>"));
        QVERIFY(!file.contains("sdnum="));  // no data cell

        // April 2026 has no card, since only a March card was saved.
        child<QCalendarWidget>(card.get(), "calAppuntamenti")->setSelectedDate(QDate(2026, 4, 20));
        QVERIFY(grid("btnMese", "TfrmExpMensili").reasons.isEmpty());
    }

    void okListsTheImminentDeadlines()
    {
        environment::setToday(QDate(2026, 3, 12));
        openYear("2026");
        // With today at 12/03, the 20/03 card with notice 10 falls inside its notice and the one
        // with notice 5 does not. The card due today is listed even though it is paid.
        save("20", "Marzo", "15", "00", "DIECI GIORNI", false, false, "10");
        save("20", "Marzo", "09", "30", "CINQUE GIORNI", false, false, "5");
        save("12", "Marzo", "09", "00", "OGGI", true);
        backToStart();
        QVERIFY(child(card.get(), "imgPresenti")->isVisible());
        const GridSeen soon = grid("btnOK", "TfrmExpImminenti", [&](ExportWindow* w) {
            QCOMPARE(w->windowTitle(), QString(" Scadenze imminenti"));
        });
        QCOMPARE(soon.reasons, (QStringList{"OGGI", "DIECI GIORNI"}));
        // "N." counts the matches in archive order: DIECI GIORNI is the first match and OGGI the
        // second.
        QCOMPARE(soon.numbers, (QStringList{"2", "1"}));
    }

    void archiveExportReadsTheOpenYear()
    {
        openYear("2019");
        save("05", "Marzo", "09", "30", "DEL 2019");
        SheetRows rows(0);
        const bool shown = whileShown<ExportWindow>(card.get(), "TfrmExpScadenzario", [&] { clickOn(card.get(), "cmdEsporta"); },
                                                    [&](ExportWindow* w) {
                                                        QCOMPARE(w->windowTitle(),
                                                                 QString(" Esporta archivio scadenzario attivit\u00e0"));
                                                        rows = w->rows();
                                                        messages::setNextAnswers({true, false});
                                                        clickOn(w, "cmdEsporta");
                                                        clickOn(w, "cmdEsci");
                                                    });
        QVERIFY(shown);
        QCOMPARE(rows.size(), 1);
        // The archive export has 19 columns, two fewer than the grid's "N." and key. So the reason
        // is at column 12 here instead of 13.
        QCOMPARE(rows[0].size(), 19);
        QCOMPARE(rows[0][0], QString("05/03/2019"));
        QCOMPARE(rows[0][1], QString("09:30"));
        QCOMPARE(rows[0][12], QString("DEL 2019"));
        QVERIFY(env->readFile("Scadenzario_Autoscuola.xls").contains("<x:Name>Scadenzario Autoscuola</x:Name>"));
    }

    void helpTopicsOfTheWindowAndItsGrids()
    {
        auto topicOf = [&](const std::function<void()>& open) {
            QString title;
            whileShown<TfrmGuida>(card.get(), "TfrmGuida", open, [&](TfrmGuida* w) {
                title = child<QLabel>(w, "lblTitolo")->text();
                w->reject();
            });
            return title;
        };
        // The start panel and the open card give the same topic; the grid's own button gives a
        // different one.
        QCOMPARE(topicOf([&] { clickOn(card.get(), "imgGuida"); }), QString("Applicazione Scadenzario Attivit\u00e0."));
        openYear("2026");
        QCOMPARE(topicOf([&] { clickOn(card.get(), "cmdGuida"); }), QString("Applicazione Scadenzario Attivit\u00e0."));
        backToStart();
        QString gridTopic;
        grid("btnGiorno", "TfrmExpGiornaliere", [&](ExportWindow* w) {
            gridTopic = topicOf([&] { clickOn(w, "cmdGuida"); });
        });
        QCOMPARE(gridTopic, QString("Visualizzazione scadenzario attivit\u00e0."));
    }

    void launcherTileOpensTheSchedule()
    {
        bool found = false;
        // Every entry's window is built and then destroyed by the unique_ptr. The test needs at
        // least one entry to yield a TfrmScadenzario.
        for (const RegisterEntry& entry : registerWindowTable()) {
            std::unique_ptr<QWidget> window(entry.create());
            if (window->objectName() != "TfrmScadenzario") continue;
            found = true;
            QVERIFY(qobject_cast<TfrmScadenzario*>(window.get()));
        }
        QVERIFY(found);
    }
};

QTEST_MAIN(TestScheduleLists)
#include "tst_schedule_lists.moc"

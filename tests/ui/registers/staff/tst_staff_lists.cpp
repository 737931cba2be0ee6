// The lists of the staff register through the real windows: the contracts to renew, the staff
// search opened by the card's Trova, and the staff picker of the student card.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "app/help_windows.h"
#include "archive/archive.h"
#include "output/export_window.h"
#include "output/report_output.h"
#include "registers/staff/staff_layout.h"
#include "registers/staff/staff_window.h"
#include "registers/students/students_window.h"
#include "search/list_page.h"
#include "search/list_window.h"
#include "search/search_members.h"
#include "search/search_window.h"
#include "ui_test_support.h"

namespace {

// Only the fields that vary between tests. The phone number has a default, so most rows give four
// values.
struct Contract {
    QString surname;
    QString name;
    QString expiry;
    QString notice;
    QString phone = QStringLiteral("333 1234567");
};

// Writes the records straight into the staff archive without the card. Each record gets the same
// start date, amounts and contract type.
void writeContracts(TestEnvironment& env, const std::vector<Contract>& contracts)
{
    // The record size comes from the staff layout, the same layout the card reads with.
    Archive archive(env.path(staff::kArchiveName), staff::layout().size());
    for (const Contract& c : contracts) {
        Record r(staff::layout());
        r.setText(u"txtCognome", c.surname);
        r.setText(u"txtNome", c.name);
        r.setText(u"txtDecorrenza", QStringLiteral("01/01/2000"));
        r.setText(u"txtScadenza", c.expiry);
        r.setText(u"txtPreavviso", c.notice);
        r.setText(u"txtRecapito", c.phone);
        r.setText(u"txtTotale", QStringLiteral("1200,00"));
        r.setText(u"txtRata", QStringLiteral("100,00"));
        r.setText(u"txtAcquisto", QStringLiteral("Collaborazione"));
        archive.append(r);
    }
}

QStringList linesOf(ListPage* page) { return page->lines().toStringList(); }

}  // namespace

class TestStaffLists : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmIstruttori> card;

    // The lines of the contracts to renew, as the window shows them; closes it.
    QStringList renewalLines()
    {
        QStringList lines;
        const bool shown = whileShown<ListWindow>(card.get(), "TfrmDaRinnovare", [&] { clickOn(card.get(), "cmdScaduti"); },
                                                  [&](ListWindow* w) {
                                                      lines = linesOf(w->page());
                                                      clickOn(w, "btnChiudi");
                                                  });
        if (!shown) qFatal("the contracts to renew were not shown");
        return lines;
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Capture starts before the card exists, so a print from any window lands in the captured
        // list and takeCaptured can read it.
        report_output::startCapturing();
        card = std::make_unique<TfrmIstruttori>();
        card->show();
    }
    void cleanup()
    {
        report_output::stopCapturing();
        card.reset();
        env.reset();
    }

    // A contract is listed when its expiry minus its notice days is on or before today. Trenta
    // Dentro: 15/07 minus 30 days is 15/06, so it is listed. Trenta Fuori reaches 16/06, so it is
    // not, and neither is Domani. An unreadable date or notice leaves a record out, even one long
    // expired, and the records after it are still read.
    void contractsToRenewFollowTheNoticeDays()
    {
        // Today is 15/06/2026.
        writeContracts(*env, {
                                 {"Oggi", "Zero", "15/06/2026", "0"},
                                 {"Domani", "Zero", "16/06/2026", "0"},
                                 {"Trenta", "Dentro", "15/07/2026", "30"},
                                 {"Trenta", "Fuori", "16/07/2026", "30"},
                                 {"Scaduto", "Da anni", "01/01/2010", "0"},
                                 {"Illeggibile", "Data", "31/02/2026", "0"},
                                 {"Illeggibile", "Preavviso", "01/01/2010", "x"},
                                 {"Dopo", "Illeggibili", "10/06/2026", "0"},
                             });
        QStringList names;
        // The first 30 characters of each line hold the name.
        for (const QString& line : renewalLines()) names << line.left(30).trimmed();
        QCOMPARE(names, (QStringList{"Oggi Zero", "Trenta Dentro", "Scaduto Da anni", "Dopo Illeggibili"}));
    }

    void windowTitleLineFormatAndPrint()
    {
        writeContracts(*env, {{"Rossi", "Mario", "30/06/2026", "30"}});
        QString title;
        QStringList lines;
        // The slot is called directly rather than through the button. It opens the same window.
        const bool shown = whileShown<ListWindow>(card.get(), "TfrmDaRinnovare", [&] { card->cmdScadutiClick(); },
                                                  [&](ListWindow* w) {
                                                      title = w->windowTitle();
                                                      lines = linesOf(w->page());
                                                      // Focus starts in the find box. Printing leaves the
                                                      // list open, so it still needs its close button.
                                                      QCOMPARE(focusName(w), QString("txtTrova"));
                                                      clickOn(w, "btnStampa");
                                                      QVERIFY(w->isVisible());
                                                      clickOn(w, "btnChiudi");
                                                  });
        QVERIFY(shown);
        QCOMPARE(title, QString(" Riepilogo contratti in scadenza o scaduti"));
        // The name is padded to 30 characters plus two blanks, followed by phone, expiry, total,
        // instalment and contract type.
        QCOMPARE(lines, QStringList{"Rossi Mario                     Tel. 333 1234567   Scad. 30/06/2026  "
                                    "Tot. \u20ac 1200,00       Rata: \u20ac 100,00        Tipo: Collaborazione"});
        // Exactly one report was captured. It carries the title without the leading blank, the
        // same lines as the window, and a landscape page.
        const auto captured = report_output::takeCaptured();
        QCOMPARE(int(captured.size()), 1);
        const report::ReportTemplate& printed = captured.front().report;
        QCOMPARE(printed.findObject(u"txtTitolo")->text(), QString("Riepilogo contratti in scadenza o scaduti"));
        QCOMPARE(printed.findObject(u"txtRiepilogo")->lines, lines);
        QCOMPARE(printed.page().orientation, report::Orientation::Landscape);
    }

    void longNameIsCutButOpensItsCard()
    {
        // The contract expiring in 2099 is left out, and the others keep archive order. Their line
        // is cut to 30 characters: "Abbondanzieri Castelfranchi Ma".
        writeContracts(*env, {{"Rossi", "Mario", "01/01/2020", "0"},
                              {"Abbondanzieri Castelfranchi", "Maria Vittoria", "01/01/2020", "0", "0521 998877"},
                              {"Verdi", "Luca", "01/01/2099", "0"}});
        const bool shown = whileShown<ListWindow>(card.get(), "TfrmDaRinnovare", [&] { clickOn(card.get(), "cmdScaduti"); },
                                                  [&](ListWindow* w) {
                                                      const QStringList lines = linesOf(w->page());
                                                      QCOMPARE(lines.size(), 2);
                                                      QVERIFY(lines[1].startsWith("Abbondanzieri Castelfranchi Ma  Tel. 0521 998877 "));
                                                      // Find in list, then a double click on the found line.
                                                      w->page()->findBox()->setText("abbond");
                                                      clickOn(w, "btnTrova");
                                                      QCOMPARE(w->page()->list()->selectedRow(), 1);
                                                      // The double click loads the whole record at
                                                      // position 2 into the card, so the full name comes
                                                      // back even though the line was cut.
                                                      w->page()->lstRecordsDblClick();
                                                  });
        QVERIFY(shown);
        QCOMPARE(card->text("txtCognome"), QString("Abbondanzieri Castelfranchi"));
        QCOMPARE(card->text("txtNome"), QString("Maria Vittoria"));
        QCOMPARE(card->text("txtRecapito"), QString("0521 998877"));
        QCOMPARE(child<QLabel>(card.get(), "lblPosizione")->text(), QString("2"));
    }

    // An empty archive gives no lines, and opening the list leaves an archive file behind.
    void emptyArchiveGivesAnEmptyList()
    {
        QCOMPARE(renewalLines(), QStringList());
        QVERIFY(QFile::exists(env->path("Dipendenti.pro")));
    }

    // A folder in place of the archive file makes it unreachable. The zero timer would close a
    // list if one appeared, and only the plain access message is expected.
    void unreachableArchiveGivesThePlainMessageAndNoList()
    {
        QVERIFY(QDir(env->folder()).mkdir(staff::kArchiveName));
        bool listShown = false;
        QTimer::singleShot(0, [&] {
            if (auto* w = card->findChild<ListWindow*>("TfrmDaRinnovare")) {
                listShown = true;
                w->reject();
            }
        });
        clickOn(card.get(), "cmdScaduti");
        QVERIFY(!listShown);
        const std::vector<messages::Shown> shown = env->messages();
        QCOMPARE(shown.size(), size_t(1));
        QCOMPARE(shown[0].kind, MessageKind::Plain);
        QCOMPARE(shown[0].text, kArchiveAccessMessage);
    }

    // "ROSS" in the first filter matches Rossi and Rossini but not Bianchi. Row 1 is Rossini, the
    // third record in the archive.
    void trovaSearchesTheStaffAndLoadsTheCard()
    {
        writeContracts(*env, {{"Rossi", "Mario", "01/01/2030", "0"}, {"Bianchi", "Luca", "01/01/2030", "0"},
                              {"Rossini", "Anna", "01/01/2030", "0"}});
        QStringList lines;
        const bool shown = whileShown<SearchWindow>(card.get(), "TfrmTrovaIstruttori", [&] { clickOn(card.get(), "cmdTrova"); },
                                                    [&](SearchWindow* w) {
                                                        QCOMPARE(w->windowTitle(), QString(" Trova dipendenti in archivio"));
                                                        QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("istruttori"));
                                                        w->filter(0)->setText("ROSS");
                                                        clickOn(w, "btnCerca");
                                                        lines = linesOf(w->results());
                                                        w->results()->list()->selectRow(1);
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(shown);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("Rossi Mario                   C.F. "));
        QCOMPARE(card->text("txtCognome"), QString("Rossini"));
        QCOMPARE(child<QLabel>(card.get(), "lblPosizione")->text(), QString("3"));
    }

    // The export has one row per record and 25 columns. Surname and name are joined in the first
    // cell.
    void exportShowsTheArchiveWithTheNameJoined()
    {
        writeContracts(*env, {{"Rossi", "Mario", "01/01/2030", "0"}, {"Bianchi", "Luca", "01/01/2030", "0"}});
        SheetRows rows(0);
        const bool shown = whileShown<ExportWindow>(card.get(), "TfrmExpIstruttori", [&] { clickOn(card.get(), "cmdEsporta"); },
                                                    [&](ExportWindow* w) {
                                                        QCOMPARE(w->windowTitle(),
                                                                 QString(" Esporta archivio personale didattico in Microsoft Excel"));
                                                        rows = w->rows();
                                                        clickOn(w, "cmdEsci");
                                                    });
        QVERIFY(shown);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].size(), 25);
        QCOMPARE(rows[1].first(), QString("Bianchi Luca"));
    }

    void helpShowsTheStaffTopic()
    {
        QString title;
        const bool shown = whileShown<TfrmGuida>(card.get(), "TfrmGuida", [&] { clickOn(card.get(), "cmdGuida"); },
                                                 [&](TfrmGuida* w) {
                                                     title = child<QLabel>(w, "lblTitolo")->text();
                                                     w->reject();
                                                 });
        QVERIFY(shown);
        QCOMPARE(title, QString("Applicazione Personale Didattico."));
    }

    // Picking a staff member writes the trimmed surname and the name into txtResponsabile. Every
    // other byte of the student record stays the same, and so does its position 7.
    void pickerFillsOnlyTheResponsibleOfTheStudentCard()
    {
        writeContracts(*env, {{" Rossi ", "Mario", "01/01/2030", "0"}, {"Bianchi", "Luca", "01/01/2030", "0"}});
        TfrmAllievi student;
        student.show();
        student.setText("txtCodiceCor", "B-01");
        student.setText("txtAllievo", "Verdi Anna");
        student.setText("txtResponsabile", "da scegliere");
        student.setText("lblPosizione", "7");
        // Taken before the pick, so the record can be compared byte for byte afterwards.
        Record before = student.recordFromScreen();

        const bool shown = whileShown<SearchWindow>(&student, "TfrmTrovaIstruttori",
                                                    [&] { clickOn(&student, "impResponsabile"); },
                                                    [&](SearchWindow* w) {
                                                        // With no filter set, the search lists both records
                                                        // in archive order. Row 0 is " Rossi " Mario.
                                                        clickOn(w, "btnCerca");
                                                        QCOMPARE(w->results()->lines().count(), 2);
                                                        w->results()->list()->selectRow(0);
                                                        w->results()->lstRecordsDblClick();
                                                    });
        QVERIFY(shown);
        QCOMPARE(student.text("txtResponsabile"), QString("Rossi Mario"));
        before.setText(u"txtResponsabile", QStringLiteral("Rossi Mario"));
        QVERIFY(student.recordFromScreen().bytes() == before.bytes());
        QCOMPARE(student.position(), 7);
    }
};

QTEST_MAIN(TestStaffLists)
#include "tst_staff_lists.moc"

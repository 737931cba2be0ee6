// The windows around the protocol card: the year window from the launcher to the card and back,
// the numbering settings in "Pliconia.ini", and the summary of a period with its export.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "app/password.h"
#include "app/window_flow.h"
#include "archive/archive.h"
#include "registers/protocol/numbering_window.h"
#include "registers/protocol/protocol_layout.h"
#include "registers/protocol/protocol_window.h"
#include "registers/protocol/summary_window.h"
#include "ui_test_support.h"

namespace {

// What Applica writes with the proposed values: start 1 and the year suffix stored as "No".
const QByteArray kNoSuffix = "[Numerazione Protocollo]\r\nInizio=1\r\nIndicazione Anno Solare=No\r\n";

}  // namespace

class TestProtocolWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Runs `drive` on the numbering window opened by the card's button.
    void withNumbering(TfrmProtocollo& card, const std::function<void(TfrmNumerazione*)>& drive)
    {
        const bool shown = whileShown<TfrmNumerazione>(&card, "TfrmNumerazione",
                                                       [&] { clickOn(&card, "cmdNumerazione"); }, drive);
        QVERIFY(shown);
    }

    // Adds to the 2018 archive one incoming document with the given number, registration date and
    // a subject derived from the number.
    void appendDocument(const QString& number, const QString& registered)
    {
        Archive archive(env->path("2018.prt"), protocol::layout().size());
        Record r(protocol::layout());
        r.setText(u"txtNumero", number);
        r.setText(u"panPosta", protocol::kIncoming);
        r.setText(u"txtDataReg", registered);
        r.setText(u"txtOggetto", "Oggetto " + number);
        archive.append(r);
    }

    // Returns each grid row as "column 0:column 1", e.g. "2:4" for the second row listing document
    // 4.
    QStringList numbersIn(TfrmRiepProtocollo* w)
    {
        QStringList out;
        const QAbstractItemModel* grid = child<QTableView>(w, "grdRecords")->model();
        for (int r = 0; r < grid->rowCount(); ++r)
            out << grid->index(r, 0).data().toString() + ":" + grid->index(r, 1).data().toString();
        return out;
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void yearWindowLeadsToTheCardOrBack()
    {
        // A stored password is written first so the flow starts at the password window.
        password::writeStored(env->path(password::kFileName), password::kDefault);
        WindowFlow flow;
        flow.start();
        typeInto(flow.window("TfrmPassword"), "txtPassword", "girasolebianco");
        clickOn(flow.window("TfrmPassword"), "cmdOK");
        QWidget* launcher = flow.window("TfrmAvvio");
        // The year window and the card exist as soon as the flow starts, so they can be looked up
        // before they are shown.
        QWidget* menu = flow.window("TfrmMenuProtocollo");
        auto* card = qobject_cast<TfrmProtocollo*>(flow.window("TfrmProtocollo"));
        QVERIFY(card);

        // Leaving without a year returns to the launcher.
        clickOn(launcher, "imgProtocollo");
        QVERIFY(menu->isVisible());
        QVERIFY(launcher->isHidden());
        // The year window opens on the current year, tagged "avvio", with the cursor on the year.
        QCOMPARE(child<QLineEdit>(menu, "txtAnnoPreventivi")->text(), QString("2026"));
        QCOMPARE(child<QLabel>(menu, "lblMemory")->text(), QString("avvio"));
        QCOMPARE(focusName(menu), QString("txtAnnoPreventivi"));
        clickOn(menu, "imgEsci");
        QVERIFY(menu->isHidden());
        QVERIFY(launcher->isVisible());
        QVERIFY(card->isHidden());

        // Two digits are not a year; letters cannot be typed at all.
        clickOn(launcher, "btnProtocollo");
        auto* year = child<QLineEdit>(menu, "txtAnnoPreventivi");
        year->clear();
        // Letters are refused while typing: "1a8" leaves "18".
        typeInto(menu, "txtAnnoPreventivi", "1a8");
        QCOMPARE(year->text(), QString("18"));
        // Return on the year moves to the open button; opening with two digits gives the message
        // and sends the cursor back.
        QTest::keyClick(year, Qt::Key_Return);
        QCOMPARE(focusName(menu), QString("btnApriPreventivi"));
        QTest::keyClick(child(menu, "btnApriPreventivi"), Qt::Key_Return);
        QCOMPARE(env->messageTexts(), QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        QCOMPARE(focusName(menu), QString("txtAnnoPreventivi"));
        QVERIFY(menu->isVisible());

        // Typing appends to "18" and again drops the letter, giving "1819".
        typeInto(menu, "txtAnnoPreventivi", "1x9");
        QCOMPARE(year->text(), QString("1819"));
        year->setText("2018");
        clickOn(menu, "btnApriPreventivi");
        QVERIFY(menu->isHidden());
        QVERIFY(card->isVisible());
        QVERIFY(launcher->isHidden());
        // The title and lblFile both follow the chosen year.
        QCOMPARE(card->windowTitle(), QString(" Rotamia - Protocollo Posta anno 2018"));
        QCOMPARE(card->text("lblFile"), env->path("2018.prt"));

        // The card works on that year; closing it goes to the launcher, not to the year window.
        clickOn(card, "cmdNuovo");
        card->setText("txtCategoria", "Circolari");
        card->setText("txtOggetto", "Esami");
        child<QAbstractButton>(card, "optEntrata")->click();
        clickOn(card, "cmdSalva");
        // The card saved one 3403-byte record into the 2018 archive.
        QCOMPARE(env->readFile("2018.prt").size(), 3403);
        // Closing the card shows the launcher and leaves the year window hidden.
        clickOn(card, "cmdEsci");
        QVERIFY(card->isHidden());
        QVERIFY(menu->isHidden());
        QVERIFY(launcher->isVisible());

        // The help of the year window is the protocol's topic.
        clickOn(launcher, "btnProtocollo");
        QString title;
        const bool helped = whileShown<QDialog>(menu, "TfrmGuida", [&] { clickOn(menu, "imgGuida"); }, [&](QDialog* w) {
            title = child<QLabel>(w, "lblTitolo")->text();
            w->reject();
        });
        QVERIFY(helped);
        QCOMPARE(title, QString("Applicazione Protocollo Posta."));
    }

    void numberingSettingsAreStoredOnlyByApply()
    {
        // A card on the 2026 archive, which stays empty, so New gives the start itself.
        TfrmProtocollo card;
        card.setText("lblFile", env->path("2026.prt"));
        card.show();

        // No settings file: 1 and no year; applying creates the file.
        withNumbering(card, [&](TfrmNumerazione* w) {
            QCOMPARE(w->windowTitle(), QString(" Impostazione inizio numerazione"));
            QCOMPARE(child<QLabel>(w, "lblMemory")->text(), QString("protocollo"));
            // With no file the window proposes 1 and the year suffix off.
            QCOMPARE(child<QLineEdit>(w, "txtInizio")->text(), QString("1"));
            QCOMPARE(child<QLineEdit>(w, "txtInizio")->maxLength(), 5);
            QVERIFY(!child<QCheckBox>(w, "chkTipo")->isChecked());
            QCOMPARE(focusName(w), QString("txtInizio"));
            clickOn(w, "btnApplica");
        });
        QCOMPARE(env->readFile("Pliconia.ini"), kNoSuffix);

        // 00100 with the year: stored as 100 and "Sì" in the file's code page.
        withNumbering(card, [&](TfrmNumerazione* w) {
            // Focus events reach only the active window.
            QApplication::setActiveWindow(w);
            auto* start = child<QLineEdit>(w, "txtInizio");
            start->clear();
            // Only digits are accepted and maxLength is 5: "0a01.00" leaves "00100".
            typeInto(w, "txtInizio", "0a01.00");
            QCOMPARE(start->text(), QString("00100"));
            // Return drops the leading zeros, 00100 becomes 100, and moves to Applica.
            QTest::keyClick(start, Qt::Key_Return);
            QCOMPARE(focusName(w), QString("btnApplica"));
            QCOMPARE(start->text(), QString("100"));
            child<QCheckBox>(w, "chkTipo")->setChecked(true);
            clickOn(w, "btnApplica");
        });
        QCOMPARE(env->readFile("Pliconia.ini"),
                 QByteArray("[Numerazione Protocollo]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n"));
        clickOn(&card, "cmdNuovo");
        // Start 100, no records and the suffix on give "100/2026".
        QCOMPARE(card.text("txtNumero"), QString("100/2026"));

        // Annulla after changing both leaves the file as it was.
        withNumbering(card, [&](TfrmNumerazione* w) {
            QCOMPARE(child<QLineEdit>(w, "txtInizio")->text(), QString("100"));
            QVERIFY(child<QCheckBox>(w, "chkTipo")->isChecked());
            child<QLineEdit>(w, "txtInizio")->setText("5");
            child<QCheckBox>(w, "chkTipo")->setChecked(false);
            clickOn(w, "btnAnnulla");
        });
        // Annulla writes nothing: the file still holds the earlier start and suffix.
        QCOMPARE(env->readFile("Pliconia.ini"),
                 QByteArray("[Numerazione Protocollo]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n"));

        // An emptied start stores 1; 0 stays 0.
        for (const auto& [typed, stored] : {std::pair<QString, QByteArray>{"", "1"}, {"0", "0"}}) {
            withNumbering(card, [&](TfrmNumerazione* w) {
                child<QLineEdit>(w, "txtInizio")->setText(typed);
                child<QCheckBox>(w, "chkTipo")->setChecked(false);
                clickOn(w, "btnApplica");
            });
            QCOMPARE(env->readFile("Pliconia.ini"),
                     "[Numerazione Protocollo]\r\nInizio=" + stored + "\r\nIndicazione Anno Solare=No\r\n");
        }
        clickOn(&card, "cmdNuovo");
        // With start 0 and an empty archive New proposes "0".
        QCOMPARE(card.text("txtNumero"), QString("0"));

        // "Si" without the accent, or in capitals, leaves the box unchecked.
        for (const QByteArray& value : {QByteArray("Si"), QByteArray("S\xCC"), QByteArray("SI")}) {
            env->writeFile("Pliconia.ini", "[Numerazione Protocollo]\r\nIndicazione Anno Solare=" + value + "\r\n");
            withNumbering(card, [&](TfrmNumerazione* w) {
                QVERIFY(!child<QCheckBox>(w, "chkTipo")->isChecked());
                clickOn(w, "btnAnnulla");
            });
        }
        // None of these steps showed a message.
        QCOMPARE(env->messageTexts(), QStringList());
    }

    void summaryListsThePeriodAndExportsIt()
    {
        // Document 3 has a date that does not exist, 31/02/2018.
        for (const auto& [number, date] : std::vector<std::pair<QString, QString>>{
                 {"1", "28/02/2018"}, {"2", "01/03/2018"}, {"3", "31/02/2018"}, {"4", "31/03/2018"}, {"5", "01/04/2018"}})
            appendDocument(number, date);
        TfrmProtocollo card;
        card.setText("lblFile", env->path("2018.prt"));
        card.show();

        const bool shown = whileShown<TfrmRiepProtocollo>(&card, "TfrmRiepProtocollo", [&] { clickOn(&card, "cmdRiepilogo"); },
                                                          [&](TfrmRiepProtocollo* w) {
            QCOMPARE(w->windowTitle(), QString(" Riepilogo protocollo per intervallo di tempo"));
            QCOMPARE(child<QLabel>(w, "panInfo")->text(),
                     QString("Riepilogo documenti protocollati in un intervallo di tempo."));
            auto* start = child<QLineEdit>(w, "txtDataInizio");
            auto* end = child<QLineEdit>(w, "txtDataFine");
            QCOMPARE(start->text(), QString());
            // The end date starts as today and the start is empty.
            QCOMPARE(end->text(), QString("15/06/2026"));
            QCOMPARE(focusName(w), QString("txtDataInizio"));
            QCOMPARE(start->maxLength(), 10);
            QCOMPARE(child<QTableView>(w, "grdRecords")->model()->columnCount(), 19);

            // Searching with no start gives a warning.
            clickOn(w, "cmdTrova");
            auto shown = env->messages();
            QCOMPARE(int(shown.size()), 1);
            QCOMPARE(shown.front().kind, MessageKind::Warning);

            // A start that does not exist gives a plain message, and the cursor goes back to the
            // start date.
            start->setText("31/02/2018");
            clickOn(w, "cmdTrova");
            shown = env->messages();
            QCOMPARE(shown.front().kind, MessageKind::Plain);
            QCOMPARE(shown.front().text, QString("Attenzione: la data 31/02/2018 di inizio intervallo non esiste.\n\r\n\r"
                                                 "Per poter visualizzare il riepilogo \u00e8 necessario indicare una data "
                                                 "valida."));
            QCOMPARE(focusName(w), QString("txtDataInizio"));

            start->setText("01/03/2018");
            end->setText("31/03/2018");
            clickOn(w, "cmdTrova");
            QCOMPARE(env->messageTexts(), QStringList());
            // From 01/03 to 31/03 both ends count: documents 2 and 4 are listed as rows 1 and 2; 3
            // (31/02) is not listed, and 1 and 5 are outside the period.
            QCOMPARE(numbersIn(w), (QStringList{"1:2", "2:4"}));

            // An end before the start keeps the list.
            end->setText("28/02/2018");
            clickOn(w, "cmdTrova");
            QCOMPARE(env->messageTexts().size(), 1);
            QCOMPARE(numbersIn(w), (QStringList{"1:2", "2:4"}));

            clickOn(w, "cmdEsporta");
            clickOn(w, "cmdEsci");
        });
        QVERIFY(shown);
        const QByteArray file = env->readFile("Protocollo.xls");
        QVERIFY(file.contains("<x:Name>Protocollo Documenti</x:Name>"));
        // Three rows: the heading and the two listed documents.
        QCOMPARE(file.count("<tr>"), 3);
        QVERIFY(file.contains(kDataCell + "31/03/2018</td>"));
        // The exported file is then opened through the shell.
        QCOMPARE(env->shellTargets(), QStringList{env->path("Protocollo.xls")});

        // Before any search the export writes the heading row only.
        whileShown<TfrmRiepProtocollo>(&card, "TfrmRiepProtocollo", [&] { clickOn(&card, "cmdRiepilogo"); },
                                       [&](TfrmRiepProtocollo* w) {
                                           clickOn(w, "cmdEsporta");
                                           clickOn(w, "cmdEsci");
                                       });
        // A new summary window exported before any search writes only the heading row.
        QCOMPARE(env->readFile("Protocollo.xls").count("<tr>"), 1);
    }
};

QTEST_MAIN(TestProtocolWindows)
#include "tst_protocol_windows.moc"

// The print and preview windows of the staff card: the page filled from the card on screen.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "output/report_output.h"
#include "registers/staff/staff_card_print.h"
#include "registers/staff/staff_layout.h"
#include "registers/staff/staff_print_windows.h"
#include "registers/staff/staff_window.h"
#include "ui_test_support.h"

// Drives the staff card's print and preview windows end to end and checks the report page they
// produce against the card on screen. Each test gets a fresh environment and a shown card, with
// report output captured. produce presses the card's button and lets a queued callback press the
// button of the modal window that opens, then takes back exactly one captured output. The
// data-driven test fills every text field and compares each printed box and label with the card.
// The others check a new card's printed defaults and the two windows' texts and cancel button.
class TestStaffPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TfrmIstruttori> card;

    // Presses the card's button, then the window's own button; returns what was printed or previewed.
    report_output::Captured produce(const QString& cardButton, const QString& windowButton, QString* caption = nullptr)
    {
        // Queued with zero delay, so it runs from the event loop of the modal window opened by the
        // click below rather than now; if no modal window is up when it fires, the test aborts.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) qFatal("no modal window");
            if (caption) *caption = w->windowTitle();
            clickOn(w, windowButton);
        });
        clickOn(card.get(), cardButton);
        auto captured = report_output::takeCaptured();
        // Takes everything captured since init; no output or more than one output aborts the test.
        if (captured.size() != 1) qFatal("expected one output");
        return captured.front();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Capturing starts before the card exists, so output the card makes is captured from its
        // first action.
        report_output::startCapturing();
        card = std::make_unique<TfrmIstruttori>();
        card->show();
    }
    void cleanup()
    {
        report_output::stopCapturing();
        // The card goes before the environment, the reverse of the order in init.
        card.reset();
        env.reset();
    }

    void printAndPreviewCarryTheSameRows_data()
    {
        QTest::addColumn<QString>("cardButton");
        QTest::addColumn<QString>("windowButton");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("action");
        // Both captions begin with a blank, and the action travels as an int so it fits a data
        // column and can be compared with out.action.
        QTest::newRow("print") << "cmdStampa" << "btnStampa" << " Stampa scheda" << int(report_output::Action::Print);
        QTest::newRow("preview") << "cmdAnteprima" << "btnAnteprima" << " Anteprima di stampa"
                                 << int(report_output::Action::Preview);
    }
    void printAndPreviewCarryTheSameRows()
    {
        QFETCH(QString, cardButton);
        QFETCH(QString, windowButton);
        QFETCH(QString, caption);
        QFETCH(int, action);
        // Every text field holds a value of its own, with blanks around it; the notice days too.
        for (const FieldDef& f : staff::kFields)
            if (f.kind == FieldKind::Text) card->setText(f.name, QStringLiteral(" v%1 ").arg(f.name).left(f.capacity));
        // Set after the loop, so these four fields end up with these values whatever the loop
        // wrote into them; 45 is distinctive enough for the scan below to spot it if it leaked
        // onto the page.
        card->setText("txtPreavviso", "45");
        card->setText("txtSesso", "F");
        card->setText("txtProvNasc", "PR");
        card->setText("txtProvRes", "RE");

        QString shownCaption;
        const report_output::Captured out = produce(cardButton, windowButton, &shownCaption);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(int(out.action), action);
        const QMap<QString, QString> texts = out.report.texts();
        // The title box is fixed text, not taken from any card field.
        QCOMPARE(texts.value("txtTitolo"), QString("SCHEDA ANAGRAFICA DIPENDENTE"));
        int rows = 0;
        for (const staff_card_print::Row& row : staff_card_print::kRows) {
            // Expected values come from the card, not from the literals above: a field set to "
            // vtxtNome " reads back that way and prints trimmed as "vtxtNome", and a value cut by
            // its capacity prints as cut.
            QString expected = card->text(row.field).trimmed();
            // A row whose joined name is a non-empty string prints two fields in one box,
            // separated by a blank; a row with an empty joined string prints its field alone.
            if (*row.joined) expected += " " + card->text(row.joined).trimmed();
            QCOMPARE(texts.value(row.box), expected);
            QCOMPARE(texts.value(staff_card_print::labelName(row)), QString::fromUtf8(row.label));
            ++rows;
        }
        // Counting the rows walked makes any change in the size of kRows fail here.
        QCOMPARE(rows, 41);
        // Worked cases of the join: surname then name, and birth town then the province code set
        // above.
        QCOMPARE(texts.value("txtIstruttore"), QString("vtxtCognome vtxtNome"));
        QCOMPARE(texts.value("txtComuneNasc"), QString("vtxtComuneNasc PR"));
        QCOMPARE(texts.value("txtCalce"), QString("Stampa eseguita in data 15/06/2026 alle ore 10:30:00"));
        // The notice days are nowhere on the page.
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            // Every box is scanned, so neither the notice value nor a label for it may appear
            // anywhere on the page; the key names the offending box.
            QVERIFY2(!it.value().contains("45") && !it.value().contains("Preavviso"), qPrintable(it.key()));
            QVERIFY2(!it.value().contains("preavviso"), qPrintable(it.key()));
        }
        // The whole card fits on a single portrait page.
        QCOMPARE(out.pages.pageCount(), 1);
        QCOMPARE(out.report.page().orientation, report::Orientation::Portrait);
    }

    void newCardPrintsItsDefaults()
    {
        // Nothing is typed: the page comes from the card exactly as init created it.
        const auto texts = produce("cmdStampa", "btnStampa").report.texts();
        QCOMPARE(texts.value("txtDecorrenza"), QString("15/06/2026"));
        QCOMPARE(texts.value("txtScadenza"), QString("15/06/2026"));
        QCOMPARE(texts.value("txtTotale"), QString("0,00"));
        QCOMPARE(texts.value("txtRata"), QString("0,00"));
        // The staff name row joins two empty fields, so only the separating blank remains: "" + "
        // " + "" gives " ".
        QCOMPARE(texts.value("txtIstruttore"), QString(" "));
    }

    void windowsTextsAndCancel()
    {
        // Built directly with the card as parent instead of through the card's button, so only the
        // windows' own texts are checked.
        TfrmStampaIstruttore print(card.get());
        QCOMPARE(print.windowTitle(), QString(" Stampa scheda"));
        QCOMPARE(child<QLabel>(&print, "lblTitolo")->text(), QString("Stampa scheda corrente"));
        const QString printText =
            child<QLabel>(&print, "lblSpiegazione")->text() + "\n" + child<QLabel>(&print, "lblIstruzioni")->text();
        // The explanation and instruction labels, joined by one newline, give seven lines in all.
        QCOMPARE(printText.split('\n').size(), 7);
        QVERIFY(printText.startsWith("Questa operazione provveder\u00e0 a"));
        QVERIFY(printText.endsWith("l'operazione."));

        TfrmAnteprimaIstruttore preview(card.get());
        QCOMPARE(preview.windowTitle(), QString(" Anteprima di stampa"));
        QCOMPARE(child<QLabel>(&preview, "lblTitolo")->text(), QString("Anteprima di stampa"));
        QCOMPARE(child<QPushButton>(&preview, "btnAnteprima")->text(), QString("Mostra anteprima"));
        const QString previewText =
            child<QLabel>(&preview, "lblSpiegazione")->text() + "\n" + child<QLabel>(&preview, "lblIstruzioni")->text();
        QCOMPARE(previewText.split('\n').size(), 7);
        QVERIFY(previewText.startsWith("Questa operazione consente di"));
        QVERIFY(previewText.endsWith("la stampa su carta."));

        preview.show();
        // Cancel must reject the dialog without producing any output.
        clickOn(&preview, "btnAnnulla");
        QCOMPARE(preview.result(), int(QDialog::Rejected));
        QVERIFY(report_output::takeCaptured().empty());
    }
};

QTEST_MAIN(TestStaffPrint)
#include "tst_staff_print.moc"

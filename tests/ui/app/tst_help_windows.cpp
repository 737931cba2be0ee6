// The help, information and product windows, and the launcher's buttons that open them.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextEdit>
#include <QTimer>

#include "app/help_texts.h"
#include "app/help_windows.h"
#include "app/launcher_dialogs.h"
#include "app/product.h"
#include "ui_test_support.h"

namespace {

// What seeModal reads from a modal window before closing it. title and text stay empty when the
// window lacks that label or text control.
struct Seen {
    QString windowClass;
    QString windowTitle;
    QString title;
    QString text;
    QSize size;
};

// Reads the modal window that `open` shows, then closes it with its Chiudi button.
template <typename Open>
Seen seeModal(Open open)
{
    // The reading is queued with a zero-delay timer before open runs, because open blocks in the
    // modal window's event loop. The timer fires inside that loop, reads the window and clicks
    // Chiudi, which lets open return.
    Seen seen;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        // With no modal window up, open did not show one, and the run stops at once.
        if (!w) qFatal("no modal window");
        seen.windowClass = w->objectName();
        seen.windowTitle = w->windowTitle();
        seen.size = w->size();
        if (auto* title = w->findChild<QLabel*>("lblTitolo")) seen.title = title->text();
        if (auto* text = w->findChild<QTextEdit*>("txtGuida")) seen.text = text->toPlainText();
        clickOn(w, "btnChiudi");
    });
    open();
    return seen;
}

void click(QWidget* w)
{
    // Presses and releases the left button at the widget's centre, so link labels get real mouse
    // events rather than a programmatic call.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

}  // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Parent for the windows under test. init creates it and the environment afresh before each
    // test. cleanup destroys the owner first, so its windows go before the program folder and
    // recorders are reset.
    std::unique_ptr<QWidget> owner;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        owner = std::make_unique<QWidget>();
    }
    void cleanup()
    {
        owner.reset();
        env.reset();
    }

    void everyCallerShowsItsOwnTitle_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("title");
        // Maps each caller's object name to the title its help window must show. Several list
        // callers share one title.
        const QList<std::pair<const char*, const char*>> table = {
            {"TfrmAvvio", "Uno sguardo a Rotamia."},
            {"TfrmAllievi", "Applicazione Registro Allievi."},
            {"TfrmCorsi", "Applicazione Registro Corsi."},
            {"TfrmIstruttori", "Applicazione Personale Didattico."},
            {"TfrmFlotta", "Applicazione Parco Veicolare."},
            {"TfrmAttrezzature", "Applicazione Inventario Attrezzature."},
            {"TfrmPratica", "Applicazione Archivio Pratiche."},
            {"TfrmProtocollo", "Applicazione Protocollo Posta."},
            {"TfrmMenuProtocollo", "Applicazione Protocollo Posta."},
            {"TfrmScadenzario", "Applicazione Scadenzario Attivit\u00e0."},
            {"TfrmRiepProtocollo", "Riepilogo protocollo per intervallo di tempo."},
            {"TfrmExpAllievi", "Esportazione archivio allievi in Microsoft Excel."},
            {"TfrmExpCorsi", "Esportazione archivio corsi in Microsoft Excel."},
            {"TfrmExpRegLezioni", "Esportazione archivio lezioni del corso in Microsoft Excel."},
            {"TfrmExpIstruttori", "Esportazione archivio personale didattico in Microsoft Excel."},
            {"TfrmExpFlotta", "Esportazione archivio parco veicolare in Microsoft Excel."},
            {"TfrmExpAttrezzature", "Esportazione Inventario Attrezzature in Microsoft Excel."},
            {"TfrmExpPratiche", "Esportazione archivio pratiche in Microsoft Excel."},
            {"TfrmExpProtocollo", "Esportazione protocollo posta in Microsoft Excel."},
            {"TfrmExpScadenzario", "Esportazione scadenzario attivit\u00e0 in Microsoft Excel."},
            {"TfrmExpImminenti", "Visualizzazione scadenzario attivit\u00e0."},
            {"TfrmExpGiornaliere", "Visualizzazione scadenzario attivit\u00e0."},
            {"TfrmExpMensili", "Visualizzazione scadenzario attivit\u00e0."},
        };
        // The caller name doubles as the row name, so the log identifies a failing row.
        for (const auto& [caller, title] : table) QTest::newRow(caller) << caller << QString::fromUtf8(title);
    }
    void everyCallerShowsItsOwnTitle()
    {
        QFETCH(QString, caller);
        QFETCH(QString, title);
        // The caller must be one help::callers knows; otherwise the row would test a name the help
        // module does not serve.
        QVERIFY(help::callers().contains(caller));
        const Seen seen = seeModal([&] { openHelp(owner.get(), caller); });
        QCOMPARE(seen.windowClass, QString("TfrmGuida"));
        QCOMPARE(seen.windowTitle, QString(" Guida all'utilizzo del software"));
        QCOMPARE(seen.size, QSize(670, 572));
        QCOMPARE(seen.title, title);
        // The text control shows the topic with CRLF turned into LF, so the stored text is
        // compared after the same replacement.
        QCOMPARE(seen.text, QString(help::topicFor(caller)->text).replace("\r\n", "\n"));
        // Opening help must hand nothing to the shell.
        QVERIFY(env->shellTargets().isEmpty());
    }

    void helpTextsAreParagraphsWithoutLineBreaks_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<int>("paragraphs");
        // Expected paragraph count per topic. The loop below also requires each paragraph to be
        // non-blank and free of CR and LF, so help::paragraphs must have split on every line
        // break.
        QTest::newRow("overview") << "TfrmAvvio" << 15;
        QTest::newRow("students") << "TfrmAllievi" << 9;
        QTest::newRow("student export") << "TfrmExpAllievi" << 3;
        QTest::newRow("equipment") << "TfrmAttrezzature" << 10;
        QTest::newRow("courses") << "TfrmCorsi" << 11;
        QTest::newRow("cases") << "TfrmPratica" << 10;
        QTest::newRow("schedule lists") << "TfrmExpImminenti" << 4;
        QTest::newRow("protocol summary") << "TfrmRiepProtocollo" << 2;
        QTest::newRow("protocol") << "TfrmProtocollo" << 7;
    }
    void helpTextsAreParagraphsWithoutLineBreaks()
    {
        QFETCH(QString, caller);
        QFETCH(int, paragraphs);
        const QStringList parts = help::paragraphs(help::topicFor(caller)->text);
        QCOMPARE(int(parts.size()), paragraphs);
        for (const QString& p : parts) {
            QVERIFY(!p.trimmed().isEmpty());
            QVERIFY(!p.contains('\r') && !p.contains('\n'));
        }
    }

    void pdfLinkHandsTheGuideOfTheProgramFolderToTheShell()
    {
        TfrmGuida window(owner.get());
        window.setTopic("Titolo", "Testo");
        window.show();
        // Clicking the link text and then the PDF image must each hand the program folder's
        // Guida.pdf to the shell, giving two identical targets, while the window stays open.
        click(child(&window, "lnkWeb"));
        click(child(&window, "imgPdf"));
        const QString guide = QDir(env->folder()).filePath("Guida.pdf");
        QCOMPARE(env->shellTargets(), QStringList({guide, guide}));
        QVERIFY(window.isVisible());
        QCOMPARE(child<QLabel>(&window, "lblTitolo")->text(), QString("Titolo"));
        QCOMPARE(child<QLabel>(&window, "lnkWeb")->text(), QString("Visualizza guida in formato PDF"));
    }

    void linkTurnsOrangeWhileHeldAndDarkBlueAfterwards()
    {
        TfrmGuida window(owner.get());
        window.show();
        auto* link = child<LinkLabel>(&window, "lnkWeb");
        // The link is dark blue at rest and orange while the button is held. The shell is reached
        // only on release, so pressing alone records nothing.
        QCOMPARE(link->colour(), QColor("#00008B"));
        QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
        QCOMPARE(link->colour(), QColor("#FFA500"));
        QVERIFY(env->shellTargets().isEmpty());
        QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
        QCOMPARE(link->colour(), QColor("#00008B"));
        QCOMPARE(env->shellTargets().size(), 1);
    }

    void informationWindowComposesAMailToTheVendor()
    {
        TfrmInfo window(owner.get());
        window.show();
        QCOMPARE(window.windowTitle(), QString(" Informazioni su Rotamia"));
        QCOMPARE(window.size(), QSize(473, 579));
        QCOMPARE(child<QLabel>(&window, "lnkWeb")->text(), product::kMailAddress);
        click(child(&window, "lnkWeb"));
        click(child(&window, "imgEmail"));
        // The mail target joins the mailto scheme, the vendor address, and a fixed subject and
        // body left with their spaces unencoded. The address label and the envelope image each
        // produce it once.
        const QString mail = "mailto:" + product::kMailAddress +
                             "?subject=Software Rotamia&body=Salve, desidererei avere le seguenti informazioni sul "
                             "software in oggetto:";
        QCOMPARE(env->shellTargets(), QStringList({mail, mail}));
    }

    void productWindowOpensTheVendorsSite()
    {
        TfrmSplash window(owner.get());
        window.show();
        // The title starts with a blank and must contain the vendor. The version shown after
        // "Versione" must be three dot-separated numbers.
        QVERIFY(window.windowTitle().startsWith(" Rotamia - "));
        QVERIFY(window.windowTitle().contains(product::kVendor));
        QCOMPARE(window.size(), QSize(661, 467));
        QCOMPARE(child<QLabel>(&window, "lnkWeb")->text(), product::kWebAddress);
        // The product picture must have loaded.
        QVERIFY(!child<QLabel>(&window, "imgProdotto")->pixmap().isNull());
        QCOMPARE(child<QLabel>(&window, "lblVersione")->text(), "Versione " + product::version());
        QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(product::version()).hasMatch());
        click(child(&window, "lnkWeb"));
        click(child(&window, "imgWeb"));
        QCOMPARE(env->shellTargets(), QStringList({product::kWebAddress, product::kWebAddress}));
    }

    void launcherOpensItsThreeDialogs()
    {
        // Each launcher entry must open its own modal window. seeModal closes each one before the
        // next is opened.
        const Seen help = seeModal([&] { openLauncherHelp(owner.get()); });
        QCOMPARE(help.windowClass, QString("TfrmGuida"));
        QCOMPARE(help.title, QString("Uno sguardo a Rotamia."));
        QCOMPARE(seeModal([&] { openInformation(owner.get()); }).windowClass, QString("TfrmInfo"));
        QCOMPARE(seeModal([&] { openProductWindow(owner.get()); }).windowClass, QString("TfrmSplash"));
    }

    void guideBesideTheProgramHoldsEveryTopic()
    {
        // The build writes the guide into the program's folder, beside the tests' folder.
        const QString bin = QDir(QCoreApplication::applicationDirPath()).filePath("../bin");
        // Guida.pdf is looked for in the bin folder beside the test executable's folder. Without
        // it, or without the text extractor, the test is skipped rather than failed.
        const QString guide = QDir(bin).filePath("Guida.pdf");
        if (!QFileInfo::exists(guide)) QSKIP("the program and its guide have not been built");
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess process;
        // The "-" argument sends the extracted text to standard output, which is read once the
        // process finishes within 60 seconds.
        process.start("pdftotext", {guide, "-"});
        QVERIFY(process.waitForFinished(60000));
        // Compatibility normalisation turns the typesetter's ligatures back into letters.
        const QString text = QString::fromUtf8(process.readAllStandardOutput())
                                 .normalized(QString::NormalizationForm_KC)
                                 .simplified();
        // Each guide topic must appear by its title and by the first 40 characters of its first
        // paragraph. That fragment is simplified the same way as the extracted text, so line ends
        // and runs of blanks from the PDF layout do not break the match.
        for (const help::Topic& topic : help::guideTopics()) {
            QVERIFY2(text.contains(topic.title), qPrintable(topic.title));
            QVERIFY(text.contains(help::paragraphs(topic.text).first().left(40).simplified()));
        }
    }
};

QTEST_MAIN(TestHelpWindows)
#include "tst_help_windows.moc"

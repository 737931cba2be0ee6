// The seams in front of Qt's own dialogs: message boxes in Italian with one line break for each
// line-break pair of a text, and a file chooser whose "every file" entry lists every file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "platform/translations.h"

namespace {

// The texts of a box's buttons, without their shortcut marks, left to right.
QStringList buttonTexts(QMessageBox* box)
{
    QList<QAbstractButton*> buttons = box->buttons();
    // Sorting by x gives the order on screen, whatever order buttons() returns.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    QStringList texts;
    // An ampersand marks a shortcut in a button text; it is removed so the texts compare as shown.
    for (QAbstractButton* b : buttons) texts << b->text().remove(u'&');
    return texts;
}

}  // namespace

class TestPlatformDialogs : public QObject {
    Q_OBJECT

    // Shows the message for real and reads the box while it is up, then presses `answer`.
    QStringList shownBox(MessageKind kind, const QString& text, QMessageBox::StandardButton answer, QString* shownText,
                         bool* result)
    {
        QStringList texts;
        // The timer fires inside the modal loop that messages::show runs, while the box is the
        // active modal widget. If something else is active, the lambda does nothing and texts
        // stays empty.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts = buttonTexts(box);
            *shownText = box->text();
            // Clicking the chosen button closes the box, so show returns with that answer.
            box->button(answer)->click();
        });
        *result = messages::show(nullptr, kind, text);
        return texts;
    }

private slots:
    // The whole case fails when the Italian Qt translations cannot be installed, since the button
    // texts are compared in Italian.
    void initTestCase() { QVERIFY2(translations::installItalian(), "qtbase_it is not installed"); }

    void lineBreakPairsShowAsOneBreakEach_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Each LF CR or CR LF pair becomes one LF. "a\n\r\n\rb" holds two pairs, so it shows two
        // breaks.
        QTest::newRow("LF CR pairs") << "a\n\r\n\rb" << "a\n\nb";
        QTest::newRow("CR LF pairs") << "a\r\n\r\nb" << "a\n\nb";
        QTest::newRow("one pair each way") << "a\n\rb\r\nc" << "a\nb\nc";
        // A lone LF stays as it is, and a lone CR becomes an LF.
        QTest::newRow("lone breaks") << "a\nb\rc" << "a\nb\nc";
        // Two LFs in a row are not a pair, so both stay.
        QTest::newRow("two LF") << "a\n\nb" << "a\n\nb";
        QTest::newRow("no break") << "Pronto." << "Pronto.";
    }
    void lineBreakPairsShowAsOneBreakEach()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(messages::displayed(text), shown);
    }

    void boxesShowTheirButtonsInItalianAndTheTextWithOneEmptyLine()
    {
        QString shown;
        bool result = false;
        // A confirmation shows Sì and No, and answering No makes show return false.
        QCOMPARE(shownBox(MessageKind::Confirmation, "Si vuole esportare?\r\n\r\nAdesso?", QMessageBox::No, &shown, &result),
                 QStringList({"S\u00ec", "No"}));
        QCOMPARE(shown, QString("Si vuole esportare?\n\nAdesso?"));
        QVERIFY(!result);
        // An information box shows OK and Annulla.
        QCOMPARE(shownBox(MessageKind::Information, "Prima.\n\r\n\rSeconda.", QMessageBox::Cancel, &shown, &result),
                 QStringList({"OK", "Annulla"}));
        QCOMPARE(shown, QString("Prima.\n\nSeconda."));
        QVERIFY(result);  // the answer of an information box is never used
        // A plain box shows OK alone.
        QCOMPARE(shownBox(MessageKind::Plain, "Fatto.", QMessageBox::Ok, &shown, &result), QStringList{"OK"});
    }

    void everyFileFilterListsFilesWithoutADot()
    {
        // "*.*" becomes "*", also inside a list of patterns and in each filter of a ";;" list.
        // Filters without it are unchanged.
        QCOMPARE(file_dialogs::platformFilter("Tutti i file (*.*)"), QString("Tutti i file (*)"));
        QCOMPARE(file_dialogs::platformFilter("Documenti (*.pdf *.*);;Tutti (*.*)"), QString("Documenti (*.pdf *);;Tutti (*)"));
        QCOMPARE(file_dialogs::platformFilter("Immagini (*.png *.jpg)"), QString("Immagini (*.png *.jpg)"));

        QTemporaryDir dir;
        // Creates two empty files, one with no dot in its name, which "*.*" would hide.
        for (const char* name : {"LEGGIMI", "contratto.pdf"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFileDialog dialog(nullptr, "Selezionare il file da allegare:", dir.path(),
                           file_dialogs::platformFilter("Tutti i file (*.*)"));
        // The Qt dialog is used instead of the platform one, so its file model and list view exist
        // to inspect.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        auto* model = dialog.findChild<QFileSystemModel*>();
        auto* view = dialog.findChild<QListView*>("listView");
        QVERIFY(model && view);
        // The model loads the folder in the background, so the count is polled until both files
        // appear.
        QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
        QStringList listed;
        for (int r = 0; r < 2; ++r) listed << view->model()->index(r, 0, view->rootIndex()).data().toString();
        // Only which names are listed is compared, not the view's order.
        listed.sort();
        QCOMPARE(listed, QStringList({"LEGGIMI", "contratto.pdf"}));
    }
};

QTEST_MAIN(TestPlatformDialogs)
#include "tst_platform_dialogs.moc"

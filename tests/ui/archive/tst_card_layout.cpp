// Every card window on the smallest screen the office uses: 1366 x 768 with a taskbar leaves a
// window about 700 lines high. All fields fit, the toolbar captions show whole, and the fields
// that hold a town, a bank or a name show such a value whole.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <memory>

#include "app/register_windows.h"
#include "archive/card_window.h"
#include "ui_test_support.h"

namespace {

const QSize kScreen(1366, 700);

bool inside(QWidget* window, QWidget* w)
{
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->rect().contains(r);
}

}  // namespace

class TestCardLayout : public QObject {
    Q_OBJECT

private slots:
    void everyCardFitsTheScreenWithItsFieldsAndCaptionsWhole()
    {
        TestEnvironment env;
        int cards = 0;
        for (const RegisterEntry& entry : registerWindowTable()) {
            std::unique_ptr<QWidget> window(entry.create());
            auto* card = qobject_cast<CardWindow*>(window.get());
            if (!card) continue;
            ++cards;
            const QString name = card->objectName();
            card->resize(kScreen);
            card->show();
            QVERIFY(QTest::qWaitForWindowExposed(card));
            // A card reached through a start panel (the schedule's year) is opened as the user does.
            if (auto* open = card->findChild<QAbstractButton*>("btnApri"); open && open->isVisible()) open->click();
            QVERIFY2(card->minimumSizeHint().width() <= kScreen.width(), qPrintable(name));
            QVERIFY2(card->minimumSizeHint().height() <= kScreen.height(), qPrintable(name));
            for (const FieldDef& f : card->layout().fields()) {
                if (f.kind == FieldKind::Hidden) continue;
                QWidget* field = card->control(QString::fromLatin1(f.name));
                QVERIFY2(field && field->isVisible() && inside(card, field), qPrintable(name + ' ' + f.name));
            }
            for (QToolButton* tool : card->findChildren<QToolButton*>()) {
                if (tool->toolButtonStyle() != Qt::ToolButtonTextUnderIcon) continue;
                QVERIFY2(tool->width() >= tool->sizeHint().width(), qPrintable(name + ' ' + tool->objectName()));
            }
        }
        QVERIFY(cards >= 4);
    }

    void staffFieldsShowATownABankAndANameWhole()
    {
        TestEnvironment env;
        std::unique_ptr<QWidget> window;
        for (const RegisterEntry& entry : registerWindowTable()) {
            window.reset(entry.create());
            if (window->objectName() == "TfrmIstruttori") break;
        }
        auto* card = qobject_cast<CardWindow*>(window.get());
        QVERIFY(card);
        card->resize(kScreen);
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        const QStringList typical = {"San Giovanni in Persiceto", "Banca Popolare di Sondrio", "Dell'Acqua Bianchi Maria"};
        for (const char* name : {"txtComuneRes", "txtComuneNasc", "txtBanca", "txtIntestatario", "txtCognome", "txtNome"}) {
            auto* field = qobject_cast<QLineEdit*>(card->control(name));
            QVERIFY(field);
            for (const QString& value : typical) {
                // Room for the value beside the border and the inner margins of the field.
                QVERIFY2(field->fontMetrics().horizontalAdvance(value) + 20 <= field->width(),
                         qPrintable(QString(name) + ": " + value));
            }
        }
    }
};

QTEST_MAIN(TestCardLayout)
#include "tst_card_layout.moc"

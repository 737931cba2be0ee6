// The date picker driven through a small card whose date field is filled only from the calendar.
#include <QCalendarWidget>
#include <QLineEdit>
#include <QTimer>
#include <array>
#include <functional>

#include "archive/card_window.h"
#include "archive/date_picker.h"
#include "ui_test_support.h"

namespace {

// The card's record has two fields: txtDescrizione and the date field txtDataSca, which holds a
// dd/MM/yyyy text such as "15/06/2026".
const std::array kFields = {FieldDef{"txtDescrizione", 50}, FieldDef{"txtDataSca", 10}};
// The card description keeps a pointer to kLayout, so this layout lives at namespace scope and
// outlasts every card built in the tests.
const RecordLayout kLayout(kFields);

CardDescription describe()
{
    CardDescription d;
    d.className = QStringLiteral("TfrmProva");
    d.title = QStringLiteral(" Prova");
    d.archiveName = QStringLiteral("Prova.pro");
    d.layout = &kLayout;
    d.firstField = QStringLiteral("txtDescrizione");
    d.sections = {{QString(), 0, {{{"txtDescrizione"}, {"txtDataSca"}}}}};
    // The picker writes a chosen date only into a field whose tag matches its own. The "own tag"
    // row of the import test passes exactly "datasca".
    d.dateFields = {{QStringLiteral("txtDataSca"), QStringLiteral("datasca")}};
    return d;
}

// Runs `act` on the picker as soon as it is shown modally; records whether one opened.
void onPicker(bool* opened, std::function<void(TfrmCalendario*)> act)
{
    // A zero-delay timer fires at the next pass of an event loop. Once the key click opens the
    // picker modally, that pass happens inside the picker's own loop, so the lambda finds the
    // picker as the active modal widget.
    QTimer::singleShot(0, [=] {
        auto* picker = qobject_cast<TfrmCalendario*>(QApplication::activeModalWidget());
        *opened = picker != nullptr;
        if (!picker) return;
        act(picker);
        // Closing a picker the action left open ends its modal loop. Without this, the key click
        // would never return and the test would hang.
        if (picker->isVisible()) picker->reject();
    });
}

}  // namespace

class TestDatePicker : public QObject {
    Q_OBJECT
private slots:
    void keysInTheDateField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("expected");
        // The digit never reaches the field. btnImportaData writes back the date the picker opens
        // on, 15/06/2026, the same date the import test checks.
        QTest::newRow("digit opens, digit not typed") << int(Qt::Key_5) << true << "15/06/2026";
        QTest::newRow("enter opens") << int(Qt::Key_Return) << true << "15/06/2026";
        // Backspace and Delete clear the field without opening a picker, so onPicker is not armed
        // here and opened must stay false.
        QTest::newRow("backspace empties") << int(Qt::Key_Backspace) << false << "";
        QTest::newRow("delete empties") << int(Qt::Key_Delete) << false << "";
    }
    void keysInTheDateField()
    {
        QFETCH(int, key);
        QFETCH(bool, opens);
        QFETCH(QString, expected);
        TestEnvironment env;
        CardWindow card(describe());
        card.show();
        // A date that differs from the picker's opening date, so the test can tell whether the
        // field was overwritten, cleared or kept.
        card.setText(QStringLiteral("txtDataSca"), QStringLiteral("01/01/2020"));
        bool opened = false;
        if (opens) onPicker(&opened, [](TfrmCalendario* p) { clickOn(p, QStringLiteral("btnImportaData")); });
        auto* field = child<QLineEdit>(&card, QStringLiteral("txtDataSca"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(opened, opens);
        QCOMPARE(field->text(), expected);
    }

    void cancelKeepsTheDate()
    {
        TestEnvironment env;
        CardWindow card(describe());
        card.show();
        card.setText(QStringLiteral("txtDataSca"), QStringLiteral("01/01/2020"));
        bool opened = false;
        onPicker(&opened, [](TfrmCalendario* p) {
            child<QCalendarWidget>(p, QStringLiteral("calAppuntamenti"))->setSelectedDate(QDate(2027, 3, 4));
            clickOn(p, QStringLiteral("btnAnnulla"));
        });
        // A letter key also opens the picker; nothing typed reaches the field.
        QTest::keyClick(child<QLineEdit>(&card, QStringLiteral("txtDataSca")), Qt::Key_A);
        QVERIFY(opened);
        QCOMPARE(card.text(QStringLiteral("txtDataSca")), QStringLiteral("01/01/2020"));
    }

    void importWritesTheChosenDateIntoTheTaggedField_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("closes");
        QTest::newRow("own tag") << "datasca" << "04/03/2027" << true;
        // The tag is compared as given, so "datasca " with a trailing blank matches no field:
        // nothing is written and the picker stays open.
        QTest::newRow("tag is not trimmed") << "datasca " << "" << false;
        QTest::newRow("unknown tag") << "allievi" << "" << false;
    }
    void importWritesTheChosenDateIntoTheTaggedField()
    {
        QFETCH(QString, tag);
        QFETCH(QString, expected);
        QFETCH(bool, closes);
        TestEnvironment env;
        CardWindow card(describe());
        // Built directly rather than through a key in the card, so show() returns at once and the
        // test can drive the calendar itself.
        TfrmCalendario picker(&card, tag);
        picker.show();
        auto* calendar = child<QCalendarWidget>(&picker, QStringLiteral("calAppuntamenti"));
        QCOMPARE(calendar->selectedDate(), QDate(2026, 6, 15));
        QCOMPARE(calendar->yearShown(), 2026);
        QCOMPARE(calendar->monthShown(), 6);
        calendar->setSelectedDate(QDate(2027, 3, 4));
        clickOn(&picker, QStringLiteral("btnImportaData"));
        QCOMPARE(card.text(QStringLiteral("txtDataSca")), expected);
        QCOMPARE(picker.isVisible(), !closes);
    }
};

QTEST_MAIN(TestDatePicker)
#include "tst_date_picker.moc"

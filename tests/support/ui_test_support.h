#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "archive/record_layout.h"
#include "platform/messages.h"
#include "text/cp1252.h"

// The opening of an exported data cell: marked as text for the spreadsheet programs.
inline const QByteArray kDataCell = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";

// A text field as the archive stores it: its length byte, its bytes, zeros up to its capacity.
inline QByteArray storedField(const QByteArray& bytes, int capacity)
{
    return char(bytes.size()) + bytes + QByteArray(capacity - bytes.size(), '\0');
}

// The names of a layout's text fields in record order: the order of a card's Enter ring.
template <typename Fields>
QStringList textFieldNames(const Fields& fields)
{
    QStringList out;
    for (const FieldDef& f : fields)
        if (f.kind == FieldKind::Text) out << QString::fromLatin1(f.name);
    return out;
}

// A value for every text field of a layout, as long as the field holds, with an accented
// letter and the euro sign: a card filled to the brim.
template <typename Fields>
QMap<QString, QString> fullValues(const Fields& fields)
{
    QMap<QString, QString> values;
    for (const FieldDef& f : fields) {
        const QString name = QString::fromLatin1(f.name);
        if (f.kind != FieldKind::Flag) values[name] = (name + QStringLiteral("-\u00e0\u20ac-") + QString(300, 'Z')).left(f.capacity);
    }
    return values;
}

// The text fields of a stored record that do not hold their value as the archive stores it.
template <typename Fields>
QStringList fieldsNotHolding(const QByteArray& record, const Fields& fields, const QMap<QString, QString>& values)
{
    QStringList wrong;
    int offset = 0;
    for (const FieldDef& f : fields) {
        const QString name = QString::fromLatin1(f.name);
        if (f.kind != FieldKind::Flag && record.mid(offset, f.capacity + 1) != storedField(cp1252::encode(values[name]), f.capacity))
            wrong << name;
        offset += f.capacity + 1;
    }
    return wrong;
}

// A program folder of its own for one test, with messages and shell calls recorded and the
// clock fixed at 15/06/2026 10:30:00. Everything is restored when it goes out of scope.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();

    QString folder() const { return dir_.path(); }
    QString path(const QString& fileName) const;
    QByteArray readFile(const QString& fileName) const;
    void writeFile(const QString& fileName, const QByteArray& bytes) const;

    // The messages shown since the last call.
    std::vector<messages::Shown> messages();
    // The texts of the messages shown since the last call.
    QStringList messageTexts();
    // The targets handed to the shell since the last call.
    QStringList shellTargets();

private:
    QTemporaryDir dir_;
};

// The child of `root` with that objectName; fails the test when there is none.
template <typename T = QWidget>
T* child(QWidget* root, const QString& name)
{
    T* w = root->findChild<T*>(name);
    if (!w) qFatal("no control named %s", qPrintable(name));
    return w;
}

// Clicks the button of that objectName.
void clickOn(QWidget* root, const QString& name);
// Gives the focus to the control and types the text, as a user would.
void typeInto(QWidget* root, const QString& name, const QString& text);
// The name of the control that has the focus in the window of `root`.
QString focusName(QWidget* root);

// Runs `drive` on the modal window of that class and name, a child of `owner`, as soon as it is
// shown; `open` shows it. True when the window was shown and is gone again afterwards.
template <typename Window>
bool whileShown(QWidget* owner, const QString& name, const std::function<void()>& open,
                const std::function<void(Window*)>& drive)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* window = owner->findChild<Window*>(name);
        if (!window || !window->isVisible() || !window->isModal()) return;
        seen = true;
        drive(window);
    });
    open();
    return seen && !owner->findChild<Window*>(name);
}

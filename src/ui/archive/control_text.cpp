/*
 * Reads and writes the text of a card control by trying, in turn, a line edit, a combo box, a
 * label, a plain text edit and choice buttons through qobject_cast. get and set find the control
 * by object name below a root widget and pass it to textOf and setTextOf.
 */
#include "control_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "widgets/choice_buttons.h"
#include "widgets/line_edits.h"

namespace control_text {

QString get(const QWidget* root, const QString& name)
{
    const QWidget* w = root->findChild<QWidget*>(name);
    // get also accepts the root itself when it carries the name and no descendant does; a null
    // control fails every cast and yields an empty string.
    if (!w && root->objectName() == name) w = root;
    return textOf(w);
}

QString textOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* c = qobject_cast<const ChoiceButtons*>(w)) return c->choice();
    return QString();
}

bool set(QWidget* root, const QString& name, const QString& text)
{
    return setTextOf(root->findChild<QWidget*>(name), text);
}

bool setTextOf(QWidget* w, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        line_edits::setTextWhole(e, text);
        // The cursor goes back to 0 so that a long value shows its beginning.
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An exact match is selected; otherwise an editable box takes the text as typed and a
        // fixed one is left with no selection (index -1).
        const int index = c->findText(text, Qt::MatchExactly);
        if (index >= 0) c->setCurrentIndex(index);
        else if (c->isEditable()) c->setEditText(text);
        else c->setCurrentIndex(-1);
        if (QLineEdit* e = c->lineEdit()) e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    } else if (auto* c = qobject_cast<ChoiceButtons*>(w)) {
        c->setChoice(text);
    } else {
        // A null widget or an unknown kind is left untouched and reported as false.
        return false;
    }
    return true;
}

}  // namespace control_text

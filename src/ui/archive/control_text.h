#pragma once

#include <QString>

class QWidget;

// The text of a card control, whatever its kind: a text field, an editable combo box, a choice of
// radio buttons or a (hidden) label. Dialogs use these to read and fill the controls of the card
// that opened them. A value set here is shown whole and from its first character (a long town
// name shows its beginning, not its end).
namespace control_text {

QString get(const QWidget* root, const QString& name);
// Sets the text; false when `root` has no such control.
bool set(QWidget* root, const QString& name, const QString& text);

// The same for a control already at hand.
QString textOf(const QWidget* control);
bool setTextOf(QWidget* control, const QString& text);

}  // namespace control_text

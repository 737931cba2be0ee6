#pragma once

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QButtonGroup;
class QRadioButton;

// A choice among a few radio buttons, at most one checked, whose value is the text of the checked
// button ("" when none is). Setting a text that no button carries clears them all. The focus
// goes to the first button.
class ChoiceButtons : public QWidget {
    Q_OBJECT
public:
    // Each button: its objectName and its text.
    ChoiceButtons(const std::vector<std::pair<QString, QString>>& buttons, QWidget* parent = nullptr);

    QString choice() const;
    void setChoice(const QString& text);

private:
    QButtonGroup* group_;
};

#include "choice_buttons.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {
// The value a button stands for, kept apart from its caption, which a style may decorate.
const char* const kValue = "choiceValue";
}  // namespace

ChoiceButtons::ChoiceButtons(const std::vector<std::pair<QString, QString>>& buttons, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    for (const auto& [name, text] : buttons) {
        auto* button = new QRadioButton(text, this);
        button->setObjectName(name);
        button->setProperty(kValue, text);
        group_->addButton(button);
        row->addWidget(button);
        if (!focusProxy()) setFocusProxy(button);
    }
    row->addStretch();
}

QString ChoiceButtons::choice() const
{
    const QAbstractButton* checked = group_->checkedButton();
    return checked ? checked->property(kValue).toString() : QString();
}

void ChoiceButtons::setChoice(const QString& text)
{
    // An exclusive group never lets the last checked button go: clear it with exclusivity off.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons()) button->setChecked(button->property(kValue).toString() == text);
    group_->setExclusive(true);
}

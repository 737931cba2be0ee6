#include "control_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace control_text {
namespace {

// Gives a field back its typing limit once text set whole beyond it is shortened again.
class LimitRestorer : public QObject {
public:
    static constexpr const char* kName = "limitRestorer";

    LimitRestorer(QLineEdit* edit, int limit) : QObject(edit), limit_(limit)
    {
        setObjectName(QLatin1String(kName));
        connect(edit, &QLineEdit::textChanged, this, [edit, this](const QString& text) {
            if (edit->maxLength() > limit_ && text.size() < edit->maxLength())
                edit->setMaxLength(std::max(limit_, int(text.size())));
        });
    }

private:
    int limit_;
};

// Qt cuts text to the field's maximum length as it is set; a value handed in by the program
// (a loaded or picked value, an amount) is shown whole and cut only when the card is stored.
void setWhole(QLineEdit* edit, const QString& text)
{
    if (text.size() > edit->maxLength()) {
        if (!edit->findChild<QObject*>(QLatin1String(LimitRestorer::kName), Qt::FindDirectChildrenOnly))
            new LimitRestorer(edit, edit->maxLength());
        edit->setMaxLength(int(text.size()));
    }
    edit->setText(text);
}

}  // namespace

QString get(const QWidget* root, const QString& name)
{
    const QWidget* w = root->findChild<QWidget*>(name);
    if (!w && root->objectName() == name) w = root;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    return QString();
}

bool set(QWidget* root, const QString& name, const QString& text)
{
    QWidget* w = root->findChild<QWidget*>(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        setWhole(e, text);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int index = c->findText(text, Qt::MatchExactly);
        if (index >= 0) c->setCurrentIndex(index);
        else if (c->isEditable()) c->setEditText(text);
        else c->setCurrentIndex(-1);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
    } else {
        return false;
    }
    return true;
}

}  // namespace control_text

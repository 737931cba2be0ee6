#include "line_edits.h"

#include <QLineEdit>
#include <algorithm>

namespace line_edits {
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
}  // namespace

QString withoutControlCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\t') out += u' ';
        else if (c.category() != QChar::Other_Control) out += c;
    }
    return out;
}

void dropControlCharacters(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        const QString clean = withoutControlCharacters(text);
        if (clean == text) return;
        // The cursor stays after the same character it followed.
        const int cursor = int(withoutControlCharacters(text.left(edit->cursorPosition())).size());
        edit->setText(clean);
        edit->setCursorPosition(cursor);
    });
}

void setTextWhole(QLineEdit* edit, const QString& text)
{
    if (text.size() > edit->maxLength()) {
        if (!edit->findChild<QObject*>(QLatin1String(LimitRestorer::kName), Qt::FindDirectChildrenOnly))
            new LimitRestorer(edit, edit->maxLength());
        edit->setMaxLength(int(text.size()));
    }
    edit->setText(text);
}

int cursorAfterRewrite(const QLineEdit* edit, const QString& normalised)
{
    // Blanks removed in front of the cursor move it left by as many characters.
    const qsizetype lead = std::max<qsizetype>(0, edit->text().indexOf(normalised, 0, Qt::CaseInsensitive));
    return int(std::clamp<qsizetype>(edit->cursorPosition() - lead, 0, normalised.size()));
}

}  // namespace line_edits

#pragma once

#include <QString>

class QLineEdit;

namespace line_edits {

// Qt cuts text to a field's maximum length as it is set. A value handed in by the program (a
// loaded or picked value, a text to check) is shown whole instead: the limit is raised to fit it
// and comes back as the user shortens the text; the card cuts it to capacity when it is stored.
void setTextWhole(QLineEdit* edit, const QString& text);

// Text typed or pasted into a one-line field drops control characters (a tab becomes a blank):
// line breaks and the like would be stored inside the text and break list lines, exports and
// prints. Text the program sets, such as a value loaded from an archive, is left as it is.
void dropControlCharacters(QLineEdit* edit);

// The text without control characters, a tab turned into a blank.
QString withoutControlCharacters(const QString& text);

// Where the cursor of a field the user is typing in belongs once its text is replaced by its
// normalised form (trimmed, upper-cased): where it stood in the text.
int cursorAfterRewrite(const QLineEdit* edit, const QString& normalised);

}  // namespace line_edits

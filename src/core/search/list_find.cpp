#include "list_find.h"

#include "list_lines.h"
#include "text/text_rules.h"

namespace list_find {

Outcome find(int count, const std::function<QStringView(int)>& lineAt, int selected, const QString& typed,
             QString& last)
{
    Outcome outcome;
    if (count <= 0) {
        outcome.emptyList = true;
        return outcome;
    }
    // With nothing selected the first line becomes the selected one, found or not.
    const int current = (selected >= 0 && selected < count) ? selected : 0;
    const QString s = text::lowerAscii(typed);

    int result = -1;
    int start = current;
    if (s != last) {
        // A new text: the search starts over at line 0, which is tested first.
        start = 0;
        if (list_text::containsLowered(lineAt(0), s)) result = 0;
    }
    for (int i = start; result < 0;) {
        i = (i + 1) % count;
        if (list_text::containsLowered(lineAt(i), s)) result = i;
        if (i == start) break;  // the start line is tested last
    }
    last = s;
    outcome.found = result >= 0;
    outcome.selection = outcome.found ? result : current;
    return outcome;
}

Outcome find(const ListLines& lines, int selected, const QString& typed, QString& last)
{
    return find(lines.count(), [&lines](int i) { return lines.line(i); }, selected, typed, last);
}

}  // namespace list_find

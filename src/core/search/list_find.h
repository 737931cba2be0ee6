#pragma once

#include <QString>
#include <QStringView>
#include <functional>

class ListLines;

// Find in list (the Trova button of every list window): the next line, after the selected one
// and wrapping around, whose lower-cased text contains the lower-cased find text. Pressing Trova
// again with the same text moves on to the next such line; a new text starts again from line 0,
// which is tested first.
namespace list_find {

struct Outcome {
    bool emptyList = false;  // the list has no lines: the window says so, nothing else happens
    bool found = false;
    int selection = -1;      // the line to select afterwards (unchanged when nothing was found)
};

// `selected` is the selected line, or -1 when none is; `last` is the window's remembered find
// text, which this updates. Only the letters A to Z are lower-cased; the text is not trimmed, and
// an empty text matches nothing.
Outcome find(int count, const std::function<QStringView(int)>& lineAt, int selected, const QString& typed,
             QString& last);
Outcome find(const ListLines& lines, int selected, const QString& typed, QString& last);

inline const QString kEmptyListMessage =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

}  // namespace list_find

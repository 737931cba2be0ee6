#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "archive/record_layout.h"

namespace exporting {
struct Member;
}

// What a card window is made of, as data: its archive and record layout, how its fields are
// laid out, which fields are mandatory, how its text fields behave, and its own buttons.

// One place in a row of the form: a field (with its caption above it) and, optionally, a small
// button right of it; or a button alone.
struct CardCell {
    CardCell(QString fieldName, int stretchFactor = 1, QString buttonName = QString())
        : field(std::move(fieldName)), stretch(stretchFactor), button(std::move(buttonName))
    {
    }
    QString field;   // control name of a layout field, or empty for a button alone
    int stretch;
    QString button;  // control name of a button beside the field (imp..., btn...)
};

// A hidden field (FieldKind::Hidden) placed in a section shows as a label of text set by the program.
struct CardSection {
    QString title;   // empty: a frame without a title
    int column = 0;  // 0: full width; 1: left half; 2: right half
    std::vector<std::vector<CardCell>> rows;
};

// A button of the card beyond the common toolbar.
struct CardButton {
    QString name;
    QString caption;    // the toolbar caption, or the text of a push button in the form
    QString icon;       // freedesktop icon name
    QString hint;       // status-line hint
    bool inToolbar = false;
};

struct MandatoryField {
    QString field;
    QString message;
};

enum class FocusHighlight {
    Filled,  // light-blue fields, yellow while focused
    Frame,   // a yellow frame behind the focused field
};

struct CardDescription {
    QString className;
    QString title;
    QString archiveName;  // file in the program's folder
    const RecordLayout* layout = nullptr;
    QString firstField;
    FocusHighlight highlight = FocusHighlight::Filled;
    std::vector<CardSection> sections;
    int leftColumnPercent = 50;      // the left half's share of the width, where sections sit side by side
    QStringList enterChain;          // the Enter ring; empty: every text field in record order
    QStringList upperCaseFields;     // trimmed and upper-cased after every key
    QStringList trimmedFields;       // trimmed after every key
    QStringList digitFields;         // typed characters other than digits are dropped
    QStringList amountFields;        // digits and the comma only; normalised on leaving the field
    QMap<QString, QString> dateFields;  // filled only through the date picker: field -> picker tag
    std::vector<MandatoryField> mandatory;  // in the order they are checked
    bool canDuplicate = false;
    QString attachButton;            // "cmdFile", "cmdAllega" or empty
    QString attachTag;               // the tag written into the attachments window
    std::vector<CardButton> buttons; // the card's own buttons
    QMap<QString, QString> hintOverrides;  // common toolbar hints that read differently here
    QMap<QString, QStringList> comboItems; // fields shown as editable drop-down lists
    // Fields shown as radio buttons (objectName, text), at most one chosen; the chosen text is stored.
    QMap<QString, std::vector<std::pair<QString, QString>>> choiceFields;
    QStringList listOnlyFields;      // drop-down lists that take only their entries: typing does nothing
    QString insertedMessage = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");  // after an append
    const exporting::Member* exportMember = nullptr;  // what cmdEsporta writes
    QString exportButton;            // the export button's name when not "cmdEsporta"; it then reads "Excel"
    QString readyText;               // the status line's first text when it is not the common one
};

#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class RecordLayout;

// One search window of the family, as data. Every register has one member; the one search window
// class (ui/search/search_window.h) shows any of them. A member says:
//
//   className    the window's objectName, e.g. "TfrmTrovaAllievi"
//   title        the window title, e.g. " Trova allievi in archivio"
//   archiveName  the archive file in the program's folder, e.g. "Allievi.pro"; or, when empty,
//   archiveLabel the control of the calling card that holds the archive's full path ("lblFile",
//                for the yearly archives of the protocol and the schedule)
//   layout       the record layout of that archive
//   filters      the filter fields in their Enter order: screen label and the record field searched
//   line         the result line: parts concatenated left to right (see LinePart)
//   printTitle   the title of the list print
//   tags         what a double click does for each caller's tag (see TagAction); a tag not in the
//                table lists cards, and a double click only closes the window
//
// Field names are the control names of the source register's card, which are the field names of
// its RecordLayout. Example, the staff member:
//
//   SearchMember m;
//   m.className = "TfrmTrovaIstruttori"; m.title = " Trova dipendenti in archivio";
//   m.archiveName = "Dipendenti.pro"; m.layout = &staff::layout();
//   m.filters = {{"Cognome:", "txtCognome"}, {"Nome:", "txtNome"}, ...};
//   m.line = {col({"txtCognome", "txtNome"}, 28), lit("  C.F. "), col("txtCodFisc", 16), ...,
//             lit("  Note: "), col("txtNote")};
//   m.printTitle = "Riepilogo dipendenti in archivio";
//   m.tags = {TagAction::loadCard("istruttori"),
//             TagAction::copy("allievi", {{"txtResponsabile", {"txtCognome", "txtNome"}}}),
//             TagAction::copy("corsi_docenti", {{"txtDocenti", {"txtCognome", "txtNome"}, CopyMode::Append}}),
//             ...};
namespace search {

struct SearchFilter {
    QString label;  // the caption beside the filter field, e.g. "Codice corso:"
    QString field;  // the record field it searches, e.g. "txtCodiceCor"
};

// A part of a result line: either a fixed text, or the value of one or more record fields. Each
// value is the stored text trimmed; several values are joined with one blank. With a width, the
// value is padded with blanks on the right to that width and then cut to it, so columns line up;
// the last value of a line has no width and is taken whole.
struct LinePart {
    QString text;        // a fixed text (when `fields` is empty)
    QStringList fields;  // the record fields of a value
    int width = 0;       // 0: the value as it is
};

inline LinePart lit(const QString& text) { return LinePart{text, {}, 0}; }
inline LinePart col(const QString& field, int width = 0) { return LinePart{{}, {field}, width}; }
inline LinePart col(std::initializer_list<QString> fields, int width = 0) { return LinePart{{}, QStringList(fields), width}; }

enum class CopyMode {
    Replace,  // the target receives the value
    Append,   // the target, trimmed, + ", " + the value; the value alone when the target is blank
};

// One field a picker copies into the calling card: the target control of the calling card
// receives the source fields of the chosen record, each trimmed and joined with one blank.
struct FieldCopy {
    QString target;
    QStringList sources;
    CopyMode mode = CopyMode::Replace;
};

// What a double click does for one tag. The tag is compared, trimmed, exactly (letter case
// included) with the trimmed text the caller wrote into the window's lblMemory.
struct TagAction {
    QString tag;
    bool loadsCard = false;         // the register's own tag: the whole card is loaded with its position
    std::vector<FieldCopy> copies;  // another card's tag: these fields are copied into it

    static TagAction loadCard(const QString& tag) { return TagAction{tag, true, {}}; }
    static TagAction copy(const QString& tag, std::vector<FieldCopy> copies) { return TagAction{tag, false, std::move(copies)}; }
};

struct SearchMember {
    QString className;
    QString title;
    QString archiveName;
    QString archiveLabel;
    const RecordLayout* layout = nullptr;
    std::vector<SearchFilter> filters;
    std::vector<LinePart> line;
    QString printTitle;
    std::vector<TagAction> tags;

    // The action for a caller's tag (compared trimmed and exactly), or nullptr for a tag this
    // window does not know.
    const TagAction* actionFor(const QString& tag) const;
};

}  // namespace search

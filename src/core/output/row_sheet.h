#pragma once

#include <QString>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "report_model.h"

// A card printed on paper as a sheet of rows: one A4 portrait page with a title box, framed
// label/value rows one every 5 mm with a vertical rule "linColonna" between labels and values, and
// a gold footer "txtCalce" with the date and time of printing. The value boxes carry the names of
// the card controls that fill them; a row may join the texts of two controls.
namespace row_sheet {

struct Row {
    const char* label;        // UTF-8
    const char* box;          // the name of the value box
    const char* field;        // the card control whose text fills it
    const char* joined = "";  // a second control whose text follows the first after the separator
    const char* separator = " ";  // UTF-8
};

// What tells one sheet from another; the rest of the layout is common. The rows are those of a
// table that lives as long as the program.
struct Sheet {
    QString reportName;
    QString title;  // the text of the title box "txtTitolo"
    std::span<const Row> rows;
    double labelWidthMm;
    double footerTopMm;
};

// Gives the text of the card control of a name.
using ControlText = std::function<QString(const QString&)>;

// The name of the label box of a row: "tit" followed by the value box's name without "txt".
QString labelName(const Row& row);

// The page template, with its fixed title and labels and empty values.
report::ReportTemplate makeTemplate(const Sheet& sheet);

// The value of every row in order, keyed by the value box's name: the trimmed text of the control,
// or the trimmed texts of the two controls joined by the row's separator.
std::vector<std::pair<QString, QString>> rowValues(const Sheet& sheet, const ControlText& controlText);

// Fills the sheet's template: portrait, every row in order, then the footer "txtCalce".
void fill(report::ReportTemplate& page, const Sheet& sheet, const ControlText& controlText);

}  // namespace row_sheet

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "archive/record_layout.h"
#include "sheet_rows.h"
#include "spreadsheet.h"

// One spreadsheet export: which archive it reads, which file and sheet it writes, and its columns.
// Every export window is the same window fed by one of these descriptions.
namespace exporting {

// A piece of a cell: the trimmed text of a record field, or a literal text.
struct Part {
    enum Kind { Field, Literal } kind = Field;
    QString text;  // the field's control name, or the literal
};
inline Part field(const char* name) { return {Part::Field, QString::fromLatin1(name)}; }
inline Part literal(const QString& text) { return {Part::Literal, text}; }

struct Column {
    QString title;
    int width = 0;
    std::vector<Part> parts;  // the cell is the parts joined in order
    QString gridTitle;        // the grid's heading when it differs from the file's
    std::function<QString(const Record&)> compute;  // a cell computed from the whole record instead of parts

    QString gridHeading() const { return gridTitle.isEmpty() ? title : gridTitle; }
};

// A column of parts, and the usual column of one field.
inline Column column(const QString& title, int width, std::vector<Part> parts, const QString& gridTitle = QString())
{
    Column c;
    c.title = title;
    c.width = width;
    c.parts = std::move(parts);
    c.gridTitle = gridTitle;
    return c;
}
inline Column column(const QString& title, int width, const char* source)
{
    return column(title, width, {field(source)});
}

struct Member {
    QString windowClass;  // the export window's name, also its help topic's caller
    QString caption;      // the window's title
    QString archiveName;  // the source archive in the program's folder (a window may be given another path)
    const RecordLayout* layout = nullptr;
    QString fileName;     // the spreadsheet file in the program's folder
    QString sheetName;
    std::vector<Column> columns;
    // A member that shows only some records, in an order of its own: the records it keeps, and the
    // text its rows are sorted by, ascending, equal keys keeping their reading order. Unset: every
    // record, in the archive's order.
    std::function<bool(const Record&)> keep;
    std::function<QString(const Record&)> sortKey;
};

// The text of one cell of a record.
QString cellText(const Column& column, const Record& record);

// The cells of one record, one per column.
QStringList rowOf(const Member& member, const Record& record);

// The rows of the records of the archive at `archivePath` that the member keeps, one cell per
// column with the text of cellText(), numbered in reading order, in the member's order. The archive
// is read once, in ranges read at once on the machine's cores, and each row is built from the
// stored bytes, without a string per cell. The archive is created empty when missing. A failure
// while reading ends the rows silently with those read so far.
SheetRows readRows(const Member& member, const QString& archivePath);

// The file's headings: the columns' titles and widths.
QList<spreadsheet::Heading> headings(const Member& member);

}  // namespace exporting

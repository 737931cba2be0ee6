#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The spreadsheet file of the exports: an HTML table with the Office and Excel namespaces and an
// embedded worksheet description, which spreadsheet programs open as a one-sheet workbook.
// Windows-1252, one byte per character, no byte-order mark, no line breaks anywhere.
namespace spreadsheet {

struct Heading {
    QString title;
    int width = 0;
};

// A text with "&", "<" and ">" written as entities, so every cell shows exactly its text and
// no cell text can break the table.
QString escaped(const QString& text);

// The whole file: the document head with the sheet name, the heading row, one row per entry of
// `rows` (each cell trimmed and marked as text), and the closing tags.
QByteArray document(const QString& sheetName, const QList<Heading>& headings, const QList<QStringList>& rows);

// Writes the document to `path`, replacing any file of that name only once the whole document is
// written. Returns false when the file cannot be written.
bool write(const QString& path, const QString& sheetName, const QList<Heading>& headings,
           const QList<QStringList>& rows);

}  // namespace spreadsheet

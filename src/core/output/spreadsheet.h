#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "sheet_rows.h"

// The spreadsheet file of the exports: an HTML table with the Office and Excel namespaces and an
// embedded worksheet description, which spreadsheet programs open as a one-sheet workbook.
// Windows-1252, one byte per character, no byte-order mark, no line breaks anywhere.
namespace spreadsheet {

struct Heading {
    QString title;
    int width = 0;
};

// Receives the document piece by piece, in order; returns false when it cannot take a piece.
using Sink = std::function<bool(QByteArrayView bytes)>;
// Told, every few thousand rows and at the end, how many rows are written so far.
using Progress = std::function<void(int rowsWritten)>;

// A text with "&", "<" and ">" written as entities, so every cell shows exactly its text and
// no cell text can break the table.
QString escaped(const QString& text);

// The whole file, handed to `sink` in pieces of about a megabyte: the document head with the sheet
// name, the heading row, one row per row of `rows` (each cell trimmed and marked as text), and the
// closing tags.
// Returns false as soon as the sink refuses a piece.
bool stream(const QString& sheetName, const QList<Heading>& headings, const SheetRows& rows, const Sink& sink,
            const Progress& progress = {});

// The whole file as one block of bytes.
QByteArray document(const QString& sheetName, const QList<Heading>& headings, const SheetRows& rows);
QByteArray document(const QString& sheetName, const QList<Heading>& headings, const QList<QStringList>& rows);

// Writes the document to `path`, replacing any file of that name only once the whole document is
// written. Returns false when the file cannot be written.
bool write(const QString& path, const QString& sheetName, const QList<Heading>& headings, const SheetRows& rows,
           const Progress& progress = {});
bool write(const QString& path, const QString& sheetName, const QList<Heading>& headings,
           const QList<QStringList>& rows);

}  // namespace spreadsheet

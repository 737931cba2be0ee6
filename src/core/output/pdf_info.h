#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

// The document properties of the PDF files the program writes.
namespace pdf_info {

struct Properties {
    QString title;
    QString subject;
    QString author;
    QString creator;
    QString producer;
};

// A finished PDF document with these properties, given by appending an incremental update: a
// new document information dictionary and a cross-reference section that points to it. The
// bytes of `pdf` stay as they are at the start. Nothing when `pdf` is not a PDF this can read.
std::optional<QByteArray> withProperties(const QByteArray& pdf, const Properties& properties, const QDateTime& created);

// Gives a finished PDF file these properties by appending an incremental update: a new document
// information dictionary and a cross-reference section that points to it. The bytes already in
// the file stay as they are; the file is replaced whole, so a failure leaves it as it was.
// Returns false when the file is not a PDF this can read or cannot be written.
bool appendProperties(const QString& path, const Properties& properties, const QDateTime& created);

// The same properties as an XMP metadata packet, for readers that prefer it to the dictionary.
QByteArray xmpPacket(const Properties& properties);

// A PDF text string: plain ASCII in parentheses with "(", ")" and "\" escaped, anything else
// as UTF-16 with a byte-order mark in hexadecimal.
QByteArray pdfString(const QString& text);

}  // namespace pdf_info

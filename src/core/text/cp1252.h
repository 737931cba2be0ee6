#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page, in which every text of the archives and settings files is stored:
// one byte per character.
namespace cp1252 {

// The character a byte stands for. The five bytes the code page leaves undefined
// (81 8D 8F 90 9D) map to the control characters of the same value, so every byte round-trips.
QChar toUnicode(unsigned char byte);

// The byte for a character; '?' for a character the code page cannot hold.
unsigned char fromUnicode(QChar c);

// Whether the code page holds the character (fromUnicode gives its own byte, not '?').
bool holds(QChar c);

QString decode(const char* data, int length);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), int(bytes.size())); }
QByteArray encode(const QString& text);

}  // namespace cp1252

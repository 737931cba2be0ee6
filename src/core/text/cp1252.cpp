/*
 * Translates between Windows-1252 bytes and Qt characters, one byte for one character. toUnicode
 * and fromUnicode map single values through the 32-entry table for bytes 0x80 to 0x9F and pass
 * every other value straight through. decode and encode apply them across a whole buffer, and
 * holds asks fromUnicode whether a character has a byte of its own.
 */
#include "cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QChar toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

unsigned char fromUnicode(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    // A linear search of the table for the character; one found nowhere falls through to '?'.
    for (int i = 0; i < int(kHigh.size()); ++i)
        if (kHigh[i] == u) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

// '?' is tested directly because fromUnicode returns the same '?' for characters it cannot hold.
bool holds(QChar c) { return c == u'?' || fromUnicode(c) != '?'; }

QString decode(const char* data, int length)
{
    // Sized to length up front and filled in place, since each byte yields exactly one character.
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < length; ++i) out[i] = toUnicode(static_cast<unsigned char>(data[i]));
    return text;
}

QByteArray encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the Basic Multilingual Plane is one "?" in the file, not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        bytes.append(char(fromUnicode(c)));
    }
    return bytes;
}

}  // namespace cp1252

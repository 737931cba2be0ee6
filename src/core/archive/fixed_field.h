#pragma once

#include <QString>

// A fixed text field of capacity N: one length byte L, then N bytes of Windows-1252 text of
// which only the first L count.
namespace fixed_field {

// Decodes the first L bytes (L cut to the capacity) and trims them.
QString load(const char* field, int capacity);

// Trims the text, converts it, keeps at most `capacity` bytes and zeroes the bytes after them,
// so no remnant of an earlier card stays in the record.
void store(char* field, int capacity, const QString& text);

}  // namespace fixed_field

/*
 * Reads and writes a length-prefixed text field. Loading decodes the counted bytes and trims them;
 * storing trims, encodes and writes the length byte followed by the bytes.
 */
#include "fixed_field.h"

#include <algorithm>
#include <cstring>

#include "text/cp1252.h"
#include "text/text_rules.h"

namespace fixed_field {

QString load(const char* field, int capacity)
{
    // The length byte is read as unsigned, so values up to 255 stay positive. A length above the
    // capacity is cut to it, so bytes past the field are never read.
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    return text::trimmed(cp1252::decode(field + 1, length));
}

void store(char* field, int capacity, const QString& value)
{
    const QByteArray bytes = cp1252::encode(text::trimmed(value)).left(capacity);
    field[0] = static_cast<char>(bytes.size());
    std::memcpy(field + 1, bytes.constData(), bytes.size());
    // Zeroing the unused tail gives one text always the same bytes, whatever the field held
    // before.
    std::memset(field + 1 + bytes.size(), 0, capacity - bytes.size());
}

}  // namespace fixed_field

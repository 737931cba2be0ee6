/*
 * Compiles a member's filters and result line into offsets and capacities of its record layout,
 * then works on raw records. FilterSet::matches tests trimmed stored bytes against lower-cased
 * Windows-1252 needles, and only for a match does LineBuilder decode the shown fields into the
 * ListLines buffer. run builds both once, opens the archive, splits the records into ranges for
 * record_ranges::run, and joins the lines of each range in range order. Both constructors resolve
 * every field name before any record is read, so a bad table throws at once.
 */
#include "record_search.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "archive/archive.h"
#include "archive/record_ranges.h"
#include "text/cp1252.h"
#include "text/text_rules.h"

namespace search {
namespace {

struct FieldBytes {
    const unsigned char* data;
    int size;
};

// The stored text of a field as bytes: the first L bytes (L cut to the capacity), without the
// blanks and control characters at either end, exactly as loading trims it.
inline FieldBytes storedText(const char* record, int offset, int capacity)
{
    const auto* field = reinterpret_cast<const unsigned char*>(record + offset);
    // Byte 0 holds the stored length L and the text starts at byte 1. With L 9 and capacity 6, end
    // is 7, so bytes 1 to 6 are read before trimming.
    int begin = 1;
    int end = 1 + std::min<int>(field[0], capacity);
    while (begin < end && field[begin] <= 32) ++begin;
    while (end > begin && field[end - 1] <= 32) --end;
    return {field + begin, end - begin};
}

// Windows-1252 bytes to characters, as a table: decoding is the inner loop of every line.
const std::array<char16_t, 256>& decodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        // Each of the 256 bytes is decoded once through cp1252. The table is built on first use
        // and shared after that.
        for (int b = 0; b < 256; ++b) t[size_t(b)] = cp1252::toUnicode(static_cast<unsigned char>(b)).unicode();
        return t;
    }();
    return table;
}

// Only A to Z change. Bytes 128 to 255, accented letters included, compare unchanged.
inline unsigned char lowerByte(unsigned char b) { return (b >= 'A' && b <= 'Z') ? b + 32 : b; }

// Whether the lower-cased needle occurs in the bytes lower-cased.
bool occurs(FieldBytes hay, const std::string& needle)
{
    const int n = int(needle.size());
    // The needle is never empty here, because FilterSet keeps only filters whose trimmed text is
    // not empty, so reading needle[0] below is in range.
    if (n > hay.size) return false;
    const auto first = static_cast<unsigned char>(needle[0]);
    for (int i = 0, last = hay.size - n; i <= last; ++i) {
        if (lowerByte(hay.data[i]) != first) continue;
        int j = 1;
        while (j < n && lowerByte(hay.data[i + j]) == static_cast<unsigned char>(needle[j])) ++j;
        if (j == n) return true;
    }
    return false;
}

int requireField(const SearchMember& member, const QString& name)
{
    // A name that the layout lacks is an error in the member table, so the message names both the
    // member's class and the field.
    const int index = member.layout->indexOf(name);
    if (index < 0)
        throw std::logic_error("search member " + member.className.toStdString() + " has no field " +
                               name.toStdString());
    return index;
}

}  // namespace

FilterSet::FilterSet(const SearchMember& member, const QStringList& typed)
{
    for (int i = 0; i < int(member.filters.size()); ++i) {
        const int index = requireField(member, member.filters[i].field);
        // Texts beyond the size of typed count as empty, so a shorter list leaves the later
        // filters unfilled.
        const QString value = i < typed.size() ? typed.at(i) : QString();
        if (text::trimmed(value).isEmpty()) continue;
        Filter filter{member.layout->offset(index), member.layout->field(index).capacity, {}, false};
        // Stored texts are Windows-1252: a filter with a character outside it can never occur.
        for (QChar c : text::lowerAscii(value)) {
            const unsigned char byte = cp1252::fromUnicode(c);
            // A '?' byte that comes from any character other than '?' is taken as a character
            // outside Windows-1252. Such a filter is still kept, so that matches() rejects every
            // record.
            if (byte == '?' && c != u'?') filter.impossible = true;
            filter.needle.push_back(char(byte));
        }
        filled_.push_back(std::move(filter));
    }
}

bool FilterSet::matches(const char* record) const
{
    for (const Filter& f : filled_) {
        // Filters are tested in table order and the first miss stops the test. An impossible
        // filter rejects the record without reading it.
        if (f.impossible || !occurs(storedText(record, f.offset, f.capacity), f.needle)) return false;
    }
    return true;
}

LineBuilder::LineBuilder(const SearchMember& member)
{
    for (const LinePart& part : member.line) {
        Part built{part.text, {}, part.width};
        for (const QString& name : part.fields) {
            const int index = requireField(member, name);
            built.fields.push_back({member.layout->offset(index), member.layout->field(index).capacity});
        }
        parts_.push_back(std::move(built));
    }
}

qsizetype LineBuilder::usualLength() const
{
    qsizetype length = 0;
    // A field column counts its width, or 16 when it has none. For example, a 9-character text, a
    // column of width 10 and a column with no width give 9 + 10 + 16 = 35.
    for (const Part& part : parts_) length += part.fields.empty() ? part.text.size() : (part.width > 0 ? part.width : 16);
    return length;
}

void LineBuilder::write(const char* record, QString& out) const
{
    const std::array<char16_t, 256>& table = decodeTable();
    // 256 units are enough, because a stored length is one byte, so value.size is at most 255.
    char16_t decoded[256];
    for (const Part& part : parts_) {
        if (part.fields.empty()) {
            out.append(part.text);
            continue;
        }
        // start marks where this column began, so the width counts only this column's characters,
        // including the blanks between joined fields.
        const qsizetype start = out.size();
        for (size_t i = 0; i < part.fields.size(); ++i) {
            if (i > 0) out.append(QLatin1Char(' '));
            const FieldBytes value = storedText(record, part.fields[i].offset, part.fields[i].capacity);
            for (int k = 0; k < value.size; ++k) decoded[k] = table[value.data[k]];
            out.append(reinterpret_cast<const QChar*>(decoded), value.size);
        }
        if (part.width > 0) {
            const qsizetype length = out.size() - start;
            // resize pads with blanks or cuts the value. A 7-character value in a column of width
            // 10 gets three blanks, and a 12-character one loses its last two characters.
            if (length != part.width) out.resize(start + part.width, QLatin1Char(' '));
        }
    }
}

void LineBuilder::appendLine(const char* record, int position, ListLines& out) const
{
    // Writing straight into the shared buffer and then closing the line avoids a temporary QString
    // for each record.
    write(record, out.buffer());
    out.endLine(position);
}

QString LineBuilder::line(const char* record) const
{
    QString out;
    write(record, out);
    return out;
}

ListLines run(const QString& archivePath, const SearchMember& member, const QStringList& typed, int ranges)
{
    const FilterSet filters(member, typed);
    const LineBuilder builder(member);

    // Opening through Archive keeps the rules of every archive access: a missing file is created
    // empty, one that cannot be opened is reported. The ranges share this one handle.
    Archive archive(archivePath, member.layout->size());
    const int count = archive.count();
    if (ranges <= 0) ranges = record_ranges::defaultRanges(count);
    const bool everyRecord = filters.filledCount() == 0;
    std::vector<ListLines> parts = record_ranges::run<ListLines>(
        record_ranges::split(count, ranges), [&](const record_ranges::Range& range) {
            record_ranges::Part<ListLines> part;
            const int records = range.last - range.first + 1;
            // Reserve only when no filter is filled: then every record gives a line of about
            // usualLength characters, while with filters the number of lines is unknown.
            if (everyRecord) part.result.reserve(records, qsizetype(records) * builder.usualLength());
            part.whole = record_ranges::scan(archive, range, [&](int position, const char* record) {
                // Each range writes only to its own part.result, and filters and builder are used
                // through const members only.
                if (filters.matches(record)) builder.appendLine(record, position, part.result);
            });
            return part;
        });
    // A single range's lines are returned as they are, with no second copy into a joined buffer.
    if (parts.size() == 1) return std::move(parts.front());
    ListLines lines;
    int lineCount = 0;
    qsizetype characters = 0;
    // Counting lines and characters first lets the joined list allocate once before the parts are
    // appended.
    for (const ListLines& part : parts) {
        lineCount += part.count();
        characters += part.characterCount();
    }
    lines.reserve(lineCount, characters);
    for (const ListLines& part : parts) lines.append(part);
    return lines;
}

QString copiedValue(const FieldCopy& copy, const Record& source, const QString& currentTarget)
{
    QStringList values;
    // Each source is trimmed before the join, and an empty source still adds its blank: "Rossi"
    // and "" give "Rossi ".
    for (const QString& field : copy.sources) values << text::trimmed(source.text(field));
    const QString value = values.join(QLatin1Char(' '));
    if (copy.mode == CopyMode::Replace) return value;
    const QString current = text::trimmed(currentTarget);
    // Appending "Rossi Mario" to a target holding "Bianchi " gives "Bianchi, Rossi Mario". A blank
    // target gives the value alone.
    return current.isEmpty() ? value : current + QStringLiteral(", ") + value;
}

}  // namespace search

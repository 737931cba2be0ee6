#include "record_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <sys/mman.h>

#include "archive/archive.h"
#include "platform/file_faults.h"
#include "platform/file_lock.h"
#include "platform/memory_guard.h"
#include "text/cp1252.h"
#include "text/text_rules.h"

namespace search {
namespace {

constexpr int kBlockBytes = 256 * 1024;
// How long the search waits for a workstation that is saving into the block it wants to read.
constexpr int kLockWaitMs = 3000;

struct FieldBytes {
    const unsigned char* data;
    int size;
};

// The stored text of a field as bytes: the first L bytes (L cut to the capacity), without the
// blanks and control characters at either end, exactly as loading trims it.
inline FieldBytes storedText(const char* record, int offset, int capacity)
{
    const auto* field = reinterpret_cast<const unsigned char*>(record + offset);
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
        for (int b = 0; b < 256; ++b) t[size_t(b)] = cp1252::toUnicode(static_cast<unsigned char>(b)).unicode();
        return t;
    }();
    return table;
}

inline unsigned char lowerByte(unsigned char b) { return (b >= 'A' && b <= 'Z') ? b + 32 : b; }

// Whether the lower-cased needle occurs in the bytes lower-cased.
bool occurs(FieldBytes hay, const std::string& needle)
{
    const int n = int(needle.size());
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
        const QString value = i < typed.size() ? typed.at(i) : QString();
        if (text::trimmed(value).isEmpty()) continue;
        Filter filter{member.layout->offset(index), member.layout->field(index).capacity, {}, false};
        // Stored texts are Windows-1252: a filter with a character outside it can never occur.
        for (QChar c : text::lowerAscii(value)) {
            const unsigned char byte = cp1252::fromUnicode(c);
            if (byte == '?' && c != u'?') filter.impossible = true;
            filter.needle.push_back(char(byte));
        }
        filled_.push_back(std::move(filter));
    }
}

void FilterSet::prefetch(const char* record) const
{
    for (const Filter& f : filled_) __builtin_prefetch(record + f.offset);
}

bool FilterSet::matches(const char* record) const
{
    for (const Filter& f : filled_) {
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
    for (const Part& part : parts_) length += part.fields.empty() ? part.text.size() : (part.width > 0 ? part.width : 16);
    return length;
}

void LineBuilder::write(const char* record, QString& out) const
{
    const std::array<char16_t, 256>& table = decodeTable();
    char16_t decoded[256];
    for (const Part& part : parts_) {
        if (part.fields.empty()) {
            out.append(part.text);
            continue;
        }
        const qsizetype start = out.size();
        for (size_t i = 0; i < part.fields.size(); ++i) {
            if (i > 0) out.append(QLatin1Char(' '));
            const FieldBytes value = storedText(record, part.fields[i].offset, part.fields[i].capacity);
            for (int k = 0; k < value.size; ++k) decoded[k] = table[value.data[k]];
            out.append(reinterpret_cast<const QChar*>(decoded), value.size);
        }
        if (part.width > 0) {
            const qsizetype length = out.size() - start;
            if (length != part.width) out.resize(start + part.width, QLatin1Char(' '));
        }
    }
}

void LineBuilder::appendLine(const char* record, int position, ListLines& out) const
{
    write(record, out.buffer());
    out.endLine(position);
}

void LineBuilder::copyShownFields(const char* from, char* to) const
{
    for (const Part& part : parts_)
        for (const Field& field : part.fields)
            std::memcpy(to + field.offset, from + field.offset, size_t(field.capacity) + 1);
}

QString LineBuilder::line(const char* record) const
{
    QString out;
    write(record, out);
    return out;
}

// Searches the file in place through a read-only mapping: the filters touch only the bytes of
// the fields they search, and only the fields a line shows are copied out of matching records. The filters run guarded, so
// a file that shrinks or fails under the search stops it at that block (the cards found before
// it are listed) instead of crashing the program. False when the file cannot be mapped.
static bool searchInPlace(Archive& archive, int count, const FilterSet& filters, const LineBuilder& builder, ListLines& lines)
{
    const int recordSize = archive.recordSize();
    const size_t length = size_t(count) * size_t(recordSize);
    void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, archive.descriptor(), 0);
    if (mapped == MAP_FAILED) return false;
    const char* base = static_cast<const char*>(mapped);
#ifdef MADV_POPULATE_READ
    // Setting the whole mapping up at once is cheaper than page by page, and lets the fetches
    // ahead below reach pages not yet touched. Pages past a shortened end are simply not set up.
    ::madvise(mapped, length, MADV_POPULATE_READ);
#endif
    const int perBlock = std::max(1, kBlockBytes / recordSize);
    std::vector<char> found(size_t(perBlock) * recordSize);
    std::vector<int> positions(static_cast<size_t>(perBlock));
    bool complete = true;
    try {
        for (int first = 1; first <= count && complete; first += perBlock) {
            const int records = std::min(perBlock, count - first + 1);
            // A block counts as one read of the file, and holds a shared lock as every read does.
            if (file_faults::injected(file_faults::Operation::Read)) throw ArchiveError("cannot read");
            const qint64 start = qint64(first - 1) * recordSize;
            const file_lock::Result locked = file_lock::lock(archive.descriptor(), file_lock::Kind::Shared, start,
                                                             qint64(records) * recordSize, kLockWaitMs);
            if (locked == file_lock::Result::Busy || locked == file_lock::Result::Failed)
                throw ArchiveError("archive locked");
            int matched = 0;
            auto match = [&] {
                // The searched fields lie far apart, one record every few kilobytes: fetching
                // them a few records ahead hides most of the wait for memory.
                constexpr int kAhead = 8;
                for (int i = 0; i < records; ++i) {
                    const char* record = base + (size_t(first - 1) + size_t(i)) * size_t(recordSize);
                    if (i + kAhead < records) filters.prefetch(record + size_t(kAhead) * recordSize);
                    if (!filters.matches(record)) continue;
                    builder.copyShownFields(record, found.data() + size_t(matched) * recordSize);
                    positions[size_t(matched++)] = first + i;
                }
            };
            complete = memory_guard::run(match);
            if (locked == file_lock::Result::Taken)
                file_lock::unlock(archive.descriptor(), start, qint64(records) * recordSize);
            if (!complete) break;  // the file ended or failed inside this block
            for (int j = 0; j < matched; ++j)
                builder.appendLine(found.data() + size_t(j) * recordSize, positions[size_t(j)], lines);
        }
    } catch (...) {
        ::munmap(mapped, length);
        throw;
    }
    ::munmap(mapped, length);
    return true;
}

ListLines run(const QString& archivePath, const SearchMember& member, const QStringList& typed)
{
    const FilterSet filters(member, typed);
    const LineBuilder builder(member);
    const int recordSize = member.layout->size();

    // Opening through Archive keeps the rules of every archive access: a missing file is created
    // empty, one that cannot be opened is reported.
    Archive archive(archivePath, recordSize);
    const int count = archive.count();
    ListLines lines;
    if (count == 0) return lines;

    if (filters.filledCount() == 0) lines.reserve(count, qsizetype(count) * builder.usualLength());
    if (searchInPlace(archive, count, filters, builder, lines)) return lines;

    // Where the file cannot be mapped it is read in blocks small enough to stay in the processor's
    // cache while the filters look at them. A file that shrinks gives the cards that could be read.
    const int perBlock = std::max(1, kBlockBytes / recordSize);
    std::vector<char> block(size_t(perBlock) * recordSize);
    for (int first = 1; first <= count;) {
        const int wanted = std::min(perBlock, count - first + 1);
        const int got = archive.readRecords(first, wanted, block.data());
        for (int i = 0; i < got; ++i) {
            const char* record = block.data() + size_t(i) * recordSize;
            if (filters.matches(record)) builder.appendLine(record, first + i, lines);
        }
        if (got < wanted) break;
        first += got;
    }
    return lines;
}

QString copiedValue(const FieldCopy& copy, const Record& source, const QString& currentTarget)
{
    QStringList values;
    for (const QString& field : copy.sources) values << text::trimmed(source.text(field));
    const QString value = values.join(QLatin1Char(' '));
    if (copy.mode == CopyMode::Replace) return value;
    const QString current = text::trimmed(currentTarget);
    return current.isEmpty() ? value : current + QStringLiteral(", ") + value;
}

}  // namespace search

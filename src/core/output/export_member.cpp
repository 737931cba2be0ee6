#include "export_member.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "archive/archive.h"
#include "archive/record_ranges.h"
#include "text/cp1252.h"

namespace exporting {
namespace {

// A column compiled for building rows from stored bytes: its literals already in Windows-1252 and
// its fields as places in the record.
struct CompiledPart {
    int offset = -1;  // a field's place in the record; -1 for a literal
    int capacity = 0;
    std::string literal;
};

struct CompiledColumn {
    const Column* column;
    std::vector<CompiledPart> parts;
};

std::vector<CompiledColumn> compile(const Member& member)
{
    std::vector<CompiledColumn> out;
    for (const Column& column : member.columns) {
        CompiledColumn compiled{&column, {}};
        for (const Part& part : column.parts) {
            CompiledPart piece;
            if (part.kind == Part::Field) {
                const int index = member.layout->indexOf(part.text);
                if (index < 0) throw std::logic_error("export column of no field: " + part.text.toStdString());
                piece.offset = member.layout->offset(index);
                piece.capacity = member.layout->field(index).capacity;
            } else {
                const QByteArray bytes = cp1252::encode(part.text);
                piece.literal.assign(bytes.constData(), size_t(bytes.size()));
            }
            compiled.parts.push_back(std::move(piece));
        }
        out.push_back(std::move(compiled));
    }
    return out;
}

// The stored text of a field trimmed of blanks and control characters at either end, as loading
// a field trims it, appended as bytes.
void appendStoredText(std::string& out, const char* record, int offset, int capacity)
{
    const auto* field = reinterpret_cast<const unsigned char*>(record + offset);
    int begin = 1;
    int end = 1 + std::min<int>(field[0], capacity);
    while (begin < end && field[begin] <= 32) ++begin;
    while (end > begin && field[end - 1] <= 32) --end;
    out.append(reinterpret_cast<const char*>(field + begin), size_t(end - begin));
}

// The rows one range of records gives, in reading order, with the sort key of each where the
// member sorts.
struct RangeRows {
    SheetRows rows;
    QStringList keys;
};

// Adds the row of one record, unless the member leaves the record out. A Record is made only for
// what needs the whole record: the member's choice and order, and computed cells.
void addRecord(RangeRows& out, const Member& member, const std::vector<CompiledColumn>& columns, const char* bytes)
{
    std::optional<Record> record;
    const auto whole = [&]() -> const Record& {
        if (!record) record.emplace(*member.layout, bytes);
        return *record;
    };
    if (member.keep && !member.keep(whole())) return;
    if (member.sortKey) out.keys << member.sortKey(whole());
    std::string& text = out.rows.buffer();
    out.rows.startRow();
    for (const CompiledColumn& c : columns) {
        if (c.column->compute) {
            const QByteArray cell = cp1252::encode(c.column->compute(whole()));
            text.append(cell.constData(), size_t(cell.size()));
        } else {
            for (const CompiledPart& part : c.parts) {
                if (part.offset < 0) text += part.literal;
                else appendStoredText(text, bytes, part.offset, part.capacity);
            }
        }
        out.rows.endCell();
    }
}

}  // namespace

QString cellText(const Column& column, const Record& record)
{
    if (column.compute) return column.compute(record);
    QString cell;
    for (const Part& part : column.parts) cell += part.kind == Part::Field ? record.text(part.text) : part.text;
    return cell;
}

QStringList rowOf(const Member& member, const Record& record)
{
    QStringList row;
    for (const Column& column : member.columns) row << cellText(column, record);
    return row;
}

SheetRows readRows(const Member& member, const QString& archivePath)
{
    const std::vector<CompiledColumn> columns = compile(member);
    const int columnCount = int(columns.size());
    std::optional<Archive> archive;
    int count = 0;
    try {
        archive.emplace(archivePath, member.layout->size());
        count = archive->count();
    } catch (const ArchiveError&) {
        return SheetRows(columnCount);  // no archive, no rows
    }
    // The ranges of records are read at once, one per core, and their rows joined in file order.
    std::vector<RangeRows> parts = record_ranges::run<RangeRows>(
        record_ranges::split(count, record_ranges::defaultRanges(count)), [&](const record_ranges::Range& range) {
            record_ranges::Part<RangeRows> part{RangeRows{SheetRows(columnCount), {}}, true};
            try {
                part.whole = record_ranges::scan(*archive, range, [&](int, const char* bytes) {
                    addRecord(part.result, member, columns, bytes);
                });
            } catch (const ArchiveError&) {
                part.whole = false;  // the rows read so far stay; the window shows them without a message
            }
            return part;
        });
    RangeRows all{SheetRows(columnCount), {}};
    if (parts.size() == 1) {
        all = std::move(parts.front());
    } else {
        int rowCount = 0;
        size_t bytes = 0;
        for (const RangeRows& part : parts) {
            rowCount += part.rows.size();
            bytes += part.rows.byteCount();
        }
        all.rows.reserve(rowCount, bytes);
        for (const RangeRows& part : parts) {
            all.rows.append(part.rows);
            all.keys << part.keys;
        }
    }
    if (member.sortKey) {
        // Equal keys keep their reading order; each row keeps its number in that order.
        std::vector<int> order(size_t(all.rows.size()));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return all.keys.at(a) < all.keys.at(b); });
        all.rows.reorder(order);
    }
    return std::move(all.rows);
}

QList<spreadsheet::Heading> headings(const Member& member)
{
    QList<spreadsheet::Heading> out;
    for (const Column& column : member.columns) out.append({column.title, column.width});
    return out;
}

}  // namespace exporting

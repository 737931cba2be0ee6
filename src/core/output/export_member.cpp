#include "export_member.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "archive/archive.h"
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
    SheetRows rows(int(columns.size()));
    try {
        Archive archive(archivePath, member.layout->size());
        archive.scan([&](int, const char* bytes) {
            std::optional<Record> record;  // made only for a computed cell
            std::string& out = rows.buffer();
            rows.startRow();
            for (const CompiledColumn& c : columns) {
                if (c.column->compute) {
                    if (!record) record.emplace(*member.layout, bytes);
                    const QByteArray cell = cp1252::encode(c.column->compute(*record));
                    out.append(cell.constData(), size_t(cell.size()));
                } else {
                    for (const CompiledPart& part : c.parts) {
                        if (part.offset < 0) out += part.literal;
                        else appendStoredText(out, bytes, part.offset, part.capacity);
                    }
                }
                rows.endCell();
            }
            return true;
        });
    } catch (const ArchiveError&) {
        // The rows read so far stay; the window shows them without a message.
    }
    return rows;
}

QList<spreadsheet::Heading> headings(const Member& member)
{
    QList<spreadsheet::Heading> out;
    for (const Column& column : member.columns) out.append({column.title, column.width});
    return out;
}

}  // namespace exporting

#include "export_member.h"

#include <algorithm>

#include "archive/archive.h"

namespace exporting {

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

QList<NumberedRow> readNumberedRows(const Member& member, const QString& archivePath)
{
    QList<NumberedRow> rows;
    QStringList keys;
    try {
        Archive archive(archivePath, member.layout->size());
        archive.scan([&](int, const char* bytes) {
            const Record record(*member.layout, bytes);
            if (member.keep && !member.keep(record)) return true;
            rows.append({int(rows.size()) + 1, rowOf(member, record)});
            if (member.sortKey) keys << member.sortKey(record);
            return true;
        });
    } catch (const ArchiveError&) {
        // The rows read so far stay; the window shows them without a message.
    }
    if (member.sortKey) {
        // Rows are numbered from 1 in reading order, so a row's number leads to its key.
        std::stable_sort(rows.begin(), rows.end(), [&](const NumberedRow& a, const NumberedRow& b) {
            return keys.at(a.number - 1) < keys.at(b.number - 1);
        });
    }
    return rows;
}

QList<QStringList> readRows(const Member& member, const QString& archivePath)
{
    QList<QStringList> cells;
    for (NumberedRow& row : readNumberedRows(member, archivePath)) cells << std::move(row.cells);
    return cells;
}

QList<spreadsheet::Heading> headings(const Member& member)
{
    QList<spreadsheet::Heading> out;
    for (const Column& column : member.columns) out.append({column.title, column.width});
    return out;
}

}  // namespace exporting

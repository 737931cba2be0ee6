#include "export_member.h"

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

QList<QStringList> readRows(const Member& member, const QString& archivePath)
{
    QList<QStringList> rows;
    try {
        Archive archive(archivePath, member.layout->size());
        archive.scan([&](int, const char* bytes) {
            rows << rowOf(member, Record(*member.layout, bytes));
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

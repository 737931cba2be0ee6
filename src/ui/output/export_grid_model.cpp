/*
 * Serves the export grid from compact SheetRows: view column 0 shows each row's number, and view
 * column c shows the row's cell c-1. setRows swaps the whole set inside a model reset.
 */
#include "export_grid_model.h"

ExportGridModel::ExportGridModel(QStringList headings, SheetRows rows, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)), rows_(std::move(rows))
{
}

void ExportGridModel::setRows(SheetRows rows)
{
    // Uses a whole-model reset rather than row inserts, so the view drops every index it holds and
    // asks for rowCount and the cells again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ExportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.size(); }

int ExportGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_.size()) return {};
    if (index.column() == 0) return QString::number(rows_.number(index.row()));
    return rows_.cell(index.row(), index.column() - 1);
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= headings_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return headings_.at(section);
}

#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "output/sheet_rows.h"

// The export grid's contents as a model: the "N." column with each row's number in reading order,
// then one column per exported field. Cells are made as the view asks for them, so a grid of a hundred
// thousand rows opens at once and holds only the compact rows.
class ExportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ExportGridModel(QStringList headings, SheetRows rows, QObject* parent = nullptr);

    const SheetRows& rows() const { return rows_; }
    void setRows(SheetRows rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headings_;  // the grid's column headings, "N." first
    SheetRows rows_;
};

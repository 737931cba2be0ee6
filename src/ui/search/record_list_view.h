#pragma once

#include <QAbstractListModel>
#include <QListView>

#include "search/list_lines.h"

// The lines of a list window as a model: one row per line, the record's position under
// PositionRole. The view asks only for the rows it shows.
class ListLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int PositionRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    const ListLines& lines() const { return lines_; }
    void setLines(ListLines lines);
    void clear() { setLines(ListLines()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    ListLines lines_;
};

// The list box of every list window (lstRecords): monospaced black lines in "Courier New" 12,
// each item 1600 units wide so long lines can be scrolled to horizontally, one line selectable.
// All items have the same size, so a list of any length opens and scrolls at once.
class RecordListView : public QListView {
    Q_OBJECT
public:
    static constexpr int kItemWidth = 1600;

    explicit RecordListView(QWidget* parent = nullptr);

    ListLinesModel* linesModel() const { return model_; }
    const ListLines& lines() const { return model_->lines(); }

    // The selected line, or -1.
    int selectedRow() const;
    void selectRow(int row);

private:
    ListLinesModel* model_;
};

/*
 * Exposes ListLines to a QListView through ListLinesModel, which gives each row's text and its
 * record position on demand. RecordListView fixes the font, single selection and item geometry.
 * The delegate makes every item kItemWidth wide, so the always-on horizontal scroll bar can reach
 * the end of long lines.
 */
#include "record_list_view.h"

#include <QStyledItemDelegate>

namespace {

// Every item is as wide as the list's text area and one text line high.
class FixedWidthDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(RecordListView::kItemWidth, QStyledItemDelegate::sizeHint(option, index).height());
    }
};

}  // namespace

void ListLinesModel::setLines(ListLines lines)
{
    // Replacing the whole container inside a model reset keeps the view from reading stale rows or
    // a stale selection.
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

// Only the invisible root has children; a valid parent reports none, as a flat list needs.
int ListLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lines_.count(); }

QVariant ListLinesModel::data(const QModelIndex& index, int role) const
{
    // Rows past the end give an empty QVariant instead of reading outside lines_.
    if (!index.isValid() || index.row() >= lines_.count()) return {};
    if (role == Qt::DisplayRole) return lines_.line(index.row()).toString();
    if (role == PositionRole) return lines_.position(index.row());
    return {};
}

RecordListView::RecordListView(QWidget* parent) : QListView(parent), model_(new ListLinesModel(this))
{
    setObjectName(QStringLiteral("lstRecords"));
    QFont font(QStringLiteral("Courier New"), 12);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);

    setModel(model_);
    setItemDelegate(new FixedWidthDelegate(this));
    // Uniform sizes let the view measure one item instead of every line.
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

int RecordListView::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With SingleSelection at most one row is selected, so the first is the only one.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void RecordListView::selectRow(int row)
{
    const QModelIndex index = model_->index(row, 0);
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

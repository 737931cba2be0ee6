/*
 * Keeps grid rows in one Windows-1252 byte string, indexed by each row's start offset and by each
 * cell's end offset counted from its row start, columns_ ends per row. Cells are sliced and
 * decoded only when read.
 */
#include "sheet_rows.h"

#include "text/cp1252.h"

SheetRows SheetRows::fromLists(int columns, const QList<QStringList>& rows)
{
    SheetRows out(columns);
    for (const QStringList& row : rows) out.appendRow(row);
    return out;
}

QByteArrayView SheetRows::cellBytes(int row, int column) const
{
    const size_t first = size_t(row) * size_t(columns_);
    // Column 0 starts at the row start; any other starts where the previous cell ended. Ends 3, 3,
    // 8 from row start 100 make column 1 empty and column 2 bytes 103–108.
    const size_t begin = rowStarts_[size_t(row)] + (column == 0 ? 0 : cellEnds_[first + size_t(column) - 1]);
    const size_t end = rowStarts_[size_t(row)] + cellEnds_[first + size_t(column)];
    return QByteArrayView(text_.data() + begin, qsizetype(end - begin));
}

QString SheetRows::cell(int row, int column) const
{
    const QByteArrayView bytes = cellBytes(row, column);
    return cp1252::decode(bytes.data(), int(bytes.size()));
}

QStringList SheetRows::operator[](int row) const
{
    QStringList cells;
    cells.reserve(columns_);
    for (int c = 0; c < columns_; ++c) cells << cell(row, c);
    return cells;
}

void SheetRows::appendRow(const QStringList& cells)
{
    startRow();
    for (int c = 0; c < columns_; ++c) {
        // Cells missing from a short list still get an endCell, as empty cells, keeping columns_
        // ends per row; cells beyond columns_ are ignored.
        if (c < cells.size()) {
            const QByteArray bytes = cp1252::encode(cells.at(c));
            text_.append(bytes.constData(), size_t(bytes.size()));
        }
        endCell();
    }
}

void SheetRows::reorder(const std::vector<int>& order)
{
    SheetRows out(columns_);
    out.reserve(int(order.size()), text_.size());
    out.numbers_.reserve(order.size());
    for (int row : order) {
        out.startRow();
        const size_t start = rowStarts_[size_t(row)];
        // Cell ends count from the row start, so they are copied unchanged; only the row start is
        // new.
        out.text_.append(text_, start, rowLength(row));
        const auto first = cellEnds_.begin() + ptrdiff_t(size_t(row) * size_t(columns_));
        out.cellEnds_.insert(out.cellEnds_.end(), first, first + columns_);
        out.numbers_.push_back(number(row));
    }
    *this = std::move(out);
}

void SheetRows::append(const SheetRows& other)
{
    const size_t shift = text_.size();
    text_ += other.text_;
    // Row starts are shifted by this buffer's old length.
    for (size_t start : other.rowStarts_) rowStarts_.push_back(shift + start);
    cellEnds_.insert(cellEnds_.end(), other.cellEnds_.begin(), other.cellEnds_.end());
}

void SheetRows::reserve(int rows, size_t bytes)
{
    text_.reserve(bytes);
    rowStarts_.reserve(size_t(rows));
    cellEnds_.reserve(size_t(rows) * size_t(columns_));
}

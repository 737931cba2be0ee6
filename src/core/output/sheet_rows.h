#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The rows of an export grid, held compactly: every cell's text as Windows-1252 bytes, one byte
// per character, in one buffer shared by all rows. A hundred thousand cards of twenty-five columns
// take a few tens of megabytes and a handful of allocations, not a string object per cell.
//
// Cells are kept as shown in the grid (not trimmed); the spreadsheet writer trims them.
class SheetRows {
public:
    explicit SheetRows(int columns) : columns_(columns) {}
    // The rows of texts given, one list per row, each as long as `columns`.
    static SheetRows fromLists(int columns, const QList<QStringList>& rows);

    int size() const { return int(rowStarts_.size()); }
    bool isEmpty() const { return rowStarts_.empty(); }
    int columnCount() const { return columns_; }
    // How many bytes the cells hold together.
    size_t byteCount() const { return text_.size(); }

    QByteArrayView cellBytes(int row, int column) const;
    // How many bytes the cells of a row hold together.
    size_t rowLength(int row) const { return columns_ == 0 ? 0 : cellEnds_[size_t(row + 1) * size_t(columns_) - 1]; }
    QString cell(int row, int column) const;
    // The cells of one row, in column order.
    QStringList operator[](int row) const;
    // The row's number in the order the records were read ("N." of the grid).
    int number(int row) const { return numbers_.empty() ? row + 1 : numbers_[size_t(row)]; }

    // Building a row: startRow(), then for every column its bytes through buffer() and endCell().
    void startRow() { rowStarts_.push_back(text_.size()); }
    std::string& buffer() { return text_; }
    void endCell() { cellEnds_.push_back(quint32(text_.size() - rowStarts_.back())); }
    void appendRow(const QStringList& cells);
    // Every row of `other` (of as many columns, in reading order) after these.
    void append(const SheetRows& other);
    void reserve(int rows, size_t bytes);
    // Puts the rows in the order given (indices of the present rows); each keeps its number.
    void reorder(const std::vector<int>& order);

private:
    int columns_;
    std::string text_;
    std::vector<size_t> rowStarts_;
    std::vector<quint32> cellEnds_;  // where each cell ends, counted from the start of its row
    std::vector<int> numbers_;       // each row's number, once the rows are reordered
};

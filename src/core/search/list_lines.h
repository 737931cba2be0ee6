#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

// The lines of a list window, each with the position of the record it was built from, so that a
// chosen line leads back to exactly its own card. The texts share one buffer: a list of a hundred
// thousand lines is a few allocations, not a hundred thousand.
class ListLines {
public:
    int count() const { return int(positions_.size()); }
    bool isEmpty() const { return positions_.empty(); }
    // How many characters the lines hold together.
    qsizetype characterCount() const { return text_.size(); }

    QStringView line(int index) const;
    int position(int index) const { return positions_[size_t(index)]; }

    void append(QStringView line, int position);
    // Every line of `other` after these, in its order.
    void append(const ListLines& other);
    void clear();
    void reserve(int lines, qsizetype characters);

    // Writing a line piece by piece (the search builds its lines straight into the buffer):
    // begin, add characters through `buffer()`, then end with the record's position.
    QString& buffer() { return text_; }
    void endLine(int position);

    // Ascending order of the text, characters compared by their codes with the letters a to z
    // counting as A to Z; equal lines keep their order.
    void sortByText();

    QStringList toStringList() const;

private:
    QString text_;
    std::vector<qsizetype> ends_;
    std::vector<int> positions_;
};

namespace list_text {

// Whether `needle` (already lower-cased) occurs in `line` lower-cased; only A to Z are lowered.
// An empty needle occurs nowhere.
bool containsLowered(QStringView line, QStringView needle);

}  // namespace list_text

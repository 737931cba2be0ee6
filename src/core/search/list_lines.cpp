/*
 * Keeps list lines as one shared character buffer plus, for each line, the buffer offset where it
 * ends and the position of its record, all three kept in step. Line i spans from the end of line
 * i-1, or from 0, up to its own end. Lines come in three ways: whole through append, piece by
 * piece through buffer() and then endLine, or as a block from another ListLines with its ends
 * shifted. sortByText rebuilds all three containers in the new order, and toStringList copies the
 * lines out.
 */
#include "list_lines.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

namespace {

inline char16_t lowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; }
inline char16_t upperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

}  // namespace

QStringView ListLines::line(int index) const
{
    const qsizetype begin = index == 0 ? 0 : ends_[size_t(index) - 1];
    return QStringView(text_).sliced(begin, ends_[size_t(index)] - begin);
}

void ListLines::append(QStringView line, int position)
{
    text_.append(line);
    endLine(position);
}

void ListLines::append(const ListLines& other)
{
    const qsizetype shift = text_.size();
    text_.append(other.text_);
    ends_.reserve(ends_.size() + other.ends_.size());
    // The other list's ends count from its own start, so each is moved past the characters already
    // here: with 10 characters here, its end 4 becomes 14.
    for (qsizetype end : other.ends_) ends_.push_back(shift + end);
    positions_.insert(positions_.end(), other.positions_.begin(), other.positions_.end());
}

void ListLines::endLine(int position)
{
    // The end recorded is the buffer size now, so every character added through buffer() since the
    // previous end belongs to this line.
    ends_.push_back(text_.size());
    positions_.push_back(position);
}

void ListLines::clear()
{
    text_.clear();
    ends_.clear();
    positions_.clear();
}

void ListLines::reserve(int lines, qsizetype characters)
{
    ends_.reserve(size_t(lines));
    positions_.reserve(size_t(lines));
    text_.reserve(characters);
}

void ListLines::sortByText()
{
    // The lines are compared by their upper-cased characters, taken once from one upper-cased copy
    // of the text rather than upper-cased anew at every comparison.
    std::u16string folded(size_t(text_.size()), u' ');
    const auto* source = reinterpret_cast<const char16_t*>(text_.utf16());
    for (size_t i = 0; i < folded.size(); ++i) folded[i] = upperAscii(source[i]);
    const auto key = [&](int index) {
        const qsizetype begin = index == 0 ? 0 : ends_[size_t(index) - 1];
        return std::u16string_view(folded).substr(size_t(begin), size_t(ends_[size_t(index)] - begin));
    };
    std::vector<int> order(positions_.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps lines with equal keys in their old order. The u16string_view comparison
    // goes unit by unit, so a line that is a prefix of another sorts first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    ListLines sorted;
    sorted.reserve(count(), text_.size());
    // Appending in the new order into a fresh object rebuilds the ends, so they match the
    // reordered text.
    for (int i : order) sorted.append(line(i), position(i));
    *this = std::move(sorted);
}

QStringList ListLines::toStringList() const
{
    QStringList lines;
    lines.reserve(count());
    for (int i = 0; i < count(); ++i) lines << line(i).toString();
    return lines;
}

namespace list_text {

bool containsLowered(QStringView line, QStringView needle)
{
    const qsizetype n = needle.size();
    if (n == 0 || n > line.size()) return false;
    const char16_t* hay = line.utf16();
    const char16_t* pin = needle.utf16();
    const char16_t first = pin[0];
    for (qsizetype i = 0, last = line.size() - n; i <= last; ++i) {
        // Each start from 0 to size minus n is tried. The rest of the needle is compared only
        // after its first unit matches, and only the line is lowered, never the needle.
        if (lowerAscii(hay[i]) != first) continue;
        qsizetype j = 1;
        while (j < n && lowerAscii(hay[i + j]) == pin[j]) ++j;
        if (j == n) return true;
    }
    return false;
}

}  // namespace list_text

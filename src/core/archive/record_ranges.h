#pragma once

#include <QThread>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "archive.h"

// Work over the records of an archive split into consecutive ranges of positions, one per thread,
// so that a long scan uses every core of the machine. Each range gives its own result; the results
// come back in file order, so joining them gives what one scan from the first record to the last
// would have given.
namespace record_ranges {

struct Range {
    int first;  // 1-based position of the range's first record
    int last;   // position of its last record
};

// A range's result, and whether the range was read to its last record. A range cut short (the
// file ended sooner: it shrank under the reader) ends the results: what lies after it is not used.
template <typename T>
struct Part {
    T result;
    bool whole = true;
};

// How many ranges a scan of `count` records uses on this machine: one per core, but no range
// shorter than a few thousand records, where starting a thread would cost more than it saves.
inline int defaultRanges(int count)
{
    constexpr int kLeastPerRange = 4096;
    return std::max(1, std::min(QThread::idealThreadCount(), count / kLeastPerRange));
}

// The records 1..count in `ranges` consecutive ranges of nearly equal length (fewer when there are
// fewer records than ranges), in file order.
inline std::vector<Range> split(int count, int ranges)
{
    std::vector<Range> out;
    ranges = std::max(1, std::min(ranges, count));
    for (int i = 0, first = 1; i < ranges && first <= count; ++i) {
        const int length = (count - first + 1) / (ranges - i);
        out.push_back({first, first + length - 1});
        first += length;
    }
    return out;
}

// Calls visit(position, bytes) for the records of the range in file order, read in blocks small
// enough to stay in the processor's cache. False when the file ended before the range did (it
// shrank under the reader); throws ArchiveError when it cannot be read. Several threads may scan
// ranges of one Archive at once: each block is read under a lock of its own records only.
template <typename Visit>
bool scan(Archive& archive, const Range& range, Visit&& visit)
{
    constexpr int kBlockBytes = 256 * 1024;
    const int size = archive.recordSize();
    const int perBlock = std::max(1, kBlockBytes / size);
    std::vector<char> block(size_t(perBlock) * size_t(size));
    for (int first = range.first; first <= range.last;) {
        const int wanted = std::min(perBlock, range.last - first + 1);
        const int got = archive.readRecords(first, wanted, block.data());
        for (int i = 0; i < got; ++i) visit(first + i, block.data() + size_t(i) * size_t(size));
        if (got < wanted) return false;
        first += got;
    }
    return true;
}

// Runs work(range) for every range, the first on the calling thread and the others on threads of
// their own, and returns the results of the ranges up to and including the first one cut short, in
// file order. An exception thrown by the work of one of those ranges is thrown again here.
template <typename T>
std::vector<T> run(const std::vector<Range>& ranges, const std::function<Part<T>(const Range&)>& work)
{
    std::vector<std::optional<Part<T>>> parts(ranges.size());
    std::vector<std::exception_ptr> failures(ranges.size());
    const auto runOne = [&](size_t i) {
        try {
            parts[i] = work(ranges[i]);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    for (size_t i = 1; i < ranges.size(); ++i) threads.emplace_back(runOne, i);
    if (!ranges.empty()) runOne(0);
    for (std::thread& t : threads) t.join();

    std::vector<T> results;
    for (size_t i = 0; i < ranges.size(); ++i) {
        if (failures[i]) std::rethrow_exception(failures[i]);
        results.push_back(std::move(parts[i]->result));
        if (!parts[i]->whole) break;
    }
    return results;
}

}  // namespace record_ranges

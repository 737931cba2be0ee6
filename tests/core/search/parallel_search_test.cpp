// The search split over ranges of records, one per core, against one scan from first to last.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <stdexcept>

#include "archive/record_layout.h"
#include "archive/record_ranges.h"
#include "registers/students/student_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"

namespace {

struct Outcome {
    QStringList lines;
    std::vector<int> positions;
};

Outcome outcome(const ListLines& lines)
{
    Outcome out{lines.toStringList(), {}};
    for (int i = 0; i < lines.count(); ++i) out.positions.push_back(lines.position(i));
    return out;
}

}  // namespace

TEST(RecordRanges, SplitCoversEveryRecordOnceInNearlyEqualRanges)
{
    struct Case {
        int count, ranges;
        std::vector<std::pair<int, int>> expected;
    };
    const std::vector<Case> cases = {
        {10, 1, {{1, 10}}},
        {10, 3, {{1, 3}, {4, 6}, {7, 10}}},
        {8, 4, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {2, 5, {{1, 1}, {2, 2}}},  // fewer records than ranges
        {0, 4, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (const record_ranges::Range& r : record_ranges::split(c.count, c.ranges)) got.emplace_back(r.first, r.last);
        EXPECT_EQ(got, c.expected) << c.count << " in " << c.ranges;
    }
}

TEST(RecordRanges, ResultsStopAfterARangeCutShortAndFailuresReachTheCaller)
{
    const std::vector<record_ranges::Range> ranges = record_ranges::split(40, 4);
    // The second range finds the file ended early: what the later ranges read is not used.
    const std::vector<int> firsts = record_ranges::run<int>(ranges, [](const record_ranges::Range& r) {
        return record_ranges::Part<int>{r.first, r.first != 11};
    });
    EXPECT_EQ(firsts, (std::vector<int>{1, 11}));

    const auto failing = [](const record_ranges::Range& r) -> record_ranges::Part<int> {
        if (r.first == 21) throw std::runtime_error("cannot read");
        return {r.first, true};
    };
    EXPECT_THROW(record_ranges::run<int>(ranges, failing), std::runtime_error);
}

// Matching cards lie on the first and the last record of every range for several numbers of
// ranges, and on the first and last record of the archive: every way of splitting the search must
// list exactly the lines one scan lists, in file order, each with its own position.
TEST(ParallelSearch, RangesGiveTheLinesOfOneScanInFileOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Allievi.pro"));
    constexpr int kCount = 1000;
    const std::vector<int> rangeCounts = {2, 3, 4, 7, 16};
    std::set<int> matching = {1, kCount};
    for (int ranges : rangeCounts)
        for (const record_ranges::Range& r : record_ranges::split(kCount, ranges)) matching.insert({r.first, r.last});
    for (int p = 50; p <= kCount; p += 97) matching.insert(p);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int p = 1; p <= kCount; ++p) {
            Record r(students::layout());
            r.setText(u"txtAllievo", (matching.count(p) ? QStringLiteral("ROSSI Maria %1") : QStringLiteral("Bianchi Ugo %1")).arg(p));
            r.setText(u"txtNumIsc", QStringLiteral("ISC-%1").arg(p));
            r.setText(u"txtCodiceCor", QStringLiteral("B-%1").arg(p % 7));
            file.write(r.data(), students::layout().size());
        }
    }
    const search::SearchMember& member = searchmembers::students();
    const QStringList byName = {"", "", "", "", "ross"};
    const Outcome single = outcome(search::run(path, member, byName, 1));
    EXPECT_EQ(single.positions, std::vector<int>(matching.begin(), matching.end()));
    const Outcome everyCard = outcome(search::run(path, member, {}, 1));
    ASSERT_EQ(everyCard.lines.size(), kCount);

    for (int ranges : rangeCounts) {
        const Outcome split = outcome(search::run(path, member, byName, ranges));
        EXPECT_EQ(split.lines, single.lines) << ranges << " ranges";
        EXPECT_EQ(split.positions, single.positions) << ranges << " ranges";
        const Outcome all = outcome(search::run(path, member, {}, ranges));
        EXPECT_EQ(all.lines, everyCard.lines) << ranges << " ranges";
        EXPECT_EQ(all.positions, everyCard.positions) << ranges << " ranges";
    }
}

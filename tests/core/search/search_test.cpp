/*
 * Tests the record search on a small three-field layout and on the real registers. FilterSet
 * decides whether a raw record matches the typed filters, and LineBuilder turns a record into a
 * list line of padded columns and literals. copiedValue and actionFor decide what a calling form
 * receives. run scans an archive file and returns the matching lines, each with its record
 * position counted from 1. rawRecord stores each field as a length byte followed by Windows-1252
 * bytes, so blanks and bytes past the length can be set up. The SearchRun fixture writes archives
 * into a temporary directory, and file_faults cuts the file short or fails a read during a run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "archive/archive.h"
#include "platform/file_faults.h"
#include "registers/students/student_layout.h"
#include "search/record_search.h"
#include "search/search_members.h"
#include "text/cp1252.h"

using namespace search;

namespace {

// A small register for the rules: three text fields.
constexpr std::array kFields = {
    FieldDef{"txtNome", 20},
    FieldDef{"txtCitta", 10},
    FieldDef{"txtNote", 30},
};
// Built once and shared, so testMember and rawRecord use the same field offsets and record size.
const RecordLayout& testLayout()
{
    static const RecordLayout layout(kFields);
    return layout;
}

// Filters follow the field order. The line is txtNome in 8 characters, txtCitta joined with
// txtNote in 12, and txtNote whole.
SearchMember testMember()
{
    SearchMember m;
    m.className = QStringLiteral("TfrmTrovaProve");
    m.archiveName = QStringLiteral("Prove.pro");
    m.layout = &testLayout();
    m.filters = {{QStringLiteral("Nome:"), QStringLiteral("txtNome")},
                 {QStringLiteral("Citt\u00e0:"), QStringLiteral("txtCitta")},
                 {QStringLiteral("Note:"), QStringLiteral("txtNote")}};
    // A column over two fields trims each value, joins them with one blank, then pads or cuts the
    // result to the width.
    m.line = {col(QStringLiteral("txtNome"), 8), lit(QStringLiteral(" | ")), col({QStringLiteral("txtCitta"), QStringLiteral("txtNote")}, 12),
              lit(QStringLiteral(" | ")), col(QStringLiteral("txtNote"))};
    return m;
}

// A record whose fields hold exactly these Windows-1252 bytes as their text (no trimming), so
// stored blanks and remnants after the length can be set up.
std::vector<char> rawRecord(const std::vector<QByteArray>& texts, const std::vector<QByteArray>& remnants = {})
{
    // Zero-filled, so every field not given reads as length 0.
    std::vector<char> bytes(size_t(testLayout().size()), 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        char* field = bytes.data() + testLayout().offset(int(i));
        // The first byte of a field holds its text length, and the text follows it.
        field[0] = char(texts[i].size());
        std::memcpy(field + 1, texts[i].constData(), size_t(texts[i].size()));
        // Remnants go right after the text, past the length byte's count, so they are stored but
        // are not part of the value.
        if (i < remnants.size())
            std::memcpy(field + 1 + texts[i].size(), remnants[i].constData(), size_t(remnants[i].size()));
    }
    return bytes;
}

// Encodes to Windows-1252, so accented letters and the euro sign are stored as the archive holds
// them.
QByteArray cp(const QString& s) { return cp1252::encode(s); }

}  // namespace

TEST(SearchFilters, EveryFilledFilterMustOccurInItsField)
{
    struct Case {
        const char* name;
        std::vector<QByteArray> stored;  // txtNome, txtCitta, txtNote
        QStringList typed;               // filters in order
        bool listed;
    };
    // Matching folds only unaccented letters: "ROS" finds "carossa", but "CITTÀ" misses "città". A
    // filter looks only in its own field, so "rom" typed for the city misses a Milano card whose
    // name is Roma.
    const std::vector<Case> cases = {
        {"capitals find lower case inside a word", {"carossa", "", ""}, {"ROS"}, true},
        {"lower case finds capitals", {"ROSSI", "", ""}, {"ross"}, true},
        {"accented capital is not lowered", {cp(QStringLiteral("citt\u00e0")), "", ""}, {QStringLiteral("CITT\u00c0")}, false},
        {"accented capital in the field is not lowered", {cp(QStringLiteral("CITT\u00c0")), "", ""}, {QStringLiteral("citt\u00e0")}, false},
        {"accented capital finds itself", {cp(QStringLiteral("CITT\u00c0")), "", ""}, {QStringLiteral("itt\u00c0")}, true},
        {"both filters occur", {"Rossi Mario", "Roma", ""}, {"rossi", "rom"}, true},
        {"only one of two filters occurs", {"Rossi Mario", "Milano", ""}, {"rossi", "rom"}, false},
        {"a filter searches only its own field", {"Roma", "Milano", ""}, {"", "rom"}, false},
        {"blank filter takes no part", {"Rossi", "", ""}, {"   ", " "}, true},
        {"no filter lists every card", {"", "", ""}, {}, true},
        {"filter is not trimmed: the blank must occur", {"carossa", "", ""}, {" ros"}, false},
        {"filter is not trimmed: blank found", {"de rossi", "", ""}, {" ros"}, true},
        {"stored blanks at the ends are not part of the value", {"abc  ", "", ""}, {"c "}, false},
        {"bytes after the length are not part of the value", {"abc", "", ""}, {"cd"}, false},
        {"filter longer than the value", {"ab", "", ""}, {"abc"}, false},
        {"character outside the code page never occurs", {"a?b", "", ""}, {QStringLiteral("a\u0142b")}, false},
        {"question mark finds itself", {"a?b", "", ""}, {"?"}, true},
        {"euro sign", {"", "", cp(QStringLiteral("\u20ac 12"))}, {"", "", QStringLiteral("\u20ac 1")}, true},
        {"whole field", {"Bianchi", "", ""}, {"BIANCHI"}, true},
    };
    const SearchMember member = testMember();
    for (const Case& c : cases) {
        // Every record carries "def" after its first field's text. The "cd" case would match
        // "abcdef" if the remnant were read.
        const std::vector<char> withRemnant = rawRecord(c.stored, {"def"});
        // When fewer texts are typed than there are filters, the missing ones count as empty.
        const FilterSet filters(member, c.typed);
        EXPECT_EQ(filters.matches(withRemnant.data()), c.listed) << c.name;
    }
}

TEST(SearchFilters, CountsOnlyFiltersWithText)
{
    const SearchMember member = testMember();
    // Only filters holding something besides blanks count: " a" and "b " do, while blanks and a
    // tab don't.
    EXPECT_EQ(FilterSet(member, {}).filledCount(), 0);
    EXPECT_EQ(FilterSet(member, {"  ", "\t", ""}).filledCount(), 0);
    EXPECT_EQ(FilterSet(member, {" a", "", "b "}).filledCount(), 2);
}

TEST(SearchLines, ValuesArePaddedCutAndJoined)
{
    struct Case {
        const char* name;
        std::vector<QByteArray> stored;
        QString line;
    };
    // Worked example: "Bartolomeo" is cut to "Bartolom", and "  Roma " is trimmed and joined with
    // "nota lunga", then cut to 12 as "Roma nota lu". The last column is never padded.
    const std::vector<Case> cases = {
        {"short values padded", {"Ada", "Roma", "x"}, "Ada      | Roma x       | x"},
        {"long value cut to its width", {"Bartolomeo", "Roma", "x"}, "Bartolom | Roma x       | x"},
        {"joined values trimmed each, then cut", {"Ada", "  Roma ", "nota lunga"}, "Ada      | Roma nota lu | nota lunga"},
        {"an empty second value leaves its blank", {"Ada", "Roma", ""}, "Ada      | Roma         | "},
        {"all empty", {"", "", ""}, "         |              | "},
        {"last value whole, not padded", {"A", "B", "una nota molto lunga davvero"}, "A        | B una nota m | una nota molto lunga davvero"},
    };
    const LineBuilder builder(testMember());
    for (const Case& c : cases) {
        const std::vector<char> record = rawRecord(c.stored);
        EXPECT_EQ(builder.line(record.data()), c.line) << c.name;
    }
}

TEST(SearchLines, StudentLine)
{
    Record record(students::layout());
    record.setText(QStringLiteral("txtAllievo"), QStringLiteral("Rossi Mario"));
    record.setText(QStringLiteral("txtNumIsc"), QStringLiteral("A-12"));
    record.setText(QStringLiteral("txtDataIsc"), QStringLiteral("01/02/2026"));
    record.setText(QStringLiteral("txtPreferenziale"), QStringLiteral("333 1234567 int. 2"));
    record.setText(QStringLiteral("txtCodiceCor"), QStringLiteral("B-2026-01"));
    record.setText(QStringLiteral("txtNumPat"), QStringLiteral(""));
    record.setText(QStringLiteral("txtCatPat"), QStringLiteral("B"));
    // The phone "333 1234567 int. 2" is cut to its column as "333 1234567 in", and the empty
    // licence number still keeps its blanks.
    EXPECT_EQ(LineBuilder(searchmembers::students()).line(record),
              QStringLiteral("Rossi Mario                   Isc. n. A-12            Data: 01/02/2026  Tel. 333 1234567 in"
                             "  Corso: B-2026-01           Pat. n.                 Cat. B"));
}

TEST(SearchMembers, EveryFieldNamedExistsInTheLayout)
{
    // Every member needs a class name, a print title, exactly one of archiveName and archiveLabel,
    // and ten filters. Building a FilterSet and a LineBuilder must not throw, and every copy
    // source must be a field of the layout.
    for (const SearchMember* m : searchmembers::all()) {
        EXPECT_FALSE(m->className.isEmpty());
        EXPECT_FALSE(m->printTitle.isEmpty());
        EXPECT_TRUE(m->archiveName.isEmpty() != m->archiveLabel.isEmpty()) << m->className.toStdString();
        EXPECT_EQ(m->filters.size(), 10u) << m->className.toStdString();
        EXPECT_NO_THROW(FilterSet(*m, {}));
        EXPECT_NO_THROW(LineBuilder{*m});
        for (const TagAction& action : m->tags)
            for (const FieldCopy& copy : action.copies)
                for (const QString& source : copy.sources) EXPECT_GE(m->layout->indexOf(source), 0) << source.toStdString();
    }
    // A filter naming a field the layout lacks makes FilterSet throw std::logic_error.
    SearchMember broken = testMember();
    broken.filters.push_back({QStringLiteral("X:"), QStringLiteral("txtNessuno")});
    EXPECT_THROW(FilterSet(broken, {}), std::logic_error);
}

TEST(SearchTags, ComparedTrimmedAndExactly)
{
    SearchMember m = testMember();
    // Tags are trimmed but compared case by case, and an empty tag finds no action.
    m.tags = {TagAction::loadCard(QStringLiteral("prove")),
              TagAction::copy(QStringLiteral("Scadenzario"), {{QStringLiteral("txtX"), {QStringLiteral("txtNome")}}})};
    EXPECT_TRUE(m.actionFor(QStringLiteral(" prove  "))->loadsCard);
    EXPECT_EQ(m.actionFor(QStringLiteral("Prove")), nullptr);
    EXPECT_FALSE(m.actionFor(QStringLiteral("Scadenzario"))->loadsCard);
    EXPECT_EQ(m.actionFor(QStringLiteral("scadenzario")), nullptr);
    EXPECT_EQ(m.actionFor(QString()), nullptr);
}

TEST(SearchCopies, ReplaceOrAppendTheTrimmedJoinedValue)
{
    Record staff(testLayout());
    staff.setText(QStringLiteral("txtNome"), QStringLiteral("Verdi"));
    staff.setText(QStringLiteral("txtCitta"), QStringLiteral("Anna"));
    // By default the trimmed source values are joined with one blank and replace the target.
    // Append adds them after the trimmed target text with ", ", or alone when the target is blank.
    const FieldCopy replace{QStringLiteral("t"), {QStringLiteral("txtNome"), QStringLiteral("txtCitta")}};
    const FieldCopy single{QStringLiteral("t"), {QStringLiteral("txtNome")}};
    const FieldCopy emptySecond{QStringLiteral("t"), {QStringLiteral("txtNome"), QStringLiteral("txtNote")}};
    const FieldCopy append{QStringLiteral("t"), {QStringLiteral("txtNome"), QStringLiteral("txtCitta")}, CopyMode::Append};
    struct Case {
        const char* name;
        const FieldCopy* copy;
        QString target;
        QString result;
    };
    // An empty source still adds its blank, so "Verdi" plus an empty note gives "Verdi ".
    // Appending a name already present adds it again.
    const std::vector<Case> cases = {
        {"replace joins with one blank", &replace, "old text", "Verdi Anna"},
        {"replace a single field", &single, "", "Verdi"},
        {"an empty joined value keeps its blank", &emptySecond, "x", "Verdi "},
        {"append to an empty field", &append, "", "Verdi Anna"},
        {"append to blanks gives the name alone", &append, "   ", "Verdi Anna"},
        {"append after the trimmed text", &append, " Rossi Mario  ", "Rossi Mario, Verdi Anna"},
        {"append the same name again", &append, "Verdi Anna", "Verdi Anna, Verdi Anna"},
    };
    for (const Case& c : cases) EXPECT_EQ(copiedValue(*c.copy, staff, c.target), c.result) << c.name;
}

// Writes the archive into a temporary directory that exists only for the test.
class SearchRun : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Prove.pro")); }
    void write(const std::vector<std::vector<QByteArray>>& records) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const auto& r : records) {
            const std::vector<char> bytes = rawRecord(r);
            f.write(bytes.data(), qint64(bytes.size()));
        }
        // Bytes fewer than one record at the end of the file are never read as a card.
        f.write("partial");  // a trailing partial record is never read
    }
    static std::vector<std::pair<QString, int>> listed(const ListLines& lines)
    {
        std::vector<std::pair<QString, int>> out;
        // The first 8 characters of each line are the txtNome column, so trimming them recovers
        // the name.
        for (int i = 0; i < lines.count(); ++i) out.emplace_back(lines.line(i).left(8).trimmed().toString(), lines.position(i));
        return out;
    }
    QTemporaryDir dir;
};

TEST_F(SearchRun, ListsMatchingCardsInFileOrderWithTheirPositions)
{
    write({{"Rossi", "Roma"}, {"Bianchi", "Milano"}, {"Rossetti", "Rimini"}, {"Neri", "Roma"}});
    using L = std::vector<std::pair<QString, int>>;
    // Positions are record numbers counted from 1, in file order, whatever the filters leave out.
    EXPECT_EQ(listed(run(path(), testMember(), {})), (L{{"Rossi", 1}, {"Bianchi", 2}, {"Rossetti", 3}, {"Neri", 4}}));
    EXPECT_EQ(listed(run(path(), testMember(), {"ROSS"})), (L{{"Rossi", 1}, {"Rossetti", 3}}));
    // The empty name filter takes no part, so only the city filter decides.
    EXPECT_EQ(listed(run(path(), testMember(), {"", "ROM"})), (L{{"Rossi", 1}, {"Neri", 4}}));
    EXPECT_EQ(listed(run(path(), testMember(), {"ross", "rom"})), (L{{"Rossi", 1}}));
    EXPECT_TRUE(run(path(), testMember(), {"verdi"}).isEmpty());
}

TEST_F(SearchRun, MissingArchiveIsCreatedEmptyAndUnreachableOneFails)
{
    // Searching a missing archive creates it empty and lists nothing.
    EXPECT_TRUE(run(path(), testMember(), {}).isEmpty());
    EXPECT_TRUE(QFile::exists(path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Cartella.pro")));
    // A directory standing at the archive path makes run throw ArchiveError.
    EXPECT_THROW(run(dir.filePath(QStringLiteral("Cartella.pro")), testMember(), {}), ArchiveError);
}

TEST_F(SearchRun, ArchiveCutShortOrFailingUnderTheSearchNeverCrashes)
{
    // 10000 identical cards, so every card matches "ross" and only the cut decides how many are
    // listed.
    std::vector<std::vector<QByteArray>> records(10000, {"Rossi", "Roma"});
    write(records);
    // Another workstation copies a shorter archive over this one between the search's two reads:
    // the search lists the cards it could read. Read as one range, the cut falls at a known card.
    file_faults::onCall(file_faults::Operation::Read, 2, [&] {
        QProcess::execute(QStringLiteral("truncate"), {"-s", QString::number(5000 * testLayout().size()), path()});
    });
    const ListLines lines = run(path(), testMember(), {"ross"}, 1);
    EXPECT_EQ(lines.count(), 5000);
    EXPECT_EQ(lines.position(lines.count() - 1), 5000);
    // Read as two ranges at once, a range may have been read before the cut or after it: the lines
    // are still the first cards of the file, in order, with none missing in between.
    write(records);
    file_faults::reset();
    // The cut is repeated with ::truncate after the archive is rewritten whole and the faults are
    // reset.
    file_faults::onCall(file_faults::Operation::Read, 2, [&] {
        ASSERT_EQ(::truncate(QFile::encodeName(path()).constData(), 5000 * testLayout().size()), 0);
    });
    const ListLines ranged = run(path(), testMember(), {"ross"}, 2);
    // With two ranges only a lower bound holds. Positions must still run from 1 with no gap.
    EXPECT_GE(ranged.count(), 5000);
    for (int i = 0; i < ranged.count(); ++i) ASSERT_EQ(ranged.position(i), i + 1);
    // A read error of a network share gives the access failure.
    file_faults::reset();
    // An EIO error on the second read reaches the caller as ArchiveError. Faults are reset
    // afterwards so later tests read normally.
    file_faults::failAt(file_faults::Operation::Read, 2, EIO);
    EXPECT_THROW(run(path(), testMember(), {"ross"}), ArchiveError);
    file_faults::reset();
}

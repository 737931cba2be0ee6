/*
 * Tests list_find::find, which looks for typed text in the lines of a ListLines starting from the
 * selection, and ListLines::sortByText. linesOf gives each line a record position of 100 plus its
 * index, so sorting can be checked to keep lines tied to their records. find takes the remembered
 * last text by reference and stores the lower-cased typed text in it. Whether the typed text
 * equals the remembered text decides where the next search starts.
 */
#include <gtest/gtest.h>

#include "search/list_find.h"
#include "search/list_lines.h"

namespace {

// Positions start at 100 so they can't be mistaken for list indexes: the third line gets 102.
ListLines linesOf(const QStringList& texts)
{
    ListLines lines;
    for (int i = 0; i < texts.size(); ++i) lines.append(texts.at(i), 100 + i);
    return lines;
}

const QStringList kLines = {
    QStringLiteral("ROSSI MARIO   Corso B"),  // 0
    QStringLiteral("Bianchi Anna  Corso A"),  // 1
    QStringLiteral("Rossetti Luca Corso B"),  // 2
    QStringLiteral("Verdi Carla   Corso C"),  // 3
    QStringLiteral("Neri Ross\u00c8   Corso B"),  // 4
};

}  // namespace

TEST(FindInList, FollowsTheWrapAroundRules)
{
    // A selected value of -1 means no line is selected. last is the text remembered from the
    // previous call, and selection is the index expected afterwards.
    struct Case {
        const char* name;
        int selected;
        QString typed;
        QString last;  // remembered before
        bool found;
        int selection;
    };
    const std::vector<Case> cases = {
        {"new text: line 0 is tested first", -1, "ro", "", true, 0},
        {"new text: line 0 tested first even when another is selected", 3, "ro", "", true, 0},
        {"same text: moves on from the selected line", 0, "ro", "ro", true, 2},
        {"same text: the next match after line 2", 2, "ro", "ro", true, 4},
        {"same text: wraps from the last match to the first", 4, "ro", "ro", true, 0},
        {"typed in capitals, lines lower-cased", -1, "BIANCHI", "", true, 1},
        {"new text not in line 0: the first line after it", 3, "corso c", "ro", true, 3},
        {"same text, the only match is the selected one: found again last", 3, "carla", "carla", true, 3},
        {"found nowhere: the selection stays", 3, "zz", "", false, 3},
        {"found nowhere with nothing selected: the first line is selected", -1, "zz", "", false, 0},
        {"empty text matches nothing", 2, "", "", false, 2},
        {"not trimmed: the blank counts", -1, "i a", "", true, 1},
        {"accented capitals are not lowered", -1, QStringLiteral("ross\u00e8"), "", false, 0},
        {"accented capital finds itself", -1, QStringLiteral("ross\u00c8"), "", true, 4},
    };
    const ListLines lines = linesOf(kLines);
    for (const Case& c : cases) {
        // Each case gets its own copy because find rewrites the remembered text.
        QString last = c.last;
        const list_find::Outcome outcome = list_find::find(lines, c.selected, c.typed, last);
        EXPECT_FALSE(outcome.emptyList) << c.name;
        EXPECT_EQ(outcome.found, c.found) << c.name;
        EXPECT_EQ(outcome.selection, c.selection) << c.name;
    }
}

TEST(FindInList, RemembersTheLowerCasedTextAndStepsThroughEveryMatch)
{
    const ListLines lines = linesOf(kLines);
    QString last;
    int selected = -1;
    std::vector<int> visited;
    for (int i = 0; i < 5; ++i) {
        selected = list_find::find(lines, selected, QStringLiteral("ROSS"), last).selection;
        visited.push_back(selected);
    }
    EXPECT_EQ(last, QStringLiteral("ross"));
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 4, 0, 2}));
}

TEST(FindInList, EmptyListIsReported)
{
    QString last = QStringLiteral("x");
    // An empty list is reported as such rather than as a plain miss, even with text typed and
    // remembered.
    const list_find::Outcome outcome = list_find::find(ListLines(), -1, QStringLiteral("x"), last);
    EXPECT_TRUE(outcome.emptyList);
    EXPECT_FALSE(outcome.found);
}

TEST(ListLinesOrder, SortedListsCompareCodesWithLettersAsCapitals)
{
    // An order of -1 means a sorts before b, 0 means they are equal, and 1 means b sorts first.
    struct Case {
        QString a, b;
        int order;
    };
    // Letters are compared as capitals and other characters by their code. "è" sorts after "z".
    const std::vector<Case> cases = {
        {"abc", "ABD", -1}, {"ABC", "abc", 0}, {"Zeta", "alfa", 1}, {"ab", "abc", -1},
        {"_x", "ax", 1},  // "_" is 95 and "a" counts as "A", 65
        {"[x", "Zx", 1},  // "[" is 91, after "Z"
        {QStringLiteral("\u00e8"), "z", 1},
    };
    for (const Case& c : cases) {
        // Sorted, b comes first only when it is ordered before a; equal lines keep their order.
        ListLines pair = linesOf({c.a, c.b});
        // Both input orders are sorted, so equal pairs show that sorting keeps their original
        // order.
        pair.sortByText();
        const QStringList expected = c.order > 0 ? QStringList{c.b, c.a} : QStringList{c.a, c.b};
        EXPECT_EQ(pair.toStringList(), expected) << c.a.toStdString() << " " << c.b.toStdString();
        ListLines reversed = linesOf({c.b, c.a});
        reversed.sortByText();
        const QStringList expectedReversed = c.order < 0 ? QStringList{c.a, c.b} : QStringList{c.b, c.a};
        EXPECT_EQ(reversed.toStringList(), expectedReversed) << c.a.toStdString() << " " << c.b.toStdString();
    }

    // "beta" and "BETA" are equal, as are "Alfa" and "alfa", so each pair stays in input order.
    ListLines lines = linesOf({"beta", "Alfa", "BETA", "alfa", "Gamma"});
    lines.sortByText();
    EXPECT_EQ(lines.toStringList(), (QStringList{"Alfa", "alfa", "beta", "BETA", "Gamma"}));
    // Each line keeps the position of its record; equal lines keep their order.
    EXPECT_EQ((std::vector<int>{lines.position(0), lines.position(1), lines.position(2), lines.position(3)}),
              (std::vector<int>{101, 103, 100, 102}));
}

/*
 * Tests date reading and the due-date check. FixedToday sets the environment's today for its own
 * lifetime, so the two-digit-year window follows the chosen date and no test leaks its clock into
 * another. dates::parse accepts day, month and year split by slash, dash or dot. isValid refuses
 * impossible dates and malformed text. dueWithNotice compares a date less its notice days with the
 * today it is given.
 */
#include <gtest/gtest.h>

#include "platform/environment.h"
#include "text/dates.h"

namespace {

struct FixedToday {
    explicit FixedToday(const QDate& date) { environment::setToday(date); }
    // Destruction clears the fixed date by setting an invalid QDate.
    ~FixedToday() { environment::setToday(QDate()); }
};

}  // namespace

TEST(Dates, ReadsCalendarDates)
{
    const FixedToday today(QDate(2026, 6, 15));
    struct Case {
        const char* text;
        QDate date;
    };
    // With today fixed in 2026 the two-digit window spans 1976 to 2075, so 75 reads as 2075 and 76
    // as 1976. A four-digit year such as 1899 is taken as written.
    const Case cases[] = {
        {"15/03/2024", QDate(2024, 3, 15)},
        {" 15/03/2024 ", QDate(2024, 3, 15)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"1/3/2024", QDate(2024, 3, 1)},
        {"15-03-2024", QDate(2024, 3, 15)},
        {"15.03.2024", QDate(2024, 3, 15)},
        {"15/03/24", QDate(2024, 3, 15)},
        {"15/03/75", QDate(2075, 3, 15)},  // two-digit years: fifty years back to 49 ahead
        {"15/03/76", QDate(1976, 3, 15)},
        {"31/12/1899", QDate(1899, 12, 31)},
    };
    for (const Case& c : cases) {
        const std::optional<QDate> date = dates::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(date.has_value()) << c.text;
        EXPECT_EQ(*date, c.date) << c.text;
    }
}

TEST(Dates, RefusesWhatNamesNoDate)
{
    // Each text must fail for one of these reasons: 31/02, or 29/02 in a non-leap year; day zero
    // or month thirteen; a three-digit year or day; blanks as separators; trailing text; a
    // negative day; or year zero.
    for (const char* text : {"31/02/2024", "29/02/2023", "00/01/2024", "15/13/2024", "", "   ", "abc", "15/03",
                             "15/03/2024/1", "15//2024", "15/03/202", "015/03/2024", "15 03 2024", "15/03/2024x",
                             "-1/03/2024", "01/01/0000"})
        EXPECT_FALSE(dates::isValid(QString::fromLatin1(text))) << text;
}

TEST(Dates, DueFromTheDateLessTheNoticeDays)
{
    // Today is passed in directly here, so no FixedToday is needed.
    const QDate today(2026, 6, 15);
    struct Case {
        const char* date;
        const char* notice;
        std::optional<bool> due;
    };
    // A date is due when today is on or after the date less the notice days. With today 15/06/2026
    // and 30 days' notice, 14/07 and 15/07 are due, while 16/07 would fall due tomorrow. A notice
    // of -1 moves the threshold to 16/06, so the day itself is not due. An unreadable date or
    // notice gives nothing rather than false.
    const Case cases[] = {
        {"15/06/2026", "0", true},    // the day itself
        {"16/06/2026", "0", false},
        {"01/01/2001", "0", true},    // long past
        {"15/07/2026", "30", true},   // thirty days before
        {"16/07/2026", "30", false},
        {"14/07/2026", "30", true},
        {"15/06/2027", "365", true},
        {"15/06/2026", "-1", false},
        {"31/02/2026", "0", std::nullopt},
        {"", "0", std::nullopt},
        {"15/06/2026", "", std::nullopt},
        {"15/06/2026", "3a", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dates::dueWithNotice(QString::fromLatin1(c.date), QString::fromLatin1(c.notice), today), c.due)
            << c.date << " " << c.notice;
}

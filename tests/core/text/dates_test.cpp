#include <gtest/gtest.h>

#include "platform/environment.h"
#include "text/dates.h"

namespace {

struct FixedToday {
    explicit FixedToday(const QDate& date) { environment::setToday(date); }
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
    for (const char* text : {"31/02/2024", "29/02/2023", "00/01/2024", "15/13/2024", "", "   ", "abc", "15/03",
                             "15/03/2024/1", "15//2024", "15/03/202", "015/03/2024", "15 03 2024", "15/03/2024x",
                             "-1/03/2024", "01/01/0000"})
        EXPECT_FALSE(dates::isValid(QString::fromLatin1(text))) << text;
}

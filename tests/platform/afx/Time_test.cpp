/*
 * Pins the calendar, clock and date-number functions to fixed moments. Tests that need a known
 * "now" install a test clock, after which local time, ticks, waits and formatted text are all
 * expected to follow it; the rest pass explicit SYSTEMTIME values. The installed clock is state
 * shared by the whole process, so the fixture puts the system clock back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/afx/Time.h"

namespace {
namespace ZARN_UNITY_ID {

namespace {

// Values are stored unchecked, so impossible dates such as month 13 can be built for the refusal
// cases. wDayOfWeek stays 0, so a weekday expected in a result has to come from the code under
// test.
SYSTEMTIME MakeTime(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    SYSTEMTIME t{};
    t.wYear = static_cast<WORD>(y);
    t.wMonth = static_cast<WORD>(mo);
    t.wDay = static_cast<WORD>(d);
    t.wHour = static_cast<WORD>(h);
    t.wMinute = static_cast<WORD>(mi);
    t.wSecond = static_cast<WORD>(s);
    t.wMilliseconds = static_cast<WORD>(ms);
    return t;
}

class TimeTest : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT leaves the test body early, so no test starts on another's
    // clock.
    void TearDown() override { AfxSetClock(nullptr); }
};

TEST_F(TimeTest, InstalledClockFixesNow)
{
    CTestClock clock(MakeTime(2024, 8, 5, 8, 41, 7));
    AfxSetClock(&clock);
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_EQ(now.wYear, 2024);
    EXPECT_EQ(now.wMonth, 8);
    EXPECT_EQ(now.wDay, 5);
    EXPECT_EQ(now.wDayOfWeek, 1); // a Monday
    EXPECT_EQ(now.wHour, 8);
    EXPECT_EQ(now.wSecond, 7);
    EXPECT_EQ(AfxFormatDashedDate(now), CString(u"8-5-2024"));
    EXPECT_EQ(AfxGetLocalDateTimeText(), CString(u"8/5/2024 8:41:07 AM"));

    AfxSetClock(nullptr);
    GetLocalTime(&now);
    // Only a lower bound can be checked on the system clock; the machine's date has to be 2026 or
    // later.
    EXPECT_GE(now.wYear, 2026);

    {
        CTestClock gone(MakeTime(2000, 1, 1));
        AfxSetClock(&gone);
    } // an installed test clock uninstalls itself when it goes
    GetLocalTime(&now);
    EXPECT_GE(now.wYear, 2026);
}

TEST_F(TimeTest, TimeOfDayTextUsesTwelveHourClock)
{
    // Hours 0 and 12 both print as 12 and differ only in AM or PM.
    struct Case {
        int hour, minute, second;
        const char16_t* text;
    } cases[] = {
        {0, 5, 3, u"12/17/2026 12:05:03 AM"},
        {9, 0, 0, u"12/17/2026 9:00:00 AM"},
        {12, 0, 0, u"12/17/2026 12:00:00 PM"},
        {13, 30, 9, u"12/17/2026 1:30:09 PM"},
        {23, 59, 59, u"12/17/2026 11:59:59 PM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxFormatDateTime(MakeTime(2026, 12, 17, c.hour, c.minute, c.second)), CString(c.text));
    EXPECT_EQ(AfxFormatDate(MakeTime(2026, 1, 2, 13)), CString(u"1/2/2026"));
    EXPECT_EQ(AfxFormatTime(MakeTime(2026, 1, 2, 13, 4, 5)), CString(u"1:04:05 PM"));
}

TEST_F(TimeTest, WaitsMoveTheTestClockAndTicksFollowIt)
{
    CTestClock clock(MakeTime(2026, 12, 17, 23, 59, 58, 900));
    AfxSetClock(&clock);
    const DWORD ticks = GetTickCount();
    const std::time_t start = AfxTime();

    // start counts whole seconds, so the .900 is dropped from it: start is 23:59:58 and start + 2
    // is midnight.
    AfxWaitUntil(start + 2);
    EXPECT_EQ(AfxTime(), start + 2);
    // Unsigned subtraction gives the right span even if the tick count wraps in between.
    const DWORD waited = GetTickCount() - ticks;
    EXPECT_GE(waited, 1100u); // from .900 of one second to the start of the second after next
    EXPECT_LT(waited, 1200u);
    SYSTEMTIME now;
    GetLocalTime(&now);
    EXPECT_EQ(now.wDay, 18); // the wait ran past midnight
    EXPECT_EQ(now.wSecond, 0);

    AfxWaitUntil(start); // already past: no wait
    EXPECT_EQ(AfxTime(), start + 2);

    // 60000 ms on top of the 2 seconds already waited gives start + 62.
    clock.Advance(60000);
    EXPECT_EQ(AfxTime(), start + 62);
}

TEST_F(TimeTest, LocalTimeRoundTrip)
{
    const SYSTEMTIME t = MakeTime(2025, 3, 1, 14, 15, 16, 170);
    const SYSTEMTIME back = AfxToLocalTime(AfxFromLocalTime(t));
    EXPECT_EQ(AfxFormatDateTime(back), AfxFormatDateTime(t));
    EXPECT_EQ(back.wMilliseconds, 170);
    EXPECT_EQ(back.wDayOfWeek, 6); // a Saturday
}

TEST_F(TimeTest, DateFieldDayNumbers)
{
    // The whole part of date counts days from 12/30/1899 and the fraction is the time of day, so
    // 36585.75 is 18:00.
    struct Case {
        SYSTEMTIME time;
        double date;
    } cases[] = {
        {MakeTime(1899, 12, 30), 0.0},
        {MakeTime(1899, 12, 30, 12), 0.5},
        {MakeTime(1900, 1, 1), 2.0},
        {MakeTime(1899, 12, 29, 6), -1.25}, // before day 0 the fraction still runs forward
        {MakeTime(1800, 1, 1), -36522.0},
        {MakeTime(2000, 2, 29, 18), 36585.75},
        {MakeTime(2024, 8, 5), 45509.0},
        {MakeTime(100, 1, 1), -657434.0},
        {MakeTime(9999, 12, 31), 2958465.0},
    };
    for (const Case& c : cases) {
        // 99 matches no expected date, so a call that succeeds without storing a result is caught.
        double date = 99;
        ASSERT_TRUE(SystemTimeToVariantTime(&c.time, &date)) << c.date;
        EXPECT_DOUBLE_EQ(date, c.date);
        SYSTEMTIME back{};
        ASSERT_TRUE(VariantTimeToSystemTime(c.date, &back)) << c.date;
        // Compared as text because c.time carries no weekday.
        EXPECT_EQ(AfxFormatDateTime(back), AfxFormatDateTime(c.time)) << c.date;
    }

    SYSTEMTIME t{};
    // A fraction a hair below midnight rounds into the next day.
    ASSERT_TRUE(VariantTimeToSystemTime(45509.9999999999, &t));
    // The input is 1e-10 day short of midnight, about 0.009 ms, which is less than a millisecond
    // can show.
    EXPECT_EQ(AfxFormatDateTime(t), CString(u"8/6/2024 12:00:00 AM"));
    ASSERT_TRUE(VariantTimeToSystemTime(45509.0 + 1234.0 / 86400000, &t));
    EXPECT_EQ(t.wSecond, 1);
    EXPECT_EQ(t.wMilliseconds, 234);
    EXPECT_EQ(t.wDayOfWeek, 1);

    double date;
    // One day beyond either end of the table above, and NaN, which slips through plain less-than
    // and greater-than checks.
    for (double bad : {-657435.0, 2958466.0, std::nan("")})
        EXPECT_FALSE(VariantTimeToSystemTime(bad, &t)) << bad;
    for (SYSTEMTIME bad :
        {MakeTime(2023, 2, 29), MakeTime(2024, 13, 1), MakeTime(2024, 1, 1, 24), MakeTime(99, 12, 31)})
        EXPECT_FALSE(SystemTimeToVariantTime(&bad, &date)) << bad.wYear << "-" << bad.wMonth;
}

TEST_F(TimeTest, DateValueText)
{
    EXPECT_EQ(AfxFormatVariantDate(45509.0), CString(u"8/5/2024"));
    EXPECT_EQ(AfxFormatVariantDate(45509.75), CString(u"8/5/2024 6:00:00 PM"));
    // Day 0 with a fraction prints the time alone, while 0.0 has neither part and prints the date.
    EXPECT_EQ(AfxFormatVariantDate(0.25), CString(u"6:00:00 AM"));
    EXPECT_EQ(AfxFormatVariantDate(0.0), CString(u"12/30/1899"));
    // A number past the last valid day, 2958465, gives empty text.
    EXPECT_EQ(AfxFormatVariantDate(1e9), CString());
}

} // namespace

}  // namespace ZARN_UNITY_ID
}  // namespace

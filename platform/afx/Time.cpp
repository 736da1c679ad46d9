/*
 * Current time is read through one replaceable clock pointer, which is looked up again at each
 * call, so a clock installed midway takes effect at once. Moments become local calendar values,
 * and back, through the C library's time zone rules. Day numbers need no time zone: they go
 * through a pair of integer routines that count days from 1970 and are shifted by the fixed offset
 * of day 0. The texts are put together from one date and one time helper, which print the fields
 * as given without checking them.
 */
#include "platform/afx/Time.h"

#include <atomic>
#include <cmath>
#include <string>
#include <thread>

namespace {

class CSystemClock : public CClock {
public:
    AfxTimePoint Now() override { return std::chrono::system_clock::now(); }
    // The steady clock is not moved when the system time is set. The cast keeps the low 32 bits,
    // so an interval across the wrap comes out right only as an unsigned DWORD difference.
    DWORD TickCount() override
    {
        using namespace std::chrono;
        return static_cast<DWORD>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void Pause(DWORD milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
};

CSystemClock g_systemClock;
// Null stands for the system clock.
std::atomic<CClock*> g_clock{nullptr};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // January and February count as the end of the year before, which puts the leap day last in
    // the year, where it shifts no other month.
    y -= m <= 2;
    // Rounds down for negative years too, so that the year within the 400-year era stays in 0 to
    // 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts on March 1 as day 0. December 30 gives (153 * 9 + 2) / 5 + 30 - 1
    // = 304.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1899-12-30 the result is -25569.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, unsigned& month, unsigned& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The leap days passed so far are taken out before dividing by 365; otherwise the last days of
    // the era would run over into a later year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    // Month 0 is March here, so 10 and 11 are January and February, which the next line moves into
    // the following calendar year.
    month = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool IsLeap(int y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month is checked before it indexes the table. The day of the week is not looked at.
bool IsValidDate(const SYSTEMTIME& t)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1)
        return false;
    const int max = days[t.wMonth - 1] + (t.wMonth == 2 && IsLeap(t.wYear) ? 1 : 0);
    return t.wDay <= max && t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60 && t.wMilliseconds < 1000;
}

// Day 0 of Date fields, counted from 1970-01-01.
const long long kOleEpoch = DaysFromCivil(1899, 12, 30);
const double kOleMin = -657434.0; // 0100-01-01
const double kOleMax = 2958466.0; // 10000-01-01, excluded
const long long kMsPerDay = 86400000;

// Pads with leading zeros up to minDigits and never shortens: 7 with two digits gives 07.
void AppendDigits(std::u16string& s, int n, int minDigits = 1)
{
    const std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()); i < minDigits; ++i)
        s.push_back(u'0');
    for (char c : digits)
        s.push_back(static_cast<char16_t>(c));
}

std::u16string DateText(const SYSTEMTIME& t, char16_t sep)
{
    std::u16string s;
    AppendDigits(s, t.wMonth);
    s.push_back(sep);
    AppendDigits(s, t.wDay);
    s.push_back(sep);
    AppendDigits(s, t.wYear, 4);
    return s;
}

std::u16string TimeText(const SYSTEMTIME& t)
{
    std::u16string s;
    // Hours 0 and 12 both show as 12; 13 shows as 1.
    const int hour12 = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
    AppendDigits(s, hour12);
    s.push_back(u':');
    AppendDigits(s, t.wMinute, 2);
    s.push_back(u':');
    AppendDigits(s, t.wSecond, 2);
    s += t.wHour < 12 ? u" AM" : u" PM";
    return s;
}

} // namespace

CTestClock::CTestClock(const SYSTEMTIME& localTime)
{
    SetLocalTime(localTime);
}

CTestClock::~CTestClock()
{
    // A failed exchange writes the installed clock into its first argument, so a local copy is
    // passed. Another clock installed since then stays in place.
    CClock* self = this;
    g_clock.compare_exchange_strong(self, nullptr);
}

void CTestClock::SetLocalTime(const SYSTEMTIME& localTime)
{
    m_now = AfxFromLocalTime(localTime);
}

// Derived from the same moment as Now, so moving the clock moves both together.
DWORD CTestClock::TickCount()
{
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(m_now.time_since_epoch()).count());
}

void AfxSetClock(CClock* clock)
{
    g_clock.store(clock);
}

CClock& AfxGetClock()
{
    CClock* clock = g_clock.load();
    return clock ? *clock : g_systemClock;
}

void GetLocalTime(LPSYSTEMTIME time)
{
    *time = AfxToLocalTime(AfxGetClock().Now());
}

DWORD GetTickCount()
{
    return AfxGetClock().TickCount();
}

std::time_t AfxTime()
{
    using namespace std::chrono;
    // Rounds down rather than toward zero: half a second before 1970 is -1, not 0.
    return static_cast<std::time_t>(floor<seconds>(AfxGetClock().Now()).time_since_epoch().count());
}

void AfxWaitUntil(std::time_t seconds)
{
    // The loop ends only if the clock moves on, by itself or through Pause. A test clock one
    // second short of the goal gets there in 100 rounds.
    while (AfxTime() < seconds)
        AfxGetClock().Pause(10);
}

SYSTEMTIME AfxToLocalTime(AfxTimePoint moment)
{
    using namespace std::chrono;
    // Rounding down keeps the milliseconds in 0 to 999 before 1970 as well: -1 ms is second -1
    // plus 999 ms.
    const auto whole = floor<seconds>(moment);
    const std::time_t t = static_cast<std::time_t>(whole.time_since_epoch().count());
    std::tm tm{};
    localtime_r(&t, &tm);
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(tm.tm_year + 1900);
    st.wMonth = static_cast<WORD>(tm.tm_mon + 1);
    st.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    st.wDay = static_cast<WORD>(tm.tm_mday);
    st.wHour = static_cast<WORD>(tm.tm_hour);
    st.wMinute = static_cast<WORD>(tm.tm_min);
    st.wSecond = static_cast<WORD>(tm.tm_sec);
    st.wMilliseconds = static_cast<WORD>(duration_cast<milliseconds>(moment - whole).count());
    return st;
}

AfxTimePoint AfxFromLocalTime(const SYSTEMTIME& localTime)
{
    std::tm tm{};
    tm.tm_year = localTime.wYear - 1900;
    tm.tm_mon = localTime.wMonth - 1;
    tm.tm_mday = localTime.wDay;
    tm.tm_hour = localTime.wHour;
    tm.tm_min = localTime.wMinute;
    tm.tm_sec = localTime.wSecond;
    tm.tm_isdst = -1; // let the time zone decide
    // mktime carries fields that are out of range into the next unit, so February 30, 2026 becomes
    // March 2.
    const std::time_t t = mktime(&tm);
    return std::chrono::system_clock::from_time_t(t) + std::chrono::milliseconds(localTime.wMilliseconds);
}

CString AfxFormatDateTime(const SYSTEMTIME& time)
{
    return CString(DateText(time, u'/') + u' ' + TimeText(time));
}

CString AfxFormatDate(const SYSTEMTIME& time)
{
    return CString(DateText(time, u'/'));
}

CString AfxFormatTime(const SYSTEMTIME& time)
{
    return CString(TimeText(time));
}

CString AfxFormatDashedDate(const SYSTEMTIME& time)
{
    return CString(DateText(time, u'-'));
}

CString AfxGetLocalDateTimeText()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return AfxFormatDateTime(now);
}

BOOL SystemTimeToVariantTime(const SYSTEMTIME* time, double* date)
{
    if (!time || !date || !IsValidDate(*time) || time->wYear < 100 || time->wYear > 9999)
        return FALSE;
    const long long days = DaysFromCivil(time->wYear, time->wMonth, time->wDay) - kOleEpoch;
    const long long ms =
        ((time->wHour * 60LL + time->wMinute) * 60 + time->wSecond) * 1000 + time->wMilliseconds;
    // Below day 0 the fraction is subtracted to keep the whole part on the date: 1899-12-28 18:00
    // is -2.75, while adding would give -1.25, a time on the 29th.
    const double fraction = static_cast<double>(ms) / kMsPerDay;
    *date = days >= 0 ? days + fraction : days - fraction;
    return TRUE;
}

BOOL VariantTimeToSystemTime(double date, SYSTEMTIME* time)
{
    // The lower bound is one day further down because times on the first day lie below its whole
    // number: 6:00 is -657434.25. Written as negated comparisons, the test also turns away NaN.
    if (!time || !(date > kOleMin - 1.0) || !(date < kOleMax))
        return FALSE;
    long long days = static_cast<long long>(std::trunc(date));
    // Most times of day have no exact binary fraction, so the nearest millisecond is taken;
    // cutting off could show a second too few.
    long long ms = std::llround(std::fabs(date - static_cast<double>(days)) * kMsPerDay);
    if (ms >= kMsPerDay) { // rounded up to the next midnight
        ms -= kMsPerDay;
        days += 1;
    }
    int year;
    unsigned month, day;
    CivilFromDays(days + kOleEpoch, year, month, day);
    // Rounding up at the end of 9999-12-31 can reach year 10000. Nothing has been written to the
    // result yet.
    if (year < 100 || year > 9999)
        return FALSE;
    // The remainder is negative before 1970, hence the added 7. Day 0 of Date fields gives -25569
    // % 7 = -5, then 6, a Saturday.
    const long long weekday = ((days + kOleEpoch) % 7 + 7 + 4) % 7; // 1970-01-01 was a Thursday
    time->wYear = static_cast<WORD>(year);
    time->wMonth = static_cast<WORD>(month);
    time->wDay = static_cast<WORD>(day);
    time->wDayOfWeek = static_cast<WORD>(weekday);
    time->wHour = static_cast<WORD>(ms / 3600000);
    time->wMinute = static_cast<WORD>(ms / 60000 % 60);
    time->wSecond = static_cast<WORD>(ms / 1000 % 60);
    time->wMilliseconds = static_cast<WORD>(ms % 1000);
    return TRUE;
}

CString AfxFormatVariantDate(double date)
{
    SYSTEMTIME t;
    if (!VariantTimeToSystemTime(date, &t))
        return CString();
    // Milliseconds are left out, as the texts do not show them.
    const bool midnight = t.wHour == 0 && t.wMinute == 0 && t.wSecond == 0;
    const bool dayZero = t.wYear == 1899 && t.wMonth == 12 && t.wDay == 30;
    // Tested first, so that 0.75 gives the time alone. Exactly 0 is midnight and falls through to
    // the date, 12/30/1899.
    if (dayZero && !midnight)
        return AfxFormatTime(t);
    if (midnight)
        return AfxFormatDate(t);
    return AfxFormatDateTime(t);
}

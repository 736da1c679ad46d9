#pragma once
// Date and time: the clock the program reads "now" from, the calendar value of
// the original platform, tick counts, the texts the program shows and stores,
// and the day numbers that Date fields of databases hold.
//
// The clock can be replaced, so that tests fix "today" and run waits without
// waiting.
#include <chrono>
#include <ctime>

#include "platform/afx/String.h"
#include "platform/afx/Types.h"

// A calendar date and time of day, as the original platform gives it.
// wDayOfWeek counts from Sunday = 0.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

using AfxTimePoint = std::chrono::system_clock::time_point;

// Where "now" comes from.
class CClock {
public:
    virtual ~CClock() = default;
    virtual AfxTimePoint Now() = 0;
    // Milliseconds from an arbitrary start; wraps after about 49 days.
    virtual DWORD TickCount() = 0;
    // Called by waits between two looks at the clock.
    virtual void Pause(DWORD milliseconds) = 0;
};

// A clock for tests: it stands still until moved, and a wait moves it
// forward instead of sleeping, so a wait returns at once with the clock at its end.
class CTestClock : public CClock {
public:
    // Starts at the given local date and time.
    explicit CTestClock(const SYSTEMTIME& localTime);
    // Puts the system clock back when this clock is still installed.
    ~CTestClock() override;
    void SetLocalTime(const SYSTEMTIME& localTime);
    void SetNow(AfxTimePoint now) { m_now = now; }
    void Advance(DWORD milliseconds) { m_now += std::chrono::milliseconds(milliseconds); }

    AfxTimePoint Now() override { return m_now; }
    DWORD TickCount() override;
    void Pause(DWORD milliseconds) override { Advance(milliseconds); }

private:
    AfxTimePoint m_now;
};

// Installs the clock that everything below reads (not owned; it must outlive
// its use). nullptr puts the system clock back.
void AfxSetClock(CClock* clock);
CClock& AfxGetClock();

// The current local date and time.
void GetLocalTime(LPSYSTEMTIME time);
// Milliseconds from an arbitrary start, from the installed clock.
DWORD GetTickCount();
// Whole seconds since 1970-01-01 UTC, as the C runtime's time() gives them.
std::time_t AfxTime();
// Waits, looking at the clock, until AfxTime() reaches `seconds`; nothing else
// is handled meanwhile. Returns at once when it has already passed.
void AfxWaitUntil(std::time_t seconds);

// Conversions between a moment and the local calendar. The day of the week is
// filled in; it is ignored on the way back.
SYSTEMTIME AfxToLocalTime(AfxTimePoint moment);
AfxTimePoint AfxFromLocalTime(const SYSTEMTIME& localTime);

// The texts of dates and times, in one fixed form (US English, the form of the
// original's usual user settings):
//   AfxFormatDateTime   "12/17/2026 8:41:07 AM" (M/D/YYYY, hour 1-12 without
//                        a leading zero, minutes and seconds with two digits)
//   AfxFormatDate       "12/17/2026"
//   AfxFormatTime       "8:41:07 AM"
//   AfxFormatDashedDate "12-17-2026" (M-D-YYYY, as in backup names)
CString AfxFormatDateTime(const SYSTEMTIME& time);
CString AfxFormatDate(const SYSTEMTIME& time);
CString AfxFormatTime(const SYSTEMTIME& time);
CString AfxFormatDashedDate(const SYSTEMTIME& time);
// AfxFormatDateTime of the current local date and time.
CString AfxGetLocalDateTimeText();

// Date fields hold a day number: days since 1899-12-30 with the time of day as
// the fraction (before that day the whole part counts down and the fraction
// still runs forward: -1.25 is 1899-12-29 6:00). Years 100 to 9999; kept to the
// millisecond. FALSE for a value or calendar date out of range.
BOOL SystemTimeToVariantTime(const SYSTEMTIME* time, double* date);
BOOL VariantTimeToSystemTime(double date, SYSTEMTIME* time);
// The text a Date value turns into: date and time; the date alone at midnight;
// the time alone on day 0. Empty for a value out of range.
CString AfxFormatVariantDate(double date);

// CDateTime: a point in time as seconds since 1970-01-01 00:00 UTC plus a
// fraction of the second in 100-ns ticks. Calendar getters answer in local
// time (localtime_r) or UTC (gmtime_r). A plain value; copy freely.
#ifndef WEXLOR_DATE_TIME_H
#define WEXLOR_DATE_TIME_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <ctime>

class WEXLOR_COMMON_API CDateTime {
public:
    // 100-ns ticks from 1601-01-01 to 1970-01-01 (Windows FILETIME epoch).
    static constexpr u64 kFileTimeEpoch = 116444736000000000ULL;
    static constexpr u64 kTicksPerSecond = 10000000ULL;
    static constexpr u32 kTicksPerMs = 10000;

    // Now, to the microsecond.
    CDateTime();
    explicit CDateTime(time_t seconds);
    // FILETIME ticks; a value before 1970 gives second 0.
    explicit CDateTime(u64 fileTime);
    // Broken-down fields (month 1..12), read as UTC or as local time.
    CDateTime(u32 year, u32 month, u32 day, u32 hour, u32 minute, u32 second, bool utc);
    // Text "YYYY-MM-DD hh:mm:ss" (scanf "%4d-%2d-%2d %2d:%2d:%2d"); fields
    // the text lacks count as 0.
    CDateTime(const char* text, bool utc);
    ~CDateTime();

    int GetYear() const;
    int GetMonth() const;  // 1..12
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetWeekDay() const;  // 0 Sunday .. 6 Saturday

    int GetUTCYear() const;
    int GetUTCMonth() const;
    int GetUTCDay() const;
    int GetUTCHour() const;
    int GetUTCMinute() const;
    int GetUTCSecond() const;
    int GetUTCWeekDay() const;

    time_t GetSeconds() const { return m_seconds; }
    u32 GetMilliseconds() const { return m_ticks / kTicksPerMs; }
    u32 GetTicks() const { return m_ticks; }

    // this - other, in milliseconds.
    i64 DiffMs(const CDateTime& other) const;

    // FILETIME ticks (UTC), and shifted to the local standard time.
    u64* ToFileTime(u64* out) const;
    u64* ToLocalFileTime(u64* out) const;

    // Sets the system clock to the given UTC fields; needs the privilege.
    static bool SetSystemTime(u32 year, u32 month, u32 day, u32 hour, u32 minute, u32 second);

    // Local time of t as "MMDDhhmmCCYY.SS" (the BSD date command's form);
    // copies min(15, size) bytes and no terminator.
    static bool FormatDateCommand(time_t t, char* buffer, u32 size);

private:
    struct tm LocalFields() const;
    struct tm UtcFields() const;

    time_t m_seconds;
    u32 m_ticks;
};

#endif

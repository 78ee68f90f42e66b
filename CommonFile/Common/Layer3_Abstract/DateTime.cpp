#include "DateTime.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <sys/time.h>

namespace {

struct tm FieldsTm(u32 year, u32 month, u32 day, u32 hour, u32 minute, u32 second) {
    struct tm t;
    std::memset(&t, 0, sizeof(t));
    t.tm_year = static_cast<int>(year) - 1900;
    t.tm_mon = static_cast<int>(month) - 1;
    t.tm_mday = static_cast<int>(day);
    t.tm_hour = static_cast<int>(hour);
    t.tm_min = static_cast<int>(minute);
    t.tm_sec = static_cast<int>(second);
    t.tm_isdst = -1;
    return t;
}

time_t ToSeconds(struct tm* t, bool utc) { return utc ? timegm(t) : mktime(t); }

}  // namespace

CDateTime::CDateTime() {
    tzset();
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    m_seconds = tv.tv_sec;
    m_ticks = static_cast<u32>(tv.tv_usec) * 10;
}

CDateTime::CDateTime(time_t seconds) : m_seconds(seconds), m_ticks(0) { tzset(); }

CDateTime::CDateTime(u64 fileTime) {
    tzset();
    m_ticks = static_cast<u32>(fileTime % kTicksPerSecond);
    // Unsigned arithmetic would wrap for a value before 1970.
    m_seconds =
        fileTime >= kFileTimeEpoch ? static_cast<time_t>((fileTime - kFileTimeEpoch) / kTicksPerSecond) : 0;
}

CDateTime::CDateTime(u32 year, u32 month, u32 day, u32 hour, u32 minute, u32 second, bool utc) : m_ticks(0) {
    tzset();
    struct tm t = FieldsTm(year, month, day, hour, minute, second);
    m_seconds = ToSeconds(&t, utc);
}

CDateTime::CDateTime(const char* text, bool utc) : m_ticks(0) {
    tzset();
    struct tm t;
    std::memset(&t, 0, sizeof(t));
    if (text != nullptr)
        std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                    &t.tm_sec);
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_isdst = -1;
    m_seconds = ToSeconds(&t, utc);
}

CDateTime::~CDateTime() {}

struct tm CDateTime::LocalFields() const {
    struct tm t;
    std::memset(&t, 0, sizeof(t));
    localtime_r(&m_seconds, &t);
    return t;
}

struct tm CDateTime::UtcFields() const {
    struct tm t;
    std::memset(&t, 0, sizeof(t));
    gmtime_r(&m_seconds, &t);
    return t;
}

int CDateTime::GetYear() const { return LocalFields().tm_year + 1900; }
int CDateTime::GetMonth() const { return LocalFields().tm_mon + 1; }
int CDateTime::GetDay() const { return LocalFields().tm_mday; }
int CDateTime::GetHour() const { return LocalFields().tm_hour; }
int CDateTime::GetMinute() const { return LocalFields().tm_min; }
int CDateTime::GetSecond() const { return LocalFields().tm_sec; }
int CDateTime::GetWeekDay() const { return LocalFields().tm_wday; }

int CDateTime::GetUTCYear() const { return UtcFields().tm_year + 1900; }
int CDateTime::GetUTCMonth() const { return UtcFields().tm_mon + 1; }
int CDateTime::GetUTCDay() const { return UtcFields().tm_mday; }
int CDateTime::GetUTCHour() const { return UtcFields().tm_hour; }
int CDateTime::GetUTCMinute() const { return UtcFields().tm_min; }
int CDateTime::GetUTCSecond() const { return UtcFields().tm_sec; }
int CDateTime::GetUTCWeekDay() const { return UtcFields().tm_wday; }

i64 CDateTime::DiffMs(const CDateTime& other) const {
    i32 ms = static_cast<i32>(GetMilliseconds()) - static_cast<i32>(other.GetMilliseconds());
    return (static_cast<i64>(m_seconds) - static_cast<i64>(other.m_seconds)) * 1000 + ms;
}

u64* CDateTime::ToFileTime(u64* out) const {
    if (out == nullptr) return nullptr;
    *out = static_cast<u64>(m_seconds) * kTicksPerSecond + kFileTimeEpoch + m_ticks;
    return out;
}

u64* CDateTime::ToLocalFileTime(u64* out) const {
    if (out == nullptr) return nullptr;
    tzset();
    ToFileTime(out);
    // timezone is seconds west of UTC: local = UTC - west.
    *out -= static_cast<u64>(static_cast<i64>(timezone)) * kTicksPerSecond;
    return out;
}

bool CDateTime::SetSystemTime(u32 year, u32 month, u32 day, u32 hour, u32 minute, u32 second) {
    struct tm t = FieldsTm(year, month, day, hour, minute, second);
    struct timeval tv;
    tv.tv_sec = timegm(&t);
    tv.tv_usec = 0;
    // The time-zone argument is obsolete on Linux.
    return settimeofday(&tv, nullptr) == 0;
}

bool CDateTime::FormatDateCommand(time_t t, char* buffer, u32 size) {
    if (buffer == nullptr) return false;
    struct tm* lt = localtime(&t);
    if (lt == nullptr) return false;
    char text[64] = {0};
    int len = std::snprintf(text, sizeof(text), "%02d%02d%02d%02d%04d.%02d", lt->tm_mon + 1, lt->tm_mday,
                            lt->tm_hour, lt->tm_min, lt->tm_year + 1900, lt->tm_sec);
    if (len < 0) return false;
    size_t n = std::min(std::strlen(text), static_cast<size_t>(size));
    std::memcpy(buffer, text, n);
    return true;
}

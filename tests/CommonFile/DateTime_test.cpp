#include "DateTime.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

const u64 kEpoch = CDateTime::kFileTimeEpoch;
const u64 kSecond = CDateTime::kTicksPerSecond;

// 2024-02-29 12:00:00 UTC.
const time_t kLeapNoonUtc = 1709208000;
// 2023-12-31 20:30:45 UTC, a Sunday; 2024-01-01 04:30:45 (Monday) at UTC+8.
const time_t kNewYearEve = 1704054645;

// Pins the process time zone to a POSIX TZ string and restores it after.
class DateTimeTz : public ::testing::Test {
protected:
    static void UseTz(const char* tz) { testsupport::ScopedTz::Use(tz); }

private:
    testsupport::ScopedTz m_tz;
};

TEST_F(DateTimeTz, EpochInUtcFields) {
    UseTz("CST-8");
    CDateTime t(static_cast<time_t>(0));
    EXPECT_EQ(t.GetSeconds(), 0);
    EXPECT_EQ(t.GetTicks(), 0u);
    EXPECT_EQ(t.GetUTCYear(), 1970);
    EXPECT_EQ(t.GetUTCMonth(), 1);
    EXPECT_EQ(t.GetUTCDay(), 1);
    EXPECT_EQ(t.GetUTCHour(), 0);
    EXPECT_EQ(t.GetUTCMinute(), 0);
    EXPECT_EQ(t.GetUTCSecond(), 0);
    EXPECT_EQ(t.GetUTCWeekDay(), 4);
    EXPECT_EQ(t.GetHour(), 8);
}

TEST_F(DateTimeTz, LocalAndUtcFieldsAcrossMidnight) {
    UseTz("CST-8");
    CDateTime t(kNewYearEve);
    EXPECT_EQ(t.GetUTCYear(), 2023);
    EXPECT_EQ(t.GetUTCMonth(), 12);
    EXPECT_EQ(t.GetUTCDay(), 31);
    EXPECT_EQ(t.GetUTCHour(), 20);
    EXPECT_EQ(t.GetUTCWeekDay(), 0);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 1);
    EXPECT_EQ(t.GetDay(), 1);
    EXPECT_EQ(t.GetHour(), 4);
    EXPECT_EQ(t.GetWeekDay(), 1);
    EXPECT_EQ(t.GetMinute(), 30);
    EXPECT_EQ(t.GetUTCMinute(), 30);
    EXPECT_EQ(t.GetSecond(), 45);
    EXPECT_EQ(t.GetUTCSecond(), 45);
}

TEST(DateTimeFileTime, SplitsSecondsAndTicksAndRoundTrips) {
    struct Case {
        u64 fileTime;
        time_t seconds;
        u32 ticks;
        u32 ms;
    };
    for (Case c : {Case{kEpoch, 0, 0, 0}, Case{kEpoch + 23456789, 2, 3456789, 345},
                   Case{kEpoch + 1709208000 * kSecond + 9999999, 1709208000, 9999999, 999}}) {
        CDateTime t(c.fileTime);
        EXPECT_EQ(t.GetSeconds(), c.seconds) << c.fileTime;
        EXPECT_EQ(t.GetTicks(), c.ticks) << c.fileTime;
        EXPECT_EQ(t.GetMilliseconds(), c.ms) << c.fileTime;
        u64 back = 0;
        EXPECT_EQ(t.ToFileTime(&back), &back);
        EXPECT_EQ(back, c.fileTime);
    }
}

TEST(DateTimeFileTime, BeforeEpochGivesSecondZero) {
    CDateTime t(static_cast<u64>(kEpoch - 1));
    EXPECT_EQ(t.GetSeconds(), 0);
    EXPECT_EQ(t.GetTicks(), static_cast<u32>((kEpoch - 1) % kSecond));
    EXPECT_EQ(CDateTime(static_cast<u64>(5)).GetSeconds(), 0);
}

TEST_F(DateTimeTz, FieldsAndTextReadAsUtcOrLocal) {
    struct Case {
        const char* tz;
        time_t localSeconds;
    };
    for (Case c : {Case{"UTC0", kLeapNoonUtc}, Case{"CST-8", kLeapNoonUtc - 28800}}) {
        UseTz(c.tz);
        EXPECT_EQ(CDateTime(2024, 2, 29, 12, 0, 0, true).GetSeconds(), kLeapNoonUtc) << c.tz;
        EXPECT_EQ(CDateTime(2024, 2, 29, 12, 0, 0, false).GetSeconds(), c.localSeconds) << c.tz;
        EXPECT_EQ(CDateTime("2024-02-29 12:00:00", true).GetSeconds(), kLeapNoonUtc) << c.tz;
        EXPECT_EQ(CDateTime("2024-02-29 12:00:00", false).GetSeconds(), c.localSeconds) << c.tz;
        EXPECT_EQ(CDateTime("2024-02-29 12:00:00", true).GetTicks(), 0u);
    }
}

TEST_F(DateTimeTz, TextWithoutTimeIsMidnight) {
    UseTz("CST-8");
    EXPECT_EQ(CDateTime("2024-02-29", true).GetSeconds(), kLeapNoonUtc - 12 * 3600);
    CDateTime local("2024-02-29", false);
    EXPECT_EQ(local.GetDay(), 29);
    EXPECT_EQ(local.GetHour(), 0);
}

TEST(DateTimeNow, MatchesWallClock) {
    time_t before = testsupport::WallSeconds();
    CDateTime now;
    time_t after = testsupport::WallSeconds();
    EXPECT_GE(now.GetSeconds(), before);
    EXPECT_LE(now.GetSeconds(), after);
    EXPECT_LT(now.GetTicks(), 10000000u);
    EXPECT_EQ(now.GetTicks() % 10, 0u);
}

TEST(DateTimeDiff, BorrowsAcrossTheSecond) {
    CDateTime later(kEpoch + 10 * kSecond + 100 * 10000);
    CDateTime earlier(kEpoch + 9 * kSecond + 900 * 10000);
    EXPECT_EQ(later.DiffMs(earlier), 200);
    EXPECT_EQ(earlier.DiffMs(later), -200);
    EXPECT_EQ(later.DiffMs(later), 0);
}

TEST_F(DateTimeTz, LocalFileTimeIsShiftedEastOfUtc) {
    struct Case {
        const char* tz;
        i64 aheadSeconds;
    };
    for (Case c : {Case{"UTC0", 0}, Case{"CST-8", 8 * 3600}, Case{"EST5", -5 * 3600}}) {
        UseTz(c.tz);
        CDateTime t(kEpoch + kLeapNoonUtc * kSecond + 1234);
        u64 utc = 0, local = 0;
        t.ToFileTime(&utc);
        EXPECT_EQ(t.ToLocalFileTime(&local), &local);
        EXPECT_EQ(static_cast<i64>(local - utc), c.aheadSeconds * static_cast<i64>(kSecond)) << c.tz;
    }
}

TEST_F(DateTimeTz, DateCommandUsesLocalTimeAndCopiesAtMostSize) {
    // 2024-03-05 06:07:08 UTC.
    const time_t utc = 1709618828;
    struct Case {
        const char* tz;
        time_t t;
    };
    for (Case c : {Case{"UTC0", utc}, Case{"CST-8", utc - 28800}}) {
        UseTz(c.tz);
        char full[32] = {0};
        EXPECT_TRUE(CDateTime::FormatDateCommand(c.t, full, sizeof(full)));
        EXPECT_STREQ(full, "030506072024.08") << c.tz;

        char part[16];
        std::memset(part, 'x', sizeof(part));
        EXPECT_TRUE(CDateTime::FormatDateCommand(c.t, part, 8));
        EXPECT_EQ(std::string(part, sizeof(part)), "03050607xxxxxxxx") << c.tz;
    }
}

}  // namespace

/*
 * Checks the functions that build GUIDs: fully random ones, ones stamped with the time, and
 * children that take their first fields from a parent. Random parts cannot be compared with fixed
 * values, so the tests check the predictable fields exactly and require the rest to differ between
 * calls. The time tests replace the clock with a settable one and reset the remembered stamp
 * around each test, since that stamp carries over from call to call.
 */
#include "SystemCall.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <set>

namespace {

// Ten bytes after Data1 and Data2: Data3 and Data4.
bool TailEqual(const _GUID& a, const _GUID& b) {
    // Data1 takes four bytes and Data2 two, so the tail starts at offset 6 and runs to the end of
    // the 16 bytes.
    return std::memcmp(reinterpret_cast<const u8*>(&a) + 6, reinterpret_cast<const u8*>(&b) + 6, 10) == 0;
}

// A known pattern in every byte makes it visible when a function leaves a field unwritten.
_GUID Filled(u8 byte) {
    _GUID g;
    std::memset(&g, byte, sizeof(g));
    return g;
}

TEST(SystemCallRandomGuid, FreshVersion4UuidEachCall) {
    std::set<_GUID> seen;
    for (int i = 0; i < 200; ++i) {
        _GUID g = GUID_NULL;
        ASSERT_TRUE(GenerateRandomGUID(&g));
        // Version nibble sits in byte 6, the variant bits in byte 8.
        EXPECT_EQ(reinterpret_cast<const u8*>(&g)[6] & 0xF0, 0x40);
        // The top two bits must be 10, so this byte lies between 0x80 and 0xBF.
        EXPECT_EQ(g.Data4[0] & 0xC0, 0x80);
        seen.insert(g);
    }
    // A set drops duplicates, so a repeated GUID would make it smaller than the number of calls.
    EXPECT_EQ(seen.size(), 200u);
}

TEST(SystemCallRandomGuid, NullOutPointersFail) {
    // A parent that is not null, so that the missing out pointer is the only reason for the child
    // functions to fail.
    _GUID parent = Filled(0x11);
    EXPECT_FALSE(GenerateRandomGUID(nullptr));
    EXPECT_FALSE(CreateTimeGUID(nullptr));
    EXPECT_FALSE(CreateChildGUID(parent, 1, nullptr));
    EXPECT_FALSE(CreateChildGUIDNoIndex(parent, nullptr));
}

u64 g_fakeNowMs = 0;
u64 FakeNow() { return g_fakeNowMs; }

// Drives CreateTimeGUID from a settable clock, starting from a fresh stamp.
class SystemCallTimeGuid : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops the last stamp. Otherwise a later time used by an earlier test would hold this
        // test's stamps up.
        ResetGuidClockForTest();
        SetGuidClockForTest(&FakeNow);
    }
    void TearDown() override {
        SetGuidClockForTest(nullptr);
        ResetGuidClockForTest();
    }
    // Sets the clock to ms and makes one GUID from it. The stamp still depends on earlier calls
    // within the same test, because it does not go backwards.
    static _GUID MakeAt(u64 ms) {
        g_fakeNowMs = ms;
        _GUID g = GUID_NULL;
        EXPECT_TRUE(CreateTimeGUID(&g));
        return g;
    }
};

TEST_F(SystemCallTimeGuid, SameMillisecondRepeatsStampWithRandomTail) {
    // 1700000000123 ms splits into 1700000000 s for Data1 and 123 ms for Data2.
    const u64 now = 1700000000123ULL;
    _GUID a = MakeAt(now);
    _GUID b = MakeAt(now);
    EXPECT_EQ(a.Data1, 1700000000u);
    EXPECT_EQ(a.Data2, 123u);
    EXPECT_EQ(b.Data1, a.Data1);
    EXPECT_EQ(b.Data2, a.Data2);
    EXPECT_FALSE(TailEqual(a, b));
}

TEST_F(SystemCallTimeGuid, ClockSetBackKeepsStampUntilPassed) {
    const u64 first = 1700000000500ULL;
    MakeAt(first);

    // An hour back: the stamp stays at the last one given out, 1700000000 s and 500 ms.
    _GUID back = MakeAt(first - 3600 * 1000);
    EXPECT_EQ(back.Data1, 1700000000u);
    EXPECT_EQ(back.Data2, 500u);

    _GUID almost = MakeAt(first - 1);
    EXPECT_EQ(almost.Data1, 1700000000u);
    EXPECT_EQ(almost.Data2, 500u);

    // 500 + 1001 = 1501 ms, that is one second more and 501 ms. The clock is past the held stamp,
    // so the stamp follows it again.
    _GUID passed = MakeAt(first + 1001);
    EXPECT_EQ(passed.Data1, 1700000001u);
    EXPECT_EQ(passed.Data2, 501u);
}

TEST_F(SystemCallTimeGuid, StampSplitsIntoSecondsAndMilliseconds) {
    struct Case {
        u64 ms;
        u32 data1;
        u16 data2;
    };
    const Case cases[] = {
        {1000, 1, 0},
        {1999, 1, 999},
        {1700000000000ULL, 1700000000u, 0},
        {1700000000999ULL, 1700000000u, 999},
        // Seconds keep their low 32 bits.
        {(0x100000000ULL + 5) * 1000 + 7, 5, 7},
    };
    for (const Case& c : cases) {
        // Makes each row independent of the stamp left by the row before. In the last row the
        // seconds are 0x100000005, of which the low 32 bits are 5.
        ResetGuidClockForTest();
        _GUID g = MakeAt(c.ms);
        EXPECT_EQ(g.Data1, c.data1) << c.ms;
        EXPECT_EQ(g.Data2, c.data2) << c.ms;
    }
}

TEST_F(SystemCallTimeGuid, DefaultClockIsWallClock) {
    SetGuidClockForTest(nullptr);
    // Second-resolution readings on both sides bound Data1, so the check also holds when a second
    // passes during the call.
    time_t before = testsupport::WallSeconds();
    _GUID g = GUID_NULL;
    ASSERT_TRUE(CreateTimeGUID(&g));
    time_t after = testsupport::WallSeconds();
    EXPECT_GE(g.Data1, static_cast<u32>(before));
    EXPECT_LE(g.Data1, static_cast<u32>(after));
    EXPECT_LE(g.Data2, 999u);
}

TEST_F(SystemCallTimeGuid, ChildCarriesParentStampWhateverTheClock) {
    _GUID parent = MakeAt(1600000000042ULL);
    // The clock is moved far ahead, so a child stamped from the clock instead of from its parent
    // would show.
    g_fakeNowMs = 1800000000000ULL;

    // Filled with 0xEE so that index 0 must really be written: an untouched Data3 would read
    // 0xEEEE, not 0.
    _GUID first = Filled(0xEE), second = Filled(0xEE);
    ASSERT_TRUE(CreateChildGUID(parent, 0, &first));
    ASSERT_TRUE(CreateChildGUID(parent, 7, &second));
    EXPECT_EQ(first.Data1, 1600000000u);
    EXPECT_EQ(first.Data2, 42u);
    EXPECT_EQ(first.Data3, 0u);
    EXPECT_EQ(second.Data1, 1600000000u);
    EXPECT_EQ(second.Data2, 42u);
    EXPECT_EQ(second.Data3, 7u);
    // Data4 differs between siblings and from the parent, so it is neither copied nor derived from
    // the parent alone.
    EXPECT_NE(std::memcmp(first.Data4, second.Data4, 8), 0);
    EXPECT_NE(std::memcmp(first.Data4, parent.Data4, 8), 0);
}

TEST(SystemCallChildGuid, NullParentFailsAndLeavesOutUnchanged) {
    // The pattern shows whether a refused call wrote anything to the out parameter before it
    // failed.
    const _GUID untouched = Filled(0x5A);
    _GUID out = untouched;
    EXPECT_FALSE(CreateChildGUID(GUID_NULL, 3, &out));
    EXPECT_EQ(out, untouched);
    EXPECT_FALSE(CreateChildGUIDNoIndex(GUID_NULL, &out));
    EXPECT_EQ(out, untouched);
}

TEST(SystemCallChildGuid, NoIndexCopiesParentHeadAndRandomizesRest) {
    _GUID parent = Filled(0);
    parent.Data1 = 0xCAFEBABE;
    parent.Data2 = 0x1234;
    // Only Data1 and Data2 are expected in the children. Data3 belongs to the tail that must
    // differ from the parent's and between the two calls.
    parent.Data3 = 0x0005;
    _GUID a = GUID_NULL, b = GUID_NULL;
    ASSERT_TRUE(CreateChildGUIDNoIndex(parent, &a));
    ASSERT_TRUE(CreateChildGUIDNoIndex(parent, &b));
    EXPECT_EQ(a.Data1, 0xCAFEBABEu);
    EXPECT_EQ(a.Data2, 0x1234u);
    EXPECT_EQ(b.Data1, 0xCAFEBABEu);
    EXPECT_EQ(b.Data2, 0x1234u);
    EXPECT_FALSE(TailEqual(a, b));
    EXPECT_FALSE(TailEqual(a, parent));
}

}  // namespace

// The deterministic GUID makers the golden scripts run under, and what is
// restored when they end.
#include "GoldenPackage.h"

#include <cstring>
#include <ctime>
#include <vector>

namespace {

using testsupport::DeterministicGuids;

std::vector<_GUID> ThreeTimeGuids() {
    std::vector<_GUID> out(3, GUID_NULL);
    for (_GUID& g : out) EXPECT_TRUE(CreateTimeGUID(&g));
    return out;
}

TEST(DeterministicGuids, FixedStampAndCountedBytesEveryTime) {
    _GUID before = GUID_NULL;
    ASSERT_TRUE(CreateTimeGUID(&before));  // remembers a wall-clock stamp past the fixed one
    std::vector<_GUID> first;
    {
        DeterministicGuids guids;
        first = ThreeTimeGuids();
    }
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].Data1, DeterministicGuids::kClockMs / 1000);
        EXPECT_EQ(first[i].Data2, DeterministicGuids::kClockMs % 1000);
        EXPECT_EQ(first[i].Data3, 0x0040);  // version bits over zero bytes
        EXPECT_EQ(first[i].Data4[0], 0x80);
        EXPECT_EQ(first[i].Data4[7], i + 1);
    }
    DeterministicGuids again;
    EXPECT_EQ(ThreeTimeGuids(), first);
}

TEST(DeterministicGuids, WallClockAndKernelBytesComeBack) {
    {
        DeterministicGuids guids;
        ThreeTimeGuids();
    }
    const time_t now = testsupport::WallSeconds();
    const std::vector<_GUID> after = ThreeTimeGuids();
    EXPECT_GE(after[0].Data1 + 1, static_cast<u32>(now));  // the fixed stamp is forgotten
    const u8 zeros[6] = {0};
    EXPECT_NE(std::memcmp(after[0].Data4 + 1, zeros, sizeof(zeros)), 0);  // random, not counted
    EXPECT_NE(after[0], after[1]);
}

}  // namespace

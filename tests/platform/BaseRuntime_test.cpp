#include "BaseRuntime.h"

#include <gtest/gtest.h>

namespace {

class BaseRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        BASERT_SetQuiet(true);
        BASERT_JournalClear();
    }
    void TearDown() override {
        BASERT_SetJournalCapacity(kBaseRtJournalDefaultCapacity);
        BASERT_JournalClear();
    }
};

TEST_F(BaseRuntimeTest, JournalKeepsTheNewestReportsUpToItsCapacity) {
    for (int i = 0; i < static_cast<int>(kBaseRtJournalDefaultCapacity) + 10; ++i)
        BASERT_AbnormalOutput("ASSERT", "f", i);
    std::vector<BaseRtRecord> records = BASERT_JournalRecords();
    ASSERT_EQ(records.size(), kBaseRtJournalDefaultCapacity);
    EXPECT_EQ(records.front().line, 10);
    EXPECT_EQ(records.back().line, static_cast<int>(kBaseRtJournalDefaultCapacity) + 9);

    BASERT_SetJournalCapacity(3);
    records = BASERT_JournalRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.front().line, static_cast<int>(kBaseRtJournalDefaultCapacity) + 7);
    BASERT_NormalOutput("n");
    records = BASERT_JournalRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records.back().text, "n");
}

TEST_F(BaseRuntimeTest, CapacityZeroTurnsTheJournalOff) {
    BASERT_AbnormalOutput("ASSERT", "f", 1);
    BASERT_SetJournalCapacity(0);
    EXPECT_TRUE(BASERT_JournalRecords().empty());
    BASERT_AbnormalOutput("ASSERT", "f", 2);
    CLogWrapper::Log(0, "t", "p", "fn", 3);
    EXPECT_TRUE(BASERT_JournalRecords().empty());
}

}  // namespace

#include "BaseRuntime.h"

#include "FailingAllocation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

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

TEST_F(BaseRuntimeTest, ReportsWithoutMemoryThrowNothing) {
    if (!testsupport::FailingNew::Armed()) GTEST_SKIP() << "the sanitizer runtime owns operator new";
    const std::string longText(100, 'x');  // past the short-string buffer
    const std::vector<std::pair<const char*, std::function<void()>>> reports = {
        {"AbnormalOutput", [&] { BASERT_AbnormalOutput("ASSERT", longText.c_str(), 1); }},
        {"NormalOutput", [&] { BASERT_NormalOutput(longText.c_str()); }},
        {"NormalOutput at a line", [&] { BASERT_NormalOutput(longText.c_str(), "f", 2); }},
        {"Log", [&] { CLogWrapper::Log(0, longText.c_str(), "p", "fn", 3); }},
        {"GetLevel", [] { CLogWrapper::GetLevel(); }},
    };
    for (const auto& report : reports) {
        const testsupport::FailingNew failing(1000);
        EXPECT_NO_THROW(report.second()) << report.first;
    }
    BASERT_AbnormalOutput("ASSERT", "f", 4);  // and on, once memory is there
    EXPECT_EQ(BASERT_JournalRecords().back().line, 4);
}

}  // namespace

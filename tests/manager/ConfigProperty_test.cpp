#include "ConfigProperty.h"

#include "BaseRuntime.h"
#include "SessionFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::ReportList;
using testsupport::Reports;

using Predicate = bool (CConfigProperty::*)();

// Known system types, in the column order of `Row::answer`.
const u32 kKnownTypes[] = {0x1401, 0x1201, 0x1301, 0, 0x20, 0x1250};

struct Row {
    const char* name;
    Predicate ask;
    bool answer[6];
    int line;
    bool otherAnswer;
};

constexpr bool T = true;
constexpr bool F = false;

const Row kRows[] = {
    {"AdminRightCtrl", &CConfigProperty::AdminRightCtrl, {T, T, F, F, T, T}, 73, F},
    {"UnusedCapability", &CConfigProperty::UnusedCapability, {F, T, T, T, T, T}, 106, T},
    {"LinkDeviceToArea", &CConfigProperty::LinkDeviceToArea, {F, F, F, F, F, F}, 142, F},
    {"LinkChannelToArea", &CConfigProperty::LinkChannelToArea, {F, T, F, F, T, T}, 175, F},
    {"LinkSensorToArea", &CConfigProperty::LinkSensorToArea, {F, T, F, F, T, T}, 175, F},
    {"LinkAlarmOutToArea", &CConfigProperty::LinkAlarmOutToArea, {F, T, F, F, T, T}, 175, F},
    {"LinkDeviceToLocalServer", &CConfigProperty::LinkDeviceToLocalServer, {T, T, T, F, T, T}, 217, F},
    {"LinkChannelToLocalServer", &CConfigProperty::LinkChannelToLocalServer, {T, T, T, F, T, T}, 248, F},
    {"ManageDeviceChannels", &CConfigProperty::ManageDeviceChannels, {F, T, F, T, T, T}, 283, T},
    {"ManageDeviceSensors", &CConfigProperty::ManageDeviceSensors, {T, T, F, T, T, T}, 317, T},
    {"ManageDeviceAlarmOuts", &CConfigProperty::ManageDeviceAlarmOuts, {T, T, F, T, T, T}, 317, T},
    {"DeleteChannelRecordSchedule",
     &CConfigProperty::DeleteChannelRecordSchedule,
     {F, F, T, F, F, F},
     355,
     F},
    {"CanCreateChannel", &CConfigProperty::CanCreateChannel, {F, F, T, F, T, T}, 389, F},
    {"UseSequentialIPChannelGUID", &CConfigProperty::UseSequentialIPChannelGUID, {T, F, F, F, T, T}, 422, F},
};

class ConfigPropertyTest : public testsupport::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        host.flag = true;
        host.localServer = testsupport::MakeGuid(0x11223344, 5, 6, 7);
        host.ipChannelFilePath = "/shared/ipch.dat";
        Answer(0);
        config.Initial(&host);
    }
    void TearDown() override {
        config.Quit();
        StoreFixture::TearDown();
    }

    // The host answers `type`, or `first` and then `later`.
    void Answer(u32 type) { AnswerFirstThen(type, type); }
    void AnswerFirstThen(u32 first, u32 later) {
        host.systemType = first;
        host.changesAfterFirst = true;
        host.laterSystemType = later;
        host.systemTypeCalls = 0;
    }

    bool Ask(const Row& row) { return (config.*row.ask)(); }

    // Every predicate of a type outside the table: its line, its fixed answer.
    void ExpectAllReportAndGiveFixedAnswers() {
        for (const Row& row : kRows) {
            BASERT_JournalClear();
            EXPECT_EQ(Ask(row), row.otherAnswer) << row.name;
            EXPECT_EQ(Reports(), (ReportList{{"ConfigProperty", row.line}})) << row.name;
        }
    }

    testsupport::FakeHost host;
    CConfigProperty config;
};

TEST_F(ConfigPropertyTest, KnownTypesAnswerFromTheTableWithoutReport) {
    for (const Row& row : kRows) {
        for (int col = 0; col < 6; ++col) {
            Answer(kKnownTypes[col]);
            EXPECT_EQ(Ask(row), row.answer[col]) << row.name << " type " << kKnownTypes[col];
        }
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ConfigPropertyTest, EveryQuestionReachesTheHostAgain) {
    Answer(0x1401);
    config.LinkChannelToLocalServer();
    config.LinkChannelToLocalServer();
    EXPECT_EQ(host.systemTypeCalls, 2);
}

// Type 0 is known only from the second answer of the host; its answers are
// the fixed ones, so what the second answer decides is the report.
TEST_F(ConfigPropertyTest, TypeZeroIsTakenFromTheSecondAnswer) {
    AnswerFirstThen(0, 0);
    EXPECT_TRUE(config.ManageDeviceChannels());
    EXPECT_EQ(host.systemTypeCalls, 2);
    EXPECT_TRUE(Reports().empty());

    AnswerFirstThen(0, 0x1401);
    EXPECT_TRUE(config.UnusedCapability());  // fixed answer, not the 0x1401 one
    EXPECT_EQ(Reports(), (ReportList{{"ConfigProperty", 106}}));

    BASERT_JournalClear();
    AnswerFirstThen(0x1302, 0);
    EXPECT_TRUE(config.ManageDeviceChannels());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ConfigPropertyTest, CguTypeLinksDevicesToTheLocalServerOnly) {
    Answer(43);
    EXPECT_TRUE(config.LinkDeviceToLocalServer());
    EXPECT_TRUE(Reports().empty());
    for (const Row& row : kRows) {
        if (row.ask == &CConfigProperty::LinkDeviceToLocalServer) continue;
        BASERT_JournalClear();
        Answer(43);
        EXPECT_EQ(Ask(row), row.otherAnswer) << row.name;
        EXPECT_EQ(Reports(), (ReportList{{"ConfigProperty", row.line}})) << row.name;
    }
}

TEST_F(ConfigPropertyTest, UnknownTypeReportsAndGivesFixedAnswers) {
    Answer(0x1302);
    ExpectAllReportAndGiveFixedAnswers();
}

TEST_F(ConfigPropertyTest, QueriesAreForwarded) {
    Answer(0x1250);
    EXPECT_EQ(config.GetSystemType(), 0x1250u);
    EXPECT_TRUE(config.QueryFlag());
    EXPECT_EQ(config.GetLocalServerGUID(), host.localServer);
    char path[256] = {};
    EXPECT_TRUE(config.GetIPChannelFilePath(path, 255));
    EXPECT_EQ(host.seenPathSize, 255u);
    EXPECT_STREQ(path, "/shared/ipch.dat");
}

TEST_F(ConfigPropertyTest, WithoutHostNothingCrashes) {
    for (int registeredNull = 0; registeredNull < 2; ++registeredNull) {
        SCOPED_TRACE(registeredNull ? "Initial(nullptr)" : "after Quit");
        config.Quit();
        if (registeredNull) config.Initial(nullptr);
        host.systemTypeCalls = 0;

        EXPECT_EQ(config.GetSystemType(), CConfigProperty::kUnknownSystemType);
        EXPECT_FALSE(config.QueryFlag());
        EXPECT_EQ(config.GetLocalServerGUID(), GUID_NULL);
        char path[8] = "keep";
        EXPECT_FALSE(config.GetIPChannelFilePath(path, sizeof(path)));
        EXPECT_STREQ(path, "keep");
        ExpectAllReportAndGiveFixedAnswers();
        EXPECT_EQ(host.systemTypeCalls, 0);
    }
}

TEST_F(ConfigPropertyTest, NullHostIsReportedAndAccepted) {
    EXPECT_TRUE(config.Initial(nullptr));
    EXPECT_EQ(Reports(), (ReportList{{"ConfigProperty", 22}}));
    BASERT_JournalClear();
    EXPECT_TRUE(config.Initial(&host));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ConfigPropertyTest, DestroyedWhileHostIsSetReports) {
    {
        CConfigProperty held;
        held.Initial(&host);
    }
    EXPECT_EQ(Reports(), (ReportList{{"ConfigProperty", 17}}));

    BASERT_JournalClear();
    {
        CConfigProperty quit;
        quit.Initial(&host);
        quit.Quit();
    }
    { CConfigProperty never; }
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

// Schedule and rate exports as a host drives them, through libWexlor.so.
#include "WexlorApi.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using testsupport::ItemKey;
using testsupport::MakeGuid;

const _GUID kSchedule = MakeGuid(0x5C4), kRate = MakeGuid(0x772), kNode = MakeGuid(0x81);

class ScheduleApiTest : public testsupport::HostSession {
protected:
    static std::vector<ItemKey> takeKeys() {
        std::vector<ItemKey> keys;
        for (const testsupport::Item& item : TakeItems()) keys.push_back({item.h.type, item.h.op});
        return keys;
    }
};

TEST_F(ScheduleApiTest, AHostsSchedulePackage) {
    testsupport::SeedSchedule(kSchedule, "stored");
    testsupport::SeedTimeSecRate(kRate, "rate");
    const SCHE_TIME_SECTION sections[] = {{1, 0, 3600}, {2, 7200, 9000}};
    EXPECT_NE(WEXLOR_CreateSchedule("new", sections, 2), GUID_NULL);
    EXPECT_TRUE(WEXLOR_SetScheduleName(kSchedule, "renamed"));
    EXPECT_TRUE(WEXLOR_SetScheduleTimeSect(kSchedule, sections, 1));
    EXPECT_NE(WEXLOR_CreateTimeSecRate("r", "text"), GUID_NULL);
    EXPECT_TRUE(WEXLOR_ModifyTimeSecRate(kRate, "r2", "t2"));
    EXPECT_TRUE(WEXLOR_DeleteTimeSecRate(kRate));
    EXPECT_TRUE(WEXLOR_DeleteSchedule(kSchedule));
    EXPECT_EQ(takeKeys(), (std::vector<ItemKey>{{517, 2},
                                                {516, 2},
                                                {517, 4},
                                                {516, 3},
                                                {516, 2},
                                                {772, 2},
                                                {772, 4},
                                                {772, 3},
                                                {516, 3},
                                                {517, 3}}));
}

const SCHE_TIME_SECTION kOneSection[] = {{1, 2, 3}};

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {{"CreateSchedule", [] { return WEXLOR_CreateSchedule("s", kOneSection, 1); }},
     {"CreateTimeSecRate", [] { return WEXLOR_CreateTimeSecRate("r", "t"); }}},
    {
        {"DeleteSchedule", [] { return WEXLOR_DeleteSchedule(kSchedule); }},
        {"SetScheduleName", [] { return WEXLOR_SetScheduleName(kSchedule, "n"); }},
        {"SetScheduleTimeSect", [] { return WEXLOR_SetScheduleTimeSect(kSchedule, kOneSection, 1); }},
        {"SetRecordSchedule", [] { return WEXLOR_SetRecordSchedule(kNode, kSchedule); }},
        {"SetRecordSchedule, null schedule", [] { return WEXLOR_SetRecordSchedule(kNode, GUID_NULL); }},
        {"DeleteTimeSecRate", [] { return WEXLOR_DeleteTimeSecRate(kRate); }},
        {"ModifyTimeSecRate", [] { return WEXLOR_ModifyTimeSecRate(kRate, "n", "t"); }},
        {"SetAlarmTypeSchedule", [] { return WEXLOR_SetAlarmTypeSchedule(kNode, kSchedule, 1); }},
        {"SetAlarmTypeSchedule, null schedule",
         [] { return WEXLOR_SetAlarmTypeSchedule(kNode, GUID_NULL, 1); }},
        {"SetTaskTypeSchedule", [] { return WEXLOR_SetTaskTypeSchedule(kNode, kSchedule, 1); }},
        {"SetTaskTypeSchedule, null schedule",
         [] { return WEXLOR_SetTaskTypeSchedule(kNode, GUID_NULL, 1); }},
    }};

TEST_F(ScheduleApiTest, NoPackageOpen) {
    WEXLOR_End(nullptr);
    testsupport::SeedSchedule(kSchedule, "stored");
    testsupport::SeedTimeSecRate(kRate, "rate");
    testsupport::SeedNode(testsupport::node::kChannel, kNode);
    kWithoutAPackage.Expect();
    WEXLOR_Begin();
}

}  // namespace

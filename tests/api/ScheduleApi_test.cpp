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

TEST_F(ScheduleApiTest, NoPackageOpen) {
    WEXLOR_End(nullptr);
    testsupport::SeedSchedule(kSchedule, "stored");
    testsupport::SeedTimeSecRate(kRate, "rate");
    testsupport::SeedNode(testsupport::node::kChannel, kNode);
    const SCHE_TIME_SECTION one[] = {{1, 2, 3}};
    EXPECT_EQ(WEXLOR_CreateSchedule("s", one, 1), GUID_NULL);
    EXPECT_EQ(WEXLOR_CreateTimeSecRate("r", "t"), GUID_NULL);
    const std::vector<std::function<bool()>> calls = {
        [] { return WEXLOR_DeleteSchedule(kSchedule); },
        [] { return WEXLOR_SetScheduleName(kSchedule, "n"); },
        [&] { return WEXLOR_SetScheduleTimeSect(kSchedule, one, 1); },
        [] { return WEXLOR_SetRecordSchedule(kNode, kSchedule); },
        [] { return WEXLOR_SetRecordSchedule(kNode, GUID_NULL); },
        [] { return WEXLOR_DeleteTimeSecRate(kRate); },
        [] { return WEXLOR_ModifyTimeSecRate(kRate, "n", "t"); },
        [] { return WEXLOR_SetAlarmTypeSchedule(kNode, kSchedule, 1); },
        [] { return WEXLOR_SetAlarmTypeSchedule(kNode, GUID_NULL, 1); },
        [] { return WEXLOR_SetTaskTypeSchedule(kNode, kSchedule, 1); },
        [] { return WEXLOR_SetTaskTypeSchedule(kNode, GUID_NULL, 1); },
    };
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_FALSE(calls[i]()) << "call " << i;
    int length = 0;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
    WEXLOR_Begin();
}

}  // namespace

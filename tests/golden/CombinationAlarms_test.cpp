// Golden package of the combination alarms driven directly on a package:
// creates, edits of a stored alarm, and the deletes of a device's
// combination alarms with their alarms, triggers and schedule links.
#include "GoldenPackage.h"

#include "CombinationAlarmMathod.h"
#include "TypeCheck.h"
#include "records/alarms/AlarmTestSupport.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::Put;
using testsupport::SeedLinkage;

namespace {

const _GUID DEV = {0xD0D0D0D0, 0x101, 0x7777, {1, 2, 3, 4, 5, 6, 7, 8}}, CA1 = MakeGuid(0xCA1, 0x166, 0),
            CA2 = MakeGuid(0xCA2, 0x166, 1), SCH = MakeGuid(0x164), A1 = MakeGuid(0xA1A1),
            T1 = MakeGuid(0x7B1);

class CombinationAlarmsGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        // The script's device was seeded without a link type.
        testsupport::SeedNode(testsupport::node::kDevice.WithLinkType(0), DEV);
        Seed(CA1, 0, "stored alarm");
        Seed(CA2, 1, "second stored alarm");
        SeedLinkage(LinkageRole::Alarm, CA1, A1);
        SeedLinkage(LinkageRole::Trigger, CA1, T1);
        NODESTORE_SetAlarmTypeSchedule(CA1, 3, SCH);
    }
    static void Seed(const _GUID& guid, u8 index, const char* name) {
        CombinationAlarmRecord r = Lettered<CombinationAlarmRecord>(guid);
        r.index = index;
        Put(r.name, name);
        r.deviceGUID = DEV;
        testsupport::SeedStored(testsupport::node::kCombinationAlarm, r, name, DEV);
    }
};

TEST_F(CombinationAlarmsGolden, Session) {
    ASSERT_NE(CCombinationAlarmMathod::Create(&pack, DEV, 0x11, 0), GUID_NULL);
    ASSERT_NE(CCombinationAlarmMathod::Create(&pack, DEV, 0x22, 9), GUID_NULL);
    EXPECT_EQ(CCombinationAlarmMathod::Create(&pack, GUID_NULL, 0x33, 2), GUID_NULL);  // writes nothing

    // Node-tree edits: the whole stored record each time.
    EXPECT_TRUE(CCombinationAlarmMathod::SetName(&pack, CA1, "gate and door"));
    EXPECT_TRUE(CCombinationAlarmMathod::SetFlag(&pack, CA2, true));

    // The device delete's share: each of its combination alarms.
    CDevCombinationAlarmIterator alarms(DEV);
    while (alarms.HasNext()) EXPECT_TRUE(CCombinationAlarmMathod::Delete(&pack, alarms.GetNext()));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("combination_alarms", package);
}

}  // namespace

// Golden package of the device and channel deletes: a device of the tree
// with channels, an alarm input, a combination alarm and an alarm output,
// each with what refers to it.
#include "GoldenPackage.h"

#include "AlarmOutGroupMathod.h"
#include "AlarmOutMathod.h"
#include "AlarmTaskMethod.h"
#include "ChannelGroupMathod.h"
#include "ChannelMathod.h"
#include "CombinationAlarmMathod.h"
#include "DeviceMathod.h"
#include "NodeRelationMathod.h"
#include "SensorMathod.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "records/alarms/AlarmTestSupport.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::SeedLinkage;
namespace node = testsupport::node;

namespace {

const _GUID DEV = MakeGuid(0xD0), CH1 = MakeGuid(0xC1), CH2 = MakeGuid(0xC2), IN = MakeGuid(0x301),
            CA = MakeGuid(0xCA), OUT = MakeGuid(0x401), AREA = MakeGuid(0xA7), SRV = MakeGuid(0x33),
            STORE = MakeGuid(0x8C), LANE = MakeGuid(0x1A), GRP = MakeGuid(0x133), TASK = MakeGuid(0x155),
            OUTS = MakeGuid(0x161), GROUP = MakeGuid(0x86), TR = MakeGuid(0x71);

class DeviceDeleteGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        testsupport::SeedStored(node::kDevice, Lettered<DeviceRecord>(DEV), "device");
        testsupport::SeedStored(node::kChannel, Lettered<ChannelRecord>(CH1), "one", DEV);
        testsupport::SeedStored(node::kChannel, Lettered<ChannelRecord>(CH2), "two", DEV);
        testsupport::SeedStored(node::kAlarmIn, Lettered<SensorRecord>(IN), "in", DEV);
        testsupport::SeedStored(node::kCombinationAlarm, Lettered<CombinationAlarmRecord>(CA), "combo", DEV);
        testsupport::SeedStored(node::kAlarmOut, Lettered<AlarmOutRecord>(OUT), "out", DEV);
        testsupport::SeedArea(AREA);
        testsupport::SeedServer(SRV, CTypeCheck::NODE_TRANSFER_SERVER);
        testsupport::SeedNode(node::kUserGroup, GROUP);
        testsupport::SeedNode(node::kLane, LANE);
        testsupport::SeedStored(node::kChannelGroup, Lettered<ChannelGroupRecord>(GRP), "group");
        testsupport::SeedStored(node::kAlarmTask, Lettered<AlarmTaskRecord>(TASK), "task");
        testsupport::SeedStored(node::kAlarmOutGroup, Lettered<AlarmOutGroupRecord>(OUTS), "outs");
        for (const _GUID& g : {DEV, CH1, IN, OUT}) {
            NODESTORE_SetGuid(g, nodekeys::kArea, AREA);
            NODESTORE_AddRelation(g, nodekeys::kOwnerServers, SRV);
        }
        NODESTORE_SetRight(GROUP, DEV, 0x3);
        NODESTORE_SetRight(GROUP, CH1, 0x5);
        NODESTORE_SetGuid(CH1, nodekeys::kStorage, STORE);
        NODESTORE_AddMember(LANE, CH1);
        NODESTORE_AddMember(GRP, CH1, 2);
        NODESTORE_AddMember(TASK, CH1);
        NODESTORE_AddMember(OUTS, OUT, 1);
        SeedLinkage(LinkageRole::Trigger, CH2, TR);
    }
};

TEST_F(DeviceDeleteGolden, Session) {
    EXPECT_TRUE(CChannelMathod::DeleteInArea(&pack, NODESTORE_Find(CH1), AREA));
    EXPECT_TRUE(NodeRelationMathod::DeleteAreaRelation(&pack, IN));
    EXPECT_TRUE(DeviceMathod::Delete(&pack, DEV));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("device_delete", package);
}

}  // namespace

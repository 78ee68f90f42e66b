// Golden package of channel groups and alarm-output groups driven directly
// on a package: creates, node-tree edits, members, deletes.
#include "GoldenPackage.h"
#include "TreeBuilder.h"

#include "AlarmOutGroupMathod.h"
#include "ChannelGroupMathod.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::SeedNode;
namespace node = testsupport::node;

namespace {

const _GUID SERVER = MakeGuid(0x33), CG = MakeGuid(0xC61), CG_PARENT = MakeGuid(0xC60), AOG = MakeGuid(0x161),
            CH1 = MakeGuid(0xC1), CH2 = MakeGuid(0xC2), AO = MakeGuid(0x402), SCH = MakeGuid(0x164);

class GroupsGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        testsupport::SeedStored(node::kChannelGroup, Lettered<ChannelGroupRecord>(CG), "ChannelGroup_1");
        testsupport::SeedStored(node::kAlarmOutGroup, Lettered<AlarmOutGroupRecord>(AOG), "AlarmOutGroup_1");
        SeedNode(node::kChannelGroup, CG_PARENT);
        NODESTORE_SetGuid(CG, nodekeys::kArea, CG_PARENT);
        NODESTORE_SetAlarmTypeSchedule(CG, 3, SCH);
        SeedNode(node::kChannel, CH1);
        SeedNode(node::kChannel, CH2);
        SeedNode(node::kAlarmOut.WithType(0x402), AO);
        NODESTORE_AddMember(CG, CH1, 1);
        NODESTORE_AddMember(CG, CH2, 2);
        NODESTORE_AddMember(CG, CH1, 3);
        NODESTORE_AddMember(AOG, AO, 4);
    }
};

TEST_F(GroupsGolden, Session) {
    EXPECT_NE(CChannelGroupMathod::Create(&pack, nullptr, "entrances", 12, 30, &SERVER, 1), GUID_NULL);
    EXPECT_NE(CAlarmOutGroupMathod::Create(&pack, "Sirens", nullptr, nullptr), GUID_NULL);

    EXPECT_TRUE(CChannelGroupMathod::SetName(&pack, CG, "Gates"));
    EXPECT_TRUE(CChannelGroupMathod::SetDescription(&pack, CG, nullptr));
    EXPECT_TRUE(CChannelGroupMathod::SetKeyboardIndex(&pack, CG, 5));
    EXPECT_TRUE(CChannelGroupMathod::SetDwellTime(&pack, CG, 20));
    EXPECT_TRUE(CAlarmOutGroupMathod::SetName(&pack, AOG, "Horns"));
    EXPECT_TRUE(CAlarmOutGroupMathod::SetDescription(&pack, AOG, "yard"));

    EXPECT_TRUE(CChannelGroupMathod::AddChannel(&pack, CG, CH2, 8));
    EXPECT_TRUE(CChannelGroupMathod::RemoveChannel(&pack, CG, CH1));
    EXPECT_TRUE(CAlarmOutGroupMathod::AddMember(&pack, AOG, AO, 9));
    EXPECT_TRUE(CAlarmOutGroupMathod::RemoveMember(&pack, AOG, AO));

    EXPECT_TRUE(CChannelGroupMathod::Delete(&pack, CG));
    EXPECT_TRUE(CAlarmOutGroupMathod::Delete(&pack, AOG));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("groups", package);
}

}  // namespace

// Golden package of the node links driven directly on a package: areas,
// servers and storage, e-maps and hot spots, group parents, schedules by
// alarm and task type.
#include "GoldenPackage.h"
#include "LinkTree.h"

#include "ConfigMathod.h"
#include "FloorPlans.h"
#include "NodeRelationMathod.h"

using testsupport::MakeGuid;

namespace {

using namespace testsupport::linktree;

const _GUID kNull = GUID_NULL;
const _GUID NEW_AREA = MakeGuid(0xA9), PACK_AREA = MakeGuid(0xAA), NEW_DEV = MakeGuid(0xD9),
            STORE2 = MakeGuid(0x5708), NEW_CG = MakeGuid(0xC69), NEW_MAP = MakeGuid(0x709);

// The link tree; the device and the channel with owners and schedules, the
// channel with its storage.
class NodeLinksGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        testsupport::linktree::Seed();
        NODESTORE_AddRelation(DEV, nodekeys::kOwnerServers, TR);
        NODESTORE_AddRelation(DEV, nodekeys::kOwnerServers, SS);
        NODESTORE_SetAlarmTypeSchedule(DEV, 7, SCH);
        NODESTORE_AddRelation(CH, nodekeys::kOwnerServers, SS);
        NODESTORE_AddRelation(CH, nodekeys::kOwnerServers, TR);
        NODESTORE_SetGuid(CH, nodekeys::kStorage, STORE);
        NODESTORE_SetGuid(CH, nodekeys::kRecordSchedule, SCH);
        NODESTORE_SetAlarmTypeSchedule(CH, 9, SCH2);
        NODESTORE_SetAlarmTypeSchedule(CH, 2, SCH);
    }
};

TEST_F(NodeLinksGolden, Session) {
    using namespace NodeRelationMathod;
    CLocalNode* const device = NODESTORE_Find(DEV);
    CLocalNode* const channel = NODESTORE_Find(CH);

    // Areas: a new device and a new area (which takes the groups' rights on
    // its parent), moves of stored nodes, one into an area of this package.
    EXPECT_TRUE(AddToArea(&pack, A1, NEW_DEV, 257));
    EXPECT_TRUE(AddToArea(&pack, A1, NEW_AREA, 131));
    EXPECT_TRUE(MoveToArea(&pack, DEV, A2));
    EXPECT_TRUE(MoveToArea(&pack, A2, kNull));
    struct {
        _GUID guid;
        char name[324];
    } area{PACK_AREA, "made here"};
    ConfigMathod::AppendWithData(&pack, &area, ITEM_TYPE_AREA, ITEM_OP_CREATE, nullptr, 0);
    EXPECT_TRUE(MoveToArea(&pack, CH, PACK_AREA));
    EXPECT_FALSE(MoveToArea(&pack, DEV, MakeGuid(0xBAD)));
    EXPECT_TRUE(RemoveFromGivenArea(&pack, device, kNull));

    // Servers and storage.
    EXPECT_TRUE(CreateServerRelation(&pack, TR2, DEV));
    EXPECT_TRUE(AddToServer(&pack, SS, 34, NEW_DEV, 257));
    EXPECT_TRUE(MoveToServer(&pack, TR2, CH));
    EXPECT_TRUE(MoveToServer(&pack, SS2, CH));  // the storage link goes first
    EXPECT_TRUE(DeleteServerRelation(&pack, TR2, DEV));
    EXPECT_TRUE(RemoveParentServerLinks(&pack, device));
    EXPECT_TRUE(WriteStorageLink(&pack, kNull, CH, STORE2, 2));

    // E-maps and hot spots.
    EXPECT_TRUE(SetParentEMap(&pack, SUB, kNull));
    EXPECT_TRUE(AddEMapToParent(&pack, NEW_MAP, MAP));
    EXPECT_TRUE(AddHotSpotLink(&pack, MAP, SPOT, 137));
    EXPECT_TRUE(RemoveHotSpotLink(&pack, CEMapOneNodeIterator(SPOT).At()));
    EXPECT_TRUE(RemoveParentEMap(&pack, CEMapOneNodeIterator(SUB).At()));

    // Group parents.
    EXPECT_TRUE(SetChannelGroupParent(&pack, CG2, kNull));
    EXPECT_TRUE(AddChannelGroupToParent(&pack, CG1, NEW_CG, 133));
    EXPECT_TRUE(RemoveChannelGroupParent(&pack, CG2));
    EXPECT_TRUE(SetAlarmOutGroupParent(&pack, AOG2, kNull));
    EXPECT_TRUE(AddAlarmOutGroupToParent(&pack, AOG1, MakeGuid(0x169), 161));
    EXPECT_TRUE(RemoveAlarmOutGroupParent(&pack, AOG2));

    // Schedules by alarm and task type, and the cleanup before a delete.
    EXPECT_TRUE(SetAlarmTypeSchedule(&pack, DEV, SCH2, 7));
    EXPECT_TRUE(SetTaskTypeSchedule(&pack, DEV, SCH, 3));
    EXPECT_TRUE(RemoveAlarmTypeSchedule(&pack, DEV, 7));
    EXPECT_TRUE(RemoveScheduleLinks(&pack, channel));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("node_links", package);
}

}  // namespace

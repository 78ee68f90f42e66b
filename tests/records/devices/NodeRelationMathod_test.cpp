#include "NodeRelationMathod.h"

#include "AccountStore.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "FloorPlans.h"
#include "LinkTree.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using testsupport::Link;
using testsupport::MakeGuid;
using testsupport::ReadHeader;

namespace {

using namespace testsupport::linktree;

const _GUID kNull = GUID_NULL;

// The link tree with the channel's area set to the top level.
class NodeRelationTest : public testsupport::PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        testsupport::linktree::Seed();
        NODESTORE_SetGuid(CH, nodekeys::kArea, kNull);
    }

    CLocalNode* node(const _GUID& g) { return NODESTORE_Find(g); }
};

TEST_F(NodeRelationTest, AddToAreaCopiesParentRightsOnlyForAreas) {
    EXPECT_TRUE(NodeRelationMathod::AddToArea(&pack, A1, DEV, 257));
    EXPECT_EQ(links(), (std::vector<Link>{{522, 2, A1, 131, DEV, 257}}));

    pack.Clear();
    const _GUID newArea = MakeGuid(0xA9);
    EXPECT_TRUE(NodeRelationMathod::AddToArea(&pack, A1, newArea, 131));
    std::vector<Link> got = links();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (Link{522, 2, A1, 131, newArea, 131}));
    // G1 holds 0x5 on A1, so it gets 0x5 on the new area; G2 holds nothing on A1.
    std::list<ConfigItem> rights;
    pack.GetItemsByType(1282u, rights);
    ASSERT_EQ(rights.size(), 1u);
    ConfigItemHeader h = ReadHeader(rights.front().pBuf);
    EXPECT_EQ(h.op, 2);
    _GUID user, target;
    u64 mask;
    std::memcpy(&user, rights.front().pBuf + 32, 16);
    std::memcpy(&target, rights.front().pBuf + 48, 16);
    std::memcpy(&mask, rights.front().pBuf + 64, 8);
    EXPECT_EQ(user, G1);
    EXPECT_EQ(target, newArea);
    EXPECT_EQ(mask, 0x5u);
}

TEST_F(NodeRelationTest, MoveToArea) {
    struct Case {
        const char* what;
        _GUID node, area;
        bool result;
        std::vector<Link> links;
    };
    const Case cases[] = {
        {"to the top level", DEV, kNull, true, {{522, 3, A1, 131, DEV, 257}, {522, 2, kNull, 131, DEV, 257}}},
        {"from the top level", CH, A2, true, {{522, 3, kNull, 131, CH, 129}, {522, 2, A2, 131, CH, 129}}},
        {"to a missing area: nothing", DEV, MakeGuid(0xBAD), false, {}},
        {"missing node", MakeGuid(0xBAD), A2, false, {}},
        {"a node without area link", TR, A2, true, {{522, 2, A2, 131, TR, 33}}},
    };
    for (const Case& c : cases) {
        pack.Clear();
        EXPECT_EQ(NodeRelationMathod::MoveToArea(&pack, c.node, c.area), c.result) << c.what;
        EXPECT_EQ(links(), c.links) << c.what;
    }
}

TEST_F(NodeRelationTest, MoveIntoAnAreaCreatedInThePackage) {
    struct {
        _GUID guid;
        char name[324];
    } area{MakeGuid(0xAA), {}};
    ConfigMathod::AppendWithData(&pack, &area, ITEM_TYPE_AREA, ITEM_OP_CREATE, nullptr, 0);
    EXPECT_TRUE(NodeRelationMathod::MoveToArea(&pack, DEV, MakeGuid(0xAA)));
    std::vector<Link> got = links();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], (Link{522, 2, MakeGuid(0xAA), 131, DEV, 257}));
}

TEST_F(NodeRelationTest, MovingAnAreaCopiesTheNewParentsGroupRights) {
    EXPECT_TRUE(NodeRelationMathod::MoveToArea(&pack, A2, A1));
    std::list<ConfigItem> rights;
    pack.GetItemsByType(1282u, rights);
    ASSERT_EQ(rights.size(), 1u);
    _GUID user;
    std::memcpy(&user, rights.front().pBuf + 32, 16);
    EXPECT_EQ(user, G1);
}

TEST_F(NodeRelationTest, RemoveFromAreaNeedsAKnownArea) {
    EXPECT_FALSE(NodeRelationMathod::RemoveFromArea(&pack, node(TR)));  // no area GUID
    NODESTORE_SetGuid(TR, nodekeys::kArea, MakeGuid(0xBAD));
    EXPECT_FALSE(NodeRelationMathod::RemoveFromArea(&pack, node(TR)));
    EXPECT_FALSE(NodeRelationMathod::RemoveFromGivenArea(&pack, node(DEV), MakeGuid(0xBAD)));
    EXPECT_TRUE(links().empty());
    EXPECT_TRUE(NodeRelationMathod::RemoveFromGivenArea(&pack, node(DEV), A2));
    EXPECT_TRUE(NodeRelationMathod::RemoveFromGivenArea(&pack, node(DEV), kNull));  // its own area
    EXPECT_EQ(links(), (std::vector<Link>{{522, 3, A2, 131, DEV, 257}, {522, 3, A1, 131, DEV, 257}}));
}

TEST_F(NodeRelationTest, MoveToServerReplacesTheLinkOfTheSameServerKind) {
    NODESTORE_AddRelation(CH, nodekeys::kOwnerServers, SS);
    NODESTORE_AddRelation(CH, nodekeys::kOwnerServers, TR);
    NODESTORE_SetGuid(CH, nodekeys::kStorage, STORE);
    EXPECT_TRUE(NodeRelationMathod::MoveToServer(&pack, TR2, CH));
    EXPECT_EQ(links(), (std::vector<Link>{{524, 3, TR, 33, CH, 129},
                                          {524, 3, TR, 33, CH, 129, TR},
                                          {524, 2, TR2, 33, CH, 129, TR2},
                                          {524, 2, TR2, 33, CH, 129}}));

    // Leaving a storage server: the channel's storage link goes first.
    pack.Clear();
    EXPECT_TRUE(NodeRelationMathod::MoveToServer(&pack, SS2, CH));
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    ASSERT_EQ(items.size(), 5u);
    ConfigItemHeader storage = ReadHeader(items.front().pBuf);
    EXPECT_EQ(storage.type, 526u);
    EXPECT_EQ(storage.op, 3);
    ChannelStorageLinkRecord r;
    std::memcpy(&r, items.front().pBuf + 32, sizeof(r));
    EXPECT_EQ(r.reservedGUID, kNull);
    EXPECT_EQ(r.channelGUID, CH);
    EXPECT_EQ(r.storageGUID, STORE);

    // No owner of that kind: only the two new links, the first with the header GUID.
    pack.Clear();
    EXPECT_TRUE(NodeRelationMathod::MoveToServer(&pack, TR, DEV));
    EXPECT_EQ(links(), (std::vector<Link>{{524, 2, TR, 33, DEV, 257, TR}, {524, 2, TR, 33, DEV, 257}}));

    pack.Clear();
    EXPECT_FALSE(NodeRelationMathod::MoveToServer(&pack, MakeGuid(0xBAD), DEV));
    EXPECT_TRUE(links().empty());
}

TEST_F(NodeRelationTest, ServerRelations) {
    EXPECT_TRUE(NodeRelationMathod::CreateServerRelation(&pack, TR, DEV));
    EXPECT_FALSE(NodeRelationMathod::CreateServerRelation(&pack, MakeGuid(0xBAD), DEV));
    EXPECT_TRUE(NodeRelationMathod::AddToServer(&pack, SS, 34, DEV, 257));
    NODESTORE_AddRelation(DEV, nodekeys::kOwnerServers, TR);
    NODESTORE_AddRelation(DEV, nodekeys::kOwnerServers, SS);
    EXPECT_TRUE(NodeRelationMathod::RemoveParentServerLinks(&pack, node(DEV)));
    EXPECT_TRUE(NodeRelationMathod::DeleteServerRelation(&pack, TR2, DEV));
    EXPECT_EQ(links(), (std::vector<Link>{{524, 2, TR, 33, DEV, 257},
                                          {524, 2, SS, 34, DEV, 257},
                                          {524, 3, TR, 33, DEV, 257},
                                          {524, 3, SS, 34, DEV, 257},
                                          {524, 3, TR2, 33, DEV, 257}}));
}

TEST_F(NodeRelationTest, StorageLinkRemovedOnlyForAChannelLeavingAStorageServer) {
    NODESTORE_SetGuid(CH, nodekeys::kStorage, STORE);
    EXPECT_FALSE(NodeRelationMathod::RemoveStorageLinkOnMove(&pack, node(CH), node(TR)));
    EXPECT_FALSE(NodeRelationMathod::RemoveStorageLinkOnMove(&pack, node(DEV), node(SS)));
    EXPECT_TRUE(pack.GetConfigDataLen() == 0);
    EXPECT_TRUE(NodeRelationMathod::RemoveStorageLinkOnMove(&pack, node(CH), node(SS)));
    EXPECT_EQ(pack.GetConfigDataLen(), 32 + 48);
    NODESTORE_SetGuid(CH, nodekeys::kStorage, kNull);
    EXPECT_TRUE(NodeRelationMathod::RemoveStorageLinkOnMove(&pack, node(CH), node(SS)));
    EXPECT_EQ(pack.GetConfigDataLen(), 32 + 48);  // no storage: nothing more
}

TEST_F(NodeRelationTest, EMapParentsAndHotSpots) {
    EXPECT_TRUE(NodeRelationMathod::SetParentEMap(&pack, SUB, kNull));
    EXPECT_FALSE(NodeRelationMathod::SetParentEMap(&pack, DEV, kNull));  // not a map node
    EXPECT_TRUE(NodeRelationMathod::AddHotSpotLink(&pack, MAP, SPOT, 137));
    CEMapOneNodeIterator spot(SPOT);
    EXPECT_TRUE(NodeRelationMathod::RemoveHotSpotLink(&pack, spot.At()));
    CEMapOneNodeIterator sub(SUB);
    EXPECT_TRUE(NodeRelationMathod::RemoveHotSpotLink(&pack, sub.At()));
    EXPECT_EQ(GetEMapNodeType(), 1793u);
    EXPECT_EQ(links(), (std::vector<Link>{{522, 3, MAP, 1793, SUB, 1793},
                                          {522, 2, kNull, 1793, SUB, 1793},
                                          {524, 2, MAP, 1793, SPOT, 137},
                                          {524, 3, MAP, 1793, SPOT, 137},
                                          {524, 3, MAP, 1793, SUB, 138}}));
}

TEST_F(NodeRelationTest, GroupParents) {
    EXPECT_TRUE(NodeRelationMathod::SetChannelGroupParent(&pack, CG2, kNull));
    EXPECT_EQ(links(), (std::vector<Link>{{522, 3, CG1, 133, CG2, 133}, {522, 2, kNull, 133, CG2, 133}}));

    pack.Clear();
    EXPECT_FALSE(NodeRelationMathod::SetChannelGroupParent(&pack, CG2, DEV));  // not a group
    EXPECT_FALSE(NodeRelationMathod::SetChannelGroupParent(&pack, MakeGuid(0xBAD), CG1));
    EXPECT_FALSE(NodeRelationMathod::RemoveChannelGroupParent(&pack, CG1));       // no parent known
    EXPECT_FALSE(NodeRelationMathod::SetAlarmOutGroupParent(&pack, CG2, kNull));  // not an alarm-out group
    EXPECT_TRUE(links().empty());

    EXPECT_TRUE(NodeRelationMathod::SetChannelGroupParent(&pack, CG1, CG2));
    EXPECT_TRUE(NodeRelationMathod::AddAlarmOutGroupToParent(&pack, kNull, MakeGuid(0x161), 161));
    EXPECT_EQ(links(),
              (std::vector<Link>{{522, 2, CG2, 133, CG1, 133}, {522, 2, kNull, 161, MakeGuid(0x161), 161}}));
}

TEST_F(NodeRelationTest, SchedulesByAlarmAndTaskType) {
    NODESTORE_SetAlarmTypeSchedule(DEV, 7, SCH);
    EXPECT_TRUE(NodeRelationMathod::SetAlarmTypeSchedule(&pack, DEV, SCH2, 7));
    EXPECT_TRUE(NodeRelationMathod::SetTaskTypeSchedule(&pack, DEV, kNull, 3));
    EXPECT_FALSE(NodeRelationMathod::SetAlarmTypeSchedule(&pack, MakeGuid(0xBAD), SCH, 7));
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    ASSERT_EQ(items.size(), 3u);
    struct Expect {
        u32 type;
        u16 op;
        _GUID schedule;
        u64 scheduleType;
    };
    const Expect expected[] = {{540, 3, SCH, 7}, {540, 2, SCH2, 7}, {539, 2, kNull, 3}};
    size_t i = 0;
    for (const ConfigItem& item : items) {
        ConfigItemHeader h = ReadHeader(item.pBuf);
        TypeScheduleLinkRecord r;
        std::memcpy(&r, item.pBuf + 32, sizeof(r));
        EXPECT_EQ(h.type, expected[i].type);
        EXPECT_EQ(h.op, expected[i].op);
        EXPECT_EQ(h.recordSize, 44u);
        EXPECT_EQ(r.nodeGUID, DEV);
        EXPECT_EQ(r.nodeType, 257u);
        EXPECT_EQ(r.scheduleGUID, expected[i].schedule);
        EXPECT_EQ(static_cast<u64>(r.scheduleType), expected[i].scheduleType);
        ++i;
    }
}

TEST_F(NodeRelationTest, ScheduleCleanupBeforeADelete) {
    NODESTORE_SetGuid(CH, nodekeys::kRecordSchedule, SCH);
    NODESTORE_SetAlarmTypeSchedule(CH, 9, SCH2);
    NODESTORE_SetAlarmTypeSchedule(CH, 2, SCH);
    EXPECT_TRUE(NodeRelationMathod::RemoveScheduleLinks(&pack, node(CH)));
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(links().front(), (Link{771, 3, CH, 129, SCH, 2}));
    ConfigItemHeader alarm = ReadHeader(items.back().pBuf);
    EXPECT_EQ(alarm.type, 540u);
    EXPECT_EQ(alarm.count, 2);
    TypeScheduleLinkRecord first;
    std::memcpy(&first, items.back().pBuf + 32, sizeof(first));
    EXPECT_EQ(static_cast<u64>(first.scheduleType), 2u);  // ascending alarm type

    pack.Clear();
    EXPECT_TRUE(NodeRelationMathod::RemoveScheduleLinks(&pack, node(DEV)));  // no schedules
    CEMapOneNodeIterator map(MAP);
    NODESTORE_SetAlarmTypeSchedule(MAP, 1, SCH);
    EXPECT_TRUE(NodeRelationMathod::RemoveScheduleLinks(&pack, map.At()));  // map kinds: nothing
    EXPECT_EQ(pack.GetConfigDataLen(), 0);
    EXPECT_FALSE(NodeRelationMathod::RemoveScheduleLinks(&pack, nullptr));
}

TEST_F(NodeRelationTest, NoPackage) {
    EXPECT_FALSE(NodeRelationMathod::AddToArea(nullptr, A1, DEV, 257));
    EXPECT_FALSE(NodeRelationMathod::MoveToArea(nullptr, DEV, A2));
    EXPECT_FALSE(NodeRelationMathod::MoveToServer(nullptr, TR, DEV));
    EXPECT_FALSE(NodeRelationMathod::WriteStorageLink(nullptr, kNull, CH, STORE, 2));
    EXPECT_FALSE(NodeRelationMathod::SetChannelGroupParent(nullptr, CG2, kNull));
    EXPECT_FALSE(NodeRelationMathod::SetAlarmTypeSchedule(nullptr, DEV, SCH, 1));
}

}  // namespace

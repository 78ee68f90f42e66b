#include "FloorPlans.h"
#include "AccountStore.h"
#include "DeviceTree.h"
#include "NodeStoreSeed.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::MakeGuid;

namespace {

std::vector<u32> data1Of(CEMapIteratorBase& it) {
    std::vector<u32> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID().Data1);
    return out;
}

class FloorPlansTest : public ::testing::Test {
protected:
    void SetUp() override {
        NODESTORE_Reset();
        // 1 holds 2 and 3, 2 holds 4; 10 and 11 sit on 1, 12 on 2; 20 on its own.
        add(NodeKind::EMap, 1, 0x701, 0);
        add(NodeKind::HotSpot, 10, 137, 1);
        add(NodeKind::EMap, 2, 0x702, 1);
        add(NodeKind::HotArea, 11, 138, 1);
        add(NodeKind::EMap, 3, 0x701, 1);
        add(NodeKind::EMap, 4, 0x701, 2);
        add(NodeKind::HotSpot, 12, 137, 2);
        add(NodeKind::EMap, 20, 0x701, 0);
        add(NodeKind::Tree, 30, 129, 0);  // a channel
        add(NodeKind::Tree, 31, 129, 0);
    }
    void TearDown() override { NODESTORE_Reset(); }

    static void add(NodeKind kind, u32 d1, u32 type, u32 parent) {
        NodeSeed s;
        s.kind = kind;
        s.guid = MakeGuid(d1);
        s.nodeType = type;
        s.parent = parent ? MakeGuid(parent) : GUID_NULL;
        NODESTORE_AddNode(s);
    }
};

TEST_F(FloorPlansTest, TreeLRNGivesChildrenBeforeParentsAndTheMapLast) {
    CEMapTreeLRNIterator all(MakeGuid(1));
    EXPECT_EQ(data1Of(all), (std::vector<u32>{4, 2, 3, 1}));
    CEMapTreeLRNIterator leaf(MakeGuid(4));
    EXPECT_EQ(data1Of(leaf), (std::vector<u32>{4}));
    for (u32 notAMap : {10u, 30u, 99u}) {
        CEMapTreeLRNIterator none(MakeGuid(notAMap));
        EXPECT_FALSE(none.HasNext()) << notAMap;
    }
    // Parents seeded in a cycle: each map once.
    add(NodeKind::EMap, 40, 0x701, 41);
    add(NodeKind::EMap, 41, 0x701, 40);
    CEMapTreeLRNIterator cycle(MakeGuid(40));
    EXPECT_EQ(data1Of(cycle), (std::vector<u32>{41, 40}));
}

TEST_F(FloorPlansTest, HotAreasAndSpotsOfAMap) {
    CEMapHotAreaAndSpotIterator onRoot(MakeGuid(1));  // not the sub-maps
    EXPECT_EQ(data1Of(onRoot), (std::vector<u32>{10, 11}));
    CEMapHotAreaAndSpotIterator onSub(MakeGuid(2));
    EXPECT_EQ(data1Of(onSub), (std::vector<u32>{12}));
    CEMapHotAreaAndSpotIterator onEmpty(MakeGuid(20));
    EXPECT_FALSE(onEmpty.HasNext());
}

TEST_F(FloorPlansTest, LookUpsByTarget) {
    ASSERT_TRUE(NODESTORE_SetTarget(MakeGuid(10), MakeGuid(30)));
    ASSERT_TRUE(NODESTORE_SetTarget(MakeGuid(12), MakeGuid(30)));
    ASSERT_TRUE(NODESTORE_SetTarget(MakeGuid(11), MakeGuid(2)));
    EXPECT_FALSE(NODESTORE_SetTarget(MakeGuid(2), MakeGuid(30)));   // an e-map points at nothing
    EXPECT_FALSE(NODESTORE_SetTarget(MakeGuid(30), MakeGuid(2)));   // nor does a tree node
    EXPECT_FALSE(NODESTORE_SetTarget(MakeGuid(99), MakeGuid(30)));  // no such node

    CRHotSpotIterator atChannel(MakeGuid(30));
    EXPECT_EQ(data1Of(atChannel), (std::vector<u32>{10, 12}));
    CRHotAreaIterator atSub(MakeGuid(2));
    EXPECT_EQ(data1Of(atSub), (std::vector<u32>{11}));
    CRHotAreaIterator areasAtChannel(MakeGuid(30));  // hot spots only there
    EXPECT_FALSE(areasAtChannel.HasNext());
    CRHotSpotIterator spotsAtSub(MakeGuid(2));
    EXPECT_FALSE(spotsAtSub.HasNext());

    // A new target moves the item; a replaced or removed node leaves the index.
    ASSERT_TRUE(NODESTORE_SetTarget(MakeGuid(10), MakeGuid(31)));
    CRHotSpotIterator moved(MakeGuid(31));
    EXPECT_EQ(data1Of(moved), (std::vector<u32>{10}));
    add(NodeKind::HotSpot, 12, 137, 2);
    ASSERT_TRUE(NODESTORE_RemoveNode(MakeGuid(11)));
    CRHotSpotIterator left(MakeGuid(30));
    EXPECT_FALSE(left.HasNext());
    CRHotAreaIterator gone(MakeGuid(2));
    EXPECT_FALSE(gone.HasNext());
    NODESTORE_SetTarget(MakeGuid(12), MakeGuid(30));
    NODESTORE_Reset();
    CRHotSpotIterator afterReset(MakeGuid(30));
    EXPECT_FALSE(afterReset.HasNext());
}

TEST_F(FloorPlansTest, OneNodeIteratorFindsOnlyDeviceTreeNodes) {
    add(NodeKind::User, 50, 134, 0);
    add(NodeKind::UserGroup, 51, 134, 0);
    const struct {
        u32 d1;
        bool deviceTree;
    } cases[] = {{30, true}, {1, false}, {10, false}, {11, false}, {50, false}, {51, false}, {99, false}};
    for (const auto& c : cases) {
        COneNodeIterator it(MakeGuid(c.d1));
        EXPECT_EQ(it.At() != nullptr, c.deviceTree) << c.d1;
    }
    // Their own libraries still find them.
    CEMapOneNodeIterator map(MakeGuid(1));
    EXPECT_NE(map.At(), nullptr);
    CUserIterator user(MakeGuid(50));
    EXPECT_NE(user.At(), nullptr);
}

}  // namespace

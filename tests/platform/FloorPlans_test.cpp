/*
 * Checks the floor-plan iterators against one small forest of e-maps, hot spots, hot areas and
 * channels that the fixture seeds anew for each test. Parent links drive the tree walk and the
 * list of items on a map, while NODESTORE_SetTarget feeds the reverse look-ups from a target to
 * the spots or areas pointing at it. The tests also change the store between look-ups to show that
 * replaced, removed and retargeted items drop out. Iterators are built after the change they are
 * meant to show.
 */
#include "FloorPlans.h"
#include "AccountStore.h"
#include "DeviceTree.h"
#include "NodeStoreSeed.h"

#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::Data1Of;
using testsupport::MakeGuid;
using testsupport::NodeFamily;
namespace node = testsupport::node;

namespace {

class FloorPlansTest : public ::testing::Test {
protected:
    void SetUp() override {
        NODESTORE_Reset();
        // 1 holds 2 and 3, 2 holds 4; 10 and 11 sit on 1, 12 on 2; 20 on its own.
        add(node::kEMap, 1, 0);
        add(node::kHotSpot, 10, 1);
        add(node::kEMap.WithType(0x702), 2, 1);
        add(node::kHotArea, 11, 1);
        add(node::kEMap, 3, 1);
        add(node::kEMap, 4, 2);
        add(node::kHotSpot, 12, 2);
        add(node::kEMap, 20, 0);
        add(node::kChannel, 30, 0);  // a channel
        add(node::kChannel, 31, 0);
    }
    void TearDown() override { NODESTORE_Reset(); }

    // A parent of 0 means none, so 0 can't serve as a node number here.
    static void add(const NodeFamily& family, u32 d1, u32 parent) {
        testsupport::SeedNode(family, MakeGuid(d1), parent ? MakeGuid(parent) : GUID_NULL);
    }
};

TEST_F(FloorPlansTest, TreeLRNGivesChildrenBeforeParentsAndTheMapLast) {
    CEMapTreeLRNIterator all(MakeGuid(1));
    // The sub-maps of 1 are visited in seeding order. Map 2 comes first, but its own child 4
    // precedes it; then follow 3 and the starting map. Spots and areas are not part of the walk.
    EXPECT_EQ(Data1Of(all), (std::vector<u32>{4, 2, 3, 1}));
    CEMapTreeLRNIterator leaf(MakeGuid(4));
    EXPECT_EQ(Data1Of(leaf), (std::vector<u32>{4}));
    // A hot spot, a channel and a number never seeded: a start that is no e-map gives an empty
    // walk.
    for (u32 notAMap : {10u, 30u, 99u}) {
        CEMapTreeLRNIterator none(MakeGuid(notAMap));
        EXPECT_FALSE(none.HasNext()) << notAMap;
    }
    // Parents seeded in a cycle: each map once.
    add(node::kEMap, 40, 41);
    // Map 40 was seeded before its parent 41 existed, which closes the loop here. From 40 the walk
    // reaches 41, finds 40 again as its child, stops there and unwinds as 41, 40.
    add(node::kEMap, 41, 40);
    CEMapTreeLRNIterator cycle(MakeGuid(40));
    EXPECT_EQ(Data1Of(cycle), (std::vector<u32>{41, 40}));
}

TEST_F(FloorPlansTest, HotAreasAndSpotsOfAMap) {
    CEMapHotAreaAndSpotIterator onRoot(MakeGuid(1));  // not the sub-maps
    EXPECT_EQ(Data1Of(onRoot), (std::vector<u32>{10, 11}));
    CEMapHotAreaAndSpotIterator onSub(MakeGuid(2));
    EXPECT_EQ(Data1Of(onSub), (std::vector<u32>{12}));
    CEMapHotAreaAndSpotIterator onEmpty(MakeGuid(20));
    EXPECT_FALSE(onEmpty.HasNext());
}

TEST_F(FloorPlansTest, LookUpsByTarget) {
    // Spots 10 and 12 sit on different maps yet share a target, so the look-up by target cuts
    // across maps.
    ASSERT_TRUE(NODESTORE_SetTarget(MakeGuid(10), MakeGuid(30)));
    ASSERT_TRUE(NODESTORE_SetTarget(MakeGuid(12), MakeGuid(30)));
    ASSERT_TRUE(NODESTORE_SetTarget(MakeGuid(11), MakeGuid(2)));
    EXPECT_FALSE(NODESTORE_SetTarget(MakeGuid(2), MakeGuid(30)));   // an e-map points at nothing
    EXPECT_FALSE(NODESTORE_SetTarget(MakeGuid(30), MakeGuid(2)));   // nor does a tree node
    EXPECT_FALSE(NODESTORE_SetTarget(MakeGuid(99), MakeGuid(30)));  // no such node

    CRHotSpotIterator atChannel(MakeGuid(30));
    EXPECT_EQ(Data1Of(atChannel), (std::vector<u32>{10, 12}));
    CRHotAreaIterator atSub(MakeGuid(2));
    EXPECT_EQ(Data1Of(atSub), (std::vector<u32>{11}));
    CRHotAreaIterator areasAtChannel(MakeGuid(30));  // hot spots only there
    EXPECT_FALSE(areasAtChannel.HasNext());
    CRHotSpotIterator spotsAtSub(MakeGuid(2));
    EXPECT_FALSE(spotsAtSub.HasNext());

    // A new target moves the item; a replaced or removed node leaves the index.
    ASSERT_TRUE(NODESTORE_SetTarget(MakeGuid(10), MakeGuid(31)));
    // Spot 10 now answers for 31 and no longer for 30, as an item has one target at a time.
    CRHotSpotIterator moved(MakeGuid(31));
    EXPECT_EQ(Data1Of(moved), (std::vector<u32>{10}));
    // Re-seeding spot 12 drops its target. With 10 already moved away, channel 30 has no spots
    // left.
    add(node::kHotSpot, 12, 2);
    ASSERT_TRUE(NODESTORE_RemoveNode(MakeGuid(11)));
    CRHotSpotIterator left(MakeGuid(30));
    EXPECT_FALSE(left.HasNext());
    CRHotAreaIterator gone(MakeGuid(2));
    EXPECT_FALSE(gone.HasNext());
    // Spot 12 gets a target again so that the reset has an index entry to clear.
    NODESTORE_SetTarget(MakeGuid(12), MakeGuid(30));
    NODESTORE_Reset();
    CRHotSpotIterator afterReset(MakeGuid(30));
    EXPECT_FALSE(afterReset.HasNext());
}

TEST_F(FloorPlansTest, OneNodeIteratorFindsOnlyDeviceTreeNodes) {
    add(node::kUser, 50, 0);
    add(node::kUserGroup, 51, 0);
    // Node 30 is a channel and the one hit. The others are an e-map, a spot, an area, a user, a
    // user group and an absent number, and At gives null for them.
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

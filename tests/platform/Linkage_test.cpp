/*
 * Checks linkage items: their look-up by GUID, the trigger and alarm lists kept per node, and how
 * an item writes itself into a package. Items are seeded into the node store first and then listed
 * under a node, since listing refuses a GUID that isn't a linkage item in the store. The iterators
 * read those lists in listing order and pass over items that have since been removed.
 */
#include "Linkage.h"

#include "NodeStoreSeed.h"
#include "TestSupport.h"
#include "Wexlor.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;

namespace {

// Neither GUID is ever seeded as a node: the lists are keyed by the GUID alone and don't need
// their owner in the store.
const _GUID kNode = MakeGuid(0xD0);
const _GUID kOtherNode = MakeGuid(0xD1);

// Takes an rvalue so that an iterator can be built right in the call; draining uses it up.
std::vector<u32> data1Of(CAlarmTriggerIteratorBase&& it) {
    std::vector<u32> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID().Data1);
    return out;
}

class LinkageTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }

    // With no record given, the item later writes its GUID in place of stored data.
    static void item(u32 d1, const std::vector<u8>& record = {}) {
        NodeSeed s;
        s.kind = NodeKind::Linkage;
        s.guid = MakeGuid(d1);
        s.itemType = ITEM_TYPE_ALARM_TRIGGER;
        s.record = record;
        NODESTORE_AddNode(s);
    }
    // The kind stays at the seed's default, which makes a node that the linkage look-ups and lists
    // turn away.
    static void treeNode(u32 d1) {
        NodeSeed s;
        s.guid = MakeGuid(d1);
        s.nodeType = 129;
        NODESTORE_AddNode(s);
    }
};

TEST_F(LinkageTest, OneItemByGuid) {
    item(0x71);
    treeNode(0x72);
    EXPECT_EQ(data1Of(CAlarmTriggerIterator(MakeGuid(0x71))), std::vector<u32>{0x71});
    EXPECT_TRUE(data1Of(CAlarmTriggerIterator(MakeGuid(0x72))).empty());  // not a linkage item
    EXPECT_TRUE(data1Of(CAlarmTriggerIterator(MakeGuid(0x73))).empty());
    CAlarmTriggerIterator none(MakeGuid(0x73));
    EXPECT_EQ(none.At(), nullptr);
    EXPECT_EQ(none.GetNext(), nullptr);
}

TEST_F(LinkageTest, TriggersAndAlarmsOfANodeInListingOrder) {
    for (u32 d1 : {0x71u, 0x72u, 0x73u, 0x74u, 0x75u}) item(d1);
    // Item 0x73 is listed before 0x71 although it was seeded later, so the expected {0x73, 0x71}
    // can't come from seeding order.
    EXPECT_TRUE(NODESTORE_AddNodeTrigger(kNode, MakeGuid(0x73)));
    EXPECT_TRUE(NODESTORE_AddNodeTrigger(kNode, MakeGuid(0x71)));
    EXPECT_TRUE(NODESTORE_AddNodeAlarm(kNode, MakeGuid(0x72)));
    EXPECT_TRUE(NODESTORE_AddNodeTrigger(kOtherNode, MakeGuid(0x74)));
    // Item 0x73 is a trigger of one node and an alarm of the other; the two lists are kept apart.
    EXPECT_TRUE(NODESTORE_AddNodeAlarm(kOtherNode, MakeGuid(0x73)));  // an item may serve several nodes

    EXPECT_EQ(data1Of(CTriggerIterator(kNode)), (std::vector<u32>{0x73, 0x71}));
    EXPECT_EQ(data1Of(CAlarmIterator(kNode)), std::vector<u32>{0x72});
    EXPECT_EQ(data1Of(CTriggerIterator(kOtherNode)), std::vector<u32>{0x74});
    EXPECT_EQ(data1Of(CAlarmIterator(kOtherNode)), std::vector<u32>{0x73});
    EXPECT_TRUE(data1Of(CTriggerIterator(MakeGuid(0xD9))).empty());

    // Items gone from the store drop out; a reset forgets the lists.
    NODESTORE_RemoveNode(MakeGuid(0x73));
    EXPECT_EQ(data1Of(CTriggerIterator(kNode)), std::vector<u32>{0x71});
    NODESTORE_Reset();
    // The item is seeded again after the reset, so the empty result shows that the list itself is
    // gone and not just its item.
    item(0x71);
    EXPECT_TRUE(data1Of(CTriggerIterator(kNode)).empty());
}

TEST_F(LinkageTest, ListingRefusesWhatIsNoLinkageItem) {
    item(0x71);
    treeNode(0x72);
    EXPECT_FALSE(NODESTORE_AddNodeTrigger(kNode, MakeGuid(0x72)));
    EXPECT_FALSE(NODESTORE_AddNodeAlarm(kNode, MakeGuid(0x79)));
    // The item is valid here; it is the null node GUID that gets refused.
    EXPECT_FALSE(NODESTORE_AddNodeTrigger(GUID_NULL, MakeGuid(0x71)));
    EXPECT_TRUE(data1Of(CTriggerIterator(kNode)).empty());
    EXPECT_TRUE(data1Of(CAlarmIterator(kNode)).empty());
}

TEST_F(LinkageTest, ItemWritesItsStoredRecordOrItsGuid) {
    // The uniform fill makes a cut-off record visible at its last byte.
    item(0x71, std::vector<u8>(312, 0x5A));
    item(0x72);
    for (u32 d1 : {0x71u, 0x72u}) NODESTORE_AddNodeTrigger(kNode, MakeGuid(d1));

    CWexlor pack;
    CTriggerIterator triggers(kNode);
    while (triggers.HasNext()) triggers.GetNext()->SerializeToPack(&pack, ITEM_OP_DELETE);
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    ASSERT_EQ(items.size(), 2u);
    const ConfigItemHeader stored = ReadHeader(items.front().pBuf);
    EXPECT_EQ(stored.type, ITEM_TYPE_ALARM_TRIGGER);
    EXPECT_EQ(stored.op, ITEM_OP_DELETE);
    EXPECT_EQ(stored.dataLen, 312u);
    // Data follows a 32-byte header, which puts the last of the 312 record bytes at offset 32 +
    // 311.
    EXPECT_EQ(items.front().pBuf[32 + 311], 0x5A);
    const ConfigItemHeader bare = ReadHeader(items.back().pBuf);
    EXPECT_EQ(bare.dataLen, 16u);
    // Without a record the data is the 16-byte GUID, whose first four bytes are Data1.
    EXPECT_EQ(testsupport::ReadU32(items.back().pBuf + 32), 0x72u);
}

}  // namespace

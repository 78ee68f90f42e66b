// The stand-in iterators the alarm families read: linkage items of libLinkage
// and combination alarms of libDeviceTree.
#include "DeviceTree.h"
#include "Linkage.h"

#include "NodeStoreSeed.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "Wexlor.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using testsupport::Data1Of;
using testsupport::MakeGuid;
using testsupport::NodeFamily;
using testsupport::ReadHeader;
namespace node = testsupport::node;

namespace {

const _GUID kNode = MakeGuid(0xD0);
const _GUID kOtherNode = MakeGuid(0xD1);

class AlarmIteratorsTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }

    static void item(u32 d1, const std::vector<u8>& record = {}) {
        testsupport::SeedStored(node::kLinkage, MakeGuid(d1), record);
    }
    static void add(u32 d1, const NodeFamily& family, const _GUID& parent = GUID_NULL) {
        testsupport::SeedNode(family, MakeGuid(d1), parent);
    }
};

TEST_F(AlarmIteratorsTest, OneItemByGuid) {
    item(0x71);
    add(0x72, node::kChannel);
    EXPECT_EQ(Data1Of(CAlarmTriggerIterator(MakeGuid(0x71))), std::vector<u32>{0x71});
    EXPECT_TRUE(Data1Of(CAlarmTriggerIterator(MakeGuid(0x72))).empty());  // not a linkage item
    EXPECT_TRUE(Data1Of(CAlarmTriggerIterator(MakeGuid(0x73))).empty());
    CAlarmTriggerIterator none(MakeGuid(0x73));
    EXPECT_EQ(none.At(), nullptr);
    EXPECT_EQ(none.GetNext(), nullptr);
}

TEST_F(AlarmIteratorsTest, TriggersAndAlarmsOfANodeInListingOrder) {
    for (u32 d1 : {0x71u, 0x72u, 0x73u, 0x74u, 0x75u}) item(d1);
    EXPECT_TRUE(NODESTORE_AddNodeTrigger(kNode, MakeGuid(0x73)));
    EXPECT_TRUE(NODESTORE_AddNodeTrigger(kNode, MakeGuid(0x71)));
    EXPECT_TRUE(NODESTORE_AddNodeAlarm(kNode, MakeGuid(0x72)));
    EXPECT_TRUE(NODESTORE_AddNodeTrigger(kOtherNode, MakeGuid(0x74)));
    EXPECT_TRUE(NODESTORE_AddNodeAlarm(kOtherNode, MakeGuid(0x73)));  // an item may serve several nodes

    EXPECT_EQ(Data1Of(CTriggerIterator(kNode)), (std::vector<u32>{0x73, 0x71}));
    EXPECT_EQ(Data1Of(CAlarmIterator(kNode)), std::vector<u32>{0x72});
    EXPECT_EQ(Data1Of(CTriggerIterator(kOtherNode)), std::vector<u32>{0x74});
    EXPECT_EQ(Data1Of(CAlarmIterator(kOtherNode)), std::vector<u32>{0x73});
    EXPECT_TRUE(Data1Of(CTriggerIterator(MakeGuid(0xD9))).empty());

    // Items gone from the store drop out; a reset forgets the lists.
    NODESTORE_RemoveNode(MakeGuid(0x73));
    EXPECT_EQ(Data1Of(CTriggerIterator(kNode)), std::vector<u32>{0x71});
    NODESTORE_Reset();
    item(0x71);
    EXPECT_TRUE(Data1Of(CTriggerIterator(kNode)).empty());
}

TEST_F(AlarmIteratorsTest, ListingRefusesWhatIsNoLinkageItem) {
    item(0x71);
    add(0x72, node::kChannel);
    EXPECT_FALSE(NODESTORE_AddNodeTrigger(kNode, MakeGuid(0x72)));
    EXPECT_FALSE(NODESTORE_AddNodeAlarm(kNode, MakeGuid(0x79)));
    EXPECT_FALSE(NODESTORE_AddNodeTrigger(GUID_NULL, MakeGuid(0x71)));
    EXPECT_TRUE(Data1Of(CTriggerIterator(kNode)).empty());
    EXPECT_TRUE(Data1Of(CAlarmIterator(kNode)).empty());
}

TEST_F(AlarmIteratorsTest, ItemWritesItsStoredRecordOrItsGuid) {
    item(0x71, std::vector<u8>(312, 0x5A));
    item(0x72);
    for (u32 d1 : {0x71u, 0x72u}) NODESTORE_AddNodeTrigger(kNode, MakeGuid(d1));

    CWexlor pack;
    CTriggerIterator triggers(kNode);
    while (triggers.HasNext()) triggers.GetNext()->SerializeToPack(&pack, 3);
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    ASSERT_EQ(items.size(), 2u);
    const ConfigItemHeader stored = ReadHeader(items.front().pBuf);
    EXPECT_EQ(stored.type, 1537u);
    EXPECT_EQ(stored.op, 3);
    EXPECT_EQ(stored.dataLen, 312u);
    EXPECT_EQ(items.front().pBuf[32 + 311], 0x5A);
    const ConfigItemHeader bare = ReadHeader(items.back().pBuf);
    EXPECT_EQ(bare.dataLen, 16u);
    EXPECT_EQ(testsupport::ReadU32(items.back().pBuf + 32), 0x72u);
}

// ---- combination alarms ----

class CombinationAlarmIteratorTest : public AlarmIteratorsTest {
protected:
    void SetUp() override {
        AlarmIteratorsTest::SetUp();
        add(0xD0, node::kDevice);  // two devices
        add(0xD1, node::kDevice);
        add(0xA2, node::kCombinationAlarm, kNode);
        add(0xC1, node::kChannel, kNode);  // a channel of the device
        add(0xA1, node::kCombinationAlarm, kNode);
        add(0xA9, node::kCombinationAlarm, kOtherNode);
    }
};

TEST_F(CombinationAlarmIteratorTest, ByGuidFindsOnlyCombinationAlarms) {
    EXPECT_EQ(Data1Of(CCombinationAlarmIterator(MakeGuid(0xA1))), std::vector<u32>{0xA1});
    EXPECT_TRUE(Data1Of(CCombinationAlarmIterator(MakeGuid(0xC1))).empty());
    EXPECT_TRUE(Data1Of(CCombinationAlarmIterator(MakeGuid(0xEE))).empty());
}

TEST_F(CombinationAlarmIteratorTest, ADevicesCombinationAlarmsInInsertionOrder) {
    EXPECT_EQ(Data1Of(CDevCombinationAlarmIterator(kNode)), (std::vector<u32>{0xA2, 0xA1}));
    EXPECT_EQ(Data1Of(CDevCombinationAlarmIterator(kOtherNode)), std::vector<u32>{0xA9});
    EXPECT_TRUE(Data1Of(CDevCombinationAlarmIterator(MakeGuid(0xEE))).empty());
}

}  // namespace

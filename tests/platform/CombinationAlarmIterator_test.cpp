#include "DeviceTree.h"

#include "NodeStoreSeed.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::MakeGuid;

namespace {

const _GUID kDevice = MakeGuid(0xD0), kOtherDevice = MakeGuid(0xD1);

std::vector<u32> data1Of(CIteratorBase&& it) {
    std::vector<u32> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID().Data1);
    return out;
}

class CombinationAlarmIteratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        NODESTORE_Reset();
        add(0xD0, 0x101, GUID_NULL);
        add(0xD1, 0x101, GUID_NULL);
        add(0xA2, 166, kDevice);
        add(0xC1, 129, kDevice);  // a channel of the device
        add(0xA1, 166, kDevice);
        add(0xA9, 166, kOtherDevice);
    }
    void TearDown() override { NODESTORE_Reset(); }

    static void add(u32 d1, u32 type, const _GUID& parent) {
        NodeSeed s;
        s.guid = MakeGuid(d1);
        s.nodeType = type;
        s.parent = parent;
        NODESTORE_AddNode(s);
    }
};

TEST_F(CombinationAlarmIteratorTest, ByGuidFindsOnlyCombinationAlarms) {
    EXPECT_EQ(data1Of(CCombinationAlarmIterator(MakeGuid(0xA1))), std::vector<u32>{0xA1});
    EXPECT_TRUE(data1Of(CCombinationAlarmIterator(MakeGuid(0xC1))).empty());
    EXPECT_TRUE(data1Of(CCombinationAlarmIterator(MakeGuid(0xEE))).empty());
}

TEST_F(CombinationAlarmIteratorTest, ADevicesCombinationAlarmsInInsertionOrder) {
    EXPECT_EQ(data1Of(CDevCombinationAlarmIterator(kDevice)), (std::vector<u32>{0xA2, 0xA1}));
    EXPECT_EQ(data1Of(CDevCombinationAlarmIterator(kOtherDevice)), std::vector<u32>{0xA9});
    EXPECT_TRUE(data1Of(CDevCombinationAlarmIterator(MakeGuid(0xEE))).empty());
}

}  // namespace

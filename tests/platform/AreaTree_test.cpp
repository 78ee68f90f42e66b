// The stand-in tree's area walks, the area and device of a node, and the
// iterators over all devices, alarm hosts and cascade platforms.
#include "DeviceTree.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::MakeGuid;
using testsupport::PutInArea;
using testsupport::SeedArea;
using testsupport::SeedNode;
using testsupport::SeedWithRecordArea;
namespace node = testsupport::node;

namespace {

std::vector<u32> data1Of(CIteratorBase&& it) {
    std::vector<u32> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID().Data1);
    return out;
}

const _GUID A = MakeGuid(0xA), B = MakeGuid(0xB), C = MakeGuid(0xC), D = MakeGuid(0xD);
const _GUID IN_A = MakeGuid(0x301), IN_C = MakeGuid(0x302), OUT_B = MakeGuid(0x401), CH = MakeGuid(0x129);

class AreaTreeTest : public testsupport::StoreFixture {
protected:
    // A {B {C {IN_C}, OUT_B}, IN_A, CH, D}, each put in in that order.
    void SetUp() override {
        StoreFixture::SetUp();
        for (const _GUID& area : {A, B, C, D}) SeedArea(area);
        SeedNode(node::kAlarmIn, IN_A);
        SeedNode(node::kAlarmIn, IN_C);
        SeedNode(node::kAlarmOut, OUT_B);
        SeedNode(node::kChannel, CH);
        PutInArea(B, A);
        PutInArea(C, B);
        PutInArea(IN_C, C);
        PutInArea(OUT_B, B);
        PutInArea(IN_A, A);
        PutInArea(CH, A);
        PutInArea(D, A);
    }
};

TEST_F(AreaTreeTest, WalksGiveChildrenBeforeTheirAreaAndTheAreaLast) {
    EXPECT_EQ(data1Of(CAreaTreeLRNIterator(A)),
              (std::vector<u32>{0x302, 0xC, 0x401, 0xB, 0x301, 0x129, 0xD, 0xA}));
    EXPECT_EQ(data1Of(CAreaTreeLRNIterator(B)), (std::vector<u32>{0x302, 0xC, 0x401, 0xB}));
    EXPECT_EQ(data1Of(CSensorAreaTreeLRNIterator(A)), (std::vector<u32>{0x302, 0x301}));
    EXPECT_EQ(data1Of(CAlarmOutAreaTreeLRNIterator(A)), (std::vector<u32>{0x401}));
    EXPECT_EQ(data1Of(CAlarmOutAreaTreeLRNIterator(C)), (std::vector<u32>{}));
    EXPECT_EQ(data1Of(CAreaTreeLRNIterator(D)), (std::vector<u32>{0xD}));
}

TEST_F(AreaTreeTest, WalksOfNoAreaAreEmpty) {
    EXPECT_TRUE(CAreaTreeLRNIterator(MakeGuid(0x99)).Empty());
    EXPECT_TRUE(CAreaTreeLRNIterator(CH).Empty());  // a node, but no area
    EXPECT_TRUE(CSensorAreaTreeLRNIterator(MakeGuid(0x99)).Empty());
}

TEST_F(AreaTreeTest, AMovedNodeLeavesItsOldAreaAndALoopIsWalkedOnce) {
    PutInArea(IN_C, D);
    EXPECT_EQ(data1Of(CSensorAreaTreeLRNIterator(C)), (std::vector<u32>{}));
    EXPECT_EQ(data1Of(CSensorAreaTreeLRNIterator(D)), (std::vector<u32>{0x302}));

    PutInArea(A, C);  // A in C in B in A
    EXPECT_EQ(data1Of(CAreaTreeLRNIterator(A)),
              (std::vector<u32>{0xC, 0x401, 0xB, 0x301, 0x129, 0x302, 0xD, 0xA}));

    NODESTORE_RemoveNode(B);  // a removed node leaves the walks
    EXPECT_EQ(data1Of(CAreaTreeLRNIterator(A)), (std::vector<u32>{0x301, 0x129, 0x302, 0xD, 0xA}));
}

TEST_F(AreaTreeTest, ALoopOfAHundredThousandAreasIsWalkedOnceDeepestFirst) {
    constexpr u32 kAreas = 100000, kFirst = 0x100000;
    for (u32 i = 0; i < kAreas; ++i) SeedArea(MakeGuid(kFirst + i));
    for (u32 i = 0; i < kAreas; ++i)
        PutInArea(MakeGuid(kFirst + i), MakeGuid(kFirst + (i + kAreas - 1) % kAreas));
    PutInArea(IN_C, MakeGuid(kFirst + kAreas / 2));
    const std::vector<u32> walk = data1Of(CAreaTreeLRNIterator(MakeGuid(kFirst)));
    ASSERT_EQ(walk.size(), kAreas + 1);
    EXPECT_EQ(walk[kAreas / 2 - 1], 0x302u);  // before its area
    for (u32 i = 0, at = 0; i < kAreas; ++i, ++at) {
        if (walk[at] == 0x302) ++at;
        ASSERT_EQ(walk[at], kFirst + kAreas - 1 - i) << i;
    }
    EXPECT_EQ(data1Of(CSensorAreaTreeLRNIterator(MakeGuid(kFirst))), (std::vector<u32>{0x302}));
}

// Offsets of the area in the records of devices, alarm hosts and cascade
// platforms.
constexpr size_t kDeviceArea = 4584, kAlarmHostArea = 548, kCascadeArea = 552;

TEST_F(AreaTreeTest, NodeAreaComesFromTheRecordOfDevicesHostsAndPlatformsElseFromTheAreaLink) {
    const _GUID dev = MakeGuid(0x101), host = MakeGuid(0x501), platform = MakeGuid(0x901);
    SeedWithRecordArea(node::kDevice, dev, kDeviceArea, C);
    SeedWithRecordArea(node::kAlarmHost, host, kAlarmHostArea, B);
    SeedWithRecordArea(node::kCascadePlatform, platform, kCascadeArea, A);
    PutInArea(dev, D);  // an area link does not count for these

    EXPECT_EQ(NODESTORE_Find(dev)->GetNodeAreaGUID(), C);
    EXPECT_EQ(NODESTORE_Find(host)->GetNodeAreaGUID(), B);
    EXPECT_EQ(NODESTORE_Find(platform)->GetNodeAreaGUID(), A);
    EXPECT_EQ(NODESTORE_Find(IN_C)->GetNodeAreaGUID(), C);
    EXPECT_EQ(NODESTORE_Find(A)->GetNodeAreaGUID(), GUID_NULL);  // no area link

    // A device without a whole record names no area.
    const _GUID bare = MakeGuid(0x102);
    testsupport::SeedStored(node::kDevice, bare, std::vector<u8>(kDeviceArea + 15, 0x11));
    EXPECT_EQ(NODESTORE_Find(bare)->GetNodeAreaGUID(), GUID_NULL);
}

TEST_F(AreaTreeTest, DeviceOfChannelsInputsAndOutputsIsTheirParent) {
    const _GUID dev = MakeGuid(0x101);
    const std::vector<std::pair<testsupport::NodeFamily, _GUID>> cases = {
        {node::kChannel, dev},  {node::kIPChannel, dev},  {node::kAlarmIn, dev},
        {node::kAlarmOut, dev}, {node::kArea, GUID_NULL}, {node::kCombinationAlarm, GUID_NULL}};
    u32 n = 0x7000;
    for (const auto& c : cases) {
        const _GUID guid = MakeGuid(++n);
        SeedNode(c.first, guid, dev);
        EXPECT_EQ(NODESTORE_Find(guid)->GetDeviceGUID(), c.second) << c.first.nodeType;
    }
}

TEST_F(AreaTreeTest, AllDevicesHostsAndPlatformsInInsertionOrderAndByGuidAndName) {
    SeedNode(node::kDevice.WithType(0x1FE), MakeGuid(0x12), GUID_NULL, "d2");
    SeedNode(node::kAlarmHost, MakeGuid(0x21), GUID_NULL, "h1");
    SeedNode(node::kDevice, MakeGuid(0x11), GUID_NULL, "d1");
    SeedNode(node::kCascadePlatform.WithType(0x92E), MakeGuid(0x32), GUID_NULL, "p2");
    SeedNode(node::kAlarmHost.WithType(0x5FE), MakeGuid(0x22), GUID_NULL, "h2");
    SeedNode(node::kCascadePlatform, MakeGuid(0x31), GUID_NULL, "p1");
    // Just outside the blocks.
    SeedNode(node::kDevice.WithType(0x1FF), MakeGuid(0x13));
    SeedNode(node::kAlarmHost.WithType(0x5FF), MakeGuid(0x23));
    SeedNode(node::kCascadePlatform.WithType(0x92F), MakeGuid(0x33));

    EXPECT_EQ(data1Of(CPUIterator()), (std::vector<u32>{0x12, 0x11}));
    EXPECT_EQ(data1Of(CAlarmHostIterator()), (std::vector<u32>{0x21, 0x22}));
    EXPECT_EQ(data1Of(CCascadePlatformIterator()), (std::vector<u32>{0x32, 0x31}));

    EXPECT_EQ(data1Of(CAlarmHostIterator(MakeGuid(0x22))), (std::vector<u32>{0x22}));
    EXPECT_TRUE(CAlarmHostIterator(MakeGuid(0x11)).Empty());
    EXPECT_EQ(data1Of(CAlarmHostIterator("h1")), (std::vector<u32>{0x21}));
    EXPECT_EQ(data1Of(CCascadePlatformIterator(MakeGuid(0x31))), (std::vector<u32>{0x31}));
    EXPECT_TRUE(CCascadePlatformIterator("d1").Empty());
    EXPECT_EQ(data1Of(CCascadePlatformIterator("p2")), (std::vector<u32>{0x32}));
}

}  // namespace

// The access-control iterators of libDeviceTree: the four kinds by GUID and
// name, the children of systems, devices and doors, the system-wide walks
// of doors and readers, and the JSU that owns a node.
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

class AcsIteratorsTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }

    static void add(u32 d1, const NodeFamily& family, u32 parent = 0, const char* name = "") {
        testsupport::SeedNode(family, MakeGuid(d1), parent == 0 ? GUID_NULL : MakeGuid(parent), name);
    }
};

TEST_F(AcsIteratorsTest, KindsByGuidAndByName) {
    add(0x80, node::kAcsSystem, 0, "a");
    add(0x81, node::kAcsSystem.WithType(0x8FE), 0, "a");
    add(0x82, node::kAcsSystem.WithType(0x8FF), 0, "a");  // outside the block
    add(0x8D, node::kAcsDevice, 0x80, "a");
    add(0x8E, node::kAcsDoor, 0x8D, "a");
    add(0x8F, node::kAcsReader, 0x8E, "a");
    EXPECT_EQ(Data1Of(CAcsSystemIterator("a")), (std::vector<u32>{0x80, 0x81}));
    EXPECT_EQ(Data1Of(CAcsDeviceIterator("a")), std::vector<u32>{0x8D});
    EXPECT_EQ(Data1Of(CAcsDoorIterator("a")), std::vector<u32>{0x8E});
    EXPECT_EQ(Data1Of(CAcsReaderIterator("a")), std::vector<u32>{0x8F});
    struct Case {
        const char* what;
        std::vector<u32> (*of)(u32);
        u32 found;
        u32 other;
    };
    const Case cases[] = {
        {"system", [](u32 g) { return Data1Of(CAcsSystemIterator(MakeGuid(g))); }, 0x81, 0x82},
        {"device", [](u32 g) { return Data1Of(CAcsDeviceIterator(MakeGuid(g))); }, 0x8D, 0x8E},
        {"door", [](u32 g) { return Data1Of(CAcsDoorIterator(MakeGuid(g))); }, 0x8E, 0x8F},
        {"reader", [](u32 g) { return Data1Of(CAcsReaderIterator(MakeGuid(g))); }, 0x8F, 0x8D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.of(c.found), std::vector<u32>{c.found});
        EXPECT_TRUE(c.of(c.other).empty());
    }
}

TEST_F(AcsIteratorsTest, ChildrenAndSystemWideWalksGoDeviceByDeviceThenDoorByDoor) {
    add(0x80, node::kAcsSystem);
    add(0x90, node::kAcsSystem);
    add(0xD2, node::kAcsDevice, 0x80);
    add(0xD1, node::kAcsDevice, 0x80);
    add(0xD9, node::kAcsDevice, 0x90);
    add(0x21, node::kAcsDoor, 0xD1);
    add(0x22, node::kAcsDoor, 0xD2);
    add(0x23, node::kAcsDoor, 0xD1);
    add(0x29, node::kAcsDoor, 0xD9);
    add(0x31, node::kAcsReader, 0x23);
    add(0x32, node::kAcsReader, 0x22);
    add(0x33, node::kAcsReader, 0x21);
    add(0x34, node::kAcsReader, 0x23);
    add(0x39, node::kAcsReader, 0x29);
    add(0x40, node::kChannel, 0xD1);  // not an access-control child

    EXPECT_EQ(Data1Of(CAcsSystemAcsDeviceIterator(MakeGuid(0x80))), (std::vector<u32>{0xD2, 0xD1}));
    EXPECT_EQ(Data1Of(CAcsDeviceAcsDoorIterator(MakeGuid(0xD1))), (std::vector<u32>{0x21, 0x23}));
    EXPECT_EQ(Data1Of(CAcsDoorAcsReaderIterator(MakeGuid(0x23))), (std::vector<u32>{0x31, 0x34}));
    EXPECT_EQ(Data1Of(CAcsSystemAcsDoorIterator(MakeGuid(0x80))), (std::vector<u32>{0x22, 0x21, 0x23}));
    EXPECT_EQ(Data1Of(CAcsSystemAcsReaderIterator(MakeGuid(0x80))),
              (std::vector<u32>{0x32, 0x33, 0x31, 0x34}));
    EXPECT_EQ(Data1Of(CAcsSystemAcsReaderIterator(MakeGuid(0x90))), std::vector<u32>{0x39});
    EXPECT_TRUE(Data1Of(CAcsSystemAcsDoorIterator(MakeGuid(0x99))).empty());
}

TEST_F(AcsIteratorsTest, JsuIsTheFirstOwnerServerOfTypeForty) {
    add(0x80, node::kAcsSystem);
    add(0x81, node::kAcsSystem);
    testsupport::SeedServer(MakeGuid(0x5E1), 33);
    testsupport::SeedServer(MakeGuid(0x5E2), 40);
    testsupport::SeedServer(MakeGuid(0x5E3), 40);
    for (u32 server : {0x5E1u, 0x5E2u, 0x5E3u})
        NODESTORE_AddRelation(MakeGuid(0x80), nodekeys::kOwnerServers, MakeGuid(server));
    NODESTORE_AddRelation(MakeGuid(0x81), nodekeys::kOwnerServers, MakeGuid(0x5E1));
    EXPECT_EQ(NODESTORE_Find(MakeGuid(0x80))->GetJSUGUID(), MakeGuid(0x5E2));
    EXPECT_EQ(NODESTORE_Find(MakeGuid(0x81))->GetJSUGUID(), GUID_NULL);
}

}  // namespace

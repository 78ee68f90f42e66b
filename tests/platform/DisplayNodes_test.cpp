// The device tree's decoder, TV-wall, SOP and server-child iterators, an
// SOP's action list and a device's SOP.
#include "DeviceTree.h"
#include "NodeStoreSeed.h"

#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

using testsupport::Data1Of;
using testsupport::MakeGuid;
namespace node = testsupport::node;

namespace {

// Each test starts from an empty store and leaves one behind, because nodes, relations and SOP
// actions are kept outside the fixture.
class DisplayNodesTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }
};

TEST_F(DisplayNodesTest, FamilyIteratorsByGuidAndName) {
    testsupport::SeedNode(node::kDecoder, MakeGuid(1), GUID_NULL, "a");
    // 0x2EF is still taken as a decoder, while the next type up is not. That is why the name "a",
    // shared by five nodes, yields {1, 2} and not 3.
    testsupport::SeedNode(node::kDecoder.WithType(0x2EF), MakeGuid(2), GUID_NULL, "a");
    testsupport::SeedNode(node::OfType(0x2F0), MakeGuid(3), GUID_NULL, "a");  // past the decoder block
    testsupport::SeedNode(node::kTVWall, MakeGuid(4), GUID_NULL, "a");
    testsupport::SeedNode(node::kSop, MakeGuid(5), GUID_NULL, "a");
    EXPECT_EQ(Data1Of(CDecoderIterator("a")), (std::vector<u32>{1, 2}));
    EXPECT_EQ(Data1Of(CDecoderIterator(MakeGuid(3))), std::vector<u32>{});
    EXPECT_EQ(Data1Of(CTVWallIterator("a")), (std::vector<u32>{4}));
    EXPECT_EQ(Data1Of(CTVWallIterator(MakeGuid(1))), std::vector<u32>{});
    EXPECT_EQ(Data1Of(CSopIterator("a")), (std::vector<u32>{5}));
    EXPECT_EQ(Data1Of(CSopIterator(MakeGuid(5))), (std::vector<u32>{5}));
}

TEST_F(DisplayNodesTest, ServerChildrenInTheOrderTheyWereGivenTheServer) {
    const _GUID wall = MakeGuid(0x84), other = MakeGuid(0x85);
    testsupport::SeedNode(node::kTVWall, wall);
    // Seeded as 3, 1, 2 but related to the wall as 2, then 3. The answer {2, 3} therefore follows
    // the relations; seeding order would give {3, 2}.
    for (u32 d1 : {3u, 1u, 2u}) testsupport::SeedNode(node::kDecoder, MakeGuid(d1));
    NODESTORE_AddRelation(MakeGuid(2), nodekeys::kOwnerServers, wall);
    NODESTORE_AddRelation(MakeGuid(3), nodekeys::kOwnerServers, other);
    // A node may have several owner servers. Node 3 is listed under both, and its earlier relation
    // to the other server doesn't affect its place under the wall.
    NODESTORE_AddRelation(MakeGuid(3), nodekeys::kOwnerServers, wall);
    NODESTORE_AddRelation(MakeGuid(1), nodekeys::kArea, wall);  // not an owner relation
    EXPECT_EQ(Data1Of(CServerChildIterator(wall)), (std::vector<u32>{2, 3}));
    EXPECT_EQ(Data1Of(CServerChildIterator(other)), (std::vector<u32>{3}));

    // A node removed, or replaced by a seed without relations, is no child.
    NODESTORE_RemoveNode(MakeGuid(2));
    // Seeding a GUID that is already present replaces the node, so both owner relations of node 3
    // vanish and both servers end up childless.
    testsupport::SeedNode(node::kDecoder, MakeGuid(3));
    EXPECT_EQ(Data1Of(CServerChildIterator(wall)), std::vector<u32>{});
    EXPECT_EQ(Data1Of(CServerChildIterator(other)), std::vector<u32>{});
}

TEST_F(DisplayNodesTest, SopActionsAndADevicesSop) {
    const _GUID sop = MakeGuid(0x145), device = MakeGuid(0x101), bare = MakeGuid(0x102);
    testsupport::SeedNode(node::kSop, sop);
    // Longer than an action's name can hold: 300 characters go in, and the first 255 come back
    // with a terminator.
    const std::string longName(300, 'n');
    EXPECT_TRUE(NODESTORE_AddSopAction(sop, MakeGuid(0xA1), longName.c_str(), 1));
    // A null name is accepted and reads back as empty text.
    EXPECT_TRUE(NODESTORE_AddSopAction(sop, MakeGuid(0xA2), nullptr, 2));
    EXPECT_FALSE(NODESTORE_AddSopAction(MakeGuid(0x999), MakeGuid(0xA3), "x", 3));
    std::list<SopAction> actions;
    // The actions are copied into the caller's list in the order they were added, so they can be
    // read after the temporary iterator is gone.
    CSopIterator(sop).At()->GetSopActions(actions);
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions.front().action, MakeGuid(0xA1));
    EXPECT_EQ(std::string(actions.front().name), longName.substr(0, 255));
    EXPECT_EQ(actions.back().value, 2u);
    EXPECT_STREQ(actions.back().name, "");

    // A device names its SOP inside its stored record, as 16 GUID bytes at offset 6032. The rest
    // stays zero, and a record with zeros there makes GetSopGUID return false.
    std::vector<u8> record(8976, 0);
    std::memcpy(record.data() + 6032, &sop, sizeof(sop));
    testsupport::SeedStored(node::kDevice, device, record);
    testsupport::SeedStored(node::kDevice, bare, std::vector<u8>(8976, 0));
    _GUID named = GUID_NULL;
    EXPECT_TRUE(CPUIterator(device).At()->GetSopGUID(&named));
    EXPECT_EQ(named, sop);
    EXPECT_FALSE(CPUIterator(bare).At()->GetSopGUID(&named));  // names none
    EXPECT_FALSE(CSopIterator(sop).At()->GetSopGUID(&named));  // not a device
}

}  // namespace

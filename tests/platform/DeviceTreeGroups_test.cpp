// The device tree's group and task iterators, the alarm input and output
// iterators by type block, and the member lists.
#include "DeviceTree.h"
#include "NodeStoreSeed.h"

#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using testsupport::Data1Of;
using testsupport::MakeGuid;
using testsupport::NodeFamily;
namespace node = testsupport::node;

namespace {

// The store outlives a test, so it is emptied on both sides: nodes left by another suite can't get
// in, and these can't get out.
class DeviceTreeGroupsTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }

    // Nodes are seeded without a parent. The number becomes the GUID's Data1, which Data1Of reads
    // back in the expectations.
    static void add(u32 d1, const NodeFamily& family, const char* name = "") {
        testsupport::SeedNode(family, MakeGuid(d1), GUID_NULL, name);
    }
};

TEST_F(DeviceTreeGroupsTest, GroupAndTaskIteratorsByGuidNameAndAll) {
    // The numbers are deliberately out of order with the seeding: channel groups come back as {3,
    // 2}, which sorting by GUID would turn into {2, 3}.
    add(3, node::kChannelGroup, "b");
    add(1, node::kAlarmOutGroup, "a");
    add(2, node::kChannelGroup, "a");
    add(5, node::kAlarmTask, "a");
    add(4, node::kChannel, "a");
    add(6, node::kAlarmTask, "c");
    add(7, node::kAlarmOutGroup, "b");

    EXPECT_EQ(Data1Of(CChannelGroupIterator()), (std::vector<u32>{3, 2}));
    EXPECT_EQ(Data1Of(CAlarmOutGroupIterator()), (std::vector<u32>{1, 7}));
    EXPECT_EQ(Data1Of(CAlarmTaskIterator()), (std::vector<u32>{5, 6}));

    EXPECT_EQ(Data1Of(CAlarmTaskIterator(MakeGuid(6))), (std::vector<u32>{6}));
    // Node 2 exists, so the empty answer comes from the family filter, which applies to a look-up
    // by GUID as well.
    EXPECT_TRUE(Data1Of(CAlarmTaskIterator(MakeGuid(2))).empty());  // a channel group
    // Four nodes of different families are named "a" (1, 2, 5 and 4); the task iterator gives just
    // 5.
    EXPECT_EQ(Data1Of(CAlarmTaskIterator("a")), (std::vector<u32>{5}));
    EXPECT_EQ(Data1Of(CChannelGroupIterator("a")), (std::vector<u32>{2}));
    EXPECT_EQ(Data1Of(CAlarmOutGroupIterator("b")), (std::vector<u32>{7}));
    EXPECT_TRUE(Data1Of(CAlarmTaskIterator("b")).empty());

    NODESTORE_Reset();
    EXPECT_TRUE(Data1Of(CChannelGroupIterator()).empty());
}

TEST_F(DeviceTreeGroupsTest, TypeBlockIteratorsFindTheirBlockOnly) {
    // The cases sit on both sides of the block edges: 0x301 and 0x3FE count as sensors while 0x300
    // and 0x3FF don't, and 0x401 to 0x4FE behave likewise for alarm outputs. The template
    // arguments 770 (0x302) and 1026 (0x402) are types inside a block, not its first type.
    const struct {
        u32 type;
        bool sensor;
        bool alarmOut;
    } cases[] = {{0x300, false, false}, {0x301, true, false}, {0x3FE, true, false}, {0x3FF, false, false},
                 {0x400, false, false}, {0x401, false, true}, {0x402, false, true}, {0x4FE, false, true},
                 {0x4FF, false, false}, {129, false, false}};
    u32 d1 = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The number is raised before use, so the cases get GUIDs 101 to 110 and no seed replaces
        // an earlier one.
        add(++d1, node::OfType(c.type));
        EXPECT_EQ(IteratorTByType<770u>(MakeGuid(d1)).At() != nullptr, c.sensor);
        EXPECT_EQ(IteratorTByType<1026u>(MakeGuid(d1)).At() != nullptr, c.alarmOut);
    }
    EXPECT_EQ(IteratorTByType<1026u>(MakeGuid(999)).At(), nullptr);
}

TEST_F(DeviceTreeGroupsTest, MemberListsInSeededOrderWithValues) {
    add(1, node::kChannelGroup);
    add(2, node::kAlarmTask);
    EXPECT_TRUE(NODESTORE_AddMember(MakeGuid(1), MakeGuid(0xA), 7));
    EXPECT_TRUE(NODESTORE_AddMember(MakeGuid(1), MakeGuid(0xB), 0));
    // Adding the same member again makes a second entry with its own value; the 7 stored first is
    // not overwritten.
    EXPECT_TRUE(NODESTORE_AddMember(MakeGuid(1), MakeGuid(0xA), 9));
    // No node 99 was seeded, so there is nothing to hold the member and the call returns false.
    EXPECT_FALSE(NODESTORE_AddMember(MakeGuid(99), MakeGuid(0xA), 1));

    CLocalNode* group = NODESTORE_Find(MakeGuid(1));
    std::list<NodeMember> members{{MakeGuid(0xF), 1}};  // appended to, not replaced
    group->GetChannelGroupMembers(members);
    std::vector<std::pair<u32, u32>> got;
    for (const NodeMember& m : members) got.emplace_back(m.guid.Data1, m.value);
    EXPECT_EQ(got, (std::vector<std::pair<u32, u32>>{{0xF, 1}, {0xA, 7}, {0xB, 0}, {0xA, 9}}));

    std::list<NodeMember> none;
    NODESTORE_Find(MakeGuid(2))->GetAlarmTaskMembers(none);
    EXPECT_TRUE(none.empty());
    // Left out, the value defaults to 0. The list was still empty after the first call, so the
    // appending getter leaves exactly one entry.
    NODESTORE_AddMember(MakeGuid(2), MakeGuid(0xC));
    NODESTORE_Find(MakeGuid(2))->GetAlarmTaskMembers(none);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none.front().guid, MakeGuid(0xC));
    EXPECT_EQ(none.front().value, 0u);
}

}  // namespace

// The device tree's group and task iterators, the alarm input and output
// iterators by type block, and the member lists.
#include "DeviceTree.h"
#include "NodeStoreSeed.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using testsupport::MakeGuid;

namespace {

std::vector<u32> data1Of(CIteratorBase&& it) {
    std::vector<u32> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID().Data1);
    return out;
}

class DeviceTreeGroupsTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }

    static void add(u32 d1, u32 type, const char* name = "") {
        NodeSeed s;
        s.guid = MakeGuid(d1);
        s.nodeType = type;
        s.name = name;
        NODESTORE_AddNode(s);
    }
};

TEST_F(DeviceTreeGroupsTest, GroupAndTaskIteratorsByGuidNameAndAll) {
    add(3, 133, "b");
    add(1, 161, "a");
    add(2, 133, "a");
    add(5, 155, "a");
    add(4, 129, "a");
    add(6, 155, "c");
    add(7, 161, "b");

    EXPECT_EQ(data1Of(CChannelGroupIterator()), (std::vector<u32>{3, 2}));
    EXPECT_EQ(data1Of(CAlarmOutGroupIterator()), (std::vector<u32>{1, 7}));
    EXPECT_EQ(data1Of(CAlarmTaskIterator()), (std::vector<u32>{5, 6}));

    EXPECT_EQ(data1Of(CAlarmTaskIterator(MakeGuid(6))), (std::vector<u32>{6}));
    EXPECT_TRUE(data1Of(CAlarmTaskIterator(MakeGuid(2))).empty());  // a channel group
    EXPECT_EQ(data1Of(CAlarmTaskIterator("a")), (std::vector<u32>{5}));
    EXPECT_EQ(data1Of(CChannelGroupIterator("a")), (std::vector<u32>{2}));
    EXPECT_EQ(data1Of(CAlarmOutGroupIterator("b")), (std::vector<u32>{7}));
    EXPECT_TRUE(data1Of(CAlarmTaskIterator("b")).empty());

    NODESTORE_Reset();
    EXPECT_TRUE(data1Of(CChannelGroupIterator()).empty());
}

TEST_F(DeviceTreeGroupsTest, TypeBlockIteratorsFindTheirBlockOnly) {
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
        add(++d1, c.type);
        EXPECT_EQ(IteratorTByType<770u>(MakeGuid(d1)).At() != nullptr, c.sensor);
        EXPECT_EQ(IteratorTByType<1026u>(MakeGuid(d1)).At() != nullptr, c.alarmOut);
    }
    EXPECT_EQ(IteratorTByType<1026u>(MakeGuid(999)).At(), nullptr);
}

TEST_F(DeviceTreeGroupsTest, MemberListsInSeededOrderWithValues) {
    add(1, 133);
    add(2, 155);
    EXPECT_TRUE(NODESTORE_AddMember(MakeGuid(1), MakeGuid(0xA), 7));
    EXPECT_TRUE(NODESTORE_AddMember(MakeGuid(1), MakeGuid(0xB), 0));
    EXPECT_TRUE(NODESTORE_AddMember(MakeGuid(1), MakeGuid(0xA), 9));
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
    NODESTORE_AddMember(MakeGuid(2), MakeGuid(0xC));
    NODESTORE_Find(MakeGuid(2))->GetAlarmTaskMembers(none);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none.front().guid, MakeGuid(0xC));
    EXPECT_EQ(none.front().value, 0u);
}

}  // namespace

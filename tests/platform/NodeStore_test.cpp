#include "DeviceTree.h"
#include "NodeStore.h"
#include "VolumeSets.h"

#include "TestSupport.h"
#include "Wexlor.h"

#include <gtest/gtest.h>

#include <list>

using testsupport::MakeGuid;
using testsupport::ReadHeader;

namespace {

bool isArea(u32 type) { return type == 131; }
NODESTORE_FAMILY_ITERATOR(CAreaOnlyIterator, isArea);

std::vector<u32> data1Of(CIteratorBase& it) {
    std::vector<u32> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID().Data1);
    return out;
}

class NodeStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        NODESTORE_Reset();
        add(1, 131, "north", GUID_NULL);
        add(2, 131, "south", MakeGuid(1));
        add(3, 129, "north", MakeGuid(1));
        add(4, 131, "east", MakeGuid(1));
    }
    void TearDown() override { NODESTORE_Reset(); }

    static void add(u32 d1, u32 type, const char* name, const _GUID& parent) {
        NodeSeed s;
        s.guid = MakeGuid(d1);
        s.nodeType = type;
        s.name = name;
        s.parent = parent;
        s.linkNodeType = type + 1000;
        NODESTORE_AddNode(s);
    }
};

TEST_F(NodeStoreTest, IteratorsByGuidNameTypeAndParent) {
    COneNodeIterator one(MakeGuid(3));
    ASSERT_NE(one.At(), nullptr);
    EXPECT_EQ(one->GetNodeType(), 129u);
    EXPECT_EQ(one->GetLinkNodeType(), 1129u);
    EXPECT_STREQ(static_cast<CLocalNode*>(one)->GetName(), "north");
    one.GetNext();
    EXPECT_FALSE(one.HasNext());
    EXPECT_EQ(one.At(), nullptr);
    EXPECT_EQ(one.GetNext(), nullptr);

    COneNodeIterator missing(MakeGuid(99));
    EXPECT_FALSE(missing.HasNext());

    COneTypeIterator areas(131);
    EXPECT_EQ(data1Of(areas), (std::vector<u32>{1, 2, 4}));
    COneTypeIterator underOne(131, MakeGuid(1));
    EXPECT_EQ(data1Of(underOne), (std::vector<u32>{2, 4}));

    CAreaOnlyIterator byName("north");  // the channel of that name is filtered out
    EXPECT_EQ(data1Of(byName), (std::vector<u32>{1}));
    CAreaOnlyIterator channelByGuid(MakeGuid(3));
    EXPECT_FALSE(channelByGuid.HasNext());
}

TEST_F(NodeStoreTest, ReplaceRenameRemoveKeepIndexesInStep) {
    add(2, 129, "west", GUID_NULL);  // same GUID: replaced
    COneTypeIterator areas(131);
    EXPECT_EQ(data1Of(areas), (std::vector<u32>{1, 4}));
    EXPECT_EQ(NODESTORE_Count(), 4u);

    EXPECT_TRUE(NODESTORE_SetName(MakeGuid(1), "renamed"));
    CAreaOnlyIterator oldName("north");
    EXPECT_FALSE(oldName.HasNext());
    CAreaOnlyIterator newName("renamed");
    EXPECT_EQ(data1Of(newName), (std::vector<u32>{1}));

    EXPECT_TRUE(NODESTORE_RemoveNode(MakeGuid(4)));
    EXPECT_FALSE(NODESTORE_RemoveNode(MakeGuid(4)));
    COneTypeIterator after(131, MakeGuid(1));
    EXPECT_FALSE(after.HasNext());

    NodeSeed nullGuid;
    EXPECT_EQ(NODESTORE_AddNode(nullGuid), nullptr);
}

TEST_F(NodeStoreTest, RelationsNumbersAndTexts) {
    EXPECT_TRUE(NODESTORE_AddRelation(MakeGuid(1), "members", MakeGuid(4)));
    EXPECT_TRUE(NODESTORE_AddRelation(MakeGuid(1), "members", MakeGuid(2)));
    EXPECT_FALSE(NODESTORE_AddRelation(MakeGuid(77), "members", MakeGuid(2)));
    const CLocalNode* node = NODESTORE_Find(MakeGuid(1));
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->GetRelation("members").size(), 2u);
    EXPECT_EQ(node->GetRelation("members")[0], MakeGuid(4));
    EXPECT_TRUE(node->GetRelation("other").empty());

    EXPECT_TRUE(NODESTORE_SetNumber(MakeGuid(1), "channels", 16));
    EXPECT_TRUE(NODESTORE_SetText(MakeGuid(1), "ip", "10.0.0.1"));
    EXPECT_EQ(node->GetNumber("channels"), 16u);
    EXPECT_EQ(node->GetNumber("absent", 5), 5u);
    EXPECT_EQ(node->GetText("ip"), "10.0.0.1");

    EXPECT_EQ(VOLSET_GetDefaultDisDiskGroup(MakeGuid(1)), GUID_NULL);
    NODESTORE_AddRelation(MakeGuid(1), kRelationDefaultDiskGroup, MakeGuid(50));
    EXPECT_EQ(VOLSET_GetDefaultDisDiskGroup(MakeGuid(1)), MakeGuid(50));
    EXPECT_EQ(VOLSET_GetDefaultDisDiskGroup(MakeGuid(99)), GUID_NULL);
}

TEST_F(NodeStoreTest, SerializeToPackLayouts) {
    const std::vector<u8> record = testsupport::RecordBytes(MakeGuid(1), 340);
    ASSERT_TRUE(NODESTORE_SetRecord(MakeGuid(1), 518, record.data(), record.size()));
    CLocalNode* withRecord = NODESTORE_Find(MakeGuid(1));
    CLocalNode* without = NODESTORE_Find(MakeGuid(2));

    struct Case {
        CLocalNode* node;
        u32 op;
        bool appends;
        u32 recordSize;
    };
    const Case cases[] = {
        {withRecord, ITEM_OP_CREATE, true, 340}, {withRecord, ITEM_OP_MODIFY, true, 340},
        {withRecord, ITEM_OP_DELETE, true, 340}, {without, ITEM_OP_CREATE, false, 0},
        {without, ITEM_OP_DELETE, true, 16},
    };
    for (const Case& c : cases) {
        CWexlor pack;
        c.node->SerializeToPack(&pack, c.op);
        std::list<ConfigItem> items;
        pack.GetItemList(items);
        ASSERT_EQ(items.size(), c.appends ? 1u : 0u) << c.op;
        if (!c.appends) continue;
        ConfigItemHeader h = ReadHeader(items.front().pBuf);
        EXPECT_EQ(h.type, c.node->GetItemType());
        EXPECT_EQ(h.op, c.op);
        EXPECT_EQ(h.count, 1);
        EXPECT_EQ(h.recordSize, c.recordSize);
        EXPECT_EQ(h.dataLen, c.recordSize);
        EXPECT_EQ(h.guid, GUID_NULL);
        _GUID first;
        std::memcpy(&first, items.front().pBuf + 32, 16);
        EXPECT_EQ(first, c.node->GetGUID());
    }
    withRecord->SerializeToPack(nullptr, ITEM_OP_CREATE);  // no package: nothing
}

}  // namespace

#include "AlarmTriggerMathod.h"

#include "AlarmTestSupport.h"
#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;
using testsupport::SameBytes;
using testsupport::SeedLinkage;
using testsupport::Written;
using testsupport::WrittenOf;

namespace {

const _GUID kNodeA = MakeGuid(0xA, 0x101);
const _GUID kNodeB = MakeGuid(0xB, 0x81);
const _GUID kNode = MakeGuid(0xD0, 0x101);
const _GUID kOtherNode = MakeGuid(0xD1, 0x101);

class AlarmTriggerMathodTest : public testsupport::PackageFixture {
protected:
    AlarmTriggerRecord onlyCreateItem() {
        return testsupport::OnlyRecord<AlarmTriggerRecord>(items(), 2);
    }
};

// ---- create ----

TEST_F(AlarmTriggerMathodTest, CreateStoresEachValueAfterItsNode) {
    const _GUID trigger = AlarmTriggerMathod::Create(&pack, kNodeA, 7, 9, kNodeB, "door opened");
    ASSERT_NE(trigger, GUID_NULL);

    AlarmTriggerRecord expected = testsupport::Zeroed<AlarmTriggerRecord>();
    expected.guid = trigger;
    expected.firstNodeGUID = kNodeA;
    expected.firstValue = 7;
    expected.secondNodeGUID = kNodeB;
    expected.secondValue = 9;
    testsupport::Put(expected.text, "door opened");
    EXPECT_TRUE(SameBytes(onlyCreateItem(), expected));
}

TEST_F(AlarmTriggerMathodTest, CreateValidatesNothing) {
    const _GUID trigger = AlarmTriggerMathod::Create(&pack, GUID_NULL, 0xFFFFFFFF, 0, GUID_NULL, "");
    ASSERT_NE(trigger, GUID_NULL);
    AlarmTriggerRecord expected = testsupport::Zeroed<AlarmTriggerRecord>();
    expected.guid = trigger;
    expected.firstValue = 0xFFFFFFFF;
    EXPECT_TRUE(SameBytes(onlyCreateItem(), expected));
}

struct TextCase {
    const char* label;
    bool null;
    size_t length;  // of the text given
    size_t stored;  // characters the field keeps, zeros after them
};

TEST_F(AlarmTriggerMathodTest, TextHoldsAtMost254Characters) {
    const TextCase cases[] = {
        {"null", true, 0, 0},
        {"short", false, 5, 5},
        {"254 characters", false, 254, 254},
        {"255 characters", false, 255, 254},
        {"300 characters", false, 300, 254},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        const std::string text(c.length, 'x');
        ASSERT_NE(AlarmTriggerMathod::Create(&pack, kNodeA, 1, 2, kNodeB, c.null ? nullptr : text.c_str()),
                  GUID_NULL);
        const AlarmTriggerRecord r = onlyCreateItem();
        for (size_t at = 0; at < sizeof(r.text); ++at)
            ASSERT_EQ(r.text[at], at < c.stored ? 'x' : 0) << "byte " << at;
    }
}

TEST_F(AlarmTriggerMathodTest, CreateWithoutPackageGivesNullGuid) {
    EXPECT_EQ(AlarmTriggerMathod::Create(nullptr, kNodeA, 1, 2, kNodeB, "x"), GUID_NULL);
}

// ---- delete ----

TEST_F(AlarmTriggerMathodTest, DeleteWritesTheTriggersOwnDeleteItem) {
    const _GUID trigger = MakeGuid(0x7A1);
    SeedLinkage(LinkageRole::Trigger, kNode, trigger);

    ASSERT_TRUE(AlarmTriggerMathod::Delete(&pack, trigger));
    std::list<ConfigItem> all = items();
    ASSERT_EQ(all.size(), 1u);
    const ConfigItemHeader h = ReadHeader(all.front().pBuf);
    EXPECT_EQ(h.type, 1537u);
    EXPECT_EQ(h.op, 3);
    EXPECT_TRUE(SameBytes(RecordAt<AlarmTriggerRecord>(all.front()),
                          testsupport::Patterned<AlarmTriggerRecord>(trigger)));
}

TEST_F(AlarmTriggerMathodTest, DeleteOfAnUnknownTriggerAppendsNothing) {
    testsupport::SeedNode(testsupport::node::kChannel, MakeGuid(0x7A2));  // a tree node, not a linkage item
    for (const _GUID& guid : {MakeGuid(0x7A2), MakeGuid(0x7A3), GUID_NULL}) {
        EXPECT_FALSE(AlarmTriggerMathod::Delete(&pack, guid));
    }
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(testsupport::Reports().empty());
}

// The two node helpers: one behaviour, each over its own list.
struct NodeHelper {
    const char* label;
    bool (*remove)(CWexlor*, const _GUID&);
    LinkageRole role;
    LinkageRole otherRole;
};

const NodeHelper kNodeHelpers[] = {
    {"triggers", &AlarmTriggerMathod::DeleteNodeTriggers, LinkageRole::Trigger, LinkageRole::Alarm},
    {"alarms", &AlarmTriggerMathod::DeleteNodeAlarms, LinkageRole::Alarm, LinkageRole::Trigger},
};

TEST_F(AlarmTriggerMathodTest, NodeHelpersWriteEveryListedItemInOrder) {
    for (const NodeHelper& helper : kNodeHelpers) {
        SCOPED_TRACE(helper.label);
        NODESTORE_Reset();
        pack.Clear();
        const _GUID first = MakeGuid(0x301), second = MakeGuid(0x302), third = MakeGuid(0x303);
        SeedLinkage(helper.role, kNode, third);
        SeedLinkage(helper.role, kNode, first);
        SeedLinkage(helper.role, kNode, second);
        SeedLinkage(helper.otherRole, kNode, MakeGuid(0x309));  // the other list stays
        SeedLinkage(helper.role, kOtherNode, MakeGuid(0x30A));  // so do other nodes' items

        EXPECT_TRUE(helper.remove(&pack, kNode));
        const std::vector<Written> expected = {{1537u, 3, third},
                                               {1537u, 3, first},
                                               {1537u, 3, second}};
        EXPECT_EQ(WrittenOf(items()), expected);
    }
}

TEST_F(AlarmTriggerMathodTest, NodeHelpersAnswerTrueWhenNothingIsListed) {
    testsupport::SeedNode(testsupport::node::kDevice, kNode);
    for (const NodeHelper& helper : kNodeHelpers) {
        SCOPED_TRACE(helper.label);
        EXPECT_TRUE(helper.remove(&pack, kNode));
        EXPECT_TRUE(helper.remove(&pack, MakeGuid(0x999)));  // not in the tree
        EXPECT_FALSE(helper.remove(nullptr, kNode));
    }
    EXPECT_TRUE(items().empty());
}

}  // namespace

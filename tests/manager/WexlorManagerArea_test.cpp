// CWexlorManager: areas, area relations and channel identities.
#include "WexlorManager.h"

#include "ManagerFixture.h"

#include "AreaMathod.h"
#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::ItemKey;
using testsupport::ItemKeys;
using testsupport::Link;
using testsupport::LinksOf;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::ReadHeader;
namespace node = testsupport::node;

namespace {

const _GUID PARENT = MakeGuid(0xA0), STORED = MakeGuid(0xA5), UG = MakeGuid(0x86), IN = MakeGuid(0x301),
            CH = MakeGuid(0xC1), DEV = MakeGuid(0xD0);

class ManagerAreaTest : public testsupport::ManagerFixture {
protected:
    // Two stored areas, and a user group holding right 0x5 on PARENT. That right is what a new
    // child area of PARENT picks up as an extra item.
    void SetUp() override {
        ManagerFixture::SetUp();
        testsupport::SeedStored(node::kArea, Patterned<AreaRecord>(PARENT));
        testsupport::SeedStored(node::kArea, Patterned<AreaRecord>(STORED));
        testsupport::SeedNode(node::kUserGroup, UG);
        NODESTORE_SetRight(UG, PARENT, 0x5);
    }

    // Copies the record behind the 32-byte header of the first item. The package must not be
    // empty, and the area's create must be its first item.
    AreaRecord createRecord() {
        AreaRecord r;
        std::memcpy(&r, items().front().pBuf + 32, sizeof(r));
        return r;
    }
};

TEST_F(ManagerAreaTest, ANewAreaIsLinkedToItsParentWithItsRightsAndEditedInThePackage) {
    const _GUID area = manager.CreateArea_Ex("new", PARENT);
    ASSERT_NE(area, GUID_NULL);
    // The area itself (518), the link to its parent (522) and an item for the user group's right
    // on the parent (1282), in that order.
    const std::vector<ItemKey> expected = {
        {518, 2}, {522, 2}, {1282, 2}};
    EXPECT_EQ(ItemKeys(items()), expected);
    EXPECT_EQ(LinksOf(items())[1], (Link{522, 2, PARENT, 131, area, 131}));

    EXPECT_TRUE(manager.SetAreaType(area, 2));
    EXPECT_TRUE(manager.SetAreaGB28181id(area, "3402"));
    EXPECT_FALSE(manager.SetAreaName(area, "renamed"));  // node-tree only
    // Type and GB28181 id were written into the create record, so the count stays at 3. Renaming
    // goes through the node tree, where a new area is not found.
    EXPECT_EQ(items().size(), 3u);
    const AreaRecord r = createRecord();
    EXPECT_EQ(r.areaType, 2u);
    EXPECT_EQ(r.fieldMask, 0x20u);
    EXPECT_STREQ(r.gb28181ID, "3402");

    EXPECT_TRUE(manager.CreateArea("second", GUID_NULL, false));
    // A null parent still gives two items for this area, so 3 becomes 5.
    EXPECT_EQ(items().size(), 5u);
}

// Two changes to one stored area stay two modify items; they are not merged.
TEST_F(ManagerAreaTest, AStoredAreaGetsModifyItems) {
    EXPECT_TRUE(manager.SetAreaName(STORED, "renamed"));
    EXPECT_TRUE(manager.SetAreaUpperGAT1400id(STORED, "14"));
    const std::vector<ItemKey> expected = {{518, 4}, {518, 4}};
    EXPECT_EQ(ItemKeys(items()), expected);
}

TEST_F(ManagerAreaTest, AreaRelationsTakeTheNodeTypeFromTheTree) {
    // Seeded with type 0x305 instead of the usual 769 (0x301), so the link below shows that the
    // type is read from the node.
    testsupport::SeedNode(node::kAlarmIn.WithType(0x305), IN);
    EXPECT_TRUE(manager.CreateAreaRelation(STORED, IN));
    EXPECT_FALSE(manager.CreateAreaRelation(STORED, MakeGuid(0x99)));  // not in the tree
    EXPECT_EQ(LinksOf(items()).front(), (Link{522, 2, STORED, 131, IN, 0x305}));
    // A node created here takes its type from its record in the package; one
    // the package cannot type gets no link with type 0 (report 248).
    const _GUID area = manager.CreateArea_Ex("new", GUID_NULL);
    EXPECT_TRUE(manager.CreateAreaRelation(STORED, area));
    EXPECT_EQ(LinksOf(items()).back(), (Link{522, 2, STORED, 131, area, 131}));
    // Registered as new but without a record in the package, so there is nothing to take a type
    // from. The refusal leaves the item count as it was.
    const _GUID untyped = MakeGuid(0x7777);
    ASSERT_TRUE(manager.AddNewNode(untyped));
    const size_t count = items().size();
    BASERT_JournalClear();
    EXPECT_FALSE(manager.CreateAreaRelation(STORED, untyped));
    EXPECT_EQ(items().size(), count);
    EXPECT_EQ(testsupport::Reports(), (testsupport::ReportList{{"./ConfigMathod", 248}}));

    // The create above went to the package alone, so the current area is set on the node by hand;
    // the move needs it to know which link to remove.
    NODESTORE_SetGuid(IN, nodekeys::kArea, STORED);
    CWexlor* pack = manager.CheckPack();
    pack->Clear();
    EXPECT_TRUE(manager.ModifyAreaRelation(PARENT, IN));
    // The old link is removed before the new one is created. Both name type 769, not the 0x305 of
    // the node that CreateAreaRelation used.
    const std::vector<Link> moved = {{522, 3, STORED, 131, IN, 769},
                                     {522, 2, PARENT, 131, IN, 769}};
    EXPECT_EQ(LinksOf(items()), moved);
}

// Each of the five setters appends its own modify item, and its mask tells which field it carries.
// The GB28181 id and the record stream both use 0x80, so that mask alone does not tell the two
// apart.
TEST_F(ManagerAreaTest, ChannelIdentitiesOfAStoredChannelAppendModifyItems) {
    testsupport::SeedDevice(Patterned<DeviceRecord>(DEV));
    testsupport::SeedChannel(DEV, Patterned<ChannelRecord>(CH));
    EXPECT_TRUE(manager.SetChannelGB28181id(CH, "1"));
    EXPECT_TRUE(manager.SetChannelUpperGB28181id(CH, "2"));
    EXPECT_TRUE(manager.SetChannelUpperGAT1400id(CH, "3"));
    EXPECT_TRUE(manager.ModifyChannelGAT1400ID(CH, "4"));
    EXPECT_TRUE(manager.SetRecStream(CH, DROVAK_DEFINE::PRAVET_STREAM_TYPE_NONE));
    std::vector<u32> masks;
    for (const ConfigItem& item : items()) {
        EXPECT_EQ(ReadHeader(item.pBuf).op, 4);
        ChannelRecord r;
        std::memcpy(&r, item.pBuf + 32, sizeof(r));
        masks.push_back(r.fieldMask);
    }
    EXPECT_EQ(masks,
              (std::vector<u32>{0x80, 0x80000, 0x1000000, 0x2000000, 0x80}));
}

}  // namespace

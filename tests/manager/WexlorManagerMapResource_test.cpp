// The manager's e-map, hot-spot, trigger, voice-file, album, resource and
// algorithm methods: the links after each create, which nodes are recorded
// as created, the choice of the in-package hot-spot setter and the results
// the manager gives for what the builders refuse.
#include "WexlorManager.h"

#include "ManagerFixture.h"

#include "EMapMathod.h"
#include "RecordTestSupport.h"
#include "RsuAlbumMathod.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::ItemKey;
using testsupport::ItemKeys;
using testsupport::Link;
using testsupport::LinksOf;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::SeedNode;
using testsupport::SeedStored;
namespace node = testsupport::node;

namespace {

const _GUID PARENT = MakeGuid(0x701), MAP = MakeGuid(0x702), CH = MakeGuid(0xC1), SPOT = MakeGuid(0x137),
            ALBUM = MakeGuid(0x160), FIRST = MakeGuid(0xF1), SECOND = MakeGuid(0xF2),
            MISSING = MakeGuid(0xBAD);

class ManagerMapResourceTest : public testsupport::ManagerFixture {
protected:
    std::vector<testsupport::Item> written() { return testsupport::CopyItems(items()); }
};

TEST_F(ManagerMapResourceTest, EMapCreateLinksItsParentAlsoANullOne) {
    for (const _GUID& parent : {PARENT, GUID_NULL}) {
        manager.CheckPack()->Clear();
        const u8 picture[3] = {7, 8, 9};
        const _GUID map = manager.CreateEMap("map", 1, "a", "b", "c", 2, 3, parent,
                                             reinterpret_cast<const char*>(picture), 3);
        ASSERT_NE(map, GUID_NULL);
        const std::vector<Link> links = LinksOf(items());
        ASSERT_EQ(links.size(), 2u);
        EXPECT_EQ(links[0].type, 1025u);
        EXPECT_EQ(written()[0].h.dataLen, 1060u + 3);
        EXPECT_EQ(links[1], (Link{522, 2, parent, 1793, map, 1793}));
        EXPECT_FALSE(manager.IsNewNode(map));
        // Not recorded, so the setters read the floor plans and find nothing.
        EXPECT_FALSE(manager.SetEMapName(map, "x"));
        EXPECT_FALSE(manager.SetEMapProperty(map, "x", "y", 1));
        EXPECT_EQ(items().size(), 2u);
    }
}

TEST_F(ManagerMapResourceTest, HotSpotTakesTargetAndMapInTheirPlaces) {
    SeedNode(node::kChannel, CH);
    const _GUID spot = manager.AddHotSpotOrArea(MAP, "spot", CH);
    ASSERT_NE(spot, GUID_NULL);
    EXPECT_TRUE(manager.IsNewNode(spot));
    const std::vector<testsupport::Item> all = written();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].h.type, 1026u);
    EXPECT_EQ(all[0].textAt(16), "spot");
    EXPECT_EQ(all[0].at<_GUID>(276), CH);
    EXPECT_EQ(all[0].at<u32>(292), 129u);
    EXPECT_EQ(LinksOf(items())[1], (Link{524, 2, MAP, 1793, spot, 137}));

    // Its property setter edits the create record in place.
    EXPECT_TRUE(manager.SetHotSpotOrAreaProperty(spot, "third", 0x5A, "first", "second", 77));
    const std::vector<testsupport::Item> after = written();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].textAt(296), "first");
    EXPECT_EQ(after[0].textAt(328), "second");
    EXPECT_EQ(after[0].at<u32>(360), 77u);
    EXPECT_EQ(after[0].textAt(364), "third");
    EXPECT_EQ(after[0].at<u8>(396), 0x5A);
    // The name setter reads the floor plans only.
    EXPECT_FALSE(manager.SetHotSpotOrAreaName(spot, "x"));

    // A target found nowhere: nothing appended, nothing recorded.
    EXPECT_EQ(manager.AddHotSpotOrArea(MAP, "none", MISSING), GUID_NULL);
    EXPECT_EQ(items().size(), 2u);
    EXPECT_FALSE(manager.IsNewNode(GUID_NULL));
}

TEST_F(ManagerMapResourceTest, StoredHotSpotPropertyIsAModifyItem) {
    SeedStored(node::kHotSpot, Patterned<HotSpotRecord>(SPOT), "spot", MAP);
    ASSERT_TRUE(manager.SetHotSpotOrAreaProperty(SPOT, "third", 1, "first", "second", 2));
    const std::vector<testsupport::Item> all = written();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(testsupport::IsOneRecord(all[0].h, 1026, 4, 1080));
    EXPECT_EQ(all[0].at<u32>(1072), 0x40u);
}

TEST_F(ManagerMapResourceTest, TriggerCreateIsTrueWithItsItem) {
    EXPECT_TRUE(manager.CreateAlarmTrigger(CH, 1, 2, MAP, "text"));
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{1537, 2}}));
    EXPECT_FALSE(manager.IsNewNode(written()[0].at<_GUID>(0)));
    EXPECT_FALSE(manager.DeleteAlarmTrigger(MISSING));
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(ManagerMapResourceTest, OnlyAlbumsAreRecordedAsCreated) {
    const _GUID voice = manager.CreateVoiceBroadcastFile("v", "t", "abc", 3);
    const _GUID config = manager.CreateConfig(1, "c");
    const _GUID custom = manager.CreateCustom(2, "c");
    const _GUID album = manager.CreateAlbum(ALBUM, "a", "b", "c", FIRST, SECOND);
    for (const _GUID& made : {voice, config, custom}) {
        EXPECT_NE(made, GUID_NULL);
        EXPECT_FALSE(manager.IsNewNode(made));
    }
    EXPECT_EQ(album, ALBUM);
    EXPECT_TRUE(manager.IsNewNode(ALBUM));
    EXPECT_EQ(CWexlorManager::GetNewNodeType(manager.CheckPack(), ALBUM), 160u);
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{0x40000, 2}, {554, 2}, {561, 2}, {563, 2}}));
    EXPECT_EQ(written()[3].at<_GUID>(272), FIRST);
    EXPECT_EQ(written()[3].at<_GUID>(288), SECOND);

    // The null album GUID: nothing appended, nothing recorded.
    EXPECT_EQ(manager.CreateAlbum(GUID_NULL, "a", "b", "c", FIRST, SECOND), GUID_NULL);
    EXPECT_FALSE(manager.IsNewNode(GUID_NULL));
    EXPECT_EQ(items().size(), 4u);
}

TEST_F(ManagerMapResourceTest, AlbumModifyAndDeleteResults) {
    // Modify answers the builder: false for an album the tree lacks.
    manager.CreateAlbum(ALBUM, "a", "", "", FIRST, SECOND);
    EXPECT_FALSE(manager.ModifyAlbum(ALBUM, "b", "", "", FIRST, SECOND));
    // Created here and absent from the tree: false, its create item stays.
    EXPECT_FALSE(manager.DelAlbum(ALBUM));
    // Known nowhere: true, nothing appended.
    EXPECT_TRUE(manager.DelAlbum(MISSING));
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{563, 2}}));

    SeedStored(node::kAlbum, Patterned<AlbumRecord>(FIRST), "stored");
    EXPECT_TRUE(manager.ModifyAlbum(FIRST, "b", "", "", FIRST, SECOND));
    EXPECT_TRUE(manager.DelAlbum(FIRST));
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{563, 2}, {563, 4}, {563, 3}}));
}

TEST_F(ManagerMapResourceTest, AlgorithmsAreCreatedNeverDeleted) {
    EXPECT_TRUE(manager.CreateAlgorithm(MakeGuid(0x584), 1, "", "", ""));
    EXPECT_FALSE(manager.CreateAlgorithm(GUID_NULL, 1, "", "", ""));
    EXPECT_FALSE(manager.DeleteAlgorithm(MakeGuid(0x584)));
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{584, 2}}));
    manager.End(nullptr);
    EXPECT_FALSE(manager.DeleteAlgorithm(MakeGuid(0x584)));
}

}  // namespace

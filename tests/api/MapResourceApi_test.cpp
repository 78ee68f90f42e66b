// E-map, hot-spot, trigger, voice-file, album, resource and algorithm
// exports through libWexlor.so: the places of their GUID arguments and the
// results without a package.
#include "WexlorApi.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "Wexlor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::Item;
using testsupport::MakeGuid;
namespace node = testsupport::node;

const _GUID MAP = MakeGuid(0x701), PARENT = MakeGuid(0x700), CH = MakeGuid(0xC1), SPOT = MakeGuid(0x137),
            ALBUM = MakeGuid(0x160), FIRST = MakeGuid(0xF1), SECOND = MakeGuid(0xF2),
            FILE_1 = MakeGuid(0x4000), TRIGGER = MakeGuid(0x1537), ALGORITHM = MakeGuid(0x584);

class MapResourceApiTest : public testsupport::HostSession {};

TEST_F(MapResourceApiTest, GuidArgumentsLandInTheirFields) {
    testsupport::SeedNode(node::kChannel, CH);
    const _GUID spot = WEXLOR_AddHotSpotOrArea(MAP, "spot", CH);
    ASSERT_NE(spot, GUID_NULL);
    const _GUID map = WEXLOR_CreateEMap("map", 0, "", "", "", 0, 0, PARENT, nullptr, 0);
    ASSERT_NE(map, GUID_NULL);
    ASSERT_EQ(WEXLOR_CreateAlbum(ALBUM, "album", "a", "b", FIRST, SECOND), ALBUM);
    ASSERT_TRUE(WEXLOR_CreateAlarmTrigger(CH, 5, 6, MAP, "t"));

    const std::vector<Item> items = TakeItems();
    ASSERT_EQ(items.size(), 6u);
    // Hot spot {target at +276}, then its map link {map, 1793, spot, 137}.
    EXPECT_EQ(items[0].at<_GUID>(276), CH);
    EXPECT_EQ(items[1].h.type, 524u);
    EXPECT_EQ(items[1].at<_GUID>(0), MAP);
    EXPECT_EQ(items[1].at<_GUID>(20), spot);
    // E-map, then {parent, 1793, map, 1793}.
    EXPECT_EQ(items[3].h.type, 522u);
    EXPECT_EQ(items[3].at<_GUID>(0), PARENT);
    EXPECT_EQ(items[3].at<_GUID>(20), map);
    // Album: GUID, first GUID +272, second +288.
    EXPECT_EQ(items[4].at<_GUID>(0), ALBUM);
    EXPECT_EQ(items[4].at<_GUID>(272), FIRST);
    EXPECT_EQ(items[4].at<_GUID>(288), SECOND);
    // Trigger: first node +16, values +32 and +52, second node +36.
    EXPECT_EQ(items[5].at<_GUID>(16), CH);
    EXPECT_EQ(items[5].at<u32>(32), 5u);
    EXPECT_EQ(items[5].at<_GUID>(36), MAP);
    EXPECT_EQ(items[5].at<u32>(52), 6u);
}

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {
        {"CreateVoiceBroadcastFile", [] { return WEXLOR_CreateVoiceBroadcastFile("v", "t", "abc", 3); }},
        {"CreateEMap", [] { return WEXLOR_CreateEMap("m", 0, "", "", "", 0, 0, PARENT, nullptr, 0); }},
        {"AddHotSpotOrArea", [] { return WEXLOR_AddHotSpotOrArea(MAP, "s", CH); }},
        {"CreateAlbum", [] { return WEXLOR_CreateAlbum(ALBUM, "a", "", "", FIRST, SECOND); }},
        {"CreateConfig", [] { return WEXLOR_CreateConfig(1, "c"); }},
        {"CreateCustom", [] { return WEXLOR_CreateCustom(1, "c"); }},
    },
    {
        {"CreateAlarmTrigger", [] { return WEXLOR_CreateAlarmTrigger(CH, 1, 2, MAP, "t"); }},
        {"DeleteAlarmTrigger", [] { return WEXLOR_DeleteAlarmTrigger(TRIGGER); }},
        {"DeleteVoiceBroadcastFile", [] { return WEXLOR_DeleteVoiceBroadcastFile(FILE_1); }},
        {"SetEMapName", [] { return WEXLOR_SetEMapName(MAP, "n"); }},
        {"SetEMapProperty", [] { return WEXLOR_SetEMapProperty(MAP, "a", "b", 1); }},
        {"DeleteEMap", [] { return WEXLOR_DeleteEMap(MAP); }},
        {"SetParentEMap", [] { return WEXLOR_SetParentEMap(MAP, PARENT); }},
        {"SetHotSpotOrAreaProperty",
         [] { return WEXLOR_SetHotSpotOrAreaProperty(SPOT, "c", 1, "a", "b", 2); }},
        {"AddHotSpotEvent", [] { return WEXLOR_AddHotSpotEvent(SPOT, 3); }},
        {"DeleteHotSpotEvent", [] { return WEXLOR_DeleteHotSpotEvent(SPOT, 3); }},
        {"SetHotSpotOrAreaName", [] { return WEXLOR_SetHotSpotOrAreaName(SPOT, "n"); }},
        {"DeleteHotSpotOrArea", [] { return WEXLOR_DeleteHotSpotOrArea(SPOT); }},
        {"ModifyAlbum", [] { return WEXLOR_ModifyAlbum(ALBUM, "a", "", "", FIRST, SECOND); }},
        {"DelAlbum", [] { return WEXLOR_DelAlbum(ALBUM); }},
        {"ModifyConfig", [] { return WEXLOR_ModifyConfig(MAP, 1, "c"); }},
        {"ModifyCustom", [] { return WEXLOR_ModifyCustom(MAP, 1, "c"); }},
        {"CreateAlgorithm", [] { return WEXLOR_CreateAlgorithm(ALGORITHM, 1, "", "", ""); }},
        {"DeleteAlgorithm", [] { return WEXLOR_DeleteAlgorithm(ALGORITHM); }},
    }};

// Every node the calls name is in the tree, so that only the missing
// package refuses them.
TEST_F(MapResourceApiTest, EveryExportFailsWithoutAPackage) {
    const auto seed = [](const testsupport::NodeFamily& family, const _GUID& guid, const _GUID& parent) {
        testsupport::SeedStored(
            family, guid,
            testsupport::RecordBytes(guid, ConfigItemRecordSize(ConfigItemType(family.itemType))), "",
            parent);
    };
    testsupport::SeedNode(node::kChannel, CH);
    seed(node::kEMap, MAP, GUID_NULL);
    seed(node::kEMap, PARENT, GUID_NULL);
    seed(node::kHotSpot, SPOT, MAP);
    seed(node::kAlbum, ALBUM, GUID_NULL);
    seed(node::kVoiceFile, FILE_1, GUID_NULL);
    seed(node::kLinkage, TRIGGER, GUID_NULL);
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    WEXLOR_Begin();
}

}  // namespace

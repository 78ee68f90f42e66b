// Golden packages of the e-map, hot-spot and trigger exports, and of
// albums, algorithms, resources and voice-broadcast files, as a host drives
// them: creates, edits of stored nodes and deletes with what they take
// along.
#include "GoldenPackage.h"

#include "AlarmTriggerMathod.h"
#include "EMapMathod.h"
#include "RsuAlbumMathod.h"
#include "TreeBuilder.h"
#include "VoiceBroadcastMathod.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
namespace node = testsupport::node;

namespace {

const _GUID MAP = MakeGuid(0x701), PARENT = MakeGuid(0x700), SPOT = MakeGuid(0x137), CH = MakeGuid(0xC1),
            TRIGGER = MakeGuid(0x1537), TRIGGER_2 = MakeGuid(0x1538), ALBUM = MakeGuid(0x160),
            STORED_ALBUM = MakeGuid(0x161), GROUP = MakeGuid(0x30), FILE_1 = MakeGuid(0x4000),
            FIRST = MakeGuid(0xF1), SECOND = MakeGuid(0xF2), RESOURCE = MakeGuid(0x554);

class MapsResourcesGolden : public testsupport::GoldenHostSession {};

TEST_F(MapsResourcesGolden, MapExports) {
    testsupport::SeedNode(node::kChannel, CH);
    testsupport::SeedStored(node::kEMap, Lettered<EMapRecord>(PARENT), "site");
    testsupport::SeedStored(node::kEMap, Lettered<EMapRecord>(MAP), "floor", PARENT);
    testsupport::SeedStored(node::kHotSpot, Lettered<HotSpotRecord>(SPOT), "camera", MAP);
    NODESTORE_SetTarget(SPOT, CH);
    testsupport::SeedStored(node::kLinkage, Lettered<AlarmTriggerRecord>(TRIGGER));

    const char picture[8] = {'P', 'N', 'G', 0, 1, 2, 3, 4};
    const _GUID map = WEXLOR_CreateEMap("Annex", 1, "first", "second", "third", 2, 3, PARENT, picture, 8);
    const _GUID spot = WEXLOR_AddHotSpotOrArea(map, "door", CH);
    EXPECT_TRUE(WEXLOR_SetHotSpotOrAreaProperty(spot, "c", 1, "a", "b", 9));
    EXPECT_TRUE(WEXLOR_SetEMapName(MAP, "Floor 1"));
    EXPECT_TRUE(WEXLOR_SetEMapProperty(MAP, "north", "wing", 4));
    EXPECT_TRUE(WEXLOR_SetParentEMap(MAP, map));
    EXPECT_TRUE(WEXLOR_SetHotSpotOrAreaName(SPOT, "gate camera"));
    EXPECT_TRUE(WEXLOR_SetHotSpotOrAreaProperty(SPOT, "z", 2, "x", "y", 8));
    EXPECT_TRUE(WEXLOR_AddHotSpotEvent(SPOT, 5));
    EXPECT_TRUE(WEXLOR_DeleteHotSpotEvent(SPOT, 6));
    EXPECT_TRUE(WEXLOR_CreateAlarmTrigger(CH, 1, 2, SPOT, "on motion"));
    EXPECT_TRUE(WEXLOR_DeleteAlarmTrigger(TRIGGER));
    EXPECT_TRUE(WEXLOR_DeleteHotSpotOrArea(SPOT));
    EXPECT_TRUE(WEXLOR_DeleteEMap(PARENT));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("map_exports", package);
}

TEST_F(MapsResourcesGolden, Albums) {
    testsupport::SeedStored(node::kAlbum, Lettered<AlbumRecord>(STORED_ALBUM), "plates");
    testsupport::SeedNode(node::kUserGroup, GROUP);
    NODESTORE_SetRight(GROUP, STORED_ALBUM, 0x3);

    EXPECT_EQ(WEXLOR_CreateAlbum(ALBUM, "faces", "first", "second", FIRST, SECOND), ALBUM);
    EXPECT_TRUE(WEXLOR_ModifyAlbum(STORED_ALBUM, "plates 2", "one", "two", SECOND, FIRST));
    EXPECT_TRUE(WEXLOR_DelAlbum(STORED_ALBUM));
    EXPECT_FALSE(WEXLOR_DelAlbum(ALBUM));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("albums", package);
}

TEST_F(MapsResourcesGolden, Algorithms) {
    EXPECT_TRUE(WEXLOR_CreateAlgorithm(MakeGuid(0x584), 3, "detector", "<params/>", "model"));
    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("algorithms", package);
}

TEST_F(MapsResourcesGolden, Resources) {
    EXPECT_NE(WEXLOR_CreateConfig(1, "<config/>"), GUID_NULL);
    EXPECT_TRUE(WEXLOR_ModifyConfig(RESOURCE, 2, "<config v=\"2\"/>"));
    EXPECT_NE(WEXLOR_CreateCustom(3, "custom"), GUID_NULL);
    EXPECT_TRUE(WEXLOR_ModifyCustom(RESOURCE, 4, nullptr));
    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("resources", package);
}

TEST_F(MapsResourcesGolden, VoiceFiles) {
    testsupport::SeedStored(node::kVoiceFile, Lettered<VoiceBroadcastRecord>(FILE_1), "chime");
    for (const _GUID& trigger : {TRIGGER, TRIGGER_2}) {
        testsupport::SeedStored(node::kLinkage, Lettered<AlarmTriggerRecord>(trigger));
        NODESTORE_AddNodeTrigger(FILE_1, trigger);
    }

    const std::string file = "RIFF....WAVEfmt voice-broadcast bytes";
    EXPECT_NE(WEXLOR_CreateVoiceBroadcastFile("welcome", "lobby", file.data(), static_cast<u32>(file.size())),
              GUID_NULL);
    EXPECT_NE(WEXLOR_CreateVoiceBroadcastFile("silence", nullptr, nullptr, 16), GUID_NULL);
    EXPECT_TRUE(WEXLOR_DeleteVoiceBroadcastFile(FILE_1));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("voice_files", package);
}

}  // namespace

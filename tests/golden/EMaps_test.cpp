// Golden package of the e-maps, hot spots and hot areas driven directly on
// a package: creates with and without a picture, hot spots and areas,
// in-package and node-tree edits, events, and the deletes of an item and
// of a map subtree that shares a hot area.
#include "GoldenPackage.h"
#include "TreeBuilder.h"

#include "EMapMathod.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::Put;

namespace {

const _GUID kNull = GUID_NULL;
const _GUID MAP = MakeGuid(0x701), SUB = MakeGuid(0x702), OTHER = MakeGuid(0x703), CH = MakeGuid(0xC0),
            SPOT = MakeGuid(0x137), OTHER_SPOT = MakeGuid(0x1371), AREA = MakeGuid(0x138),
            FAR_AREA = MakeGuid(0x1381);

class EMapsGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        // MAP holds SUB, SPOT (at the channel) and AREA (at SUB); OTHER holds
        // OTHER_SPOT and FAR_AREA (at SUB).
        SeedMap(MAP, kNull, "plant");
        SeedMap(SUB, MAP, "hall");
        SeedMap(OTHER, kNull, "yard");
        testsupport::SeedNode(testsupport::node::kChannel, CH);
        SeedItem(NodeKind::HotSpot, SPOT, MAP, CH, "door cam");
        SeedItem(NodeKind::HotArea, AREA, MAP, SUB, "to hall");
        SeedItem(NodeKind::HotSpot, OTHER_SPOT, OTHER, CH, "yard cam");
        SeedItem(NodeKind::HotArea, FAR_AREA, OTHER, SUB, "yard to hall");
    }

    static void SeedMap(const _GUID& guid, const _GUID& parent, const char* name) {
        EMapRecord stored = Lettered<EMapRecord>(guid);
        Put(stored.name, name);
        // Recorded with link type 0 for the maps and the items on them.
        testsupport::SeedStored(testsupport::node::kEMap.WithLinkType(0), stored, name, parent);
    }

    static void SeedItem(NodeKind kind, const _GUID& guid, const _GUID& map, const _GUID& target,
                         const char* name) {
        HotSpotRecord stored = Lettered<HotSpotRecord>(guid);
        Put(stored.name, name);
        const testsupport::NodeFamily& family =
            kind == NodeKind::HotSpot ? testsupport::node::kHotSpot : testsupport::node::kHotArea;
        testsupport::SeedStored(family.WithLinkType(0), stored, name, map);
        NODESTORE_SetTarget(guid, target);
    }
};

TEST_F(EMapsGolden, Session) {
    using namespace CEMapMathod;
    const char picture[] = "PICTURE-BYTES-0123456789";

    // Creates: a map with its picture, one with a null picture of 8 bytes.
    const _GUID plan = CreateEMap(&pack, "floor 2", 1, "first", "second", "third", 2, 3, picture, 24);
    const _GUID blank = CreateEMap(&pack, nullptr, 0, nullptr, nullptr, nullptr, 0, 0, nullptr, 8);
    ASSERT_NE(plan, GUID_NULL);
    ASSERT_NE(blank, GUID_NULL);

    // A hot spot at the channel and a hot area at a stored map on the new
    // map; the hot spot's properties edited in the package.
    const _GUID spot = AddHotSpotOrArea(&pack, "lobby cam", CH, plan);
    const _GUID area = AddHotSpotOrArea(&pack, "to hall", SUB, plan);
    ASSERT_NE(spot, GUID_NULL);
    ASSERT_NE(area, GUID_NULL);
    EXPECT_TRUE(SetHotSpotOrAreaPropertyInPack(&pack, spot, "a third text of forty characters, long..", 9,
                                               "first", "second", 10));

    // Edits of stored nodes.
    EXPECT_TRUE(SetEMapName(&pack, MAP, "plant floor"));
    EXPECT_TRUE(SetEMapProperty(&pack, SUB, "second text", nullptr, 4));
    EXPECT_TRUE(SetHotSpotOrAreaName(&pack, SPOT, "front door cam"));
    EXPECT_TRUE(SetHotSpotOrAreaProperty(&pack, AREA, "third", 1, "first", "second", 2));

    // Events of a hot spot.
    EXPECT_TRUE(AddHotSpotEvent(&pack, SPOT, 7));
    EXPECT_TRUE(DeleteHotSpotEvent(&pack, SPOT, 5));

    // Deletes: one hot spot; the map with its sub-map (AREA once, FAR_AREA
    // with the sub-map it points at).
    EXPECT_TRUE(DeleteHotSpotOrArea(&pack, OTHER_SPOT));
    EXPECT_TRUE(DeleteEMap(&pack, MAP));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("emaps", package);
}

}  // namespace

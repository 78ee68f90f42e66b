// Golden package of areas: creates with a sub-area and in-package edits,
// node-tree edits of a stored area, area links, and the delete of a stored
// area with a sub-area, an alarm input and an alarm output.
#include "GoldenPackage.h"

#include "AreaMathod.h"
#include "NodeRelationMathod.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::PutInArea;
namespace node = testsupport::node;

namespace {

const _GUID TOP = MakeGuid(0xA1), SUB = MakeGuid(0xA2), OTHER = MakeGuid(0xA3), IN = MakeGuid(0x301),
            OUT = MakeGuid(0x401), GROUP = MakeGuid(0x86), GB = MakeGuid(0x6B, 1, 2, 3),
            GB_AREA = MakeGuid(0xA4);

// Seeds a two-level tree: TOP and OTHER at the root, SUB under TOP, IN inside SUB and OUT directly
// in TOP. Deleting TOP therefore involves a nested area and an alarm node on each level.
class AreasGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        for (const _GUID& area : {TOP, SUB, OTHER})
            testsupport::SeedStored(node::kArea, Lettered<AreaRecord>(area));
        // This area has kGBType from the start, so the script can call SetGBid and SetGB28181Id on
        // it without a SetType call first. It is not put in any area.
        AreaRecord gbArea = Lettered<AreaRecord>(GB_AREA);
        gbArea.areaType = AreaMathod::kGBType;
        testsupport::SeedStored(node::kArea, gbArea);
        testsupport::SeedNode(node::kAlarmIn, IN);
        testsupport::SeedNode(node::kAlarmOut, OUT);
        testsupport::SeedNode(node::kUserGroup, GROUP);
        // GUID_NULL as the parent means the root, as it does in the script's first AddToArea call.
        PutInArea(TOP, GUID_NULL);
        PutInArea(OTHER, GUID_NULL);
        PutInArea(SUB, TOP);
        PutInArea(IN, SUB);
        PutInArea(OUT, TOP);
        // One extra link per level: a user group's right on TOP and an alarm schedule on SUB.
        NODESTORE_SetRight(GROUP, TOP, 0x7);
        NODESTORE_SetAlarmTypeSchedule(SUB, 4, MakeGuid(0x164));
    }
};

TEST_F(AreasGolden, Session) {
    using namespace AreaMathod;
    // Create takes no parent, so the place in the tree comes from AddToArea. The campus is linked
    // to the root first, then the building is linked under it.
    const _GUID made = Create(&pack, "Campus");
    const _GUID below = Create(&pack, "Building");
    EXPECT_TRUE(NodeRelationMathod::AddToArea(&pack, GUID_NULL, made, CTypeCheck::NODE_AREA));
    EXPECT_TRUE(NodeRelationMathod::AddToArea(&pack, made, below, CTypeCheck::NODE_AREA));
    // The type is set to kGBType before the GB identifiers are written to the same area.
    EXPECT_TRUE(SetTypeInPack(&pack, below, kGBType));
    EXPECT_TRUE(SetGBidInPack(&pack, below, GB));
    EXPECT_TRUE(SetGB28181IdInPack(&pack, below, "34020000002160000001"));
    EXPECT_TRUE(SetUpperGB28181IdInPack(&pack, made, "34020000002000000001"));
    EXPECT_TRUE(SetUpperGAT1400IdInPack(&pack, made, "14000000"));
    EXPECT_TRUE(SetGB28181InfoInPack(&pack, made, GB, "3402"));

    EXPECT_TRUE(SetName(&pack, OTHER, "Annex"));
    EXPECT_TRUE(SetType(&pack, OTHER, kGBType));
    EXPECT_TRUE(SetUpperGB28181Id(&pack, OTHER, "3402"));
    EXPECT_TRUE(SetUpperGAT1400Id(&pack, OTHER, "1400"));
    EXPECT_TRUE(SetGB28181Info(&pack, OTHER, GB, "3402"));
    EXPECT_TRUE(SetGBid(&pack, GB_AREA, GB));
    EXPECT_TRUE(SetGB28181Id(&pack, GB_AREA, "34020000002160000002"));
    // Moves a stored area under one created earlier in this same package, so the target's create
    // has to come before this call.
    EXPECT_TRUE(NodeRelationMathod::MoveToArea(&pack, OTHER, made));

    // Only TOP is named: SUB, IN and OUT are still linked below it and get no delete call of their
    // own.
    EXPECT_TRUE(Delete(&pack, TOP));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("areas", package);
}

}  // namespace

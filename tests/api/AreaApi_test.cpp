// Area, area-relation and channel-identity exports through libWexlor.so.
#include "WexlorApi.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::MakeGuid;
namespace node = testsupport::node;

// The table's lambdas stand at namespace scope and cannot capture, so the GUIDs they name have to
// be constants out here rather than fixture members. DEV gets no seed of its own; it is only
// passed along when the channel is seeded.
const _GUID AREA = MakeGuid(0xA5), IN = MakeGuid(0x301), CH = MakeGuid(0xC1), DEV = MakeGuid(0xD0);

class AreaApiTest : public testsupport::HostSession {
protected:
    // The test ends a package it never opened itself, so it relies on the base SetUp leaving one
    // open. The seeds go in after that.
    void SetUp() override {
        HostSession::SetUp();
        // The record length is looked up by item type instead of written as a number, so the seed
        // follows the layout if the record grows.
        testsupport::SeedStored(node::kArea, AREA,
                                testsupport::RecordBytes(AREA, ConfigItemRecordSize(ITEM_TYPE_AREA)));
        testsupport::SeedNode(node::kAlarmIn, IN);
        testsupport::SeedStored(node::kChannel, CH,
                                testsupport::RecordBytes(CH, ConfigItemRecordSize(ITEM_TYPE_CHANNEL)), "ch",
                                DEV);
    }
};

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {{"CreateArea_Ex", [] { return WEXLOR_CreateArea_Ex("a", GUID_NULL); }}},
    {
        {"CreateArea", [] { return WEXLOR_CreateArea("a", GUID_NULL, true); }},
        {"DeleteArea", [] { return WEXLOR_DeleteArea(AREA); }},
        {"SetAreaName", [] { return WEXLOR_SetAreaName(AREA, "n"); }},
        {"SetAreaType", [] { return WEXLOR_SetAreaType(AREA, 2); }},
        {"SetAreaGBid", [] { return WEXLOR_SetAreaGBid(AREA, IN); }},
        {"SetAreaGB28181id", [] { return WEXLOR_SetAreaGB28181id(AREA, "1"); }},
        {"SetAreaUpperGB28181id", [] { return WEXLOR_SetAreaUpperGB28181id(AREA, "1"); }},
        {"SetAreaUpperGAT1400id", [] { return WEXLOR_SetAreaUpperGAT1400id(AREA, "1"); }},
        {"SetAreaGB28181Info", [] { return WEXLOR_SetAreaGB28181Info(AREA, IN, "1"); }},
        {"CreateAreaRelation", [] { return WEXLOR_CreateAreaRelation(AREA, IN); }},
        {"ModifyAreaRelation", [] { return WEXLOR_ModifyAreaRelation(AREA, IN); }},
        {"SetChannelGB28181id", [] { return WEXLOR_SetChannelGB28181id(CH, "1"); }},
        {"SetChannelUpperGB28181id", [] { return WEXLOR_SetChannelUpperGB28181id(CH, "1"); }},
        {"SetChannelUpperGAT1400id", [] { return WEXLOR_SetChannelUpperGAT1400id(CH, "1"); }},
        {"ModifyChannelGAT1400ID", [] { return WEXLOR_ModifyChannelGAT1400ID(CH, "1"); }},
        {"SetRecStream", [] { return WEXLOR_SetRecStream(CH, DROVAK_DEFINE::PRAVET_STREAM_TYPE_NONE); }},
        {"SetStoragePath", [] { return WEXLOR_SetStoragePath(CH, AREA); }},
    }};

// A table of nothing but refusals would also pass if the nodes had never been seeded. The two
// accepted calls at the end rule that out: the nodes are known, and only the package made the
// difference.
TEST_F(AreaApiTest, EveryExportFailsWithoutAPackage) {
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    // This also gives the fixture's teardown the open package it would find after a test that
    // never ended one.
    WEXLOR_Begin();
    // With a package the same calls on these nodes are taken.
    EXPECT_TRUE(WEXLOR_SetAreaName(AREA, "n"));
    EXPECT_TRUE(WEXLOR_CreateAreaRelation(AREA, IN));
}

}  // namespace

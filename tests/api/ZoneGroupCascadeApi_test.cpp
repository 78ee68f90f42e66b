// Zone-group and cascade-platform exports with no package open, through
// libWexlor.so.
#include "WexlorApi.h"

#include "BaseRuntime.h"
#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

namespace {

using testsupport::MakeGuid;
namespace node = testsupport::node;

const _GUID kGroup = MakeGuid(0x504), kZone = MakeGuid(0x503), kHost = MakeGuid(0x501),
            kPlatform = MakeGuid(0x901), kCGU = MakeGuid(0x2B), kArea = MakeGuid(0xA1);

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {{"CreateZoneGroup", [] { return WEXLOR_CreateZoneGroup("g", "d", "r"); }},
     {"CreateCascadePlatform", [] { return WEXLOR_CreateCascadePlatform("p", 0x901, "1", kCGU, kArea); }}},
    {
        {"SetZoneGroupName", [] { return WEXLOR_SetZoneGroupName(kGroup, "n"); }},
        {"SetZoneGroupDescription", [] { return WEXLOR_SetZoneGroupDescription(kGroup, "d"); }},
        {"SetZoneGroupRes", [] { return WEXLOR_SetZoneGroupRes(kGroup, "r"); }},
        {"DeleteZoneGroup", [] { return WEXLOR_DeleteZoneGroup(kGroup); }},
        {"DelZoneFromGroup", [] { return WEXLOR_DelZoneFromGroup(kGroup, kZone); }},
        {"AddZoneToGroup", [] { return WEXLOR_AddZoneToGroup(kGroup, kZone, "t"); }},
        {"SetCascadePlatformName", [] { return WEXLOR_SetCascadePlatformName(kPlatform, "n"); }},
        {"SetCascadePlatformCGU", [] { return WEXLOR_SetCascadePlatformCGU(kPlatform, kCGU); }},
        {"SetCascadePlatformIPPort", [] { return WEXLOR_SetCascadePlatformIPPort(kPlatform, "1.2.3.4", 1); }},
        {"ModifyCascadePlatformArea", [] { return WEXLOR_ModifyCascadePlatformArea(kPlatform, kArea); }},
        {"ModifyCascadePlatformCGU", [] { return WEXLOR_ModifyCascadePlatformCGU(kPlatform, kCGU); }},
        {"DeleteCascadePlatform", [] { return WEXLOR_DeleteCascadePlatform(kPlatform); }},
    }};

// The one export of the suite that reports the missing package
// ("WexlorManager", 4313).
const testsupport::NamedCalls kReportingWithoutAPackage = testsupport::ListedWithoutAPackage(
    testsupport::NamedCalls{
        {"ModifyCascadePlatformGB28181ID",
         [] { return WEXLOR_ModifyCascadePlatformGB28181ID(kPlatform, "1"); }},
    },
    [](const auto& row) { return row.first; });

class ZoneGroupCascadeApiTest : public testsupport::HostSession {};

// Every node the calls name is in the tree, so that only the missing
// package refuses them.
TEST_F(ZoneGroupCascadeApiTest, EveryExportFailsWithoutAPackage) {
    const auto seed = [](const testsupport::NodeFamily& family, const _GUID& guid, const _GUID& parent) {
        testsupport::SeedStored(
            family, guid,
            testsupport::RecordBytes(guid, ConfigItemRecordSize(ConfigItemType(family.itemType)), 0), "",
            parent);
    };
    seed(node::kAlarmHost, kHost, GUID_NULL);
    seed(node::kZone, kZone, kHost);
    seed(node::kZoneGroup, kGroup, GUID_NULL);
    seed(node::kCascadePlatform, kPlatform, GUID_NULL);
    testsupport::SeedServer(kCGU, 43);
    testsupport::SeedArea(kArea);
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    for (const auto& [what, call] : kReportingWithoutAPackage) {
        BASERT_JournalClear();
        EXPECT_FALSE(call()) << what;
        EXPECT_EQ(testsupport::Reports(), (testsupport::ReportList{{"WexlorManager", 4313}})) << what;
    }
    int length = 0;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
    WEXLOR_Begin();
}

}  // namespace

// Golden package of zone groups and cascade platforms driven directly on a
// package: creates, node-tree and in-package edits, members, deletes.
#include "GoldenPackage.h"
#include "TreeBuilder.h"

#include "CascadePlatformMathod.h"
#include "DeviceMathod.h"
#include "ZoneGroupMathod.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::SeedNode;
namespace node = testsupport::node;

namespace {

const _GUID SERVER = MakeGuid(0x33), AREA = MakeGuid(0x131), ZG = MakeGuid(0x163), Z1 = MakeGuid(0x1361),
            Z2 = MakeGuid(0x1362), SCH = MakeGuid(0x164), CP = MakeGuid(0x901), D1 = MakeGuid(0xD1),
            D2 = MakeGuid(0xD2), CGU = MakeGuid(0x2B);

class ZoneGroupsCascadePlatformsGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        testsupport::SeedStored(node::kZoneGroup, Lettered<ZoneGroupRecord>(ZG), "ZoneGroup_1");
        NODESTORE_SetAlarmTypeSchedule(ZG, 3, SCH);
        SeedNode(node::kZone, Z1);
        SeedNode(node::kZone, Z2);
        NODESTORE_AddZoneGroupMember(ZG, Z1, "front");
        NODESTORE_AddZoneGroupMember(ZG, Z2, "back");

        testsupport::SeedStored(node::kCascadePlatform, Lettered<CascadePlatformRecord>(CP), "Upper");
        testsupport::SeedServer(CGU, 43);
        NODESTORE_AddRelation(CP, nodekeys::kOwnerServers, CGU);
        testsupport::SeedStored(node::kDevice, Lettered<DeviceRecord>(D1), "d1", CP);
        testsupport::SeedStored(node::kDevice, Lettered<DeviceRecord>(D2), "d2", CP);
    }
};

TEST_F(ZoneGroupsCascadePlatformsGolden, Session) {
    EXPECT_NE(CZoneGroupMathod::Create(&pack, nullptr, "perimeter", nullptr), GUID_NULL);
    EXPECT_TRUE(CZoneGroupMathod::SetName(&pack, ZG, "Fence"));
    EXPECT_TRUE(CZoneGroupMathod::SetDescription(&pack, ZG, "north side"));
    EXPECT_TRUE(CZoneGroupMathod::SetResource(&pack, ZG, "res://fence"));
    EXPECT_TRUE(CZoneGroupMathod::AddZone(&pack, ZG, Z1, "gate"));
    EXPECT_TRUE(CZoneGroupMathod::RemoveZone(&pack, ZG, Z2));

    const _GUID made =
        CascadePlatformMathod::Create(&pack, "Lower", 0x902, "34020000002000000001", SERVER, AREA);
    EXPECT_TRUE(CascadePlatformMathod::SetIPPortInPack(&pack, made, "10.1.1.1", 5060));
    EXPECT_TRUE(CascadePlatformMathod::SetUserPasswordInPack(&pack, made, "admin", nullptr));
    EXPECT_TRUE(CascadePlatformMathod::SetName(&pack, CP, "Upper level"));
    EXPECT_TRUE(CascadePlatformMathod::SetIPPort(&pack, CP, nullptr, 5061));
    EXPECT_TRUE(CascadePlatformMathod::SetUserPassword(&pack, CP, "root", "secret"));
    EXPECT_TRUE(CascadePlatformMathod::SetGB28181ID(&pack, CP, "34020000002000000002"));
    EXPECT_TRUE(CascadePlatformMathod::SetPlatformType(&pack, CP, 0x92E));
    EXPECT_TRUE(CascadePlatformMathod::SetArea(&pack, CP, AREA));

    EXPECT_TRUE(CZoneGroupMathod::Delete(&pack, ZG));
    EXPECT_TRUE(CascadePlatformMathod::Delete(&pack, CP));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("zone_groups_cascade_platforms", package);
}

}  // namespace

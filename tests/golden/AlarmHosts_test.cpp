// Golden package of alarm hosts through the exports: a new host with its
// children by count and in-package edits, node-tree edits of a stored host,
// its subsystems and zones, the JSU and area moves, and the deletes of a
// zone, a subsystem and a stored host with all its children.
#include "GoldenPackage.h"

#include "AlarmHostMathod.h"
#include "AlarmOutMathod.h"
#include "DeviceMathod.h"
#include "SubSystemZoneMathod.h"
#include "TreeBuilder.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::PutInArea;
namespace node = testsupport::node;

namespace {

const _GUID HOST = MakeGuid(0x501, 0x11), OTHER_HOST = MakeGuid(0x501, 0x12), AREA = MakeGuid(0xA1),
            OTHER_AREA = MakeGuid(0xA2), JSU = MakeGuid(0x28, 1), OTHER_JSU = MakeGuid(0x28, 2),
            LOCAL = MakeGuid(0x10C), SUB1 = MakeGuid(0x135, 0x11, 1), SUB2 = MakeGuid(0x135, 0x11, 2),
            ZONE1 = MakeGuid(0x136, 0x11, 1), ZONE2 = MakeGuid(0x136, 0x11, 2),
            OUT = MakeGuid(0x401, 0x11, 0), OTHER_ZONE = MakeGuid(0x136, 0x12, 1);

class AlarmHostsGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        host.localServer = LOCAL;
        GoldenHostSession::SetUp();
        for (const _GUID& area : {AREA, OTHER_AREA}) testsupport::SeedArea(area);
        testsupport::SeedServer(JSU, 40);
        testsupport::SeedServer(OTHER_JSU, 40);
        AlarmHostRecord stored = Lettered<AlarmHostRecord>(HOST);
        stored.areaGUID = AREA;
        testsupport::SeedStored(node::kAlarmHost, stored, "stored");
        testsupport::SeedStored(node::kAlarmHost, Lettered<AlarmHostRecord>(OTHER_HOST), "other");
        NODESTORE_AddRelation(HOST, nodekeys::kOwnerServers, JSU);
        u32 number = 1;
        for (const _GUID& g : {SUB1, SUB2}) {
            SubSystemRecord r = Lettered<SubSystemRecord>(g);
            r.number = number++;
            testsupport::SeedStored(node::kSubSystem, r, "", HOST);
            PutInArea(g, AREA);
        }
        number = 1;
        for (const _GUID& g : {ZONE1, ZONE2}) {
            ZoneRecord r = Lettered<ZoneRecord>(g);
            r.number = number++;
            testsupport::SeedStored(node::kZone, r, "", HOST);
            PutInArea(g, AREA);
        }
        testsupport::SeedStored(node::kZone, Lettered<ZoneRecord>(OTHER_ZONE), "", OTHER_HOST);
        testsupport::SeedStored(node::kAlarmOut, Lettered<AlarmOutRecord>(OUT), "", HOST);
        NODESTORE_SetNumber(OUT, nodekeys::kAlarmOutNo, 0);
        PutInArea(OUT, AREA);
    }
    testsupport::DefaultNamesFromOne names;
};

TEST_F(AlarmHostsGolden, Session) {
    // A new host: children by count, in-package edits, its own subsystem
    // and zone.
    const _GUID made = WEXLOR_CreateAlarmHost(nullptr, 0x502, 3, "panel", AREA, JSU);
    EXPECT_TRUE(WEXLOR_SetAlarmHostProperty(made, 0x502, 2, 2, 1, GUID_NULL, GUID_NULL));
    EXPECT_TRUE(WEXLOR_SetAlarmHostIPPort(made, "10.0.0.5", 4001));
    EXPECT_TRUE(WEXLOR_SetAlarmHostUserNamePSW(made, "admin", "secret"));
    EXPECT_TRUE(WEXLOR_SetAlarmHostSerial(made, "SN-0001"));
    const _GUID sub = WEXLOR_CreateSubSystem("Lobby", "", made, 9);
    EXPECT_NE(WEXLOR_CreateZone(nullptr, 2, "r", made, sub, 9), GUID_NULL);

    // Node-tree edits of the stored host and its children.
    EXPECT_TRUE(WEXLOR_SetAlarmHostName(HOST, "Main panel"));
    EXPECT_TRUE(WEXLOR_SetAlarmHostProtocalType(HOST, 0x503));
    EXPECT_TRUE(WEXLOR_SetAlarmHostModel(HOST, 12));
    EXPECT_TRUE(WEXLOR_ModifyAlarmHostRes(HOST, "res"));
    EXPECT_TRUE(WEXLOR_SetAlarmHostSerial(HOST, "SN-9"));
    EXPECT_TRUE(WEXLOR_SetAlarmHostIPPort(HOST, "10.0.0.9", 4002));
    EXPECT_TRUE(WEXLOR_SetAlarmHostUserNamePSW(HOST, "operator", "pw"));
    EXPECT_TRUE(WEXLOR_SetSubSystemName(SUB1, "East"));
    EXPECT_TRUE(WEXLOR_SetSubSystemNo(SUB1, 7));
    EXPECT_TRUE(WEXLOR_ModifySubSystemRes(SUB2, "west"));
    EXPECT_TRUE(WEXLOR_SetZoneName(ZONE1, "Door"));
    EXPECT_TRUE(WEXLOR_SetZoneNo(ZONE1, 3));
    EXPECT_TRUE(WEXLOR_ModifyZoneSubSystem(ZONE1, SUB2));
    EXPECT_TRUE(WEXLOR_ModifyZoneRes(ZONE1, "door"));
    EXPECT_TRUE(WEXLOR_ModifyZoneType(ZONE1, 4));
    EXPECT_TRUE(WEXLOR_ModifyZoneImageType(ZONE1, 5));

    // Counts on the stored host: one more subsystem, one zone less.
    EXPECT_TRUE(WEXLOR_SetAlarmHostProperty(HOST, 0x502, 3, 1, -1, GUID_NULL, GUID_NULL));
    // Owner and area moves.
    EXPECT_TRUE(WEXLOR_SetAlarmHostJSU(HOST, OTHER_JSU));
    EXPECT_TRUE(WEXLOR_ModifyAlarmHostJSU(HOST, OTHER_JSU));
    EXPECT_TRUE(WEXLOR_ModifyAlarmHostArea(HOST, OTHER_AREA));

    // Deletes.
    EXPECT_TRUE(WEXLOR_DeleteZone(OTHER_ZONE));
    EXPECT_TRUE(WEXLOR_DeleteSubSystem(SUB2));
    EXPECT_TRUE(WEXLOR_DeleteAlarmHost(HOST));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("alarm_hosts", package);
}

}  // namespace

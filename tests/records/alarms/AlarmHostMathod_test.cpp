// Alarm hosts, subsystems and zones: create bytes, derived GUIDs, default
// names, every node-tree setter with its mask, the in-package edits, the
// refusals and the delete cascades against a seeded tree.
#include "AlarmHostMathod.h"
#include "AlarmOutMathod.h"
#include "DeviceMathod.h"
#include "EMapMathod.h"
#include "SetterCases.h"
#include "SubSystemZoneMathod.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "records/alarms/AlarmTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SetterCase;
using testsupport::SetterPair;
using testsupport::Written;
using testsupport::WrittenOf;
namespace node = testsupport::node;

namespace {

const _GUID kHost = {0x0A1B2C3D, 0x4E5F, 0x6071, {1, 2, 3, 4, 5, 6, 7, 8}};
const _GUID kSubSystem = MakeGuid(0x135, 1, 1), kZoneA = MakeGuid(0x136, 1, 1),
            kZoneB = MakeGuid(0x136, 1, 2);
const _GUID kOutput = MakeGuid(0x401, 1, 2);
const _GUID kArea = MakeGuid(0xA7EA), kOtherArea = MakeGuid(0xA7EB);
const _GUID kServer = MakeGuid(0x5E7), kLocal = MakeGuid(0x10C);
const _GUID kSchedule = MakeGuid(0x5C4);
const _GUID kAlarm = MakeGuid(0xA1A), kTrigger = MakeGuid(0x7A1);
const _GUID kMap = MakeGuid(0x701), kSpot = MakeGuid(0x137);
const std::string kLong(300, 'x');

class AlarmHostTest : public testsupport::PackageFixture {
protected:
    // Schedule, alarm, trigger and hot spot of a node, and its owner server.
    static void SeedCleanups(const _GUID& node) {
        testsupport::SeedArea(kArea);
        testsupport::SeedArea(kOtherArea);
        testsupport::SeedNodeCleanups(node, {kServer, kSchedule, kAlarm, kTrigger, kMap, kSpot},
                                      CTypeCheck::NODE_JSU_SERVER);
    }
};

// ---- creates ----

TEST_F(AlarmHostTest, HostCreateWritesItsFieldsAndNoMask) {
    const _GUID host = AlarmHostMathod::Create(&pack, kLong.c_str(), 0x777, 9, "res", kArea, kLocal);
    ASSERT_NE(host, GUID_NULL);
    AlarmHostRecord expected = testsupport::Zeroed<AlarmHostRecord>();
    expected.guid = host;
    Put(expected.name, kLong.c_str());  // 255 characters and the terminator
    expected.protocolType = 0x777;      // stored unchecked
    expected.model = 9;
    Put(expected.resource, "res");
    expected.areaGUID = kArea;
    expected.localServerGUID = kLocal;
    const AlarmHostRecord* written = AlarmHostMathod::kFamily.FindInPack(&pack, host);
    ASSERT_NE(written, nullptr);
    EXPECT_TRUE(SameBytes(*written, expected));
    EXPECT_EQ(items().size(), 1u);
    EXPECT_EQ(AlarmHostMathod::Create(nullptr, "x", 0x501, 0, "", kArea, kLocal), GUID_NULL);
}

TEST_F(AlarmHostTest, HostDefaultNamesShareTheCounterAndSkipNamesOfTheTree) {
    const u32 c = g_defaultNameCounter;
    const std::string taken = "AlarmHost_" + std::to_string(c);
    testsupport::SeedStored(node::kAlarmHost, Patterned<AlarmHostRecord>(kHost), taken.c_str());
    const _GUID first = AlarmHostMathod::Create(&pack, nullptr, 0x501, 0, nullptr, GUID_NULL, GUID_NULL);
    const _GUID device = DeviceMathod::Create(&pack, nullptr, 0x101, GUID_NULL, GUID_NULL, GUID_NULL);
    const _GUID second = AlarmHostMathod::Create(&pack, nullptr, 0x501, 0, nullptr, GUID_NULL, GUID_NULL);
    const _GUID empty = AlarmHostMathod::Create(&pack, "", 0x501, 0, nullptr, GUID_NULL, GUID_NULL);
    EXPECT_EQ(std::string(AlarmHostMathod::kFamily.FindInPack(&pack, first)->name),
              "AlarmHost_" + std::to_string(c + 1));
    EXPECT_EQ(std::string(DeviceMathod::kFamily.FindInPack(&pack, device)->name),
              "Device_" + std::to_string(c + 2));
    EXPECT_EQ(std::string(AlarmHostMathod::kFamily.FindInPack(&pack, second)->name),
              "AlarmHost_" + std::to_string(c + 3));
    EXPECT_STREQ(AlarmHostMathod::kFamily.FindInPack(&pack, empty)->name, "");  // an empty name is kept
    EXPECT_STREQ(AlarmHostMathod::kFamily.FindInPack(&pack, empty)->resource, "");
    EXPECT_EQ(g_defaultNameCounter, c + 4);
}

TEST_F(AlarmHostTest, ChildCreatesDeriveTheirGuidFromHostAndNumber) {
    const _GUID sub = CSubSystemMathod::Create(&pack, nullptr, nullptr, kHost, 7);
    const _GUID zone = CZoneMathod::Create(&pack, nullptr, 3, "zr", kHost, sub, 1234);
    const _GUID big = CSubSystemMathod::Create(&pack, "", "", kHost, 70001);
    for (const _GUID* g : {&sub, &zone, &big}) {
        EXPECT_EQ(g->Data1, kHost.Data1);
        EXPECT_EQ(g->Data2, kHost.Data2);
    }
    EXPECT_EQ(sub.Data3, 7);
    EXPECT_EQ(zone.Data3, 1234);
    EXPECT_EQ(big.Data3, 70001 & 0xFFFF);

    SubSystemRecord s = testsupport::Zeroed<SubSystemRecord>();
    s.guid = sub;
    Put(s.name, "SubSystem_007");
    s.hostGUID = kHost;
    s.number = 7;
    EXPECT_TRUE(SameBytes(*CSubSystemMathod::kFamily.FindInPack(&pack, sub), s));
    ZoneRecord z = testsupport::Zeroed<ZoneRecord>();
    z.guid = zone;
    Put(z.name, "Zone_1234");
    z.subSystemGUID = sub;
    z.hostGUID = kHost;
    z.zoneType = 3;
    z.number = 1234;
    Put(z.resource, "zr");
    EXPECT_TRUE(SameBytes(*CZoneMathod::kFamily.FindInPack(&pack, zone), z));
    const SubSystemRecord* whole = CSubSystemMathod::kFamily.FindInPack(&pack, big);
    EXPECT_EQ(whole->number, 70001u);  // stored whole
    EXPECT_STREQ(whole->name, "");     // an empty name is kept
}

TEST_F(AlarmHostTest, ChildCreatesCutTheirTextsToTheirFields) {
    const _GUID sub = CSubSystemMathod::Create(&pack, kLong.c_str(), kLong.c_str(), kHost, 1);
    const _GUID zone = CZoneMathod::Create(&pack, kLong.c_str(), 1, kLong.c_str(), kHost, GUID_NULL, 1);
    EXPECT_EQ(std::string(CSubSystemMathod::kFamily.FindInPack(&pack, sub)->name).size(), 255u);
    EXPECT_EQ(std::string(CSubSystemMathod::kFamily.FindInPack(&pack, sub)->resource).size(), 255u);
    EXPECT_EQ(std::string(CZoneMathod::kFamily.FindInPack(&pack, zone)->name).size(), 255u);
    EXPECT_EQ(std::string(CZoneMathod::kFamily.FindInPack(&pack, zone)->resource).size(), 251u);
}

TEST_F(AlarmHostTest, ChildCreatesWithoutHostOrPackageAppendNothing) {
    EXPECT_EQ(CSubSystemMathod::Create(&pack, "s", "", GUID_NULL, 1), GUID_NULL);
    EXPECT_EQ(CZoneMathod::Create(&pack, "z", 1, "", GUID_NULL, kSubSystem, 1), GUID_NULL);
    EXPECT_EQ(CSubSystemMathod::Create(nullptr, "s", "", kHost, 1), GUID_NULL);
    EXPECT_EQ(CZoneMathod::Create(nullptr, "z", 1, "", kHost, kSubSystem, 1), GUID_NULL);
    EXPECT_TRUE(items().empty());
}

// ---- setters ----

std::vector<SetterPair<AlarmHostRecord>> hostPairs() {
    return {
        {"serial", [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetSerial(p, g, "SN-1"); },
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetSerialInPack(p, g, "SN-1"); },
         [](AlarmHostRecord& r) { Put(r.serialNo, "SN-1"); }, 0x800},
        {"null serial keeps the field",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetSerial(p, g, nullptr); },
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetSerialInPack(p, g, nullptr); },
         [](AlarmHostRecord&) {}, 0x800},
        {"ip and port",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetIPPort(p, g, "10.0.0.9", 80); },
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetIPPortInPack(p, g, "10.0.0.9", 80); },
         [](AlarmHostRecord& r) {
             Put(r.ip, "10.0.0.9");
             r.port = 80;
         },
         0x2},
        {"null ip: the port only",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetIPPort(p, g, nullptr, 81); },
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetIPPortInPack(p, g, nullptr, 81); },
         [](AlarmHostRecord& r) { r.port = 81; }, 0x2},
        {"account",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetUserPassword(p, g, "admin", "pw"); },
         [](CWexlor* p, const _GUID& g) {
             return AlarmHostMathod::SetUserPasswordInPack(p, g, "admin", "pw");
         },
         [](AlarmHostRecord& r) {
             Put(r.userName, "admin");
             Put(r.password, "pw");
         },
         0x4},
        {"null password keeps it",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetUserPassword(p, g, "op", nullptr); },
         [](CWexlor* p, const _GUID& g) {
             return AlarmHostMathod::SetUserPasswordInPack(p, g, "op", nullptr);
         },
         [](AlarmHostRecord& r) { Put(r.userName, "op"); }, 0x4},
        {"counts (-1, 5, -1)",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetProperty(p, g, -1, 5, -1, nullptr); },
         [](CWexlor* p, const _GUID& g) {
             return AlarmHostMathod::SetPropertyInPack(p, g, -1, 5, -1, nullptr);
         },
         [](AlarmHostRecord& r) { r.zoneCount = 5; }, 0x40},
        {"counts (3, 0, 2)",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetProperty(p, g, 3, 0, 2, nullptr); },
         [](CWexlor* p, const _GUID& g) {
             return AlarmHostMathod::SetPropertyInPack(p, g, 3, 0, 2, nullptr);
         },
         [](AlarmHostRecord& r) {
             r.subSystemCount = 3;
             r.zoneCount = 0;
             r.alarmOutCount = 2;
         },
         0x40},
        {"all counts negative",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetProperty(p, g, -1, -1, -1, nullptr); },
         [](CWexlor* p, const _GUID& g) {
             return AlarmHostMathod::SetPropertyInPack(p, g, -1, -1, -1, nullptr);
         },
         [](AlarmHostRecord&) {}, 0x40},
    };
}

TEST_F(AlarmHostTest, HostNodeTreeSettersCarryTheirMask) {
    const AlarmHostRecord stored = Patterned<AlarmHostRecord>(kHost);
    testsupport::SeedStored(node::kAlarmHost, stored, "host");
    std::vector<SetterCase<AlarmHostRecord>> cases =
        testsupport::VariantOf(hostPairs(), testsupport::Variant::NodeTree);
    const std::vector<SetterCase<AlarmHostRecord>> treeOnly = {
        {"type 0x501",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetProtocolType(p, g, 0x501); },
         [](AlarmHostRecord& r) { r.protocolType = 0x501; }, 0x20},
        {"type 0x5FE",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetProtocolType(p, g, 0x5FE); },
         [](AlarmHostRecord& r) { r.protocolType = 0x5FE; }, 0x20},
        {"model", [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetModel(p, g, 42); },
         [](AlarmHostRecord& r) { r.model = 42; }, 0x1000},
        {"name cut to 255",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetName(p, g, kLong.c_str()); },
         [](AlarmHostRecord& r) { Put(r.name, kLong.c_str()); }, 0x1},
        {"resource cut to 251",
         [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetResource(p, g, kLong.c_str()); },
         [](AlarmHostRecord& r) { Put(r.resource, kLong.c_str()); }, 0x80},
        {"area", [](CWexlor* p, const _GUID& g) { return AlarmHostMathod::SetArea(p, g, kArea); },
         [](AlarmHostRecord& r) { r.areaGUID = kArea; }, 0x100},
    };
    cases.insert(cases.end(), treeOnly.begin(), treeOnly.end());
    testsupport::RunNodeTreeSetters({532, 836}, AlarmHostMathod::kFamily, pack, kHost, stored, cases);
}

TEST_F(AlarmHostTest, HostInPackSettersEditTheCreateRecord) {
    const _GUID host = AlarmHostMathod::Create(&pack, "h", 0x501, 1, "", kArea, kLocal);
    const AlarmHostRecord before = *AlarmHostMathod::kFamily.FindInPack(&pack, host);
    testsupport::RunInPackSetters(AlarmHostMathod::kFamily, pack, host, before,
                                  testsupport::VariantOf(hostPairs(), testsupport::Variant::InPack));
}

TEST_F(AlarmHostTest, SetPropertyCopiesTheRecordAsItWas) {
    AlarmHostRecord stored = Patterned<AlarmHostRecord>(kHost);
    testsupport::SeedStored(node::kAlarmHost, stored, "host");
    AlarmHostRecord old = testsupport::Zeroed<AlarmHostRecord>();
    ASSERT_TRUE(AlarmHostMathod::SetProperty(&pack, kHost, 1, 2, 3, &old));
    EXPECT_TRUE(SameBytes(old, stored));
    const _GUID host = AlarmHostMathod::Create(&pack, "h", 0x501, 1, "", kArea, kLocal);
    const AlarmHostRecord created = *AlarmHostMathod::kFamily.FindInPack(&pack, host);
    ASSERT_TRUE(AlarmHostMathod::SetPropertyInPack(&pack, host, 1, 2, 3, &old));
    EXPECT_TRUE(SameBytes(old, created));
}

TEST_F(AlarmHostTest, ChildNodeTreeSettersCarryTheirMask) {
    const SubSystemRecord sub = Patterned<SubSystemRecord>(kSubSystem);
    const ZoneRecord zone = Patterned<ZoneRecord>(kZoneA);
    testsupport::SeedStored(node::kSubSystem, sub, "sub", kHost);
    testsupport::SeedStored(node::kZone, zone, "zone", kHost);
    testsupport::RunNodeTreeSetters(
        {533, 548}, CSubSystemMathod::kFamily, pack, kSubSystem, sub,
        std::vector<SetterCase<SubSystemRecord>>{
            {"name",
             [](CWexlor* p, const _GUID& g) { return CSubSystemMathod::SetName(p, g, kLong.c_str()); },
             [](SubSystemRecord& r) { Put(r.name, kLong.c_str()); }, 0x1},
            {"number", [](CWexlor* p, const _GUID& g) { return CSubSystemMathod::SetNumber(p, g, 200); },
             [](SubSystemRecord& r) { r.number = 200; }, 0x8},
            {"resource", [](CWexlor* p, const _GUID& g) { return CSubSystemMathod::SetResource(p, g, ""); },
             [](SubSystemRecord& r) { Put(r.resource, ""); }, 0x80},
        });
    testsupport::RunNodeTreeSetters(
        {534, 568}, CZoneMathod::kFamily, pack, kZoneA, zone,
        std::vector<SetterCase<ZoneRecord>>{
            {"name", [](CWexlor* p, const _GUID& g) { return CZoneMathod::SetName(p, g, "front"); },
             [](ZoneRecord& r) { Put(r.name, "front"); }, 0x1},
            {"number", [](CWexlor* p, const _GUID& g) { return CZoneMathod::SetNumber(p, g, 9); },
             [](ZoneRecord& r) { r.number = 9; }, 0x8},
            {"type", [](CWexlor* p, const _GUID& g) { return CZoneMathod::SetType(p, g, 4); },
             [](ZoneRecord& r) { r.zoneType = 4; }, 0x20},
            {"image type", [](CWexlor* p, const _GUID& g) { return CZoneMathod::SetImageType(p, g, 2); },
             [](ZoneRecord& r) { r.imageType = 2; }, 0x40},
            {"resource cut to 251",
             [](CWexlor* p, const _GUID& g) { return CZoneMathod::SetResource(p, g, kLong.c_str()); },
             [](ZoneRecord& r) { Put(r.resource, kLong.c_str()); }, 0x80},
            {"subsystem",
             [](CWexlor* p, const _GUID& g) { return CZoneMathod::SetSubSystem(p, g, kSubSystem); },
             [](ZoneRecord& r) { r.subSystemGUID = kSubSystem; }, 0x2000},
        });
}

TEST_F(AlarmHostTest, SettersRefuseTypesNullTextsMissingNodesAndNoPackage) {
    testsupport::SeedStored(node::kAlarmHost, Patterned<AlarmHostRecord>(kHost), "host");
    testsupport::SeedStored(node::kSubSystem, Patterned<SubSystemRecord>(kSubSystem), "sub", kHost);
    testsupport::SeedStored(node::kZone, Patterned<ZoneRecord>(kZoneA), "zone", kHost);
    const _GUID newHost = AlarmHostMathod::Create(&pack, "new", 0x501, 0, "", GUID_NULL, GUID_NULL);
    const _GUID newSub = CSubSystemMathod::Create(&pack, nullptr, "", newHost, 1);
    const _GUID newZone = CZoneMathod::Create(&pack, nullptr, 1, "", newHost, newSub, 1);
    const testsupport::ReportList sub157{{"SubSystemMathod", 157}}, zone203{{"ZoneMathod", 203}};
    testsupport::RunRefusals(
        pack,
        {
            {"type 0x500", [](CWexlor* p) { return AlarmHostMathod::SetProtocolType(p, kHost, 0x500); }},
            {"type 0x5FF", [](CWexlor* p) { return AlarmHostMathod::SetProtocolType(p, kHost, 0x5FF); }},
            {"host null name", [](CWexlor* p) { return AlarmHostMathod::SetName(p, kHost, nullptr); }},
            {"host null resource",
             [](CWexlor* p) { return AlarmHostMathod::SetResource(p, kHost, nullptr); }},
            {"host name of a new host",
             [&](CWexlor* p) { return AlarmHostMathod::SetName(p, newHost, "x"); }},
            {"host serial of a new host",
             [&](CWexlor* p) { return AlarmHostMathod::SetSerial(p, newHost, "x"); }},
            {"host in-package serial of a stored host",
             [](CWexlor* p) { return AlarmHostMathod::SetSerialInPack(p, kHost, "x"); }},
            {"host counts of a missing host",
             [](CWexlor* p) { return AlarmHostMathod::SetProperty(p, MakeGuid(0xDEAD), 1, 1, 1, nullptr); }},
            {"host without package", [](CWexlor*) { return AlarmHostMathod::SetModel(nullptr, kHost, 1); }},
            {"subsystem null name",
             [](CWexlor* p) { return CSubSystemMathod::SetName(p, kSubSystem, nullptr); }},
            {"subsystem null resource",
             [](CWexlor* p) { return CSubSystemMathod::SetResource(p, kSubSystem, nullptr); }},
            {"subsystem of the package",
             [&](CWexlor* p) { return CSubSystemMathod::SetNumber(p, newSub, 1); }, sub157},
            {"zone null name", [](CWexlor* p) { return CZoneMathod::SetName(p, kZoneA, nullptr); }},
            {"zone null resource", [](CWexlor* p) { return CZoneMathod::SetResource(p, kZoneA, nullptr); }},
            {"zone of the package", [&](CWexlor* p) { return CZoneMathod::SetType(p, newZone, 1); }, zone203},
            {"a host is no zone", [](CWexlor* p) { return CZoneMathod::SetImageType(p, kHost, 1); }, zone203},
            {"zone without package", [](CWexlor*) { return CZoneMathod::SetType(nullptr, kZoneA, 1); }},
        });
    SubSystemRecord sub;
    EXPECT_FALSE(CSubSystemMathod::kFamily.ReadStored(newSub, &sub));
    EXPECT_EQ(Reports(), sub157);
}

// ---- deletes ----

TEST_F(AlarmHostTest, ChildDeletesRemoveTheirLinksButNotTheirTriggers) {
    CLocalNode* zone = testsupport::SeedStored(node::kZone, Patterned<ZoneRecord>(kZoneA), "zone", kHost);
    SeedCleanups(kZoneA);
    testsupport::PutInArea(kZoneA, kArea);
    const std::vector<Written> inOwnArea = {
        {540, 3, kZoneA},  {524, 3, kMap},  {1026, 3, kSpot},
        {1537, 3, kAlarm}, {522, 3, kArea}, {524, 3, kServer},
        {534, 3, kZoneA},
    };
    ASSERT_TRUE(CZoneMathod::Delete(&pack, zone, GUID_NULL));
    EXPECT_EQ(WrittenOf(items()), inOwnArea);
    pack.Clear();
    ASSERT_TRUE(CZoneMathod::Delete(&pack, zone, kOtherArea));
    std::vector<Written> inGiven = inOwnArea;
    inGiven[4].first = kOtherArea;
    EXPECT_EQ(WrittenOf(items()), inGiven);

    CLocalNode* sub =
        testsupport::SeedStored(node::kSubSystem, Patterned<SubSystemRecord>(kSubSystem), "sub", kHost);
    pack.Clear();
    ASSERT_TRUE(CSubSystemMathod::Delete(&pack, sub, GUID_NULL));
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{533, 3, kSubSystem}}));
    EXPECT_TRUE(Reports().empty());

    pack.Clear();
    EXPECT_FALSE(CSubSystemMathod::Delete(&pack, nullptr, GUID_NULL));
    EXPECT_FALSE(CZoneMathod::Delete(&pack, nullptr, kArea));
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(Reports(), (testsupport::ReportList{{"SubSystemMathod", 50}, {"ZoneMathod", 51}}));
}

TEST_F(AlarmHostTest, HostDeleteTakesItsChildrenEachInItsOwnArea) {
    testsupport::SeedStored(node::kAlarmHost, Patterned<AlarmHostRecord>(kHost), "host");
    SeedCleanups(kHost);
    testsupport::SeedStored(node::kZone, Patterned<ZoneRecord>(kZoneA), "a", kHost);
    testsupport::SeedStored(node::kZone, Patterned<ZoneRecord>(kZoneB), "b", kHost);
    testsupport::SeedStored(node::kSubSystem, Patterned<SubSystemRecord>(kSubSystem), "s", kHost);
    testsupport::SeedStored(node::kAlarmOut, Patterned<AlarmOutRecord>(kOutput), "o", kHost);
    testsupport::PutInArea(kZoneB, kArea);
    testsupport::PutInArea(kOutput, kOtherArea);
    ASSERT_TRUE(AlarmHostMathod::Delete(&pack, kHost));
    const std::vector<Written> expected = {
        {540, 3, kHost},      {1537, 3, kAlarm}, {1537, 3, kTrigger},
        {524, 3, kMap},       {1026, 3, kSpot},  {534, 3, kZoneA},
        {522, 3, kArea},      {534, 3, kZoneB},  {533, 3, kSubSystem},
        {522, 3, kOtherArea}, {520, 3, kOutput}, {524, 3, kServer},
        {532, 3, kHost},
    };
    EXPECT_EQ(WrittenOf(items()), expected);
    EXPECT_TRUE(Reports().empty());

    pack.Clear();
    EXPECT_FALSE(AlarmHostMathod::Delete(&pack, kZoneA));
    EXPECT_FALSE(AlarmHostMathod::Delete(nullptr, kHost));
    EXPECT_TRUE(items().empty());
}

}  // namespace

// Access-control records: create bytes, GUIDs derived from parent and index
// text, default names, the system setters and their masks, the whole-record
// modifies of devices, doors and readers, and the deletes down the tree.
#include "AcsMathod.h"

#include "DeviceMathod.h"
#include "EMapMathod.h"
#include "SetterCases.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "records/alarms/AlarmTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using testsupport::MakeGuid;
using testsupport::OnlyRecord;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::Refusal;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SetterCase;
using testsupport::SetterPair;
using testsupport::Variant;
using testsupport::Written;
using testsupport::WrittenOf;
using testsupport::Zeroed;
namespace node = testsupport::node;

namespace {

const _GUID kSystem = {0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
const _GUID kDevice = {0x21223344, 0x6566, 0x0003, {9, 9, 9, 9, 9, 9, 9, 9}};
const _GUID kDoor = {0x31223344, 0x7566, 0x0004, {8, 8, 8, 8, 8, 8, 8, 8}};
const _GUID kReader = MakeGuid(0x8F);
const _GUID kServer = MakeGuid(0x5E7);
const _GUID kAbsent = MakeGuid(0xDEAD);

class AcsMathodTest : public testsupport::PackageFixture {
protected:
    template <class Record>
    Record created() {
        return OnlyRecord<Record>(items(), 2);
    }
};

// The records of devices, doors and readers as their builders write them,
// in the builders' argument order; `mask` 0 for a create, 0xFFFFFFFF for a
// modify.
AcsDeviceRecord DeviceRecordOf(const _GUID& guid, const char* name, u32 value, const char* t1, const char* t2,
                               const char* index, const char* t4, const char* t5, const _GUID& system,
                               u32 mask = 0) {
    AcsDeviceRecord r = Zeroed<AcsDeviceRecord>();
    r.guid = guid;
    Put(r.name, name);
    r.deviceValue = value;
    Put(r.deviceText1, t1);
    Put(r.deviceText2, t2);
    Put(r.indexText, index);
    Put(r.deviceText4, t4);
    r.systemGUID = system;
    Put(r.deviceText5, t5);
    r.fieldMask = mask;
    return r;
}

AcsDoorRecord DoorRecordOf(const _GUID& guid, const char* name, const char* index, const char* text,
                           const _GUID& device, u32 mask = 0) {
    AcsDoorRecord r = Zeroed<AcsDoorRecord>();
    r.guid = guid;
    Put(r.name, name);
    r.deviceGUID = device;
    Put(r.indexText, index);
    Put(r.doorText, text);
    r.fieldMask = mask;
    return r;
}

AcsReaderRecord ReaderRecordOf(const _GUID& guid, const char* name, const char* index, const char* t1,
                               u32 value, const char* t2, const _GUID& door, u32 mask = 0) {
    AcsReaderRecord r = Zeroed<AcsReaderRecord>();
    r.guid = guid;
    Put(r.name, name);
    r.doorGUID = door;
    Put(r.indexText, index);
    Put(r.readerText1, t1);
    r.readerValue = value;
    Put(r.readerText2, t2);
    r.fieldMask = mask;
    return r;
}

// ---- creates ----

TEST_F(AcsMathodTest, SystemCreateWritesItsFieldsAndATimeGuid) {
    const _GUID system = AcsSystemMathod::Create(&pack, "gate", 0x9999, "res", kServer);
    ASSERT_NE(system, GUID_NULL);
    AcsSystemRecord expected = Zeroed<AcsSystemRecord>();
    expected.guid = system;
    Put(expected.name, "gate");
    expected.protocolType = 0x9999;  // stored unchecked
    Put(expected.resource, "res");
    expected.localServerGUID = kServer;
    EXPECT_TRUE(SameBytes(created<AcsSystemRecord>(), expected));

    pack.Clear();
    const std::string longText(300, 't');
    AcsSystemMathod::Create(&pack, longText.c_str(), 0x801, nullptr, kServer);
    const AcsSystemRecord cut = created<AcsSystemRecord>();
    EXPECT_EQ(std::string(cut.name), longText.substr(0, 255));
    EXPECT_EQ(cut.ip[0], 0);
    EXPECT_EQ(cut.resource[0], 0);  // a null resource is stored empty
}

TEST_F(AcsMathodTest, ChildCreatesWriteTheirFieldsWithAGuidFromParentAndIndex) {
    const _GUID device = AcsDeviceMathod::Create(&pack, "ctl", 7, "t1", "t2", "12", "t4", "t5", kSystem);
    EXPECT_TRUE(SameBytes(created<AcsDeviceRecord>(),
                          DeviceRecordOf(device, "ctl", 7, "t1", "t2", "12", "t4", "t5", kSystem)));

    pack.Clear();
    const _GUID door = AcsDoorMathod::Create(&pack, "door", "3", "dt", kDevice);
    EXPECT_TRUE(SameBytes(created<AcsDoorRecord>(), DoorRecordOf(door, "door", "3", "dt", kDevice)));

    pack.Clear();
    const _GUID reader = AcsReaderMathod::Create(&pack, "rd", "2", "r1", 0xABCD, "r2", kDoor);
    EXPECT_TRUE(
        SameBytes(created<AcsReaderRecord>(), ReaderRecordOf(reader, "rd", "2", "r1", 0xABCD, "r2", kDoor)));

    for (const auto& [guid, parent, index] :
         {std::tuple<_GUID, _GUID, u16>{device, kSystem, 12}, {door, kDevice, 3}, {reader, kDoor, 2}}) {
        EXPECT_EQ(+guid.Data1, +parent.Data1);  // copies: the fields of a packed GUID
        EXPECT_EQ(+guid.Data2, +parent.Data2);
        EXPECT_EQ(+guid.Data3, +index);
    }
}

TEST_F(AcsMathodTest, IndexTextsReadAsADecimalCutToSixteenBits) {
    struct Case {
        const char* text;
        u16 index;
        const char* stored;
    };
    const std::string longIndex = "5" + std::string(80, '0');  // overflows strtol
    const Case cases[] = {
        {"12", 12, "12"},     {"70000", 4464, "70000"},
        {"-1", 65535, "-1"},  {"door7", 0, "door7"},
        {" 42x", 42, " 42x"}, {"", 0, ""},
        {nullptr, 0, ""},     {longIndex.c_str(), 65535, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "null" : c.text);
        EXPECT_EQ(AcsIndexOf(c.text), c.index);
        pack.Clear();
        const _GUID door = AcsDoorMathod::Create(&pack, "d", c.text, "x", kDevice);
        EXPECT_EQ(+door.Data3, +c.index);
        const AcsDoorRecord r = created<AcsDoorRecord>();
        EXPECT_EQ(std::string(r.indexText), c.stored ? std::string(c.stored) : longIndex.substr(0, 63));
    }
}

TEST_F(AcsMathodTest, DefaultNamesForNullOrEmptyShareTheCounterAndSkipTreeNames) {
    const u32 c = g_defaultNameCounter;
    auto name = [](const char* kind, u32 n) { return std::string(kind) + "_" + std::to_string(n); };
    testsupport::SeedNode(node::kAcsDoor, MakeGuid(0x42), kDevice, name("AcsDoor", c + 2).c_str());
    // A node of another kind with that name does not count.
    testsupport::SeedNode(node::kAcsReader, MakeGuid(0x43), kDoor, name("AcsDoor", c + 1).c_str());

    AcsSystemMathod::Create(&pack, nullptr, 0x801, "", kServer);
    AcsDoorMathod::Create(&pack, "", "1", "", kDevice);
    AcsDoorMathod::Create(&pack, nullptr, "2", "", kDevice);
    AcsDeviceMathod::Create(&pack, "", 0, "", "", "1", "", "", kSystem);
    AcsReaderMathod::Create(&pack, "Named", "1", "", 0, "", kDoor);
    AcsReaderMathod::Create(&pack, nullptr, "2", "", 0, "", kDoor);

    std::vector<std::string> names;
    for (const ConfigItem& item : items())
        names.push_back(reinterpret_cast<const char*>(item.pBuf + 32 + 16));
    const std::vector<std::string> expected = {name("AcsSystem", c),
                                               name("AcsDoor", c + 1),
                                               name("AcsDoor", c + 3),
                                               name("AcsDevice", c + 4),
                                               "Named",
                                               name("AcsReader", c + 5)};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(g_defaultNameCounter, c + 6);
}

TEST_F(AcsMathodTest, CreatesWithoutParentOrPackageAppendNothing) {
    const u32 counter = g_defaultNameCounter;
    EXPECT_EQ(AcsDeviceMathod::Create(&pack, nullptr, 0, "", "", "1", "", "", GUID_NULL), GUID_NULL);
    EXPECT_EQ(AcsDoorMathod::Create(&pack, nullptr, "1", "", GUID_NULL), GUID_NULL);
    EXPECT_EQ(AcsReaderMathod::Create(&pack, nullptr, "1", "", 0, "", GUID_NULL), GUID_NULL);
    EXPECT_EQ(AcsSystemMathod::Create(nullptr, nullptr, 0x801, "", kServer), GUID_NULL);
    EXPECT_EQ(AcsDeviceMathod::Create(nullptr, nullptr, 0, "", "", "1", "", "", kSystem), GUID_NULL);
    EXPECT_EQ(AcsDoorMathod::Create(nullptr, nullptr, "1", "", kDevice), GUID_NULL);
    EXPECT_EQ(AcsReaderMathod::Create(nullptr, nullptr, "1", "", 0, "", kDoor), GUID_NULL);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(g_defaultNameCounter, counter);
}

// ---- system setters ----

std::vector<SetterPair<AcsSystemRecord>> SystemSetterPairs() {
    using namespace AcsSystemMathod;
    return {
        {"ip and port", [](CWexlor* p, const _GUID& g) { return SetIPPort(p, g, "10.0.0.9", 8000); },
         [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, "10.0.0.9", 8000); },
         [](AcsSystemRecord& r) {
             Put(r.ip, "10.0.0.9");
             r.port = 8000;
         },
         0x2},
        {"null ip keeps it", [](CWexlor* p, const _GUID& g) { return SetIPPort(p, g, nullptr, 81); },
         [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, nullptr, 81); },
         [](AcsSystemRecord& r) { r.port = 81; }, 0x2},
        {"account and text",
         [](CWexlor* p, const _GUID& g) { return SetUserPassword(p, g, "admin", "pw", "res"); },
         [](CWexlor* p, const _GUID& g) { return SetUserPasswordInPack(p, g, "admin", "pw", "res"); },
         [](AcsSystemRecord& r) {
             Put(r.userName, "admin");
             Put(r.password, "pw");
             Put(r.resource, "res");
         },
         0x4},
        {"text only, into resource",
         [](CWexlor* p, const _GUID& g) { return SetUserPassword(p, g, nullptr, nullptr, "only"); },
         [](CWexlor* p, const _GUID& g) { return SetUserPasswordInPack(p, g, nullptr, nullptr, "only"); },
         [](AcsSystemRecord& r) { Put(r.resource, "only"); }, 0x4},
    };
}

TEST_F(AcsMathodTest, SystemNodeTreeSettersWriteTheStoredRecordWithTheirMask) {
    const AcsSystemRecord stored = Patterned<AcsSystemRecord>(kSystem);
    testsupport::SeedStored(node::kAcsSystem, stored, "sys");
    std::vector<SetterCase<AcsSystemRecord>> cases =
        testsupport::VariantOf(SystemSetterPairs(), Variant::NodeTree);
    const std::string longText(300, 'n');
    const std::vector<SetterCase<AcsSystemRecord>> treeOnly = {
        {"name", [](CWexlor* p, const _GUID& g) { return AcsSystemMathod::SetName(p, g, "renamed"); },
         [](AcsSystemRecord& r) { Put(r.name, "renamed"); }, 0x1},
        {"empty name", [](CWexlor* p, const _GUID& g) { return AcsSystemMathod::SetName(p, g, ""); },
         [](AcsSystemRecord& r) { Put(r.name, ""); }, 0x1},
        {"resource cut to 255",
         [&longText](CWexlor* p, const _GUID& g) {
             return AcsSystemMathod::SetResource(p, g, longText.c_str());
         },
         [&longText](AcsSystemRecord& r) { Put(r.resource, longText.c_str()); },
         0x80},
        {"lowest type",
         [](CWexlor* p, const _GUID& g) { return AcsSystemMathod::SetProtocolType(p, g, 0x801); },
         [](AcsSystemRecord& r) { r.protocolType = 0x801; }, 0x20},
        {"highest type",
         [](CWexlor* p, const _GUID& g) { return AcsSystemMathod::SetProtocolType(p, g, 0x8FE); },
         [](AcsSystemRecord& r) { r.protocolType = 0x8FE; }, 0x20},
    };
    cases.insert(cases.end(), treeOnly.begin(), treeOnly.end());
    testsupport::RunNodeTreeSetters({535, 744}, AcsSystemMathod::kFamily, pack, kSystem, stored, cases);
}

TEST_F(AcsMathodTest, SystemInPackSettersEditTheCreateRecord) {
    const _GUID system = AcsSystemMathod::Create(&pack, "sys", 0x801, "r", kServer);
    AcsSystemRecord before = *AcsSystemMathod::kFamily.FindInPack(&pack, system);
    Put(before.ip, "1.2.3.4");
    Put(before.userName, "u");
    Put(before.password, "p");
    testsupport::RunInPackSetters(AcsSystemMathod::kFamily, pack, system, before,
                                  testsupport::VariantOf(SystemSetterPairs(), Variant::InPack));
}

TEST_F(AcsMathodTest, SystemSettersRefuseBadTypesNullTextsNewOrAbsentSystemsAndNoPackage) {
    using namespace AcsSystemMathod;
    testsupport::SeedStored(node::kAcsSystem, Patterned<AcsSystemRecord>(kSystem), "sys");
    const _GUID made = Create(&pack, "new", 0x801, "", kServer);
    std::vector<Refusal> refusals = {
        {"type 0x800", [](CWexlor* p) { return SetProtocolType(p, kSystem, 0x800); }},
        {"type 0x8FF", [](CWexlor* p) { return SetProtocolType(p, kSystem, 0x8FF); }},
        {"null name", [](CWexlor* p) { return SetName(p, kSystem, nullptr); }},
        {"null resource", [](CWexlor* p) { return SetResource(p, kSystem, nullptr); }},
        {"name of a new system", [made](CWexlor* p) { return SetName(p, made, "x"); }},
        {"type of a new system", [made](CWexlor* p) { return SetProtocolType(p, made, 0x802); }},
        {"in-package address of a stored system",
         [](CWexlor* p) { return SetIPPortInPack(p, kSystem, "1.1.1.1", 1); }},
    };
    const auto absent = testsupport::WithoutRecord(
        testsupport::VariantOf(SystemSetterPairs(), Variant::NodeTree), kAbsent, kSystem);
    refusals.insert(refusals.end(), absent.begin(), absent.end());
    refusals.push_back({"resource, no record", [](CWexlor* p) { return SetResource(p, kAbsent, "r"); }});
    testsupport::RunRefusals(pack, refusals);
}

// ---- whole-record modifies ----

TEST_F(AcsMathodTest, ModifiesReplaceEveryFieldButTheGuidWithTheWholeMask) {
    testsupport::SeedStored(node::kAcsDevice, Patterned<AcsDeviceRecord>(kDevice), "dev", kSystem);
    testsupport::SeedStored(node::kAcsDoor, Patterned<AcsDoorRecord>(kDoor), "door", kDevice);
    testsupport::SeedStored(node::kAcsReader, Patterned<AcsReaderRecord>(kReader), "rd", kDoor);
    const _GUID otherParent = MakeGuid(0x0B);

    ASSERT_TRUE(AcsDeviceMathod::Modify(&pack, kDevice, "", 5, "a", "b", "99", "d", "e", otherParent));
    // The empty name stays empty; the GUID is not derived again from the new index.
    EXPECT_TRUE(SameBytes(OnlyRecord<AcsDeviceRecord>(items(), 4),
                          DeviceRecordOf(kDevice, "", 5, "a", "b", "99", "d", "e", otherParent, 0xFFFFFFFF)));

    pack.Clear();
    ASSERT_TRUE(AcsDoorMathod::Modify(&pack, kDoor, "front", "4", "text", otherParent));
    EXPECT_TRUE(SameBytes(OnlyRecord<AcsDoorRecord>(items(), 4),
                          DoorRecordOf(kDoor, "front", "4", "text", otherParent, 0xFFFFFFFF)));

    pack.Clear();
    ASSERT_TRUE(AcsReaderMathod::Modify(&pack, kReader, "in", "1", "x", 3, "y", otherParent));
    EXPECT_TRUE(SameBytes(OnlyRecord<AcsReaderRecord>(items(), 4),
                          ReaderRecordOf(kReader, "in", "1", "x", 3, "y", otherParent, 0xFFFFFFFF)));
}

TEST_F(AcsMathodTest, ModifiesRefuseNullTextsAbsentOrNewNodesAndNoPackage) {
    testsupport::SeedStored(node::kAcsDevice, Patterned<AcsDeviceRecord>(kDevice), "dev", kSystem);
    testsupport::SeedStored(node::kAcsDoor, Patterned<AcsDoorRecord>(kDoor), "door", kDevice);
    testsupport::SeedStored(node::kAcsReader, Patterned<AcsReaderRecord>(kReader), "rd", kDoor);
    const _GUID newDoor = AcsDoorMathod::Create(&pack, "new", "9", "", kDevice);
    const char* const n = nullptr;
    testsupport::RunRefusals(
        pack, {
                  {"device null name",
                   [=](CWexlor* p) {
                       return AcsDeviceMathod::Modify(p, kDevice, n, 0, "", "", "", "", "", kSystem);
                   }},
                  {"device null text5",
                   [=](CWexlor* p) {
                       return AcsDeviceMathod::Modify(p, kDevice, "", 0, "", "", "", "", n, kSystem);
                   }},
                  {"door null index",
                   [=](CWexlor* p) { return AcsDoorMathod::Modify(p, kDoor, "d", n, "", kDevice); }},
                  {"reader null text2",
                   [=](CWexlor* p) { return AcsReaderMathod::Modify(p, kReader, "r", "", "", 0, n, kDoor); }},
                  {"absent device",
                   [](CWexlor* p) {
                       return AcsDeviceMathod::Modify(p, kAbsent, "", 0, "", "", "", "", "", kSystem);
                   }},
                  {"absent door",
                   [](CWexlor* p) { return AcsDoorMathod::Modify(p, kAbsent, "d", "", "", kDevice); }},
                  {"absent reader",
                   [](CWexlor* p) { return AcsReaderMathod::Modify(p, kAbsent, "r", "", "", 0, "", kDoor); }},
                  {"door created in the package",
                   [=](CWexlor* p) { return AcsDoorMathod::Modify(p, newDoor, "d", "", "", kDevice); }},
                  {"no package",
                   [](CWexlor*) { return AcsDoorMathod::Modify(nullptr, kDoor, "d", "", "", kDevice); }},
              });
}

// ---- deletes ----

// A node of the tree holding every cleanup a delete may write: a schedule,
// an owner server, an alarm, a trigger and a hot spot pointing at it. The
// GUIDs of those derive from the node's Data1.
struct Seeded {
    _GUID guid;
    _GUID schedule, server, alarm, trigger, map, spot;
};

Seeded SeedWithEverything(const _GUID& guid) {
    const u32 base = guid.Data1 << 4;
    Seeded s{guid,
             MakeGuid(base + 1),
             MakeGuid(base + 2),
             MakeGuid(base + 3),
             MakeGuid(base + 4),
             MakeGuid(base + 5),
             MakeGuid(base + 6)};
    testsupport::SeedServer(s.server, CTypeCheck::NODE_JSU_SERVER);
    NODESTORE_AddRelation(guid, nodekeys::kOwnerServers, s.server);
    NODESTORE_SetAlarmTypeSchedule(guid, 5, s.schedule);
    testsupport::SeedLinkage(LinkageRole::Alarm, guid, s.alarm);
    testsupport::SeedLinkage(LinkageRole::Trigger, guid, s.trigger);
    testsupport::SeedStored(node::kEMap, Patterned<EMapRecord>(s.map), "map");
    testsupport::SeedStored(node::kHotSpot, Patterned<HotSpotRecord>(s.spot), "spot", s.map);
    NODESTORE_SetTarget(s.spot, guid);
    return s;
}

std::vector<Written> Schedules(const Seeded& s) { return {{540, 3, s.guid}}; }
std::vector<Written> HotSpots(const Seeded& s) {
    return {{524, 3, s.map}, {1026, 3, s.spot}};
}
std::vector<Written> Alarms(const Seeded& s) {
    return {{1537, 3, s.alarm}, {1537, 3, s.trigger}};
}
std::vector<Written> Ending(const Seeded& s, u32 itemType) {
    return {{524, 3, s.server}, {itemType, 3, s.guid}};
}

void Add(std::vector<Written>& to, const std::vector<Written>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

TEST_F(AcsMathodTest, SystemDeleteRunsDownDevicesDoorsAndReadersInTreeOrder) {
    const _GUID system = MakeGuid(0x80), device[2] = {MakeGuid(0xD1), MakeGuid(0xD2)},
                door[2] = {MakeGuid(0x21), MakeGuid(0x22)}, reader[2] = {MakeGuid(0x31), MakeGuid(0x32)};
    testsupport::SeedStored(node::kAcsSystem, Patterned<AcsSystemRecord>(system), "sys");
    const Seeded sys = SeedWithEverything(system);
    std::vector<Written> expected = Schedules(sys);
    Add(expected, Alarms(sys));  // the system's hot spots stay
    for (int i = 0; i < 2; ++i) {
        testsupport::SeedStored(node::kAcsDevice, Patterned<AcsDeviceRecord>(device[i]), "dev", system);
        testsupport::SeedStored(node::kAcsDoor, Patterned<AcsDoorRecord>(door[i]), "door", device[i]);
        testsupport::SeedStored(node::kAcsReader, Patterned<AcsReaderRecord>(reader[i]), "rd", door[i]);
        const Seeded dev = SeedWithEverything(device[i]), dr = SeedWithEverything(door[i]),
                     rd = SeedWithEverything(reader[i]);
        Add(expected, Schedules(dev));  // the device's alarms, triggers and hot spots stay
        for (const Seeded* s : {&dr, &rd}) {
            Add(expected, Schedules(*s));
            Add(expected, HotSpots(*s));
            Add(expected, Alarms(*s));
        }
        Add(expected, Ending(rd, 538u));
        Add(expected, Ending(dr, 537u));
        Add(expected, Ending(dev, 536u));
    }
    Add(expected, Ending(sys, 535u));

    ASSERT_TRUE(AcsSystemMathod::Delete(&pack, system));
    EXPECT_EQ(WrittenOf(items()), expected);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AcsMathodTest, DeletesOfNodesNotInTheTreeAppendNothing) {
    testsupport::SeedNode(node::kAcsDoor, kDoor, kDevice);
    struct Case {
        const char* what;
        bool (*remove)(CWexlor*, const _GUID&);
        _GUID guid;
    };
    const Case cases[] = {
        {"system", AcsSystemMathod::Delete, kAbsent},         {"device", AcsDeviceMathod::Delete, kAbsent},
        {"door as a device", AcsDeviceMathod::Delete, kDoor}, {"door", AcsDoorMathod::Delete, kAbsent},
        {"reader", AcsReaderMathod::Delete, kAbsent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.remove(&pack, c.guid));
    }
    EXPECT_FALSE(AcsDoorMathod::Delete(nullptr, kDoor));
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

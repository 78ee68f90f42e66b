#include "DeviceMathod.h"

#include "ConfigMathod.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Put;
using testsupport::ReadHeader;
using testsupport::Refusal;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SeedDevice;
using SetterCase = testsupport::SetterCase<DeviceRecord>;
const auto Patterned = testsupport::Patterned<DeviceRecord>;

namespace {

const _GUID kArea = MakeGuid(0xA1, 1, 2, 3);
const _GUID kServer = MakeGuid(0xB2, 4, 5, 6);
const _GUID kSop = MakeGuid(0xC3, 7, 8, 9);
const _GUID kStoredDevice = MakeGuid(0xD4, 0x10, 0x20, 0x30);
const _GUID kOtherGuid = MakeGuid(0xE5, 0x11, 0x22, 0x33);

class DeviceMathodTest : public testsupport::PackageFixture {
protected:
    static DeviceRecord RecordOf(const ConfigItem& item) { return RecordAt<DeviceRecord>(item); }
};

std::string UtcText(time_t t) {
    struct tm fields;
    gmtime_r(&t, &fields);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &fields);
    return text;
}

TEST_F(DeviceMathodTest, CreateWritesTheRecordWithUtcTimeUnderAnyZone) {
    const char* savedTz = std::getenv("TZ");
    const std::string saved = savedTz ? savedTz : "";
    setenv("TZ", "CST-8", 1);
    tzset();

    const time_t before = testsupport::WallSeconds();
    const _GUID made = DeviceMathod::Create(&pack, "Gate", 0x10C, kArea, kServer, kSop);
    const time_t after = testsupport::WallSeconds();

    if (savedTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    ASSERT_NE(made, GUID_NULL);
    EXPECT_GE(made.Data1, static_cast<u32>(before));  // time-stamped
    EXPECT_LE(made.Data1, static_cast<u32>(after));
    EXPECT_LT(made.Data2, 1000);

    ASSERT_EQ(items().size(), 1u);
    const ConfigItem item = items().front();
    const ConfigItemHeader h = ReadHeader(item.pBuf);
    EXPECT_TRUE(testsupport::IsOneRecord(h, 513u, 2, 8976u));

    const DeviceRecord written = RecordOf(item);
    const std::string createTime(written.createTime);
    EXPECT_EQ(createTime.size(), 19u);
    std::set<std::string> utcTexts;
    for (time_t t = before; t <= after; ++t) utcTexts.insert(UtcText(t));
    EXPECT_EQ(utcTexts.count(createTime), 1u) << createTime;

    DeviceRecord expected;
    std::memset(&expected, 0, sizeof(expected));
    expected.guid = made;
    Put(expected.name, "Gate");
    expected.deviceType = 0x10C;
    expected.areaGUID = kArea;
    expected.serverGUID = kServer;
    expected.sopGUID = kSop;
    std::memcpy(expected.createTime, written.createTime, sizeof(expected.createTime));
    EXPECT_TRUE(SameBytes(written, expected));  // mask 0, all else zero
}

TEST_F(DeviceMathodTest, DefaultNamesCountOnAndSkipNamesOfTreeDevices) {
    const u32 c = g_defaultNameCounter;
    auto name = [](u32 n) { return "Device_" + std::to_string(n); };
    DeviceRecord taken = Patterned(kStoredDevice);
    SeedDevice(taken, name(c + 2).c_str());
    // A node of another family with a default-looking name does not count.
    testsupport::SeedNode(testsupport::node::kArea, kOtherGuid, GUID_NULL, name(c + 1).c_str());

    DeviceMathod::Create(&pack, nullptr, 0x101, kArea, kServer, GUID_NULL);
    DeviceMathod::Create(&pack, "", 0x101, kArea, kServer, GUID_NULL);
    DeviceMathod::Create(&pack, "Named", 0x101, kArea, kServer, GUID_NULL);
    DeviceMathod::Create(&pack, nullptr, 0x101, kArea, kServer, GUID_NULL);

    std::vector<std::string> names;
    for (const ConfigItem& item : items()) names.push_back(RecordOf(item).name);
    const std::vector<std::string> expected = {name(c), name(c + 1), "Named", name(c + 3)};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(g_defaultNameCounter, c + 4);
}

TEST_F(DeviceMathodTest, LongNameIsCutTo255) {
    const std::string longName(300, 'n');
    DeviceMathod::Create(&pack, longName.c_str(), 0x101, kArea, kServer, GUID_NULL);
    ASSERT_EQ(items().size(), 1u);
    const DeviceRecord r = RecordOf(items().front());
    EXPECT_EQ(std::string(r.name), longName.substr(0, 255));
    EXPECT_EQ(r.ipAddress[0], 0);  // next field untouched
}

// ---- setters: one table of the node-tree variants, one of the in-package ones ----

const _GUID kGbGuid = MakeGuid(0x6B, 1, 1, 1);

std::vector<SetterCase> NodeTreeSetters() {
    using namespace DeviceMathod;
    return {
        {"SetName", [](CWexlor* p, const _GUID& g) { return SetName(p, g, "Lobby"); },
         [](DeviceRecord& r) { Put(r.name, "Lobby"); }, 0x1},
        {"SetIPPort", [](CWexlor* p, const _GUID& g) { return SetIPPort(p, g, "10.0.0.9", 8000, "backup"); },
         [](DeviceRecord& r) {
             Put(r.ipAddress, "10.0.0.9");
             r.port = 8000;
             Put(r.secondAddress, "backup");
         },
         0x2},
        {"SetIPPort null address changes only the port",
         [](CWexlor* p, const _GUID& g) { return SetIPPort(p, g, nullptr, 8000, nullptr); },
         [](DeviceRecord& r) { r.port = 8000; }, 0x2},
        {"SetIPPort as serial number keeps secondAddress",
         [](CWexlor* p, const _GUID& g) { return SetIPPort(p, g, "SN0042", 0, nullptr); },
         [](DeviceRecord& r) {
             Put(r.ipAddress, "SN0042");
             r.port = 0;
         },
         0x2},
        {"SetUserPassword", [](CWexlor* p, const _GUID& g) { return SetUserPassword(p, g, "admin", "pw"); },
         [](DeviceRecord& r) {
             Put(r.userName, "admin");
             Put(r.password, "pw");
         },
         0x4},
        {"SetUserPassword null user keeps it",
         [](CWexlor* p, const _GUID& g) { return SetUserPassword(p, g, nullptr, ""); },
         [](DeviceRecord& r) { Put(r.password, ""); }, 0x4},
        {"SetManufacturer", [](CWexlor* p, const _GUID& g) { return SetManufacturer(p, g, 7); },
         [](DeviceRecord& r) { r.manufacturer = 7; }, 0x4000},
        {"SetHighestLiveStream keeps one byte",
         [](CWexlor* p, const _GUID& g) { return SetHighestLiveStream(p, g, 0x102); },
         [](DeviceRecord& r) { r.highestLiveStream = 0x02; }, 0x80},
        {"SetModelVersion", [](CWexlor* p, const _GUID& g) { return SetModelVersion(p, g, "IPC-1", "2.0"); },
         [](DeviceRecord& r) {
             Put(r.model, "IPC-1");
             Put(r.version, "2.0");
         },
         0x80},
        {"SetGB28181Info keeps gat1400Id",
         [](CWexlor* p, const _GUID& g) {
             return SetGB28181Info(p, g, "3402", "3403", "3404", "text", kGbGuid);
         },
         [](DeviceRecord& r) {
             Put(r.gb28181Id, "3402");
             Put(r.upperGB28181Id, "3403");
             Put(r.upperGAT1400Id, "3404");
             Put(r.gb28181Text, "text");
             r.gb28181GUID = kGbGuid;
         },
         0x80},
        {"SetAppendInfo", [](CWexlor* p, const _GUID& g) { return SetAppendInfo(p, g, "<a/>"); },
         [](DeviceRecord& r) { Put(r.appendInfo, "<a/>"); }, 0x10},
        {"SetType", [](CWexlor* p, const _GUID& g) { return SetType(p, g, 0x10C); },
         [](DeviceRecord& r) { r.deviceType = 0x10C; }, 0x20},
        {"SetArea", [](CWexlor* p, const _GUID& g) { return SetArea(p, g, kArea); },
         [](DeviceRecord& r) { r.areaGUID = kArea; }, 0x100},
        {"SetSop", [](CWexlor* p, const _GUID& g) { return SetSop(p, g, kSop); },
         [](DeviceRecord& r) { r.sopGUID = kSop; }, 0x40000},
        {"SetUpperGB28181Id", [](CWexlor* p, const _GUID& g) { return SetUpperGB28181Id(p, g, "up-gb"); },
         [](DeviceRecord& r) { Put(r.upperGB28181Id, "up-gb"); }, 0x80000},
        {"SetUpperGAT1400Id", [](CWexlor* p, const _GUID& g) { return SetUpperGAT1400Id(p, g, "up-gat"); },
         [](DeviceRecord& r) { Put(r.upperGAT1400Id, "up-gat"); }, 0x1000000},
        {"SetGAT1400Id", [](CWexlor* p, const _GUID& g) { return SetGAT1400Id(p, g, "gat"); },
         [](DeviceRecord& r) { Put(r.gat1400Id, "gat"); }, 0x2000000},
        {"SetProperty",
         [](CWexlor* p, const _GUID& g) {
             DeviceRecord old;
             return SetProperty(p, g, 3, 2, 1, &old);
         },
         [](DeviceRecord& r) {
             r.channelCount = 3;
             r.sensorCount = 2;
             r.alarmOutCount = 1;
         },
         0x40},
    };
}

std::vector<SetterCase> InPackSetters() {
    using namespace DeviceMathod;
    return {
        {"SetIPPortInPack",
         [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, "10.0.0.9", 8000, "b"); },
         [](DeviceRecord& r) {
             Put(r.ipAddress, "10.0.0.9");
             r.port = 8000;
             Put(r.secondAddress, "b");
         },
         0},
        {"SetIPPortInPack null address changes only the port",
         [](CWexlor* p, const _GUID& g) { return SetIPPortInPack(p, g, nullptr, 81, nullptr); },
         [](DeviceRecord& r) { r.port = 81; }, 0},
        {"SetUserPasswordInPack null password keeps it",
         [](CWexlor* p, const _GUID& g) { return SetUserPasswordInPack(p, g, "admin", nullptr); },
         [](DeviceRecord& r) { Put(r.userName, "admin"); }, 0},
        {"SetManufacturerInPack", [](CWexlor* p, const _GUID& g) { return SetManufacturerInPack(p, g, 9); },
         [](DeviceRecord& r) { r.manufacturer = 9; }, 0},
        {"SetHighestLiveStreamInPack",
         [](CWexlor* p, const _GUID& g) { return SetHighestLiveStreamInPack(p, g, 0x1FF); },
         [](DeviceRecord& r) { r.highestLiveStream = 0xFF; }, 0},
        {"SetModelVersionInPack",
         [](CWexlor* p, const _GUID& g) { return SetModelVersionInPack(p, g, "", "3.1"); },
         [](DeviceRecord& r) {
             Put(r.model, "");
             Put(r.version, "3.1");
         },
         0},
        {"SetGB28181InfoInPack writes gat1400Id",
         [](CWexlor* p, const _GUID& g) {
             return SetGB28181InfoInPack(p, g, "3402", "gat", "3403", "3404", "text", kGbGuid);
         },
         [](DeviceRecord& r) {
             Put(r.gb28181Id, "3402");
             Put(r.gat1400Id, "gat");
             Put(r.upperGB28181Id, "3403");
             Put(r.upperGAT1400Id, "3404");
             Put(r.gb28181Text, "text");
             r.gb28181GUID = kGbGuid;
         },
         0},
        {"SetAppendInfoInPack", [](CWexlor* p, const _GUID& g) { return SetAppendInfoInPack(p, g, "<b/>"); },
         [](DeviceRecord& r) { Put(r.appendInfo, "<b/>"); }, 0},
        {"SetPropertyInPack",
         [](CWexlor* p, const _GUID& g) {
             DeviceRecord old;
             return SetPropertyInPack(p, g, 4, 5, 6, &old);
         },
         [](DeviceRecord& r) {
             r.channelCount = 4;
             r.sensorCount = 5;
             r.alarmOutCount = 6;
         },
         0},
    };
}

TEST_F(DeviceMathodTest, NodeTreeSettersAppendTheStoredRecordWithOneGroupChanged) {
    const DeviceRecord stored = Patterned(kStoredDevice);
    SeedDevice(stored);
    testsupport::RunNodeTreeSetters({513, 476}, DeviceMathod::kFamily, pack, kStoredDevice, stored, NodeTreeSetters());
}

TEST_F(DeviceMathodTest, InPackSettersEditTheCreateRecordAndAppendNothing) {
    const _GUID made = DeviceMathod::Create(&pack, "Cam", 0x101, kArea, kServer, kSop);
    // Every field non-zero, mask included.
    testsupport::RunInPackSetters(DeviceMathod::kFamily, pack, made, Patterned(made), InPackSetters());
}

// Every text at its bound: size - 1 characters, then NUL.
TEST_F(DeviceMathodTest, TextsAreCutToTheirFields) {
    using namespace DeviceMathod;
    SeedDevice(Patterned(kStoredDevice));
    const std::string longText(5000, 'x');
    const char* t = longText.c_str();
    struct Case {
        const char* field;
        std::function<bool(CWexlor*)> set;
        size_t offset;
        size_t size;
    };
    const _GUID& g = kStoredDevice;
    const std::vector<Case> cases = {
        {"name", [&](CWexlor* p) { return SetName(p, g, t); }, offsetof(DeviceRecord, name), 256},
        {"ipAddress", [&](CWexlor* p) { return SetIPPort(p, g, t, 1, t); }, offsetof(DeviceRecord, ipAddress),
         64},
        {"secondAddress", [&](CWexlor* p) { return SetIPPort(p, g, t, 1, t); },
         offsetof(DeviceRecord, secondAddress), 96},
        {"userName", [&](CWexlor* p) { return SetUserPassword(p, g, t, t); },
         offsetof(DeviceRecord, userName), 64},
        {"password", [&](CWexlor* p) { return SetUserPassword(p, g, t, t); },
         offsetof(DeviceRecord, password), 64},
        {"appendInfo", [&](CWexlor* p) { return SetAppendInfo(p, g, t); }, offsetof(DeviceRecord, appendInfo),
         4096},
        {"model", [&](CWexlor* p) { return SetModelVersion(p, g, t, t); }, offsetof(DeviceRecord, model), 64},
        {"version", [&](CWexlor* p) { return SetModelVersion(p, g, t, t); }, offsetof(DeviceRecord, version),
         64},
        {"gb28181Id", [&](CWexlor* p) { return SetGB28181Info(p, g, t, t, t, t, kGbGuid); },
         offsetof(DeviceRecord, gb28181Id), 64},
        {"upperGB28181Id", [&](CWexlor* p) { return SetGB28181Info(p, g, t, t, t, t, kGbGuid); },
         offsetof(DeviceRecord, upperGB28181Id), 64},
        {"gb28181Text", [&](CWexlor* p) { return SetGB28181Info(p, g, t, t, t, t, kGbGuid); },
         offsetof(DeviceRecord, gb28181Text), 1024},
        {"upperGAT1400Id", [&](CWexlor* p) { return SetUpperGAT1400Id(p, g, t); },
         offsetof(DeviceRecord, upperGAT1400Id), 21},
        {"gat1400Id", [&](CWexlor* p) { return SetGAT1400Id(p, g, t); }, offsetof(DeviceRecord, gat1400Id),
         21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        pack.Clear();
        ASSERT_TRUE(c.set(&pack));
        ASSERT_EQ(items().size(), 1u);
        const DeviceRecord r = RecordOf(items().front());
        const char* field = reinterpret_cast<const char*>(&r) + c.offset;
        EXPECT_EQ(std::string(field, c.size - 1), longText.substr(0, c.size - 1));
        EXPECT_EQ(field[c.size - 1], 0);
    }
}

TEST_F(DeviceMathodTest, SetPropertyCopiesTheRecordBeforeTheChange) {
    const DeviceRecord stored = Patterned(kStoredDevice);
    SeedDevice(stored);
    DeviceRecord old;
    std::memset(&old, 0, sizeof(old));
    ASSERT_TRUE(DeviceMathod::SetProperty(&pack, kStoredDevice, 3, 2, 1, &old));
    EXPECT_TRUE(SameBytes(old, stored));

    const _GUID made = DeviceMathod::Create(&pack, "Cam", 0x101, kArea, kServer, kSop);
    DeviceRecord* inPack = DeviceMathod::kFamily.FindInPack(&pack, made);
    ASSERT_NE(inPack, nullptr);
    inPack->channelCount = 8;
    const DeviceRecord before = *inPack;
    ASSERT_TRUE(DeviceMathod::SetPropertyInPack(&pack, made, 16, 4, 2, &old));
    EXPECT_TRUE(SameBytes(old, before));
    EXPECT_EQ(inPack->channelCount, 16);

    // No buffer for the old record: the counts are still written.
    EXPECT_TRUE(DeviceMathod::SetPropertyInPack(&pack, made, 1, 1, 1, nullptr));
    EXPECT_EQ(inPack->channelCount, 1);
}

TEST_F(DeviceMathodTest, SetTypeAcceptsOnlyEncodingDeviceTypes) {
    SeedDevice(Patterned(kStoredDevice));
    const struct {
        u32 type;
        bool accepted;
    } cases[] = {{0x100, false}, {0x101, true}, {0x1FE, true}, {0x1FF, false}, {0x300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        pack.Clear();
        EXPECT_EQ(DeviceMathod::SetType(&pack, kStoredDevice, c.type), c.accepted);
        EXPECT_EQ(items().size(), c.accepted ? 1u : 0u);
    }
}

// ---- failures ----

TEST_F(DeviceMathodTest, GetExistingNeedsAWholeDeviceRecord) {
    const DeviceRecord stored = Patterned(kStoredDevice);
    SeedDevice(stored);
    DeviceRecord out;
    ASSERT_TRUE(DeviceMathod::kFamily.ReadStored(kStoredDevice, &out));
    EXPECT_TRUE(SameBytes(out, stored));

    testsupport::SeedNode(testsupport::node::kDevice, MakeGuid(2));  // no record
    testsupport::SeedStored(testsupport::node::kDevice, MakeGuid(3),
                            testsupport::RecordBytes(MakeGuid(3), sizeof(DeviceRecord) - 1));
    // A device record on a node that is no device.
    NODESTORE_AddNode(MakeNodeSeed(MakeGuid(4), 131, "area", 513u, Patterned(MakeGuid(4))));

    for (u32 failing : {2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(failing);
        DeviceRecord untouched = stored;
        EXPECT_FALSE(DeviceMathod::kFamily.ReadStored(MakeGuid(failing), &untouched));
        EXPECT_TRUE(SameBytes(untouched, stored));
        EXPECT_FALSE(DeviceMathod::SetName(&pack, MakeGuid(failing), "x"));
    }
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DeviceMathodTest, SettersFailWithoutTheirRecord) {
    // A device created in this package is not in the tree; one only in the
    // tree is not in the package.
    SeedDevice(Patterned(kStoredDevice));
    const _GUID made = DeviceMathod::Create(&pack, "Cam", 0x101, kArea, kServer, kSop);
    testsupport::RunRefusals(pack, testsupport::WithoutRecord(NodeTreeSetters(), made, kStoredDevice));
    testsupport::RunRefusals(pack, testsupport::WithoutRecord(InPackSetters(), kStoredDevice, made));
    EXPECT_EQ(DeviceMathod::kFamily.FindInPack(nullptr, made), nullptr);

    const u32 counter = g_defaultNameCounter;
    EXPECT_EQ(DeviceMathod::Create(nullptr, nullptr, 0x101, kArea, kServer, kSop), GUID_NULL);
    EXPECT_EQ(g_defaultNameCounter, counter);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DeviceMathodTest, NullTextsAreRefusedWhereATextIsRequired) {
    using namespace DeviceMathod;
    SeedDevice(Patterned(kStoredDevice));
    const _GUID made = Create(&pack, "Cam", 0x101, kArea, kServer, kSop);
    const _GUID s = kStoredDevice;
    const char* const n = nullptr;
    const std::vector<Refusal> refusals = {
        {"SetName", [=](CWexlor* p) { return SetName(p, s, n); }},
        {"SetModelVersion model", [=](CWexlor* p) { return SetModelVersion(p, s, n, "v"); }},
        {"SetModelVersion version", [=](CWexlor* p) { return SetModelVersion(p, s, "m", n); }},
        {"SetGB28181Info id", [=](CWexlor* p) { return SetGB28181Info(p, s, n, "", "", "", kGbGuid); }},
        {"SetGB28181Info upper id", [=](CWexlor* p) { return SetGB28181Info(p, s, "", n, "", "", kGbGuid); }},
        {"SetGB28181Info upper gat",
         [=](CWexlor* p) { return SetGB28181Info(p, s, "", "", n, "", kGbGuid); }},
        {"SetGB28181Info text", [=](CWexlor* p) { return SetGB28181Info(p, s, "", "", "", n, kGbGuid); }},
        {"SetAppendInfo", [=](CWexlor* p) { return SetAppendInfo(p, s, n); }},
        {"SetUpperGB28181Id", [=](CWexlor* p) { return SetUpperGB28181Id(p, s, n); }},
        {"SetUpperGAT1400Id", [=](CWexlor* p) { return SetUpperGAT1400Id(p, s, n); }},
        {"SetGAT1400Id", [=](CWexlor* p) { return SetGAT1400Id(p, s, n); }},
        {"SetModelVersionInPack model", [=](CWexlor* p) { return SetModelVersionInPack(p, made, n, "v"); }},
        {"SetModelVersionInPack version", [=](CWexlor* p) { return SetModelVersionInPack(p, made, "m", n); }},
        {"SetGB28181InfoInPack id",
         [=](CWexlor* p) { return SetGB28181InfoInPack(p, made, n, "", "", "", "", kGbGuid); }},
        {"SetGB28181InfoInPack gat",
         [=](CWexlor* p) { return SetGB28181InfoInPack(p, made, "", n, "", "", "", kGbGuid); }},
        {"SetGB28181InfoInPack upper id",
         [=](CWexlor* p) { return SetGB28181InfoInPack(p, made, "", "", n, "", "", kGbGuid); }},
        {"SetGB28181InfoInPack upper gat",
         [=](CWexlor* p) { return SetGB28181InfoInPack(p, made, "", "", "", n, "", kGbGuid); }},
        {"SetGB28181InfoInPack text",
         [=](CWexlor* p) { return SetGB28181InfoInPack(p, made, "", "", "", "", n, kGbGuid); }},
    };
    testsupport::RunRefusals(pack, refusals);
}

TEST_F(DeviceMathodTest, InPackSetterOnADeleteItemReportsAndEdits) {
    const DeviceRecord deleted = Patterned(kOtherGuid);
    ConfigMathod::Append(&pack, &deleted, ITEM_TYPE_DEVICE, ITEM_OP_DELETE);
    EXPECT_TRUE(DeviceMathod::SetManufacturerInPack(&pack, kOtherGuid, 5));
    const std::vector<std::pair<std::string, int>> expected = {{"./ConfigMathod", 28}};
    EXPECT_EQ(Reports(), expected);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(RecordOf(items().front()).manufacturer, 5u);
}

}  // namespace

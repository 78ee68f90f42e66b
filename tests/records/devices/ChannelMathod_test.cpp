/*
 * Checks how channel records are created, changed and linked, by running CChannelMathod calls
 * against a seeded node store and reading back the items they leave in the package. Creates and
 * node-tree setters append items, whereas in-package setters edit a record that an earlier create
 * put there. Two setter tables pair each call with the edit expected on a known record, and shared
 * runners apply them for both the success and the failure cases. The append-info tests call the
 * merge directly on a plain buffer. Node store, package and report journal are shared state within
 * a test, so loops clear or reseed what the next round must not see.
 */
#include "ChannelMathod.h"

#include "ChannelAppendInfoHelp.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "NodeRelationMathod.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

using testsupport::Link;
using testsupport::MakeGuid;
using testsupport::Put;
using testsupport::ReadHeader;
using testsupport::Refusal;
using testsupport::Reports;
using testsupport::SameBytes;
using SetterCase = testsupport::SetterCase<ChannelRecord>;
namespace node = testsupport::node;
// Plain function pointers to the channel versions of the templates, so tests can call them without
// naming the record type.
const auto Patterned = testsupport::Patterned<ChannelRecord>;
const auto Zeroed = testsupport::Zeroed<ChannelRecord>;

namespace {

// All parts differ from each other, which shows what a create copies from the device GUID and what
// it replaces.
const _GUID kDevice = {0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
const _GUID kStored = MakeGuid(0xC4, 0x10, 0x20, 0x30);
const _GUID kOther = MakeGuid(0xE5, 0x11, 0x22, 0x33);
const _GUID kStorageA = MakeGuid(0x5707, 1);
const _GUID kStorageB = MakeGuid(0x5707, 2);
const _GUID kSchedule = MakeGuid(0x164, 1);
const _GUID kSchedule2 = MakeGuid(0x164, 2);

using Reported = testsupport::ReportList;

// A storage link item: (op, channel, storage); the reserved GUID must be null.
struct StorageLink {
    u16 op;
    _GUID channel;
    _GUID storage;
    // The reserved GUID is not part of the comparison; storageLinks checks it while reading.
    bool operator==(const StorageLink& o) const {
        return op == o.op && channel == o.channel && storage == o.storage;
    }
};

// GoogleTest finds this by name when a comparison fails. The first GUID field is enough to tell
// the test GUIDs apart, except for the two storages, which share it.
void PrintTo(const StorageLink& l, std::ostream* os) {
    *os << "{op" << l.op << " " << std::hex << l.channel.Data1 << " -> " << l.storage.Data1 << "}";
}

class ChannelMathodTest : public testsupport::PackageFixture {
protected:
    static ChannelRecord RecordOf(const ConfigItem& item) { return RecordAt<ChannelRecord>(item); }

    // A channel of no device holding `record`.
    static void SeedChannel(const ChannelRecord& record, const char* name = "Stored",
                            const testsupport::NodeFamily& family = node::kChannel) {
        // The null GUID stands for the device, so the setters under test get a channel that hangs
        // on none.
        testsupport::SeedChannel(GUID_NULL, record, name, family);
    }

    // Expects storage links and nothing else in the package; an item of another type fails the
    // checks on the header. The 48 bytes are three GUIDs of 16.
    std::vector<StorageLink> storageLinks() {
        std::vector<StorageLink> out;
        for (const ConfigItem& item : items()) {
            const ConfigItemHeader h = ReadHeader(item.pBuf);
            EXPECT_EQ(h.type, 526u);
            EXPECT_EQ(h.dataLen, 48u);
            ChannelStorageLinkRecord r;
            // The data starts 32 bytes into the buffer, after the item header. Copying it out
            // avoids reading the struct from an address that may not be aligned for it.
            std::memcpy(&r, item.pBuf + 32, sizeof(r));
            EXPECT_EQ(r.reservedGUID, GUID_NULL);
            out.push_back({h.op, r.channelGUID, r.storageGUID});
        }
        return out;
    }
};

// Everything but GUID, address and port is zero, so a create that picked up another device field
// would show nothing unexpected in the record; the tests depend on these three alone.
DeviceRecord AddressedDevice(const char* address, u16 port) {
    DeviceRecord d;
    std::memset(&d, 0, sizeof(d));
    d.guid = kDevice;
    Put(d.ipAddress, address);
    d.port = port;
    return d;
}

// ---- creates ----

TEST_F(ChannelMathodTest, AnalogCreatesWriteTheRecord) {
    // The name counts from 1 with at least three digits, the number from 0 in a single byte. Index
    // 300 therefore gives CAM301 but channel number 300 - 256 = 44.
    const struct {
        u16 index;
        const char* name;
        u8 channelNo;
    } cases[] = {{0, "CAM001", 0}, {9, "CAM010", 9}, {300, "CAM301", 44}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pack.Clear();
        const _GUID made = CChannelMathod::CreateAnalogChannel(&pack, kDevice, c.index);
        // The new GUID takes Data1 and Data2 from the device and puts the index into Data3. Index
        // 300 fits there whole, unlike in the channel number.
        EXPECT_EQ(made.Data1, kDevice.Data1);
        EXPECT_EQ(made.Data2, kDevice.Data2);
        EXPECT_EQ(made.Data3, c.index);

        ASSERT_EQ(items().size(), 1u);
        const ConfigItem item = items().front();
        const ConfigItemHeader h = ReadHeader(item.pBuf);
        EXPECT_TRUE(testsupport::IsOneRecord(h, 514u, 2, 4604u));

        // Comparing with a zeroed record plus these five fields also proves that the create leaves
        // the mask and the append info at zero.
        ChannelRecord expected = Zeroed();
        expected.guid = made;
        expected.deviceGUID = kDevice;
        Put(expected.name, c.name);
        expected.recordStream = 2;
        expected.channelNo = c.channelNo;
        EXPECT_TRUE(SameBytes(RecordOf(item), expected));  // mask 0, all else zero
    }
}

TEST_F(ChannelMathodTest, ExCreatesAddKeyboardIndexAndUpperIds) {
    // Longer than both upper IDs allow, which are cut to 63 and 20 characters below.
    const std::string longText(100, 'u');
    // This variant derives the GUID from device and index, while the two calls after it are given
    // one. The three cover plain IDs, overlong IDs and null IDs together with a null name.
    const _GUID made = CChannelMathod::CreateAnalogChannelEx(&pack, kDevice, 4, 0xA0B0C0D0,
                                                             "34020000001320000001", "3402000000");
    ASSERT_NE(made, GUID_NULL);
    EXPECT_EQ(made.Data3, 4);
    ASSERT_TRUE(CChannelMathod::CreateAnalogChannelWithGUIDEx(&pack, kOther, "Door", kDevice, 1, 7,
                                                              longText.c_str(), longText.c_str()));
    ASSERT_TRUE(CChannelMathod::CreateAnalogChannelWithGUIDEx(&pack, kStored, nullptr, kDevice, 2, 0, nullptr,
                                                              nullptr));
    // Held in one named list, because the iterator below walks through it across several
    // statements.
    const std::list<ConfigItem> written = items();
    ASSERT_EQ(written.size(), 3u);
    auto it = written.begin();

    ChannelRecord expected = Zeroed();
    expected.guid = made;
    expected.deviceGUID = kDevice;
    Put(expected.name, "CAM005");
    expected.recordStream = 2;
    expected.channelNo = 4;
    expected.keyboardIndex = 0xA0B0C0D0;
    Put(expected.upperGB28181Id, "34020000001320000001");
    Put(expected.upperGAT1400Id, "3402000000");
    EXPECT_TRUE(SameBytes(RecordOf(*it++), expected));

    expected = Zeroed();
    expected.guid = kOther;
    expected.deviceGUID = kDevice;
    Put(expected.name, "Door");
    expected.recordStream = 2;
    expected.channelNo = 1;
    expected.keyboardIndex = 7;
    Put(expected.upperGB28181Id, longText.substr(0, 63).c_str());
    Put(expected.upperGAT1400Id, longText.substr(0, 20).c_str());
    EXPECT_TRUE(SameBytes(RecordOf(*it++), expected));

    expected = Zeroed();  // null IDs leave the fields empty
    expected.guid = kStored;
    expected.deviceGUID = kDevice;
    Put(expected.name, "CAM003");
    expected.recordStream = 2;
    expected.channelNo = 2;
    EXPECT_TRUE(SameBytes(RecordOf(*it++), expected));
}

TEST_F(ChannelMathodTest, CreateWithGuidKeepsTheGivenNameCutTo255) {
    // 300 characters are cut to 255. An empty name is a different case from a null one: it stays
    // empty instead of becoming CAM001.
    const std::string longName(300, 'n');
    ASSERT_TRUE(CChannelMathod::CreateAnalogChannelWithGUID(&pack, kOther, longName.c_str(), kDevice, 0));
    ASSERT_TRUE(CChannelMathod::CreateAnalogChannelWithGUID(&pack, kStored, "", kDevice, 0));
    ASSERT_EQ(items().size(), 2u);
    const ChannelRecord first = RecordOf(items().front());
    EXPECT_EQ(first.guid, kOther);
    EXPECT_EQ(std::string(first.name), longName.substr(0, 255));
    EXPECT_EQ(first.appendInfo[0], 0);
    EXPECT_EQ(std::string(RecordOf(items().back()).name), "");  // only null takes the default
}

TEST_F(ChannelMathodTest, AddressCreatePacksTheGuid) {
    const DeviceRecord device = AddressedDevice("192.168.1.20", 8000);
    const _GUID made = CChannelMathod::CreateIPChannel(&pack, &device, "Gate", 3);
    const _GUID expectedGuid = {0x1401A8C0, 8000, 3, {0xC0, 0xA8, 0x01, 0x14, 0, 0, 0, 0}};
    EXPECT_EQ(made, expectedGuid);
    // Reads the GUID as raw memory: on a little-endian machine Data1 = 0x1401A8C0 lies there as
    // the address bytes in their written order.
    const u8* bytes = reinterpret_cast<const u8*>(&made);
    EXPECT_EQ(std::vector<u8>(bytes, bytes + 4), (std::vector<u8>{0xC0, 0xA8, 0x01, 0x14}));

    ASSERT_TRUE(CChannelMathod::CreateIPChannelEx(&pack, &device, "Yard", 260, 42) != GUID_NULL);
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(ReadHeader(items().front().pBuf).op, 2);

    ChannelRecord expected = Zeroed();
    expected.guid = expectedGuid;
    expected.deviceGUID = kDevice;
    Put(expected.name, "Gate");
    expected.channelNo = 3;  // recordStream stays 0
    EXPECT_TRUE(SameBytes(RecordOf(items().front()), expected));

    // Index 260 is kept whole in Data3, but the channel number keeps the low byte, 260 - 256 = 4.
    expected.guid.Data3 = 260;
    Put(expected.name, "Yard");
    expected.channelNo = 4;
    expected.keyboardIndex = 42;
    EXPECT_TRUE(SameBytes(RecordOf(items().back()), expected));
}

TEST_F(ChannelMathodTest, AddressCreateCountsMissingNumbersAsZero) {
    const struct {
        const char* address;
        _GUID guid;
    } cases[] = {
        {"10.1", {0x0000010A, 80, 0, {10, 1, 0, 0, 0, 0, 0, 0}}},
        {"SN0042", {0, 80, 0, {0, 0, 0, 0, 0, 0, 0, 0}}},
        {"1.2.3.260", {0x04030201, 80, 0, {1, 2, 3, 4, 0, 0, 0, 0}}},  // 32-bit sum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const DeviceRecord device = AddressedDevice(c.address, 80);
        EXPECT_EQ(CChannelMathod::CreateIPChannel(&pack, &device, "x", 0), c.guid);
    }
}

TEST_F(ChannelMathodTest, AddressCreateNamesTheFirstFreeNumber) {
    // The names 1, 2 and 4 are taken by analogue channels, so 3 is the first gap. The IP channel
    // called 3 does not close it.
    for (u32 n : {1u, 2u}) {
        ChannelRecord r = Patterned(MakeGuid(0x100 + n));
        SeedChannel(r, std::to_string(n).c_str());
    }
    SeedChannel(Patterned(MakeGuid(0x104)), "4");
    // An IP channel (130) of that name is no analogue channel.
    SeedChannel(Patterned(MakeGuid(0x103)), "3", node::kIPChannel);

    const DeviceRecord device = AddressedDevice("10.0.0.1", 80);
    CChannelMathod::CreateIPChannel(&pack, &device, nullptr, 0);
    CChannelMathod::CreateIPChannel(&pack, &device, nullptr, 1);  // the package is not looked at
    std::vector<std::string> names;
    for (const ConfigItem& item : items()) names.push_back(RecordOf(item).name);
    EXPECT_EQ(names, (std::vector<std::string>{"3", "3"}));
}

TEST_F(ChannelMathodTest, CreatesWithoutAGuidAppendNothing) {
    // A port of 0 is enough to stop the create, although address and device GUID are set. The
    // second device is complete, so its call fails for the null package alone.
    const DeviceRecord portless = AddressedDevice("192.168.1.20", 0);
    const DeviceRecord device = AddressedDevice("192.168.1.20", 8000);
    EXPECT_EQ(CChannelMathod::CreateIPChannel(&pack, &portless, "x", 3), GUID_NULL);
    EXPECT_EQ(CChannelMathod::CreateIPChannelEx(&pack, &portless, nullptr, 3, 1), GUID_NULL);
    EXPECT_EQ(CChannelMathod::CreateIPChannel(&pack, nullptr, "x", 3), GUID_NULL);
    EXPECT_EQ(CChannelMathod::CreateIPChannel(nullptr, &device, "x", 3), GUID_NULL);
    EXPECT_EQ(CChannelMathod::CreateAnalogChannel(&pack, GUID_NULL, 0), GUID_NULL);
    EXPECT_EQ(CChannelMathod::CreateAnalogChannelEx(&pack, GUID_NULL, 0, 1, "a", "b"), GUID_NULL);
    EXPECT_EQ(CChannelMathod::CreateAnalogChannel(nullptr, kDevice, 0), GUID_NULL);
    EXPECT_FALSE(CChannelMathod::CreateAnalogChannelWithGUID(&pack, GUID_NULL, "x", kDevice, 0));
    EXPECT_FALSE(
        CChannelMathod::CreateAnalogChannelWithGUIDEx(&pack, GUID_NULL, "x", kDevice, 0, 1, "a", "b"));
    EXPECT_FALSE(CChannelMathod::CreateAnalogChannelWithGUID(nullptr, kOther, "x", kDevice, 0));
    EXPECT_TRUE(items().empty());
    // These refusals are silent: the caller learns of them from the null GUID or false, and
    // nothing reaches the journal.
    EXPECT_TRUE(Reports().empty());
}

// ---- setters: one table of the node-tree variants, one of the in-package ones ----

const std::string kLong(5000, 'x');

std::vector<SetterCase> NodeTreeSetters() {
    using namespace CChannelMathod;
    // The lambdas copy this pointer, not the text. That holds because kLong is a constant of the
    // file and outlives the table.
    const char* t = kLong.c_str();
    // Each entry gives a label, the call, the edit expected on the stored record and the mask of
    // the appended item. SetRecStream and both SetGB28181Id entries share mask 0x80, so the mask
    // by itself does not tell which field changed. The overlong entries pin the limits: 255 for
    // the name, 63 for the GB28181 IDs and 20 for the upper GA/T 1400 ID.
    return {
        {"SetName", [](CWexlor* p, const _GUID& g) { return SetName(p, g, "Lobby"); },
         [](ChannelRecord& r) { Put(r.name, "Lobby"); }, 0x1},
        {"SetName cut to 255", [t](CWexlor* p, const _GUID& g) { return SetName(p, g, t); },
         [](ChannelRecord& r) { Put(r.name, kLong.substr(0, 255).c_str()); }, 0x1},
        {"SetNo", [](CWexlor* p, const _GUID& g) { return SetNo(p, g, 0xFE); },
         [](ChannelRecord& r) { r.channelNo = 0xFE; }, 0x8},
        {"SetKeyboardIndex", [](CWexlor* p, const _GUID& g) { return SetKeyboardIndex(p, g, 0x01020304); },
         [](ChannelRecord& r) { r.keyboardIndex = 0x01020304; }, 0x200},
        {"SetFaceCaptureSource keeps one byte",
         [](CWexlor* p, const _GUID& g) { return SetFaceCaptureSource(p, g, 0x1203); },
         [](ChannelRecord& r) { r.faceCaptureSource = 0x03; }, 0x4000},
        {"SetRecStream", [](CWexlor* p, const _GUID& g) { return SetRecStream(p, g, 3); },
         [](ChannelRecord& r) { r.recordStream = 3; }, 0x80},
        {"SetGB28181Id", [](CWexlor* p, const _GUID& g) { return SetGB28181Id(p, g, "3402"); },
         [](ChannelRecord& r) { Put(r.gb28181Id, "3402"); }, 0x80},
        {"SetGB28181Id cut to 63", [t](CWexlor* p, const _GUID& g) { return SetGB28181Id(p, g, t); },
         [](ChannelRecord& r) { Put(r.gb28181Id, kLong.substr(0, 63).c_str()); }, 0x80},
        {"SetUpperGB28181Id", [t](CWexlor* p, const _GUID& g) { return SetUpperGB28181Id(p, g, t); },
         [](ChannelRecord& r) { Put(r.upperGB28181Id, kLong.substr(0, 63).c_str()); }, 0x80000},
        {"SetUpperGAT1400Id", [t](CWexlor* p, const _GUID& g) { return SetUpperGAT1400Id(p, g, t); },
         [](ChannelRecord& r) { Put(r.upperGAT1400Id, kLong.substr(0, 20).c_str()); }, 0x1000000},
        {"SetGAT1400Id", [](CWexlor* p, const _GUID& g) { return SetGAT1400Id(p, g, ""); },
         [](ChannelRecord& r) { Put(r.gat1400Id, ""); }, 0x2000000},
        {"SetAppendInfo", [](CWexlor* p, const _GUID& g) { return SetAppendInfo(p, g, "<model>M2</model>"); },
         [](ChannelRecord& r) {
             // The setter merges instead of replacing: the stored sessionID survives, the model is
             // taken from the new text, and RecPatchSwitch is written although neither text has
             // it.
             Put(r.appendInfo,
                 "<model>M2</model>\n\n<sessionID>s1</sessionID>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n");
         },
         0x10},
    };
}

std::vector<SetterCase> InPackSetters() {
    using namespace CChannelMathod;
    // Copied into the lambdas as a pointer, as in the table above.
    const char* t = kLong.c_str();
    // The mask column is 0 because each edit touches its field alone and the record's mask is
    // expected to keep its value. The values are picked to show losses: channel number 0 must
    // overwrite a non-zero one, and 0x10001 must not be cut to 16 bits.
    return {
        {"SetNoInPack", [](CWexlor* p, const _GUID& g) { return SetNoInPack(p, g, 0); },
         [](ChannelRecord& r) { r.channelNo = 0; }, 0},
        {"SetRecStreamInPack", [](CWexlor* p, const _GUID& g) { return SetRecStreamInPack(p, g, 0x10001); },
         [](ChannelRecord& r) { r.recordStream = 0x10001; }, 0},
        {"SetGB28181IdInPack", [t](CWexlor* p, const _GUID& g) { return SetGB28181IdInPack(p, g, t); },
         [](ChannelRecord& r) { Put(r.gb28181Id, kLong.substr(0, 63).c_str()); }, 0},
        {"SetUpperGB28181IdInPack",
         [](CWexlor* p, const _GUID& g) { return SetUpperGB28181IdInPack(p, g, "up"); },
         [](ChannelRecord& r) { Put(r.upperGB28181Id, "up"); }, 0},
        {"SetUpperGAT1400IdInPack",
         [t](CWexlor* p, const _GUID& g) { return SetUpperGAT1400IdInPack(p, g, t); },
         [](ChannelRecord& r) { Put(r.upperGAT1400Id, kLong.substr(0, 20).c_str()); }, 0},
        {"SetAppendInfoInPack",
         [](CWexlor* p, const _GUID& g) { return SetAppendInfoInPack(p, g, "<win idx=\"2\"/>"); },
         [](ChannelRecord& r) {
             // The win element goes before RecPatchSwitch and not simply to the end. It is printed
             // with a separate end tag, even though it was passed in as an empty-element tag.
             Put(r.appendInfo,
                 "<model>M2</model>\n\n<sessionID>s1</sessionID>\n\n<win idx=\"2\"></win>\n\n"
                 "<RecPatchSwitch>0</RecPatchSwitch>\n");
         },
         0},
    };
}

// The stored append info: a text, its NUL, then the pattern again.
const char kStoredAppendInfo[] = "<model>M2</model><sessionID>s1</sessionID>";

ChannelRecord StoredRecord(const _GUID& guid) {
    ChannelRecord r = Patterned(guid);
    // sizeof counts the terminating NUL, so the text ends properly in front of the remaining
    // pattern bytes.
    std::memcpy(r.appendInfo, kStoredAppendInfo, sizeof(kStoredAppendInfo));
    return r;
}

TEST_F(ChannelMathodTest, NodeTreeSettersAppendTheStoredRecordWithOneGroupChanged) {
    // The same record is seeded and passed as the expected starting point; each setter's item must
    // equal it apart from the edit and the mask.
    const ChannelRecord stored = StoredRecord(kStored);
    SeedChannel(stored);
    testsupport::RunNodeTreeSetters({514, 4408}, CChannelMathod::kFamily, pack, kStored, stored, NodeTreeSetters());
}

TEST_F(ChannelMathodTest, InPackSettersEditTheCreateRecordAndAppendNothing) {
    // The create supplies an item with the right GUID. The runner is given a patterned record for
    // it, so a setter that cleared a neighbouring field would be noticed.
    ASSERT_TRUE(CChannelMathod::CreateAnalogChannelWithGUID(&pack, kOther, "Cam", kDevice, 0));
    // Every field non-zero, mask included.
    testsupport::RunInPackSetters(CChannelMathod::kFamily, pack, kOther, StoredRecord(kOther),
                                  InPackSetters());
}

// ---- failures ----

TEST_F(ChannelMathodTest, GetExistingReadsOnlyAnalogueChannelsAndReportsTheRest) {
    // The success case comes first: the record is read back byte for byte and nothing is reported.
    const ChannelRecord stored = Patterned(kStored);
    SeedChannel(stored);
    ChannelRecord out = Zeroed();
    ASSERT_TRUE(CChannelMathod::kFamily.ReadStored(kStored, &out));
    EXPECT_TRUE(SameBytes(out, stored));
    EXPECT_TRUE(Reports().empty());

    SeedChannel(Patterned(MakeGuid(2)), "ip", node::kIPChannel);  // an IP channel
    // One byte shorter than a channel record, which must count as not readable rather than be
    // copied in part.
    testsupport::SeedStored(node::kChannel, MakeGuid(3),
                            testsupport::RecordBytes(MakeGuid(3), sizeof(ChannelRecord) - 1), "small");
    // GUID 2 is an IP channel, 3 has the short record and 4 has no node at all. Each must return
    // false, leave the output record as it was and report exactly once at the same place.
    for (u32 failing : {2u, 3u, 4u}) {
        SCOPED_TRACE(failing);
        BASERT_JournalClear();
        ChannelRecord untouched = stored;
        EXPECT_FALSE(CChannelMathod::kFamily.ReadStored(MakeGuid(failing), &untouched));
        EXPECT_TRUE(SameBytes(untouched, stored));
        EXPECT_EQ(Reports(), (Reported{{"ChannelMathod", 538}}));
    }
}

TEST_F(ChannelMathodTest, SettersFailWithoutTheirRecord) {
    // A channel created in this package is not in the tree (reported); one
    // only in the tree is not in the package.
    SeedChannel(StoredRecord(kStored));
    ASSERT_TRUE(CChannelMathod::CreateAnalogChannelWithGUID(&pack, kOther, "Cam", kDevice, 0));
    const testsupport::ReportList notFound = {{"ChannelMathod", 538}};
    // The node-tree setters get kOther, which exists in the package but not in the tree, and each
    // must report it as not found. The in-package setters on the next line get kStored, which is
    // in the tree only, and must refuse without a report.
    testsupport::RunRefusals(pack, testsupport::WithoutRecord(NodeTreeSetters(), kOther, kStored, notFound));
    testsupport::RunRefusals(pack, testsupport::WithoutRecord(InPackSetters(), kStored, kOther));
    EXPECT_EQ(CChannelMathod::kFamily.FindInPack(nullptr, kOther), nullptr);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ChannelMathodTest, NullTextsAreRefused) {
    using namespace CChannelMathod;
    SeedChannel(StoredRecord(kStored));
    ASSERT_TRUE(CreateAnalogChannelWithGUID(&pack, kOther, "Cam", kDevice, 0));
    // Short local copies that the lambdas capture by value. Both channels exist where their
    // setters look for them, so the null text is the single reason left for a refusal.
    const _GUID s = kStored;
    const _GUID m = kOther;
    const char* const n = nullptr;
    const std::vector<Refusal> refusals = {
        {"SetName", [=](CWexlor* p) { return SetName(p, s, n); }},
        {"SetGB28181Id", [=](CWexlor* p) { return SetGB28181Id(p, s, n); }},
        {"SetUpperGB28181Id", [=](CWexlor* p) { return SetUpperGB28181Id(p, s, n); }},
        {"SetUpperGAT1400Id", [=](CWexlor* p) { return SetUpperGAT1400Id(p, s, n); }},
        {"SetGAT1400Id", [=](CWexlor* p) { return SetGAT1400Id(p, s, n); }},
        {"SetAppendInfo", [=](CWexlor* p) { return SetAppendInfo(p, s, n); }},
        {"SetGB28181IdInPack", [=](CWexlor* p) { return SetGB28181IdInPack(p, m, n); }},
        {"SetUpperGB28181IdInPack", [=](CWexlor* p) { return SetUpperGB28181IdInPack(p, m, n); }},
        {"SetUpperGAT1400IdInPack", [=](CWexlor* p) { return SetUpperGAT1400IdInPack(p, m, n); }},
        {"SetAppendInfoInPack", [=](CWexlor* p) { return SetAppendInfoInPack(p, m, n); }},
    };
    testsupport::RunRefusals(pack, refusals);
}

TEST_F(ChannelMathodTest, InPackSetterOnADeleteItemReportsAndEdits) {
    // The package holds a delete item for this channel and no create. The setter still finds the
    // record by its GUID, edits it and returns true, but leaves a report from the package lookup.
    const ChannelRecord deleted = Patterned(kOther);
    ConfigMathod::Append(&pack, &deleted, ITEM_TYPE_CHANNEL, ITEM_OP_DELETE);
    EXPECT_TRUE(CChannelMathod::SetRecStreamInPack(&pack, kOther, 1));
    EXPECT_EQ(Reports(), (Reported{{"./ConfigMathod", 28}}));
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(RecordOf(items().front()).recordStream, 1u);
}

// ---- append-info merge ----

// The merge into a field of `size` bytes holding `stored`; the field's text
// afterwards, or "refused" (with the field checked unchanged).
std::string Merge(const std::string& stored, const char* incoming, u32 size = 4096) {
    // The field starts zeroed and takes at most size - 1 characters, so it is terminated even for
    // a longer stored text. The size must be at least 1.
    std::vector<char> field(size, 0);
    std::memcpy(field.data(), stored.data(), std::min<size_t>(stored.size(), size - 1));
    // Kept so that a refusal can be checked over the whole field and not just up to the first NUL.
    const std::vector<char> before = field;
    if (!CChannelMathod::MergeAppendInfo(field.data(), size, incoming)) {
        EXPECT_EQ(field, before);
        return "refused";
    }
    EXPECT_EQ(field.back(), 0);
    return std::string(field.data());
}

TEST_F(ChannelMathodTest, MergeAlwaysWritesRecPatchSwitch) {
    // The stored switch is 1, yet an incoming text without the key sets it to 0: the old value
    // does not carry over. A value of 7 is written as 1 and an empty element as 0. Text that does
    // not parse, or is empty, leaves the stored model alone but still resets the switch.
    const struct {
        const char* incoming;
        const char* merged;
    } cases[] = {
        {"<model>New</model>", "<model>New</model>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n"},
        {"<RecPatchSwitch>1</RecPatchSwitch>", "<model>Old</model>\n\n<RecPatchSwitch>1</RecPatchSwitch>\n"},
        {"<RecPatchSwitch>7</RecPatchSwitch>", "<model>Old</model>\n\n<RecPatchSwitch>1</RecPatchSwitch>\n"},
        {"<RecPatchSwitch></RecPatchSwitch>", "<model>Old</model>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n"},
        {"<model>unclosed", "<model>Old</model>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n"},
        {"", "<model>Old</model>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.incoming);
        EXPECT_EQ(Merge("<model>Old</model><RecPatchSwitch>1</RecPatchSwitch>", c.incoming), c.merged);
    }
    EXPECT_EQ(Merge("", "<model>New</model>"), "<model>New</model>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n");
}

TEST_F(ChannelMathodTest, MergeTakesOnlyItsKeysAndKeepsTheRest) {
    // The stored sessionID and mac keep their values against the incoming ones, and unknown or
    // excluded keys such as chls and type are not added. Of the whole incoming text just devFunc
    // is taken, and it lands after the stored elements.
    const char* stored = "<sessionID>s1</sessionID><model>M1</model><mac>m1</mac>";
    const char* incoming =
        "<sessionID>s2</sessionID><mac>m2</mac><sorvinChlGUIDs><g>1</g></sorvinChlGUIDs>"
        "<customAIAlgo><x/></customAIAlgo><chls>4</chls><type>t</type><Pelloq>true</Pelloq>"
        "<doorLockInfo><n>1</n></doorLockInfo><networkAddr>n</networkAddr>"
        "<devFunc>ptz</devFunc>";
    EXPECT_EQ(Merge(stored, incoming),
              "<sessionID>s1</sessionID>\n\n<model>M1</model>\n\n<mac>m1</mac>\n\n"
              "<devFunc>ptz</devFunc>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n");
}

// Reads one key of a document as text, or "-" when it is missing.
struct KeyReader {
    // Serves as the label in the failure trace.
    const char* key;
    std::function<std::string(ChannelAppendInfoHelp&)> read;
};

// Joins numbers so that several attributes compare as one text: 704 and 576 become "704,576,". A
// bool passed in counts as 0 or 1.
std::string Numbers(std::initializer_list<u32> values) {
    std::string out;
    for (u32 v : values) out += std::to_string(v) + ",";
    return out;
}

std::vector<KeyReader> MergedKeys() {
    typedef ChannelAppendInfoHelp H;
    // Three small factories turn a pointer to a getter into a reader. Each returns "-" when the
    // getter returns false, so a missing key and an empty value stay distinguishable.
    auto text = [](bool (H::*get)(std::string&)) {
        return [get](H& h) {
            std::string v;
            return (h.*get)(v) ? v : std::string("-");
        };
    };
    auto number = [](bool (H::*get)(u32*)) {
        return [get](H& h) {
            u32 v = 0;
            return (h.*get)(&v) ? std::to_string(v) : std::string("-");
        };
    };
    auto recStream = [](bool (H::*get)(u32*, u32*, u32*, bool*, u32*)) {
        return [get](H& h) {
            u32 res = 0, fps = 0, qoi = 0, type = 0;
            bool audio = false;
            return (h.*get)(&res, &fps, &qoi, &audio, &type) ? Numbers({res, fps, qoi, audio, type})
                                                             : std::string("-");
        };
    };
    std::vector<KeyReader> keys = {
        {"devFunc", text(&H::GetDevFuncText)},
        {"alarmOut", text(&H::GetAlarmOutXml)},
        {"chlFunc", text(&H::GetChlFuncText)},
        {"mainAbility", text(&H::GetMainAbilityXml)},
        {"subAbility", text(&H::GetSubAbilityXml)},
        {"aux1Ability", text(&H::GetAux1AbilityXml)},
        {"model", text(&H::GetModelText)},
        {"sub",
         [](H& h) {
             u32 res = 0, fps = 0, qoi = 0;
             return h.GetSub(&res, &fps, &qoi) ? Numbers({res, fps, qoi}) : std::string("-");
         }},
        {"an", recStream(&H::GetAn)},
        {"ae", recStream(&H::GetAe)},
        {"mn",
         [](H& h) {
             u32 res = 0, fps = 0, qoi = 0, type = 0;
             bool audio = false;
             _GUID g = GUID_NULL;
             return h.GetMn(&res, &fps, &qoi, &audio, &type, &g)
                        ? Numbers({res, fps, qoi, audio, type, g.Data1})
                        : std::string("-");
         }},
        {"me", recStream(&H::GetMe)},
        {"win", [](H& h) { return std::to_string(h.GetWin()); }},
        {"ftpRec",
         [](H& h) {
             u32 type = 0;
             bool audio = false;
             return h.GetFtpRec(&type, &audio) ? Numbers({type, audio}) : std::string("-");
         }},
        {"rec",
         [](H& h) {
             u32 per = 0, post = 0;
             return h.GetRec(&per, &post) ? Numbers({per, post}) : std::string("-");
         }},
        {"RecordExpireTime", number(&H::GetRecordExpireTime)},
        {"RecPatchSwitch", [](H& h) { return std::to_string(h.GetRecPatchSwitch()); }},
        {"FaceAttendType", number(&H::GetFaceAttendType)},
        {"ChnIsEnableCrossLine", number(&H::GetChnIsEnableCrossLine)},
        {"CrossLineType", number(&H::GetCrossLineType)},
        {"IntelligentScene", text(&H::GetIntelligentScene)},
        {"IsIASrvFaceMatch", number(&H::GetIsIASrvFaceMatch)},
        {"longitude", text(&H::GetLongitude)},
        {"latitude", text(&H::GetLatitude)},
        {"placeCode", text(&H::GetPlaceCode)},
    };
    // The entries are asked for by position 0 to 3, which stand for idx 1 to 4 in the document.
    for (u32 i = 0; i < 4; ++i)
        keys.push_back({"stream", [i](H& h) {
                            std::string v;
                            return h.GetStreamXml(i, v) ? v : std::string("-");
                        }});
    return keys;
}

TEST_F(ChannelMathodTest, MergeTakesEveryKeyOfItsList) {
    // Stored and incoming text hold the same keys with different values throughout. That
    // difference is what makes the comparison below meaningful, so a key added to the reader list
    // needs two distinct values here.
    const char* stored =
        "<devFunc>d1</devFunc><alarmOut><item><id>1</id><alarmHoldTime>1</alarmHoldTime></item>"
        "</alarmOut><chlFunc>c1</chlFunc><mainAbility><a>1</a></mainAbility>"
        "<subAbility><b>1</b></subAbility><aux1Ability><c>1</c></aux1Ability>"
        "<stream><s idx=\"1\" res=\"1x1\"/><s idx=\"2\" res=\"1x1\"/><s idx=\"3\" res=\"1x1\"/>"
        "<s idx=\"4\" res=\"1x1\"/></stream><model>m1</model>"
        "<sub res=\"1x1\" fps=\"1\" QoI=\"1\"/>"
        "<an res=\"1x1\" fps=\"1\" QoI=\"1\" audio=\"OFF\" type=\"main\"/>"
        "<ae res=\"1x1\" fps=\"1\" QoI=\"1\" audio=\"OFF\" type=\"main\"/>"
        "<mn res=\"1x1\" fps=\"1\" QoI=\"1\" audio=\"OFF\" type=\"main\" timeFpsGuid=\"\"/>"
        "<me res=\"1x1\" fps=\"1\" QoI=\"1\" audio=\"OFF\" type=\"main\"/><win idx=\"1\"/>"
        "<ftpRec type=\"main\" audio=\"ON\"/><rec per=\"1\" post=\"1\"/>"
        "<RecordExpireTime>1</RecordExpireTime><RecPatchSwitch>0</RecPatchSwitch>"
        "<FaceAttendType>1</FaceAttendType><ChnIsEnableCrossLine>0</ChnIsEnableCrossLine>"
        "<CrossLineType>1</CrossLineType><IntelligentScene>vehicle</IntelligentScene>"
        "<IsIASrvFaceMatch>0</IsIASrvFaceMatch><longitude>1</longitude><latitude>1</latitude>"
        "<placeCode>1</placeCode>";
    const char* incoming =
        "<devFunc>d2</devFunc><alarmOut><item><id>2</id><alarmHoldTime>9</alarmHoldTime></item>"
        "</alarmOut><chlFunc>c2</chlFunc><mainAbility><a>2</a><a>3</a></mainAbility>"
        "<subAbility><b>2</b></subAbility><aux1Ability><c>2</c></aux1Ability>"
        "<stream><s idx=\"1\" res=\"1920x1080\"/><s idx=\"2\" res=\"704x576\"/>"
        "<s idx=\"3\" res=\"640x360\"/><s idx=\"4\" res=\"352x288\"/></stream><model>m2</model>"
        "<sub res=\"704x576\" fps=\"12\" QoI=\"3\"/>"
        "<an res=\"1920x1080\" fps=\"25\" QoI=\"2\" audio=\"ON\" type=\"sub\"/>"
        "<ae res=\"1280x720\" fps=\"20\" QoI=\"4\" audio=\"ON\" type=\"third\"/>"
        "<mn res=\"704x576\" fps=\"15\" QoI=\"5\" audio=\"ON\" type=\"fourth\""
        " timeFpsGuid=\"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}\"/>"
        "<me res=\"640x360\" fps=\"10\" QoI=\"6\" audio=\"ON\" type=\"sub\"/><win idx=\"3\"/>"
        "<ftpRec type=\"third\" audio=\"OFF\"/><rec per=\"5\" post=\"6\"/>"
        "<RecordExpireTime>30</RecordExpireTime><RecPatchSwitch>1</RecPatchSwitch>"
        "<FaceAttendType>2</FaceAttendType><ChnIsEnableCrossLine>1</ChnIsEnableCrossLine>"
        "<CrossLineType>4</CrossLineType><IntelligentScene>access,guest</IntelligentScene>"
        "<IsIASrvFaceMatch>1</IsIASrvFaceMatch><longitude>116.39</longitude>"
        "<latitude>39.90</latitude><placeCode>110105</placeCode>";
    const std::string merged = Merge(stored, incoming);
    // Three documents: the field before the merge, the text merged in, and the result.
    ChannelAppendInfoHelp before(stored), given(incoming), after(merged.c_str());
    for (const KeyReader& k : MergedKeys()) {
        SCOPED_TRACE(k.key);
        const std::string want = k.read(given);
        // Proves that the incoming text really has the key and that its value differs from the
        // stored one. Without both, the final check could pass although nothing was taken over.
        EXPECT_NE(want, "-");
        EXPECT_NE(k.read(before), want);
        EXPECT_EQ(k.read(after), want);
    }
    EXPECT_TRUE(Reports().empty());

    // Taken into an empty text, the same keys give the same values.
    const std::string fresh = Merge("", incoming);
    // The first part replaces existing elements; this one has to create them, so a key handled in
    // just one of the two ways fails here.
    ChannelAppendInfoHelp freshDoc(fresh.c_str());
    for (const KeyReader& k : MergedKeys()) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(k.read(freshDoc), k.read(given));
    }
}

// Lists the idx attributes in document order, with "?" for an entry that has none. A text without
// a stream element gives an empty list, and one that does not parse fails the test.
std::vector<std::string> StreamIdx(const std::string& text) {
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
    std::vector<std::string> out;
    const tinyxml2::XMLElement* stream = doc.FirstChildElement("stream");
    for (const tinyxml2::XMLElement* s = stream ? stream->FirstChildElement() : nullptr; s;
         s = s->NextSiblingElement())
        out.push_back(s->Attribute("idx") ? s->Attribute("idx") : "?");
    return out;
}

TEST_F(ChannelMathodTest, MergeReplacesStreamEntriesOneToFour) {
    // Incoming entries 1 to 4 are written in ascending order, whatever their order in the text.
    // Stored entry 2 is replaced and moves behind 7, which is outside the range and stays in
    // front. Incoming entries 0 and 5 are not taken.
    const char* stored = "<stream><s idx=\"2\" res=\"1x1\"/><s idx=\"7\" res=\"7x7\"/></stream>";
    const char* incoming =
        "<stream><s idx=\"5\" res=\"5x5\"/><s idx=\"3\" res=\"3x3\"/><s idx=\"1\" res=\"1x1\"/>"
        "<s idx=\"4\" res=\"4x4\"/><s idx=\"2\" res=\"1920x1080\" enct=\"h265\"/>"
        "<s idx=\"0\"/></stream>";
    const std::string merged = Merge(stored, incoming);
    EXPECT_EQ(StreamIdx(merged), (std::vector<std::string>{"7", "1", "2", "3", "4"}));
    ChannelAppendInfoHelp doc(merged.c_str());
    std::string second;
    // Position 1 means idx 2. The extra enct attribute shows that the entry is taken whole, not
    // rebuilt from known attributes.
    ASSERT_TRUE(doc.GetStreamXml(1, second));
    EXPECT_EQ(second, "<s idx=\"2\" res=\"1920x1080\" enct=\"h265\"/>\n");

    // Without entries in the incoming text the stored ones stay.
    EXPECT_EQ(StreamIdx(Merge(stored, "<stream/>")), (std::vector<std::string>{"2", "7"}));
}

TEST_F(ChannelMathodTest, MergeKeepsLargeValuesWhole) {
    // Each value must exceed 1024 characters and still fit the field of 4096. The ability, for
    // example, has 60 elements of 24 characters, which makes 1440.
    std::string ability, alarmOut = "<alarmOut>", entry = "<s idx=\"1\"";
    for (int i = 0; i < 60; ++i) {
        ability += "<res w=\"" + std::to_string(1000 + i) + "\" h=\"1080\"/>";
        entry += " a" + std::to_string(i) + "=\"" + std::string(20, 'v') + "\"";
    }
    for (int i = 0; i < 30; ++i)
        alarmOut += "<item><id>" + std::to_string(i) + "</id><alarmHoldTime>5</alarmHoldTime></item>";
    alarmOut += "</alarmOut>";
    entry += "/>";
    typedef ChannelAppendInfoHelp H;
    const struct {
        const char* key;
        std::string incoming;
        std::function<bool(H&, std::string&)> read;
    } cases[] = {
        {"mainAbility", "<mainAbility>" + ability + "</mainAbility>",
         [](H& h, std::string& v) { return h.GetMainAbilityXml(v); }},
        {"alarmOut", alarmOut, [](H& h, std::string& v) { return h.GetAlarmOutXml(v); }},
        {"stream", "<stream>" + entry + "</stream>",
         [](H& h, std::string& v) { return h.GetStreamXml(0, v); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string merged = Merge("<model>M</model>", c.incoming.c_str());
        // A refused merge would yield the word "refused" as its text, so it is excluded before
        // that text is read as a document.
        ASSERT_NE(merged, "refused");
        H given(c.incoming.c_str()), after(merged.c_str());
        std::string want, got;
        ASSERT_TRUE(c.read(given, want));
        EXPECT_GT(want.size(), 1024u);
        ASSERT_TRUE(c.read(after, got));
        EXPECT_EQ(got, want);
    }
}

TEST_F(ChannelMathodTest, MergeDoesNotEscapeTextsAgain) {
    // The values contain escaped characters. Escaping them a second time would turn &amp; into
    // &amp;amp; on each save, and the text would grow.
    const char* incoming =
        "<model>A&amp;B&lt;C&gt;</model><devFunc>x&amp;y</devFunc><chlFunc>&lt;p&gt;</chlFunc>"
        "<IntelligentScene>a&amp;b</IntelligentScene><placeCode>1&lt;2</placeCode>";
    // The elements follow the merge's own key order: devFunc and chlFunc stand before model,
    // although the incoming text starts with model.
    const std::string expected =
        "<devFunc>x&amp;y</devFunc>\n\n<chlFunc>&lt;p&gt;</chlFunc>\n\n"
        "<model>A&amp;B&lt;C&gt;</model>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n\n"
        "<IntelligentScene>a&amp;b</IntelligentScene>\n\n<placeCode>1&lt;2</placeCode>\n";
    const std::string once = Merge("", incoming);
    EXPECT_EQ(once, expected);
    // A second merge of the same text has to change nothing, and so does merging the result into
    // itself.
    EXPECT_EQ(Merge(once, incoming), expected);
    EXPECT_EQ(Merge(once, once.c_str()), expected);  // the stored text merged into itself
    std::string model;
    ChannelAppendInfoHelp doc(once.c_str());
    ASSERT_TRUE(doc.GetModelText(model));
    // The getter returns the plain characters; escaping exists in the stored text alone.
    EXPECT_EQ(model, "A&B<C>");
}

TEST_F(ChannelMathodTest, MergeRefusesWhatDoesNotFit) {
    // The printed length of a model text of n characters is n + k.
    const std::string probe = Merge("", "<model>m</model>");
    // Measured from a real result instead of written as a constant. The probe has 53 characters
    // with a one-letter model, so k is 52 and covers the tags, line breaks and the RecPatchSwitch
    // element.
    const size_t k = probe.size() - 1;
    auto model = [](size_t n) { return "<model>" + std::string(n, 'm') + "</model>"; };

    // The model has 4095 - 52 = 4043 letters, so the printed text is 4095 characters and its NUL
    // takes the last of the 4096 bytes. One more letter has to be refused.
    const std::string fits = Merge("", model(4095 - k).c_str());
    EXPECT_EQ(fits.size(), 4095u);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(Merge("<model>old</model>", model(4096 - k).c_str()), "refused");
    EXPECT_EQ(Reports(), (Reported{{"ChannelMathod", 770}}));
    BASERT_JournalClear();
    // The same limit on a small field: the probe's text is k + 1 characters and needs k + 2 bytes
    // with its NUL. With k bytes it is refused, with k + 2 it just fits.
    EXPECT_EQ(Merge("", "<model>m</model>", static_cast<u32>(k)), "refused");
    EXPECT_EQ(Merge("", "<model>m</model>", static_cast<u32>(k + 2)), probe);
    EXPECT_EQ(Reports(), (Reported{{"ChannelMathod", 770}}));
    BASERT_JournalClear();

    // The setters take nothing then.
    const ChannelRecord stored = StoredRecord(kStored);
    SeedChannel(stored);
    ASSERT_TRUE(CChannelMathod::CreateAnalogChannelWithGUID(&pack, kOther, "Cam", kDevice, 0));
    // Points at the record inside the package, so the append info can be filled by hand and any
    // later change by the setter seen directly.
    ChannelRecord* inPack = CChannelMathod::kFamily.FindInPack(&pack, kOther);
    std::memcpy(inPack->appendInfo, kStoredAppendInfo, sizeof(kStoredAppendInfo));
    const ChannelRecord created = *inPack;
    const std::string tooLong = model(4096);
    EXPECT_FALSE(CChannelMathod::SetAppendInfo(&pack, kStored, tooLong.c_str()));
    EXPECT_FALSE(CChannelMathod::SetAppendInfoInPack(&pack, kOther, tooLong.c_str()));
    // The create's item is still the sole one, so the node-tree setter has not appended a
    // half-made record.
    EXPECT_EQ(items().size(), 1u);
    EXPECT_TRUE(SameBytes(*inPack, created));
    // One report for each of the two setters, both from the merge.
    EXPECT_EQ(Reports(), (Reported{{"ChannelMathod", 770}, {"ChannelMathod", 770}}));
}

TEST_F(ChannelMathodTest, MergeRefusesAResultThatWouldNotParseAgain) {
    // tinyxml2 takes a bare text that a stray end tag closes; printed, the
    // text ends the fragment and no longer parses. Followed by an element it
    // parses and is kept.
    EXPECT_EQ(Merge("<RecPatchSwitch>1</RecPatchSwitch>tail</x>", ""), "refused");
    EXPECT_EQ(Reports(), (Reported{{"ChannelMathod", 770}}));
    EXPECT_NE(Merge("<RecPatchSwitch>1</RecPatchSwitch>tail</x>", "<model>M</model>"), "refused");
}

TEST_F(ChannelMathodTest, MergeReadsAnUnterminatedFieldWithinItsSize) {
    ChannelRecord stored = Patterned(kStored);  // append info without a NUL
    // The field is full of markup characters with no NUL, so reading has to stop at the field
    // size. The content does not parse and counts as empty, which leaves the new model and the
    // switch as the entire result.
    std::memset(stored.appendInfo, '<', sizeof(stored.appendInfo));
    SeedChannel(stored);
    ASSERT_TRUE(CChannelMathod::SetAppendInfo(&pack, kStored, "<model>M</model>"));
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(std::string(RecordOf(items().front()).appendInfo),
              "<model>M</model>\n\n<RecPatchSwitch>0</RecPatchSwitch>\n");
    EXPECT_FALSE(CChannelMathod::MergeAppendInfo(nullptr, 4096, "<model>M</model>"));
    // A null incoming text is refused, unlike an empty one, which still rewrites the switch. The
    // field must keep its text.
    char field[16] = "<model/>";
    EXPECT_FALSE(CChannelMathod::MergeAppendInfo(field, sizeof(field), nullptr));
    EXPECT_STREQ(field, "<model/>");
}

// ---- storage path ----

TEST_F(ChannelMathodTest, SetStoragePathMovesTheStorageLink) {
    const _GUID kIpChannel = MakeGuid(0x130);
    SeedChannel(Patterned(kStored));
    SeedChannel(Patterned(kIpChannel), "ip", node::kIPChannel);
    // The old storage is a pointer to tell two cases apart: null means the node has no storage
    // entry, while the address of GUID_NULL means an entry holding the null GUID. Both count as
    // having none, so no delete link is written. When a storage is replaced, the delete (3) comes
    // before the add (2), and an unchanged one writes nothing.
    const struct {
        const char* what;
        const _GUID& channel;
        const _GUID* old;  // null: the node has no storage
        const _GUID& storage;
        std::vector<StorageLink> links;
    } cases[] = {
        {"same storage", kStored, &kStorageA, kStorageA, {}},
        {"none stays none", kStored, nullptr, GUID_NULL, {}},
        {"null to new", kStored, &GUID_NULL, kStorageB, {{2, kStored, kStorageB}}},
        {"unset to new", kStored, nullptr, kStorageB, {{2, kStored, kStorageB}}},
        {"old to new", kStored, &kStorageA, kStorageB, {{3, kStored, kStorageA}, {2, kStored, kStorageB}}},
        {"old to none", kStored, &kStorageA, GUID_NULL, {{3, kStored, kStorageA}}},
        {"IP channel",
         kIpChannel,
         &kStorageA,
         kStorageB,
         {{3, kIpChannel, kStorageA}, {2, kIpChannel, kStorageB}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        // Seeding the channel anew drops the storage of the previous round. The case "unset to
        // new" depends on that.
        SeedChannel(Patterned(c.channel), "c", c.channel == kStored ? node::kChannel : node::kIPChannel);
        if (c.old) NODESTORE_SetGuid(c.channel, nodekeys::kStorage, *c.old);
        EXPECT_TRUE(CChannelMathod::SetStoragePath(&pack, c.channel, c.storage));
        EXPECT_EQ(storageLinks(), c.links);
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ChannelMathodTest, SetStoragePathRefusesOtherNodes) {
    SeedChannel(Patterned(kStored));
    testsupport::SeedNode(node::kDevice, kDevice);
    // The device has a storage, so the call is refused for its node type and not for lack of a
    // link to move.
    NODESTORE_SetGuid(kDevice, nodekeys::kStorage, kStorageA);

    EXPECT_FALSE(CChannelMathod::SetStoragePath(&pack, kDevice, kStorageB));
    EXPECT_EQ(Reports(), (Reported{{"ChannelMathod", 389}}));
    BASERT_JournalClear();
    // An unknown GUID and a null package fail silently, in contrast to the device above, whose
    // wrong type is reported.
    EXPECT_FALSE(CChannelMathod::SetStoragePath(&pack, kOther, kStorageB));  // no node
    EXPECT_FALSE(CChannelMathod::SetStoragePath(nullptr, kStored, kStorageB));
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(Reports().empty());
}

// ---- record schedules ----

TEST_F(ChannelMathodTest, RecordScheduleLinks) {
    // Link type 0x1081 differs from the node type so that the source of each
    // type shows.
    const u32 kLinkType = 0x1081;
    SeedChannel(Patterned(kStored), "withSchedule", node::kChannel.WithLinkType(kLinkType));
    NODESTORE_SetGuid(kStored, nodekeys::kRecordSchedule, kSchedule);
    SeedChannel(Patterned(kOther), "withoutSchedule", node::kIPChannel.WithLinkType(kLinkType));

    using namespace CChannelMathod;
    struct Case {
        const char* what;
        std::function<bool(CWexlor*)> run;
        bool result;
        std::vector<Link> links;
    };
    // Replacing writes the delete of the old schedule before the add of the new one. A channel
    // without a schedule gets the add alone, and removing from it returns false with no item.
    const std::vector<Case> cases = {
        {"Add",
         [](CWexlor* p) { return AddRecordSchedule(p, kOther, kSchedule2, 77); },
         true,
         {{771, 2, kOther, 77, kSchedule2, 2}}},
        {"Set replaces",
         [](CWexlor* p) { return SetRecordSchedule(p, kStored, kSchedule2); },
         true,
         {{771, 3, kStored, kLinkType, kSchedule, 2}, {771, 2, kStored, 129, kSchedule2, 2}}},
        {"Set without old",
         [](CWexlor* p) { return SetRecordSchedule(p, kOther, kSchedule2); },
         true,
         {{771, 2, kOther, 130, kSchedule2, 2}}},
        {"Remove",
         [](CWexlor* p) { return RemoveRecordSchedule(p, kStored); },
         true,
         {{771, 3, kStored, kLinkType, kSchedule, 2}}},
        {"Remove without schedule", [](CWexlor* p) { return RemoveRecordSchedule(p, kOther); }, false, {}},
        {"RemoveNode",
         [](CWexlor* p) { return RemoveNodeRecordSchedule(p, NODESTORE_Find(kStored)); },
         true,
         {{771, 3, kStored, kLinkType, kSchedule, 2}}},
        {"RemoveNode null", [](CWexlor* p) { return RemoveNodeRecordSchedule(p, nullptr); }, false, {}},
        {"Set missing channel",
         [](CWexlor* p) { return SetRecordSchedule(p, kDevice, kSchedule); },
         false,
         {}},
        {"Remove missing channel", [](CWexlor* p) { return RemoveRecordSchedule(p, kDevice); }, false, {}},
        {"Set null pack", [](CWexlor*) { return SetRecordSchedule(nullptr, kStored, kSchedule); }, false, {}},
        {"Add null pack",
         [](CWexlor*) { return AddRecordSchedule(nullptr, kStored, kSchedule, 1); },
         false,
         {}},
        {"Remove null pack", [](CWexlor*) { return RemoveRecordSchedule(nullptr, kStored); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The package is cleared but the node store is not reseeded. "Remove" still deletes
        // kSchedule after "Set replaces" has run, because these calls write items and leave the
        // stored schedule as it is.
        pack.Clear();
        EXPECT_EQ(c.run(&pack), c.result);
        EXPECT_EQ(links(), c.links);
        for (const ConfigItem& item : items()) {
            const ConfigItemHeader h = ReadHeader(item.pBuf);
            // Replacing a schedule gives two items of one record each, not one item with two.
            EXPECT_EQ(h.count, 1);
            EXPECT_EQ(h.dataLen, 40u);
            EXPECT_EQ(h.guid, GUID_NULL);
        }
    }
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

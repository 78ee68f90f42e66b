// Channel and IP-channel exports as a host drives them, through
// libWexlor.so.
#include "WexlorApi.h"

#include "GuidFileHost.h"
#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

using testsupport::Item;
using testsupport::ItemKey;
using testsupport::MakeGuid;
using testsupport::ReportList;
using testsupport::Reports;
namespace node = testsupport::node;

// Offsets the host reads.
constexpr size_t kDeviceSize = 8976, kDeviceIp = 272, kDevicePort = 468, kDeviceArea = 4584,
                 kDeviceServer = 4600;
// The channel number and the face source are compared as single bytes, the keyboard index and the
// mask as 32-bit values. The name is text that runs up to its zero byte.
constexpr size_t kChannelSize = 4604, kChannelDevice = 16, kChannelName = 48, kChannelNo = 4400,
                 kChannelFace = 4402, kChannelKeyboard = 4404, kChannelMask = 4408;
// The tail of the 4600-byte record has no gaps: four bytes at 4592, the two-byte port at 4596,
// then one byte each for the two counts at 4598 and 4599. A count therefore cannot hold more than
// 255.
constexpr size_t kIPName = 32, kIPArg1 = 4384, kIPIndex = 4388, kIPAddress = 4400, kIPArg2 = 4592,
                 kIPPort = 4596, kIPSensors = 4598, kIPAlarmOuts = 4599;

// kServer plays two parts: the fixture makes it the host's local server, and seedDevice writes it
// into a stored device as its server. kArea is written there too and is what the area link is
// later searched for.
const _GUID kDevice = MakeGuid(0xDE, 1), kArea = MakeGuid(0xA1), kServer = MakeGuid(0x5E);
const _GUID kStoredChannel = MakeGuid(0xC4, 0x10, 0x20, 0x30);

// Nothing is checked here, so a test has to make sure first that the item exists and that offset
// plus sizeof(T) stays within its data. A record index counts in steps of the header's recordSize:
// record 1 of 4604-byte records at offset 16 starts at byte 4620.
template <class T>
T at(const Item& item, size_t offset, size_t record = 0) {
    T v;
    // Copied rather than read through a cast pointer, since a byte offset into the data need not
    // be aligned for T.
    std::memcpy(&v, item.data.data() + record * item.h.recordSize + offset, sizeof(T));
    return v;
}

// Reads up to the first zero byte, so the field must be terminated inside the record. Bytes behind
// the terminator go unnoticed.
std::string textAt(const Item& item, size_t offset) {
    return std::string(reinterpret_cast<const char*>(item.data.data() + offset));
}

// Overwrites bytes in place and does not grow the vector, which must already have the full record
// size.
template <class T>
void put(std::vector<u8>& bytes, size_t offset, const T& value) {
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

// A stored device at `ip`:`port` in kArea, created on kServer.
void seedDevice(const _GUID& guid, const char* ip, u16 port) {
    std::vector<u8> record = testsupport::RecordBytes(guid, kDeviceSize, 0);
    // The limit of 64 includes the terminator, so the text ends at byte 335 at the latest and
    // stays clear of offset 336, where a device record holds the user name.
    std::snprintf(reinterpret_cast<char*>(record.data() + kDeviceIp), 64, "%s", ip);
    put(record, kDevicePort, port);
    put(record, kDeviceArea, kArea);
    put(record, kDeviceServer, kServer);
    // This puts the device into the node store and not into the open package: a test that only
    // seeds a device and has its creates refused still finds no items.
    testsupport::SeedStored(node::kDevice, guid, record, "stored device");
}

// A host session whose GUID file lies in a directory of its own, over a
// tree holding the local server.
class ChannelApiTest : public testsupport::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Set before WEXLOR_Initial receives the host, so that the library never works with a host
        // that has no local server yet.
        host.localServer = kServer;
        WEXLOR_Initial(&host);
        WEXLOR_Begin();
        testsupport::SeedServer(MakeGuid(0x1201), 0x1201);
    }
    // Takes the session down in the reverse order of SetUp: package, library, then the store
    // fixture. After the test that ends the package itself, WEXLOR_End runs here a second time
    // with none open.
    void TearDown() override {
        WEXLOR_End(nullptr);
        WEXLOR_Quit();
        StoreFixture::TearDown();
    }

    static std::vector<ItemKey> keys(const std::vector<Item>& items) {
        std::vector<ItemKey> out;
        for (const Item& item : items) out.push_back({item.h.type, item.h.op});
        return out;
    }

    // The library is given this object's address, so it has to be a member that lives until
    // WEXLOR_Quit has run. Tests also ask it whether the GUID file has been written.
    testsupport::GuidFileHost host;
};

// ---- channel creates ----

TEST_F(ChannelApiTest, CreateByNamePacksTheDeviceAddressAndAppendsTheChannelBeforeItsLinks) {
    seedDevice(kDevice, "10.0.0.7", 9000);
    // No name is passed, and the record checked below is then named after the channel number, "1".
    // The create with a GUID makes up a different default.
    const _GUID channel = WEXLOR_CreateChannel(nullptr, kDevice, 1);
    const u8 low[4] = {10, 0, 0, 7};
    EXPECT_EQ(std::memcmp(&channel.Data1, low, 4), 0);
    EXPECT_EQ(channel.Data2, 9000);
    EXPECT_EQ(channel.Data3, 1);
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 1229}}));  // the system type does not allow it
    const std::vector<Item> items = testsupport::TakeItems();
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_GE(items.size(), 2u);
    // Across these tests operation 2 marks a create, 3 a delete and 4 a modify; 514 is the
    // channel's item type.
    EXPECT_TRUE(testsupport::IsOneRecord(items[0].h, 514, 2, kChannelSize));
    EXPECT_EQ(at<_GUID>(items[0], 0), channel);
    EXPECT_EQ(at<_GUID>(items[0], kChannelDevice), kDevice);
    EXPECT_EQ(textAt(items[0], kChannelName), "1");
    EXPECT_EQ(at<u8>(items[0], kChannelNo), 1);
    // The channel record has to come first and just once. What follows are links that refer to it.
    for (size_t i = 1; i < items.size(); ++i) EXPECT_NE(items[i].h.type, 514u) << i;
}

TEST_F(ChannelApiTest, CreateByNameOfAMissingDeviceOrPortZeroAppendsNothing) {
    // The device is known and has an address; port 0 alone makes the create fail, as the port is
    // part of the channel's GUID.
    seedDevice(kDevice, "10.0.0.7", 0);
    EXPECT_EQ(WEXLOR_CreateChannel("cam", kDevice, 1), GUID_NULL);
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 1229}}));
    // Without clearing, the 1229 of the first call would still be in the journal and the next
    // comparison would see three reports.
    BASERT_JournalClear();
    EXPECT_EQ(WEXLOR_CreateChannel("cam", MakeGuid(0xBAD), 1), GUID_NULL);
    // An unknown device adds 1226 in front of 1229. Since 1229 also turns up when such a create
    // succeeds, success has to be judged by the returned GUID and not by the reports.
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 1226}, {"WexlorManager", 1229}}));
    EXPECT_TRUE(testsupport::TakeItems().empty());
}

TEST_F(ChannelApiTest, CreateByNameOfADeviceOfThePackageReadsItsCreateRecord) {
    // This device is not seeded. It exists only as a create item of the open package, so its
    // address and port have to be found there, including what the later IP and port call wrote
    // into it.
    const _GUID device = WEXLOR_CreateDevice("new", 0x101, kArea);
    ASSERT_TRUE(WEXLOR_SetDeviceIPPort(device, "192.168.1.64", 8000, nullptr));
    const _GUID channel = WEXLOR_CreateChannel("cam", device, 3);
    EXPECT_EQ(channel.Data1, 0x4001A8C0u);
    EXPECT_EQ(channel.Data2, 8000);
    EXPECT_EQ(channel.Data3, 3);
}

TEST_F(ChannelApiTest, CreateWithAGuidLinksToTheDeviceAreaAndServer) {
    seedDevice(kDevice, "10.0.0.7", 9000);
    const _GUID channel = MakeGuid(0xC1);
    EXPECT_TRUE(WEXLOR_CreateChannel(channel, nullptr, kDevice, 4));
    // The null GUID is turned down without a report, as the empty journal on the next line shows.
    EXPECT_FALSE(WEXLOR_CreateChannel(GUID_NULL, "x", kDevice, 5));  // refused: nothing more
    EXPECT_TRUE(Reports().empty());
    const std::vector<Item> items = testsupport::TakeItems();
    ASSERT_GE(items.size(), 2u);
    EXPECT_TRUE(testsupport::IsOneRecord(items[0].h, 514, 2, kChannelSize));
    // With a GUID given, a null name becomes "CAM" and the channel number plus one in three
    // digits: number 4 yields CAM005.
    EXPECT_EQ(textAt(items[0], kChannelName), "CAM005");
    // The area link carries the device's area.
    bool areaLink = false;
    // The links are searched and not indexed, so their order may change without breaking the test.
    // The size check comes before the read because at() would otherwise copy 16 bytes from a
    // shorter item.
    for (const Item& item : items)
        if (item.h.type != 514 && item.data.size() >= 16 && at<_GUID>(item, 0) == kArea) areaLink = true;
    EXPECT_TRUE(areaLink);
}

TEST_F(ChannelApiTest, CreateWithAGuidOfAMissingDeviceReportsAndGoesOn) {
    // Here the caller brings the GUID, so an unknown device costs only a report and the channel
    // record is still appended. The create by name needs the device's address for the GUID and has
    // to give up.
    EXPECT_TRUE(WEXLOR_CreateChannel(MakeGuid(0xC1), "cam", MakeGuid(0xBAD), 0));
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 1252}}));
    EXPECT_EQ(testsupport::TakeItems()[0].h.type, 514u);
}

// ---- channel setters: node-tree only ----

TEST_F(ChannelApiTest, ChannelSettersWriteModifyItemsForStoredChannelsOnly) {
    std::vector<u8> stored = testsupport::RecordBytes(kStoredChannel, kChannelSize, 0);
    // The setters start from the record in the node store, so the channel needs a full stored
    // record and not just a node.
    testsupport::SeedStored(node::kChannel, kStoredChannel, stored, "stored", kDevice);
    EXPECT_TRUE(WEXLOR_SetChannelName(kStoredChannel, "hall"));
    EXPECT_TRUE(WEXLOR_SetChannelKeyboardIndex(kStoredChannel, 42));
    EXPECT_TRUE(WEXLOR_SetChannelFaceCaptureSource(kStoredChannel, 0x101));
    const _GUID fresh = MakeGuid(0xC2);
    // No record of kDevice is seeded here, and the create succeeds all the same, as it does for an
    // unknown device above.
    ASSERT_TRUE(WEXLOR_CreateChannel(fresh, "new", kDevice, 0));
    // The new channel exists only as a create item of the package. This setter looks in the node
    // tree alone and does not find it.
    EXPECT_FALSE(WEXLOR_SetChannelName(fresh, "x"));
    // A null name is refused even for a stored channel.
    EXPECT_FALSE(WEXLOR_SetChannelName(kStoredChannel, nullptr));
    const std::vector<Item> items = testsupport::TakeItems();
    ASSERT_GE(items.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(testsupport::IsOneRecord(items[i].h, 514, 4, kChannelSize));
    EXPECT_EQ(textAt(items[0], kChannelName), "hall");
    // A modify item carries the whole record, and the mask tells which field was changed: 0x1 for
    // the name, 0x200 for the keyboard index, 0x4000 for the face capture source. Each setter
    // writes its own item, so each mask holds a single bit.
    EXPECT_EQ(at<u32>(items[0], kChannelMask), 0x1u);
    EXPECT_EQ(at<u32>(items[1], kChannelKeyboard), 42u);
    EXPECT_EQ(at<u32>(items[1], kChannelMask), 0x200u);
    // 0x101 was passed and only its low byte, 0x01, fits the field.
    EXPECT_EQ(at<u8>(items[2], kChannelFace), 0x01);  // one byte
    EXPECT_EQ(at<u32>(items[2], kChannelMask), 0x4000u);
}

// ---- IP channels ----

TEST_F(ChannelApiTest, CreateIPChannelAppendsItsRecordWithAddressAndPort) {
    const _GUID ch = WEXLOR_CreateIPChannel("gate", "192.168.1.20", 8000, 11, 22, 2, true);
    EXPECT_EQ(ch.Data1, 0x1401A8C0u);
    EXPECT_EQ(ch.Data2, 8000);
    EXPECT_EQ(ch.Data3, 2);
    // Data4 repeats the address as eight hex digits in reading order. They fill the field without
    // a terminator, so the length has to be given.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ch.Data4), 8), "C0A80114");
    // Creating the channel also wrote its GUID to the file. The repeated create at the end of this
    // test depends on that.
    EXPECT_TRUE(host.FileExists());
    EXPECT_TRUE(WEXLOR_SetIPChName(ch, "gate 2"));
    EXPECT_TRUE(WEXLOR_SetIPChUserNamePSW(ch, "admin", "pw"));
    EXPECT_TRUE(WEXLOR_SetIPChHighestLiveStream(ch, DROVAK_DEFINE::PRAVET_STREAM_TYPE(2)));
    EXPECT_TRUE(WEXLOR_SetIPChIPPort(ch, "192.168.1.21", 8001));
    const std::vector<Item> items = testsupport::TakeItems();
    ASSERT_GE(items.size(), 1u);
    EXPECT_TRUE(testsupport::IsOneRecord(items[0].h, 515, 2, 4600));
    for (size_t i = 1; i < items.size(); ++i) EXPECT_NE(items[i].h.type, 515u) << i;  // edited in place
    EXPECT_EQ(textAt(items[0], kIPName), "gate 2");
    // Address and port change in the record only. The GUID returned earlier keeps the .20 and 8000
    // it was built from.
    EXPECT_EQ(textAt(items[0], kIPAddress), "192.168.1.21");
    EXPECT_EQ(at<u16>(items[0], kIPPort), 8001);
    EXPECT_EQ(at<u32>(items[0], kIPArg1), 11u);
    EXPECT_EQ(at<u32>(items[0], kIPArg2), 22u);
    EXPECT_EQ(at<u16>(items[0], kIPIndex), 2);

    // In a later package the same address gets its listed GUID back, and
    // the setters fail.
    WEXLOR_Begin();
    // These setters edit a create item of the current package. The new package has none for this
    // channel, so even a valid GUID is refused.
    EXPECT_FALSE(WEXLOR_SetIPChName(ch, "x"));
    EXPECT_FALSE(WEXLOR_SetIPChIPPort(ch, "1.1.1.1", 1));
    EXPECT_FALSE(WEXLOR_SetIPChProperty(ch, 1, 1));
    EXPECT_EQ(WEXLOR_CreateIPChannel("gate", "192.168.1.20", 8000, 0, 0, 2, true), ch);
}

TEST_F(ChannelApiTest, SetIPChPropertyCreatesAlarmInputsAndOutputsFromTheIPChannelGuid) {
    const _GUID ch = WEXLOR_CreateIPChannel("gate", "192.168.1.20", 8000, 0, 0, 0, true);
    // Drops whatever the create itself reported, so that the comparison below covers the property
    // call alone.
    BASERT_JournalClear();
    ASSERT_TRUE(WEXLOR_SetIPChProperty(ch, 2, 1));
    // Alarm inputs would be linked to areas on this system type: reported, not linked.
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 1359}, {"WexlorManager", 1359}}));
    const std::vector<Item> items = testsupport::TakeItems();
    std::vector<_GUID> inputs, outputs;
    for (const Item& item : items) {
        // Type 521 is an alarm input and 520 an alarm output. The operation is tested as well so
        // that only creates are counted.
        if (item.h.type == 521 && item.h.op == 2) inputs.push_back(at<_GUID>(item, 0));
        if (item.h.type == 520 && item.h.op == 2) outputs.push_back(at<_GUID>(item, 0));
    }
    ASSERT_EQ(inputs.size(), 2u);
    ASSERT_EQ(outputs.size(), 1u);
    for (u16 i = 0; i < 2; ++i) {
        EXPECT_EQ(inputs[i].Data1, ch.Data1);
        EXPECT_EQ(inputs[i].Data2, ch.Data2);
        // Inputs take over the channel's Data1 and Data2 and are numbered in Data3 from 0. Here
        // the channel has number 0 too, so Data1 to Data3 alone do not tell input 0 from the
        // channel.
        EXPECT_EQ(inputs[i].Data3, i);
    }
    EXPECT_EQ(outputs[0].Data3, 0);
    // The counts go into the channel's own create item too, besides producing the items counted
    // above.
    EXPECT_EQ(at<u8>(items[0], kIPSensors), 2);
    EXPECT_EQ(at<u8>(items[0], kIPAlarmOuts), 1);
}

TEST_F(ChannelApiTest, SetIPChPropertyRefusesCountsAbove255AndSkipsNegativeOnes) {
    const _GUID ch = WEXLOR_CreateIPChannel("gate", "192.168.1.20", 8000, 0, 0, 0, true);
    // The item count of a plain create is taken in a first package. The same create is then
    // repeated in a second one, so any difference in number would come from the property calls.
    const size_t created = testsupport::TakeItems().size();
    WEXLOR_Begin();
    const _GUID again = WEXLOR_CreateIPChannel("gate", "192.168.1.20", 8000, 0, 0, 0, true);
    ASSERT_EQ(again, ch);
    // 70000 would arrive as 4464 in 16 bits and as 112 in the record: refused.
    EXPECT_FALSE(WEXLOR_SetIPChProperty(ch, 70000, 0));
    // 256 is the first count that no longer fits; its low byte would read as 0.
    EXPECT_FALSE(WEXLOR_SetIPChProperty(ch, 0, 256));
    // A negative count is accepted but creates nothing, so the item count below stays at that of
    // the plain create.
    EXPECT_TRUE(WEXLOR_SetIPChProperty(ch, -1, -1));
    const std::vector<Item> items = testsupport::TakeItems();
    EXPECT_EQ(items.size(), created);
    EXPECT_EQ(at<u8>(items[0], kIPSensors), 0xFF);  // the low byte all the same
    EXPECT_EQ(at<u8>(items[0], kIPAlarmOuts), 0xFF);
}

TEST_F(ChannelApiTest, DeleteIPChannelFailsAndAppendsNothing) {
    const _GUID ch = WEXLOR_CreateIPChannel("gate", "192.168.1.20", 8000, 0, 0, 0, false);
    // Counts through a copy of the configuration while the package stays open, so that the delete
    // still meets the channel's create item.
    const size_t before = [] {
        CWexlor copy;
        WEXLOR_GetConfigData(copy);
        std::list<ConfigItem> items;
        copy.GetItemList(items);
        return items.size();
    }();
    // The channel is in this very package and the delete still fails. The count afterwards shows
    // that no delete item was added and that the create was not taken back.
    EXPECT_FALSE(WEXLOR_DeleteIPChannel(ch));
    EXPECT_EQ(testsupport::TakeItems().size(), before);
}

// Seeded nowhere, so the table uses it for the create with a GUID and for the IP channel calls.
// The stored channel setters get kStoredChannel, which the test below does seed.
const _GUID kNewChannel = MakeGuid(0x77);

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {{"CreateChannel", [] { return WEXLOR_CreateChannel("cam", kDevice, 1); }},
     {"CreateIPChannel", [] { return WEXLOR_CreateIPChannel("gate", "192.168.1.20", 8000, 0, 0, 0, true); }}},
    {
        {"CreateChannel, with a GUID", [] { return WEXLOR_CreateChannel(kNewChannel, "cam", kDevice, 1); }},
        {"SetIPChProperty", [] { return WEXLOR_SetIPChProperty(kNewChannel, 1, 1); }},
        {"SetIPChIPPort", [] { return WEXLOR_SetIPChIPPort(kNewChannel, "1.2.3.4", 1); }},
        {"SetIPChUserNamePSW", [] { return WEXLOR_SetIPChUserNamePSW(kNewChannel, "u", "p"); }},
        {"SetIPChHighestLiveStream",
         [] { return WEXLOR_SetIPChHighestLiveStream(kNewChannel, DROVAK_DEFINE::PRAVET_STREAM_TYPE(1)); }},
        {"SetIPChName", [] { return WEXLOR_SetIPChName(kNewChannel, "x"); }},
        {"DeleteIPChannel", [] { return WEXLOR_DeleteIPChannel(kNewChannel); }},
        {"SetChannelName", [] { return WEXLOR_SetChannelName(kStoredChannel, "x"); }},
        {"SetChannelKeyboardIndex", [] { return WEXLOR_SetChannelKeyboardIndex(kStoredChannel, 1); }},
        {"SetChannelFaceCaptureSource", [] { return WEXLOR_SetChannelFaceCaptureSource(kStoredChannel, 1); }},
    }};

TEST_F(ChannelApiTest, WithoutAPackageNothingIsAllocatedOrAppended) {
    // Device and channel are put in place first, so that an unknown node cannot be the reason for
    // a refusal of the calls that name them.
    seedDevice(kDevice, "10.0.0.7", 9000);
    std::vector<u8> stored = testsupport::RecordBytes(kStoredChannel, kChannelSize, 0);
    testsupport::SeedStored(node::kChannel, kStoredChannel, stored, "stored", kDevice);
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    // The IP channel create would have put its GUID in the file. A refused one must not leave an
    // entry that a later create would pick up.
    EXPECT_FALSE(host.FileExists());
    int length = -1;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
}

}  // namespace

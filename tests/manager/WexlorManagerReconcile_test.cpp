// Device property reconciliation: the counts, the children that follow
// them, the codes and keyboard indexes of new channels, the renumbering by
// channel set, and the log and report lines.
#include "AlarmOutMathod.h"
#include "BaseRuntime.h"
#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "GuidString.h"
#include "ManagerFixture.h"
#include "RecordTestSupport.h"
#include "SensorMathod.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using testsupport::Item;
using testsupport::MakeGuid;
using testsupport::Patterned;
namespace node = testsupport::node;

namespace {

// These GUIDs differ in their first field, so an item that carries the wrong one fails a
// comparison. D and OTHER also set the second field, and channelOf copies both fields into the
// channel GUIDs. Index 0 of D and index 0 of OTHER are therefore two different channels.
const _GUID D = MakeGuid(0xD0, 0xD1), OTHER = MakeGuid(0xD9, 0xD9), LS = MakeGuid(0x5E),
            SYS = MakeGuid(0x1201), DA = MakeGuid(0xDA), AX = MakeGuid(0xAF), AS = MakeGuid(0xA5),
            CGU = MakeGuid(0x43), TRANSFER = MakeGuid(0x33);

constexpr u32 kAllKinds = 0x1201;  // manages channels, alarm inputs and outputs
constexpr u32 kNoKinds = 0x1301;   // manages none of them

// A channel of D whose GUID carries `index`, as derived channel GUIDs do.
_GUID channelOf(u16 index, const _GUID& device = D) {
    // The index becomes the third argument and so lands in Data3: channelOf(2) has Data3 == 2. The
    // tests read the index of a created channel back from that field.
    return MakeGuid(device.Data1, device.Data2, index, 0xEE);
}

// The first call form, or the second with an empty channel set.
enum class Form { Record, Tree };

// D has a stored record that counts 4 channels, 3 alarm inputs and 2 outputs, but SetUp seeds no
// child nodes. The two call forms therefore start from different numbers: the record form compares
// with the stored counts, the tree form with the nodes it finds. A test that needs both forms to
// agree must seed the matching nodes first, as seedChannels({0, 1, 2, 3}) does for the count of 4.
class ReconcileTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // The local server equals the serverGUID of D's record below. If the two differed, the
        // record form would add a report, as the test with another server shows.
        host.localServer = LS;
        testsupport::SeedServer(SYS, kAllKinds);
        for (const _GUID& area : {DA, AX, AS}) testsupport::SeedArea(area);
        DeviceRecord device = Patterned<DeviceRecord>(D);
        // Most calls repeat some of these three numbers on purpose: passing 3 and 2 for inputs and
        // outputs leaves the channel count as the one change.
        device.channelCount = 4;
        device.sensorCount = 3;
        device.alarmOutCount = 2;
        device.areaGUID = DA;
        device.serverGUID = LS;
        testsupport::SeedDevice(device);
        // A call with a null owner server falls back to one of these two, chosen by its last
        // argument.
        NODESTORE_SetGuid(D, nodekeys::kCGU, CGU);
        NODESTORE_SetGuid(D, nodekeys::kTransferServer, TRANSFER);
    }
    // The log level is runtime state outside the fixture. One test raises it to 20001, which
    // silences the level 20000 lines, so it goes back to 0 before the next test counts its log
    // lines.
    void TearDown() override {
        BASERT_SetLogLevel(0);
        ManagerFixture::TearDown();
    }

    // Index and channel number are separate: the index is part of the GUID and never changes,
    // while the number is a stored value that a call with a channel set can rewrite.
    static CLocalNode* seedChannel(u16 index, u32 number, const _GUID& device = D) {
        const _GUID guid = channelOf(index, device);
        CLocalNode* channel = testsupport::SeedChannel(device, Patterned<ChannelRecord>(guid));
        NODESTORE_SetNumber(guid, nodekeys::kChannelNo, number);
        return channel;
    }
    // Index and number start out equal here, so a kept channel whose number later differs from its
    // index has been renumbered.
    static void seedChannels(std::initializer_list<u16> indexes) {
        for (u16 i : indexes) seedChannel(i, i);
    }

    // The record form takes neither an area nor a channel set, so `area` and `set` have an effect
    // with Form::Tree alone. The last argument of the tree call is false, which makes the device's
    // transfer server the owner of new channels.
    bool call(Form form, u16 channels, u16 sensors, u16 alarmOuts, const _GUID& area = GUID_NULL,
              const std::set<_GUID>& set = {}) {
        if (form == Form::Record) return manager.SetDeviceProperty(D, channels, sensors, alarmOuts);
        return manager.SetDeviceProperty(D, channels, sensors, alarmOuts, GUID_NULL, area, GUID_NULL, set,
                                         false);
    }

    std::vector<Item> all() { return testsupport::CopyItems(items()); }
    // Filters the open package by item type and operation. The operations are 2 for create, 3 for
    // delete and 4 for modify. The types used below are 513 for the device, 514 for channels, 520
    // for alarm outputs, 521 for alarm inputs, 522 for area links and 524 for ownership links.
    std::vector<Item> of(u32 type, u16 op) {
        std::vector<Item> out;
        for (const Item& item : all())
            if (item.h.type == type && item.h.op == op) out.push_back(item);
        return out;
    }
    std::vector<ChannelRecord> newChannels() {
        std::vector<ChannelRecord> out;
        for (const Item& item : of(514u, 2))
            out.push_back(item.record<ChannelRecord>());
        return out;
    }
    // The GUIDs of the deleted nodes of one item type, in item order.
    std::vector<_GUID> deleted(u32 type) {
        // A delete item is read as a bare GUID at the start of its data, unlike create and modify
        // items, which hold a full record.
        std::vector<_GUID> out;
        for (const Item& item : of(type, 3)) out.push_back(item.record<_GUID>());
        return out;
    }
    // The journal mixes several kinds of runtime calls. Filtering by kind lets a test count its
    // log lines without the reports or Normal entries made by the same call.
    static std::vector<BaseRtRecord> journalOf(BaseRtCall call) {
        std::vector<BaseRtRecord> out;
        for (const BaseRtRecord& r : BASERT_JournalRecords())
            if (r.call == call) out.push_back(r);
        return out;
    }
};

// Tells whether the GUID's bytes occur anywhere in the item, so the tests need not know the layout
// of a link record. Each offset is tried, aligned or not: 20 bytes of data give the offsets 0 to
// 4. Data shorter than a GUID gives no offset and the result is false.
bool holds(const Item& item, const _GUID& guid) {
    for (size_t at = 0; at + sizeof(guid) <= item.data.size(); ++at)
        if (std::memcmp(item.data.data() + at, &guid, sizeof(guid)) == 0) return true;
    return false;
}

// ---- counts ----

TEST_F(ReconcileTest, FewerChannelsWriteTheCountsThenDeleteTheSurplus) {
    seedChannels({0, 1, 2, 3});
    for (Form form : {Form::Record, Form::Tree}) {
        // Begin drops the items of the previous pass, while the node store keeps its four channels
        // because a call writes to the package alone. Both forms thus start from the same state.
        manager.Begin();
        ASSERT_TRUE(call(form, 2, 3, 2));
        const std::vector<Item> written = all();
        // front() on an empty vector is undefined, so the test stops here if nothing was written.
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.front().h.type, 513u);
        EXPECT_EQ(written.front().h.op, 4);
        const DeviceRecord record = written.front().record<DeviceRecord>();
        // Inputs and outputs are passed as their stored 3 and 2, so the mask holds the single bit
        // that goes with the channel count.
        EXPECT_EQ(record.fieldMask, 0x40u);
        EXPECT_EQ(record.channelCount, 2);
        // With 2 of 4 channels wanted, the lowest indexes stay and 2 and 3 go, in rising order.
        EXPECT_EQ(deleted(514u), (std::vector<_GUID>{channelOf(2), channelOf(3)}));
        EXPECT_TRUE(newChannels().empty());
    }
}

TEST_F(ReconcileTest, MoreChannelsByRecordAreNamedFromTheirIndexAndLinked) {
    // The stored record counts 4 channels, so asking for 6 creates the indexes 4 and 5 although
    // the tree holds no channel node at all.
    ASSERT_TRUE(call(Form::Record, 6, 3, 2));
    const std::vector<Item> written = all();
    std::vector<std::string> names;
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i].h.type != 514u) continue;
        const ChannelRecord r = written[i].record<ChannelRecord>();
        names.push_back(r.name);
        // The name has already been pushed, hence the minus one: the first channel gives 4 + 1 - 1
        // = 4, the second 5. The names count from one, so index 4 is CAM005.
        EXPECT_EQ(r.guid.Data3, 4 + names.size() - 1);
        EXPECT_EQ(r.keyboardIndex, 0u);  // no codes, no keyboard index
        EXPECT_STREQ(r.upperGB28181Id, "");
        // The next item is read below, so a channel that ends the list must stop the test here.
        ASSERT_LT(i + 1, written.size());
        EXPECT_EQ(written[i + 1].h.type, 522u);  // its area link comes next
        // The record form is given no area, and the link names DA, the area in the device's stored
        // record.
        EXPECT_TRUE(holds(written[i + 1], DA));
        // Channels made from a count do not enter the manager's created set, unlike those made
        // from a channel set.
        EXPECT_FALSE(manager.IsNewNode(r.guid));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"CAM005", "CAM006"}));
}

TEST_F(ReconcileTest, AlarmInputsAndOutputsFollowTheirCounts) {
    // `area` is what the call passes, and `areaLinkRemoved` is the area that the delete items of
    // the links must name.
    struct Case {
        const char* what;
        Form form;
        _GUID area;
        _GUID areaLinkRemoved;
    };
    // The inputs lie in AS while their device lies in DA. An unlink that names AS must therefore
    // have taken the area from the input itself.
    for (u16 i = 0; i < 3; ++i) {
        const _GUID in = MakeGuid(0x301, 0, i);
        testsupport::SeedStored(node::kAlarmIn, Patterned<SensorRecord>(in), "in", D);
        NODESTORE_SetNumber(in, nodekeys::kSensorNo, i);
        NODESTORE_SetGuid(in, nodekeys::kArea, AS);
    }
    // Without an area the unlink names the input's own area AS. When the call gives AX, the unlink
    // names AX although the stored area is still AS.
    for (const Case& c :
         {Case{"by record", Form::Record, GUID_NULL, AS}, Case{"by tree", Form::Tree, GUID_NULL, AS},
          Case{"by tree, in an area", Form::Tree, AX, AX}}) {
        SCOPED_TRACE(c.what);
        manager.Begin();
        ASSERT_TRUE(call(c.form, 4, 0, 3, c.area));
        EXPECT_EQ(deleted(521u).size(), 3u);
        const std::vector<Item> unlinks = of(522u, 3);
        ASSERT_EQ(unlinks.size(), 3u);
        for (const Item& unlink : unlinks) EXPECT_TRUE(holds(unlink, c.areaLinkRemoved));
        // One alarm output more than the record (2) or the tree (none) holds.
        const std::vector<Item> outputs = of(520u, 2);
        // Three outputs are asked for. The record already counts 2, so that form adds index 2
        // alone; the tree has no output node, so the other form creates three, starting at index
        // 0.
        ASSERT_EQ(outputs.size(), c.form == Form::Record ? 1u : 3u);
        EXPECT_EQ(outputs.front().record<AlarmOutRecord>().index, c.form == Form::Record ? 2 : 0);
    }
}

TEST_F(ReconcileTest, AHostTypeThatManagesNoKindWritesOnlyTheCounts) {
    host.systemType = kNoKinds;
    seedChannels({0, 1, 2, 3});
    for (Form form : {Form::Record, Form::Tree}) {
        manager.Begin();
        // All three counts differ from the stored 4, 3 and 2, yet no child is created or deleted:
        // the device item stands alone.
        ASSERT_TRUE(call(form, 9, 0, 5));
        const std::vector<Item> written = all();
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].h.type, 513u);
        EXPECT_EQ(written[0].record<DeviceRecord>().channelCount, 9);
    }
    manager.Begin();
    // A non-empty channel set makes no difference for this host type either; number 7 is not
    // created.
    EXPECT_TRUE(call(Form::Tree, 9, 0, 5, GUID_NULL, {MakeGuid(7)}));
    EXPECT_EQ(all().size(), 1u);
}

TEST_F(ReconcileTest, RefusedWithoutAPackageOrADevice) {
    // Each lambda runs twice: first with an open package but an unknown device, then with no
    // package. Neither run may write an item.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"record form", [&] { return manager.SetDeviceProperty(OTHER, 1, 1, 1); }},
        {"tree form",
         [&] {
             return manager.SetDeviceProperty(OTHER, 1, 1, 1, GUID_NULL, GUID_NULL, GUID_NULL, {}, false);
         }},
        {"channel number", [&] { return manager.SetChannelNo(OTHER, 1); }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.first);
        manager.Begin();
        EXPECT_FALSE(c.second());
        EXPECT_TRUE(all().empty());
        manager.End(nullptr);
        EXPECT_FALSE(c.second());
    }
    manager.End(nullptr);
    // D exists in the store, so this refusal can come from the missing package alone, which the
    // calls with OTHER do not prove.
    EXPECT_FALSE(manager.SetDeviceProperty(D, 1, 1, 1));
    // Opens a package again, the state in which the test body began.
    manager.Begin();
}

TEST_F(ReconcileTest, ADeviceOfAnotherServerIsReportedByTheRecordFormOnly) {
    // The order matters: the device is created while LS is the local server, and the local server
    // changes afterwards, so the two differ when the counts are set.
    const _GUID created = manager.CreateDevice("new", 0x101, DA);
    host.localServer = MakeGuid(0x5F);
    // Removes whatever the creation reported, so the list compared below holds the reports of
    // SetDeviceProperty alone.
    BASERT_JournalClear();
    // With this host type no children follow the counts, which keeps the package down to the
    // device.
    host.systemType = kNoKinds;
    EXPECT_TRUE(manager.SetDeviceProperty(created, 2, 0, 0));
    EXPECT_EQ(testsupport::Reports(), (testsupport::ReportList{{"WexlorManager", 198}}));
    BASERT_JournalClear();
    EXPECT_TRUE(manager.SetDeviceProperty(created, 3, 0, 0, GUID_NULL, GUID_NULL, GUID_NULL, {}, false));
    EXPECT_TRUE(testsupport::Reports().empty());
    DeviceRecord record{};
    // A new device is not in the node tree, so its count is looked up in the package, where the
    // second call has replaced 2 by 3.
    std::memcpy(&record, DeviceMathod::kFamily.FindInPack(manager.CheckPack(), created), sizeof(record));
    EXPECT_EQ(record.channelCount, 3);
}

// ---- codes and keyboard indexes of new channels ----

TEST_F(ReconcileTest, NewChannelsTakeTheFirstFreeCodesAndKeyboardIndexes) {
    // Used: GB28181 serials 1 and 3, GA/T 1400 serial 2, keyboard indexes
    // 1 to 3; an ID shorter than 20 characters holds no serial.
    seedChannels({0, 1});
    // In a 20 character ID the last 7 characters are the serial: 4403050004131 followed by 0000001
    // gives serial 1. The prefix does not matter, so the x characters in the next ID still use up
    // serial 2 of the GA/T 1400 row.
    NODESTORE_SetText(channelOf(0), nodekeys::kGB28181Id, "44030500041310000001");
    NODESTORE_SetText(channelOf(0), nodekeys::kGAT1400Id, "xxxxxxxxxxxxx0000002");
    // With 7 characters this ID is too short to count, which leaves GB28181 serial 2 free for the
    // first new channel.
    NODESTORE_SetText(channelOf(1), nodekeys::kGB28181Id, "0000002");
    NODESTORE_SetNumber(channelOf(0), nodekeys::kKeyboardIndex, 1);
    NODESTORE_SetNumber(channelOf(1), nodekeys::kKeyboardIndex, 3);
    // Codes and keyboard indexes are unique across devices, so this channel of OTHER uses up
    // GB28181 serial 3 and keyboard index 2 for D as well.
    seedChannel(0, 0, OTHER);
    NODESTORE_SetText(channelOf(0, OTHER), nodekeys::kGB28181Id, "99999999999990000003");
    NODESTORE_SetNumber(channelOf(0, OTHER), nodekeys::kKeyboardIndex, 2);

    // The tree form finds two channel nodes under D and creates the indexes 2 and 3 to reach 4.
    ASSERT_TRUE(call(Form::Tree, 4, 3, 2));
    const std::vector<ChannelRecord> created = newChannels();
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].guid.Data3, 2);
    EXPECT_EQ(created[1].guid.Data3, 3);
    EXPECT_STREQ(created[0].upperGB28181Id, "44030500041310000002");
    // Serials 1 and 3 are stored and 2 went to the channel before, so the search ends at 4. The
    // second channel must see the first one's code although that exists only in the package; the
    // same holds for keyboard index 5 after 4.
    EXPECT_STREQ(created[1].upperGB28181Id, "44030500041310000004");
    EXPECT_STREQ(created[0].upperGAT1400Id, "44030500041190000001");
    EXPECT_STREQ(created[1].upperGAT1400Id, "44030500041190000003");
    EXPECT_EQ(created[0].keyboardIndex, 4u);
    EXPECT_EQ(created[1].keyboardIndex, 5u);
    for (const ChannelRecord& r : created) {
        // rfind with position 0 can match at the start of the string only, which makes this a
        // prefix test: 0 means that appendInfo begins with the text.
        EXPECT_EQ(std::string(r.appendInfo)
                      .rfind("<mn res=\"704x576\" fps=\"0\" QoI=\"1024\" audio=\"ON\" type=\"main\"", 0),
                  0u)
            << r.appendInfo;
        EXPECT_FALSE(manager.IsNewNode(r.guid));  // by count: not recorded
    }

    const std::string tail = ";strArea:44030500;strStreet:04;ID:";
    // Each channel logs its GB28181 code first and its GA/T 1400 code second, and the number after
    // "ret:" is the length of the full ID, here 8 + 2 + 3 + 7 = 20.
    const std::vector<std::pair<int, std::string>> expected = {
        {472, "ret:20" + tail + "0000002;GB28181ID:44030500041310000002\n"},
        {503, "ret:20" + tail + "0000001;GAT1400ID:44030500041190000001\n"},
        {472, "ret:20" + tail + "0000004;GB28181ID:44030500041310000004\n"},
        {503, "ret:20" + tail + "0000003;GAT1400ID:44030500041190000003\n"},
    };
    const std::vector<BaseRtRecord> logs = journalOf(BaseRtCall::Log);
    ASSERT_EQ(logs.size(), expected.size());
    for (size_t i = 0; i < logs.size(); ++i) {
        EXPECT_EQ(logs[i].line, expected[i].first);
        EXPECT_EQ(logs[i].text, expected[i].second);
        EXPECT_EQ(logs[i].level, 20000);
        EXPECT_EQ(logs[i].file, "WexlorManager");
        // The signature is compared as text, so a changed parameter list or type name in
        // SetDeviceProperty must be repeated here.
        EXPECT_EQ(
            logs[i].function,
            "bool CWexlorManager::SetDeviceProperty(const GUID &, tuint16, tuint16, tuint16, const GUID &, "
            "const GUID &, const GUID &, std::set<GUID>, bool)");
    }
}

TEST_F(ReconcileTest, CodeSettingsShapeTheIdsAndTheLog) {
    // `set` edits a default configuration, and `firstLog` is null where no log line is expected.
    struct Case {
        const char* what;
        std::function<void(tagXmlConfig&)> set;
        int logLevel;
        const char* gb28181Id;
        const char* gat1400Id;
        size_t logLines;
        const char* firstLog;
    };
    const std::vector<Case> cases = {
        {"no channel codes", [](tagXmlConfig& c) { c.noChannelCodes = true; }, 0, "", "", 0, nullptr},
        {"longer codes are cut, the log gives the full length",
         [](tagXmlConfig& c) {
             // Area 10, street 2, type 3 and serial 7 characters make 22. The record keeps the
             // first 20, so 4403050012341310000001 loses its last two digits, while the log still
             // gives the length as 22.
             c.codeRule.areaCode = "4403050012";
             c.codeRule.streetCode = "34";
         },
         0, "44030500123413100000", "44030500123411900000", 2,
         "ret:22;strArea:4403050012;strStreet:34;ID:0000001;GB28181ID:44030500123413100000\n"},
        {"above the log level", [](tagXmlConfig&) {}, 20001, "44030500041310000001", "44030500041190000001",
         0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager.Begin();
        BASERT_JournalClear();
        // A fresh configuration for each case keeps the settings of one case out of the next.
        tagXmlConfig config;
        c.set(config);
        manager.SetGB28181XML(config);
        BASERT_SetLogLevel(c.logLevel);
        ASSERT_TRUE(call(Form::Tree, 1, 3, 2));
        const std::vector<ChannelRecord> created = newChannels();
        ASSERT_EQ(created.size(), 1u);
        EXPECT_STREQ(created[0].upperGB28181Id, c.gb28181Id);
        EXPECT_STREQ(created[0].upperGAT1400Id, c.gat1400Id);
        // The keyboard index is given even when channel codes are switched off; the tree form does
        // not tie it to the codes, whereas the record form leaves it 0.
        EXPECT_EQ(created[0].keyboardIndex, 1u);
        const std::vector<BaseRtRecord> logs = journalOf(BaseRtCall::Log);
        ASSERT_EQ(logs.size(), c.logLines);
        if (c.firstLog != nullptr) {
            EXPECT_EQ(logs[0].text, c.firstLog);
        }
    }
}

TEST_F(ReconcileTest, EveryKeyboardIndexInUseGives9999) {
    // Fills the indexes 1 to 9998 with channels of OTHER, which leaves no free one below 9999.
    for (u16 k = 1; k <= 9998; ++k) {
        const _GUID guid = MakeGuid(0xE0000 + k);
        testsupport::SeedNode(node::kChannel, guid, OTHER);
        NODESTORE_SetNumber(guid, nodekeys::kKeyboardIndex, k);
    }
    ASSERT_TRUE(call(Form::Tree, 2, 3, 2));
    const std::vector<ChannelRecord> created = newChannels();
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].keyboardIndex, 9999u);
    // 9999 is handed out again and again once the range is full, so it does not identify a
    // channel.
    EXPECT_EQ(created[1].keyboardIndex, 9999u);
}

TEST_F(ReconcileTest, NullOwnerServerIsTheDevicesCguOrTransferServer) {
    for (bool ownerIsCgu : {true, false}) {
        SCOPED_TRACE(ownerIsCgu ? "CGU" : "transfer");
        manager.Begin();
        ASSERT_TRUE(manager.SetDeviceProperty(D, 1, 3, 2, GUID_NULL, GUID_NULL, GUID_NULL, {}, ownerIsCgu));
        const std::vector<ChannelRecord> created = newChannels();
        ASSERT_EQ(created.size(), 1u);
        const std::vector<Item> owners = of(524u, 2);
        ASSERT_EQ(owners.size(), 1u);
        EXPECT_EQ(owners[0].record<_GUID>(), ownerIsCgu ? CGU : TRANSFER);
        u32 serverType = 0;
        // The server type follows the 16 byte owner GUID in the link data and is copied out
        // because the data is a plain byte buffer.
        std::memcpy(&serverType, owners[0].data.data() + 16, sizeof(serverType));
        EXPECT_EQ(serverType, ownerIsCgu ? 43u : 33u);
        EXPECT_TRUE(holds(owners[0], created[0].guid));
    }
}

// ---- by channel set ----

TEST_F(ReconcileTest, ChannelSetKeepsCreatesAndRenumbers) {
    seedChannels({0, 1, 2});
    // A non-empty set overrides the channel count of 0. Its numbers stand in Data1: channel 1 is
    // kept, 3 is created, and the stored 0 and 2 are not listed and go.
    ASSERT_TRUE(call(Form::Tree, 0, 3, 2, GUID_NULL, {MakeGuid(1), MakeGuid(3)}));
    EXPECT_EQ(deleted(514u), (std::vector<_GUID>{channelOf(0), channelOf(2)}));
    const std::vector<Item> creates = of(514u, 2);
    ASSERT_EQ(creates.size(), 1u);
    const ChannelRecord created = creates[0].record<ChannelRecord>();
    EXPECT_EQ(created.guid.Data3, 3);
    EXPECT_TRUE(manager.IsNewNode(created.guid));
    // The remaining channels are numbered by rank, so index 1 becomes number 0 and index 3 becomes
    // number 1. The new channel is changed inside its create record, while the stored one needs a
    // modify item.
    EXPECT_EQ(created.channelNo, 1);  // renumbered in the package
    EXPECT_STREQ(created.upperGB28181Id, "44030500041310000001");
    const std::vector<Item> modified = of(514u, 4);
    ASSERT_EQ(modified.size(), 1u);
    const ChannelRecord kept = modified[0].record<ChannelRecord>();
    EXPECT_EQ(kept.guid, channelOf(1));
    EXPECT_EQ(kept.fieldMask, 0x8u);
    EXPECT_EQ(kept.channelNo, 0);
    EXPECT_TRUE(journalOf(BaseRtCall::Normal).empty());
}

TEST_F(ReconcileTest, ChannelSetDeletesInTheGivenArea) {
    seedChannels({0, 1});
    NODESTORE_SetGuid(channelOf(0), nodekeys::kArea, AS);
    ASSERT_TRUE(call(Form::Tree, 0, 3, 2, AX, {MakeGuid(1)}));
    EXPECT_EQ(deleted(514u), (std::vector<_GUID>{channelOf(0)}));
    const std::vector<Item> unlinks = of(522u, 3);
    ASSERT_EQ(unlinks.size(), 1u);
    // The area passed to the call wins over the channel's stored area AS, as it does for alarm
    // inputs.
    EXPECT_TRUE(holds(unlinks[0], AX));
    EXPECT_FALSE(holds(unlinks[0], AS));
}

TEST_F(ReconcileTest, ANumberWiderThan16BitsMatchesAndMakesNothing) {
    seedChannels({1});
    // 0x10001 has 1 in its low 16 bits. Cut to 16 bits it would match channel 1 and keep it;
    // instead that channel is deleted and no other takes its place.
    ASSERT_TRUE(call(Form::Tree, 0, 3, 2, GUID_NULL, {MakeGuid(0x10001)}));
    EXPECT_EQ(deleted(514u), (std::vector<_GUID>{channelOf(1)}));
    EXPECT_TRUE(newChannels().empty());
    EXPECT_TRUE(of(514u, 4).empty());  // nothing renumbered
    const std::vector<BaseRtRecord> normal = journalOf(BaseRtCall::Normal);
    ASSERT_EQ(normal.size(), 1u);
    // The set asked for one channel and none is left, and the two sizes in the text, 1 and 0, show
    // that gap.
    EXPECT_EQ(normal[0].text,
              "DevGUID=" + GUIDToMaskedString(D) + ",SorvinChlGUIDList.size()=1,FinalGUIDList.size()=0");
    EXPECT_EQ(normal[0].file, "WexlorManager");
    EXPECT_EQ(normal[0].line, 572);
}

}  // namespace

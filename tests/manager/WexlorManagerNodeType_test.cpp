// The node type of a new node, read from the open package, and the routes
// of an append-info text.
#include "ManagerFixture.h"

#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "IPChannelMathod.h"
#include "RecordTestSupport.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;
using testsupport::ReportList;
using testsupport::Reports;
namespace node = testsupport::node;

namespace {

const _GUID NODE = MakeGuid(0x4E), DEV = MakeGuid(0xD0), CH = MakeGuid(0xC0), IPCH = MakeGuid(0xC1);
const ReportList kNotInPack = {{"./ConfigMathod", 248}};

// One item of `type` and `op` holding one record of `size` bytes whose
// GUID is `guid`; `serverType` at +464 when the record holds it.
void appendRecord(CWexlor* pack, u32 type, u16 op, const _GUID& guid, u32 size, u32 serverType = 0) {
    std::vector<u8> bytes = testsupport::RecordBytes(guid, size, 0);
    if (size >= 468) std::memcpy(bytes.data() + 464, &serverType, sizeof(serverType));
    ConfigItem item = ConfigMathod::NewItem(static_cast<ConfigItemType>(type), 1, size, op, size, GUID_NULL);
    std::memcpy(item.pBuf + 32, bytes.data(), size);
    pack->AddItem(type, item);
}

u32 recordSizeOf(u32 type) {
    const u32 size = ConfigItemRecordSize(static_cast<ConfigItemType>(type));
    return size != 0 ? size : 300;
}

class NewNodeTypeTest : public testsupport::ManagerFixture {
protected:
    CWexlor* pack() { return manager.CheckPack(); }
};

TEST_F(NewNodeTypeTest, EachTypedItemGivesItsNodeType) {
    struct Row {
        u32 itemType;
        u32 nodeType;
    };
    const Row rows[] = {{513, 257}, {514, 129}, {515, 130}, {518, 131},  {519, 34},  {520, 1025},
                        {521, 769}, {528, 513}, {529, 132}, {530, 133},  {555, 145}, {557, 155},
                        {563, 160}, {566, 161}, {568, 162}, {570, 1025}, {578, 163}, {581, 166}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.itemType);
        pack()->Clear();
        appendRecord(pack(), row.itemType, 2, NODE, recordSizeOf(row.itemType), 34);
        EXPECT_EQ(CWexlorManager::GetNewNodeType(pack(), NODE), row.nodeType);
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(NewNodeTypeTest, ServerTypeComesFromItsRecord) {
    appendRecord(pack(), 519u, 2, NODE, 2208, CTypeCheck::NODE_CGU_SERVER);
    EXPECT_EQ(CWexlorManager::GetNewNodeType(pack(), NODE), static_cast<u32>(CTypeCheck::NODE_CGU_SERVER));
}

TEST_F(NewNodeTypeTest, FirstRecordInInsertionOrderDecidesWhateverItsOp) {
    const _GUID other = MakeGuid(0x99);
    appendRecord(pack(), 513u, 2, other, 8976);
    appendRecord(pack(), 518u, 3, NODE, 340);
    appendRecord(pack(), 513u, 2, NODE, 8976);
    appendRecord(pack(), 514u, 4, other, 4604);
    EXPECT_EQ(CWexlorManager::GetNewNodeType(pack(), NODE), 131u);
    EXPECT_EQ(CWexlorManager::GetNewNodeType(pack(), other), 257u);
    // The order survives a removal, which rebuilds the package's index.
    pack()->RemoveTypes({518u});
    EXPECT_EQ(CWexlorManager::GetNewNodeType(pack(), NODE), 257u);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(NewNodeTypeTest, UntypedOrAbsentRecordsAreReported) {
    appendRecord(pack(), 532u, 2, NODE, 840);
    appendRecord(pack(), 1281u, 2, NODE, 560);
    EXPECT_EQ(CWexlorManager::GetNewNodeType(pack(), NODE), 0u);
    EXPECT_EQ(CWexlorManager::GetNewNodeType(nullptr, NODE), 0u);
    EXPECT_EQ(Reports(), (ReportList{kNotInPack[0], kNotInPack[0]}));
}

class AppendInfoRouteTest : public NewNodeTypeTest {
protected:
    size_t itemCount() { return items().size(); }
};

TEST_F(AppendInfoRouteTest, NewDevicesAndChannelsEditTheirCreateRecords) {
    const _GUID device = DeviceMathod::Create(pack(), "d", 0x101, GUID_NULL, GUID_NULL, GUID_NULL);
    const _GUID channel = CChannelMathod::CreateAnalogChannel(pack(), device, 0);
    appendRecord(pack(), 515u, 2, IPCH, sizeof(IPChannelRecord));
    for (const _GUID& g : {device, channel, IPCH}) manager.AddNewNode(g);
    const size_t before = itemCount();
    ASSERT_TRUE(manager.SetNodeAppendInfo(device, "<a/>"));
    ASSERT_TRUE(manager.SetNodeAppendInfo(channel, "<model>M</model>"));
    ASSERT_TRUE(manager.SetNodeAppendInfo(IPCH, "<model>IP</model>"));
    EXPECT_EQ(itemCount(), before);
    EXPECT_STREQ(DeviceMathod::kFamily.FindInPack(pack(), device)->appendInfo, "<a/>");
    EXPECT_NE(std::string(CChannelMathod::kFamily.FindInPack(pack(), channel)->appendInfo).find("M"),
              std::string::npos);
    EXPECT_NE(std::string(CIPChannelMathod::kFamily.FindInPack(pack(), IPCH)->appendInfo).find("IP"),
              std::string::npos);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AppendInfoRouteTest, NewNodesOfOtherKindsAreRefused) {
    struct Case {
        const char* what;
        u32 itemType;  // 0: no record in the package
        ReportList reports;
    };
    const std::vector<Case> cases = {
        {"area", 518u, {{"WexlorManager", 1548}}},
        {"not in the package", 0, {kNotInPack[0], {"WexlorManager", 1548}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pack()->Clear();
        BASERT_JournalClear();
        if (c.itemType != 0) appendRecord(pack(), c.itemType, 2, NODE, recordSizeOf(c.itemType));
        manager.ClearNewNodes();
        manager.AddNewNode(NODE);
        const std::vector<u8> before = testsupport::Serialized(*pack());
        EXPECT_FALSE(manager.SetNodeAppendInfo(NODE, "<a/>"));
        EXPECT_EQ(testsupport::Serialized(*pack()), before);
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(AppendInfoRouteTest, StoredDevicesAndChannelsGetAModifyItem) {
    DeviceRecord device = testsupport::Zeroed<DeviceRecord>();
    device.guid = DEV;
    testsupport::SeedDevice(device);
    ChannelRecord channel = testsupport::Zeroed<ChannelRecord>();
    channel.guid = CH;
    testsupport::SeedChannel(DEV, channel);
    ChannelRecord ip = testsupport::Zeroed<ChannelRecord>();
    ip.guid = IPCH;
    testsupport::SeedChannel(DEV, ip, "ip", node::kIPChannel);

    ASSERT_TRUE(manager.SetNodeAppendInfo(DEV, "<a/>"));
    ASSERT_TRUE(manager.SetNodeAppendInfo(CH, "<model>M</model>"));
    const std::vector<testsupport::ItemKey> expected = {{513u, 4},
                                                        {514u, 4}};
    EXPECT_EQ(testsupport::ItemKeys(items()), expected);
    EXPECT_TRUE(Reports().empty());

    EXPECT_FALSE(manager.SetNodeAppendInfo(IPCH, "<a/>"));
    EXPECT_FALSE(manager.SetNodeAppendInfo(NODE, "<a/>"));
    EXPECT_EQ(testsupport::ItemKeys(items()), expected);
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 1565}, {"WexlorManager", 1565}}));

    manager.End(nullptr);
    EXPECT_FALSE(manager.SetNodeAppendInfo(DEV, "<a/>"));
}

}  // namespace

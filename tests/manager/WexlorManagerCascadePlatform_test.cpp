// The manager's zone-group and cascade-platform methods: routing, created
// nodes, CGU links and moves, the area move and the results without a
// package.
#include "WexlorManager.h"

#include "ManagerFixture.h"

#include "CascadePlatformMathod.h"
#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "NodeRelationMathod.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TypeCheck.h"
#include "ZoneGroupMathod.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <vector>

using testsupport::ItemKey;
using testsupport::ItemKeys;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::ReportList;
using testsupport::Reports;
using testsupport::SeedArea;
using testsupport::SeedNode;
using testsupport::SeedServer;
using testsupport::SeedStored;
namespace node = testsupport::node;

namespace {

const _GUID LOCAL = MakeGuid(0x1201), PLATFORM = MakeGuid(0x901), CGU = MakeGuid(0x43),
            CGU2 = MakeGuid(0x432), AREA = MakeGuid(0xA1), DEV1 = MakeGuid(0xD1), DEV2 = MakeGuid(0xD2),
            DEV3 = MakeGuid(0xD3), CH = MakeGuid(0xC1), GROUP = MakeGuid(0x163), ZONE = MakeGuid(0x136);

// LOCAL goes into the host before a test creates anything, because a created platform takes its
// local server from there and not from an argument. The tests then read back, through items(),
// what the manager appended to its open package.
class ManagerCascadeTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        host.localServer = LOCAL;
    }

    // A stored platform with `devices` (stored records) hanging off it.
    static void seedPlatform(std::initializer_list<_GUID> devices) {
        // The platform and its devices get stored records as well as tree nodes. Changing a
        // device's area needs its record, and a device without one makes the area move fail.
        SeedStored(node::kCascadePlatform, Patterned<CascadePlatformRecord>(PLATFORM), "platform");
        for (const _GUID& d : devices)
            SeedStored(node::kDevice, Patterned<DeviceRecord>(d), "device", PLATFORM);
    }

    // Use this only when the package should hold nothing but links of type 524. Any other item
    // fails the expectation, yet its bytes are still copied as a link.
    std::vector<NodeLinkRecord> ownerLinks() {
        std::vector<NodeLinkRecord> out;
        for (const ConfigItem& item : items()) {
            EXPECT_EQ(testsupport::ReadHeader(item.pBuf).type, 524u);
            NodeLinkRecord r;
            // The record starts 32 bytes into the item, behind the header. It is copied out, so
            // the buffer needs no particular alignment.
            std::memcpy(&r, item.pBuf + 32, sizeof(r));
            out.push_back(r);
        }
        return out;
    }
};

TEST_F(ManagerCascadeTest, CreateZoneGroupRecordsTheGroupAndWritesNoLink) {
    // Null texts for the last two arguments do not stop the creation.
    const _GUID group = manager.CreateZoneGroup("g", nullptr, nullptr);
    ASSERT_NE(group, GUID_NULL);
    EXPECT_TRUE(manager.IsNewNode(group));
    // An ItemKey is the item's type and its operation, where 2 creates, 3 deletes and 4 modifies.
    // The single {578, 2} shows that the group comes without a link item.
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{578, 2}}));
    // The setters read the tree only: a group of the open package is refused.
    EXPECT_FALSE(manager.SetZoneGroupName(group, "x"));
    EXPECT_FALSE(manager.SetZoneGroupDescription(group, "x"));
    EXPECT_FALSE(manager.SetZoneGroupRes(group, "x"));
    // Each of the three refused setters reports once, and the package keeps its one create item.
    EXPECT_EQ(Reports(),
              (ReportList{{"ZoneGroupMathod", 154}, {"ZoneGroupMathod", 154}, {"ZoneGroupMathod", 154}}));
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(ManagerCascadeTest, ZoneGroupMethodsReachTheirBuilders) {
    SeedStored(node::kZoneGroup, Patterned<ZoneGroupRecord>(GROUP), "group");
    SeedNode(node::kZone, ZONE);
    // The membership is put in the tree because deleting the group reads it from there. Calls on
    // the manager write items and leave the tree as it is, so the member is still found after
    // DelZoneFromGroup.
    NODESTORE_AddZoneGroupMember(GROUP, ZONE, "m");
    EXPECT_TRUE(manager.SetZoneGroupName(GROUP, "n"));
    EXPECT_TRUE(manager.SetZoneGroupDescription(GROUP, "d"));
    EXPECT_TRUE(manager.SetZoneGroupRes(GROUP, "r"));
    EXPECT_TRUE(manager.AddZoneToGroup(GROUP, ZONE, "m"));
    EXPECT_TRUE(manager.DelZoneFromGroup(GROUP, ZONE));
    EXPECT_TRUE(manager.DeleteZoneGroup(GROUP));
    // Three setters give three {578, 4} items, then the add gives {579, 2} and the removal {579,
    // 3}. Deleting the group writes another {579, 3} for its member before its own {578, 3}.
    EXPECT_EQ(ItemKeys(items()),
              (std::vector<ItemKey>{{578, 4}, {578, 4}, {578, 4}, {579, 2}, {579, 3}, {579, 3}, {578, 3}}));
    std::vector<u32> masks;
    // Only modify items are looked at, since the others have no changed fields to mark. The masks
    // come out in call order: 0x1 for the name, 0x400 for the description and 0x10 for the res
    // text.
    for (const ConfigItem& item : items())
        if (testsupport::ReadHeader(item.pBuf).op == 4) {
            ZoneGroupRecord r;
            std::memcpy(&r, item.pBuf + 32, sizeof(r));
            masks.push_back(r.fieldMask);
        }
    EXPECT_EQ(masks, (std::vector<u32>{0x1, 0x400, 0x10}));
}

TEST_F(ManagerCascadeTest, CreateCascadePlatformStoresTheLocalServerAndLinksTheCGU) {
    const _GUID made = manager.CreateCascadePlatform("p", 0x901, "34020000", CGU, AREA);
    ASSERT_NE(made, GUID_NULL);
    EXPECT_TRUE(manager.IsNewNode(made));
    std::list<ConfigItem> got = items();
    // The platform's create item has to come before the link that names it.
    ASSERT_EQ(ItemKeys(got), (std::vector<ItemKey>{{551, 2}, {524, 2}}));
    CascadePlatformRecord r;
    std::memcpy(&r, got.front().pBuf + 32, sizeof(r));
    EXPECT_EQ(r.localServerGUID, LOCAL);
    EXPECT_EQ(r.areaGUID, AREA);  // no area link
    NodeLinkRecord link;
    std::memcpy(&link, got.back().pBuf + 32, sizeof(link));
    EXPECT_EQ(link.firstGUID, CGU);
    EXPECT_EQ(link.firstType, 43u);
    EXPECT_EQ(link.secondGUID, made);
    // 2305 is 0x901, the type passed to the create call, so the link carries the type of the new
    // platform as its second end.
    EXPECT_EQ(link.secondType, 2305u);

    // The package is emptied so that the next check counts only the second platform. With a null
    // CGU that platform gets its record and no link.
    manager.CheckPack()->Clear();
    EXPECT_NE(manager.CreateCascadePlatform("p", 0x901, "", GUID_NULL, AREA), GUID_NULL);
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{551, 2}}));
}

TEST_F(ManagerCascadeTest, SetCascadePlatformIPPortRoutesByNewness) {
    seedPlatform({});
    const _GUID made = manager.CreateCascadePlatform("p", 0x901, "", GUID_NULL, AREA);
    EXPECT_TRUE(manager.SetCascadePlatformIPPort(made, "1.2.3.4", 80));
    // The created platform exists only as a record in the package, so the setter edits that record
    // in place and the count stays at 1.
    EXPECT_EQ(items().size(), 1u);
    EXPECT_STREQ(CascadePlatformMathod::kFamily.FindInPack(manager.CheckPack(), made)->ip, "1.2.3.4");
    EXPECT_TRUE(manager.SetCascadePlatformIPPort(PLATFORM, "1.2.3.4", 80));
    // A stored platform has no record in the package to edit, so a modify item is appended.
    EXPECT_EQ(ItemKeys(items()).back(), (ItemKey{551, 4}));
    EXPECT_TRUE(manager.SetCascadePlatformName(PLATFORM, "n"));
    // The name setter works from the tree alone and refuses a platform that is still only in the
    // package.
    EXPECT_FALSE(manager.SetCascadePlatformName(made, "n"));
}

TEST_F(ManagerCascadeTest, SetCascadePlatformCGULinksEveryDeviceThenThePlatform) {
    seedPlatform({DEV1, DEV2, DEV3});
    EXPECT_TRUE(manager.SetCascadePlatformCGU(PLATFORM, CGU));
    const std::vector<NodeLinkRecord> links = ownerLinks();
    ASSERT_EQ(links.size(), 4u);
    // Devices follow in the order they were seeded, and the platform is linked last.
    const _GUID order[] = {DEV1, DEV2, DEV3, PLATFORM};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(links[i].firstGUID, CGU);
        EXPECT_EQ(links[i].firstType, 43u);
        EXPECT_EQ(links[i].secondGUID, order[i]);
        // The first three links end at devices of type 257 (0x101), the fourth at the platform of
        // type 2305 (0x901).
        EXPECT_EQ(links[i].secondType, i < 3 ? 257u : 2305u);
    }
}

TEST_F(ManagerCascadeTest, ModifyCascadePlatformCGUMovesTheDevicesThenThePlatform) {
    seedPlatform({DEV1, DEV2});
    SeedStored(node::kChannel, Patterned<ChannelRecord>(CH), "c", DEV1);
    SeedServer(CGU, 43);
    SeedServer(CGU2, 43);
    // These relations are the old links that the move has to delete. The channel is left out on
    // purpose, which is why no delete is expected for it.
    for (const _GUID& n : {DEV1, DEV2, PLATFORM}) NODESTORE_AddRelation(n, nodekeys::kOwnerServers, CGU);
    EXPECT_TRUE(manager.ModifyCascadePlatformCGU(PLATFORM, CGU2));
    std::vector<std::pair<u16, _GUID>> got;
    std::list<ConfigItem> all = items();
    for (const ConfigItem& item : all) {
        NodeLinkRecord r;
        std::memcpy(&r, item.pBuf + 32, sizeof(r));
        // Only the operation and the moved node are kept, because the order of deletes and creates
        // per node is what counts here.
        got.push_back({testsupport::ReadHeader(item.pBuf).op, r.secondGUID});
    }
    // The channel has no old CGU link: it only gets the new one.
    const std::vector<std::pair<u16, _GUID>> expected = {
        {2, CH},   {2, CH},   {3, DEV1}, {3, DEV1},     {2, DEV1},     {2, DEV1},     {3, DEV2},
        {3, DEV2}, {2, DEV2}, {2, DEV2}, {3, PLATFORM}, {3, PLATFORM}, {2, PLATFORM}, {2, PLATFORM}};
    // The channel accounts for 2 items, and each of the two devices and the platform for 2 deletes
    // followed by 2 creates: 2 + 3 * 4 = 14. The channel of DEV1 comes before DEV1 itself.
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(manager.ModifyCascadePlatformCGU(PLATFORM, MakeGuid(0xBAD)));  // no such server
}

TEST_F(ManagerCascadeTest, ModifyCascadePlatformAreaMovesTheDevicesOnly) {
    seedPlatform({DEV1, DEV2});
    SeedArea(AREA);
    EXPECT_TRUE(manager.ModifyCascadePlatformArea(PLATFORM, AREA));
    std::list<ConfigItem> got = items();
    // There is one modify item per device and no item of type 551, so the platform's own record
    // keeps its area.
    ASSERT_EQ(ItemKeys(got), (std::vector<ItemKey>{{513, 4}, {513, 4}}));
    for (const ConfigItem& item : got) {
        DeviceRecord r;
        std::memcpy(&r, item.pBuf + 32, sizeof(r));
        EXPECT_EQ(r.areaGUID, AREA);
        // The mask holds just the area bit, although the patterned record has other fields filled
        // in.
        EXPECT_EQ(r.fieldMask, 0x100u);
    }

    // A device's channel moves before the device.
    manager.CheckPack()->Clear();
    SeedNode(node::kChannel, CH, DEV2);
    EXPECT_TRUE(manager.ModifyCascadePlatformArea(PLATFORM, AREA));
    // DEV1 has no channel and gives {513, 4} alone. DEV2 gives {522, 2} for the area link of CH
    // and then its own {513, 4}.
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{513, 4}, {522, 2}, {513, 4}}));
}

TEST_F(ManagerCascadeTest, ModifyCascadePlatformAreaChecksBeforeAppending) {
    seedPlatform({DEV1});
    SeedNode(node::kChannel, CH, DEV1);
    SeedArea(AREA);
    EXPECT_FALSE(manager.ModifyCascadePlatformArea(PLATFORM, MakeGuid(0xBAD)));  // no such area
    // DEV1 is in the tree, but as a device, so being a known node is not enough.
    EXPECT_FALSE(manager.ModifyCascadePlatformArea(DEV1, AREA));                 // no platform
    SeedNode(node::kDevice, DEV2, PLATFORM);                                     // a device without record
    EXPECT_FALSE(manager.ModifyCascadePlatformArea(PLATFORM, AREA));
    // DEV1 and its channel could be moved and come before DEV2. The package is still empty, which
    // shows that the devices are checked before the first item is appended.
    EXPECT_TRUE(items().empty());
}

TEST_F(ManagerCascadeTest, DeleteCascadePlatformAndGB28181ID) {
    seedPlatform({DEV1});
    EXPECT_TRUE(manager.ModifyCascadePlatformGB28181ID(PLATFORM, "3402"));
    CascadePlatformRecord r;
    std::memcpy(&r, items().back().pBuf + 32, sizeof(r));
    // Only the bit for the changed ID is set. The null ID in the next call is refused and adds no
    // item, as the later list of items shows.
    EXPECT_EQ(r.fieldMask, 0x80u);
    EXPECT_FALSE(manager.ModifyCascadePlatformGB28181ID(PLATFORM, nullptr));
    EXPECT_TRUE(manager.DeleteCascadePlatform(PLATFORM));
    // Deleting the platform also deletes its device, and the device goes first.
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{551, 4}, {513, 3}, {551, 3}}));
    EXPECT_FALSE(manager.DeleteCascadePlatform(DEV1));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ManagerCascadeTest, WithoutAPackageNothingIsDone) {
    seedPlatform({DEV1});
    SeedStored(node::kZoneGroup, Patterned<ZoneGroupRecord>(GROUP), "group");
    SeedNode(node::kZone, ZONE);
    SeedServer(CGU, 43);
    SeedArea(AREA);
    // Ending the package comes after the seeding. The nodes used below are in the tree, so a false
    // result is not due to an unknown node.
    manager.End(nullptr);
    EXPECT_EQ(manager.CreateZoneGroup("g", "", ""), GUID_NULL);
    EXPECT_EQ(manager.CreateCascadePlatform("p", 0x901, "", CGU, AREA), GUID_NULL);
    const std::vector<std::function<bool()>> calls = {
        [&] { return manager.SetZoneGroupName(GROUP, "n"); },
        [&] { return manager.SetZoneGroupDescription(GROUP, "d"); },
        [&] { return manager.SetZoneGroupRes(GROUP, "r"); },
        [&] { return manager.DeleteZoneGroup(GROUP); },
        [&] { return manager.DelZoneFromGroup(GROUP, ZONE); },
        [&] { return manager.AddZoneToGroup(GROUP, ZONE, "t"); },
        [&] { return manager.SetCascadePlatformName(PLATFORM, "n"); },
        [&] { return manager.SetCascadePlatformCGU(PLATFORM, CGU); },
        [&] { return manager.SetCascadePlatformIPPort(PLATFORM, "1", 1); },
        [&] { return manager.ModifyCascadePlatformArea(PLATFORM, AREA); },
        [&] { return manager.ModifyCascadePlatformCGU(PLATFORM, CGU); },
        [&] { return manager.DeleteCascadePlatform(PLATFORM); },
    };
    // The index is added to a failure message to show which call in the list returned true.
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_FALSE(calls[i]()) << i;
    EXPECT_TRUE(Reports().empty());
    // This call is kept out of the list because it is the one that reports when there is no
    // package. In the list it would break the check for an empty journal.
    EXPECT_FALSE(manager.ModifyCascadePlatformGB28181ID(PLATFORM, "id"));
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 4313}}));
    manager.Begin();  // for TearDown
}

}  // namespace

/*
 * Runs the manager's device methods against a seeded node tree and checks the items they append to
 * the open package. Seeding fills the tree with devices, channels and servers, the manager reads
 * them, and its results are read back through items() as pairs of type and operation. A created
 * device lives in the package only, so setters treat it differently from a stored one. End closes
 * the package and Begin opens an empty one, and between the two the methods do nothing. Items pile
 * up within a test unless the package is cleared or reopened.
 */
#include "WexlorManager.h"

#include "ManagerFixture.h"

#include "DeviceMathod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "TestSupport.h"
#include "VolumeSets.h"

#include <gtest/gtest.h>

#include <list>

using testsupport::FakeHost;
using testsupport::ItemKey;
using testsupport::ItemKeys;
using testsupport::MakeGuid;
using testsupport::ReadHeader;
using testsupport::ReportList;
using testsupport::Reports;
using testsupport::SeedArea;
using testsupport::SeedNode;
using testsupport::SeedServer;
namespace node = testsupport::node;

namespace {

const _GUID LOCAL = MakeGuid(0x1201), LOCAL2 = MakeGuid(0x12012), AREA = MakeGuid(0xA1),
            AREA2 = MakeGuid(0xA2), DEV = MakeGuid(0xD0), CH0 = MakeGuid(0xC0), CH1 = MakeGuid(0xC1),
            IN0 = MakeGuid(0x30), OUT0 = MakeGuid(0x40), TR = MakeGuid(0x33), SS = MakeGuid(0x34),
            CGU = MakeGuid(0x43), GROUP = MakeGuid(0x139);

class ManagerDeviceTest : public testsupport::ManagerFixture {
protected:
    // A stored device with two channels, an alarm input and an alarm output.
    static void seedDevice() {
        // The record starts zeroed, so both copied texts stay terminated and the port is 0.
        DeviceRecord r{};
        r.guid = DEV;
        std::strcpy(r.name, "stored");
        std::strcpy(r.secondAddress, "second");
        // All bits are set in the stored mask, so a modify item that marks one field can be told
        // from one that just copies the stored mask.
        r.fieldMask = 0xFFFFFFFF;
        r.areaGUID = AREA;
        testsupport::SeedDevice(r, "stored");
        NODESTORE_SetGuid(DEV, nodekeys::kArea, AREA);
        for (const _GUID& ch : {CH0, CH1}) {
            SeedNode(node::kChannel, ch, DEV);
            NODESTORE_SetGuid(ch, nodekeys::kArea, AREA);
        }
        // Neither alarm node gets an area, unlike the channels, so an area move has no old link of
        // theirs to delete.
        SeedNode(node::kAlarmIn, IN0, DEV);
        SeedNode(node::kAlarmOut, OUT0, DEV);
        SeedArea(AREA);
        SeedArea(AREA2);
    }

    NodeLinkRecord link(const ConfigItem& item) {
        NodeLinkRecord r;
        std::memcpy(&r, item.pBuf + 32, sizeof(r));
        return r;
    }
};

TEST_F(ManagerDeviceTest, CreateLinksTheDeviceToTheSystemTypeNode) {
    SeedServer(LOCAL, 0x1201);
    // The host's server differs from the seeded one to keep two sources apart: the device record
    // takes the host's server, while the owner link takes the tree node whose type is the system
    // type.
    host.localServer = MakeGuid(0x5E);
    const _GUID device = manager.CreateDevice("cam", 0x101, AREA);
    ASSERT_NE(device, GUID_NULL);
    EXPECT_TRUE(manager.IsNewNode(device));
    std::list<ConfigItem> got = items();
    ASSERT_EQ(ItemKeys(got), (std::vector<ItemKey>{{513, 2}, {524, 2}}));
    DeviceRecord r;
    std::memcpy(&r, got.front().pBuf + 32, sizeof(r));
    EXPECT_EQ(r.serverGUID, MakeGuid(0x5E));
    EXPECT_EQ(r.areaGUID, AREA);
    EXPECT_EQ(r.sopGUID, GUID_NULL);
    NodeLinkRecord owner = link(got.back());
    EXPECT_EQ(owner.firstGUID, LOCAL);
    EXPECT_EQ(owner.firstType, 0x1201u);
    EXPECT_EQ(owner.secondGUID, device);
    EXPECT_EQ(owner.secondType, 257u);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ManagerDeviceTest, SystemTypeNodeMissingOrTwice) {
    // No server of the system type is in the tree, so the device is created without a link and the
    // gap is reported.
    manager.CreateDevice("a", 0x101, AREA);
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{513, 2}}));
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 140}}));

    BASERT_JournalClear();
    SeedServer(LOCAL, 0x1201);
    SeedServer(LOCAL2, 0x1201);
    manager.CreateDevice("b", 0x101, AREA);
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 143}}));
    // With two candidates the first one seeded is linked, and the second only causes a report. The
    // last item is the link of device "b".
    EXPECT_EQ(link(items().back()).firstGUID, LOCAL);

    // A system type without server links writes none and asks nothing.
    BASERT_JournalClear();
    host.systemType = 0;
    manager.End(nullptr);
    manager.Begin();
    manager.CreateDevice("c", 0x101, AREA);
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{513, 2}}));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ManagerDeviceTest, ChannelLinksReportAMissingOrSecondSystemTypeNode) {
    manager.AddLocalServerRelations(CH0, 129, AREA, GUID_NULL);
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 2538}}));

    BASERT_JournalClear();
    SeedServer(LOCAL, 0x1201);
    SeedServer(LOCAL2, 0x1201);
    manager.AddLocalServerRelations(CH0, 129, AREA, GUID_NULL);
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 2541}}));
    // The package still holds the items of both calls, area and storage links among them. Only
    // type 524 can be read as a server link.
    for (const ConfigItem& item : items()) {
        if (ReadHeader(item.pBuf).type == 524) {
            EXPECT_EQ(link(item).firstGUID, LOCAL);
        }
    }
}

TEST_F(ManagerDeviceTest, SecondFormLinksOwnerAndStorageServers) {
    struct Case {
        _GUID owner, storage;
        u32 type;
        std::vector<u32> serverTypes;
    };
    // The device type decides how the owner link is typed: 43 for type 268 and 33 for 0x101. The
    // storage link is 34 in both. This test seeds no server, so these types are not read from the
    // tree.
    const Case cases[] = {
        {GUID_NULL, GUID_NULL, 0x101, {}},
        {TR, SS, 268, {43, 34}},
        {TR, GUID_NULL, 0x101, {33}},
        {GUID_NULL, SS, 0x101, {34}},
    };
    for (const Case& c : cases) {
        // Reopening the package drops the items of the previous case, which the exact count below
        // relies on.
        manager.End(nullptr);
        manager.Begin();
        const _GUID sop = MakeGuid(0x50);
        const _GUID device = manager.CreateDevice("d", c.type, AREA, c.owner, c.storage, sop);
        std::list<ConfigItem> got = items();
        // One device record comes first, followed by a link for each server that is not null: with
        // both given, 1 + 2 = 3 items.
        ASSERT_EQ(got.size(), 1 + c.serverTypes.size());
        DeviceRecord r;
        std::memcpy(&r, got.front().pBuf + 32, sizeof(r));
        EXPECT_EQ(r.sopGUID, sop);
        got.pop_front();
        size_t i = 0;
        for (const ConfigItem& item : got) {
            // The owner's link comes before the storage server's, so the index follows the order
            // in the table.
            EXPECT_EQ(link(item).firstType, c.serverTypes[i++]);
            EXPECT_EQ(link(item).secondGUID, device);
        }
    }
}

TEST_F(ManagerDeviceTest, SettersChooseTheVariantByNewness) {
    seedDevice();
    const _GUID created = manager.CreateDevice("new", 0x101, AREA);
    host.systemType = 0;  // no links below
    const size_t before = items().size();

    EXPECT_FALSE(manager.SetDeviceName(created, "x"));                     // node-tree only
    EXPECT_TRUE(manager.SetDeviceIPPort(created, "10.0.0.9", 80, "sec"));  // edits the record
    // Editing the created device changes its record inside the package and appends nothing.
    EXPECT_EQ(items().size(), before);
    DeviceRecord* inPack = DeviceMathod::kFamily.FindInPack(manager.CheckPack(), created);
    ASSERT_NE(inPack, nullptr);
    EXPECT_STREQ(inPack->ipAddress, "10.0.0.9");

    EXPECT_TRUE(manager.SetDeviceSN(DEV, "SN-1"));
    std::list<ConfigItem> got = items();
    ASSERT_EQ(got.size(), before + 1);
    DeviceRecord modified;
    std::memcpy(&modified, got.back().pBuf + 32, sizeof(modified));
    EXPECT_EQ(ReadHeader(got.back().pBuf).op, 4);
    // The serial number is written to the address field and the port becomes 0, while the second
    // address is copied from the stored record. The mask 0x2 marks the change.
    EXPECT_STREQ(modified.ipAddress, "SN-1");
    EXPECT_EQ(modified.port, 0);
    EXPECT_STREQ(modified.secondAddress, "second");  // kept
    EXPECT_EQ(modified.fieldMask, 0x2u);
    // A null serial number is refused before an item is written.
    EXPECT_FALSE(manager.SetDeviceSN(DEV, nullptr));
    EXPECT_EQ(items().size(), before + 1);

    // Next package: the created device is no longer new.
    manager.End(nullptr);
    manager.Begin();
    // Newness belongs to one package: once it is ended, the GUID is no longer known as created.
    EXPECT_FALSE(manager.IsNewNode(created));
}

TEST_F(ManagerDeviceTest, ModifyDeviceAreaMovesEveryChildThenTheRecord) {
    seedDevice();
    EXPECT_TRUE(manager.ModifyDeviceArea(DEV, AREA2));
    std::list<ConfigItem> got = items();
    // CH0 and CH1 each delete their old area link and add a new one, which makes 4 items. IN0 and
    // OUT0 had no area and only add one, 2 more. The device's modify item closes the list as the
    // seventh.
    EXPECT_EQ(ItemKeys(got),
              (std::vector<ItemKey>{{522, 3}, {522, 2}, {522, 3}, {522, 2}, {522, 2}, {522, 2}, {513, 4}}));
    DeviceRecord r;
    std::memcpy(&r, got.back().pBuf + 32, sizeof(r));
    EXPECT_EQ(r.areaGUID, AREA2);
    EXPECT_EQ(r.fieldMask, 0x100u);

    // A missing target or device leaves the package unchanged.
    const size_t before = items().size();
    EXPECT_FALSE(manager.ModifyDeviceArea(DEV, MakeGuid(0xBAD)));
    EXPECT_FALSE(manager.ModifyDeviceArea(MakeGuid(0xBAD), AREA2));
    EXPECT_EQ(items().size(), before);
}

TEST_F(ManagerDeviceTest, ServerLinksOfADevice) {
    seedDevice();
    SeedServer(TR, 33);
    SeedServer(CGU, 43);
    // No transfer server known: false, nothing.
    EXPECT_FALSE(manager.DeleteDevicTransfer(DEV));
    EXPECT_TRUE(items().empty());

    EXPECT_TRUE(manager.SetDevicTransfer(DEV, TR));
    // The three links are for CH0, CH1 and the device. The alarm input and output get no transfer
    // link, though they do take part in the CGU delete below.
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{524, 2}, {524, 2}, {524, 2}}));
    EXPECT_EQ(link(items().back()).secondGUID, DEV);
    // 129 is the channel type, so the first link belongs to a channel and the device comes last.
    EXPECT_EQ(link(items().front()).secondType, 129u);

    manager.CheckPack()->Clear();
    // The CGU is set in the tree because DeleteDevicCGU is given only the device and has to look
    // up the server to unlink.
    NODESTORE_SetGuid(DEV, nodekeys::kCGU, CGU);
    EXPECT_TRUE(manager.DeleteDevicCGU(DEV));  // channels, input, output, device
    std::list<ConfigItem> got = items();
    ASSERT_EQ(got.size(), 5u);
    std::vector<_GUID> order;
    for (const ConfigItem& item : got) order.push_back(link(item).secondGUID);
    EXPECT_EQ(order, (std::vector<_GUID>{CH0, CH1, IN0, OUT0, DEV}));
}

TEST_F(ManagerDeviceTest, ModifyStorageServerAddsTheDefaultGroupLinks) {
    seedDevice();
    SeedServer(SS, 34);
    // The group is a relation of the storage server, not an argument, so the manager finds it
    // through SS.
    NODESTORE_AddRelation(SS, kRelationDefaultDiskGroup, GROUP);
    EXPECT_TRUE(manager.ModifyDevicStorageServer(DEV, SS));
    // Each channel gives two links of type 524 and then its group link of type 526. The device
    // gives two of type 524 and has no group link: 3 + 3 + 2 = 8 items.
    EXPECT_EQ(ItemKeys(items()),
              (std::vector<ItemKey>{
                  {524, 2}, {524, 2}, {526, 2}, {524, 2}, {524, 2}, {526, 2}, {524, 2}, {524, 2}}));
}

TEST_F(ManagerDeviceTest, ChannelLinkHelpers) {
    SeedServer(LOCAL, 0x1201);
    manager.AddLocalServerRelations(CH0, 129, AREA, GUID_NULL);
    // 0x1201: area link and server link, then the storage link even without a group.
    std::list<ConfigItem> got = items();
    ASSERT_EQ(ItemKeys(got), (std::vector<ItemKey>{{522, 2}, {524, 2}, {526, 2}}));
    ChannelStorageLinkRecord storage;
    std::memcpy(&storage, got.back().pBuf + 32, sizeof(storage));
    EXPECT_EQ(storage.channelGUID, CH0);
    // This helper writes the storage link with a null group, whereas AddChannelRelations below
    // leaves the link out.
    EXPECT_EQ(storage.storageGUID, GUID_NULL);

    manager.CheckPack()->Clear();
    manager.AddChannelRelations(CH0, 129, AREA, GUID_NULL, TR, SS, true);
    got = items();
    ASSERT_EQ(ItemKeys(got), (std::vector<ItemKey>{{522, 2}, {524, 2}, {524, 2}}));  // no group: no 526
    // TR is not seeded in this test, so type 43 follows from the arguments of the call and not
    // from a node.
    EXPECT_EQ(link(*std::next(got.begin())).firstType, 43u);
}

TEST_F(ManagerDeviceTest, NothingWithoutAPackage) {
    seedDevice();
    // The device is stored and both areas exist, so the missing package is what makes
    // SetDeviceName and ModifyDeviceArea fail.
    manager.End(nullptr);
    EXPECT_EQ(manager.CreateDevice("a", 0x101, AREA), GUID_NULL);
    EXPECT_EQ(manager.CreateDevice("a", 0x101, AREA, TR, SS, GUID_NULL), GUID_NULL);
    EXPECT_FALSE(manager.SetDeviceIPPort(DEV, "1", 1, nullptr));
    EXPECT_FALSE(manager.SetDeviceName(DEV, "a"));
    EXPECT_FALSE(manager.SetDevicTransfer(DEV, TR));
    EXPECT_FALSE(manager.ModifyDeviceArea(DEV, AREA2));
    EXPECT_FALSE(manager.DeleteDevicCGU(DEV));
    // CheckPack gives null between End and Begin, so its result must not be used there.
    EXPECT_EQ(manager.CheckPack(), nullptr);
    manager.Begin();  // for TearDown
}

}  // namespace

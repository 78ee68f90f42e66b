// The device tree's zone-group, zone and platform-device iterators, the
// zone-group member list and the JSU getter.
#include "DeviceTree.h"
#include "NodeStoreSeed.h"

#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

using testsupport::Data1Of;
using testsupport::MakeGuid;
using testsupport::SeedNode;
namespace node = testsupport::node;

namespace {

class ZoneGroupsAndPlatformDevicesTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }
};

TEST_F(ZoneGroupsAndPlatformDevicesTest, ZoneGroupsAndZonesByGuidAndName) {
    SeedNode(node::kZoneGroup, MakeGuid(0x11), GUID_NULL, "g");
    SeedNode(node::kZone, MakeGuid(0x21), GUID_NULL, "g");
    SeedNode(node::kChannelGroup, MakeGuid(0x31), GUID_NULL, "g");
    EXPECT_EQ(Data1Of(CZoneGroupIterator("g")), (std::vector<u32>{0x11}));
    EXPECT_EQ(Data1Of(CZoneGroupIterator(MakeGuid(0x11))), (std::vector<u32>{0x11}));
    EXPECT_TRUE(CZoneGroupIterator(MakeGuid(0x21)).Empty());
    EXPECT_EQ(Data1Of(CZoneIterator("g")), (std::vector<u32>{0x21}));
    EXPECT_EQ(Data1Of(CZoneIterator(MakeGuid(0x21))), (std::vector<u32>{0x21}));
    EXPECT_TRUE(CZoneIterator(MakeGuid(0x11)).Empty());
}

TEST_F(ZoneGroupsAndPlatformDevicesTest, PlatformDevicesAreTheDevicesWhoseParentIsThePlatform) {
    const _GUID platform = MakeGuid(0x901), other = MakeGuid(0x902);
    SeedNode(node::kCascadePlatform, platform);
    SeedNode(node::kCascadePlatform, other);
    SeedNode(node::kDevice.WithType(0x1FE), MakeGuid(0xD2), platform);
    SeedNode(node::kDevice, MakeGuid(0xD1), platform);
    SeedNode(node::kDevice, MakeGuid(0xD3), other);
    SeedNode(node::kChannel, MakeGuid(0xC1), platform);  // not a device
    SeedNode(node::kDevice, MakeGuid(0xD4));             // no parent
    EXPECT_EQ(Data1Of(CCascadePlatformDeviceIterator(platform)), (std::vector<u32>{0xD2, 0xD1}));
    EXPECT_TRUE(CCascadePlatformDeviceIterator(MakeGuid(0xBAD)).Empty());
}

TEST_F(ZoneGroupsAndPlatformDevicesTest, ZoneGroupMembersKeepTheirOrderAndSixtyFourBytes) {
    const _GUID group = MakeGuid(0x163);
    SeedNode(node::kZoneGroup, group);
    const std::string longText(80, 'x');
    EXPECT_TRUE(NODESTORE_AddZoneGroupMember(group, MakeGuid(2), "two"));
    EXPECT_TRUE(NODESTORE_AddZoneGroupMember(group, MakeGuid(1), longText.c_str()));
    EXPECT_TRUE(NODESTORE_AddZoneGroupMember(group, MakeGuid(2), nullptr));
    EXPECT_FALSE(NODESTORE_AddZoneGroupMember(MakeGuid(0xBAD), MakeGuid(1), "x"));

    std::list<ZoneGroupMember> members;
    NODESTORE_Find(group)->GetZoneGroupMembers(members);
    ASSERT_EQ(members.size(), 3u);
    auto it = members.begin();
    EXPECT_EQ(it->zone, MakeGuid(2));
    EXPECT_EQ(std::string(it->text, 4), std::string("two\0", 4));
    ++it;
    EXPECT_EQ(it->zone, MakeGuid(1));
    EXPECT_EQ(std::string(it->text, sizeof(it->text)), std::string(64, 'x'));  // no terminator
    ++it;
    EXPECT_EQ(std::string(it->text, sizeof(it->text)), std::string(64, '\0'));
}

TEST_F(ZoneGroupsAndPlatformDevicesTest, JSUIsTheFirstOwnerServerOfTypeForty) {
    const _GUID system = MakeGuid(0x801), transfer = MakeGuid(0x21), jsu = MakeGuid(0x28);
    SeedNode(node::OfType(0x801), system);
    EXPECT_EQ(NODESTORE_Find(system)->GetJSUGUID(), GUID_NULL);
    testsupport::SeedServer(transfer, 33);
    testsupport::SeedServer(jsu, 40);
    NODESTORE_AddRelation(system, nodekeys::kOwnerServers, transfer);
    NODESTORE_AddRelation(system, nodekeys::kOwnerServers, jsu);
    EXPECT_EQ(NODESTORE_Find(system)->GetJSUGUID(), jsu);
}

}  // namespace

// Device and user exports as a host drives them, through libWexlor.so.
#include "WexlorApi.h"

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
using testsupport::MakeGuid;
namespace node = testsupport::node;

// Copies the bytes because fields such as the GUID at offset 20 are not aligned for their type.
// The caller has to know that the item is long enough.
template <class T>
T at(const Item& item, size_t offset) {
    T v;
    std::memcpy(&v, item.data.data() + offset, sizeof(T));
    return v;
}

// Stops at the first zero byte, so it suits only fields that are terminated within the record.
std::string textAt(const Item& item, size_t offset) {
    return std::string(reinterpret_cast<const char*>(item.data.data() + offset));
}

// A host session over a tree holding the local server.
class DeviceUserApiTest : public testsupport::HostSession {
protected:
    void SetUp() override {
        // The base SetUp starts the session with this host, so the local server has to be set
        // before the call.
        host.localServer = MakeGuid(0x5E);
        HostSession::SetUp();
        // The number given here comes back as the owner's type in the link of a new device.
        testsupport::SeedServer(MakeGuid(0x1201), 0x1201);
    }
};

TEST_F(DeviceUserApiTest, CreateAndEditADeviceInThePackage) {
    // The create yields two items, the device record and a link from the seeded server to the
    // device. The test follows both.
    const _GUID device = WEXLOR_CreateDevice("front door", 0x101, MakeGuid(0xA1));
    ASSERT_NE(device, GUID_NULL);
    // The device is still a create item, so the address and the login are written into that item
    // and no modify item is added.
    EXPECT_TRUE(WEXLOR_SetDeviceIPPort(device, "192.168.1.20", 8000, nullptr));
    EXPECT_TRUE(WEXLOR_SetDeviceUserNamePSW(device, "admin", "secret"));
    EXPECT_FALSE(WEXLOR_SetDeviceName(device, "renamed"));  // stored devices only

    std::vector<Item> items = testsupport::TakeItems();
    // Still two items after two accepted edits and one refused one.
    ASSERT_EQ(items.size(), 2u);
    const Item& record = items[0];
    EXPECT_EQ(record.h.type, 513u);
    EXPECT_EQ(record.h.op, 2);
    EXPECT_EQ(record.data.size(), 8976u);
    EXPECT_EQ(at<_GUID>(record, 0), device);
    EXPECT_EQ(textAt(record, 16), "front door");
    EXPECT_EQ(textAt(record, 272), "192.168.1.20");
    EXPECT_EQ(textAt(record, 336), "admin");
    EXPECT_EQ(at<u16>(record, 468), 8000);
    EXPECT_EQ(at<u32>(record, 476), 0u);  // no mask in a create
    // The record names the host's local server, 0x5E, while the link in the second item names the
    // server seeded in the tree, 0x1201. The two must not be mixed up.
    EXPECT_EQ(at<_GUID>(record, 4600), MakeGuid(0x5E));
    const Item& owner = items[1];
    EXPECT_EQ(owner.h.type, 524u);
    EXPECT_EQ(at<_GUID>(owner, 0), MakeGuid(0x1201));
    // A link is laid out as owner GUID at 0, owner type at 16, owned GUID at 20 and owned type at
    // 36, which makes 40 bytes.
    EXPECT_EQ(at<u32>(owner, 16), 0x1201u);
    EXPECT_EQ(at<_GUID>(owner, 20), device);
    // 257 is 0x101, the device type passed to the create.
    EXPECT_EQ(at<u32>(owner, 36), 257u);
}

TEST_F(DeviceUserApiTest, RenameAStoredDevice) {
    // Zero-filled, so that the strings copied in are terminated and the mask at 476 starts out
    // empty.
    std::vector<u8> stored(8976, 0);
    const _GUID device = MakeGuid(0xD0);
    // The record begins with its own GUID, 16 bytes long.
    std::memcpy(stored.data(), &device, 16);
    std::strcpy(reinterpret_cast<char*>(stored.data() + 16), "old name");
    std::strcpy(reinterpret_cast<char*>(stored.data() + 272), "10.1.1.1");
    testsupport::SeedStored(node::kDevice, device, stored, "old name");

    EXPECT_TRUE(WEXLOR_SetDeviceName(device, "new name"));
    // The type change is refused although the device is stored, and it leaves no item: the count
    // below is one, for the name.
    EXPECT_FALSE(WEXLOR_SetDeviceType(device, 0x300));
    std::vector<Item> items = testsupport::TakeItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].h.op, 4);
    EXPECT_EQ(textAt(items[0], 16), "new name");
    EXPECT_EQ(textAt(items[0], 272), "10.1.1.1");  // the rest as stored
    // Only the name bit is set even though the item carries the whole record, so the mask is what
    // says which field has changed.
    EXPECT_EQ(at<u32>(items[0], 476), 0x1u);
}

TEST_F(DeviceUserApiTest, UsersGroupsAndRights) {
    // Groups and users share item type 1281. The value at offset 528 sets them apart and is 0 for
    // a group.
    const _GUID group = WEXLOR_CreateUserGroup("operators", false);
    const _GUID user = WEXLOR_CreateOperatorUser("alice", "pw");
    // The membership is written into the user's create item, as the group's GUID at offset 16, and
    // needs no item of its own.
    EXPECT_TRUE(WEXLOR_SetUserGroup(user, group));
    EXPECT_TRUE(WEXLOR_AddUserRight(group, MakeGuid(0xA1), 0x1F));
    // The leading zero byte and the letters in the others check that each byte is printed as two
    // upper-case hex digits.
    const u8 mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    EXPECT_TRUE(WEXLOR_SetMACLimit(user, mac, true));
    // A null address is refused and must leave the address set just before as it was, which the
    // text at offset 160 confirms.
    EXPECT_FALSE(WEXLOR_SetMACLimit(user, nullptr, true));
    // The right was added in this same package and still cannot be deleted; its item is the third
    // one checked below.
    EXPECT_FALSE(WEXLOR_DeleteUserRight(group, MakeGuid(0xA1)));

    std::vector<Item> items = testsupport::TakeItems();
    // One item each for the group, the user and the right. The group and MAC edits went into the
    // user's item.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].h.type, 1281u);
    EXPECT_EQ(at<u32>(items[0], 528), 0u);  // a group
    EXPECT_EQ(items[1].h.type, 1281u);
    EXPECT_EQ(at<_GUID>(items[1], 16), group);
    EXPECT_EQ(textAt(items[1], 32), "alice");
    EXPECT_EQ(textAt(items[1], 160), "00:1A:2B:3C:4D:5E");
    EXPECT_EQ(at<u8>(items[1], 541), 1);
    EXPECT_EQ(items[2].h.type, 1282u);
    // The rights are a 64-bit value, so a 32-bit read would not notice bits lost or added in the
    // upper half.
    EXPECT_EQ(at<u64>(items[2], 32), 0x1Fu);
}

// A user the tree holds without a stored record is deleted with its bare
// GUID; later edits in the same package find no record they could write.
TEST_F(DeviceUserApiTest, EditsAfterDeletingAUserWithoutStoredRecord) {
    const _GUID bob = MakeGuid(0xB0B);
    // SeedNode gives the tree a node without record bytes, so the delete has nothing but the GUID
    // to put in its item.
    testsupport::SeedNode(node::kUser, bob, GUID_NULL, "bob");
    ASSERT_TRUE(WEXLOR_DeleteUser(bob));
    // The delete item holds 16 bytes. A setter that took it for a full user record would write
    // these 255 characters far beyond its end.
    const std::string longText(255, 'x');
    const u8 mac[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(WEXLOR_SetUserDescription(bob, longText.c_str()));
    EXPECT_FALSE(WEXLOR_SetUserEmail(bob, longText.c_str()));
    EXPECT_FALSE(WEXLOR_SetUserPhone(bob, longText.c_str()));
    EXPECT_FALSE(WEXLOR_SetUserNamePSW(bob, longText.c_str(), longText.c_str(), true));
    EXPECT_FALSE(WEXLOR_SetMACLimit(bob, mac, true));
    EXPECT_FALSE(WEXLOR_LockUser(bob, true));
    EXPECT_FALSE(WEXLOR_SetCreateID(bob, MakeGuid(7)));

    std::vector<Item> items = testsupport::TakeItems();
    // All seven edits were refused and the delete is still the only item.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].h.op, 3);
    // The size is asserted before the GUID is read, as the read takes all 16 bytes.
    ASSERT_EQ(items[0].data.size(), 16u);
    EXPECT_EQ(at<_GUID>(items[0], 0), bob);
}

// These stand apart from the GUIDs the tests above make locally. Both the table's lambdas and the
// seeds of the last test use them, so the two sides must keep naming the same nodes.
const _GUID kDevice = MakeGuid(0xD1), kUser = MakeGuid(0x61), kGroup = MakeGuid(0x62), kArea = MakeGuid(0xA1),
            kServer = MakeGuid(0x22), kSchedule = MakeGuid(0x5C), kSop = MakeGuid(0x91);
// Passed as a pointer from a lambda that captures nothing, so the array has to live at namespace
// scope.
const u8 kMac[6] = {1, 2, 3, 4, 5, 6};
const u64 kRights = 1;

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {{"CreateDevice", [] { return WEXLOR_CreateDevice("a", 0x101, GUID_NULL); }},
     {"CreateDevice, with links",
      [] { return WEXLOR_CreateDevice("a", 0x101, kArea, kServer, kServer, kServer); }},
     {"CreateOperatorUser", [] { return WEXLOR_CreateOperatorUser("a", "b"); }},
     {"CreateAdminUser", [] { return WEXLOR_CreateAdminUser("a", "b"); }},
     {"CreateSuperAdminUser", [] { return WEXLOR_CreateSuperAdminUser("a", "b"); }},
     {"CreateUserGroup", [] { return WEXLOR_CreateUserGroup("a", true); }}},
    {
        {"SetDeviceIPPort", [] { return WEXLOR_SetDeviceIPPort(kDevice, "1.2.3.4", 1, "5.6.7.8"); }},
        {"SetDeviceManufacturer", [] { return WEXLOR_SetDeviceManufacturer(kDevice, 1); }},
        {"SetDeviceUserNamePSW", [] { return WEXLOR_SetDeviceUserNamePSW(kDevice, "u", "p"); }},
        {"SetDeviceSN", [] { return WEXLOR_SetDeviceSN(kDevice, "s"); }},
        {"SetDeviceHighestLiveStream",
         [] { return WEXLOR_SetDeviceHighestLiveStream(kDevice, DROVAK_DEFINE::PRAVET_STREAM_TYPE(1)); }},
        {"SetDeviceType", [] { return WEXLOR_SetDeviceType(kDevice, 0x102); }},
        {"SetDeviceName", [] { return WEXLOR_SetDeviceName(kDevice, "n"); }},
        {"SetDeviceGB28181Info",
         [] { return WEXLOR_SetDeviceGB28181Info(kDevice, "a", "b", "c", "d", "e", GUID_NULL); }},
        {"SetDeviceModelVersion", [] { return WEXLOR_SetDeviceModelVersion(kDevice, "m", "v"); }},
        {"SetDevicTransfer", [] { return WEXLOR_SetDevicTransfer(kDevice, kServer); }},
        {"ModifyDevicTransfer", [] { return WEXLOR_ModifyDevicTransfer(kDevice, kServer); }},
        {"ModifyDevicCGU", [] { return WEXLOR_ModifyDevicCGU(kDevice, kServer); }},
        {"ModifyDevicStorageServer", [] { return WEXLOR_ModifyDevicStorageServer(kDevice, kServer); }},
        {"DeleteDevicStorageServer", [] { return WEXLOR_DeleteDevicStorageServer(kDevice); }},
        {"DeleteDevicTransfer", [] { return WEXLOR_DeleteDevicTransfer(kDevice); }},
        {"DeleteDevicCGU", [] { return WEXLOR_DeleteDevicCGU(kDevice); }},
        {"ModifyDeviceArea", [] { return WEXLOR_ModifyDeviceArea(kDevice, kArea); }},
        {"ModifyDeviceSop", [] { return WEXLOR_ModifyDeviceSop(kDevice, kSop); }},
        {"ModifyDeviceUpperGB28181ID", [] { return WEXLOR_ModifyDeviceUpperGB28181ID(kDevice, "1"); }},
        {"ModifyDeviceUpperGAT1400ID", [] { return WEXLOR_ModifyDeviceUpperGAT1400ID(kDevice, "1"); }},
        {"ModifyDeviceGAT1400ID", [] { return WEXLOR_ModifyDeviceGAT1400ID(kDevice, "1"); }},
        {"SetUserNamePSW", [] { return WEXLOR_SetUserNamePSW(kUser, "n", "p", true); }},
        {"SetUserPhone", [] { return WEXLOR_SetUserPhone(kUser, "1"); }},
        {"SetUserEmail", [] { return WEXLOR_SetUserEmail(kUser, "e"); }},
        {"SetUserDescription", [] { return WEXLOR_SetUserDescription(kUser, "d"); }},
        {"EnableUserRightCtrl", [] { return WEXLOR_EnableUserRightCtrl(kUser, true); }},
        {"LockUser", [] { return WEXLOR_LockUser(kUser, true); }},
        {"SetMACLimit", [] { return WEXLOR_SetMACLimit(kUser, kMac, true); }},
        {"SetUserDefaultRight", [] { return WEXLOR_SetUserDefaultRight(kUser); }},
        {"SetUserGroup", [] { return WEXLOR_SetUserGroup(kUser, kGroup); }},
        {"SetCreateID", [] { return WEXLOR_SetCreateID(kUser, kGroup); }},
        {"DeleteUser", [] { return WEXLOR_DeleteUser(kUser); }},
        {"AddUserRight", [] { return WEXLOR_AddUserRight(kUser, kDevice, kRights); }},
        {"ModifyUserRight", [] { return WEXLOR_ModifyUserRight(kUser, kDevice, kRights); }},
        {"DeleteUserRight", [] { return WEXLOR_DeleteUserRight(kUser, kDevice); }},
        {"ClearUserRight", [] { return WEXLOR_ClearUserRight(kUser); }},
        {"AddUserGroupSourceArea", [] { return WEXLOR_AddUserGroupSourceArea(kGroup, kArea); }},
        {"ModifyUserGroupSourceArea", [] { return WEXLOR_ModifyUserGroupSourceArea(kGroup, kArea); }},
        {"DeleteUserGroupSourceArea", [] { return WEXLOR_DeleteUserGroupSourceArea(kGroup, kArea); }},
        {"AddUserSchedule", [] { return WEXLOR_AddUserSchedule(kUser, kSchedule); }},
        {"ModifyUserSchedule", [] { return WEXLOR_ModifyUserSchedule(kUser, kSchedule); }},
        {"DeleteUserSchedule", [] { return WEXLOR_DeleteUserSchedule(kUser, kSchedule); }},
        {"SetUserPwdModify", [] { return WEXLOR_SetUserPwdModify(kUser, 1); }},
    }};

// Every node the calls name is in the tree, so that only the missing
// package refuses them.
TEST_F(DeviceUserApiTest, NoPackageOpen) {
    // Takes the record size from the family's own item type, so one helper serves devices, users,
    // groups and SOPs although their records may differ in length.
    const auto seed = [](const testsupport::NodeFamily& family, const _GUID& guid) {
        testsupport::SeedStored(
            family, guid,
            testsupport::RecordBytes(guid, ConfigItemRecordSize(ConfigItemType(family.itemType)), 0));
    };
    seed(node::kDevice, kDevice);
    seed(node::kUser, kUser);
    seed(node::kUserGroup, kGroup);
    seed(node::kSop, kSop);
    // Areas, servers and schedules have seed helpers of their own and do not go through the
    // lambda.
    testsupport::SeedArea(kArea);
    testsupport::SeedServer(kServer, 0x22);
    testsupport::SeedSchedule(kSchedule, "schedule");
    // Ended only after the seeding, so the tree is complete when the table runs.
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    // Opens a package again so that teardown finds the session as other tests leave it.
    WEXLOR_Begin();
}

}  // namespace

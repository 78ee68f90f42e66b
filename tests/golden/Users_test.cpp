// Golden package of the user and user-group exports: creates, in-package
// edits, edits of a stored user and group, and a delete.
#include "GoldenPackage.h"

#include "UserMathod.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::Put;

namespace {

const _GUID CAROL = MakeGuid(0xCA201, 0x134, 0, 1), DAY = MakeGuid(0xDA4, 0x134, 0, 2),
            DAVE = MakeGuid(0xDA5E, 0x134, 0, 3), CAM = MakeGuid(0xC0);
const u8 kMac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

UserRecord StoredAccount(const _GUID& guid, const char* name, const char* password) {
    UserRecord stored = Lettered<UserRecord>(guid);
    Put(stored.userName, name);
    Put(stored.password, password);
    return stored;
}

class UsersGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        GoldenHostSession::SetUp();
        testsupport::SeedUser(StoredAccount(CAROL, "carol", "carol-pw"), "carol");
        testsupport::SeedUserGroup(StoredAccount(DAY, "day shift", ""), "day shift");
        testsupport::SeedUser(StoredAccount(DAVE, "dave", "dave-pw"), "dave");
        NODESTORE_SetRight(DAVE, CAM, 0x3);
        NODESTORE_SetRight(DAVE, DAY, 0x10);
    }
};

TEST_F(UsersGolden, Session) {
    const _GUID operators = WEXLOR_CreateUserGroup("operators", false);
    const _GUID night = WEXLOR_CreateUserGroup("night shift", true);
    const _GUID alice = WEXLOR_CreateOperatorUser("alice", "alice-pw");
    const _GUID bob = WEXLOR_CreateAdminUser("bob", "bob-pw");
    const _GUID root = WEXLOR_CreateSuperAdminUser("root", "root-pw");
    for (const _GUID& created : {operators, night, alice, bob, root}) ASSERT_NE(created, GUID_NULL);

    // Edits of the new users: their create records change.
    EXPECT_TRUE(WEXLOR_SetUserNamePSW(alice, "alice.a", "alice-pw", false));
    EXPECT_TRUE(WEXLOR_SetUserPhone(alice, "555-0100"));
    EXPECT_TRUE(WEXLOR_SetUserEmail(alice, "alice@example.com"));
    EXPECT_TRUE(WEXLOR_SetUserDescription(alice, "front desk"));
    EXPECT_TRUE(WEXLOR_EnableUserRightCtrl(alice, false));
    EXPECT_TRUE(WEXLOR_LockUser(alice, true));
    EXPECT_TRUE(WEXLOR_SetMACLimit(alice, kMac, true));
    EXPECT_TRUE(WEXLOR_SetUserGroup(alice, operators));
    EXPECT_TRUE(WEXLOR_SetCreateID(alice, root));
    EXPECT_TRUE(WEXLOR_SetUserPwdModify(alice, 2));
    EXPECT_TRUE(WEXLOR_SetUserDefaultRight(alice));  // writes nothing
    EXPECT_TRUE(WEXLOR_SetUserNamePSW(bob, nullptr, "bob-pw", true));
    EXPECT_TRUE(WEXLOR_SetUserGroup(bob, night));

    // Edits of the stored user gather in one modify item; the group gets its own.
    EXPECT_TRUE(WEXLOR_SetUserNamePSW(CAROL, nullptr, "carol-new", false));
    EXPECT_TRUE(WEXLOR_SetUserPhone(CAROL, "555-0199"));
    EXPECT_TRUE(WEXLOR_SetUserEmail(CAROL, "carol@example.com"));
    EXPECT_TRUE(WEXLOR_SetUserDescription(CAROL, "night desk"));
    EXPECT_TRUE(WEXLOR_EnableUserRightCtrl(CAROL, true));
    EXPECT_TRUE(WEXLOR_LockUser(CAROL, false));
    EXPECT_TRUE(WEXLOR_SetMACLimit(CAROL, kMac, false));
    EXPECT_TRUE(WEXLOR_SetUserGroup(CAROL, DAY));
    EXPECT_TRUE(WEXLOR_SetCreateID(CAROL, alice));
    EXPECT_TRUE(WEXLOR_SetUserPwdModify(CAROL, 1));
    EXPECT_TRUE(WEXLOR_SetUserNamePSW(DAY, "late shift", nullptr, false));

    // A stored user goes with its rights.
    EXPECT_TRUE(WEXLOR_DeleteUser(DAVE));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("users", package);
}

}  // namespace

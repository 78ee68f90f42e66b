// Golden package of the right, source-area, user-schedule and default-right
// exports.
#include "GoldenPackage.h"

using testsupport::MakeGuid;

namespace {

const _GUID CAROL = MakeGuid(0xCA201, 0x134, 0, 1), DAY = MakeGuid(0xDA4, 0x134, 0, 2), CAM = MakeGuid(0xC0),
            DOOR = MakeGuid(0xD00), AREA = MakeGuid(0xA1), OLD_AREA = MakeGuid(0xA0),
            WEEKDAYS = MakeGuid(0x164, 1), NIGHTS = MakeGuid(0x164, 2), WEEKEND = MakeGuid(0x164, 3);

// Carol holds two rights and the weekday schedule; the day shift's source
// area is OLD_AREA.
class UserRightsGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        GoldenHostSession::SetUp();
        testsupport::SeedNode(testsupport::node::kUser, CAROL);
        NODESTORE_SetRight(CAROL, CAM, 0x3);
        NODESTORE_SetRight(CAROL, DOOR, 0x100000000ULL);
        NODESTORE_SetNumber(CAROL, nodekeys::kAcceptsSchedule, 1);
        NODESTORE_SetGuid(CAROL, nodekeys::kSchedule, WEEKDAYS);
        testsupport::SeedNode(testsupport::node::kUserGroup, DAY);
        NODESTORE_SetNumber(DAY, nodekeys::kAcceptsSourceArea, 1);
        NODESTORE_SetGuid(DAY, nodekeys::kSourceArea, OLD_AREA);
    }
};

TEST_F(UserRightsGolden, Session) {
    const _GUID operators = WEXLOR_CreateUserGroup("operators", false);
    const _GUID alice = WEXLOR_CreateOperatorUser("alice", "alice-pw");

    // Rights of a new group and of the stored user.
    EXPECT_TRUE(WEXLOR_AddUserRight(operators, CAM, 0x1F));
    EXPECT_TRUE(WEXLOR_AddUserRight(CAROL, AREA, 0x8000000000000001ULL));
    EXPECT_TRUE(WEXLOR_ModifyUserRight(CAROL, CAM, 0x7));
    EXPECT_FALSE(WEXLOR_DeleteUserRight(CAROL, CAM));  // single rights are not deleted
    EXPECT_TRUE(WEXLOR_ClearUserRight(CAROL));

    // Source areas: of the new group, then replacing and removing the stored one.
    EXPECT_TRUE(WEXLOR_AddUserGroupSourceArea(operators, AREA));
    EXPECT_TRUE(WEXLOR_ModifyUserGroupSourceArea(DAY, AREA));
    EXPECT_TRUE(WEXLOR_DeleteUserGroupSourceArea(DAY, OLD_AREA));

    // User schedules: of the new user, then replacing and removing the stored one.
    EXPECT_TRUE(WEXLOR_AddUserSchedule(alice, NIGHTS));
    EXPECT_TRUE(WEXLOR_ModifyUserSchedule(CAROL, WEEKEND));
    EXPECT_TRUE(WEXLOR_DeleteUserSchedule(CAROL, GUID_NULL));
    EXPECT_TRUE(WEXLOR_DeleteUserSchedule(alice, NIGHTS));

    // Default rights of the stored user and of a new administrator.
    EXPECT_TRUE(WEXLOR_SetUserDefaultRight(CAROL));
    const _GUID bob = WEXLOR_CreateAdminUser("bob", "bob-pw");
    EXPECT_TRUE(WEXLOR_SetUserDefaultRight(bob));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("user_rights", package);
}

}  // namespace

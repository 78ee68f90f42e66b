/*
 * Checks the manager's user calls against the create records and items in the open package. Users
 * and groups are created through the manager, and later changes are looked up in the same record,
 * because a new user has no node in the tree yet. Rights and schedules are different: they are
 * added as items of their own. The last test closes the package and expects the calls to fail
 * without a report.
 */
#include "WexlorManager.h"

#include "ManagerFixture.h"

#include "NodeStore.h"
#include "TestSupport.h"
#include "UserMathod.h"

#include <gtest/gtest.h>

using testsupport::FakeHost;
using testsupport::ItemKey;
using testsupport::ItemKeys;
using testsupport::MakeGuid;
using testsupport::Reports;

namespace {

class ManagerUserTest : public testsupport::ManagerFixture {};

TEST_F(ManagerUserTest, RightControlOfNewUsersByKindAndSystemType) {
    struct Case {
        u32 systemType;
        _GUID (CWexlorManager::*create)(const char*, const char*);
        u32 userKind;
        u8 rightCtrl;
    };
    // Among these kinds only the admin user depends on the system type: right control is 1 for
    // 0x1201 and 0 for 0x1301. Operators get 1 under both types.
    const Case cases[] = {
        {0x1201, &CWexlorManager::CreateOperatorUser, 2, 1},
        {0x1301, &CWexlorManager::CreateOperatorUser, 2, 1},
        {0x1201, &CWexlorManager::CreateAdminUser, 3, 1},
        {0x1301, &CWexlorManager::CreateAdminUser, 3, 0},
        {0x1201, &CWexlorManager::CreateSuperAdminUser, 4, 0},
    };
    for (const Case& c : cases) {
        // The type is set before each create and the package stays open, so the five users pile up
        // in it for the count at the end.
        host.systemType = c.systemType;
        const _GUID user = (manager.*c.create)("u", "p");
        ASSERT_NE(user, GUID_NULL);
        EXPECT_TRUE(manager.IsNewNode(user));
        const UserRecord* r = UserMathod::kFamily.FindInPack(manager.CheckPack(), user);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->userKind, c.userKind);
        EXPECT_EQ(r->rightCtrl, c.rightCtrl) << c.systemType << " kind " << c.userKind;
    }
    EXPECT_EQ(items().size(), 5u);  // right control is set inside the create records
}

TEST_F(ManagerUserTest, ChangesToANewUserStayInItsCreateRecord) {
    const _GUID user = manager.CreateOperatorUser("op", "pw");
    EXPECT_TRUE(manager.SetUserPhone(user, "123"));
    EXPECT_TRUE(manager.SetUserEmail(user, "a@b"));
    EXPECT_TRUE(manager.LockUser(user, true));
    // Three changes and still one item: phone, email and lock are written into the create record.
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{1281, 2}}));
    const UserRecord* r = UserMathod::kFamily.FindInPack(manager.CheckPack(), user);
    EXPECT_STREQ(r->phone, "123");
    EXPECT_EQ(r->locked, 1);

    const _GUID group = manager.CreateUserGroup("g", true);
    EXPECT_TRUE(manager.SetUserGroup(user, group));
    EXPECT_TRUE(manager.SetUserDefaultRight(user));
    EXPECT_TRUE(manager.SetUserDefaultRight(MakeGuid(0x77)));  // stored users: nothing to write
    // One item for the user and one for the group; putting the user into the group and giving
    // default rights add none.
    EXPECT_EQ(items().size(), 2u);
    EXPECT_FALSE(manager.DeleteUserRight(user, group));
    EXPECT_TRUE(manager.AddUserRight(group, MakeGuid(0xA1), 0x3));
    EXPECT_TRUE(manager.AddUserSchedule(user, MakeGuid(0x164)));
    // The right and the schedule follow as separate create items, in the order of the calls, while
    // the refused DeleteUserRight leaves no trace.
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{1281, 2}, {1281, 2}, {1282, 2}, {522, 2}}));
}

// Creates answer with the null GUID and setters with false. The package is opened again at the
// end, as the test found it.
TEST_F(ManagerUserTest, NothingWithoutAPackage) {
    manager.End(nullptr);
    EXPECT_EQ(manager.CreateOperatorUser("a", "b"), GUID_NULL);
    EXPECT_EQ(manager.CreateAdminUser("a", "b"), GUID_NULL);
    EXPECT_EQ(manager.CreateUserGroup("g", false), GUID_NULL);
    EXPECT_FALSE(manager.SetUserPhone(MakeGuid(1), "1"));
    EXPECT_FALSE(manager.AddUserRight(MakeGuid(1), MakeGuid(2), 1));
    EXPECT_FALSE(manager.AddUserGroupSourceArea(MakeGuid(1), MakeGuid(2)));
    EXPECT_FALSE(manager.SetUserDefaultRight(MakeGuid(1)));
    EXPECT_TRUE(Reports().empty());
    manager.Begin();
}

}  // namespace

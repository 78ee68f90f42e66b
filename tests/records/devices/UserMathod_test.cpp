#include "UserMathod.h"

#include "ConfigMathod.h"
#include "NodeRelationMathod.h"
#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "UserRightMathod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;
using testsupport::Reports;

namespace {

using testsupport::Item;
using testsupport::ItemsOf;
using testsupport::Link;
using testsupport::Put;
using testsupport::Refusal;
using testsupport::SameBytes;
using testsupport::SeedUser;
using testsupport::Setter;
using testsupport::Variant;
using SetterPair = testsupport::SetterPair<UserRecord>;
namespace node = testsupport::node;

const _GUID kUser = MakeGuid(0x1000, 1);
const _GUID kGroup = MakeGuid(0x2000, 2);
const _GUID kCreator = MakeGuid(0x3000, 3);
const _GUID kSchedule = MakeGuid(0x4000, 4);
const _GUID kOtherSchedule = MakeGuid(0x4001, 4);
const u8 kMac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

// A user of the tree whose every field holds something.
UserRecord storedUser() {
    UserRecord r;
    std::memset(&r, 0, sizeof(r));
    r.guid = kUser;
    r.groupGUID = MakeGuid(0x2222);
    Put(r.userName, "alice");
    Put(r.password, "secret");
    std::memset(r.macText, 0xEE, sizeof(r.macText));
    Put(r.email, "alice@example.com");
    Put(r.phone, "555-0100");
    Put(r.description, "night shift");
    r.recordKind = UserRecordKind::kUser;
    r.userKind = UserKind::kAdmin;
    r.pwdModify = 7;
    r.reserved = 0x5A;
    r.rightCtrl = 1;
    r.createID = MakeGuid(0x3333);
    return r;
}

class UserMathodTest : public testsupport::PackageFixture {
protected:
    std::vector<Item> items() { return ItemsOf(pack); }
};

// ---- create ----

struct CreateCase {
    const char* label;
    std::function<_GUID(CWexlor*)> create;
    const char* name;
    const char* password;
    u32 recordKind;
    u32 userKind;
};

TEST_F(UserMathodTest, CreateWritesWholeRecordPerKind) {
    const std::string longName(100, 'n');
    const std::vector<CreateCase> cases = {
        {"operator", [](CWexlor* p) { return UserMathod::CreateUser(p, "op", "pw1", 2); }, "op", "pw1", 1, 2},
        {"admin", [](CWexlor* p) { return UserMathod::CreateUser(p, "adm", "pw2", 3); }, "adm", "pw2", 1, 3},
        {"super admin", [](CWexlor* p) { return UserMathod::CreateUser(p, "root", "pw3", 4); }, "root", "pw3",
         1, 4},
        {"null texts", [](CWexlor* p) { return UserMathod::CreateUser(p, nullptr, nullptr, 2); }, "", "", 1,
         2},
        {"long name",
         [&](CWexlor* p) { return UserMathod::CreateUser(p, longName.c_str(), longName.c_str(), 2); },
         longName.c_str(), longName.c_str(), 1, 2},
        {"flagged group", [](CWexlor* p) { return UserMathod::CreateUserGroup(p, "team", true); }, "team", "",
         0, 5},
        {"group", [](CWexlor* p) { return UserMathod::CreateUserGroup(p, "crew", false); }, "crew", "", 0, 6},
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(c.label);
        CWexlor fresh;
        const _GUID guid = c.create(&fresh);
        ASSERT_NE(guid, GUID_NULL);
        const std::vector<Item> written = ItemsOf(fresh);
        ASSERT_EQ(written.size(), 1u);
        EXPECT_TRUE(testsupport::IsOneRecord(written[0].h, 1281, 2, 560));

        UserRecord expected;
        std::memset(&expected, 0, sizeof(expected));
        expected.guid = guid;
        Put(expected.userName, c.name);
        Put(expected.password, c.password);
        expected.recordKind = c.recordKind;
        expected.userKind = c.userKind;
        expected.rightCtrl = 1;
        EXPECT_TRUE(SameBytes(written[0].record<UserRecord>(), expected));
    }
}

TEST_F(UserMathodTest, CreateWithoutPackageGivesNullGuid) {
    EXPECT_EQ(UserMathod::CreateUser(nullptr, "a", "b", 2), GUID_NULL);
    EXPECT_EQ(UserMathod::CreateUserGroup(nullptr, "g", true), GUID_NULL);
}

// ---- setters ----

const std::vector<SetterPair>& setterCases() {
    static const std::vector<SetterPair> cases = {
        {"name and password",
         [](CWexlor* p, const _GUID& u) {
             return UserMathod::SetNamePassword(p, u, "bob", "hunter2", false);
         },
         [](CWexlor* p, const _GUID& u) {
             return UserMathod::SetNamePasswordInPack(p, u, "bob", "hunter2", false);
         },
         [](UserRecord& r) {
             Put(r.userName, "bob");
             Put(r.password, "hunter2");
             r.passwordChanged = 1;
         }},
        {"phone",
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetPhone(p, u, "12345678901234567890ABCD"); },
         [](CWexlor* p, const _GUID& u) {
             return UserMathod::SetPhoneInPack(p, u, "12345678901234567890ABCD");
         },
         [](UserRecord& r) { Put(r.phone, "12345678901234567890ABC"); }},
        {"email", [](CWexlor* p, const _GUID& u) { return UserMathod::SetEmail(p, u, "b@x.org"); },
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetEmailInPack(p, u, "b@x.org"); },
         [](UserRecord& r) { Put(r.email, "b@x.org"); }},
        {"description", [](CWexlor* p, const _GUID& u) { return UserMathod::SetDescription(p, u, "day"); },
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetDescriptionInPack(p, u, "day"); },
         [](UserRecord& r) { Put(r.description, "day"); }},
        {"right control", [](CWexlor* p, const _GUID& u) { return UserMathod::EnableRightCtrl(p, u, false); },
         [](CWexlor* p, const _GUID& u) { return UserMathod::EnableRightCtrlInPack(p, u, false); },
         [](UserRecord& r) { r.rightCtrl = 0; }},
        {"lock", [](CWexlor* p, const _GUID& u) { return UserMathod::Lock(p, u, true); },
         [](CWexlor* p, const _GUID& u) { return UserMathod::LockInPack(p, u, true); },
         [](UserRecord& r) { r.locked = 1; }},
        {"mac limit", [](CWexlor* p, const _GUID& u) { return UserMathod::SetMACLimit(p, u, kMac, true); },
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetMACLimitInPack(p, u, kMac, true); },
         [](UserRecord& r) {
             Put(r.macText, "00:1A:2B:3C:4D:5E");
             r.macLimit = 1;
         }},
        {"group", [](CWexlor* p, const _GUID& u) { return UserMathod::SetGroup(p, u, kGroup); },
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetGroupInPack(p, u, kGroup); },
         [](UserRecord& r) { r.groupGUID = kGroup; }},
        {"creator", [](CWexlor* p, const _GUID& u) { return UserMathod::SetCreateID(p, u, kCreator); },
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetCreateIDInPack(p, u, kCreator); },
         [](UserRecord& r) { r.createID = kCreator; }},
        {"password modify",
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetPwdModify(p, u, 0xA5A5A5A5); },
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetPwdModifyInPack(p, u, 0xA5A5A5A5); },
         [](UserRecord& r) { r.pwdModify = 0xA5A5A5A5; }},
    };
    return cases;
}

// Both variants edit the create record of a user made in this package.
TEST_F(UserMathodTest, SettersEditTheCreateRecordInPlace) {
    const _GUID guid = UserMathod::CreateUser(&pack, "alice", "secret", UserKind::kOperator);
    const UserRecord created = items()[0].record<UserRecord>();
    for (Variant variant : {Variant::NodeTree, Variant::InPack}) {
        SCOPED_TRACE(variant == Variant::InPack ? "in package" : "tree");
        testsupport::RunInPackSetters(UserMathod::kFamily, pack, guid, created,
                                      testsupport::VariantOf(setterCases(), variant));
    }
}

// Two changes to a user of the tree: one modify item holding the stored
// record and both changes.
TEST_F(UserMathodTest, TreeSettersMergeIntoOneModifyItem) {
    const UserRecord stored = storedUser();
    SeedUser(stored, "alice");
    const std::vector<SetterPair>& cases = setterCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        const SetterPair& first = cases[i];
        const SetterPair& second = cases[(i + 1) % cases.size()];
        SCOPED_TRACE(std::string(first.what) + " then " + second.what);
        pack.Clear();
        EXPECT_FALSE(first.inPack(&pack, kUser));
        EXPECT_TRUE(first.tree(&pack, kUser));
        EXPECT_TRUE(second.tree(&pack, kUser));

        UserRecord expected = stored;
        first.edit(expected);
        second.edit(expected);
        testsupport::ExpectOneModifyItem(1281, pack, expected);
    }
}

TEST_F(UserMathodTest, MacTextLeavesSevenZeroBytes) {
    SeedUser(storedUser(), "alice");  // its MAC field is all 0xEE
    ASSERT_TRUE(UserMathod::SetMACLimit(&pack, kUser, kMac, false));
    const UserRecord r = items()[0].record<UserRecord>();
    const char expected[24] = "00:1A:2B:3C:4D:5E";  // the rest zero-filled
    EXPECT_EQ(std::memcmp(r.macText, expected, sizeof(expected)), 0);
    EXPECT_EQ(r.macLimit, 0);
}

struct PasswordCase {
    const char* label;
    const char* name;
    const char* password;
    bool force;
    u8 flagBefore;
    const char* nameAfter;
    const char* passwordAfter;
    u8 flagAfter;
};

TEST_F(UserMathodTest, PasswordChangedFlag) {
    const std::vector<PasswordCase> cases = {
        {"same, no force", "alice", "secret", false, 0, "alice", "secret", 0},
        {"same, no force keeps a set flag", "alice", "secret", false, 1, "alice", "secret", 1},
        {"same, forced", "alice", "secret", true, 0, "alice", "secret", 1},
        {"different", "alice", "secret2", false, 0, "alice", "secret2", 1},
        {"prefix of stored", "alice", "secr", false, 0, "alice", "secr", 1},
        {"null password keeps it", "carol", nullptr, true, 0, "carol", "secret", 0},
        {"null name keeps it", nullptr, "other", false, 0, "alice", "other", 1},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.label);
        CWexlor fresh;
        const _GUID guid = UserMathod::CreateUser(&fresh, "alice", "secret", UserKind::kOperator);
        UserMathod::kFamily.FindInPack(&fresh, guid)->passwordChanged = c.flagBefore;

        EXPECT_TRUE(UserMathod::SetNamePasswordInPack(&fresh, guid, c.name, c.password, c.force));
        const UserRecord* r = UserMathod::kFamily.FindInPack(&fresh, guid);
        EXPECT_STREQ(r->userName, c.nameAfter);
        EXPECT_STREQ(r->password, c.passwordAfter);
        EXPECT_EQ(r->passwordChanged, c.flagAfter);
    }
}

// ---- failures ----

TEST_F(UserMathodTest, SettersFailWithoutUserOrPackage) {
    for (Variant variant : {Variant::NodeTree, Variant::InPack}) {
        SCOPED_TRACE(variant == Variant::InPack ? "in package" : "tree");
        const auto cases = testsupport::VariantOf(setterCases(), variant);
        testsupport::RunRefusals(pack, testsupport::WithoutRecord(cases, kUser, kUser));
    }
    EXPECT_TRUE(items().empty());
}

// Refused on the stored user and on one created in the package.
TEST_F(UserMathodTest, NullTextsAndMacAreRefused) {
    const std::vector<std::pair<const char*, Setter>> refused = {
        {"phone", [](CWexlor* p, const _GUID& u) { return UserMathod::SetPhone(p, u, nullptr); }},
        {"phone in package",
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetPhoneInPack(p, u, nullptr); }},
        {"email", [](CWexlor* p, const _GUID& u) { return UserMathod::SetEmail(p, u, nullptr); }},
        {"email in package",
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetEmailInPack(p, u, nullptr); }},
        {"description", [](CWexlor* p, const _GUID& u) { return UserMathod::SetDescription(p, u, nullptr); }},
        {"description in package",
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetDescriptionInPack(p, u, nullptr); }},
        {"mac", [](CWexlor* p, const _GUID& u) { return UserMathod::SetMACLimit(p, u, nullptr, true); }},
        {"mac in package",
         [](CWexlor* p, const _GUID& u) { return UserMathod::SetMACLimitInPack(p, u, nullptr, true); }},
    };
    SeedUser(storedUser(), "alice");
    const _GUID created = UserMathod::CreateUser(&pack, "alice", "secret", UserKind::kOperator);
    std::vector<Refusal> refusals;
    for (const auto& [what, set] : refused) {
        const Setter call = set;
        refusals.push_back({std::string(what) + ", stored", [call](CWexlor* p) { return call(p, kUser); }});
        refusals.push_back(
            {std::string(what) + ", created", [call, created](CWexlor* p) { return call(p, created); }});
    }
    testsupport::RunRefusals(pack, refusals);
}

TEST_F(UserMathodTest, GetExistingNeedsAWholeStoredUserRecord) {
    const UserRecord stored = storedUser();
    UserRecord out;
    SeedUser(stored, "alice");
    ASSERT_TRUE(UserMathod::kFamily.ReadStored(kUser, &out));
    EXPECT_TRUE(SameBytes(out, stored));

    EXPECT_FALSE(UserMathod::kFamily.ReadStored(MakeGuid(0xDEAD), &out));
    testsupport::SeedNode(node::kUser, MakeGuid(0x10));  // no stored record
    EXPECT_FALSE(UserMathod::kFamily.ReadStored(MakeGuid(0x10), &out));

    testsupport::SeedStored(node::kUser, MakeGuid(0x11), testsupport::RecordBytes(MakeGuid(0x11), 559),
                            "short");
    EXPECT_FALSE(UserMathod::kFamily.ReadStored(MakeGuid(0x11), &out));

    NodeSeed notAccount = MakeNodeSeed(MakeGuid(0x12), 134, "tree", 1281u, stored);
    NODESTORE_AddNode(notAccount);  // a tree node, not a user
    EXPECT_FALSE(UserMathod::kFamily.ReadStored(MakeGuid(0x12), &out));
}

// A record found in a delete item is reported and still edited.
TEST_F(UserMathodTest, SetterAfterDeleteEditsTheDeleteRecord) {
    SeedUser(storedUser(), "alice");
    ASSERT_TRUE(UserMathod::Delete(&pack, kUser));
    BASERT_JournalClear();
    EXPECT_TRUE(UserMathod::SetPhone(&pack, kUser, "999"));
    const std::vector<std::pair<std::string, int>> reports = {{"./ConfigMathod", 28}};
    EXPECT_EQ(Reports(), reports);
    const std::vector<Item> written = items();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].h.op, 3);
    EXPECT_STREQ(written[0].record<UserRecord>().phone, "999");
}

// ---- delete ----

TEST_F(UserMathodTest, DeleteWritesRightsThenUser) {
    const UserRecord stored = storedUser();
    SeedUser(stored, "alice");
    NODESTORE_SetRight(kUser, MakeGuid(0x50), 0x3);
    NODESTORE_SetRight(kUser, MakeGuid(0x51), 0x10);

    ASSERT_TRUE(UserMathod::Delete(&pack, kUser));
    const std::vector<Item> written = items();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].h.type, 1282u);
    EXPECT_EQ(written[0].h.op, 3);
    EXPECT_EQ(written[0].h.count, 2);
    EXPECT_EQ(written[0].record<UserRightRecord>(1).rights, 0x10u);
    EXPECT_EQ(written[1].h.type, 1281u);
    EXPECT_EQ(written[1].h.op, 3);
    EXPECT_TRUE(SameBytes(written[1].record<UserRecord>(), stored));
}

TEST_F(UserMathodTest, DeleteWithoutRightsOrUser) {
    SeedUser(storedUser(), "alice");
    ASSERT_TRUE(UserMathod::Delete(&pack, kUser));
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(items()[0].h.type, 1281u);

    EXPECT_FALSE(UserMathod::Delete(&pack, MakeGuid(0xDEAD)));
    EXPECT_FALSE(UserMathod::Delete(nullptr, kUser));
    EXPECT_EQ(items().size(), 1u);
}

// ---- schedules ----

TEST_F(UserMathodTest, UserSchedules) {
    const testsupport::StoredLink schedule{522,
                                           kUser,
                                           134,
                                           164,
                                           [] { SeedUser(storedUser(), "alice"); },
                                           nodekeys::kAcceptsSchedule,
                                           nodekeys::kSchedule};
    testsupport::RunStoredLinkCases(
        pack, schedule,
        {
            {"add",
             false,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserMathod::AddSchedule(p, kUser, kSchedule); },
             true,
             {{2, kSchedule}}},
            {"modify replaces the stored one",
             true,
             true,
             kOtherSchedule,
             [](CWexlor* p) { return UserMathod::ModifySchedule(p, kUser, kSchedule); },
             true,
             {{3, kOtherSchedule}, {2, kSchedule}}},
            {"modify without a stored one",
             true,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserMathod::ModifySchedule(p, kUser, kSchedule); },
             true,
             {{2, kSchedule}}},
            {"modify, not accepting",
             true,
             false,
             kOtherSchedule,
             [](CWexlor* p) { return UserMathod::ModifySchedule(p, kUser, kSchedule); },
             false,
             {}},
            {"modify, no user",
             false,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserMathod::ModifySchedule(p, kUser, kSchedule); },
             false,
             {}},
            {"delete given, no lookup",
             false,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserMathod::DeleteSchedule(p, kUser, kSchedule); },
             true,
             {{3, kSchedule}}},
            {"delete null takes the stored one",
             true,
             true,
             kOtherSchedule,
             [](CWexlor* p) { return UserMathod::DeleteSchedule(p, kUser, GUID_NULL); },
             true,
             {{3, kOtherSchedule}}},
            {"delete null, none stored",
             true,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserMathod::DeleteSchedule(p, kUser, GUID_NULL); },
             false,
             {}},
            {"delete null, not accepting",
             true,
             false,
             kOtherSchedule,
             [](CWexlor* p) { return UserMathod::DeleteSchedule(p, kUser, GUID_NULL); },
             false,
             {}},
            {"delete null, no user",
             false,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserMathod::DeleteSchedule(p, kUser, GUID_NULL); },
             false,
             {}},
            {"no package",
             true,
             true,
             kOtherSchedule,
             [](CWexlor*) { return UserMathod::ModifySchedule(nullptr, kUser, kSchedule); },
             false,
             {}},
        });
}

}  // namespace

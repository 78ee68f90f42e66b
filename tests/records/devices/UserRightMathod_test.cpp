#include "UserRightMathod.h"

#include "ConfigMathod.h"
#include "NodeRelationMathod.h"
#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;

namespace {

using testsupport::Item;
using testsupport::Link;
namespace node = testsupport::node;

bool operator==(const UserRightRecord& a, const UserRightRecord& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

UserRightRecord right(const _GUID& user, const _GUID& node, u64 rights) {
    UserRightRecord r;
    std::memset(&r, 0, sizeof(r));
    r.userGUID = user;
    r.nodeGUID = node;
    r.rights = rights;
    return r;
}

const _GUID kUser = MakeGuid(0x1000, 1);
const _GUID kGroup = MakeGuid(0x2000, 2);
const _GUID kNode = MakeGuid(0x5000, 5);
const _GUID kArea = MakeGuid(0x6000, 6);
const _GUID kOldArea = MakeGuid(0x6001, 6);

class UserRightMathodTest : public testsupport::PackageFixture {
protected:
    std::vector<Item> items() { return testsupport::ItemsOf(pack); }
};

TEST_F(UserRightMathodTest, AddAndModifyWriteOneRecordEach) {
    const std::vector<std::pair<u16, std::function<bool(CWexlor*, const u64&)>>> cases = {
        {2,
         [](CWexlor* p, const u64& m) { return UserRightMathod::AddRight(p, kUser, kNode, m); }},
        {4,
         [](CWexlor* p, const u64& m) { return UserRightMathod::ModifyRight(p, kUser, kNode, m); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        pack.Clear();
        EXPECT_TRUE(c.second(&pack, 0));
        EXPECT_TRUE(c.second(&pack, 0x8000000000000001ull));  // nothing merged
        const std::vector<Item> written = items();
        ASSERT_EQ(written.size(), 2u);
        const u64 masks[] = {0, 0x8000000000000001ull};
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(written[i].h.type, 1282u);
            EXPECT_EQ(written[i].h.op, c.first);
            EXPECT_EQ(written[i].h.count, 1);
            EXPECT_EQ(written[i].h.recordSize, 40u);
            EXPECT_EQ(written[i].h.dataLen, 40u);
            EXPECT_EQ(written[i].h.guid, GUID_NULL);
            EXPECT_TRUE(written[i].record<UserRightRecord>() == right(kUser, kNode, masks[i]));
        }
        EXPECT_FALSE(c.second(nullptr, 1));
    }
}

TEST_F(UserRightMathodTest, SingleRightsAreNeverDeleted) {
    testsupport::SeedNode(node::kUser, kUser);
    NODESTORE_SetRight(kUser, kNode, 0x7);
    u64 mask = 0x55;
    EXPECT_FALSE(UserRightMathod::GetRight(nullptr, kNode, &mask));
    EXPECT_FALSE(UserRightMathod::DeleteRight(&pack, kUser, kNode));
    EXPECT_FALSE(UserRightMathod::DeleteRight(&pack, MakeGuid(0xDEAD), kNode));
    EXPECT_TRUE(items().empty());
}

TEST_F(UserRightMathodTest, ClearRightsWritesTheUsersRights) {
    testsupport::SeedNode(node::kUser, kUser);
    NODESTORE_SetRight(kUser, MakeGuid(0x52), 0x2);
    NODESTORE_SetRight(kUser, MakeGuid(0x51), 0x1);
    ASSERT_TRUE(UserRightMathod::ClearRights(&pack, kUser));
    const std::vector<Item> written = items();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].h.type, 1282u);
    EXPECT_EQ(written[0].h.op, 3);
    ASSERT_EQ(written[0].h.count, 2);
    EXPECT_TRUE(written[0].record<UserRightRecord>(0) == right(kUser, MakeGuid(0x51), 0x1));
    EXPECT_TRUE(written[0].record<UserRightRecord>(1) == right(kUser, MakeGuid(0x52), 0x2));

    testsupport::SeedNode(node::kUserGroup, kGroup);  // no rights: nothing to write
    EXPECT_TRUE(UserRightMathod::ClearRights(&pack, kGroup));
    EXPECT_FALSE(UserRightMathod::ClearRights(&pack, MakeGuid(0xDEAD)));
    EXPECT_FALSE(UserRightMathod::ClearRights(nullptr, kUser));
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(UserRightMathodTest, RemoveNodeRightsTakesGroupRightsInGroupOrder) {
    // Insertion order differs from GUID order.
    const _GUID groups[] = {MakeGuid(0x30), MakeGuid(0x10), MakeGuid(0x20)};
    for (size_t i = 0; i < 3; ++i) {
        testsupport::SeedNode(node::kUserGroup, groups[i]);
        NODESTORE_SetRight(groups[i], kNode, 0x100 + i);
        NODESTORE_SetRight(groups[i], kArea, 0x1);
    }
    testsupport::SeedNode(node::kUserGroup, MakeGuid(0x40));
    NODESTORE_SetRight(MakeGuid(0x40), kArea, 0x1);
    testsupport::SeedNode(node::kUser, kUser);  // a user's own right stays
    NODESTORE_SetRight(kUser, kNode, 0x1);

    ASSERT_TRUE(UserRightMathod::RemoveNodeRights(&pack, kNode));
    const std::vector<Item> written = items();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].h.type, 1282u);
    EXPECT_EQ(written[0].h.op, 3);
    EXPECT_EQ(written[0].h.dataLen, 120u);
    ASSERT_EQ(written[0].h.count, 3);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(written[0].record<UserRightRecord>(i) == right(groups[i], kNode, 0x100 + i));

    EXPECT_FALSE(UserRightMathod::RemoveNodeRights(&pack, MakeGuid(0x77)));
    EXPECT_FALSE(UserRightMathod::RemoveNodeRights(nullptr, kNode));
    EXPECT_EQ(items().size(), 1u);
}

TEST_F(UserRightMathodTest, SourceAreas) {
    const testsupport::StoredLink sourceArea{524,
                                             kGroup,
                                             134,
                                             131,
                                             [] { testsupport::SeedNode(node::kUserGroup, kGroup); },
                                             nodekeys::kAcceptsSourceArea,
                                             nodekeys::kSourceArea};
    testsupport::RunStoredLinkCases(
        pack, sourceArea,
        {
            {"add",
             false,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserRightMathod::AddSourceArea(p, kGroup, kArea); },
             true,
             {{2, kArea}}},
            {"remove",
             false,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserRightMathod::RemoveSourceArea(p, kGroup, kArea); },
             true,
             {{3, kArea}}},
            {"modify replaces the stored one",
             true,
             true,
             kOldArea,
             [](CWexlor* p) { return UserRightMathod::ModifySourceArea(p, kGroup, kArea); },
             true,
             {{3, kOldArea}, {2, kArea}}},
            {"modify without a stored one",
             true,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserRightMathod::ModifySourceArea(p, kGroup, kArea); },
             true,
             {{2, kArea}}},
            {"modify, not accepting",
             true,
             false,
             kOldArea,
             [](CWexlor* p) { return UserRightMathod::ModifySourceArea(p, kGroup, kArea); },
             false,
             {}},
            {"modify, no group",
             false,
             true,
             GUID_NULL,
             [](CWexlor* p) { return UserRightMathod::ModifySourceArea(p, kGroup, kArea); },
             false,
             {}},
            {"no package",
             true,
             true,
             kOldArea,
             [](CWexlor*) { return UserRightMathod::ModifySourceArea(nullptr, kGroup, kArea); },
             false,
             {}},
        });
}

TEST_F(UserRightMathodTest, DefaultRightEntryPointsWriteNothing) {
    testsupport::SeedNode(node::kUser, kUser);
    const std::vector<std::function<bool(CWexlor*)>> calls = {
        [](CWexlor* p) { return UserRightMathod::SetDefaultRight(p, kUser, nullptr); },
        [](CWexlor* p) { return UserRightMathod::SetDefaultRightInPack(p, kUser, true, nullptr); },
        [](CWexlor* p) { return UserRightMathod::AddNewDeviceRights(p, kNode, kArea, nullptr); },
        [](CWexlor* p) { return UserRightMathod::AddNewChannelRights(p, kNode, kArea, kGroup, nullptr); },
        [](CWexlor* p) { return UserRightMathod::AddNewAlarmInRights(p, kNode, kNode, kArea, 1, nullptr); },
        [](CWexlor* p) { return UserRightMathod::AddNewAlarmOutRights(p, kNode, kNode, kArea, 1, nullptr); },
        [](CWexlor* p) { return UserRightMathod::AddNewAreaRights(p, kArea, nullptr); },
        [](CWexlor* p) { return UserRightMathod::AddNewDecoderRights(p, kNode, kArea, nullptr); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(calls[i](&pack));
        EXPECT_FALSE(calls[i](nullptr));
    }
    EXPECT_TRUE(items().empty());
}

TEST_F(UserRightMathodTest, KeywordTables) {
    using UserRightMathod::RightKeywords;
    const RightKeywords channel = {{"ptz", 0x1},  {"lp", 0x2},  {"spr", 0x4},  {"bk", 0x8},    {"rec", 0x10},
                                   {"crc", 0x20}, {"dt", 0x40}, {"vdl", 0x80}, {"drc", 0x100}, {"sd", 0x200}};
    const RightKeywords queryOperate = {{"query", 0x1}, {"operate", 0x2}};
    EXPECT_EQ(UserRightMathod::g_rightKeywords1, channel);
    EXPECT_EQ(UserRightMathod::g_rightKeywords2, (RightKeywords{{"tvitem", 0x1}}));
    EXPECT_EQ(
        UserRightMathod::g_rightKeywords3,
        (RightKeywords{{"addtarget", 0x1}, {"edittarget", 0x2}, {"deltarget", 0x4}, {"querytarget", 0x8}}));
    EXPECT_EQ(UserRightMathod::g_rightKeywords4, queryOperate);
    EXPECT_EQ(UserRightMathod::g_rightKeywords5, queryOperate);
}

}  // namespace

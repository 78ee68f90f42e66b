// Channel groups and alarm-output groups: the behaviour they share is run
// for both kinds, the channel group's own fields after that.
#include "AlarmOutGroupMathod.h"
#include "ChannelGroupMathod.h"

#include "AlarmTestSupport.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::MemberItem;
using testsupport::NodeFamily;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SeedNode;
using testsupport::SeedStored;

namespace node = testsupport::node;

namespace {

// kGroup is the group under test throughout. kParent serves as its parent group in the delete test
// and as a GUID that is no member in the remove test.
const _GUID kGroup = MakeGuid(0x6A0, 1, 2, 3);
const _GUID kParent = MakeGuid(0x6A1);
const _GUID kServer = MakeGuid(0x33, 4, 5, 6);
const _GUID kSchedule = MakeGuid(0x164);
const _GUID kMemberA = MakeGuid(0xA0A);
const _GUID kMemberB = MakeGuid(0xB0B);

using Reported = std::vector<std::pair<std::string, int>>;

// Describes one kind of group to the typed tests: its record, item and node types, report position
// and functions. AlarmOutGroups must offer the same names with compatible signatures, since each
// shared test is compiled for both.
struct ChannelGroups {
    using Record = ChannelGroupRecord;
    // kItem is the type of the item holding the group record, kMemberItem that of an item linking
    // a member, and kNodeType the type written for a group at either end of a link.
    static constexpr u32 kItem = 530, kMemberItem = 531, kNodeType = 133;
    static constexpr const auto& kFamily = CChannelGroupMathod::kFamily;
    static constexpr NodeFamily kNode = node::kChannelGroup, kMemberNode = node::kChannel;
    static constexpr const char* kDefault = "ChannelGroup_";
    static constexpr const char* kFile = "ChannelGroupMathod";
    // Compared exactly, together with kFile, with what a refused setter reports. A report raised
    // from another position fails the tests until this number follows.
    static constexpr int kLine = 174;
    static constexpr testsupport::ModifyItem kModifyItem{530, 536};
    // Brings the longer channel-group call down to the four arguments both kinds share. Keyboard
    // index, dwell time and flag are passed as 0, so the shared test can expect them as zero
    // bytes.
    static _GUID Create(CWexlor* pack, const char* name, const char* description, const _GUID* server) {
        return CChannelGroupMathod::Create(pack, name, description, 0, 0, server, 0);
    }
    static constexpr auto SetName = CChannelGroupMathod::SetName;
    static constexpr auto SetDescription = CChannelGroupMathod::SetDescription;
    static constexpr auto Delete = CChannelGroupMathod::Delete;
    static constexpr auto Add = CChannelGroupMathod::AddChannel;
    static constexpr auto Remove = CChannelGroupMathod::RemoveChannel;
};

struct AlarmOutGroups {
    using Record = AlarmOutGroupRecord;
    static constexpr u32 kItem = 566, kMemberItem = 567, kNodeType = 161;
    static constexpr const auto& kFamily = CAlarmOutGroupMathod::kFamily;
    // The member node carries 0x402 both as its type and as its link type, so a node seeded from
    // it is accepted by AddMember.
    static constexpr NodeFamily kNode = node::kAlarmOutGroup,
                                kMemberNode = node::kAlarmOut.WithType(0x402).WithLinkType(0x402);
    static constexpr const char* kDefault = "AlarmOutGroup_";
    static constexpr const char* kFile = "AlarmOutGroupMathod";
    static constexpr int kLine = 142;
    static constexpr testsupport::ModifyItem kModifyItem{566, 528};
    static constexpr auto Create = CAlarmOutGroupMathod::Create;
    static constexpr auto SetName = CAlarmOutGroupMathod::SetName;
    static constexpr auto SetDescription = CAlarmOutGroupMathod::SetDescription;
    static constexpr auto Delete = CAlarmOutGroupMathod::Delete;
    static constexpr auto Add = CAlarmOutGroupMathod::AddMember;
    static constexpr auto Remove = CAlarmOutGroupMathod::RemoveMember;
};

// Fixture for one kind of group. Because it is a template, the typed tests reach inherited members
// through this->, while the channel group's own tests below use a concrete type and need no
// prefix.
template <class Kind>
class GroupTest : public testsupport::PackageFixture {
protected:
    using Record = typename Kind::Record;

    // Checks the header of the single item that Create appended and hands back its record. It
    // expects exactly one item, so a test that creates repeatedly has to clear the package between
    // calls.
    Record created() {
        EXPECT_EQ(items().size(), 1u);
        const ConfigItemHeader h = testsupport::ReadHeader(items().back().pBuf);
        EXPECT_EQ(h.type, Kind::kItem);
        EXPECT_EQ(h.op, 2);
        EXPECT_EQ(h.recordSize, sizeof(Record));
        // The header's GUID stays null for a new group; the new GUID stands in the record, where
        // the caller compares it.
        EXPECT_EQ(h.guid, GUID_NULL);
        return RecordAt<Record>(items().back());
    }

    // Only the kind's member items are read with member, owner and value. Others, such as a
    // schedule or parent link, can be written in an expected list as type and op alone: {540, 3}.
    std::vector<MemberItem> memberItems() { return testsupport::MemberItemsOf(items(), {Kind::kMemberItem}); }

    // Expected member item with kGroup as owner. Op 2 is what Add writes and op 3 what Remove and
    // Delete write.
    MemberItem member(u16 op, const _GUID& m, u32 value) { return {Kind::kMemberItem, op, m, kGroup, value}; }
};

using Kinds = ::testing::Types<ChannelGroups, AlarmOutGroups>;
// Instantiates every TYPED_TEST of this suite once for each kind.
TYPED_TEST_SUITE(GroupTest, Kinds);

// Compares the whole record byte for byte, so a stray byte behind a short text or between two
// fields also fails the test.
TYPED_TEST(GroupTest, CreateWritesNameDescriptionAndServer) {
    using Record = typename TypeParam::Record;
    // A text of 300 characters is cut to 255 without the call failing.
    const std::string longText(300, 'x'), kept(255, 'x');
    const struct {
        const char* what;
        // An empty name is stored as it is. Only a null pointer asks for a default name, which the
        // next test covers.
        const char* name;
        const char* description;
        const _GUID* server;
        const char* storedName;
        const char* storedDescription;
        // A null server pointer is stored as GUID_NULL.
        _GUID storedServer;
    } cases[] = {
        {"given", "Lobby", "ground floor", &kServer, "Lobby", "ground floor", kServer},
        {"long texts keep 255 characters", longText.c_str(), longText.c_str(), &kServer, kept.c_str(),
         kept.c_str(), kServer},
        {"empty name stays empty", "", nullptr, nullptr, "", "", GUID_NULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        this->pack.Clear();
        const _GUID made = TypeParam::Create(&this->pack, c.name, c.description, c.server);
        ASSERT_NE(made, GUID_NULL);
        // Starts from zero, so whatever is not set below must have been written as zero by Create.
        Record expected = testsupport::Zeroed<Record>();
        // The GUID is made during the call, so the expected record takes it from the result.
        expected.guid = made;
        Put(expected.name, c.storedName);
        Put(expected.description, c.storedDescription);
        expected.localServerGUID = c.storedServer;
        EXPECT_TRUE(SameBytes(this->created(), expected));
    }
}

// With an empty tree the name ends in 1. Once a group in the tree holds that name, the next one
// ends in 2, even though a device is already called that.
TYPED_TEST(GroupTest, DefaultNamesCountFromOneAndLookOnlyAtTheTree) {
    const std::string first = std::string(TypeParam::kDefault) + "1";
    const std::string second = std::string(TypeParam::kDefault) + "2";
    EXPECT_NE(TypeParam::Create(&this->pack, nullptr, nullptr, nullptr), GUID_NULL);
    EXPECT_STREQ(this->created().name, first.c_str());

    // A group of the tree holds the first name; a node of another family
    // holding the second does not count.
    SeedNode(TypeParam::kNode, kParent, GUID_NULL, first.c_str());
    SeedNode(node::kDevice, kMemberA, GUID_NULL, second.c_str());
    // The second round gets the same name as the first: a group that was merely created is not in
    // the tree, and no counter runs on from one call to the next.
    for (int i = 0; i < 2; ++i) {
        this->pack.Clear();
        EXPECT_NE(TypeParam::Create(&this->pack, nullptr, nullptr, nullptr), GUID_NULL);
        EXPECT_STREQ(this->created().name, second.c_str());
    }
}

TYPED_TEST(GroupTest, CreateWithoutPackageGivesNullGuid) {
    EXPECT_EQ(TypeParam::Create(nullptr, "x", "y", &kServer), GUID_NULL);
}

// Each row pairs a setter call with the same change made by hand to the stored record, plus the
// mask expected in the item: 0x1 for the name, 0x400 for the description. Null clears the text
// here; it does not choose a default name as in Create.
TYPED_TEST(GroupTest, SettersReplaceTheirFieldAndMask) {
    using Record = typename TypeParam::Record;
    const std::string longText(300, 'n'), kept(255, 'n');
    const std::vector<testsupport::SetterCase<Record>> cases = {
        {"name", [](CWexlor* p, const _GUID& g) { return TypeParam::SetName(p, g, "Hall"); },
         [](Record& r) { Put(r.name, "Hall"); }, 0x1},
        {"long name", [&](CWexlor* p, const _GUID& g) { return TypeParam::SetName(p, g, longText.c_str()); },
         [&](Record& r) { Put(r.name, kept.c_str()); }, 0x1},
        {"null name is empty", [](CWexlor* p, const _GUID& g) { return TypeParam::SetName(p, g, nullptr); },
         [](Record& r) { Put(r.name, ""); }, 0x1},
        {"description",
         [](CWexlor* p, const _GUID& g) { return TypeParam::SetDescription(p, g, "east wing"); },
         [](Record& r) { Put(r.description, "east wing"); }, 0x400},
        {"null description is empty",
         [](CWexlor* p, const _GUID& g) { return TypeParam::SetDescription(p, g, nullptr); },
         [](Record& r) { Put(r.description, ""); }, 0x400},
    };
    // A patterned record rather than a zeroed one, so a setter that loses or overwrites a
    // neighbouring field shows up in the comparison.
    const Record stored = testsupport::Patterned<Record>(kGroup);
    SeedStored(TypeParam::kNode, stored, "stored");
    testsupport::RunNodeTreeSetters(TypeParam::kModifyItem, TypeParam::kFamily, this->pack, kGroup, stored, cases);
}

TYPED_TEST(GroupTest, SettersOfAGroupNotInTheTreeReportAndAppendNothing) {
    // Also a group created in the open package: the setters read the tree only.
    const _GUID made = TypeParam::Create(&this->pack, "new", nullptr, nullptr);
    this->pack.Clear();
    for (const _GUID& group : {kGroup, made}) {
        // Cleared for each group, so the two reports expected below are those of this round: one
        // from SetName, one from SetDescription.
        BASERT_JournalClear();
        EXPECT_FALSE(TypeParam::SetName(&this->pack, group, "x"));
        EXPECT_FALSE(TypeParam::SetDescription(&this->pack, group, "x"));
        EXPECT_EQ(Reports(),
                  (Reported{{TypeParam::kFile, TypeParam::kLine}, {TypeParam::kFile, TypeParam::kLine}}));
    }
    // A node of another family under the group's GUID is not a group.
    SeedStored(TypeParam::kNode.WithType(131).WithLinkType(131),
               testsupport::Patterned<typename TypeParam::Record>(kGroup), "stored");
    EXPECT_FALSE(TypeParam::SetName(&this->pack, kGroup, "x"));
    // Covers all refused calls since the package was cleared, including the one on the node of the
    // wrong family.
    EXPECT_TRUE(this->items().empty());
}

// Fixes the order of the delete items: schedule, members in stored order, parent link, and the
// group itself last. Member A is entered twice, with values 1 and 3, and each entry gets its own
// item.
TYPED_TEST(GroupTest, DeleteRemovesSchedulesMembersAndParentThenTheGroup) {
    SeedStored(TypeParam::kNode, testsupport::Patterned<typename TypeParam::Record>(kGroup), "stored");
    SeedNode(TypeParam::kNode, kParent);
    NODESTORE_SetGuid(kGroup, nodekeys::kArea, kParent);
    NODESTORE_SetAlarmTypeSchedule(kGroup, 4, kSchedule);
    NODESTORE_AddMember(kGroup, kMemberA, 1);
    NODESTORE_AddMember(kGroup, kMemberB, 2);
    NODESTORE_AddMember(kGroup, kMemberA, 3);

    ASSERT_TRUE(TypeParam::Delete(&this->pack, kGroup));
    EXPECT_EQ(this->memberItems(), (std::vector<MemberItem>{
                                       {540, 3},
                                       this->member(3, kMemberA, 1),
                                       this->member(3, kMemberB, 2),
                                       this->member(3, kMemberA, 3),
                                       {522, 3},
                                       {TypeParam::kItem, 3},
                                   }));
    // Index 4 is the parent link: the schedule is 0 and the three members are 1 to 3. The parent
    // comes first and the group second, both with the group's node type.
    const std::vector<testsupport::Link> links = this->links();
    EXPECT_EQ(links[4], (testsupport::Link{522, 3, kParent, TypeParam::kNodeType, kGroup,
                                           TypeParam::kNodeType}));
    EXPECT_TRUE(Reports().empty());
}

// With no schedule, members or parent stored, no empty link items are written ahead of the group's
// own.
TYPED_TEST(GroupTest, DeleteOfAGroupWithoutMembersOrParentWritesOnlyItself) {
    SeedStored(TypeParam::kNode, testsupport::Patterned<typename TypeParam::Record>(kGroup), "stored");
    ASSERT_TRUE(TypeParam::Delete(&this->pack, kGroup));
    EXPECT_EQ(this->memberItems(), (std::vector<MemberItem>{{TypeParam::kItem, 3}}));
}

// Unlike the setters, Delete answers false without a report, both for an unknown group and for a
// null package once the group exists.
TYPED_TEST(GroupTest, DeleteOfAGroupNotInTheTreeFailsSilently) {
    EXPECT_FALSE(TypeParam::Delete(&this->pack, kGroup));
    SeedStored(TypeParam::kNode, testsupport::Patterned<typename TypeParam::Record>(kGroup), "stored");
    EXPECT_FALSE(TypeParam::Delete(nullptr, kGroup));
    EXPECT_TRUE(this->items().empty());
    EXPECT_TRUE(Reports().empty());
}

// Removing member A yields two items, with values 7 and 9, and leaves B's entry with 8 alone. A
// GUID that is no member still answers true, whereas a group missing from the tree answers false.
TYPED_TEST(GroupTest, RemoveWritesEveryEntryOfTheMemberWithItsValue) {
    EXPECT_FALSE(TypeParam::Remove(&this->pack, kGroup, kMemberA));  // no group
    SeedNode(TypeParam::kNode, kGroup);
    NODESTORE_AddMember(kGroup, kMemberA, 7);
    NODESTORE_AddMember(kGroup, kMemberB, 8);
    NODESTORE_AddMember(kGroup, kMemberA, 9);

    EXPECT_TRUE(TypeParam::Remove(&this->pack, kGroup, kMemberA));
    EXPECT_TRUE(TypeParam::Remove(&this->pack, kGroup, kParent));  // no member: nothing
    EXPECT_FALSE(TypeParam::Remove(nullptr, kGroup, kMemberA));
    EXPECT_EQ(this->memberItems(), (std::vector<MemberItem>{this->member(3, kMemberA, 7),
                                                            this->member(3, kMemberA, 9)}));
    EXPECT_TRUE(Reports().empty());
}

// The member must be in the tree as a node of the right family; the group is not looked up.
// Earlier entries are not searched either, so adding A with 5 and then 6 gives two items.
TYPED_TEST(GroupTest, AddChecksTheMemberOnly) {
    EXPECT_FALSE(TypeParam::Add(&this->pack, kGroup, kMemberA, 5));  // member not in the tree
    SeedNode(node::kDevice, kMemberB);                               // a device is no member
    EXPECT_FALSE(TypeParam::Add(&this->pack, kGroup, kMemberB, 5));
    SeedNode(TypeParam::kMemberNode, kMemberA);
    EXPECT_FALSE(TypeParam::Add(nullptr, kGroup, kMemberA, 5));
    // The group is not in the tree, and a second add appends again.
    EXPECT_TRUE(TypeParam::Add(&this->pack, kGroup, kMemberA, 5));
    EXPECT_TRUE(TypeParam::Add(&this->pack, kGroup, kMemberA, 6));
    EXPECT_EQ(this->memberItems(), (std::vector<MemberItem>{this->member(2, kMemberA, 5),
                                                            this->member(2, kMemberA, 6)}));
}

// ---- the channel group's own fields ----

using ChannelGroupTest = GroupTest<ChannelGroups>;

// Covers the arguments that the shared Create adapter fixes at 0. The index has its top bit set,
// so a value narrowed on its way into the record would differ.
TEST_F(ChannelGroupTest, CreateWritesKeyboardIndexDwellTimeAndFlag) {
    const _GUID made = CChannelGroupMathod::Create(&pack, "Gates", "d", 0xA1B2C3D4, 30, &kServer, 1);
    ChannelGroupRecord expected = testsupport::Zeroed<ChannelGroupRecord>();
    expected.guid = made;
    Put(expected.name, "Gates");
    Put(expected.description, "d");
    expected.keyboardIndex = 0xA1B2C3D4;
    expected.dwellTime = 30;
    expected.flag = 1;  // +543; the three bytes before it stay zero
    expected.localServerGUID = kServer;
    EXPECT_TRUE(SameBytes(created(), expected));
}

// Uses the same table twice: first on a stored group, where the masks 0x200 and 0x40 are expected,
// then as refusals.
TEST_F(ChannelGroupTest, KeyboardIndexAndDwellTimeSetters) {
    const std::vector<testsupport::SetterCase<ChannelGroupRecord>> cases = {
        {"keyboard index",
         [](CWexlor* p, const _GUID& g) { return CChannelGroupMathod::SetKeyboardIndex(p, g, 0x01020304); },
         [](ChannelGroupRecord& r) { r.keyboardIndex = 0x01020304; }, 0x200},
        {"dwell time", [](CWexlor* p, const _GUID& g) { return CChannelGroupMathod::SetDwellTime(p, g, 15); },
         [](ChannelGroupRecord& r) { r.dwellTime = 15; }, 0x40},
    };
    const ChannelGroupRecord stored = testsupport::Patterned<ChannelGroupRecord>(kGroup);
    SeedStored(node::kChannelGroup, stored, "stored");
    testsupport::RunNodeTreeSetters({530, 536}, CChannelGroupMathod::kFamily, pack, kGroup, stored, cases);

    // Empties the tree and drops the items of the first run, so the same calls now meet an unknown
    // group and must each give the one report listed.
    NODESTORE_Reset();
    pack.Clear();
    testsupport::RunRefusals(pack, testsupport::RefusedOn(cases, kGroup, "not in the tree",
                                                          Reported{{"ChannelGroupMathod", 174}}));
}

// The same GUID is read through both families. The channel group's family returns the record
// unchanged, while the alarm-output family does not accept a channel group's node.
TEST_F(ChannelGroupTest, ReadStoredReadsTheStoredRecord) {
    const ChannelGroupRecord stored = testsupport::Patterned<ChannelGroupRecord>(kGroup);
    SeedStored(node::kChannelGroup, stored, "stored");
    ChannelGroupRecord out;
    ASSERT_TRUE(CChannelGroupMathod::kFamily.ReadStored(kGroup, &out));
    EXPECT_TRUE(SameBytes(out, stored));
    AlarmOutGroupRecord other;
    EXPECT_FALSE(CAlarmOutGroupMathod::kFamily.ReadStored(kGroup, &other));
    // One entry in all: the failed read reports, the successful one before it does not.
    EXPECT_EQ(Reports(), (Reported{{"AlarmOutGroupMathod", 142}}));
}

}  // namespace

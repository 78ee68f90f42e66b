// Areas: the create record, the setters of both variants with their masks
// and text limits, the area-type gate, and the area delete.
#include "AreaMathod.h"

#include "DeviceMathod.h"
#include "NodeRelationMathod.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"

#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

using testsupport::Link;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::PutInArea;
using testsupport::Refusal;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::Written;
using testsupport::WrittenOf;
using Pair = testsupport::SetterPair<AreaRecord>;
using SetterCase = testsupport::SetterCase<AreaRecord>;
namespace node = testsupport::node;

namespace {

const _GUID kStored = MakeGuid(0xA51);
const _GUID kGbGuid = MakeGuid(0x6B, 1, 2, 3);
// Longer than each text field of the area, so one constant drives the cut in the name and in the
// ID setters.
const std::string kLong(300, 'x');

// The GB id and GB28181 ID setters check the area type, so tests fix it here instead of relying on
// whatever the pattern puts there.
AreaRecord StoredOfType(const _GUID& guid, u32 areaType) {
    AreaRecord r = Patterned<AreaRecord>(guid);
    r.areaType = areaType;
    return r;
}

class AreaMathodTest : public testsupport::PackageFixture {};

// Three names cover a plain text, a null pointer and an overlong one: "Hall" is stored as is, null
// gives an empty name, and 300 characters shrink to 209. The whole record is compared, so a stray
// value in a field the create does not set, the mask included, fails as well.
TEST_F(AreaMathodTest, CreateWritesTypeOneAndTheNameCutTo209) {
    struct Case {
        const char* name;
        std::string stored;
    };
    for (const Case& c :
         {Case{"Hall", "Hall"}, Case{nullptr, ""}, Case{kLong.c_str(), kLong.substr(0, 209)}}) {
        SCOPED_TRACE(c.stored.size());
        // Without this the second round would find two items and the size check below would stop
        // the test.
        pack.Clear();
        const _GUID made = AreaMathod::Create(&pack, c.name);
        ASSERT_NE(made, GUID_NULL);
        ASSERT_EQ(items().size(), 1u);
        const ConfigItemHeader h = testsupport::ReadHeader(items().front().pBuf);
        EXPECT_TRUE(testsupport::IsOneRecord(h, 518u, 2, 340u));
        // The header carries no GUID; the new area's GUID is found in the record itself.
        EXPECT_EQ(h.guid, GUID_NULL);
        AreaRecord expected = testsupport::Zeroed<AreaRecord>();
        expected.guid = made;
        // The bytes are copied without a terminator, which the zeroed record already supplies.
        std::memcpy(expected.name, c.stored.data(), c.stored.size());
        expected.areaType = 1;
        EXPECT_TRUE(SameBytes(RecordAt<AreaRecord>(items().front()), expected));
    }
    EXPECT_EQ(AreaMathod::Create(nullptr, "Hall"), GUID_NULL);
}

// Both variants of every setter but the rename, on an area of type 2.
std::vector<Pair> SetterPairs() {
    using namespace AreaMathod;
    // Each entry holds a label, the node-tree call, the in-package call, the edit that turns the
    // starting record into the expected one, and the mask value. The area type must stay the first
    // entry, because the in-package test replaces the edit of pairs[0]. Both GB setters share mask
    // 0x80, while the setter of the two together has its own, 0x100000.
    return {
        {"type", [](CWexlor* p, const _GUID& g) { return SetType(p, g, 7); },
         [](CWexlor* p, const _GUID& g) { return SetTypeInPack(p, g, 7); },
         [](AreaRecord& r) { r.areaType = 7; }, 0x20},
        {"GB id", [](CWexlor* p, const _GUID& g) { return SetGBid(p, g, kGbGuid); },
         [](CWexlor* p, const _GUID& g) { return SetGBidInPack(p, g, kGbGuid); },
         [](AreaRecord& r) { r.gbGUID = kGbGuid; }, 0x80},
        {"GB28181 ID, 21 characters",
         [](CWexlor* p, const _GUID& g) { return SetGB28181Id(p, g, kLong.c_str()); },
         [](CWexlor* p, const _GUID& g) { return SetGB28181IdInPack(p, g, kLong.c_str()); },
         [](AreaRecord& r) { Put(r.gb28181ID, kLong.c_str()); }, 0x80},
        {"upper GB28181 ID, 21 characters",
         [](CWexlor* p, const _GUID& g) { return SetUpperGB28181Id(p, g, kLong.c_str()); },
         [](CWexlor* p, const _GUID& g) { return SetUpperGB28181IdInPack(p, g, kLong.c_str()); },
         [](AreaRecord& r) { Put(r.upperGB28181ID, kLong.c_str()); }, 0x80000},
        {"upper GA/T 1400 ID, 20 characters",
         [](CWexlor* p, const _GUID& g) { return SetUpperGAT1400Id(p, g, kLong.substr(0, 21).c_str()); },
         [](CWexlor* p, const _GUID& g) {
             // The text is 21 characters, one more than the field keeps, so this checks the cut
             // exactly at the limit. The temporary string lives until the call returns, which
             // makes its c_str() usable as an argument.
             return SetUpperGAT1400IdInPack(p, g, kLong.substr(0, 21).c_str());
         },
         [](AreaRecord& r) { Put(r.upperGAT1400ID, kLong.c_str()); }, 0x1000000},
        {"GB28181 info", [](CWexlor* p, const _GUID& g) { return SetGB28181Info(p, g, kGbGuid, "3402"); },
         [](CWexlor* p, const _GUID& g) { return SetGB28181InfoInPack(p, g, kGbGuid, "3402"); },
         [](AreaRecord& r) {
             r.gbGUID = kGbGuid;
             Put(r.gb28181ID, "3402");
         },
         0x100000},
    };
}

TEST_F(AreaMathodTest, NodeTreeSettersAppendTheStoredRecordWithOneMaskValue) {
    // Type 2 lets the GB id and GB28181 ID setters through their type check; with type 1 they
    // would refuse.
    const AreaRecord stored = StoredOfType(kStored, 2);
    testsupport::SeedStored(node::kArea, stored);
    std::vector<SetterCase> cases = testsupport::VariantOf(SetterPairs(), testsupport::Variant::NodeTree);
    // The rename is added by hand since it has no in-package variant and so is not one of the
    // pairs.
    cases.push_back({"name, 209 characters",
                     [](CWexlor* p, const _GUID& g) { return AreaMathod::SetName(p, g, kLong.c_str()); },
                     [](AreaRecord& r) { Put(r.name, kLong.c_str()); }, 0x1});
    testsupport::RunNodeTreeSetters({518, 268}, AreaMathod::kFamily, pack, kStored, stored, cases);
}

TEST_F(AreaMathodTest, InPackSettersEditTheCreateRecordAndTheTypeAlsoItsMask) {
    const _GUID made = AreaMathod::Create(&pack, "new");
    std::vector<Pair> pairs = SetterPairs();
    // The in-package type setter also writes mask 0x20 into the record, unlike the other
    // in-package setters, so its expected edit differs from the one used for the node tree.
    pairs[0].edit = [](AreaRecord& r) {
        r.areaType = 7;
        r.fieldMask = 0x20;
    };
    testsupport::RunInPackSetters(AreaMathod::kFamily, pack, made, StoredOfType(made, 2),
                                  testsupport::VariantOf(pairs, testsupport::Variant::InPack));
}

TEST_F(AreaMathodTest, GBidAndGB28181IdNeedAreaTypeTwoInBothVariants) {
    using namespace AreaMathod;
    // Both areas have type 1, the stored one by choice and the new one from the create. The GUIDs
    // and texts passed are otherwise acceptable, which leaves the type as the reason for each
    // refusal.
    testsupport::SeedStored(node::kArea, StoredOfType(kStored, 1));
    const _GUID made = Create(&pack, "new");  // type 1
    testsupport::RunRefusals(
        pack, {
                  {"GB id", [](CWexlor* p) { return SetGBid(p, kStored, kGbGuid); }},
                  {"GB28181 ID", [](CWexlor* p) { return SetGB28181Id(p, kStored, "1"); }},
                  {"GB id in pack", [&](CWexlor* p) { return SetGBidInPack(p, made, kGbGuid); }},
                  {"GB28181 ID in pack", [&](CWexlor* p) { return SetGB28181IdInPack(p, made, "1"); }},
              });
    // The pair of both needs no type.
    EXPECT_TRUE(SetGB28181InfoInPack(&pack, made, kGbGuid, "1"));
    EXPECT_TRUE(SetGB28181Info(&pack, kStored, kGbGuid, "1"));
    // The create wrote one item and the node-tree setter appended one. The in-package setter
    // changed the created record in place, so it adds nothing to the count.
    EXPECT_EQ(items().size(), 2u);
}

TEST_F(AreaMathodTest, RefusalsOfNullTextsMissingAreasAndNoPackage) {
    using namespace AreaMathod;
    testsupport::SeedStored(node::kArea, StoredOfType(kStored, 2));
    const _GUID made = Create(&pack, "new");
    // Raises the new area from type 1 to type 2. Otherwise the null GB28181 ID in the package
    // would be refused for its type and the null check would go untested.
    SetTypeInPack(&pack, made, 2);
    std::vector<Refusal> refusals = {
        {"name", [](CWexlor* p) { return SetName(p, kStored, nullptr); }},
        {"GB28181 ID", [](CWexlor* p) { return SetGB28181Id(p, kStored, nullptr); }},
        {"upper GB28181 ID", [](CWexlor* p) { return SetUpperGB28181Id(p, kStored, nullptr); }},
        {"upper GA/T 1400 ID", [](CWexlor* p) { return SetUpperGAT1400Id(p, kStored, nullptr); }},
        {"GB28181 info", [](CWexlor* p) { return SetGB28181Info(p, kStored, kGbGuid, nullptr); }},
        {"GB28181 ID in pack", [&](CWexlor* p) { return SetGB28181IdInPack(p, made, nullptr); }},
        {"upper GB28181 ID in pack", [&](CWexlor* p) { return SetUpperGB28181IdInPack(p, made, nullptr); }},
        {"upper GA/T 1400 ID in pack", [&](CWexlor* p) { return SetUpperGAT1400IdInPack(p, made, nullptr); }},
        {"GB28181 info in pack", [&](CWexlor* p) { return SetGB28181InfoInPack(p, made, kGbGuid, nullptr); }},
        // An area created here is not in the tree: no rename.
        {"rename of a new area", [&](CWexlor* p) { return SetName(p, made, "x"); }},
        {"delete of a new area", [&](CWexlor* p) { return Delete(p, made); }},
        {"delete without package", [](CWexlor*) { return Delete(nullptr, kStored); }},
    };
    const std::vector<Pair> pairs = SetterPairs();
    // GUID 0x99 belongs to no node. In the second loop kStored plays that part: it is in the tree,
    // but no item of this package holds it, so the in-package setters must refuse it.
    for (const auto& r : testsupport::WithoutRecord(
             testsupport::VariantOf(pairs, testsupport::Variant::NodeTree), MakeGuid(0x99), kStored))
        refusals.push_back(r);
    for (const auto& r : testsupport::WithoutRecord(
             testsupport::VariantOf(pairs, testsupport::Variant::InPack), kStored, made))
        refusals.push_back(r);
    testsupport::RunRefusals(pack, refusals);
}

// ---- the area delete ----

const _GUID A = MakeGuid(0xA), B = MakeGuid(0xB), C = MakeGuid(0xC), D = MakeGuid(0xD), X = MakeGuid(0xE);
const _GUID IN_A = MakeGuid(0x301), IN_C = MakeGuid(0x302), OUT_B = MakeGuid(0x401);
const _GUID UG = MakeGuid(0x86), SCH = MakeGuid(0x164), DEV = MakeGuid(0x101);

// Operation codes and item types as they appear in the written items; a move shows as a kDel link
// followed by a kAdd link.
constexpr u16 kDel = 3, kAdd = 2;
constexpr u32 kLink = 522u, kArea = 518u, kRight = 1282u;

// A at the top {B {C {IN_C}, OUT_B}, IN_A, D}; schedules on A and C,
// rights on A and C; a device in another area.
class AreaDeleteTest : public testsupport::PackageFixture {
protected:
    // The base set-up runs first, then all nodes are seeded before they are linked. X is put in no
    // area, so it lies outside the tree under A.
    void SetUp() override {
        PackageFixture::SetUp();
        for (const _GUID& area : {A, B, C, D, X})
            testsupport::SeedStored(node::kArea, Patterned<AreaRecord>(area));
        testsupport::SeedNode(node::kAlarmIn, IN_A);
        testsupport::SeedNode(node::kAlarmIn, IN_C);
        testsupport::SeedNode(node::kAlarmOut, OUT_B);
        testsupport::SeedNode(node::kUserGroup, UG);
        PutInArea(A, GUID_NULL);
        PutInArea(B, A);
        PutInArea(C, B);
        PutInArea(IN_C, C);
        PutInArea(OUT_B, B);
        PutInArea(IN_A, A);
        PutInArea(D, A);
        // The two kinds of schedule produce different items on delete: the alarm-type schedule on
        // A is the 540 item, the task-type schedule on C the 539 item.
        NODESTORE_SetAlarmTypeSchedule(A, 4, SCH);
        NODESTORE_SetTaskTypeSchedule(C, 2, SCH);
        NODESTORE_SetRight(UG, A, 0x1);
        NODESTORE_SetRight(UG, C, 0x2);
        // This device holds area X, which shows that a holder elsewhere does not stop the delete
        // of A or B.
        testsupport::SeedWithRecordArea(node::kDevice, DEV, offsetof(DeviceRecord, areaGUID), X);
    }

    // Keeps just the area links, in written order, so that schedule and right links do not get in
    // the way of the comparison.
    std::vector<Link> areaLinks() {
        std::vector<Link> out;
        for (const Link& l : links())
            if (l.type == kLink) out.push_back(l);
        return out;
    }
};

// What the delete writes for each area of the fixture, in order.
const std::vector<Written> kDeleteOfC = {
    {539u, kDel, C},
    {kLink, kDel, C},
    {kLink, kAdd, GUID_NULL},  // IN_C to the top
    {kRight, kDel, UG},
    {kLink, kDel, B},
    {kArea, kDel, C},
};
// B's own output is all that is left to move.
const std::vector<Written> kDeleteOfB = {
    {kLink, kDel, B},
    {kLink, kAdd, GUID_NULL},
    {kLink, kDel, A},
    {kArea, kDel, B},
};

// Builds one expected list from the blocks per area, so a nested delete and a delete of B alone
// can share the same blocks.
std::vector<Written> joined(std::initializer_list<std::vector<Written>> parts) {
    std::vector<Written> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A's schedule link goes first, before the walk down. Then C, B and D are finished completely, and
// the rest of A comes last. IN_C is moved once, by C, although it also lies below B and A;
// likewise OUT_B is moved by B and not again by A.
TEST_F(AreaDeleteTest, NestedAreasAreDeletedChildrenFirstEachItemOnce) {
    ASSERT_TRUE(AreaMathod::Delete(&pack, A));
    const std::vector<Written> expected = joined({
        {{540u, kDel, A}},
        kDeleteOfC,
        kDeleteOfB,
        {{kLink, kDel, A}, {kArea, kDel, D}},
        // A itself: IN_A to the top, its rights, its own link, its delete item
        {{kLink, kDel, A},
         {kLink, kAdd, GUID_NULL},
         {kRight, kDel, UG},
         {kLink, kDel, GUID_NULL},
         {kArea, kDel, A}},
    });
    EXPECT_EQ(WrittenOf(items()), expected);
    // Each link reads: item type, operation, area GUID, area type 131, node GUID, node type. Alarm
    // inputs show 769, alarm outputs 1025 and nested areas 131. A member leaves its area before it
    // is added at the top, whereas a deleted area just loses its link.
    const std::vector<Link> expectedLinks = {
        {kLink, kDel, C, 131, IN_C, 769},
        {kLink, kAdd, GUID_NULL, 131, IN_C, 769},
        {kLink, kDel, B, 131, C, 131},
        {kLink, kDel, B, 131, OUT_B, 1025},
        {kLink, kAdd, GUID_NULL, 131, OUT_B, 1025},
        {kLink, kDel, A, 131, B, 131},
        {kLink, kDel, A, 131, D, 131},
        {kLink, kDel, A, 131, IN_A, 769},
        {kLink, kAdd, GUID_NULL, 131, IN_A, 769},
        {kLink, kDel, GUID_NULL, 131, A, 131},
    };
    EXPECT_EQ(areaLinks(), expectedLinks);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AreaDeleteTest, ASubAreaDeleteWritesOnlyItsOwnSubtree) {
    // Neither the schedule of A nor IN_A and D may appear: the result is exactly the C and B
    // blocks of the larger delete.
    ASSERT_TRUE(AreaMathod::Delete(&pack, B));
    const std::vector<Written> expected = joined({kDeleteOfC, kDeleteOfB});
    EXPECT_EQ(WrittenOf(items()), expected);
}

TEST_F(AreaDeleteTest, AHolderOfTheAreaOrOfAnAreaBelowRefusesWithThePackageUnchanged) {
    AreaMathod::Create(&pack, "earlier");  // the package is not empty
    // Comparing serialized bytes catches a delete that starts writing and refuses later, and also
    // any change to the earlier item.
    const std::vector<u8> before = testsupport::Serialized(pack);
    struct Case {
        const char* what;
        testsupport::NodeFamily family;
        // Byte position of the area GUID inside the holder's record, which differs between node
        // families.
        size_t areaOffset;
        _GUID area;
    };
    const _GUID holder = MakeGuid(0x7777);
    const std::vector<Case> cases = {
        {"device in the deepest area", node::kDevice, offsetof(DeviceRecord, areaGUID), C},
        {"alarm host in a sub-area", node::kAlarmHost, 548, B},
        {"cascade platform in the area", node::kCascadePlatform, 552, A},
        {"cascade platform in a sibling sub-area", node::kCascadePlatform, 552, D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SeedWithRecordArea(c.family, holder, c.areaOffset, c.area);
        EXPECT_FALSE(AreaMathod::Delete(&pack, A));
        EXPECT_EQ(testsupport::Serialized(pack), before);
        // The holder must go before the next round; left in place, it could cause the next refusal
        // and hide a family that is not checked.
        NODESTORE_RemoveNode(holder);
    }
    EXPECT_FALSE(AreaMathod::Delete(&pack, MakeGuid(0x99)));
    EXPECT_FALSE(AreaMathod::Delete(&pack, IN_A));  // not an area
    EXPECT_EQ(testsupport::Serialized(pack), before);
    // The holder's area outside the subtree does not refuse.
    testsupport::SeedWithRecordArea(node::kAlarmHost, holder, 548, X);
    // X is not below D, so the alarm host there does not matter and the delete goes through.
    EXPECT_TRUE(AreaMathod::Delete(&pack, D));
    EXPECT_TRUE(Reports().empty());
}

// ---- the area delete over generated and deep trees ----

// The delete as the recursive form writes it: each area, reached in the
// walk of the area above, deletes the areas of its own walk first; each
// area and each moved node is written once.
class RecursiveAreaDelete {
public:
    // One object serves one top-level delete. Its two sets carry over between the nested calls, so
    // a second delete needs a new object.
    explicit RecursiveAreaDelete(CWexlor* pack) : m_pack(pack) {}

    void Write(CLocalNode* area) {
        const _GUID guid = area->GetGUID();
        // Marked before going down, so a loop that leads back to this area ends here instead of
        // recursing without end.
        m_areas.insert(guid);
        NodeRelationMathod::RemoveScheduleLinks(m_pack, area);
        CAreaTreeLRNIterator subtree(guid);
        while (subtree.HasNext()) {
            // The test is on the link type, not on the node type. An area linked as type 999 is
            // passed over, while a node of another type linked as an area is written as one.
            CLocalNode* node = subtree.GetNext();
            if (node->GetGUID() != guid && node->GetLinkNodeType() == CTypeCheck::NODE_AREA &&
                m_areas.count(node->GetGUID()) == 0)
                Write(node);
        }
        // Nested areas have already moved their members by now, so what remains is what no deeper
        // area reached. Inputs go before outputs, and the area's own delete item comes last.
        moveOnce<CSensorAreaTreeLRNIterator>(guid);
        moveOnce<CAlarmOutAreaTreeLRNIterator>(guid);
        UserRightMathod::RemoveNodeRights(m_pack, guid);
        NodeRelationMathod::RemoveFromArea(m_pack, area);
        area->SerializeToPack(m_pack, ITEM_OP_DELETE);
    }

private:
    template <class Iterator>
    void moveOnce(const _GUID& area) {
        Iterator subtree(area);
        while (subtree.HasNext()) {
            CLocalNode* node = subtree.GetNext();
            // The iterator covers the whole subtree, so it meets nodes that a deeper area has
            // moved already; the failed insert skips them.
            if (m_moved.insert(node->GetGUID()).second)
                NodeRelationMathod::MoveNodeToArea(m_pack, node, GUID_NULL);
        }
    }

    CWexlor* m_pack;
    std::set<_GUID> m_areas, m_moved;
};

// Random forests of areas with alarm inputs, outputs and channels put in
// in a shuffled order, schedules and rights on some areas, areas whose
// link type is not the area type (walked through, not deleted) and a node
// of another type linked as an area (deleted, not walked).
class GeneratedAreaTreeTest : public testsupport::PackageFixture {
protected:
    // A multiply-and-add generator on 64 wrapping bits; the result lies in 0 to bound - 1 and
    // bound must not be 0. The sequence depends on the seed alone, so a failing seed can be
    // repeated, and an added call changes all values after it.
    u32 next(u32 bound) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<u32>(m_state >> 33) % bound;
    }

    // Areas 0xA000 + i (i < areas), each in an earlier area or at the top.
    void seedForest(u64 seed, u32 areas) {
        m_state = seed;
        NODESTORE_Reset();
        const _GUID group = MakeGuid(0x86), other = MakeGuid(0x87);
        testsupport::SeedNode(node::kUserGroup, group);
        testsupport::SeedNode(node::kUserGroup, other);
        std::vector<std::pair<_GUID, _GUID>> placed;  // node, area
        for (u32 i = 0; i < areas; ++i) {
            const _GUID area = MakeGuid(0xA000 + i);
            // The first area keeps the plain area link type; each later one has a chance of one in
            // ten to get type 999.
            const bool otherLink = i != 0 && next(10) == 0;
            testsupport::SeedStored(otherLink ? node::kArea.WithLinkType(999) : node::kArea,
                                    Patterned<AreaRecord>(area));
            // The parent is an earlier area, so no loop can arise: area 3 lands in one of 0 to 2,
            // or at the top with a chance of one in six. The check for 0 comes first and keeps
            // next(0) from being called.
            placed.push_back({area, i == 0 || next(6) == 0 ? GUID_NULL : MakeGuid(0xA000 + next(i))});
            if (next(3) == 0) NODESTORE_SetAlarmTypeSchedule(area, 4, MakeGuid(0x164));
            if (next(4) == 0) NODESTORE_SetTaskTypeSchedule(area, 2, MakeGuid(0x165));
            if (next(2) == 0) NODESTORE_SetRight(group, area, 1 + next(7));
            if (next(3) == 0) NODESTORE_SetRight(other, area, 8);
        }
        const testsupport::NodeFamily kinds[] = {node::kAlarmIn, node::kAlarmOut, node::kChannel,
                                                 node::OfType(0x7001).WithLinkType(CTypeCheck::NODE_AREA)};
        for (u32 i = 0; i < 3 * areas; ++i) {
            const _GUID guid = MakeGuid(0xB000 + i);
            // The kinds take turns, but three out of four nodes due to be the fourth kind become
            // channels instead. About one node in sixteen is thus a foreign node linked as an
            // area.
            testsupport::SeedNode(kinds[i % 4 == 3 && next(4) != 0 ? 2 : i % 4], guid);
            placed.push_back({guid, MakeGuid(0xA000 + next(areas))});
        }
        // A shuffle from the back, swapping entry i - 1 with one at 0 to i - 1. Members can
        // therefore be linked to an area before that area has its own place.
        for (size_t i = placed.size(); i > 1; --i)
            std::swap(placed[i - 1], placed[next(static_cast<u32>(i))]);
        for (const auto& p : placed) PutInArea(p.first, p.second);
    }

    u64 m_state = 0;
};

TEST_F(GeneratedAreaTreeTest, DeleteWritesTheItemsOfTheRecursiveDeleteInItsOrder) {
    for (u64 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        seedForest(seed, 10 + static_cast<u32>(seed) * 2);
        // The first area and one of areas 1 to 8. The smallest forest has 12 areas, so both exist.
        for (const u32 top : {0u, 1u + next(8)}) {
            // Both deletes and both rounds work on the same forest, so the comparison relies on a
            // delete writing items and leaving the node store as it was.
            CWexlor expected, actual;
            CAreaIterator area(MakeGuid(0xA000 + top));
            ASSERT_NE(area.At(), nullptr);
            RecursiveAreaDelete(&expected).Write(area.At());
            ASSERT_TRUE(AreaMathod::Delete(&actual, MakeGuid(0xA000 + top)));
            std::list<ConfigItem> want, got;
            expected.GetItemList(want);
            actual.GetItemList(got);
            // Guards against two nearly empty lists agreeing with each other.
            EXPECT_GT(want.size(), 4u);
            EXPECT_EQ(WrittenOf(got), WrittenOf(want));
            EXPECT_TRUE(testsupport::Serialized(actual) == testsupport::Serialized(expected));
        }
    }
}

// A loop of area links: A0 in A(n-1), A(i) in A(i-1), an alarm input in
// each. Every area is deleted once, the deepest first, each moving its
// own input before its delete item.
TEST_F(GeneratedAreaTreeTest, ALoopOfAHundredThousandAreasIsDeletedOnceEachDeepestFirst) {
    constexpr u32 kAreas = 100000;
    NODESTORE_Reset();
    for (u32 i = 0; i < kAreas; ++i) {
        testsupport::SeedStored(node::kArea, Patterned<AreaRecord>(MakeGuid(0xA0000 + i)));
        testsupport::SeedNode(node::kAlarmIn, MakeGuid(0x300000 + i));
    }
    for (u32 i = 0; i < kAreas; ++i) {
        // Adding kAreas before subtracting keeps the unsigned index from wrapping: area 0 goes
        // into area 99999, area 5 into area 4. A form that recursed here would nest a call for
        // each area.
        PutInArea(MakeGuid(0xA0000 + i), MakeGuid(0xA0000 + (i + kAreas - 1) % kAreas));
        PutInArea(MakeGuid(0x300000 + i), MakeGuid(0xA0000 + i));
    }
    ASSERT_TRUE(AreaMathod::Delete(&pack, MakeGuid(0xA0000)));
    std::vector<u32> deleted, moved;
    for (const Written& w : WrittenOf(items())) {
        if (w.type == kArea && w.op == kDel) deleted.push_back(w.first.Data1 - 0xA0000);
        // Stores how many areas were already deleted at the time of each move. The value i for
        // move i means that it falls between delete i - 1 and delete i.
        if (w.type == kLink && w.op == kAdd) moved.push_back(static_cast<u32>(deleted.size()));
    }
    ASSERT_EQ(deleted.size(), kAreas);
    ASSERT_EQ(moved.size(), kAreas);
    // ASSERT stops at the first wrong position instead of reporting up to 100000 of them.
    for (u32 i = 0; i < kAreas; ++i) {
        ASSERT_EQ(deleted[i], kAreas - 1 - i) << i;
        ASSERT_EQ(moved[i], i) << i;  // before the area's own delete item
    }
}

}  // namespace

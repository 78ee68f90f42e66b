/*
 * Runs the e-map, hot-spot and hot-area calls against a small tree of nodes and checks the items
 * they append to a package. SetUp builds that tree anew for each test, with patterned records that
 * a test can rebuild from the GUID alone. Creates and setters are checked as whole records, while
 * deletes are reduced to a list of steps so that their order and their links can be compared at
 * once. Package items and journal reports pile up within a test, so cases that compare them
 * exactly start from a cleared package or journal.
 */
#include "EMapMathod.h"

#include "ConfigMathod.h"
#include "NodeStoreStandIn.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::ReadHeader;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::Zeroed;
namespace node = testsupport::node;

namespace {

using Report = std::pair<std::string, int>;

// Given as the parent of a map at the top of the tree. It is also the first GUID of the unparent
// item written when such a map is deleted.
const _GUID kNull = GUID_NULL;
// MISSING is left out of SetUp on purpose, so it has no node in the tree.
const _GUID ROOT = MakeGuid(0x701), SUB = MakeGuid(0x702), LEAF = MakeGuid(0x703), OTHER = MakeGuid(0x704),
            SPOT = MakeGuid(0x137), SUB_SPOT = MakeGuid(0x1370), AREA = MakeGuid(0x138),
            FAR_AREA = MakeGuid(0x1380), CH = MakeGuid(0xC0), USER = MakeGuid(0x134),
            MISSING = MakeGuid(0xBAD);

// One item as the deletes write it: a link's four fields, or the record's
// GUID as `first`.
struct Step {
    // Type and operation come from the item's header, the remaining fields from its record.
    u32 type;
    u16 op;
    _GUID first;
    // The defaults let a plain record delete be written with three values; its link fields then
    // compare equal as zeros and GUID_NULL.
    u32 firstType = 0;
    _GUID second = GUID_NULL;
    u32 secondType = 0;
};

// Compares the link fields for plain records too, so a link item can never match a record delete
// that happens to share its type, operation and first GUID.
bool operator==(const Step& a, const Step& b) {
    return a.type == b.type && a.op == b.op && a.first == b.first && a.firstType == b.firstType &&
           a.second == b.second && a.secondType == b.secondType;
}

// Found by the test framework when a comparison fails. It prints just the Data1 part of each GUID,
// so two steps that print alike can still differ.
void PrintTo(const Step& s, std::ostream* os) {
    *os << "{" << s.type << " op" << s.op << " " << std::hex << s.first.Data1 << ":" << std::dec
        << s.firstType << " " << std::hex << s.second.Data1 << std::dec << ":" << s.secondType << "}";
}

// Link between a map and an item on it: the map comes first with type 1793, then the item with its
// kind, 137 for a hot spot or 138 for a hot area.
Step Unlink(const _GUID& map, const _GUID& item, u32 kind) {
    return {524u, 3, map, 1793, item, kind};
}
// Nesting of maps uses item type 522 instead of 524, with the parent first and type 1793 on both
// ends.
Step Unparent(const _GUID& parent, const _GUID& map) {
    return {522u, 3, parent, 1793, map, 1793};
}
// Type 1025 is an e-map record; 1026 serves hot spots and hot areas alike.
Step Deleted(u32 type, const _GUID& guid) { return {type, 3, guid}; }

// Calls under test append to the package and leave the seeded tree as it is, so a case can delete
// or edit a node that an earlier case in the same test has already used.
class EMapTest : public testsupport::PackageFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the seeding below builds on it.
        PackageFixture::SetUp();
        // ROOT holds SUB (which holds LEAF), SPOT (at the channel) and AREA
        // (at SUB); SUB holds SUB_SPOT; OTHER, outside, holds FAR_AREA (at SUB).
        seedMap(ROOT, kNull);
        // Nodes are seeded before others name them as parent or target: SUB before LEAF, the
        // channel before the spots that point at it, and SUB before the two areas.
        seedMap(SUB, ROOT);
        seedMap(LEAF, SUB);
        seedMap(OTHER, kNull);
        testsupport::SeedNode(node::kChannel, CH);
        seedItem(NodeKind::HotSpot, SPOT, ROOT, CH);
        seedItem(NodeKind::HotSpot, SUB_SPOT, SUB, CH);
        seedItem(NodeKind::HotArea, AREA, ROOT, SUB);
        seedItem(NodeKind::HotArea, FAR_AREA, OTHER, SUB);
        // An account node: it exists, but it is no valid target for a hot spot.
        testsupport::SeedNode(node::kUser, USER);
    }

    // The record depends on the GUID alone, so a test can call Patterned again with that GUID to
    // get the stored record back.
    static void seedMap(const _GUID& guid, const _GUID& parent) {
        testsupport::SeedStored(node::kEMap, Patterned<EMapRecord>(guid), "map", parent);
    }

    // Hot spots and hot areas share one record type and differ in the node type they are seeded
    // with.
    static void seedItem(NodeKind kind, const _GUID& guid, const _GUID& map, const _GUID& target) {
        testsupport::SeedStored(kind == NodeKind::HotSpot ? node::kHotSpot : node::kHotArea,
                                Patterned<HotSpotRecord>(guid), "item", map);
        // The target is set on the node, so the node must exist first. The deletes find areas that
        // point at a map through this target.
        NODESTORE_SetTarget(guid, target);
    }

    // Turns the package into a list that can be compared in one go, in the order the items were
    // appended.
    std::vector<Step> steps() {
        std::vector<Step> out;
        for (const ConfigItem& item : items()) {
            const ConfigItemHeader h = ReadHeader(item.pBuf);
            Step s{h.type, h.op, GUID_NULL};
            // Links are recognised by their record size. A different record of exactly that size
            // would be misread as a link, so keep this in mind when a new item type is added to
            // these tests.
            if (h.recordSize == sizeof(NodeLinkRecord)) {
                const NodeLinkRecord link = RecordAt<NodeLinkRecord>(item);
                s = {h.type, h.op, link.firstGUID, link.firstType, link.secondGUID, link.secondType};
            } else {
                // The record begins after the 32-byte header and its first field is its GUID.
                // Copying the bytes avoids relying on the buffer's alignment.
                std::memcpy(&s.first, item.pBuf + 32, sizeof(_GUID));
            }
            out.push_back(s);
        }
        return out;
    }

    // The one item appended, as a record.
    template <class Record>
    Record onlyRecord(u16 op) {
        // The operation is a parameter because the event test reads both additions, 2, and
        // removals, 3.
        return testsupport::OnlyRecord<Record>(items(), op);
    }
};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// ---- e-map creates ----

TEST_F(EMapTest, CreateEMapRecord) {
    // 300 characters exceed both limits, so one call shows where the name and the second text are
    // cut.
    const std::string longName = Repeat('n', 300), longText = Repeat('t', 300);
    const _GUID guid = CEMapMathod::CreateEMap(&pack, longName.c_str(), 7, "first", longText.c_str(), nullptr,
                                               8, 9, nullptr, 0);
    ASSERT_NE(guid, GUID_NULL);
    // Fields not filled in below must be zero in the created record. That covers the third text,
    // which was passed as null, and the field mask.
    EMapRecord want = Zeroed<EMapRecord>();
    want.guid = guid;
    std::memcpy(want.name, longName.data(), 255);  // at most 255 characters
    // The values 7, 8 and 9 differ so that a swap between the three number fields would be seen.
    want.firstValue = 7;
    Put(want.firstText, "first");
    std::memcpy(want.secondText, longText.data(), 254);  // at most 254 in 255 bytes
    want.secondValue = 8;
    want.thirdValue = 9;
    EXPECT_TRUE(SameBytes(onlyRecord<EMapRecord>(2), want));
}

TEST_F(EMapTest, CreateEMapCarriesThePicture) {
    std::vector<u8> picture(1000);
    // Neighbouring bytes differ: 1, 8, 15 and so on, wrapping from 253 to 4 at index 37. A copy
    // that is shifted or cut short therefore fails the comparison.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<u8>(i * 7 + 1);
    // copied tells whether the bytes after the record must match the picture or be zeros.
    struct Case {
        const char* what;
        const void* picture;
        u32 length;
        bool copied;
    };
    // Pointer and length are varied separately. The length alone decides how many bytes are
    // appended; the pointer decides what they hold, so null with 100 gives 100 zero bytes.
    const Case cases[] = {
        {"picture of 1000 bytes", picture.data(), 1000, true},
        {"null picture with a length: zeros", nullptr, 100, false},
        {"null picture, length 0", nullptr, 0, false},
        {"picture of length 0", picture.data(), 0, false},
    };
    for (const Case& c : cases) {
        pack.Clear();
        const _GUID guid = CEMapMathod::CreateEMap(&pack, "m", 0, "", "", "", 0, 0, c.picture, c.length);
        ASSERT_NE(guid, GUID_NULL) << c.what;
        // Kept in a local because item refers to an element of this list.
        const std::list<ConfigItem> all = items();
        ASSERT_EQ(all.size(), 1u) << c.what;
        const ConfigItem& item = all.front();
        const ConfigItemHeader h = ReadHeader(item.pBuf);
        EXPECT_EQ(h.type, 1025u) << c.what;
        EXPECT_EQ(h.recordSize, 1060u) << c.what;
        // The picture follows the fixed record and counts as data, but not as part of the record
        // size. For 1000 bytes that gives a record size of 1060, a data length of 2060 and an item
        // length of 2092 with the header.
        EXPECT_EQ(h.dataLen, 1060u + c.length) << c.what;
        EXPECT_EQ(item.nLen, static_cast<i32>(32 + 1060 + c.length)) << c.what;
        std::vector<u8> want(c.length, 0);
        if (c.copied) want.assign(picture.begin(), picture.begin() + c.length);
        EXPECT_EQ(std::vector<u8>(item.pBuf + 32 + 1060, item.pBuf + 32 + 1060 + c.length), want) << c.what;
    }
}

TEST_F(EMapTest, CreateEMapRefusesAPicturePastAnItemsLength) {
    const u8 picture[4] = {1, 2, 3, 4};  // never read: the length is refused first
    // The item length is a signed 32-bit number, so header, record and picture together must not
    // pass INT32_MAX. The largest picture is 2147482555 bytes; this is one more.
    const u32 firstTooLong = static_cast<u32>(INT32_MAX) - 32 - 1060 + 1;
    // The second length also covers wrap-around: 0xFFFFFFFF + 1092 in 32 bits is 1091, so a limit
    // tested on the wrapped sum would let it through.
    for (u32 length : {firstTooLong, 0xFFFFFFFFu}) {
        EXPECT_EQ(CEMapMathod::CreateEMap(&pack, "m", 0, "", "", "", 0, 0, picture, length), GUID_NULL)
            << length;
        // A null picture is refused as well, since its zeros would take up the same length.
        EXPECT_EQ(CEMapMathod::CreateEMap(&pack, "m", 0, "", "", "", 0, 0, nullptr, length), GUID_NULL)
            << length;
    }
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(CEMapMathod::CreateEMap(nullptr, "m", 0, "", "", "", 0, 0, nullptr, 0), GUID_NULL);
}

// ---- node-tree setters ----

TEST_F(EMapTest, EMapSettersChangeOneFieldGroup) {
    const std::string longText = Repeat('x', 300);
    // Both setters use item type 1025 with a different mask: 0x1 for the name, 0x40 for the
    // property group.
    testsupport::RunNodeTreeSetters(
        {1025, 1052}, CEMapMathod::kEMapFamily, pack, ROOT, Patterned<EMapRecord>(ROOT),
        std::vector<testsupport::SetterCase<EMapRecord>>{
            {"name", [](CWexlor* p, const _GUID& g) { return CEMapMathod::SetEMapName(p, g, "north"); },
             [](EMapRecord& r) { Put(r.name, "north"); }, 0x1},
            {"null name: empty",
             [](CWexlor* p, const _GUID& g) { return CEMapMathod::SetEMapName(p, g, nullptr); },
             [](EMapRecord& r) { std::memset(r.name, 0, sizeof(r.name)); }, 0x1},
            {"property",
             [&longText](CWexlor* p, const _GUID& g) {
                 // One call changes three fields: the texts go to secondText and thirdText, the
                 // number to secondValue. firstText, firstValue and thirdValue must keep their
                 // patterned contents.
                 return CEMapMathod::SetEMapProperty(p, g, longText.c_str(), "b", 42);
             },
             [](EMapRecord& r) {
                 // The stored record is patterned, so the field is cleared first; otherwise its
                 // last byte would keep an old value in the expected record.
                 std::memset(r.secondText, 0, sizeof(r.secondText));
                 std::memset(r.secondText, 'x', 254);  // at most 254 characters
                 Put(r.thirdText, "b");
                 r.secondValue = 42;
             },
             0x40},
            {"property with null texts: empty",
             [](CWexlor* p, const _GUID& g) {
                 // Null texts overwrite with empty ones; there is no way in this call to keep one
                 // text and change the other.
                 return CEMapMathod::SetEMapProperty(p, g, nullptr, nullptr, 0);
             },
             [](EMapRecord& r) {
                 std::memset(r.secondText, 0, sizeof(r.secondText));
                 std::memset(r.thirdText, 0, sizeof(r.thirdText));
                 r.secondValue = 0;
             },
             0x40},
        });
}

TEST_F(EMapTest, HotSpotSettersChangeOneFieldGroup) {
    const std::string forty = Repeat('f', 40);
    using Case = testsupport::SetterCase<HotSpotRecord>;
    // The name setter runs on a hot area first, to show that both kinds go through the same family
    // and item type 1026.
    testsupport::RunNodeTreeSetters(
        {1026, 1072}, CEMapMathod::kHotSpotFamily, pack, AREA, Patterned<HotSpotRecord>(AREA),
        std::vector<Case>{
            {"name of a hot area",
             [](CWexlor* p, const _GUID& g) { return CEMapMathod::SetHotSpotOrAreaName(p, g, "door"); },
             [](HotSpotRecord& r) { Put(r.name, "door"); }, 0x1}});
    testsupport::RunNodeTreeSetters(
        {1026, 1072}, CEMapMathod::kHotSpotFamily, pack, SPOT, Patterned<HotSpotRecord>(SPOT),
        std::vector<Case>{
            // The text given first is stored last (+364); the byte comes second.
            {"property",
             [&forty](CWexlor* p, const _GUID& g) {
                 // The arguments are not in record order: text for the third field, the byte,
                 // texts for the first and second fields, then the value. The strings differ so
                 // that a mix-up shows.
                 return CEMapMathod::SetHotSpotOrAreaProperty(p, g, forty.c_str(), 0x5A, "one", nullptr, 77);
             },
             [&forty](HotSpotRecord& r) {
                 // 40 characters fill the 32-byte field completely. Code that reads it must stop
                 // at 32 and cannot count on a zero byte.
                 std::memcpy(r.thirdPropertyText, forty.data(), 32);  // 32 characters, no terminator
                 Put(r.firstPropertyText, "one");
                 std::memset(r.secondPropertyText, 0, sizeof(r.secondPropertyText));  // null: empty
                 r.propertyByte = 0x5A;
                 r.propertyValue = 77;
             },
             0x40},
            {"null name: empty",
             [](CWexlor* p, const _GUID& g) { return CEMapMathod::SetHotSpotOrAreaName(p, g, nullptr); },
             [](HotSpotRecord& r) { Put(r.name, ""); }, 0x1},
        });
}

TEST_F(EMapTest, SettersRefuseWhatTheTreeDoesNotHold) {
    const _GUID created = CEMapMathod::CreateEMap(&pack, "new", 0, "", "", "", 0, 0, nullptr, 0);
    // The new map can be given as the owner although it is not in the tree, because adding a hot
    // spot does not look the map up.
    const _GUID createdSpot = CEMapMathod::AddHotSpotOrArea(&pack, "new", CH, created);
    pack.Clear();
    // Hot-spot setters given an e-map refuse and also leave this report in the journal. The other
    // refusals in the list are silent, including an e-map setter given a hot spot.
    const testsupport::ReportList anEMap{{"EMapMathod", 235}};
    testsupport::RunRefusals(
        pack,
        {
            {"e-map name of a missing map",
             [](CWexlor* p) { return CEMapMathod::SetEMapName(p, MISSING, "x"); }},
            {"e-map name of a map made in the package",
             [created](CWexlor* p) { return CEMapMathod::SetEMapName(p, created, "x"); }},
            {"e-map property of a hot spot",
             [](CWexlor* p) { return CEMapMathod::SetEMapProperty(p, SPOT, "a", "b", 1); }},
            {"hot-spot name of a missing item",
             [](CWexlor* p) { return CEMapMathod::SetHotSpotOrAreaName(p, MISSING, "x"); }},
            {"hot-spot name of one made in the package",
             [createdSpot](CWexlor* p) { return CEMapMathod::SetHotSpotOrAreaName(p, createdSpot, "x"); }},
            {"hot-spot name of an e-map",
             [](CWexlor* p) { return CEMapMathod::SetHotSpotOrAreaName(p, ROOT, "x"); }, anEMap},
            {"hot-spot property of an e-map",
             [](CWexlor* p) { return CEMapMathod::SetHotSpotOrAreaProperty(p, ROOT, "a", 1, "b", "c", 2); },
             anEMap},
            {"in-package property of a stored hot spot",
             [](CWexlor* p) {
                 // SPOT is in the tree but has no create item, and this setter searches the
                 // package alone.
                 return CEMapMathod::SetHotSpotOrAreaPropertyInPack(p, SPOT, "a", 1, "b", "c", 2);
             }},
        });
    EXPECT_TRUE(items().empty());
}

TEST_F(EMapTest, InPackPropertyEditsTheCreateRecord) {
    // ROOT is in the tree, yet the new hot spot exists only as a create item plus a link item,
    // which is what the in-package setter works on.
    const _GUID guid = CEMapMathod::AddHotSpotOrArea(&pack, "new", CH, ROOT);
    ASSERT_NE(guid, GUID_NULL);
    const HotSpotRecord* r = CEMapMathod::kHotSpotFamily.FindInPack(&pack, guid);
    ASSERT_NE(r, nullptr);
    // A copy, because r points at the record that the setter is about to change.
    const HotSpotRecord created = *r;
    EXPECT_EQ(created.fieldMask, 0u);  // no mask in the package
    testsupport::RunInPackSetters(CEMapMathod::kHotSpotFamily, pack, guid, created,
                                  std::vector<testsupport::SetterCase<HotSpotRecord>>{
                                      {"property",
                                       [](CWexlor* p, const _GUID& g) {
                                           // Same argument order as the node-tree variant: the
                                           // first text is stored in thirdPropertyText.
                                           return CEMapMathod::SetHotSpotOrAreaPropertyInPack(
                                               p, g, "third", 3, "first", "second", 9);
                                       },
                                       [](HotSpotRecord& w) {
                                           Put(w.firstPropertyText, "first");
                                           Put(w.secondPropertyText, "second");
                                           Put(w.thirdPropertyText, "third");
                                           w.propertyByte = 3;
                                           w.propertyValue = 9;
                                       }}});
    // Read through r after the edits: the setter worked in place, left the name alone and, unlike
    // its node-tree partner, set no mask.
    EXPECT_STREQ(r->name, "new");
    EXPECT_EQ(r->fieldMask, 0u);
}

// ---- stored reads ----

// An e-map node that remembers the op it was last asked to write itself with.
class OpRecordingNode : public CEMapNode {
public:
    using CEMapNode::CEMapNode;
    // Notes the operation and then lets the real node write itself, so the read under test still
    // gets a proper record.
    void SerializeToPack(CWexlor* pack, u32 op) override {
        s_lastOp = op;
        CEMapNode::SerializeToPack(pack, op);
    }
    // Static because the nodes are made by a registered factory and the test has no pointer to
    // them.
    static inline u32 s_lastOp = 0;
};

TEST_F(EMapTest, StoredReadsTakeTheirOps) {
    const auto recording = [](const _GUID& g, u32 t) -> CLocalNode* { return new OpRecordingNode(g, t); };
    const auto plain = [](const _GUID& g, u32 t) -> CLocalNode* { return new CEMapNode(g, t); };
    // Must come before the seeding below: the nodes from SetUp were made by the earlier factory
    // and would record nothing.
    for (NodeKind kind : {NodeKind::EMap, NodeKind::HotSpot}) nodestore::RegisterKind(kind, recording);
    seedMap(ROOT, kNull);
    seedItem(NodeKind::HotSpot, SPOT, ROOT, CH);
    EMapRecord map;
    HotSpotRecord spot;
    // Reset after seeding, so a value left over from it cannot be taken for that of the read.
    OpRecordingNode::s_lastOp = 0;
    const bool mapRead = CEMapMathod::kEMapFamily.ReadStored(ROOT, &map);
    // Saved at once, since the hot-spot read overwrites the shared value.
    const u32 mapOp = OpRecordingNode::s_lastOp;
    const bool spotRead = CEMapMathod::GetExistingHotSpot(SPOT, &spot);
    const u32 spotOp = OpRecordingNode::s_lastOp;
    // The plain factory is put back before the checks, so that later tests do not get recording
    // nodes. This is why the results are held in locals until here.
    for (NodeKind kind : {NodeKind::EMap, NodeKind::HotSpot}) nodestore::RegisterKind(kind, plain);
    EXPECT_TRUE(mapRead);
    // An e-map is asked to write itself with operation 4, a hot spot with 2. The two must not be
    // swapped or made equal.
    EXPECT_EQ(mapOp, 4u);
    EXPECT_TRUE(SameBytes(map, Patterned<EMapRecord>(ROOT)));
    EXPECT_TRUE(spotRead);
    EXPECT_EQ(spotOp, 2u);
    EXPECT_TRUE(SameBytes(spot, Patterned<HotSpotRecord>(SPOT)));
}

TEST_F(EMapTest, StoredReadFailures) {
    EMapRecord map;
    HotSpotRecord spot;
    EXPECT_FALSE(CEMapMathod::kEMapFamily.ReadStored(MISSING, &map));
    EXPECT_FALSE(CEMapMathod::kEMapFamily.ReadStored(CH, &map));  // not a map node
    EXPECT_FALSE(CEMapMathod::GetExistingHotSpot(MISSING, &spot));
    // Checked before the next read, to show that the three failures above leave no report: a
    // missing node and a node outside the map family are plain negative results.
    EXPECT_TRUE(Reports().empty());
    // ROOT belongs to the map family but is an e-map, and that mismatch is reported as well as
    // refused.
    EXPECT_FALSE(CEMapMathod::GetExistingHotSpot(ROOT, &spot));
    EXPECT_EQ(Reports(), (std::vector<Report>{{"EMapMathod", 235}}));
}

// ---- hot spots and hot areas ----

TEST_F(EMapTest, AddHotSpotOrAreaTellsThemByTheirTarget) {
    struct Case {
        const char* what;
        _GUID target;
        // The type stored in the record belongs to the target, while kind is the type of the new
        // item in its link to the map.
        u32 targetNodeType;
        u32 kind;
        std::vector<Report> reports;
    };
    // The third row shows the fallback: a target that is a map node but not an e-map is still
    // stored as type 1793 and linked as a hot area, with a report as the sole sign.
    const Case cases[] = {
        {"a channel: hot spot", CH, 129, 137, {}},
        {"an e-map: hot area", SUB, 1793, 138, {}},
        {"a map node that is no e-map: hot area, reported", SPOT, 1793, 138, {{"EMapMathod", 169}}},
    };
    for (const Case& c : cases) {
        pack.Clear();
        // Reports are compared exactly, so those of the previous case have to go first.
        BASERT_JournalClear();
        const _GUID guid = CEMapMathod::AddHotSpotOrArea(&pack, "spot", c.target, OTHER);
        ASSERT_NE(guid, GUID_NULL) << c.what;
        const std::list<ConfigItem> all = items();
        // Two items are expected in this order: the create record, then the link that places it on
        // the map.
        ASSERT_EQ(all.size(), 2u) << c.what;
        HotSpotRecord want = Zeroed<HotSpotRecord>();
        want.guid = guid;
        Put(want.name, "spot");
        want.targetGUID = c.target;
        want.targetNodeType = c.targetNodeType;
        EXPECT_EQ(ReadHeader(all.front().pBuf).op, 2) << c.what;
        EXPECT_TRUE(SameBytes(RecordAt<HotSpotRecord>(all.front()), want)) << c.what;
        EXPECT_EQ(steps().back(), (Step{524u, 2, OTHER, 1793, guid, c.kind}))
            << c.what;
        EXPECT_EQ(Reports(), c.reports) << c.what;
    }
}

TEST_F(EMapTest, AddHotSpotOrAreaNeedsATargetFoundSomewhere) {
    EXPECT_EQ(CEMapMathod::AddHotSpotOrArea(&pack, "x", MISSING, ROOT), GUID_NULL);
    // The account does exist in the tree, so this refusal comes from its kind and not from a
    // failed lookup.
    EXPECT_EQ(CEMapMathod::AddHotSpotOrArea(&pack, "x", USER, ROOT), GUID_NULL);  // an account
    EXPECT_EQ(CEMapMathod::AddHotSpotOrArea(nullptr, "x", CH, ROOT), GUID_NULL);
    EXPECT_TRUE(items().empty());
    // A null name is empty; the map is not looked up.
    const _GUID guid = CEMapMathod::AddHotSpotOrArea(&pack, nullptr, CH, MISSING);
    ASSERT_NE(guid, GUID_NULL);
    EXPECT_EQ(RecordAt<HotSpotRecord>(items().front()).name[0], '\0');
    // The link names MISSING as the map all the same; the caller has to pass a map that exists.
    EXPECT_EQ(steps().back(), (Step{524u, 2, MISSING, 1793, guid, 137}));
}

TEST_F(EMapTest, DeleteHotSpotOrArea) {
    struct Case {
        const char* what;
        _GUID item;
        bool result;
        std::vector<Step> steps;
    };
    // The link to the owning map is removed before the record. FAR_AREA is unlinked from OTHER,
    // the map it sits on, and not from SUB, the map it points at.
    const Case cases[] = {
        {"hot spot", SPOT, true, {Unlink(ROOT, SPOT, 137), Deleted(1026, SPOT)}},
        {"hot area", FAR_AREA, true, {Unlink(OTHER, FAR_AREA, 138), Deleted(1026, FAR_AREA)}},
        {"missing", MISSING, false, {}},
        {"a channel is no map node", CH, false, {}},
    };
    for (const Case& c : cases) {
        pack.Clear();
        EXPECT_EQ(CEMapMathod::DeleteHotSpotOrArea(&pack, c.item), c.result) << c.what;
        EXPECT_EQ(steps(), c.steps) << c.what;
    }
    // DeleteHotSpot takes a node instead of a GUID; the iterator supplies the one for SPOT, so
    // that the null package is the sole reason for the first refusal.
    CEMapOneNodeIterator spot(SPOT);
    EXPECT_FALSE(CEMapMathod::DeleteHotSpot(nullptr, spot.At()));
    EXPECT_FALSE(CEMapMathod::DeleteHotSpot(&pack, nullptr));
}

TEST_F(EMapTest, HotSpotEvents) {
    struct Case {
        const char* what;
        // Adding and removing have the same signature, so one loop can run both through a function
        // pointer.
        bool (*call)(CWexlor*, const _GUID&, u32);
        _GUID hotSpot;
        bool result;
        u16 op;  // 0: nothing appended
        std::vector<Report> reports;
    };
    // Adding does not look at the node, so even MISSING gets an event item. Removing needs an
    // existing node, but a hot area merely causes a report and the item is still written.
    const Case cases[] = {
        {"add", CEMapMathod::AddHotSpotEvent, SPOT, true, 2, {}},
        {"add tests nothing", CEMapMathod::AddHotSpotEvent, MISSING, true, 2, {}},
        {"remove", CEMapMathod::DeleteHotSpotEvent, SPOT, true, 3, {}},
        {"remove from a hot area: reported, removed",
         CEMapMathod::DeleteHotSpotEvent,
         AREA,
         true,
         3,
         {{"EMapMathod", 280}}},
        {"remove from a missing node", CEMapMathod::DeleteHotSpotEvent, MISSING, false, 0, {}},
    };
    for (const Case& c : cases) {
        pack.Clear();
        BASERT_JournalClear();
        // 0x10203 does not fit in 16 bits; if the event type were narrowed on its way, 0x203 would
        // come back.
        EXPECT_EQ(c.call(&pack, c.hotSpot, 0x10203), c.result) << c.what;
        EXPECT_EQ(Reports(), c.reports) << c.what;
        if (c.op == 0) {
            EXPECT_TRUE(items().empty()) << c.what;
            // A refused call leaves no item, so there is no record to read.
            continue;
        }
        const HotSpotEventRecord event = onlyRecord<HotSpotEventRecord>(c.op);
        EXPECT_EQ(event.hotSpotGUID, c.hotSpot) << c.what;
        EXPECT_EQ(event.eventType, 0x10203u) << c.what;
    }
    EXPECT_FALSE(CEMapMathod::AddHotSpotEvent(nullptr, SPOT, 1));
    EXPECT_FALSE(CEMapMathod::DeleteHotSpotEvent(nullptr, SPOT, 1));
}

// ---- map deletes ----

TEST_F(EMapTest, DeleteEMapTakesTheSubtreeChildrenFirst) {
    // AREA sits on ROOT and points at SUB: both are deleted, AREA once.
    // FAR_AREA, on a map outside, points at SUB: it goes with SUB.
    ASSERT_TRUE(CEMapMathod::DeleteEMap(&pack, ROOT));
    // Trace: LEAF goes before SUB, then the spot on SUB, then the areas pointing at SUB, then SUB
    // itself. After that come ROOT's remaining spot and ROOT. AREA is already gone with SUB, so it
    // must not be written again among ROOT's items. Each record is preceded by the removal of its
    // link, and ROOT gets one too, with a null parent.
    EXPECT_EQ(steps(), (std::vector<Step>{
                           Unparent(SUB, LEAF),
                           Deleted(1025, LEAF),
                           Unlink(SUB, SUB_SPOT, 137),
                           Deleted(1026, SUB_SPOT),
                           Unlink(ROOT, AREA, 138),
                           Deleted(1026, AREA),
                           Unlink(OTHER, FAR_AREA, 138),
                           Deleted(1026, FAR_AREA),
                           Unparent(ROOT, SUB),
                           Deleted(1025, SUB),
                           Unlink(ROOT, SPOT, 137),
                           Deleted(1026, SPOT),
                           Unparent(kNull, ROOT),
                           Deleted(1025, ROOT),
                       }));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(EMapTest, DeleteEMapOfNoMapAppendsNothing) {
    for (const _GUID& guid : {MISSING, SPOT, CH}) {
        // Deleting something that is not an e-map counts as success with nothing to do, whereas
        // DeleteHotSpotOrArea returns false for a GUID it cannot use. A false result here comes
        // from the null package below.
        EXPECT_TRUE(CEMapMathod::DeleteEMap(&pack, guid));
        EXPECT_TRUE(items().empty());
    }
    EXPECT_FALSE(CEMapMathod::DeleteEMap(nullptr, ROOT));
}

// The nodes named here exist and, for the node-tree calls, are of the right kind, so the null
// package is what makes them fail. It is a quiet refusal that leaves no report.
TEST_F(EMapTest, NoPackage) {
    EXPECT_FALSE(CEMapMathod::SetEMapName(nullptr, ROOT, "x"));
    EXPECT_FALSE(CEMapMathod::SetEMapProperty(nullptr, ROOT, "a", "b", 1));
    EXPECT_FALSE(CEMapMathod::SetHotSpotOrAreaName(nullptr, SPOT, "x"));
    EXPECT_FALSE(CEMapMathod::SetHotSpotOrAreaProperty(nullptr, SPOT, "a", 1, "b", "c", 2));
    EXPECT_FALSE(CEMapMathod::SetHotSpotOrAreaPropertyInPack(nullptr, SPOT, "a", 1, "b", "c", 2));
    EXPECT_FALSE(CEMapMathod::DeleteHotSpotOrArea(nullptr, SPOT));
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

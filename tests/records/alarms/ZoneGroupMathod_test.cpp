// Zone groups: create bytes, the local default-name counter, the node-tree
// setters, member items and the delete.
#include "ZoneGroupMathod.h"

#include "DeviceMathod.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SeedNode;
using testsupport::SeedStored;
using testsupport::Written;
using testsupport::WrittenOf;
namespace node = testsupport::node;

namespace {

const _GUID kGroup = MakeGuid(0x163, 1, 2, 3);
const _GUID kZoneA = MakeGuid(0x136A), kZoneB = MakeGuid(0x136B);
const _GUID kSchedule = MakeGuid(0x164);
const testsupport::ReportList kNotFound = {{"ZoneGroupMathod", 154}};

class ZoneGroupTest : public testsupport::PackageFixture {
protected:
    ZoneGroupRecord created() {
        EXPECT_EQ(items().size(), 1u);
        const ConfigItemHeader h = testsupport::ReadHeader(items().back().pBuf);
        EXPECT_TRUE(testsupport::IsOneRecord(h, 578, 2, 788));
        return RecordAt<ZoneGroupRecord>(items().back());
    }

    // The member items of the package, whole, in order.
    std::vector<ZoneGroupMemberRecord> members(u16 op) {
        std::vector<ZoneGroupMemberRecord> out;
        for (const ConfigItem& item : items()) {
            const ConfigItemHeader h = testsupport::ReadHeader(item.pBuf);
            if (h.type != 579) continue;
            EXPECT_TRUE(testsupport::IsOneRecord(h, 579, op, 100));
            out.push_back(RecordAt<ZoneGroupMemberRecord>(item));
        }
        return out;
    }

    static ZoneGroupMemberRecord member(const _GUID& zone, const char* text) {
        ZoneGroupMemberRecord r = testsupport::Zeroed<ZoneGroupMemberRecord>();
        r.zoneGUID = zone;
        r.groupGUID = kGroup;
        std::memcpy(r.memberText, text, std::min<size_t>(std::strlen(text), sizeof(r.memberText)));
        return r;
    }

    static void ExpectMembers(const std::vector<ZoneGroupMemberRecord>& actual,
                              const std::vector<ZoneGroupMemberRecord>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_TRUE(SameBytes(actual[i], expected[i])) << i;
    }
};

TEST_F(ZoneGroupTest, CreateWritesItsTexts) {
    const std::string longText(300, 'x'), kept(255, 'x');
    const struct {
        const char* what;
        const char* name;
        const char* description;
        const char* resource;
        const char* storedName;
        const char* storedDescription;
        const char* storedResource;
    } cases[] = {
        {"given", "North", "fence zones", "res://a", "North", "fence zones", "res://a"},
        {"long texts keep 255 characters", longText.c_str(), longText.c_str(), longText.c_str(), kept.c_str(),
         kept.c_str(), kept.c_str()},
        {"empty name stays empty, null texts are empty", "", nullptr, nullptr, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        const _GUID made = CZoneGroupMathod::Create(&pack, c.name, c.description, c.resource);
        ASSERT_NE(made, GUID_NULL);
        ZoneGroupRecord expected = testsupport::Zeroed<ZoneGroupRecord>();
        expected.guid = made;
        Put(expected.name, c.storedName);
        Put(expected.description, c.storedDescription);
        Put(expected.resource, c.storedResource);
        EXPECT_TRUE(SameBytes(created(), expected));
    }
    EXPECT_EQ(CZoneGroupMathod::Create(nullptr, "x", "y", "z"), GUID_NULL);
}

TEST_F(ZoneGroupTest, DefaultNamesCountFromOneInEveryCreateAndLeaveTheSharedCounter) {
    const u32 shared = g_defaultNameCounter;
    // Three unnamed groups of one package: the tree holds none of them.
    for (int i = 0; i < 3; ++i) EXPECT_NE(CZoneGroupMathod::Create(&pack, nullptr, "", ""), GUID_NULL);
    for (const ConfigItem& item : items()) EXPECT_STREQ(RecordAt<ZoneGroupRecord>(item).name, "ZoneGroup_1");

    // Zone groups of the tree hold the first two names; a zone named as the
    // third does not count.
    SeedNode(node::kZoneGroup, MakeGuid(1), GUID_NULL, "ZoneGroup_1");
    SeedNode(node::kZoneGroup, MakeGuid(2), GUID_NULL, "ZoneGroup_2");
    SeedNode(node::kZone, kZoneA, GUID_NULL, "ZoneGroup_3");
    pack.Clear();
    EXPECT_NE(CZoneGroupMathod::Create(&pack, nullptr, "", ""), GUID_NULL);
    EXPECT_STREQ(created().name, "ZoneGroup_3");
    EXPECT_EQ(g_defaultNameCounter, shared);
}

std::vector<testsupport::SetterCase<ZoneGroupRecord>> SetterTable() {
    static const std::string longText(300, 'n'), kept(255, 'n');
    return {
        {"name", [](CWexlor* p, const _GUID& g) { return CZoneGroupMathod::SetName(p, g, "Hall"); },
         [](ZoneGroupRecord& r) { Put(r.name, "Hall"); }, 0x1},
        {"long name",
         [](CWexlor* p, const _GUID& g) { return CZoneGroupMathod::SetName(p, g, longText.c_str()); },
         [](ZoneGroupRecord& r) { Put(r.name, kept.c_str()); }, 0x1},
        {"empty name", [](CWexlor* p, const _GUID& g) { return CZoneGroupMathod::SetName(p, g, ""); },
         [](ZoneGroupRecord& r) { Put(r.name, ""); }, 0x1},
        {"description",
         [](CWexlor* p, const _GUID& g) { return CZoneGroupMathod::SetDescription(p, g, "east wing"); },
         [](ZoneGroupRecord& r) { Put(r.description, "east wing"); }, 0x400},
        {"resource",
         [](CWexlor* p, const _GUID& g) { return CZoneGroupMathod::SetResource(p, g, "res://b"); },
         [](ZoneGroupRecord& r) { Put(r.resource, "res://b"); }, 0x10},
    };
}

TEST_F(ZoneGroupTest, SettersReplaceTheirFieldAndMask) {
    const ZoneGroupRecord stored = Patterned<ZoneGroupRecord>(kGroup);
    SeedStored(node::kZoneGroup, stored, "stored");
    testsupport::RunNodeTreeSetters({578, 784}, CZoneGroupMathod::kFamily, pack, kGroup, stored, SetterTable());
}

TEST_F(ZoneGroupTest, SettersRefuseNullTextsAndGroupsNotInTheTree) {
    SeedStored(node::kZoneGroup, Patterned<ZoneGroupRecord>(kGroup), "stored");
    const _GUID made = CZoneGroupMathod::Create(&pack, "new", "", "");
    std::vector<testsupport::Refusal> refusals =
        testsupport::WithoutRecord(SetterTable(), kZoneA, kGroup, kNotFound);
    for (const auto& r : testsupport::RefusedOn(SetterTable(), made, "created in the package", kNotFound))
        refusals.push_back(r);
    refusals.push_back(
        {"null name", [](CWexlor* p) { return CZoneGroupMathod::SetName(p, kGroup, nullptr); }});
    refusals.push_back({"null description",
                        [](CWexlor* p) { return CZoneGroupMathod::SetDescription(p, kGroup, nullptr); }});
    refusals.push_back(
        {"null resource", [](CWexlor* p) { return CZoneGroupMathod::SetResource(p, kGroup, nullptr); }});
    testsupport::RunRefusals(pack, refusals);
}

TEST_F(ZoneGroupTest, AddZoneChecksTheZoneOnly) {
    const std::string longText(100, 't'), kept(63, 't');
    EXPECT_FALSE(CZoneGroupMathod::AddZone(&pack, kGroup, kZoneA, "x"));  // zone not in the tree
    SeedNode(node::kDevice, kZoneB);                                      // a device is no zone
    EXPECT_FALSE(CZoneGroupMathod::AddZone(&pack, kGroup, kZoneB, "x"));
    SeedNode(node::kZone, kZoneA);
    EXPECT_FALSE(CZoneGroupMathod::AddZone(nullptr, kGroup, kZoneA, "x"));
    EXPECT_TRUE(items().empty());

    // The group is not in the tree; the text keeps 63 characters, a null
    // text is empty, and a second add appends again.
    EXPECT_TRUE(CZoneGroupMathod::AddZone(&pack, kGroup, kZoneA, longText.c_str()));
    EXPECT_TRUE(CZoneGroupMathod::AddZone(&pack, kGroup, kZoneA, nullptr));
    ExpectMembers(members(2), {member(kZoneA, kept.c_str()), member(kZoneA, "")});
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ZoneGroupTest, RemoveZoneWritesEveryEntryOfTheZoneWithItsText) {
    const std::string whole(64, 'w');                                   // stored without terminator
    EXPECT_FALSE(CZoneGroupMathod::RemoveZone(&pack, kGroup, kZoneA));  // no group
    SeedNode(node::kZoneGroup, kGroup);
    NODESTORE_AddZoneGroupMember(kGroup, kZoneA, "first");
    NODESTORE_AddZoneGroupMember(kGroup, kZoneB, "other");
    NODESTORE_AddZoneGroupMember(kGroup, kZoneA, whole.c_str());

    EXPECT_TRUE(CZoneGroupMathod::RemoveZone(&pack, kGroup, kZoneA));
    EXPECT_TRUE(CZoneGroupMathod::RemoveZone(&pack, kGroup, kSchedule));  // no member: nothing
    EXPECT_FALSE(CZoneGroupMathod::RemoveZone(nullptr, kGroup, kZoneA));
    ExpectMembers(members(3), {member(kZoneA, "first"), member(kZoneA, whole.c_str())});
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ZoneGroupTest, DeleteRemovesSchedulesAndMembersBeforeTheGroup) {
    SeedStored(node::kZoneGroup, Patterned<ZoneGroupRecord>(kGroup), "stored");
    NODESTORE_SetAlarmTypeSchedule(kGroup, 4, kSchedule);
    NODESTORE_AddZoneGroupMember(kGroup, kZoneA, "a");
    NODESTORE_AddZoneGroupMember(kGroup, kZoneB, "b");

    ASSERT_TRUE(CZoneGroupMathod::Delete(&pack, kGroup));
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{540, 3, kGroup},
                                                        {579, 3, kZoneA},
                                                        {579, 3, kZoneB},
                                                        {578, 3, kGroup}}));
    ExpectMembers(members(3), {member(kZoneA, "a"), member(kZoneB, "b")});
    EXPECT_TRUE(SameBytes(RecordAt<ZoneGroupRecord>(items().back()), Patterned<ZoneGroupRecord>(kGroup)));

    pack.Clear();
    EXPECT_FALSE(CZoneGroupMathod::Delete(&pack, kZoneA));  // not a group
    EXPECT_FALSE(CZoneGroupMathod::Delete(nullptr, kGroup));
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

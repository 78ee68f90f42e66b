#include "ConfigMathod.h"

#include "NodeStoreStandIn.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;
using testsupport::ReadU32;
using testsupport::Reports;

namespace {

#pragma pack(push, 1)
struct Rec {
    _GUID guid;
    char name[8];
    u32 mask;
    u32 value;
};
#pragma pack(pop)

class ConfigMathodTest : public testsupport::PackageFixture {};

Rec rec(u32 d1, u32 value = 0) {
    Rec r{};
    r.guid = MakeGuid(d1);
    r.value = value;
    return r;
}

TEST_F(ConfigMathodTest, AppendWritesOneRecordItem) {
    Rec r = rec(1, 5);
    ConfigMathod::Append(&pack, &r, ITEM_TYPE_AREA, ITEM_OP_MODIFY, MakeGuid(9));
    ASSERT_EQ(items().size(), 1u);
    const ConfigItem item = items().front();
    EXPECT_EQ(item.nLen, static_cast<i32>(32 + sizeof(Rec)));
    ConfigItemHeader h = ReadHeader(item.pBuf);
    EXPECT_EQ(h.type, 518u);
    EXPECT_EQ(h.count, 1);
    EXPECT_EQ(h.op, ITEM_OP_MODIFY);
    EXPECT_EQ(h.recordSize, sizeof(Rec));
    EXPECT_EQ(h.dataLen, sizeof(Rec));
    EXPECT_EQ(h.guid, MakeGuid(9));
    EXPECT_EQ(std::memcmp(item.pBuf + 32, &r, sizeof(r)), 0);
}

TEST_F(ConfigMathodTest, AppendListEmptyAndCapped) {
    std::list<Rec> none;
    ConfigMathod::AppendList(&pack, &none, ITEM_TYPE_AREA, ITEM_OP_CREATE);
    EXPECT_TRUE(items().empty());

    std::list<Rec> many;
    for (u32 i = 0; i < 70000; ++i) many.push_back(rec(i));
    ConfigMathod::AppendList(&pack, &many, ITEM_TYPE_AREA, ITEM_OP_CREATE);
    ASSERT_EQ(items().size(), 1u);
    const ConfigItem item = items().front();
    ConfigItemHeader h = ReadHeader(item.pBuf);
    EXPECT_EQ(h.count, 65535);
    EXPECT_EQ(h.dataLen, 65535u * sizeof(Rec));
    EXPECT_EQ(ReadU32(item.pBuf + 32 + sizeof(Rec) * 65534), 65534u);
}

TEST_F(ConfigMathodTest, AppendersSayWhetherTheyAppended) {
    Rec r = rec(1);
    std::list<Rec> none, one{rec(2)};
    EXPECT_FALSE(ConfigMathod::Append(static_cast<CWexlor*>(nullptr), &r, ITEM_TYPE_AREA, ITEM_OP_CREATE));
    EXPECT_FALSE(ConfigMathod::AppendList(&pack, &none, ITEM_TYPE_AREA, ITEM_OP_CREATE));
    // An item whose length would pass INT32_MAX is refused before any allocation.
    EXPECT_FALSE(
        ConfigMathod::AppendWithData(&pack, &r, ITEM_TYPE_EMAP, ITEM_OP_CREATE, nullptr, 0x7FFFFFF0u));
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(ConfigMathod::Append(&pack, &r, ITEM_TYPE_AREA, ITEM_OP_CREATE));
    EXPECT_TRUE(ConfigMathod::AppendList(&pack, &one, ITEM_TYPE_AREA, ITEM_OP_CREATE));
    EXPECT_TRUE(ConfigMathod::AppendWithData(&pack, &r, ITEM_TYPE_EMAP, ITEM_OP_CREATE, "ab", 2));
    EXPECT_EQ(items().size(), 3u);
}

TEST_F(ConfigMathodTest, AppendWithDataNullBlobIsZeros) {
    Rec r = rec(1);
    ConfigMathod::AppendWithData(&pack, &r, ITEM_TYPE_VOICE_FILE, ITEM_OP_CREATE, nullptr, 100);
    const ConfigItem item = items().front();
    ConfigItemHeader h = ReadHeader(item.pBuf);
    EXPECT_EQ(h.dataLen, sizeof(Rec) + 100);
    EXPECT_EQ(h.recordSize, sizeof(Rec));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(item.pBuf[32 + sizeof(Rec) + i], 0);

    const char blob[] = "abc";
    ConfigMathod::AppendWithData(&pack, &r, ITEM_TYPE_VOICE_FILE, ITEM_OP_CREATE, blob, 3);
    EXPECT_EQ(std::memcmp(items().back().pBuf + 32 + sizeof(Rec), "abc", 3), 0);
}

TEST_F(ConfigMathodTest, FindInPackFirstMatchAndDeleteReport) {
    Rec a = rec(1, 10), again = rec(1, 20), deleted = rec(2, 30);
    ConfigMathod::Append(&pack, &a, ITEM_TYPE_AREA, ITEM_OP_CREATE);
    ConfigMathod::Append(&pack, &again, ITEM_TYPE_AREA, ITEM_OP_CREATE);
    ConfigMathod::Append(&pack, &deleted, ITEM_TYPE_AREA, ITEM_OP_DELETE);

    Rec* found = ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(1));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, 10u);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(reinterpret_cast<u8*>(found), items().front().pBuf + 32);  // inside the package

    Rec* inDelete = ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(2));
    ASSERT_NE(inDelete, nullptr);
    EXPECT_EQ(inDelete->value, 30u);
    const std::vector<std::pair<std::string, int>> expected = {{"./ConfigMathod", 28}};
    EXPECT_EQ(Reports(), expected);

    EXPECT_EQ(ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_USER, MakeGuid(1)), nullptr);
    EXPECT_EQ(ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(3)), nullptr);
}

TEST_F(ConfigMathodTest, FindInPackFollowsLaterChangesToThePackage) {
    std::list<Rec> list{rec(1, 1), rec(2, 2)};
    ConfigMathod::AppendList(&pack, &list, ITEM_TYPE_AREA, ITEM_OP_CREATE);
    ASSERT_NE(ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(2)), nullptr);

    // Added after the first lookup.
    Rec later = rec(3, 3);
    ConfigMathod::Append(&pack, &later, ITEM_TYPE_AREA, ITEM_OP_CREATE);
    Rec* found = ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(3));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, 3u);

    // Removed after a lookup: never a pointer into a freed item.
    ConfigItem first = items().front();
    pack.RemoveItem(first);
    EXPECT_EQ(ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(1)), nullptr);
    EXPECT_NE(ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(3)), nullptr);

    // A copy finds its own records.
    CWexlor copy(pack);
    Rec* inCopy = ConfigMathod::FindInPack<Rec>(&copy, ITEM_TYPE_AREA, MakeGuid(3));
    ASSERT_NE(inCopy, nullptr);
    EXPECT_NE(inCopy, ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(3)));

    pack.Clear();
    EXPECT_EQ(ConfigMathod::FindInPack<Rec>(&pack, ITEM_TYPE_AREA, MakeGuid(3)), nullptr);
}

TEST_F(ConfigMathodTest, ReadersWalkItemsAndRecords) {
    std::list<Rec> list{rec(1, 1), rec(2, 2), rec(3, 3)};
    ConfigMathod::AppendList(&pack, &list, ITEM_TYPE_AREA, ITEM_OP_CREATE);
    Rec other = rec(4, 4);
    ConfigMathod::Append(&pack, &other, ITEM_TYPE_USER, ITEM_OP_DELETE);

    PackItemIterator all(&pack);
    int itemCount = 0;
    while (all.HasNext()) {
        all.Next();
        ++itemCount;
    }
    EXPECT_EQ(itemCount, 2);

    PackItemIterator areas(ITEM_TYPE_AREA, &pack);
    ASSERT_TRUE(areas.HasNext());
    PackItemReader reader(areas.Next());
    EXPECT_FALSE(areas.HasNext());
    EXPECT_EQ(reader.GetType(), 518u);
    EXPECT_EQ(reader.GetOp(), ITEM_OP_CREATE);
    u32 sum = 0;
    while (reader.HasNext()) sum += reader.Next<Rec>()->value;
    EXPECT_EQ(sum, 6u);
}

TEST(GuidOrder, ComparesFieldsAsNumbersThenBytes) {
    struct Case {
        _GUID a, b;
        bool less;
    };
    _GUID hi2 = MakeGuid(1, 0xFFFF), lo1 = MakeGuid(2, 0);
    const Case cases[] = {
        {hi2, lo1, true},
        {lo1, hi2, false},
        {MakeGuid(1, 1, 0x0100), MakeGuid(1, 1, 0x00FF), false},
        {MakeGuid(0, 0, 0, 0x7F), MakeGuid(0, 0, 0, 0x80), true},
        {MakeGuid(0, 0, 0, 0x80), MakeGuid(0, 0, 0, 0x7F), false},
        {GUID_NULL, GUID_NULL, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a < c.b, c.less);
    EXPECT_TRUE(GUID_NULL == GUID_NULL);
    EXPECT_TRUE(MakeGuid(0, 0, 0, 1) != GUID_NULL);
}

// ---- GetExisting and the builder pattern over the node store ----

NODESTORE_FAMILY_ITERATOR(CTestIterator, nullptr);

}  // namespace

// The test record travels as item 518 (whatever the table's size for it).
template <>
struct RecordTraits<Rec> {
    static constexpr ConfigItemType kItemType = ITEM_TYPE_AREA;
};

namespace {

const ConfigMathod::Family<Rec, CTestIterator> kFamily{offsetof(Rec, mask), ReportSite{"TestMathod", 7}};

bool getExisting(const _GUID& guid, Rec* out) { return kFamily.ReadStored(guid, out); }

void seed(const _GUID& guid, const std::vector<u8>& record) {
    testsupport::SeedStored(testsupport::node::kArea, guid, record);
}

TEST_F(ConfigMathodTest, GetExistingReadsTheStoredRecordOrFails) {
    Rec stored = rec(1, 42);
    stored.mask = 0xFFFFFFFF;
    testsupport::SeedStored(testsupport::node::kArea, stored, "a");
    seed(MakeGuid(2), {});                                                      // no record
    seed(MakeGuid(3), testsupport::RecordBytes(MakeGuid(3), sizeof(Rec) - 1));  // too small

    Rec out{};
    EXPECT_TRUE(getExisting(MakeGuid(1), &out));
    EXPECT_EQ(std::memcmp(&out, &stored, sizeof(out)), 0);
    EXPECT_TRUE(Reports().empty());

    for (u32 failing : {2u, 3u, 4u}) {
        BASERT_JournalClear();
        Rec untouched = rec(77, 77);
        EXPECT_FALSE(getExisting(MakeGuid(failing), &untouched)) << failing;
        EXPECT_EQ(untouched.value, 77u) << failing;
        const std::vector<std::pair<std::string, int>> expected = {{"TestMathod", 7}};
        EXPECT_EQ(Reports(), expected) << failing;
    }
}

TEST_F(ConfigMathodTest, BuilderCreateAndSetters) {
    // Create: GUID at +0, fields filled, op 2.
    _GUID made = kFamily.CreateWithGuid(&pack, MakeGuid(5), [](Rec& r) { r.value = 9; });
    EXPECT_EQ(made, MakeGuid(5));
    EXPECT_EQ(kFamily.CreateWithGuid(&pack, GUID_NULL, [](Rec&) {}), GUID_NULL);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(ReadHeader(items().front().pBuf).op, ITEM_OP_CREATE);

    // In-package setter edits the create record; no item appended.
    EXPECT_TRUE(kFamily.InPack(&pack, MakeGuid(5), [](Rec& r) {
        r.value = 10;
        return true;
    }));
    EXPECT_EQ(items().size(), 1u);
    EXPECT_EQ(ReadU32(items().front().pBuf + 32 + offsetof(Rec, value)), 10u);
    EXPECT_FALSE(kFamily.InPack(&pack, MakeGuid(6), [](Rec&) { return true; }));

    // Node-tree setter: whole stored record, mask replaced, op 4 each call.
    Rec stored = rec(1, 42);
    stored.mask = 0xFFFFFFFF;
    testsupport::SeedStored(testsupport::node::kArea, stored, "a");
    auto setValue = [](u32 v) {
        return [v](Rec& r) {
            r.value = v;
            return true;
        };
    };
    EXPECT_TRUE(kFamily.Stored(&pack, MakeGuid(1), 0x4, setValue(7)));
    EXPECT_TRUE(kFamily.Stored(&pack, MakeGuid(1), 0x8, setValue(8)));
    EXPECT_FALSE(kFamily.Stored(&pack, MakeGuid(1), 0x8, [](Rec&) { return false; }));  // refused change
    EXPECT_FALSE(kFamily.Stored(&pack, MakeGuid(99), 0x8, setValue(1)));
    ASSERT_EQ(items().size(), 3u);
    const ConfigItem last = items().back();
    EXPECT_EQ(ReadHeader(last.pBuf).op, ITEM_OP_MODIFY);
    Rec written;
    std::memcpy(&written, last.pBuf + 32, sizeof(written));
    EXPECT_EQ(written.value, 8u);
    EXPECT_EQ(written.mask, 0x8u);
    EXPECT_EQ(written.guid, MakeGuid(1));
}

TEST_F(ConfigMathodTest, BuilderDeleteCleansUpFirst) {
    Rec stored = rec(1, 42);
    testsupport::SeedStored(testsupport::node::kArea, stored, "a");
    auto cleanup = [this](CLocalNode* node) {
        Rec link = rec(node->GetGUID().Data1, 1);
        ConfigMathod::Append(&pack, &link, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_DELETE);
    };
    EXPECT_TRUE(kFamily.DeleteGuid(&pack, MakeGuid(1), cleanup));
    EXPECT_FALSE(kFamily.DeleteGuid(&pack, MakeGuid(2), cleanup));
    ASSERT_EQ(items().size(), 2u);
    EXPECT_EQ(ReadHeader(items().front().pBuf).type, 522u);
    ConfigItemHeader own = ReadHeader(items().back().pBuf);
    EXPECT_EQ(own.type, 518u);
    EXPECT_EQ(own.op, ITEM_OP_DELETE);
}

TEST_F(ConfigMathodTest, CreateMakesTheGuidAfterThePackageCheckAndFillsLast) {
    int made = 0, filled = 0;
    auto makeGuid = [&made](bool ok) {
        return [&made, ok](_GUID* out) {
            ++made;
            *out = MakeGuid(0x77);
            return ok;
        };
    };
    auto fill = [&filled](Rec& r) {
        ++filled;
        r.value = 3;
    };
    EXPECT_EQ(kFamily.Create(nullptr, makeGuid(true), fill), GUID_NULL);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(kFamily.Create(&pack, makeGuid(false), fill), GUID_NULL);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(filled, 0);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(kFamily.Create(&pack, makeGuid(true), fill), MakeGuid(0x77));
    EXPECT_EQ(filled, 1);
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(kFamily.FindInPack(&pack, MakeGuid(0x77))->value, 3u);
}

TEST_F(ConfigMathodTest, ReadStoredNeedsARecordOfTheFamilysItemType) {
    Rec stored = rec(1, 42);
    NODESTORE_AddNode(MakeNodeSeed(stored.guid, 131, "a", ITEM_TYPE_USER, stored));
    Rec out = rec(9, 9);
    EXPECT_FALSE(kFamily.ReadStored(MakeGuid(1), &out));
    EXPECT_EQ(out.value, 9u);
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, int>>{{"TestMathod", 7}}));
}

TEST_F(ConfigMathodTest, DeleteOfANullNodeReportsItsSite) {
    auto cleanup = [](CLocalNode*) { ADD_FAILURE() << "no cleanup without a node"; };
    EXPECT_FALSE(kFamily.Delete(&pack, nullptr, cleanup, ReportSite{"TestMathod", 12}));
    EXPECT_FALSE(kFamily.Delete(nullptr, nullptr, cleanup, ReportSite{"TestMathod", 13}));
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, int>>{{"TestMathod", 12}}));
    EXPECT_TRUE(items().empty());
}

#pragma pack(push, 1)
struct Texts {
    u8 odd;  // every field below lies at an odd offset
    char a[4];
    char b[6];
    u16 port;
    u32 number;
    _GUID guid;
};
#pragma pack(pop)

Texts patternedTexts() {
    Texts t;
    std::memset(&t, 0x5A, sizeof(t));
    return t;
}

TEST(NamedChanges, RefuseOrKeepAsTheyPromise) {
    using namespace ConfigMathod;
    struct Case {
        const char* what;
        std::function<bool(Texts&)> change;
        bool result;
        std::function<void(Texts&)> expect;  // applied to a patterned copy
    };
    const std::vector<Case> cases = {
        {"optional text given", OptionalText(&Texts::a, "xy"), true,
         [](Texts& t) { std::memcpy(t.a, "xy\0\0", 4); }},
        {"optional text null keeps", OptionalText(&Texts::a, nullptr), true, [](Texts&) {}},
        {"required texts all given", RequiredTexts(Text(&Texts::a, "abcdef"), Text(&Texts::b, "q")), true,
         [](Texts& t) {
             std::memcpy(t.a, "abc\0", 4);
             std::memcpy(t.b, "q\0\0\0\0\0", 6);
         }},
        {"required texts, second null: nothing written",
         RequiredTexts(Text(&Texts::a, "abc"), Text(&Texts::b, nullptr)), false, [](Texts&) {}},
        {"account, null password keeps it", Account(&Texts::a, &Texts::b, "u", nullptr), true,
         [](Texts& t) { std::memcpy(t.a, "u\0\0\0", 4); }},
        {"address, null texts keep, port written",
         Address(&Texts::a, &Texts::port, &Texts::b, nullptr, 0x1234, nullptr), true,
         [](Texts& t) { t.port = 0x1234; }},
        {"field value at an odd offset", FieldValue(&Texts::number, 0x01020304u), true,
         [](Texts& t) { t.number = 0x01020304u; }},
        {"GUID at an odd offset", FieldValue(&Texts::guid, MakeGuid(0xAB, 1, 2, 3)), true,
         [](Texts& t) { t.guid = MakeGuid(0xAB, 1, 2, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Texts actual = patternedTexts();
        Texts expected = patternedTexts();
        EXPECT_EQ(c.change(actual), c.result);
        c.expect(expected);
        EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(actual)), 0);
    }
}

TEST_F(ConfigMathodTest, WholeRecordsAndLinkReplacement) {
    EXPECT_FALSE(ConfigMathod::AppendNew<Rec>(nullptr, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE, [](Rec&) {}));
    ASSERT_TRUE(ConfigMathod::AppendNew<Rec>(
        &pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE, [](Rec& r) { r.value = 5; }, MakeGuid(8)));
    Rec expected{};
    expected.value = 5;
    ASSERT_EQ(items().size(), 1u);
    EXPECT_EQ(ReadHeader(items().front().pBuf).guid, MakeGuid(8));
    EXPECT_EQ(std::memcmp(items().front().pBuf + 32, &expected, sizeof(expected)), 0);

    pack.Clear();
    const Rec old = rec(1, 1), now = rec(1, 2);
    EXPECT_FALSE(
        ConfigMathod::ReplaceLink(static_cast<CWexlor*>(nullptr), ITEM_TYPE_LINK_CONTAIN, &old, now));
    EXPECT_TRUE(ConfigMathod::ReplaceLink(&pack, ITEM_TYPE_LINK_CONTAIN, &old, now));
    EXPECT_TRUE(
        ConfigMathod::ReplaceLink(&pack, ITEM_TYPE_LINK_CONTAIN, static_cast<const Rec*>(nullptr), now));
    std::vector<std::pair<u16, u32>> seen;
    for (const ConfigItem& item : items())
        seen.emplace_back(ReadHeader(item.pBuf).op, ReadU32(item.pBuf + 32 + offsetof(Rec, value)));
    EXPECT_EQ(seen, (std::vector<std::pair<u16, u32>>{
                        {ITEM_OP_DELETE, 1}, {ITEM_OP_CREATE, 2}, {ITEM_OP_CREATE, 2}}));
}

TEST(CopyText, AtMostAndFixedForms) {
    struct Case {
        const char* text;
        const char atMost3[8];  // CopyTextAtMost(field[8], 3, text)
        const char fixed[4];    // CopyFixed(field[4], text), no terminator
    };
    const Case cases[] = {
        {"abcdefgh", {'a', 'b', 'c'}, {'a', 'b', 'c', 'd'}},
        {"ab", {'a', 'b'}, {'a', 'b'}},
        {"abcd", {'a', 'b', 'c'}, {'a', 'b', 'c', 'd'}},
        {"", {}, {}},
        {nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        char atMost[8], fixed[4];
        std::memset(atMost, 'x', sizeof(atMost));
        std::memset(fixed, 'x', sizeof(fixed));
        ConfigMathod::CopyTextAtMost(atMost, 3, c.text);
        ConfigMathod::CopyFixed(fixed, c.text);
        EXPECT_EQ(std::memcmp(atMost, c.atMost3, sizeof(atMost)), 0);
        EXPECT_EQ(std::memcmp(fixed, c.fixed, sizeof(fixed)), 0);
    }
}

TEST(CopyText, BoundedAndNullSafe) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {{"abc", "abc"}, {"abcdefgh", "abcdefg"}, {"", ""}, {nullptr, ""}};
    for (const Case& c : cases) {
        char field[8];
        std::memset(field, 'x', sizeof(field));
        ConfigMathod::CopyText(field, c.text);
        EXPECT_STREQ(field, c.expected);
        for (size_t i = std::strlen(c.expected); i < sizeof(field); ++i) EXPECT_EQ(field[i], 0);
    }
}

}  // namespace

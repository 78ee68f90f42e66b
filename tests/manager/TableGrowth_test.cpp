// Calls that grow the package's tables (its entries, its type groups, its
// record index) while they cannot grow, as when memory runs out: each
// answers its failure value and throws nothing, the package keeps its
// bytes and finds what it found before, and ("Wexlor", 104) is reported.
// Then the lists the package hands out, and the exports, when an
// allocation of the standard containers throws.
#include "FailingAllocation.h"

#include "CascadePlatformMathod.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "PackageLimit.h"
#include "RecordTestSupport.h"
#include "SessionFixtures.h"
#include "WexlorApi.h"
#include "WexlorManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

constexpr u32 kLink = 522;  // 40-byte link records
constexpr u32 kArea = 518;
#pragma pack(push, 1)
struct Link40 {
    _GUID guid;
    u8 rest[24];
};
#pragma pack(pop)

// The entry table's first size: a package of this many items has a full
// table.
constexpr u32 kFull = 16;

// A serialized package of three items: a link, an item of a type the
// package does not hold, a link item of two records (112 bytes, an
// allocation of its own size). The links' second node is an area, which
// the compact reader keeps.
std::vector<u8> ThreeItems() {
    std::vector<u8> out(12);
    std::vector<u8> payloads;
    const auto add = [&](u32 type, u16 count, u32 recordSize, u32 first) {
        ConfigItemHeader h{};
        h.type = type;
        h.count = count;
        h.op = ITEM_OP_CREATE;
        h.recordSize = recordSize;
        h.dataLen = count * recordSize;
        const u8* head = reinterpret_cast<const u8*>(&h);
        out.insert(out.end(), head, head + sizeof(h));
        for (u16 r = 0; r < count; ++r) {
            std::vector<u8> record = testsupport::RecordBytes(MakeGuid(first + r), recordSize, 0);
            const u32 areaType = 131;
            std::memcpy(&record[36], &areaType, sizeof(areaType));
            payloads.insert(payloads.end(), record.begin(), record.end());
        }
    };
    add(kLink, 1, 40, 0x101);
    add(kArea, 1, 48, 0x102);
    add(kLink, 2, 40, 0x103);
    const u32 head[3] = {12, 3, 3};
    std::memcpy(out.data(), head, sizeof(head));
    out.insert(out.end(), payloads.begin(), payloads.end());
    return out;
}

class TableGrowthTest : public testsupport::HostSession {
protected:
    void SetUp() override {
        HostSession::SetUp();
        Fill();
    }
    // A new package of kFull links, its index built.
    void Fill() {
        WEXLOR_End(nullptr);
        WEXLOR_Begin();
        pack = g_wexlorManager.CheckPack();
        for (u32 n = 1; n <= kFull; ++n) ASSERT_TRUE(AppendLink(MakeGuid(n)));
        found.clear();
        for (u32 n = 1; n <= kFull; ++n) found.push_back(Find(MakeGuid(n)));
        before = Serialized(*pack);
        BASERT_JournalClear();
    }
    void TearDown() override {
        FailPackageGrowthForTest(0);
        HostSession::TearDown();
    }
    bool AppendLink(const _GUID& guid) {
        const Link40 record{guid, {}};
        return ConfigMathod::Append(pack, &record, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE);
    }
    u8* Find(const _GUID& guid) { return pack->FindRecord(kLink, guid, 40, nullptr); }
    u32 Count() {
        u32 total = 0, count = 0;
        pack->GetDataInfo(total, count);
        return count;
    }
    // The package as it was before the call.
    void ExpectUnchanged(const std::string& name) {
        EXPECT_EQ(Serialized(*pack), before) << name;
        EXPECT_EQ(Count(), kFull) << name;
        for (u32 n = 1; n <= kFull; ++n) EXPECT_EQ(Find(MakeGuid(n)), found[n - 1]) << name << " " << n;
        for (u32 n = 0x101; n <= 0x104; ++n) EXPECT_EQ(Find(MakeGuid(n)), nullptr) << name << " " << n;
        EXPECT_EQ(pack->FindRecord(kArea, MakeGuid(0x102), 16, nullptr), nullptr) << name;
    }

    CWexlor* pack = nullptr;
    std::vector<u8*> found;
    std::vector<u8> before;
};

// An item of `type` holding one 40-byte record of `guid`.
ConfigItem LinkItem(u32 type, const _GUID& guid) {
    ConfigItem item = ConfigMathod::NewItem(static_cast<ConfigItemType>(type), 1, 40, ITEM_OP_CREATE, 40, guid);
    std::memcpy(item.pBuf + 32, &guid, sizeof(guid));
    return item;
}

TEST_F(TableGrowthTest, CallsThatCannotGrowTheTablesAnswerTheirFailureAndLeaveThePackage) {
    const std::vector<u8> load = ThreeItems();
    const u8* bytes = load.data();
    const _GUID platform = MakeGuid(0x901), cgu = MakeGuid(0x43);
    testsupport::SeedStored(node::kCascadePlatform, Patterned<CascadePlatformRecord>(platform), "platform");
    for (u32 d = 1; d <= 3; ++d)
        testsupport::SeedStored(node::kDevice, Patterned<DeviceRecord>(MakeGuid(0xD0 + d)), "device", platform);
    const auto refusedItem = [&](u32 type) {
        ConfigItem item = LinkItem(type, MakeGuid(0x104));
        pack->AddItem(type, item);
        return item.pBuf == nullptr && item.nLen == 0;  // freed and nulled
    };

    struct Case {
        const char* name;
        u32 tables;         // PackageTable bits that cannot grow
        size_t failedSize;  // a nothrow new[] of this size fails (0: none)
        std::function<bool()> failed;
    };
    const std::vector<Case> cases = {
        {"AddItem, entry table full", kEntryTable, 0, [&] { return refusedItem(kLink); }},
        {"AddItem of a new type", kTypeGroups, 0, [&] { return refusedItem(kArea); }},
        {"checked LoadConfigData, entry table", kEntryTable, 0,
         [&] { return pack->LoadConfigData(bytes, load.size()) == -1; }},
        {"checked LoadConfigData, a new type after the first item", kTypeGroups, 0,
         [&] { return pack->LoadConfigData(bytes, load.size()) == -1; }},
        {"LoadConfigData, entry table", kEntryTable, 0, [&] { return pack->LoadConfigData(bytes) == -1; }},
        {"LoadConfigData, the last item", 0, 112, [&] { return pack->LoadConfigData(bytes) == -1; }},
        {"checked LoadCompactConfigData, entry table", kEntryTable, 0,
         [&] { return pack->LoadCompactConfigData(bytes, load.size()) == -1; }},
        {"LoadCompactConfigData, a new type after the first item", kTypeGroups, 0,
         [&] { return pack->LoadCompactConfigData(bytes) == -1; }},
        {"LoadCompactConfigData, the last item", 0, 112, [&] { return pack->LoadCompactConfigData(bytes) == -1; }},
        {"Clone", kEntryTable, 0,
         [&] {
             CWexlor* copy = pack->Clone();
             delete copy;
             return copy == nullptr;
         }},
        {"WEXLOR_GetConfigData into a package", kEntryTable, 0,
         [&] {
             CWexlor out;
             u32 total = 1, count = 1;
             out.GetDataInfo(total, count);
             return !WEXLOR_GetConfigData(out) && out.GetDataInfo(total, count) == 0 && count == 0;
         }},
        {"WEXLOR_GetConfigData serialized", 0, 12 + 72 * kFull,
         [&] {
             int length = -1;
             return WEXLOR_GetConfigData(length) == nullptr && length == 0;
         }},
        {"WEXLOR_CreateArea_Ex", kTypeGroups, 0, [&] { return WEXLOR_CreateArea_Ex("area", GUID_NULL) == GUID_NULL; }},
        {"WEXLOR_SetCascadePlatformCGU, all its links", kEntryTable, 0,
         [&] { return !WEXLOR_SetCascadePlatformCGU(platform, cgu); }},
    };
    for (const Case& c : cases) {
        Fill();
        bool failed = false;
        {
            FailPackageGrowthForTest(c.tables);
            const FailingAllocation failing(c.failedSize);
            EXPECT_NO_THROW(failed = c.failed()) << c.name;
            FailPackageGrowthForTest(0);
        }
        EXPECT_TRUE(failed) << c.name;
        EXPECT_EQ(Reports(), (ReportList{{"Wexlor", 104}})) << c.name;
        ExpectUnchanged(c.name);
    }
    // The same calls go through once the tables grow again.
    Fill();
    EXPECT_EQ(pack->LoadConfigData(bytes, load.size()), 0);
    EXPECT_EQ(pack->LoadCompactConfigData(bytes), 0);
    EXPECT_TRUE(WEXLOR_SetCascadePlatformCGU(platform, cgu));
    EXPECT_NE(Find(MakeGuid(0x104)), nullptr);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TableGrowthTest, AnAppendTheIndexCannotGrowForGoesInAndLookupsStillFindEveryRecord) {
    FailPackageGrowthForTest(kRecordIndex);
    constexpr u32 kMore = 64;  // past the index's first table
    for (u32 n = 0x101; n < 0x101 + kMore; ++n) EXPECT_TRUE(AppendLink(MakeGuid(n)));
    for (u32 n = 1; n <= kFull; ++n) EXPECT_EQ(Find(MakeGuid(n)), found[n - 1]) << n;
    for (u32 n = 0x101; n < 0x101 + kMore; ++n) {
        const _GUID guid = MakeGuid(n);
        const u8* record = Find(guid);
        ASSERT_NE(record, nullptr) << n;
        EXPECT_EQ(std::memcmp(record, &guid, sizeof(guid)), 0) << n;
    }
    const u32 types[] = {kArea, kLink};
    u32 type = 0, recordSize = 0;
    EXPECT_EQ(pack->FindFirstRecordOfTypes(types, 2, MakeGuid(3), &type, &recordSize), found[2]);
    EXPECT_EQ(type, kLink);
    EXPECT_EQ(recordSize, 40u);
    EXPECT_EQ(pack->FindFirstRecordOfTypes(types, 2, MakeGuid(0x999), &type, &recordSize), nullptr);
    EXPECT_EQ(Count(), kFull + kMore);
    EXPECT_TRUE(Reports().empty());
    // Built again once it can grow.
    FailPackageGrowthForTest(0);
    EXPECT_EQ(Find(MakeGuid(2)), found[1]);
    EXPECT_NE(Find(MakeGuid(0x100 + kMore)), nullptr);
}

TEST_F(TableGrowthTest, ItemListsWhoseMemoryCannotBeHadLeaveTheirListAsItWas) {
    if (!FailingNew::Armed()) GTEST_SKIP() << "the sanitizer runtime owns operator new";
    const ConfigItem marker{nullptr, 7};
    const std::set<u16> links{kLink};
    struct Case {
        const char* name;
        std::function<bool(std::list<ConfigItem>&)> failed;
    };
    const std::vector<Case> cases = {
        {"GetItemList", [&](std::list<ConfigItem>& out) { return pack->GetItemList(out) == -1; }},
        {"GetItemsByType",
         [&](std::list<ConfigItem>& out) {
             pack->GetItemsByType(kLink, out);
             return true;
         }},
        {"GetItemsByTypes",
         [&](std::list<ConfigItem>& out) { return pack->GetItemsByTypes(links, out) == -1; }},
    };
    for (const Case& c : cases) {
        BASERT_JournalClear();
        std::list<ConfigItem> out{marker};
        bool failed = false;
        {
            const FailingNew failing(1);
            EXPECT_NO_THROW(failed = c.failed(out)) << c.name;
            EXPECT_EQ(failing.Failed(), 1u) << c.name;
        }
        EXPECT_TRUE(failed) << c.name;
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_EQ(out.front().nLen, 7) << c.name;
        EXPECT_EQ(Reports(), (ReportList{{"Wexlor", 104}})) << c.name;
        // Whole once the memory is there.
        out.clear();
        c.failed(out);
        EXPECT_EQ(out.size(), kFull) << c.name;
    }
    ExpectUnchanged("lists");
}

TEST_F(TableGrowthTest, AnExportWhoseOwnAllocationThrowsAnswersItsFailureValue) {
    if (!FailingNew::Armed()) GTEST_SKIP() << "the sanitizer runtime owns operator new";
    const _GUID platform = MakeGuid(0x901), device = MakeGuid(0xD1), cgu = MakeGuid(0x43);
    testsupport::SeedStored(node::kCascadePlatform, Patterned<CascadePlatformRecord>(platform), "platform");
    testsupport::SeedStored(node::kDevice, Patterned<DeviceRecord>(device), "device", platform);
    struct Case {
        const char* name;
        std::function<bool()> failed;  // the call's failure value
    };
    const std::vector<Case> cases = {
        {"WEXLOR_SetCascadePlatformCGU", [&] { return !WEXLOR_SetCascadePlatformCGU(platform, cgu); }},
        {"WEXLOR_SetCascadePlatformName", [&] { return !WEXLOR_SetCascadePlatformName(platform, "renamed"); }},
        {"WEXLOR_SetDeviceName", [&] { return !WEXLOR_SetDeviceName(device, "renamed"); }},
        {"WEXLOR_CreateDevice", [&] { return WEXLOR_CreateDevice("new", 1, GUID_NULL) == GUID_NULL; }},
        {"WEXLOR_DeleteDevice", [&] { return !WEXLOR_DeleteDevice(device); }},
    };
    for (const Case& c : cases) {
        Fill();
        bool failed = false;
        u32 thrown = 0;
        {
            const FailingNew failing(1);
            EXPECT_NO_THROW(failed = c.failed()) << c.name;
            thrown = failing.Failed();
        }
        ASSERT_EQ(thrown, 1u) << c.name << ": the call allocates nothing that throws";
        EXPECT_TRUE(failed) << c.name;
        EXPECT_EQ(Reports(), (ReportList{{"Wexlor", 104}})) << c.name;
        // The same call goes through once the memory is there.
        Fill();
        EXPECT_FALSE(c.failed()) << c.name;
    }
}

}  // namespace

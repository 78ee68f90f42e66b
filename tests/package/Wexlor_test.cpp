/*
 * Exercises the CWexlor package: items are appended, serialized, loaded back, searched, copied and
 * removed, and the results are compared byte by byte. The serialized form is a 12-byte head, then
 * the 32-byte headers of all items, then their record data in the same order. In memory each item
 * instead keeps its header and data together in one buffer, with the data at offset 32. The tests
 * therefore use two kinds of offsets, depending on whether they read a serialized buffer or an
 * item's pBuf. Refusals are checked twice over, by the answer or report and by the package
 * contents staying as they were.
 */
#include "Wexlor.h"

#include "ConfigMathod.h"
#include "RecordTestSupport.h"
#include "SessionFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;
using testsupport::ReadU32;
using testsupport::Reports;
using testsupport::Serialized;

namespace {

#pragma pack(push, 1)
// With packing of 1 the size is exactly 16 + 256 + 8704 = 8976 bytes; 272 is the GUID and the name
// together.
struct DeviceSized {
    _GUID guid;
    char name[256];
    u8 rest[8976 - 272];
};
// 20 bytes, with the GUID first and the value at offset 16. Many offsets below rest on this size.
struct Small {
    _GUID guid;
    u32 value;
};
#pragma pack(pop)
WEXLOR_RECORD_SIZE(DeviceSized, ITEM_TYPE_DEVICE);

// Appends one zero-filled record that carries only its GUID. The header GUID is a separate
// argument and stays null unless given, which is what RemoveGuidItems goes by. Record needs a guid
// member.
template <class Record>
void add(CWexlor& pack, ConfigItemType type, const _GUID& guid, u16 op = ITEM_OP_CREATE,
         const _GUID& headerGuid = GUID_NULL) {
    Record r{};
    r.guid = guid;
    ConfigMathod::Append(&pack, &r, type, op, headerGuid);
}

class PackageTest : public testsupport::StoreFixture {};

TEST_F(PackageTest, EmptyPackageHasNoSerializedForm) {
    CWexlor pack;
    u8 marker = 0;
    // Points at a local so that the test can tell an untouched pointer from one set to null or to
    // a new buffer.
    u8* buf = &marker;
    EXPECT_EQ(pack.GetConfigData(buf), 0);
    EXPECT_EQ(buf, &marker);
    u32 total = 9, count = 9;
    pack.GetDataInfo(total, count);
    EXPECT_EQ(total, 0u);
    EXPECT_EQ(count, 0u);
}

TEST_F(PackageTest, OneDeviceItemLayout) {
    CWexlor pack;
    add<DeviceSized>(pack, ITEM_TYPE_DEVICE, MakeGuid(7, 8, 9, 10));
    std::vector<u8> bytes = Serialized(pack);
    ASSERT_EQ(bytes.size(), 12u + 32u + 8976u);
    // The head is three u32 values; the second, at offset 4, is the number of items.
    EXPECT_EQ(ReadU32(&bytes[0]), 12u);
    EXPECT_EQ(ReadU32(&bytes[4]), 1u);
    EXPECT_EQ(ReadU32(&bytes[8]), 3u);
    ConfigItemHeader h = ReadHeader(&bytes[12]);
    EXPECT_TRUE(testsupport::IsOneRecord(h, 513u, ITEM_OP_CREATE, 8976u));
    _GUID at44;
    std::memcpy(&at44, &bytes[44], 16);
    EXPECT_EQ(at44, MakeGuid(7, 8, 9, 10));
    // The length covers header and data but not the 12-byte head: 9008 here against 9020
    // serialized bytes.
    EXPECT_EQ(pack.GetConfigDataLen(), 32 + 8976);
}

TEST_F(PackageTest, ItemsSerializeInInsertionOrderAndGroupByType) {
    CWexlor pack;
    add<Small>(pack, ITEM_TYPE_AREA, MakeGuid(1));
    add<Small>(pack, ITEM_TYPE_USER, MakeGuid(2));
    add<Small>(pack, ITEM_TYPE_AREA, MakeGuid(3));
    std::vector<u8> bytes = Serialized(pack);
    ASSERT_EQ(bytes.size(), 12u + 3 * 32u + 3 * sizeof(Small));
    const u32 types[] = {518, 1281, 518};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ReadHeader(&bytes[12 + 32 * i]).type, types[i]);
        // The data starts after the head and three headers, at 12 + 96 = 108, so the records lie
        // at 108, 128 and 148. The first u32 of a record is the first argument of MakeGuid, which
        // identifies the item.
        EXPECT_EQ(ReadU32(&bytes[12 + 96 + sizeof(Small) * i]), static_cast<u32>(i + 1));
    }
    std::list<ConfigItem> areas;
    pack.GetItemsByType(ITEM_TYPE_AREA, areas);
    ASSERT_EQ(areas.size(), 2u);
    // Within the group of one type the insertion order is kept, so the last area is the one added
    // third. Offset 32 skips the header in the item's own buffer.
    EXPECT_EQ(ReadU32(areas.back().pBuf + 32), 3u);

    std::list<ConfigItem> both;
    pack.GetItemsByTypes({1281, 518}, both);  // ascending type order
    ASSERT_EQ(both.size(), 3u);
    // The user type was named first in the request but comes last in the result, as 518 is below
    // 1281.
    EXPECT_EQ(ReadHeader(both.back().pBuf).type, 1281u);

    // The list starts with a leftover null entry, which must not be counted in the answer.
    std::list<ConfigItem> all{ConfigItem{nullptr, 0}};
    EXPECT_EQ(pack.GetItemList(all), 3);
}

TEST_F(PackageTest, CopiesAreIndependent) {
    CWexlor source;
    add<Small>(source, ITEM_TYPE_AREA, MakeGuid(1));
    add<DeviceSized>(source, ITEM_TYPE_DEVICE, MakeGuid(2));
    const std::vector<u8> expected = Serialized(source);

    CWexlor assigned;
    add<Small>(assigned, ITEM_TYPE_USER, MakeGuid(99));  // replaced by the assignment
    assigned = source;
    auto constructed = std::make_unique<CWexlor>(source);
    std::unique_ptr<CWexlor> cloned(source.Clone());
    // Clearing the source before the comparisons shows that no copy still depends on the source's
    // buffers.
    source.Clear();
    EXPECT_TRUE(Serialized(source).empty());
    EXPECT_EQ(Serialized(assigned), expected);
    EXPECT_EQ(Serialized(*constructed), expected);
    EXPECT_EQ(Serialized(*cloned), expected);

    // An assignment that emptied its target before reading the source would lose everything here.
    assigned = assigned;  // self-assignment
    EXPECT_EQ(Serialized(assigned), expected);
}

TEST_F(PackageTest, LoadOfOwnFormSerializesIdentically) {
    CWexlor pack;
    add<Small>(pack, ITEM_TYPE_AREA, MakeGuid(1));
    add<DeviceSized>(pack, ITEM_TYPE_DEVICE, MakeGuid(2), ITEM_OP_MODIFY, MakeGuid(5));
    const std::vector<u8> bytes = Serialized(pack);

    CWexlor unchecked;
    // This overload is given no length, so it has to rely on the counts and lengths inside the
    // buffer. Only a buffer known to be well formed may go to it.
    EXPECT_EQ(unchecked.LoadConfigData(bytes.data()), 0);
    EXPECT_EQ(Serialized(unchecked), bytes);

    CWexlor checked;
    EXPECT_EQ(checked.LoadConfigData(bytes.data(), bytes.size()), 0);
    EXPECT_EQ(Serialized(checked), bytes);
    // Equal bytes show only the overall order; this lookup shows that loading also fills the
    // grouping by type.
    std::list<ConfigItem> devices;
    checked.GetItemsByType(ITEM_TYPE_DEVICE, devices);
    EXPECT_EQ(devices.size(), 1u);
}

TEST_F(PackageTest, FindRecordRefusesRecordsSmallerThanAsked) {
    CWexlor source;
    add<Small>(source, ITEM_TYPE_USER, MakeGuid(1));
    add<Small>(source, ITEM_TYPE_USER, MakeGuid(2), ITEM_OP_DELETE);
    const std::vector<u8> bytes = Serialized(source);
    CWexlor pack;
    ASSERT_EQ(pack.LoadConfigData(bytes.data(), bytes.size()), 0);

    bool inDelete = true;
    // The stored record has 20 bytes, so a caller asking for 560 would read past its end if it got
    // the pointer.
    EXPECT_EQ(pack.FindRecord(ITEM_TYPE_USER, MakeGuid(1), 560, &inDelete), nullptr);
    EXPECT_EQ(pack.FindRecord(ITEM_TYPE_USER, MakeGuid(2), sizeof(Small) + 1, &inDelete), nullptr);
    u8* found = pack.FindRecord(ITEM_TYPE_USER, MakeGuid(2), sizeof(Small), &inDelete);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(inDelete);
    // The pointer leads to the record itself and not to the item header, so the GUID can be read
    // at offset 0.
    EXPECT_EQ(ReadU32(found), 2u);
    // The first record of a node decides, even when a later one is large
    // enough.
    add<DeviceSized>(pack, ITEM_TYPE_USER, MakeGuid(1));
    EXPECT_EQ(pack.FindRecord(ITEM_TYPE_USER, MakeGuid(1), 560, &inDelete), nullptr);
}

// Each case corrupts a valid two-item buffer; the checked loader refuses it
// and leaves the package as it was.
struct BadBuffer {
    const char* what;
    // Edits the serialized bytes in place and may also shorten them.
    void (*corrupt)(std::vector<u8>&);
};

// GoogleTest finds this by argument lookup and prints the case by its description instead of
// dumping the struct's bytes.
void PrintTo(const BadBuffer& b, std::ostream* os) { *os << b.what; }

class CheckedLoaderTest : public PackageTest, public ::testing::WithParamInterface<BadBuffer> {};

TEST_P(CheckedLoaderTest, RefusesAndLeavesPackageUnchanged) {
    CWexlor source;
    add<Small>(source, ITEM_TYPE_AREA, MakeGuid(1));
    add<Small>(source, ITEM_TYPE_USER, MakeGuid(2));
    std::vector<u8> bytes = Serialized(source);
    GetParam().corrupt(bytes);

    CWexlor pack;
    add<Small>(pack, ITEM_TYPE_SCHEDULE, MakeGuid(42));
    // The package is given an unrelated item first, so a loader that clears or partly fills it
    // before refusing would change these bytes.
    const std::vector<u8> before = Serialized(pack);
    EXPECT_EQ(pack.LoadConfigData(bytes.data(), bytes.size()), -1) << GetParam().what;
    EXPECT_EQ(Serialized(pack), before) << GetParam().what;
}

// Copies with memcpy, so the offset needs no alignment. The four bytes from at onward must exist.
void setU32(std::vector<u8>& b, size_t at, u32 v) { std::memcpy(&b[at], &v, 4); }

// The valid buffer has 12 + 64 + 40 = 116 bytes, with item headers at 12 and 44. Inside a header
// the record count is at 4, the record size at 8 and the data length at 12. A count of 3 puts the
// end of the headers at 108, still inside the buffer, but the first two items' data would then
// reach 148. The length 0xFFFFFFF0 catches 32-bit sums: the second item's data starts at 96, and
// 96 + 0xFFFFFFF0 wraps to 80, which looks as if it fits.
INSTANTIATE_TEST_SUITE_P(
    Corruptions, CheckedLoaderTest,
    ::testing::Values(BadBuffer{"shorter than the head", [](std::vector<u8>& b) { b.resize(11); }},
                      BadBuffer{"count past the headers", [](std::vector<u8>& b) { setU32(b, 4, 3); }},
                      BadBuffer{"huge count", [](std::vector<u8>& b) { setU32(b, 4, 0xFFFFFFFF); }},
                      BadBuffer{"truncated payload", [](std::vector<u8>& b) { b.pop_back(); }},
                      BadBuffer{"data length past the end",
                                [](std::vector<u8>& b) { setU32(b, 12 + 32 + 12, 0xFFFFFFF0); }},
                      BadBuffer{"records larger than the data",
                                [](std::vector<u8>& b) { setU32(b, 12 + 8, 4096); }},
                      BadBuffer{"count of records past the data", [](std::vector<u8>& b) { b[12 + 4] = 9; }}),
    [](const ::testing::TestParamInfo<BadBuffer>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name and wants
        // each name once, so "huge count" becomes "huge_count". New descriptions must stay
        // distinct after this replacement.
        std::string name = info.param.what;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST_F(PackageTest, CheckedLoaderRefusesNull) {
    CWexlor pack;
    EXPECT_EQ(pack.LoadConfigData(nullptr, 100), -1);
}

TEST_F(PackageTest, RemovalOperations) {
    CWexlor pack;
    add<Small>(pack, ITEM_TYPE_AREA, MakeGuid(1));
    add<Small>(pack, ITEM_TYPE_USER, MakeGuid(2), ITEM_OP_CREATE, MakeGuid(2));
    add<Small>(pack, ITEM_TYPE_AREA, MakeGuid(3), ITEM_OP_CREATE, MakeGuid(3));
    const std::vector<u8> before = Serialized(pack);

    pack.RemoveTypes({0x0777});  // absent type: nothing changes
    EXPECT_EQ(Serialized(pack), before);

    // The header GUID decides, not the one in the record: the first item has record GUID 1 but a
    // null header GUID, and it is the one that stays.
    pack.RemoveGuidItems();
    std::list<ConfigItem> items;
    EXPECT_EQ(pack.GetItemList(items), 1);
    EXPECT_EQ(ReadU32(items.front().pBuf + 32), 1u);
    std::list<ConfigItem> users;
    // The lookup by type must forget the removed item as well as the overall list does.
    pack.GetItemsByType(ITEM_TYPE_USER, users);
    EXPECT_TRUE(users.empty());

    pack.RemoveTypes({ITEM_TYPE_AREA});
    std::list<ConfigItem> areas;
    pack.GetItemsByType(ITEM_TYPE_AREA, areas);
    EXPECT_TRUE(areas.empty());
    EXPECT_EQ(pack.GetConfigDataLen(), 0);
}

TEST_F(PackageTest, RemoveItemFreesOneItemAndNullsTheCallersItem) {
    CWexlor pack;
    add<Small>(pack, ITEM_TYPE_AREA, MakeGuid(1));
    add<Small>(pack, ITEM_TYPE_AREA, MakeGuid(2));
    std::list<ConfigItem> areas;
    pack.GetItemsByType(ITEM_TYPE_AREA, areas);
    // A copy of the list entry. RemoveItem nulls only the item it is handed, so areas.front()
    // keeps the old pointer and must not be read afterwards.
    ConfigItem first = areas.front();
    EXPECT_EQ(pack.RemoveItem(first), 1);
    EXPECT_EQ(first.pBuf, nullptr);
    EXPECT_EQ(first.nLen, 0);
    std::vector<u8> bytes = Serialized(pack);
    ASSERT_EQ(ReadU32(&bytes[4]), 1u);
    EXPECT_EQ(ReadU32(&bytes[12 + 32]), 2u);
}

TEST_F(PackageTest, AddItemRefusesInconsistentItems) {
    CWexlor pack;
    ConfigItem shortItem = ConfigMathod::NewItem(ITEM_TYPE_AREA, 1, 20, 2, 20, GUID_NULL);
    shortItem.nLen -= 1;  // disagrees with the header's data length
    pack.AddItem(ITEM_TYPE_AREA, shortItem);
    ConfigItem wrongType = ConfigMathod::NewItem(ITEM_TYPE_AREA, 1, 20, 2, 20, GUID_NULL);
    pack.AddItem(ITEM_TYPE_USER, wrongType);
    ConfigItem none{nullptr, 0};
    pack.AddItem(ITEM_TYPE_USER, none);
    EXPECT_EQ(pack.GetConfigDataLen(), 0);
    // In call order: 101 for the length that disagrees with the header, 102 for the type that
    // differs from the header's, and 101 again for the null buffer.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Wexlor", 101}, {"Wexlor", 102}, {"Wexlor", 101}};
    EXPECT_EQ(Reports(), expected);
}

TEST_F(PackageTest, AddRecordAddsOneCreateItem) {
    CWexlor pack;
    Small r{MakeGuid(4), 77};
    EXPECT_EQ(pack.AddRecord(nullptr, ITEM_TYPE_AREA, sizeof(r), &r), 1);
    // A null record also answers 1, yet adds nothing: the item count read below is still 1.
    EXPECT_EQ(pack.AddRecord(nullptr, ITEM_TYPE_AREA, sizeof(r), nullptr), 1);
    std::vector<u8> bytes = Serialized(pack);
    ASSERT_EQ(ReadU32(&bytes[4]), 1u);
    ConfigItemHeader h = ReadHeader(&bytes[12]);
    EXPECT_EQ(h.op, ITEM_OP_CREATE);
    EXPECT_EQ(h.recordSize, sizeof(r));
    EXPECT_EQ(ReadU32(&bytes[12 + 32 + 16]), 77u);
}

TEST_F(PackageTest, AppendPastInt32MaxIsRefused) {
    // Two items of 1.1 GB each: the buffers are never touched past the
    // header, so this costs address space, not memory.
    constexpr u32 big = 1100u * 1000u * 1000u;
    CWexlor pack;
    for (int i = 0; i < 2; ++i) {
        // The array is left uninitialized on purpose; a value-initializing new would write to
        // every page. The length 1,100,000,032 fits an i32 for one item, while two of them make
        // 2,200,000,064, above the limit of 2,147,483,647.
        ConfigItem item{new u8[32 + static_cast<size_t>(big)], static_cast<i32>(32 + big)};
        ConfigItemHeader h{};
        h.type = ITEM_TYPE_ALGORITHM;
        // Has to equal nLen - 32, or the item would be refused for its length before the total is
        // looked at.
        h.dataLen = big;
        std::memcpy(item.pBuf, &h, sizeof(h));
        pack.AddItem(ITEM_TYPE_ALGORITHM, item);  // the second is freed
    }
    EXPECT_EQ(Reports(), (testsupport::ReportList{{"Wexlor", 103}}));
    EXPECT_EQ(pack.GetConfigDataLen(), static_cast<i32>(32 + big));
    u32 total = 0, count = 0;
    pack.GetDataInfo(total, count);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(total, 32u + big);
}

TEST_F(PackageTest, ReleaseBufferAndHook) {
    CWexlor pack;
    u8* buf = new u8[4];
    // Takes the pointer by reference and sets it to null, which makes the repeated call below
    // harmless.
    pack.ReleaseBuffer(buf);
    EXPECT_EQ(buf, nullptr);
    pack.ReleaseBuffer(buf);  // null stays null
    EXPECT_EQ(pack.UnimplementedHook(nullptr, 0, nullptr, nullptr), -1);
}

}  // namespace

/*
 * Builds config items by hand, feeds them to a CWexlorPackIndex and looks records up by item type
 * and GUID. A hit is compared with the item's own buffer pointer and with the byte offset of the
 * record in it, so the tests also pin that the index refers to the caller's buffer and does not
 * copy it. The owners of those buffers therefore have to stay alive while lookups are made.
 * Records follow a 32-byte header and are 20 bytes long, which puts the first at offset 32 and the
 * second at 52.
 */
#include "PackIndex.h"

#include "ConfigMathod.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using testsupport::MakeGuid;

namespace {

// Items built by hand: records of 20 bytes, the GUID first.
struct OwnedItem {
    ConfigItem item;
    explicit OwnedItem(u32 type, u16 op, const std::vector<_GUID>& guids) {
        item = ConfigMathod::NewItem(static_cast<ConfigItemType>(type), static_cast<u16>(guids.size()), 20,
                                     op, 20 * guids.size(), GUID_NULL);
        // Only the 16 GUID bytes at the front of a record are written; the 4 bytes after them play
        // no part in these tests.
        for (size_t i = 0; i < guids.size(); ++i) std::memcpy(item.pBuf + 32 + 20 * i, &guids[i], 16);
    }
    ~OwnedItem() { delete[] item.pBuf; }
};

TEST(PackIndex, FirstRecordWinsAcrossGrowth) {
    CWexlorPackIndex index;
    std::vector<std::unique_ptr<OwnedItem>> items;
    for (u32 i = 0; i < 5000; ++i) {
        // Held by pointer, so growth of the vector leaves the OwnedItem objects in place; a copied
        // one would delete the same buffer a second time.
        items.push_back(std::make_unique<OwnedItem>(518, ITEM_OP_CREATE, std::vector<_GUID>{MakeGuid(i)}));
        index.AddItem(items.back()->item);
    }
    // Were the later record to replace the first, Find for GUID 7 would give this buffer and a
    // delete flag. The size check also shows that a repeated key adds no entry.
    OwnedItem later(518, ITEM_OP_DELETE, {MakeGuid(7)});  // same key again
    index.AddItem(later.item);
    EXPECT_EQ(index.Size(), 5000u);
    for (u32 i = 0; i < 5000; i += 499) {
        CWexlorPackIndex::Hit hit = index.Find(518, MakeGuid(i));
        ASSERT_EQ(hit.item, items[i]->item.pBuf) << i;
        EXPECT_EQ(hit.offset, 32u);
        EXPECT_FALSE(hit.inDeleteItem);
    }
    EXPECT_EQ(index.Find(518, MakeGuid(5000)).item, nullptr);
}

TEST(PackIndex, KeysAreTypeAndGuid) {
    CWexlorPackIndex index;
    OwnedItem area(518, ITEM_OP_DELETE, {MakeGuid(1), MakeGuid(2)});
    OwnedItem far(0x01000207, ITEM_OP_CREATE, {MakeGuid(1)});  // differs above bit 24
    index.AddItem(area.item);
    index.AddItem(far.item);
    CWexlorPackIndex::Hit second = index.Find(518, MakeGuid(2));
    EXPECT_EQ(second.item, area.item.pBuf);
    EXPECT_EQ(second.offset, 32u + 20u);
    EXPECT_TRUE(second.inDeleteItem);
    EXPECT_EQ(index.Find(0x01000207, MakeGuid(1)).item, far.item.pBuf);
    // A key that kept only the low 24 bits of the type would store 0x01000207 as 0x207 and give a
    // hit here.
    EXPECT_EQ(index.Find(0x207, MakeGuid(1)).item, nullptr);
    index.Clear();
    EXPECT_EQ(index.Find(518, MakeGuid(1)).item, nullptr);
}

TEST(PackIndex, SkipsRecordsThatDoNotFit) {
    CWexlorPackIndex index;
    OwnedItem item(518, ITEM_OP_CREATE, {MakeGuid(1), MakeGuid(2)});
    // The buffer was 32 + 40 = 72 bytes long. At 71 the first record, bytes 32 to 51, still fits,
    // while the second would need bytes 52 to 71.
    item.item.nLen -= 1;  // the second record is cut short
    index.AddItem(item.item);
    EXPECT_NE(index.Find(518, MakeGuid(1)).item, nullptr);
    EXPECT_EQ(index.Find(518, MakeGuid(2)).item, nullptr);
}

}  // namespace

namespace {

// One walk over several item types: the record that came first in
// insertion order among the types asked, with its type and record size.
TEST(PackIndex, FirstOfTypesIsTheEarliestAmongTheTypesAsked) {
    CWexlorPackIndex index;
    OwnedItem user(1281, ITEM_OP_CREATE, {MakeGuid(9)});
    OwnedItem area(518, ITEM_OP_DELETE, {MakeGuid(2), MakeGuid(1)});
    OwnedItem device(513, ITEM_OP_CREATE, {MakeGuid(1)});
    for (const OwnedItem* item : {&user, &area, &device}) index.AddItem(item->item);
    const u32 types[] = {513, 518};
    // Insertion order decides, not the order of the types array: 513 is listed first, but the area
    // item went in before the device item. Its match is its second record, hence offset 52.
    CWexlorPackIndex::Hit hit = index.FindFirstOfTypes(types, 2, MakeGuid(1));
    EXPECT_EQ(hit.item, area.item.pBuf);
    EXPECT_EQ(hit.offset, 32u + 20u);
    EXPECT_EQ(hit.type, 518u);
    EXPECT_EQ(hit.recordSize, 20u);
    EXPECT_TRUE(hit.inDeleteItem);
    // With a count of 1 only type 513 is asked for, so the earlier area record no longer hides the
    // device.
    EXPECT_EQ(index.FindFirstOfTypes(types + 0, 1, MakeGuid(1)).item, device.item.pBuf);
    EXPECT_EQ(index.FindFirstOfTypes(types, 2, MakeGuid(9)).item, nullptr);  // a user is not asked for
    EXPECT_EQ(index.FindFirstOfTypes(types, 0, MakeGuid(1)).item, nullptr);
}

}  // namespace

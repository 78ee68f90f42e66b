// CWexlorPackIndex: where the first record of each (item type, GUID) lies in
// a package. An open-addressing table with linear probing, at most three
// quarters full; entries are never removed one by one (the package rebuilds
// the index instead).
#ifndef WEXLOR_PACK_INDEX_H
#define WEXLOR_PACK_INDEX_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

#include <vector>

class CWexlorPackIndex {
public:
    struct Hit {
        u8* item;           // item buffer
        u32 offset;         // offset of the record in it
        bool inDeleteItem;  // the item's op is ITEM_OP_DELETE
    };

    // Indexes every whole record of `item` whose key is not yet present
    // (the first record in insertion order wins).
    void AddItem(const ConfigItem& item);
    // Null item when absent.
    Hit Find(u32 type, const _GUID& guid) const;
    void Clear();
    size_t Size() const { return m_size; }

private:
    // 32 bytes: two slots to a cache line. Offsets stay below 2^31 (items
    // are at most INT32_MAX bytes), so the top bit marks delete items.
    struct Slot {
        _GUID guid;
        u8* item;  // null: empty slot
        u32 type;
        u32 offsetDel;
    };

    static size_t HashOf(u32 type, const _GUID& guid);
    void Insert(u32 type, const _GUID& guid, u8* item, u32 offsetDel);
    void Grow();

    std::vector<Slot> m_slots;  // size is zero or a power of two
    size_t m_size = 0;
};

#endif

// CWexlorPackIndex: where the first record of each (item type, GUID) lies in
// a package. One open-addressing table of 32-byte slots, two to a cache
// line, each holding all that a look-up checks (the GUID's hash, the item
// type, the record's place, its item's record size and whether that item
// is a delete item), so that a hit reads the slot's line and the record,
// whose first 16 bytes (its GUID) confirm the match. Entries are never
// removed one by one: the package rebuilds the index.
#ifndef WEXLOR_PACK_INDEX_H
#define WEXLOR_PACK_INDEX_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlorPackIndex {
public:
    struct Hit {
        u8* item;           // item buffer, null when absent
        u32 offset;         // offset of the record in it
        bool inDeleteItem;  // the item's op is ITEM_OP_DELETE
        size_t order;       // insertion order among the indexed records
        u32 recordSize;     // the item's record size
        u32 type;           // the item's type
    };

    CWexlorPackIndex() = default;
    CWexlorPackIndex(const CWexlorPackIndex&) = delete;
    CWexlorPackIndex& operator=(const CWexlorPackIndex&) = delete;
    ~CWexlorPackIndex();

    // Indexes every whole record of `item` whose key is not yet present
    // (the first record in insertion order wins); false, with nothing
    // indexed, when the table cannot grow to hold them.
    bool AddItem(const ConfigItem& item);
    Hit Find(u32 type, const _GUID& guid) const;
    // The hit that came first in insertion order among the `count` item
    // types at `types`; one walk of the GUID's probe run.
    Hit FindFirstOfTypes(const u32* types, size_t count, const _GUID& guid) const;
    void Clear();
    size_t Size() const { return m_size; }

private:
    struct Slot;

    static u64 HashOf(const _GUID& guid);
    void Insert(u32 type, u8* record, u32 offset, u32 sizeDel);
    // Room for `records` in all, at most half full; false (the table as it
    // was) when the memory cannot be had.
    bool Grow(size_t records);

    // Capacity zero or a power of two, at most half full. A slot's home is
    // its GUID's hash, whatever the item type, so the records of one node
    // under several item types share one probe run.
    Slot* m_slots = nullptr;
    size_t m_capacity = 0;
    size_t m_size = 0;
};

#endif

// CWexlorPackIndex: where the first record of each (item type, GUID) lies in
// a package. The entries are kept densely in insertion order; a small
// open-addressing table of (fingerprint, entry number) slots finds them.
// Entries are never removed one by one: the package rebuilds the index.
#ifndef WEXLOR_PACK_INDEX_H
#define WEXLOR_PACK_INDEX_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

#include <cstddef>
#include <vector>

class CWexlorPackIndex {
public:
    struct Hit {
        u8* item;           // item buffer, null when absent
        u32 offset;         // offset of the record in it
        bool inDeleteItem;  // the item's op is ITEM_OP_DELETE
        size_t order;       // insertion order among the indexed records
    };

    // Indexes every whole record of `item` whose key is not yet present
    // (the first record in insertion order wins).
    void AddItem(const ConfigItem& item);
    Hit Find(u32 type, const _GUID& guid) const;
    void Clear();
    size_t Size() const { return m_entries.size(); }

private:
    struct Entry {
        _GUID guid;
        u32 type;
        u32 offsetDel;  // record offset; the top bit marks delete items
        u8* item;
    };

    static u64 HashOf(u32 type, const _GUID& guid);
    // The slot holding the key, or the empty slot where it would go.
    size_t Probe(u32 type, const _GUID& guid, u64 hash) const;
    void Insert(u32 type, const _GUID& guid, u8* item, u32 offsetDel);
    void Grow();

    std::vector<Entry> m_entries;  // insertion order
    // Slot: fingerprint (high 32 bits of the hash) << 32 | entry number + 1;
    // 0 is empty. Size zero or a power of two, at most four fifths full.
    std::vector<u64> m_slots;
};

#endif

// CWexlor: the configuration package. Items are kept in insertion order
// (the serialized order) and, again, grouped by item type. The package owns
// every item buffer handed to AddItem.
//
// Serialized form (little-endian): u32 12, u32 item count, u32 3, the item
// headers in insertion order, then the payloads back to back.
#ifndef WEXLOR_PACKAGE_H
#define WEXLOR_PACKAGE_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

#include <cstddef>
#include <list>
#include <set>
#include <unordered_map>

class CWexlorPackIndex;

class WEXLOR_EXPORT CWexlor {
public:
    CWexlor();
    // A copy; an empty package when the memory for it cannot be had.
    CWexlor(const CWexlor& other);
    // CopyFrom.
    CWexlor& operator=(const CWexlor& other);
    virtual ~CWexlor();
    // Exists for the host's vtable; does nothing.
    virtual i32 UnimplementedHook(void* a, u32 b, void* c, void* d);
    // delete[] a buffer (when not null) and null the pointer.
    virtual void ReleaseBuffer(u8*& buffer);

    void Clear();
    // Appends an item; the package owns its buffer from then on. An item
    // whose length disagrees with its header, whose header names another
    // type, that would make the package too long to serialize (past
    // INT32_MAX bytes), or for which the package's tables cannot grow is
    // reported and freed, not added, and `item` nulled.
    void AddItem(u32 type, ConfigItem& item);
    // Makes this package a copy of `other`; false, this package as it was
    // and the "no memory" report, when the memory for it cannot be had.
    bool CopyFrom(const CWexlor& other);
    // Room in the tables for `more` items past those held; false (nothing
    // changed) and the "no memory" report when the memory cannot be had.
    bool ReserveItems(u64 more);

    // Serializes into a new[] buffer and returns its length. Returns 0 and
    // leaves `out` untouched for an empty package, one whose serialized
    // length would pass INT32_MAX, or when the buffer cannot be had
    // (reported).
    i32 GetConfigData(u8*& out);
    // total = sum of item lengths (saturated at UINT32_MAX); count = items.
    i32 GetDataInfo(u32& total, u32& count);
    // Sum of item lengths without the 12-byte head; -1 past INT32_MAX.
    i32 GetConfigDataLen();
    // Shallow copies of the items. When the list's memory cannot be had,
    // `out` stays as it was (reported) and the answer is -1 (GetItemList:
    // else the count; GetItemsByTypes: else 0).
    i32 GetItemList(std::list<ConfigItem>& out);
    void GetItemsByType(u32 type, std::list<ConfigItem>& out);
    i32 GetItemsByTypes(const std::set<u16>& types, std::list<ConfigItem>& out);

    // Reader side for buffers this library produced: no checks. The
    // loaders answer 0, or -1 with the package unchanged and the "no
    // memory" report when the memory for the items cannot be had.
    i32 LoadConfigData(const u8* serialized);
    // Checked reader side for outside buffers: returns 0, or -1 with the
    // package unchanged when the item count, a header or the data lengths
    // do not fit `length`, or as above.
    i32 LoadConfigData(const u8* buffer, size_t length);
    i32 LoadItems(u32 n, const ConfigItemHeader* headers, const u8* payloads);
    // Compact reader: keeps only the item types of devices, channels,
    // servers, areas, TV walls, channel groups and their members, users,
    // rights and area and owner links; device records become
    // _compact_device_record and channel records _compact_channel_record,
    // links keep only those whose second node passes IsCompactNodeType. An
    // item of those types whose length does not match its count is kept as
    // it stands. The unchecked form is for this library's own buffers.
    i32 LoadCompactConfigData(const u8* serialized);
    // Checked: refuses (-1, package unchanged) what the checked
    // LoadConfigData refuses, skipped items included.
    i32 LoadCompactConfigData(const u8* buffer, size_t length);
    i32 LoadCompactItems(u32 n, const ConfigItemHeader* headers, const u8* payloads);
    void LoadItem(const ConfigItemHeader* header, const u8* payload);
    i32 AddRecord(CWexlor* pack, u32 type, u32 recordSize, const void* record);

    i32 RemoveTypes(const std::set<u16>& types);
    i32 RemoveGuidItems();
    i32 RemoveItem(ConfigItem& item);
    // A new copy; null when the memory for it cannot be had.
    CWexlor* Clone();
    void SetFlag(u32 flag);

    // The first record, in insertion order, of an item of `type` whose
    // leading 16 bytes equal `guid`, and whether that item is a delete item;
    // null when none, or when that item's records are smaller than
    // `recordSize` (the caller would read or write past them).
    // Backed by an index built on first use, extended by every append and
    // dropped by every removal, and by an append it cannot grow for; while
    // it cannot be built, the items are walked. A record's first 16 bytes
    // (its node's GUID) are never rewritten in place.
    u8* FindRecord(u32 type, const _GUID& guid, u32 recordSize, bool* inDeleteItem);
    // The first record, in insertion order over all items of the `count`
    // item types at `types`, whose leading 16 bytes equal `guid`, whatever
    // the item's op; null when none. *type receives its item type and
    // *recordSize its item's record size. One index look-up per type.
    u8* FindFirstRecordOfTypes(const u32* types, size_t count, const _GUID& guid, u32* type, u32* recordSize);

private:
    // One item in insertion order, and the next item of its type.
    struct Entry {
        u8* pBuf;
        i32 nLen;
        u32 nextOfType;  // position in m_items; kNone after the last
    };
    // The items of one type: first and last position in m_items.
    struct TypeGroup {
        u32 first;
        u32 last;
    };
    static constexpr u32 kNone = 0xFFFFFFFFu;

    // Whether an outside buffer of `length` bytes holds a whole package that
    // this one can take and still serialize.
    bool FitsLoad(const u8* buffer, size_t length) const;
    // Appends a checked item; 0, or (nothing done) the report line of why
    // not: the package could then no longer be serialized, or a table
    // cannot grow.
    int Append(u32 type, const ConfigItem& item);
    // Append, else the report and the item freed.
    void Adopt(u32 type, ConfigItem& item);
    // Adopt for the loaders and copies, where an item that could not be
    // allocated comes null: false when the memory ran out (reported).
    bool AdoptLoaded(u32 type, ConfigItem& item);
    // Removes the items past the first `mark` (a load that ran out of
    // memory) and answers -1.
    i32 UndoLoad(u32 mark);
    // Room for `more` items past m_count, growing the table geometrically;
    // false (the table as it was) when it cannot grow.
    bool Reserve(size_t more);
    template <class Next>
    bool ListItems(u32 first, Next next, std::list<ConfigItem>& out) const;
    // Appends the items of `type` to out; false, out as it was, when the
    // memory cannot be had.
    bool AppendItemsOfType(u32 type, std::list<ConfigItem>& out) const;
    // Makes the item at `at` the last of `group`.
    void LinkTo(TypeGroup& group, u32 at);
    // The group of `type`, made when new, as the last type appended; false
    // when it cannot be made.
    bool FindGroup(u32 type);
    // Frees and removes the items `drop` names (in one pass), then links
    // the types again and drops the index; allocates nothing.
    template <class Drop>
    void RemoveWhere(Drop drop);
    void DropIndex();
    // The index, built on first use; null when it cannot be built.
    const CWexlorPackIndex* BuiltIndex();
    void Swap(CWexlor& other) noexcept;

    Entry* m_items;  // insertion order; m_count used of m_capacity
    u32 m_count;
    u32 m_capacity;
    std::unordered_map<u32, TypeGroup> m_groups;
    u32 m_lastType;           // the type of the last append
    TypeGroup* m_lastGroup;   // its group; null when unknown
    u32 m_flag;
    u64 m_totalLen;  // sum of nLen over the items
    CWexlorPackIndex* m_index;  // made on first use
    bool m_indexBuilt;
};

#endif

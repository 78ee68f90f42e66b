// Templates every record builder is made of: wrapping records into config
// items, reading items and records back, and the builder pattern itself
// (create, node-tree setter, in-package setter, delete).
#ifndef WEXLOR_CONFIG_MATHOD_H
#define WEXLOR_CONFIG_MATHOD_H

#include "BaseRuntime.h"
#include "ConfigItem.h"
#include "NodeStore.h"
#include "Wexlor.h"
#include "WexlorTypes.h"

#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <list>

namespace ConfigMathod {

// Report line of a record found in a delete item ("./ConfigMathod", 28).
constexpr int kLineFoundInDeleteItem = 28;

constexpr u32 kItemHeadSize = sizeof(ConfigItemHeader);
constexpr u32 kMaxRecords = 0xFFFF;

// Allocates a zero-filled item of `dataLen` payload bytes with its header
// written in builder order; a null item when the length cannot be held.
inline ConfigItem NewItem(ConfigItemType type, u16 count, u32 recordSize, u32 op, u64 dataLen,
                          const _GUID& guid) {
    if (dataLen > static_cast<u64>(INT32_MAX) - kItemHeadSize) return ConfigItem{nullptr, 0};
    ConfigItem item{new u8[kItemHeadSize + static_cast<size_t>(dataLen)](),
                    static_cast<i32>(kItemHeadSize + dataLen)};
    ConfigItemHeader* h = reinterpret_cast<ConfigItemHeader*>(item.pBuf);
    h->type = type;
    h->count = count;
    h->recordSize = recordSize;
    h->op = static_cast<u16>(op);
    h->dataLen = static_cast<u32>(dataLen);
    h->guid = guid;
    return item;
}

// One item holding one record.
template <class Record>
void Append(CWexlor* pack, const Record* record, ConfigItemType type, u32 op,
            _GUID guid = GUID_NULL) {
    ConfigItem item = NewItem(type, 1, sizeof(Record), op, sizeof(Record), guid);
    std::memcpy(item.pBuf + kItemHeadSize, record, sizeof(Record));
    pack->AddItem(type, item);
}

// One item holding the list's records (at most 65535); nothing for an
// empty list.
template <class Record>
void AppendList(CWexlor* pack, const std::list<Record>* records, ConfigItemType type, u32 op,
                _GUID guid = GUID_NULL) {
    if (records == nullptr || records->empty()) return;
    const u16 count = records->size() > kMaxRecords ? kMaxRecords : static_cast<u16>(records->size());
    ConfigItem item = NewItem(type, count, sizeof(Record), op, static_cast<u64>(count) * sizeof(Record), guid);
    if (item.pBuf == nullptr) return;
    u8* at = item.pBuf + kItemHeadSize;
    u16 written = 0;
    for (const Record& record : *records) {
        if (written == count) break;
        std::memcpy(at, &record, sizeof(Record));
        at += sizeof(Record);
        ++written;
    }
    pack->AddItem(type, item);
}

// One item holding one record and a trailing blob (zeros for a null blob).
template <class Record>
void AppendWithData(CWexlor* pack, const Record* record, ConfigItemType type, u32 op,
                    const void* blob, u32 blobLen, _GUID guid = GUID_NULL) {
    ConfigItem item = NewItem(type, 1, sizeof(Record), op, static_cast<u64>(sizeof(Record)) + blobLen, guid);
    if (item.pBuf == nullptr) return;
    std::memcpy(item.pBuf + kItemHeadSize, record, sizeof(Record));
    if (blob != nullptr && blobLen != 0)
        std::memcpy(item.pBuf + kItemHeadSize + sizeof(Record), blob, blobLen);
    pack->AddItem(type, item);
}

// The first record of that node inside the package, or null; also null
// when that record is smaller than Record. A match in a delete item is
// reported and still returned.
template <class Record>
Record* FindInPack(CWexlor* pack, ConfigItemType type, const _GUID& guid) {
    if (pack == nullptr) return nullptr;
    bool inDeleteItem = false;
    u8* record = pack->FindRecord(type, guid, sizeof(Record), &inDeleteItem);
    if (record == nullptr) return nullptr;
    if (inDeleteItem)
        BASERT_AbnormalOutput("ASSERT", "./ConfigMathod", kLineFoundInDeleteItem);
    return reinterpret_cast<Record*>(record);
}

// Reads a node's stored record: the node writes itself (op 2) into a
// temporary package whose first item's first record is copied out. Fails
// when there is no item, no record, or a record smaller than Record.
template <class Record>
bool ReadStoredRecord(CLocalNode* node, Record* out) {
    if (node == nullptr || out == nullptr) return false;
    CWexlor temp;
    node->SerializeToPack(&temp, ITEM_OP_CREATE);
    std::list<ConfigItem> items;
    temp.GetItemList(items);
    if (items.empty()) return false;
    const ConfigItem& item = items.front();
    const ConfigItemHeader* h = reinterpret_cast<const ConfigItemHeader*>(item.pBuf);
    if (h->count == 0 || h->recordSize < sizeof(Record) || h->dataLen < sizeof(Record) ||
        static_cast<u64>(item.nLen) < kItemHeadSize + sizeof(Record))
        return false;
    std::memcpy(out, item.pBuf + kItemHeadSize, sizeof(Record));
    return true;
}

// Where a family reports a failed read; file null: the family reports nothing.
struct Report {
    const char* file;
    int line;
    void operator()() const {
        if (file) BASERT_AbnormalOutput("ASSERT", file, line);
    }
};

// GetExisting of a family: the node of `guid` found with the family's
// iterator, and its stored record.
template <class Iterator, class Record>
bool GetExisting(const _GUID& guid, Record* out, Report report = {nullptr, 0}) {
    Iterator it(guid);
    CLocalNode* node = it.At();
    if (node == nullptr || !ReadStoredRecord(node, out)) {
        report();
        return false;
    }
    return true;
}

// ---- the builder pattern ----

// What a family tells the pattern about its records; its setters are
// family.Stored(...) (node tree) and family.InPack(...) (open package).
template <class Record>
struct Family {
    ConfigItemType itemType;
    size_t maskOffset;                         // kNoMask: records carry no mask
    bool (*getExisting)(const _GUID&, Record*);

    template <class Change>
    bool Stored(CWexlor* pack, const _GUID& guid, u32 mask, Change change) const;
    template <class Change>
    bool InPack(CWexlor* pack, const _GUID& guid, Change change) const;
};
constexpr size_t kNoMask = static_cast<size_t>(-1);

// Create: a zero-filled record with its GUID at +0, filled by `fill`,
// appended with op 2. A null GUID appends nothing and gives GUID_NULL.
template <class Record, class Fill>
_GUID Create(CWexlor* pack, const Family<Record>& family, const _GUID& guid, Fill fill) {
    if (pack == nullptr || guid == GUID_NULL) return GUID_NULL;
    Record record;
    std::memset(&record, 0, sizeof(record));
    std::memcpy(&record, &guid, sizeof(guid));
    fill(record);
    Append(pack, &record, family.itemType, ITEM_OP_CREATE);
    return guid;
}

// Node-tree setter: the stored record, one field group changed by `change`
// (which may refuse with false), the mask replaced, appended with op 4.
template <class Record, class Change>
bool SetStored(CWexlor* pack, const Family<Record>& family, const _GUID& guid, u32 mask,
               Change change) {
    if (pack == nullptr) return false;
    Record record;
    if (!family.getExisting(guid, &record)) return false;
    if (!change(record)) return false;
    if (family.maskOffset != kNoMask)
        std::memcpy(reinterpret_cast<u8*>(&record) + family.maskOffset, &mask, sizeof(mask));
    Append(pack, &record, family.itemType, ITEM_OP_MODIFY);
    return true;
}

// In-package setter: the create record inside the package, changed in place.
template <class Record, class Change>
bool SetInPack(CWexlor* pack, const Family<Record>& family, const _GUID& guid, Change change) {
    Record* record = FindInPack<Record>(pack, family.itemType, guid);
    if (record == nullptr) return false;
    return change(*record);
}

template <class Record>
template <class Change>
bool Family<Record>::Stored(CWexlor* pack, const _GUID& guid, u32 mask, Change change) const {
    return SetStored(pack, *this, guid, mask, change);
}

template <class Record>
template <class Change>
bool Family<Record>::InPack(CWexlor* pack, const _GUID& guid, Change change) const {
    return SetInPack(pack, *this, guid, change);
}

// Delete: the family's node, the cleanups for what refers to it, then the
// node's own delete item.
template <class Iterator, class Cleanup>
bool Delete(CWexlor* pack, const _GUID& guid, Cleanup cleanup) {
    if (pack == nullptr) return false;
    Iterator it(guid);
    CLocalNode* node = it.At();
    if (node == nullptr) return false;
    cleanup(node);
    node->SerializeToPack(pack, ITEM_OP_DELETE);
    return true;
}

// ---- texts ----

// Copies at most size - 1 characters of `text` into a zero-filled field; a
// null text leaves the field empty.
inline void CopyText(char* field, size_t size, const char* text) {
    if (size == 0) return;
    std::memset(field, 0, size);
    if (text == nullptr) return;
    size_t n = 0;
    while (n + 1 < size && text[n] != '\0') ++n;
    std::memcpy(field, text, n);
}

template <size_t N>
void CopyText(char (&field)[N], const char* text) {
    CopyText(field, N, text);
}

// A change that copies one text that must be given (null: refused).
template <class Record, size_t N>
auto RequiredText(char (Record::*field)[N], const char* text) {
    return [field, text](Record& r) {
        if (text == nullptr) return false;
        CopyText(r.*field, N, text);
        return true;
    };
}

// A change that stores one value in one field (converted to its type).
template <class Record, class Field, class Value>
auto FieldValue(Field Record::*field, Value value) {
    return [field, value](Record& r) {
        r.*field = static_cast<Field>(value);
        return true;
    };
}

// The default-name loop: writes `format` with the counter's value into the
// zeroed field, advancing the counter for every name tried, until a name
// comes up that `exists` does not know.
template <class Exists>
void MakeDefaultName(char* field, size_t size, const char* format, u32& counter, Exists exists) {
    do {
        std::memset(field, 0, size);
        std::snprintf(field, size, format, counter++);
    } while (exists(static_cast<const char*>(field)));
}

template <size_t N, class Exists>
void MakeDefaultName(char (&field)[N], const char* format, u32& counter, Exists exists) {
    MakeDefaultName(field, N, format, counter, exists);
}

}  // namespace ConfigMathod

// Walks the items of a package, or of one item type, as they were when the
// iterator was built.
class PackItemIterator {
public:
    explicit PackItemIterator(CWexlor* pack) {
        if (pack) pack->GetItemList(m_items);
        m_pos = m_items.begin();
    }
    PackItemIterator(u32 type, CWexlor* pack) {
        if (pack) pack->GetItemsByType(type, m_items);
        m_pos = m_items.begin();
    }
    PackItemIterator(const PackItemIterator&) = delete;
    PackItemIterator& operator=(const PackItemIterator&) = delete;

    bool HasNext() const { return m_pos != m_items.end(); }
    ConfigItem* Next() { return HasNext() ? &*m_pos++ : nullptr; }

private:
    std::list<ConfigItem> m_items;
    std::list<ConfigItem>::iterator m_pos;
};

// Cursor over the records of one item; the record size comes from the
// item's header.
class PackItemReader {
public:
    explicit PackItemReader(ConfigItem* item)
        : m_index(0), m_item(item), m_header(reinterpret_cast<ConfigItemHeader*>(item->pBuf)) {}

    bool HasNext() const { return m_index < m_header->count; }
    template <class Record>
    Record* Next() {
        u8* at = m_item->pBuf + sizeof(ConfigItemHeader) + m_header->recordSize * m_index;
        ++m_index;
        return reinterpret_cast<Record*>(at);
    }
    u16 GetOp() const { return m_header->op; }
    u32 GetType() const { return m_header->type; }

private:
    u16 m_index;
    ConfigItem* m_item;
    ConfigItemHeader* m_header;
};

#endif

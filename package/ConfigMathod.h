// Templates every record builder is made of: wrapping records into config
// items, reading items and records back, and the builder pattern itself
// (create, node-tree setter, in-package setter, delete).
#ifndef WEXLOR_CONFIG_MATHOD_H
#define WEXLOR_CONFIG_MATHOD_H

#include "ConfigItem.h"
#include "NodeStore.h"
#include "PackageLimit.h"
#include "ReportSite.h"
#include "SystemCall.h"
#include "Wexlor.h"
#include "WexlorTypes.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <list>
#include <new>
#include <type_traits>

namespace ConfigMathod {

// Report line of a record found in a delete item ("./ConfigMathod", 28).
constexpr int kLineFoundInDeleteItem = 28;

constexpr u32 kItemHeadSize = sizeof(ConfigItemHeader);
constexpr u32 kMaxRecords = 0xFFFF;

// Allocates a zero-filled item of `dataLen` payload bytes with its header
// written in builder order; a null item when the length cannot be held in
// an item or the memory cannot be had. The last `callerFills` payload
// bytes are left for the caller to write and not zeroed.
inline ConfigItem NewItem(ConfigItemType type, u16 count, u32 recordSize, u32 op, u64 dataLen,
                          const _GUID& guid, u64 callerFills = 0) {
    if (dataLen > static_cast<u64>(INT32_MAX) - kItemHeadSize || callerFills > dataLen)
        return ConfigItem{nullptr, 0};
    const size_t length = kItemHeadSize + static_cast<size_t>(dataLen);
    ConfigItem item{new (std::nothrow) u8[length], static_cast<i32>(length)};
    if (item.pBuf == nullptr) return ConfigItem{nullptr, 0};
    if (callerFills < dataLen)  // the header is written below
        std::memset(item.pBuf + kItemHeadSize, 0, static_cast<size_t>(dataLen - callerFills));
    ConfigItemHeader h;
    h.type = type;
    h.count = count;
    h.recordSize = recordSize;
    h.op = static_cast<u16>(op);
    h.dataLen = static_cast<u32>(dataLen);
    h.guid = guid;
    std::memcpy(item.pBuf, &h, sizeof(h));
    return item;
}

// What `count` items of one Record each take in a package: what a creator
// of many nodes asks PackageLimit::Room for before appending any.
template <class Record>
constexpr PackageLimit::Need ItemNeed(u64 count) {
    return PackageLimit::Need{count * (kItemHeadSize + sizeof(Record)), count};
}

// What the children (one Record item each) beyond the `have` a parent
// has take, for a count of `want`.
template <class Record>
constexpr PackageLimit::Need MissingChildNeed(i64 want, i64 have) {
    return ItemNeed<Record>(want > have ? static_cast<u64>(want - have) : 0);
}

// The append helpers answer whether the item went into the package: not
// without a package, for an empty list, when the item cannot be made, or
// when the package refuses it (reported; one that would make the package
// too long to serialize).

// One item holding one record.
template <class Record>
bool Append(CWexlor* pack, const Record* record, ConfigItemType type, u32 op, _GUID guid = GUID_NULL) {
    if (pack == nullptr) return false;
    ConfigItem item = NewItem(type, 1, sizeof(Record), op, sizeof(Record), guid, sizeof(Record));
    if (item.pBuf == nullptr) return false;
    std::memcpy(item.pBuf + kItemHeadSize, record, sizeof(Record));
    pack->AddItem(type, item);  // nulls the item when refused
    return item.pBuf != nullptr;
}

// One item holding the list's records (at most 65535).
template <class Record>
bool AppendList(CWexlor* pack, const std::list<Record>* records, ConfigItemType type, u32 op,
                _GUID guid = GUID_NULL) {
    if (pack == nullptr || records == nullptr || records->empty()) return false;
    const u16 count = records->size() > kMaxRecords ? kMaxRecords : static_cast<u16>(records->size());
    ConfigItem item =
        NewItem(type, count, sizeof(Record), op, static_cast<u64>(count) * sizeof(Record), guid,
                static_cast<u64>(count) * sizeof(Record));
    if (item.pBuf == nullptr) return false;
    u8* at = item.pBuf + kItemHeadSize;
    u16 written = 0;
    for (const Record& record : *records) {
        if (written == count) break;
        std::memcpy(at, &record, sizeof(Record));
        at += sizeof(Record);
        ++written;
    }
    pack->AddItem(type, item);
    return item.pBuf != nullptr;
}

// One item holding one record and a trailing blob (zeros for a null blob).
template <class Record>
bool AppendWithData(CWexlor* pack, const Record* record, ConfigItemType type, u32 op, const void* blob,
                    u32 blobLen, _GUID guid = GUID_NULL) {
    if (pack == nullptr) return false;
    const bool copied = blob != nullptr && blobLen != 0;
    ConfigItem item = NewItem(type, 1, sizeof(Record), op, static_cast<u64>(sizeof(Record)) + blobLen, guid,
                              copied ? blobLen : 0);
    if (item.pBuf == nullptr) return false;
    std::memcpy(item.pBuf + kItemHeadSize, record, sizeof(Record));
    if (copied) std::memcpy(item.pBuf + kItemHeadSize + sizeof(Record), blob, blobLen);
    pack->AddItem(type, item);
    return item.pBuf != nullptr;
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
    if (inDeleteItem) ReportSite{"./ConfigMathod", kLineFoundInDeleteItem}.Report();
    return reinterpret_cast<Record*>(record);
}

// Reads a node's stored record: the node writes itself (with `op`, 2 unless
// the family reads otherwise) into a temporary package whose first item's
// first record is copied out. Fails when there is no item, an item of
// another type, no record, or a record smaller than Record.
template <class Record>
bool ReadStoredRecord(CLocalNode* node, ConfigItemType type, Record* out, u32 op = ITEM_OP_CREATE) {
    if (node == nullptr || out == nullptr) return false;
    CWexlor temp;
    node->SerializeToPack(&temp, op);
    std::list<ConfigItem> items;
    temp.GetItemList(items);
    if (items.empty()) return false;
    const ConfigItem& item = items.front();
    ConfigItemHeader h;
    std::memcpy(&h, item.pBuf, sizeof(h));
    if (h.type != type || h.count == 0 || h.recordSize < sizeof(Record) || h.dataLen < sizeof(Record) ||
        static_cast<u64>(item.nLen) < kItemHeadSize + sizeof(Record))
        return false;
    std::memcpy(out, item.pBuf + kItemHeadSize, sizeof(Record));
    return true;
}

// A zero-filled record filled by `fill`.
template <class Record, class Fill>
Record MakeRecord(Fill fill) {
    static_assert(std::is_trivially_copyable<Record>::value, "records are plain bytes");
    Record record;
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
    fill(record);
    return record;
}

// A whole new record (a link, a right) as one item; false without a package
// or when the item cannot be made.
template <class Record, class Fill>
bool AppendNew(CWexlor* pack, ConfigItemType type, u32 op, Fill fill, const _GUID& headerGuid = GUID_NULL) {
    if (pack == nullptr) return false;
    const Record record = MakeRecord<Record>(fill);
    return Append(pack, &record, type, op, headerGuid);
}

// Replaces one link: the old one (when there is one) removed, then the new
// one added; neither when the package has no room for both.
template <class Record>
bool ReplaceLink(CWexlor* pack, ConfigItemType type, const Record* old, const Record& now) {
    if (pack == nullptr) return false;
    if (!PackageLimit::Room(pack, ItemNeed<Record>(old != nullptr ? 2 : 1))) return false;
    const bool removed = old == nullptr || Append(pack, old, type, ITEM_OP_DELETE);
    return Append(pack, &now, type, ITEM_OP_CREATE) && removed;
}

// Calls `visit(node)` for every node that `it` still yields, in its order.
template <class Iterator, class Visit>
void ForEachNext(Iterator& it, Visit visit) {
    while (it.HasNext()) visit(it.GetNext());
}

// Calls `visit(node)` for every node that the iterator built from `key`
// yields (a device's children, a host's subsystems, ...), in its order.
template <class Iterator, class Key, class Visit>
void ForEachNode(const Key& key, Visit visit) {
    Iterator it(key);
    ForEachNext(it, visit);
}

// As above, for an iterator over all nodes of its kind (built without a
// key).
template <class Iterator, class Visit>
void ForEachNode(Visit visit) {
    Iterator it;
    ForEachNext(it, visit);
}

// `remove(pack, node, area)` with the node's own area; false for a null
// node.
template <class Remove>
bool DeleteInOwnArea(CWexlor* pack, CLocalNode* node, Remove remove) {
    if (node == nullptr) return false;
    _GUID area = GUID_NULL;
    node->GetAreaGUID(&area);
    return remove(pack, node, area);
}

// Deletes every child that the iterator built from `parent` yields, in its
// order: `remove(pack, child, area)` in the child's own area
// (DeleteInOwnArea), or `remove(pack, childGuid)` for a remove by GUID.
template <class Iterator, class Remove>
void DeleteChildren(CWexlor* pack, const _GUID& parent, Remove remove) {
    ForEachNode<Iterator>(parent, [&](CLocalNode* child) {
        if constexpr (std::is_invocable_v<Remove&, CWexlor*, const _GUID&>)
            remove(pack, child->GetGUID());
        else
            DeleteInOwnArea(pack, child, remove);
    });
}

// ---- the builder pattern ----

constexpr size_t kNoMask = static_cast<size_t>(-1);

// The descriptor of one record kind: its item type (from the record's
// traits), where its modify items carry the field mask, the node-tree
// iterator that finds its nodes, and where a node that is not found is
// reported. Its members are the whole builder pattern of the family.
template <class Record, class Iterator>
struct Family {
    static constexpr ConfigItemType kItemType = RecordTraits<Record>::kItemType;

    size_t maskOffset;            // kNoMask: records carry no mask
    ReportSite notFound;          // a node absent from the tree, or without a record
    u32 readOp = ITEM_OP_CREATE;  // the op a node serializes its stored record with

    // No package: nothing. Then the GUID is made (`makeGuid(&guid)`; false
    // or a null GUID: nothing), and only then the record filled, so that a
    // refused create does not advance a default-name counter.
    template <class MakeGuid, class Fill>
    _GUID Create(CWexlor* pack, MakeGuid makeGuid, Fill fill) const {
        if (pack == nullptr) return GUID_NULL;
        _GUID guid = GUID_NULL;
        if (!makeGuid(&guid)) return GUID_NULL;
        return CreateWithGuid(pack, guid, fill);
    }

    // As Create, with the GUID derived from the parent's and the index
    // (CreateChildGUID).
    template <class Fill>
    _GUID CreateChild(CWexlor* pack, const _GUID& parent, u16 index, Fill fill) const {
        return Create(
            pack, [&](_GUID* out) { return CreateChildGUID(parent, index, out); }, fill);
    }

    // A zero-filled record with `guid` at +0, filled, appended with op 2.
    // A null GUID appends nothing and gives GUID_NULL, as does an item that
    // cannot be made.
    template <class Fill>
    _GUID CreateWithGuid(CWexlor* pack, const _GUID& guid, Fill fill) const {
        if (pack == nullptr || guid == GUID_NULL) return GUID_NULL;
        Record record = MakeRecord<Record>([&](Record& r) { std::memcpy(&r, &guid, sizeof(guid)); });
        fill(record);
        return Append(pack, &record, kItemType, ITEM_OP_CREATE) ? guid : GUID_NULL;
    }

    // As Create, with a blob after the record (AppendWithData); GUID_NULL,
    // and nothing appended, when the item would not fit an item's length
    // or cannot be allocated.
    template <class MakeGuid, class Fill>
    _GUID CreateWithData(CWexlor* pack, MakeGuid makeGuid, Fill fill, const void* blob, u32 blobLen) const {
        if (pack == nullptr) return GUID_NULL;
        _GUID guid = GUID_NULL;
        if (!makeGuid(&guid) || guid == GUID_NULL) return GUID_NULL;
        Record record = MakeRecord<Record>([&](Record& r) { std::memcpy(&r, &guid, sizeof(guid)); });
        fill(record);
        return AppendWithData(pack, &record, kItemType, ITEM_OP_CREATE, blob, blobLen) ? guid : GUID_NULL;
    }

    // The node's stored record from the tree.
    bool ReadStored(const _GUID& guid, Record* out) const {
        Iterator it(guid);
        if (!ReadStoredRecord(static_cast<CLocalNode*>(it.At()), kItemType, out, readOp)) {
            notFound.Report();
            return false;
        }
        return true;
    }

    // The node's first record in the package when it is a whole record of
    // this family, or null.
    Record* FindInPack(CWexlor* pack, const _GUID& guid) const {
        return ConfigMathod::FindInPack<Record>(pack, kItemType, guid);
    }

    // Node-tree setter: the stored record, one field group changed by
    // `change` (which may refuse with false), the mask replaced, appended
    // with op 4; false when the item cannot be made.
    template <class Change>
    bool Stored(CWexlor* pack, const _GUID& guid, u32 mask, Change change) const {
        if (pack == nullptr) return false;
        Record record;
        if (!ReadStored(guid, &record)) return false;
        if (!change(record)) return false;
        if (maskOffset != kNoMask)
            std::memcpy(reinterpret_cast<u8*>(&record) + maskOffset, &mask, sizeof(mask));
        return Append(pack, &record, kItemType, ITEM_OP_MODIFY);
    }

    // Node-tree setter of a family without mask whose changes to one node
    // share one item: the record already in the package when there is one,
    // else the stored record appended whole.
    template <class Change>
    bool StoredOnce(CWexlor* pack, const _GUID& guid, Change change) const {
        if (pack == nullptr) return false;
        if (Record* record = FindInPack(pack, guid)) return change(*record);
        return Stored(pack, guid, 0, change);
    }

    // In-package setter: the create record inside the package, changed in
    // place.
    template <class Change>
    bool InPack(CWexlor* pack, const _GUID& guid, Change change) const {
        Record* record = FindInPack(pack, guid);
        return record != nullptr && change(*record);
    }

    // Delete: the cleanups for what refers to the node, then the node's own
    // delete item. A null node is reported at `nullNode`.
    template <class Cleanup>
    bool Delete(CWexlor* pack, CLocalNode* node, Cleanup cleanup, ReportSite nullNode = kNoReport) const {
        if (pack == nullptr) return false;
        if (node == nullptr) {
            nullNode.Report();
            return false;
        }
        cleanup(node);
        node->SerializeToPack(pack, ITEM_OP_DELETE);
        return true;
    }

    // The node of `guid` found with the family's iterator, deleted.
    template <class Cleanup>
    bool DeleteGuid(CWexlor* pack, const _GUID& guid, Cleanup cleanup) const {
        if (pack == nullptr) return false;
        Iterator it(guid);
        return Delete(pack, it.At(), cleanup);
    }
};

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

// As CopyText, with at most `maxChars` characters (fewer than the field
// holds): the bytes after them stay zero.
template <size_t N>
void CopyTextAtMost(char (&field)[N], size_t maxChars, const char* text) {
    static_assert(N > 0, "a text field holds its terminator");
    std::memset(field, 0, N);
    if (text == nullptr) return;
    const size_t limit = maxChars < N - 1 ? maxChars : N - 1;
    size_t n = 0;
    while (n < limit && text[n] != '\0') ++n;
    std::memcpy(field, text, n);
}

// A fixed-size text without terminator: the first min(N, length)
// characters, the rest zero; a null text leaves the field zero. A text of
// N characters or more fills the field with no terminating zero.
template <size_t N>
void CopyFixed(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    if (text == nullptr) return;
    size_t n = 0;
    while (n < N && text[n] != '\0') ++n;
    std::memcpy(field, text, n);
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

// A change that copies one text; a null text empties the field.
template <class Record, size_t N>
auto TextOrEmpty(char (Record::*field)[N], const char* text) {
    return [field, text](Record& r) {
        CopyText(r.*field, N, text);
        return true;
    };
}

// Stores a value in a field of a packed record, which may lie at any
// offset: never a typed store.
template <class Record, class Field>
void PutField(Record& r, Field Record::*field, const Field& value) {
    std::memcpy(reinterpret_cast<u8*>(&(r.*field)), &value, sizeof(Field));
}

// A change that stores one value in one field (converted to its type).
template <class Record, class Field, class Value>
auto FieldValue(Field Record::*field, Value value) {
    return [field, value](Record& r) {
        PutField(r, field, static_cast<Field>(value));
        return true;
    };
}

// A change that copies one text; a null text keeps the field.
template <class Record, size_t N>
auto OptionalText(char (Record::*field)[N], const char* text) {
    return [field, text](Record& r) {
        if (text != nullptr) CopyText(r.*field, N, text);
        return true;
    };
}

// One text field and its text, for RequiredTexts.
template <class Record, size_t N>
struct TextField {
    char (Record::*field)[N];
    const char* text;
};

template <class Record, size_t N>
TextField<Record, N> Text(char (Record::*field)[N], const char* text) {
    return {field, text};
}

// A change that copies several texts that must all be given: one null
// text refuses the whole change before any field is touched.
template <class... Fields>
auto RequiredTexts(Fields... fields) {
    return [=](auto& r) {
        if (((fields.text == nullptr) || ...)) return false;
        (CopyText(r.*(fields.field), sizeof(r.*(fields.field)), fields.text), ...);
        return true;
    };
}

// The account pair of a record (user name, password); a null text keeps
// its field.
template <class Record, size_t N, size_t M>
auto Account(char (Record::*userName)[N], char (Record::*password)[M], const char* user, const char* pw) {
    return [=](Record& r) {
        OptionalText(userName, user)(r);
        OptionalText(password, pw)(r);
        return true;
    };
}

// The address pair of a record (IP, port); the port is always written, a
// null text keeps its field.
template <class Record, size_t N, class Port>
auto IPPort(char (Record::*ip)[N], Port Record::*port, const char* ipText, u16 portValue) {
    return [=](Record& r) {
        OptionalText(ip, ipText)(r);
        PutField(r, port, static_cast<Port>(portValue));
        return true;
    };
}

// The address triple of a record (IP, port, second address), as IPPort; a
// null second address keeps its field.
template <class Record, size_t N, size_t M, class Port>
auto Address(char (Record::*ip)[N], Port Record::*port, char (Record::*second)[M], const char* ipText,
             u16 portValue, const char* secondText) {
    return [=](Record& r) {
        IPPort(ip, port, ipText, portValue)(r);
        OptionalText(second, secondText)(r);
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

// Whether a node that Iterator finds by name is named `name`.
template <class Iterator>
bool NameTaken(const char* name) {
    return Iterator(name).HasNext();
}

// Whether an empty name is kept as given or asks for the default name.
enum class EmptyName { Kept, Default };

// `name` copied; without one (null, or empty when `empty` says so) the
// default name: MakeDefaultName over `counter`, the names taken being
// those Iterator finds (the package is not looked at).
template <class Iterator, size_t N>
void NameOrDefault(char (&field)[N], const char* name, const char* format, u32& counter, EmptyName empty) {
    if (name != nullptr && (name[0] != '\0' || empty == EmptyName::Kept))
        CopyText(field, name);
    else
        MakeDefaultName(field, format, counter, NameTaken<Iterator>);
}

// As above with a counter of its own that starts at 1 in every call; an
// empty name is kept.
template <class Iterator, size_t N>
void NameOrDefault(char (&field)[N], const char* name, const char* format) {
    u32 counter = 1;
    NameOrDefault<Iterator>(field, name, format, counter, EmptyName::Kept);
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

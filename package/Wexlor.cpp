/*
 * Keeps configuration items, each a header followed by its records in one new[] buffer, in a
 * growable table that the package owns, and turns them into a single serialized block and back.
 * Items given, loaded or copied all pass through Append, which checks the size limit and links
 * each entry into a chain of its type. Selective removal goes through RemoveWhere, which closes
 * the gaps and links the chains anew. Record lookups build an index on first use and fall back to
 * a plain scan when its memory cannot be had. Lists and record pointers handed out refer to the
 * package's own buffers, so they end with the items they point into.
 */
#include "Wexlor.h"

#include "BaseRuntime.h"
#include "CompactReader.h"
#include "PackIndex.h"
#include "PackageLimit.h"
#include "ReportSite.h"

#include <sys/mman.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

// Report lines of this unit ("ASSERT", "Wexlor", line).
constexpr int kLineItemLength = 101;  // nLen != 32 + dataLen
constexpr int kLineItemType = 102;    // type argument != header type

// Three u32 values, as GetConfigData writes them: this size, the item count and the format tag.
constexpr u32 kHeadSize = 12;
constexpr u32 kItemHeadSize = sizeof(ConfigItemHeader);
constexpr u32 kFormatTag = 3;

// Reads the header in place, so the buffer must hold at least kItemHeadSize bytes. Headers inside
// serialized input are copied out with memcpy instead, as they may be unaligned.
const ConfigItemHeader* headerOf(const u8* buf) { return reinterpret_cast<const ConfigItemHeader*>(buf); }
const ConfigItemHeader* headerOf(const ConfigItem& item) { return headerOf(item.pBuf); }

// Upper limit for the whole serialized package, its 12-byte head included. Shared by all packages
// of the process.
u64 g_maxSerialized = INT32_MAX;
u32 g_failingTables = 0;  // PackageTable bits

// Item tables past the heap's small blocks are mapped from the kernel and
// grow by mremap: growing then copies nothing and asks the heap for no large
// block (a large request first merges every small block freed before, such
// as the items of a package just cleared).
constexpr size_t kMappedTable = 1024;
constexpr size_t kPage = 4096;
constexpr size_t kHugePage = size_t{2} << 20;

// The table grown to `newBytes`, or null (the table as it was) when the
// memory cannot be had.
void* resizeTable(void* table, size_t oldBytes, size_t newBytes) {
    // Whether a table lives on the heap or in a mapping follows from its byte size alone, so
    // oldBytes must be exactly the size last asked for. Sizes may only grow: a mapped table must
    // never reach the realloc branch.
    if (PackageGrowthFails(kEntryTable)) return nullptr;
    void* grown = nullptr;
    if (newBytes < kMappedTable) return std::realloc(table, newBytes);
    if (oldBytes >= kMappedTable) {
        grown = mremap(table, oldBytes, newBytes, MREMAP_MAYMOVE);
    } else {
        grown = mmap(nullptr, newBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (grown != MAP_FAILED) {
            // The old table is released after the new mapping exists, so a failed mmap leaves it
            // usable. A first allocation has a null table and nothing to copy.
            if (oldBytes != 0) std::memcpy(grown, table, oldBytes);
            std::free(table);
        }
    }
    if (grown == MAP_FAILED) return nullptr;
    if (newBytes >= kHugePage) madvise(grown, newBytes, MADV_HUGEPAGE);  // few faults
    return grown;
}

// Must use the same threshold as resizeTable, and be given the size the table was allocated with.
void freeTable(void* table, size_t bytes) {
    if (bytes >= kMappedTable)
        munmap(table, bytes);
    else
        std::free(table);
}

u32 readU32(const u8* p) {
    u32 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

void writeU32(u8* p, u32 v) { std::memcpy(p, &v, sizeof(v)); }

// A refused item: reported at `line`, freed, nulled.
void refuse(int line, ConfigItem& item) {
    ReportSite{"Wexlor", line}.Report();
    delete[] item.pBuf;
    item.pBuf = nullptr;
    item.nLen = 0;
}

// Returns false so that callers can report and fail in one expression.
bool noMemory() {
    ReportSite{"Wexlor", PackageLimit::kLineNoMemory}.Report();
    return false;
}

// A new[] copy of `length` bytes at `bytes`; a null item when the memory
// cannot be had.
ConfigItem copyOf(const u8* bytes, i32 length) {
    // On failure nLen still holds the length, so callers must test pBuf.
    ConfigItem item{new (std::nothrow) u8[length], length};
    if (item.pBuf != nullptr) std::memcpy(item.pBuf, bytes, length);
    return item;
}

// The first whole record, in the order of `items`, of an item of one of
// the `count` types at `types` whose leading 16 bytes equal `guid`: what
// the index answers, found without it.
template <class Entry>
CWexlorPackIndex::Hit scanItems(const Entry* items, u32 n, const u32* types, size_t count, const _GUID& guid) {
    for (const Entry* item = items; item != items + n; ++item) {
        ConfigItemHeader h;
        std::memcpy(&h, item->pBuf, sizeof(h));
        bool wanted = false;
        for (size_t t = 0; t < count && !wanted; ++t) wanted = types[t] == h.type;
        // Skipping short records keeps the 16-byte compare inside a record and also rules out a
        // division by zero below.
        if (!wanted || h.recordSize < sizeof(_GUID)) continue;
        // Counts complete records by the bytes really held: 50 payload bytes with 20-byte records
        // give 2, even if the header claims 3.
        const u64 whole = (static_cast<u64>(item->nLen) - kItemHeadSize) / h.recordSize;
        for (u64 i = 0; i < whole && i < h.count; ++i) {
            const u32 offset = static_cast<u32>(kItemHeadSize + i * h.recordSize);
            if (std::memcmp(item->pBuf + offset, &guid, sizeof(guid)) == 0)
                return CWexlorPackIndex::Hit{item->pBuf, offset, h.op == ITEM_OP_DELETE, 0, h.recordSize, h.type};
        }
    }
    return CWexlorPackIndex::Hit{nullptr, 0, false, 0, 0, 0};
}

}  // namespace

// Asked before adding, so that the items do not fail halfway for size or table space. A total that
// exactly reaches the limit still fits. Only table entries are reserved; the bytes are merely
// checked.
bool PackageLimit::Room(CWexlor* pack, Need need) {
    if (pack == nullptr) return false;
    u32 total = 0, count = 0;
    pack->GetDataInfo(total, count);
    if (kHeadSize + static_cast<u64>(total) + need.bytes > g_maxSerialized) {
        ReportSite{"Wexlor", kLinePackageFull}.Report();
        return false;
    }
    return pack->ReserveItems(need.items);
}

void SetPackageLimitForTest(u64 maxSerialized) { g_maxSerialized = maxSerialized != 0 ? maxSerialized : INT32_MAX; }

// A bit mask, so several tables can be made to fail at once; 0 ends it.
void FailPackageGrowthForTest(u32 tables) { g_failingTables = tables; }

bool PackageGrowthFails(PackageTable table) { return (g_failingTables & table) != 0; }

CWexlor::CWexlor()
    : m_items(nullptr),
      m_count(0),
      m_capacity(0),
      m_lastType(0),
      m_lastGroup(nullptr),
      m_flag(1),
      m_totalLen(0),
      m_index(nullptr),
      m_indexBuilt(false) {}

// A constructor has no result to return: if memory runs out the new package is empty. CopyFrom and
// Clone do tell the caller.
CWexlor::CWexlor(const CWexlor& other) : CWexlor() { CopyFrom(other); }

CWexlor& CWexlor::operator=(const CWexlor& other) {
    CopyFrom(other);
    return *this;
}

// Fills a local package and swaps it in at the end, so a failure leaves this one as it was; the
// old items go with the local. The index is not copied but built again on demand.
bool CWexlor::CopyFrom(const CWexlor& other) {
    if (&other == this) return true;
    CWexlor copy;
    copy.m_flag = other.m_flag;
    if (!copy.ReserveItems(other.m_count)) return false;
    for (u32 at = 0; at < other.m_count; ++at) {
        const Entry& src = other.m_items[at];
        if (src.pBuf == nullptr || src.nLen <= 0) continue;
        ConfigItem item = copyOf(src.pBuf, src.nLen);
        if (!copy.AdoptLoaded(headerOf(src.pBuf)->type, item)) return false;
    }
    Swap(copy);
    return true;
}

// m_lastGroup points into m_groups, so the two must change hands together.
void CWexlor::Swap(CWexlor& other) noexcept {
    std::swap(m_items, other.m_items);
    std::swap(m_count, other.m_count);
    std::swap(m_capacity, other.m_capacity);
    m_groups.swap(other.m_groups);  // the groups stay where they are
    std::swap(m_lastType, other.m_lastType);
    std::swap(m_lastGroup, other.m_lastGroup);
    std::swap(m_flag, other.m_flag);
    std::swap(m_totalLen, other.m_totalLen);
    std::swap(m_index, other.m_index);
    std::swap(m_indexBuilt, other.m_indexBuilt);
}

CWexlor::~CWexlor() {
    Clear();
    // Clear keeps the table and m_capacity, which gives the size needed here.
    freeTable(m_items, static_cast<size_t>(m_capacity) * sizeof(Entry));
    delete m_index;
}

i32 CWexlor::UnimplementedHook(void*, u32, void*, void*) { return -1; }

void CWexlor::ReleaseBuffer(u8*& buffer) {
    if (buffer) {
        delete[] buffer;
        buffer = nullptr;
    }
}

// The table stays for reuse. m_lastGroup has to be nulled, or the next Append of the same type
// would write to a group that is gone.
void CWexlor::Clear() {
    m_flag = 1;
    for (u32 at = 0; at < m_count; ++at) delete[] m_items[at].pBuf;
    m_count = 0;
    m_groups.clear();
    m_lastGroup = nullptr;
    m_totalLen = 0;
    DropIndex();
}

bool CWexlor::ReserveItems(u64 more) { return (more <= kNone && Reserve(static_cast<size_t>(more))) || noMemory(); }

// At least doubles, so repeated appends stay cheap: a full table of 16 grows to 32 for one more
// item, but to 116 or more for 100 more.
bool CWexlor::Reserve(size_t more) {
    if (m_capacity - m_count >= more) return true;
    size_t capacity = m_capacity < 16 ? 16 : static_cast<size_t>(m_capacity) * 2;
    if (capacity < m_count + more) capacity = m_count + more;
    // A mapping takes whole pages anyway, so the rest of the last one is used: if an entry takes
    // 16 bytes, 64 entries (1024 bytes) become 256.
    if (capacity * sizeof(Entry) >= kMappedTable)  // whole pages
        capacity = (capacity * sizeof(Entry) + kPage - 1) / kPage * kPage / sizeof(Entry);
    // kNone marks the end of a chain, so no entry may have it as its position.
    if (capacity > kNone) return false;
    void* grown = resizeTable(m_items, static_cast<size_t>(m_capacity) * sizeof(Entry), capacity * sizeof(Entry));
    if (grown == nullptr) return false;
    m_items = static_cast<Entry*>(grown);
    m_capacity = static_cast<u32>(capacity);
    return true;
}

// Makes the group for `type` current, creating an empty one if needed. Runs of one type then skip
// the lookup in Append.
bool CWexlor::FindGroup(u32 type) {
    auto group = m_groups.find(type);
    if (group == m_groups.end()) {
        try {
            if (PackageGrowthFails(kTypeGroups)) throw std::bad_alloc();
            group = m_groups.try_emplace(type, TypeGroup{kNone, kNone}).first;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    m_lastGroup = &group->second;
    m_lastType = type;
    return true;
}

// Keeps each chain in table order. With types A, B, A at positions 0, 1, 2, group A has first 0
// and last 2, and entry 0 points to 2. The entry at `at` must already end in kNone.
inline void CWexlor::LinkTo(TypeGroup& group, u32 at) {
    if (group.last == kNone)
        group.first = at;
    else
        m_items[group.last].nextOfType = at;
    group.last = at;
}

// Returns 0 or the report line of the refusal, and leaves reporting and freeing to the caller.
inline int CWexlor::Append(u32 type, const ConfigItem& item) {
    if (kHeadSize + m_totalLen + static_cast<u64>(item.nLen) > g_maxSerialized) return PackageLimit::kLinePackageFull;
    if (m_count == m_capacity && !Reserve(1)) return PackageLimit::kLineNoMemory;
    if ((m_lastGroup == nullptr || m_lastType != type) && !FindGroup(type)) return PackageLimit::kLineNoMemory;
    // An index that cannot grow is built again when next asked.
    if (m_indexBuilt && !m_index->AddItem(item)) DropIndex();
    // Everything that can refuse the item is done by now, so the entry, its chain and the total
    // change together.
    m_items[m_count] = Entry{item.pBuf, item.nLen, kNone};
    LinkTo(*m_lastGroup, m_count++);
    m_totalLen += static_cast<u64>(item.nLen);
    return 0;
}

// Takes over the buffer either way; a refused item comes back with a null pBuf.
void CWexlor::Adopt(u32 type, ConfigItem& item) {
    if (const int line = Append(type, item)) refuse(line, item);
}

// A full package drops this item but returns true, so a load goes on with the next one; lack of
// memory alone stops it.
bool CWexlor::AdoptLoaded(u32 type, ConfigItem& item) {
    if (item.pBuf == nullptr) return noMemory();
    const int line = Append(type, item);
    if (line != 0) refuse(line, item);
    return line != PackageLimit::kLineNoMemory;
}

i32 CWexlor::UndoLoad(u32 mark) {
    // Counts calls to find positions, which relies on RemoveWhere asking once per entry in table
    // order: with mark 3 and five entries, the last two go.
    if (mark < m_count) RemoveWhere([at = u32{0}, mark](const Entry&) mutable { return at++ >= mark; });
    return -1;
}

void CWexlor::AddItem(u32 type, ConfigItem& item) {
    // The null and length tests come first because the header cannot be read without them.
    if (item.pBuf == nullptr || item.nLen < static_cast<i32>(kItemHeadSize) ||
        static_cast<u64>(item.nLen) != kItemHeadSize + static_cast<u64>(headerOf(item)->dataLen))
        refuse(kLineItemLength, item);
    else if (headerOf(item)->type != type)
        refuse(kLineItemType, item);
    else
        Adopt(type, item);
}

// Writes the head, then all item headers, then all payloads in the same order. The caller owns the
// new[] buffer. An empty package, one too large for i32 or a failed allocation returns 0 and
// leaves `out` alone.
i32 CWexlor::GetConfigData(u8*& out) {
    const u64 total = m_totalLen;
    if (total == 0 || total + kHeadSize > static_cast<u64>(INT32_MAX)) return 0;
    const u32 count = m_count;
    const u32 length = static_cast<u32>(total + kHeadSize);
    u8* buf = new (std::nothrow) u8[length];
    if (buf == nullptr) {
        noMemory();
        return 0;
    }
    writeU32(buf, kHeadSize);
    writeU32(buf + 4, count);
    writeU32(buf + 8, kFormatTag);
    u8* head = buf + kHeadSize;
    u8* payload = head + static_cast<size_t>(kItemHeadSize) * count;
    for (const Entry* item = m_items; item != m_items + count; ++item) {
        std::memcpy(head, item->pBuf, kItemHeadSize);
        head += kItemHeadSize;
        // Taken from nLen, not from the header, so the payloads add up to exactly the length
        // allocated from m_totalLen.
        const size_t dataLen = static_cast<size_t>(item->nLen) - kItemHeadSize;
        std::memcpy(payload, item->pBuf + kItemHeadSize, dataLen);
        payload += dataLen;
    }
    out = buf;
    return static_cast<i32>(length);
}

i32 CWexlor::GetDataInfo(u32& total, u32& count) {
    // Clamps instead of wrapping, so a huge package never looks small to Room. The 12-byte head is
    // not counted.
    total = m_totalLen > UINT32_MAX ? UINT32_MAX : static_cast<u32>(m_totalLen);
    count = m_count;
    return 0;
}

i32 CWexlor::GetConfigDataLen() {
    return m_totalLen > static_cast<u64>(INT32_MAX) ? -1 : static_cast<i32>(m_totalLen);
}

// The items from position `first` on, following `next`, in a new list,
// moved onto the end of `out`; false (out as it was, reported) when the
// list's memory cannot be had.
template <class Next>
bool CWexlor::ListItems(u32 first, Next next, std::list<ConfigItem>& out) const {
    // Collected apart because push_back may throw midway; splice then moves the nodes without
    // allocating.
    std::list<ConfigItem> items;
    try {
        for (u32 at = first; at != kNone; at = next(at)) items.push_back(ConfigItem{m_items[at].pBuf, m_items[at].nLen});
    } catch (const std::bad_alloc&) {
        return noMemory();
    }
    out.splice(out.end(), items);
    return true;
}

// Replaces the content of `out`, whereas the by-type lists append to theirs.
i32 CWexlor::GetItemList(std::list<ConfigItem>& out) {
    std::list<ConfigItem> items;
    const auto next = [this](u32 at) { return at + 1 < m_count ? at + 1 : kNone; };
    if (!ListItems(m_count != 0 ? 0 : kNone, next, items)) return -1;
    out.swap(items);
    return static_cast<i32>(m_count);
}

bool CWexlor::AppendItemsOfType(u32 type, std::list<ConfigItem>& out) const {
    auto group = m_groups.find(type);
    // A type without items is not a failure.
    if (group == m_groups.end()) return true;
    return ListItems(group->second.first, [this](u32 at) { return m_items[at].nextOfType; }, out);
}

void CWexlor::GetItemsByType(u32 type, std::list<ConfigItem>& out) { AppendItemsOfType(type, out); }

// Results come by ascending type, and in table order within a type, not in table order overall. On
// failure `out` gains nothing.
i32 CWexlor::GetItemsByTypes(const std::set<u16>& types, std::list<ConfigItem>& out) {
    std::list<ConfigItem> items;
    for (u16 type : types)
        if (!AppendItemsOfType(type, items)) return -1;
    out.splice(out.end(), items);
    return 0;
}

// Has no length to check against: the buffer must hold every header and payload it announces,
// which FitsLoad establishes for the sized overload.
i32 CWexlor::LoadConfigData(const u8* serialized) {
    const u32 n = readU32(serialized + 4);
    const u8* headers = serialized + kHeadSize;
    return LoadItems(n, reinterpret_cast<const ConfigItemHeader*>(headers),
                     headers + static_cast<size_t>(kItemHeadSize) * n);
}

// Walks the headers without changing the package. Sums are u64, so large u32 counts and lengths
// cannot wrap.
bool CWexlor::FitsLoad(const u8* buffer, size_t length) const {
    if (buffer == nullptr || length < kHeadSize) return false;
    const u64 n = readU32(buffer + 4);
    const u64 headEnd = kHeadSize + n * kItemHeadSize;
    if (headEnd > length) return false;
    u64 payloadEnd = headEnd;
    for (u64 i = 0; i < n; ++i) {
        ConfigItemHeader h;
        std::memcpy(&h, buffer + kHeadSize + i * kItemHeadSize, sizeof(h));
        // Records may fill less than the payload, not more: 3 records of 20 bytes need a dataLen
        // of at least 60.
        if (static_cast<u64>(h.count) * h.recordSize > h.dataLen) return false;
        payloadEnd += h.dataLen;
        if (payloadEnd > length) return false;
    }
    // The package must stay serializable.
    return kHeadSize + m_totalLen + (payloadEnd - kHeadSize) <= g_maxSerialized;
}

i32 CWexlor::LoadConfigData(const u8* buffer, size_t length) {
    return FitsLoad(buffer, length) ? LoadConfigData(buffer) : -1;
}

// Reserves all entries first. If memory runs out later, the items added since `mark` are removed
// again.
i32 CWexlor::LoadItems(u32 n, const ConfigItemHeader* headers, const u8* payloads) {
    if (!ReserveItems(n)) return -1;
    const u32 mark = m_count;
    u64 offset = 0;
    for (u32 i = 0; i < n; ++i) {
        ConfigItemHeader h;
        std::memcpy(&h, &headers[i], sizeof(h));
        ConfigItem item = CopyItem(h, payloads + offset);
        // Advances even when the item is then refused for size, since the next payload starts
        // after this one.
        offset += h.dataLen;
        if (!AdoptLoaded(h.type, item)) return UndoLoad(mark);
    }
    return 0;
}

void CWexlor::LoadItem(const ConfigItemHeader* header, const u8* payload) { LoadItems(1, header, payload); }

// Wraps one record in an item with a null guid. The result is 1 in every case, a null record or
// failed load included.
i32 CWexlor::AddRecord(CWexlor*, u32 type, u32 recordSize, const void* record) {
    if (record == nullptr) return 1;
    ConfigItemHeader h{};
    h.type = type;
    h.count = 1;
    h.recordSize = recordSize;
    h.op = ITEM_OP_CREATE;
    h.dataLen = recordSize;
    h.guid = GUID_NULL;
    LoadItem(&h, static_cast<const u8*>(record));
    return 1;
}

// Empties the index but keeps the object for the next build.
void CWexlor::DropIndex() {
    if (m_index != nullptr) m_index->Clear();
    m_indexBuilt = false;
}

// Calls `drop` once per entry, in order, while the buffer is still alive, then moves kept entries
// down without changing their order.
template <class Drop>
void CWexlor::RemoveWhere(Drop drop) {
    u32 kept = 0;
    for (u32 at = 0; at < m_count; ++at) {
        const Entry item = m_items[at];
        if (drop(item)) {
            m_totalLen -= static_cast<u64>(item.nLen);
            delete[] item.pBuf;
        } else {
            m_items[kept++] = item;
        }
    }
    m_count = kept;
    // Every kept item's type has its group: linked again in place, then the
    // groups left empty dropped.
    for (auto& group : m_groups) group.second = TypeGroup{kNone, kNone};
    for (u32 at = 0; at < kept; ++at) {
        // Old links name positions from before the move.
        m_items[at].nextOfType = kNone;
        LinkTo(m_groups.find(headerOf(m_items[at].pBuf)->type)->second, at);
    }
    for (auto group = m_groups.begin(); group != m_groups.end();)
        group = group->second.first == kNone ? m_groups.erase(group) : std::next(group);
    // The cached group may have just been erased.
    m_lastGroup = nullptr;
    DropIndex();
}

i32 CWexlor::RemoveTypes(const std::set<u16>& types) {
    if (!types.empty())
        RemoveWhere([&](const Entry& item) {
            const u32 type = headerOf(item.pBuf)->type;
            // Without the range test a type such as 0x10083 would be cut to 0x83 and removed by
            // mistake.
            return type <= 0xFFFF && types.count(static_cast<u16>(type)) != 0;
        });
    return 1;
}

i32 CWexlor::RemoveGuidItems() {
    // Items with a null guid stay, such as those AddRecord makes.
    RemoveWhere([](const Entry& item) { return headerOf(item.pBuf)->guid != GUID_NULL; });
    return 1;
}

// Finds the item by its buffer address, not its content. A held buffer is freed by RemoveWhere,
// any other one here, so it must come from new[].
i32 CWexlor::RemoveItem(ConfigItem& item) {
    if (item.pBuf != nullptr) {
        bool held = false;
        RemoveWhere([&](const Entry& entry) {
            if (held || entry.pBuf != item.pBuf) return false;
            held = true;
            return true;
        });
        if (!held) delete[] item.pBuf;
    }
    item.pBuf = nullptr;
    item.nLen = 0;
    return 1;
}

// The caller deletes the copy; null means memory ran out.
CWexlor* CWexlor::Clone() {
    CWexlor* copy = new (std::nothrow) CWexlor;
    if (copy == nullptr) {
        noMemory();
    } else if (!copy->CopyFrom(*this)) {
        delete copy;
        copy = nullptr;
    }
    return copy;
}

void CWexlor::SetFlag(u32 flag) { m_flag = flag; }

const CWexlorPackIndex* CWexlor::BuiltIndex() {
    if (m_indexBuilt) return m_index;
    if (m_index == nullptr && (m_index = new (std::nothrow) CWexlorPackIndex) == nullptr) return nullptr;
    for (u32 at = 0; at < m_count; ++at) {
        if (!m_index->AddItem(ConfigItem{m_items[at].pBuf, m_items[at].nLen})) {
            // A half-filled index would miss records, so it is emptied and the next call tries
            // again.
            m_index->Clear();
            return nullptr;
        }
    }
    m_indexBuilt = true;
    return m_index;
}

// Returns a pointer into the item's buffer, or null with `type` and `recordSize` left unset.
// Either of those may be null.
u8* CWexlor::FindFirstRecordOfTypes(const u32* types, size_t count, const _GUID& guid, u32* type,
                                    u32* recordSize) {
    const CWexlorPackIndex* index = BuiltIndex();
    const CWexlorPackIndex::Hit first =
        index != nullptr ? index->FindFirstOfTypes(types, count, guid) : scanItems(m_items, m_count, types, count, guid);
    if (first.item == nullptr) return nullptr;
    if (type) *type = first.type;
    if (recordSize) *recordSize = first.recordSize;
    return first.item + first.offset;
}

u8* CWexlor::FindRecord(u32 type, const _GUID& guid, u32 recordSize, bool* inDeleteItem) {
    const CWexlorPackIndex* index = BuiltIndex();
    const CWexlorPackIndex::Hit hit =
        index != nullptr ? index->Find(type, guid) : scanItems(m_items, m_count, &type, 1, guid);
    // Here recordSize is a minimum: if 64 bytes are asked and the record found has 48, the answer
    // is null and no later match is tried.
    if (hit.item == nullptr || hit.recordSize < recordSize) return nullptr;
    if (inDeleteItem) *inDeleteItem = hit.inDeleteItem;
    return hit.item + hit.offset;
}

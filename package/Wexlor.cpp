#include "Wexlor.h"

#include "BaseRuntime.h"
#include "PackIndex.h"
#include "PackageLimit.h"
#include "ReportSite.h"

#include <sys/mman.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Report lines of this unit ("ASSERT", "Wexlor", line).
constexpr int kLineItemLength = 101;  // nLen != 32 + dataLen
constexpr int kLineItemType = 102;    // type argument != header type

constexpr u32 kHeadSize = 12;
constexpr u32 kItemHeadSize = sizeof(ConfigItemHeader);
constexpr u32 kFormatTag = 3;

const ConfigItemHeader* headerOf(const u8* buf) { return reinterpret_cast<const ConfigItemHeader*>(buf); }
const ConfigItemHeader* headerOf(const ConfigItem& item) { return headerOf(item.pBuf); }

u64 g_maxSerialized = INT32_MAX;

// Item tables past the heap's small blocks are mapped from the kernel and
// grow by mremap: growing then copies nothing and asks the heap for no large
// block (a large request first merges every small block freed before, such
// as the items of a package just cleared).
constexpr size_t kMappedTable = 1024;
constexpr size_t kPage = 4096;
constexpr size_t kHugePage = size_t{2} << 20;

void* resizeTable(void* table, size_t oldBytes, size_t newBytes) {
    void* grown = nullptr;
    if (newBytes < kMappedTable) {
        grown = std::realloc(table, newBytes);
        if (grown == nullptr) throw std::bad_alloc();
        return grown;
    }
    if (oldBytes >= kMappedTable) {
        grown = mremap(table, oldBytes, newBytes, MREMAP_MAYMOVE);
    } else {
        grown = mmap(nullptr, newBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (grown != MAP_FAILED) {
            if (oldBytes != 0) std::memcpy(grown, table, oldBytes);
            std::free(table);
        }
    }
    if (grown == MAP_FAILED) throw std::bad_alloc();
    if (newBytes >= kHugePage) madvise(grown, newBytes, MADV_HUGEPAGE);  // few faults
    return grown;
}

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

}  // namespace

bool PackageLimit::Room(CWexlor* pack, u64 moreBytes) {
    if (pack == nullptr) return false;
    u32 total = 0, count = 0;
    pack->GetDataInfo(total, count);
    if (kHeadSize + static_cast<u64>(total) + moreBytes <= g_maxSerialized) return true;
    ReportSite{"Wexlor", kLinePackageFull}.Report();
    return false;
}

void SetPackageLimitForTest(u64 maxSerialized) { g_maxSerialized = maxSerialized != 0 ? maxSerialized : INT32_MAX; }

CWexlor::CWexlor()
    : m_items(nullptr),
      m_count(0),
      m_capacity(0),
      m_lastType(0),
      m_lastGroup(nullptr),
      m_flag(1),
      m_totalLen(0),
      m_index(new CWexlorPackIndex),
      m_indexBuilt(false) {}

CWexlor::CWexlor(const CWexlor& other) : CWexlor() { *this = other; }

CWexlor& CWexlor::operator=(const CWexlor& other) {
    if (&other == this) return *this;
    Clear();
    m_flag = other.m_flag;
    Reserve(other.m_count);
    for (u32 at = 0; at < other.m_count; ++at) {
        const Entry& src = other.m_items[at];
        if (src.pBuf == nullptr || src.nLen <= 0) continue;
        ConfigItem copy{new u8[src.nLen], src.nLen};
        std::memcpy(copy.pBuf, src.pBuf, src.nLen);
        Adopt(headerOf(copy)->type, copy);
    }
    return *this;
}

CWexlor::~CWexlor() {
    Clear();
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

void CWexlor::Clear() {
    m_flag = 1;
    for (u32 at = 0; at < m_count; ++at) delete[] m_items[at].pBuf;
    m_count = 0;
    m_groups.clear();
    m_lastGroup = nullptr;
    m_totalLen = 0;
    DropIndex();
}

void CWexlor::Reserve(size_t more) {
    if (m_capacity - m_count >= more) return;
    size_t capacity = m_capacity < 16 ? 16 : static_cast<size_t>(m_capacity) * 2;
    if (capacity < m_count + more) capacity = m_count + more;
    if (capacity * sizeof(Entry) >= kMappedTable)  // whole pages
        capacity = (capacity * sizeof(Entry) + kPage - 1) / kPage * kPage / sizeof(Entry);
    if (capacity > kNone) throw std::bad_alloc();
    m_items = static_cast<Entry*>(resizeTable(m_items, static_cast<size_t>(m_capacity) * sizeof(Entry),
                                              capacity * sizeof(Entry)));
    m_capacity = static_cast<u32>(capacity);
}

void CWexlor::FindGroup(u32 type) {
    m_lastGroup = &m_groups.try_emplace(type, TypeGroup{kNone, kNone}).first->second;
    m_lastType = type;
}

inline void CWexlor::LinkToType(u32 at, u32 type) {
    if (m_lastGroup == nullptr || m_lastType != type) FindGroup(type);
    if (m_lastGroup->last == kNone)
        m_lastGroup->first = at;
    else
        m_items[m_lastGroup->last].nextOfType = at;
    m_lastGroup->last = at;
}

inline bool CWexlor::Append(u32 type, const ConfigItem& item) {
    if (kHeadSize + m_totalLen + static_cast<u64>(item.nLen) > g_maxSerialized) return false;
    if (m_count == m_capacity) Reserve(1);
    m_items[m_count] = Entry{item.pBuf, item.nLen, kNone};
    LinkToType(m_count++, type);
    m_totalLen += static_cast<u64>(item.nLen);
    if (m_indexBuilt) m_index->AddItem(item);
    return true;
}

void CWexlor::Adopt(u32 type, ConfigItem& item) {
    if (!Append(type, item)) refuse(PackageLimit::kLinePackageFull, item);
}

void CWexlor::AddItem(u32 type, ConfigItem& item) {
    if (item.pBuf == nullptr || item.nLen < static_cast<i32>(kItemHeadSize) ||
        static_cast<u64>(item.nLen) != kItemHeadSize + static_cast<u64>(headerOf(item)->dataLen))
        refuse(kLineItemLength, item);
    else if (headerOf(item)->type != type)
        refuse(kLineItemType, item);
    else
        Adopt(type, item);
}

i32 CWexlor::GetConfigData(u8*& out) {
    const u64 total = m_totalLen;
    if (total == 0 || total + kHeadSize > static_cast<u64>(INT32_MAX)) return 0;
    const u32 count = m_count;
    const u32 length = static_cast<u32>(total + kHeadSize);
    u8* buf = new u8[length];
    writeU32(buf, kHeadSize);
    writeU32(buf + 4, count);
    writeU32(buf + 8, kFormatTag);
    u8* head = buf + kHeadSize;
    u8* payload = head + static_cast<size_t>(kItemHeadSize) * count;
    for (const Entry* item = m_items; item != m_items + count; ++item) {
        std::memcpy(head, item->pBuf, kItemHeadSize);
        head += kItemHeadSize;
        const size_t dataLen = static_cast<size_t>(item->nLen) - kItemHeadSize;
        std::memcpy(payload, item->pBuf + kItemHeadSize, dataLen);
        payload += dataLen;
    }
    out = buf;
    return static_cast<i32>(length);
}

i32 CWexlor::GetDataInfo(u32& total, u32& count) {
    total = m_totalLen > UINT32_MAX ? UINT32_MAX : static_cast<u32>(m_totalLen);
    count = m_count;
    return 0;
}

i32 CWexlor::GetConfigDataLen() {
    return m_totalLen > static_cast<u64>(INT32_MAX) ? -1 : static_cast<i32>(m_totalLen);
}

i32 CWexlor::GetItemList(std::list<ConfigItem>& out) {
    out.clear();
    for (u32 at = 0; at < m_count; ++at) out.push_back(ConfigItem{m_items[at].pBuf, m_items[at].nLen});
    return static_cast<i32>(out.size());
}

void CWexlor::GetItemsByType(u32 type, std::list<ConfigItem>& out) {
    auto group = m_groups.find(type);
    if (group == m_groups.end()) return;
    for (u32 at = group->second.first; at != kNone; at = m_items[at].nextOfType)
        out.push_back(ConfigItem{m_items[at].pBuf, m_items[at].nLen});
}

i32 CWexlor::GetItemsByTypes(const std::set<u16>& types, std::list<ConfigItem>& out) {
    for (u16 type : types) GetItemsByType(type, out);
    return 0;
}

i32 CWexlor::LoadConfigData(const u8* serialized) {
    const u32 n = readU32(serialized + 4);
    const u8* headers = serialized + kHeadSize;
    return LoadItems(n, reinterpret_cast<const ConfigItemHeader*>(headers),
                     headers + static_cast<size_t>(kItemHeadSize) * n);
}

bool CWexlor::FitsLoad(const u8* buffer, size_t length) const {
    if (buffer == nullptr || length < kHeadSize) return false;
    const u64 n = readU32(buffer + 4);
    const u64 headEnd = kHeadSize + n * kItemHeadSize;
    if (headEnd > length) return false;
    u64 payloadEnd = headEnd;
    for (u64 i = 0; i < n; ++i) {
        ConfigItemHeader h;
        std::memcpy(&h, buffer + kHeadSize + i * kItemHeadSize, sizeof(h));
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

i32 CWexlor::LoadItems(u32 n, const ConfigItemHeader* headers, const u8* payloads) {
    Reserve(n);
    u64 offset = 0;
    for (u32 i = 0; i < n; ++i) {
        ConfigItemHeader h;
        std::memcpy(&h, &headers[i], sizeof(h));
        ConfigItem item{new u8[kItemHeadSize + static_cast<size_t>(h.dataLen)],
                        static_cast<i32>(kItemHeadSize + h.dataLen)};
        std::memcpy(item.pBuf, &h, kItemHeadSize);
        if (h.dataLen) std::memcpy(item.pBuf + kItemHeadSize, payloads + offset, h.dataLen);
        offset += h.dataLen;
        Adopt(h.type, item);
    }
    return 0;
}

void CWexlor::LoadItem(const ConfigItemHeader* header, const u8* payload) { LoadItems(1, header, payload); }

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

void CWexlor::DropIndex() {
    m_index->Clear();
    m_indexBuilt = false;
}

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
    m_groups.clear();
    m_lastGroup = nullptr;
    for (u32 at = 0; at < kept; ++at) {
        m_items[at].nextOfType = kNone;
        LinkToType(at, headerOf(m_items[at].pBuf)->type);
    }
    DropIndex();
}

i32 CWexlor::RemoveTypes(const std::set<u16>& types) {
    if (!types.empty())
        RemoveWhere([&](const Entry& item) {
            const u32 type = headerOf(item.pBuf)->type;
            return type <= 0xFFFF && types.count(static_cast<u16>(type)) != 0;
        });
    return 1;
}

i32 CWexlor::RemoveGuidItems() {
    RemoveWhere([](const Entry& item) { return headerOf(item.pBuf)->guid != GUID_NULL; });
    return 1;
}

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

CWexlor* CWexlor::Clone() {
    CWexlor* copy = new CWexlor;
    *copy = *this;
    return copy;
}

void CWexlor::SetFlag(u32 flag) { m_flag = flag; }

const CWexlorPackIndex& CWexlor::BuiltIndex() {
    if (!m_indexBuilt) {
        for (u32 at = 0; at < m_count; ++at) m_index->AddItem(ConfigItem{m_items[at].pBuf, m_items[at].nLen});
        m_indexBuilt = true;
    }
    return *m_index;
}

u8* CWexlor::FindFirstRecordOfTypes(const u32* types, size_t count, const _GUID& guid, u32* type,
                                    u32* recordSize) {
    const CWexlorPackIndex::Hit first = BuiltIndex().FindFirstOfTypes(types, count, guid);
    if (first.item == nullptr) return nullptr;
    if (type) *type = first.type;
    if (recordSize) *recordSize = first.recordSize;
    return first.item + first.offset;
}

u8* CWexlor::FindRecord(u32 type, const _GUID& guid, u32 recordSize, bool* inDeleteItem) {
    const CWexlorPackIndex::Hit hit = BuiltIndex().Find(type, guid);
    if (hit.item == nullptr || hit.recordSize < recordSize) return nullptr;
    if (inDeleteItem) *inDeleteItem = hit.inDeleteItem;
    return hit.item + hit.offset;
}

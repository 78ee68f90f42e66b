#include "Wexlor.h"

#include "BaseRuntime.h"
#include "PackIndex.h"
#include "ReportSite.h"

#include <climits>
#include <cstring>

namespace {

// Report lines of this unit ("ASSERT", "Wexlor", line).
constexpr int kLineItemLength = 101;  // nLen != 32 + dataLen
constexpr int kLineItemType = 102;    // type argument != header type

constexpr u32 kHeadSize = 12;
constexpr u32 kItemHeadSize = sizeof(ConfigItemHeader);
constexpr u32 kFormatTag = 3;

const ConfigItemHeader* headerOf(const ConfigItem& item) {
    return reinterpret_cast<const ConfigItemHeader*>(item.pBuf);
}

u32 readU32(const u8* p) {
    u32 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

void writeU32(u8* p, u32 v) { std::memcpy(p, &v, sizeof(v)); }

}  // namespace

CWexlor::CWexlor()
    : m_nodePool(4096),
      m_itemList(&m_nodePool),
      m_flag(1),
      m_totalLen(0),
      m_index(new CWexlorPackIndex),
      m_indexBuilt(false) {}

CWexlor::CWexlor(const CWexlor& other) : CWexlor() { *this = other; }

CWexlor& CWexlor::operator=(const CWexlor& other) {
    if (&other == this) return *this;
    Clear();
    m_flag = other.m_flag;
    for (const ConfigItem& src : other.m_itemList) {
        if (src.pBuf == nullptr || src.nLen <= 0) continue;
        ConfigItem copy{new u8[src.nLen], src.nLen};
        std::memcpy(copy.pBuf, src.pBuf, src.nLen);
        Append(headerOf(copy)->type, copy);
    }
    return *this;
}

CWexlor::~CWexlor() {
    Clear();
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
    for (auto& entry : m_typeMap) {
        if (entry.second == nullptr) continue;
        for (ConfigItem& item : *entry.second) delete[] item.pBuf;
        delete entry.second;
        entry.second = nullptr;
    }
    m_typeMap.clear();
    m_itemList.clear();
    m_nodePool.release();
    m_totalLen = 0;
    DropIndex();
}

void CWexlor::Append(u32 type, const ConfigItem& item) {
    ItemList*& group = m_typeMap[type];
    if (group == nullptr) group = new ItemList(&m_nodePool);
    group->push_back(item);
    m_itemList.push_back(item);
    m_totalLen += static_cast<u64>(item.nLen);
    if (m_indexBuilt) m_index->AddItem(item);
}

void CWexlor::AddItem(u32 type, ConfigItem& item) {
    if (item.pBuf == nullptr || item.nLen < static_cast<i32>(kItemHeadSize) ||
        static_cast<u64>(item.nLen) != kItemHeadSize + static_cast<u64>(headerOf(item)->dataLen)) {
        ReportSite{"Wexlor", kLineItemLength}.Report();
        delete[] item.pBuf;
        return;
    }
    if (headerOf(item)->type != type) {
        ReportSite{"Wexlor", kLineItemType}.Report();
        delete[] item.pBuf;
        return;
    }
    Append(type, item);
}

i32 CWexlor::GetConfigData(u8*& out) {
    const u64 total = m_totalLen;
    if (total == 0 || total + kHeadSize > static_cast<u64>(INT32_MAX)) return 0;
    const u32 count = static_cast<u32>(m_itemList.size());
    const u32 length = static_cast<u32>(total + kHeadSize);
    u8* buf = new u8[length];
    writeU32(buf, kHeadSize);
    writeU32(buf + 4, count);
    writeU32(buf + 8, kFormatTag);
    u8* head = buf + kHeadSize;
    u8* payload = head + static_cast<size_t>(kItemHeadSize) * count;
    for (const ConfigItem& item : m_itemList) {
        std::memcpy(head, item.pBuf, kItemHeadSize);
        head += kItemHeadSize;
        const u32 dataLen = headerOf(item)->dataLen;
        std::memcpy(payload, item.pBuf + kItemHeadSize, dataLen);
        payload += dataLen;
    }
    out = buf;
    return static_cast<i32>(length);
}

i32 CWexlor::GetDataInfo(u32& total, u32& count) {
    total = m_totalLen > UINT32_MAX ? UINT32_MAX : static_cast<u32>(m_totalLen);
    count = static_cast<u32>(m_itemList.size());
    return 0;
}

i32 CWexlor::GetConfigDataLen() {
    return m_totalLen > static_cast<u64>(INT32_MAX) ? -1 : static_cast<i32>(m_totalLen);
}

i32 CWexlor::GetItemList(std::list<ConfigItem>& out) {
    out.assign(m_itemList.begin(), m_itemList.end());
    return static_cast<i32>(out.size());
}

void CWexlor::GetItemsByType(u32 type, std::list<ConfigItem>& out) {
    auto it = m_typeMap.find(type);
    if (it == m_typeMap.end() || it->second == nullptr) return;
    out.insert(out.end(), it->second->begin(), it->second->end());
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
    return m_totalLen + (payloadEnd - kHeadSize) + kHeadSize <= static_cast<u64>(INT32_MAX);
}

i32 CWexlor::LoadConfigData(const u8* buffer, size_t length) {
    return FitsLoad(buffer, length) ? LoadConfigData(buffer) : -1;
}

i32 CWexlor::LoadItems(u32 n, const ConfigItemHeader* headers, const u8* payloads) {
    u64 offset = 0;
    for (u32 i = 0; i < n; ++i) {
        ConfigItemHeader h;
        std::memcpy(&h, &headers[i], sizeof(h));
        ConfigItem item{new u8[kItemHeadSize + static_cast<size_t>(h.dataLen)],
                        static_cast<i32>(kItemHeadSize + h.dataLen)};
        std::memcpy(item.pBuf, &h, kItemHeadSize);
        if (h.dataLen) std::memcpy(item.pBuf + kItemHeadSize, payloads + offset, h.dataLen);
        offset += h.dataLen;
        Append(h.type, item);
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

i32 CWexlor::RemoveTypes(const std::set<u16>& types) {
    for (u16 type : types) {
        for (auto it = m_itemList.begin(); it != m_itemList.end();) {
            if (headerOf(*it)->type == type) {
                m_totalLen -= static_cast<u64>(it->nLen);
                delete[] it->pBuf;
                it = m_itemList.erase(it);
            } else {
                ++it;
            }
        }
        auto group = m_typeMap.find(type);
        if (group != m_typeMap.end()) {
            delete group->second;
            m_typeMap.erase(group);
        }
        DropIndex();
    }
    return 1;
}

namespace {

// Erases the entry holding `buf` from its type list; drops an emptied list.
template <class TypeMap>
void eraseFromGroup(TypeMap& typeMap, u32 type, const u8* buf) {
    auto group = typeMap.find(type);
    if (group == typeMap.end() || group->second == nullptr) return;
    auto& items = *group->second;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->pBuf == buf) {
            items.erase(it);
            break;
        }
    }
    if (items.empty()) {
        delete group->second;
        typeMap.erase(group);
    }
}

}  // namespace

i32 CWexlor::RemoveGuidItems() {
    for (auto it = m_itemList.begin(); it != m_itemList.end();) {
        const ConfigItemHeader* h = headerOf(*it);
        if (h->guid != GUID_NULL) {
            const u32 type = h->type;
            eraseFromGroup(m_typeMap, type, it->pBuf);
            DropIndex();
            m_totalLen -= static_cast<u64>(it->nLen);
            delete[] it->pBuf;
            it = m_itemList.erase(it);
        } else {
            ++it;
        }
    }
    return 1;
}

i32 CWexlor::RemoveItem(ConfigItem& item) {
    if (item.pBuf != nullptr) {
        const u32 type = headerOf(item)->type;
        eraseFromGroup(m_typeMap, type, item.pBuf);
        DropIndex();
        for (auto it = m_itemList.begin(); it != m_itemList.end(); ++it) {
            if (it->pBuf == item.pBuf) {
                m_totalLen -= static_cast<u64>(it->nLen);
                m_itemList.erase(it);
                break;
            }
        }
        delete[] item.pBuf;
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
        for (const ConfigItem& item : m_itemList) m_index->AddItem(item);
        m_indexBuilt = true;
    }
    return *m_index;
}

u8* CWexlor::FindFirstRecordOfTypes(const u32* types, size_t count, const _GUID& guid, u32* type,
                                    u32* recordSize) {
    const CWexlorPackIndex& index = BuiltIndex();
    CWexlorPackIndex::Hit first{nullptr, 0, false, 0};
    for (size_t i = 0; i < count; ++i) {
        const CWexlorPackIndex::Hit hit = index.Find(types[i], guid);
        if (hit.item != nullptr && (first.item == nullptr || hit.order < first.order)) first = hit;
    }
    if (first.item == nullptr) return nullptr;
    ConfigItemHeader h;
    std::memcpy(&h, first.item, sizeof(h));
    if (type) *type = h.type;
    if (recordSize) *recordSize = h.recordSize;
    return first.item + first.offset;
}

u8* CWexlor::FindRecord(u32 type, const _GUID& guid, u32 recordSize, bool* inDeleteItem) {
    const CWexlorPackIndex::Hit hit = BuiltIndex().Find(type, guid);
    if (hit.item == nullptr) return nullptr;
    ConfigItemHeader h;
    std::memcpy(&h, hit.item, sizeof(h));
    if (h.recordSize < recordSize) return nullptr;
    if (inDeleteItem) *inDeleteItem = hit.inDeleteItem;
    return hit.item + hit.offset;
}

#include "PackIndex.h"

#include "PackageLimit.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

struct alignas(32) CWexlorPackIndex::Slot {
    u8* record;   // null: empty
    u64 hash;     // HashOf the record's GUID
    u32 type;
    u32 sizeDel;  // the item's record size; the top bit marks delete items
    u32 order;
    u32 offset;   // of the record in its item
};

namespace {

constexpr size_t kHeadSize = sizeof(ConfigItemHeader);
constexpr size_t kFirstCapacity = 64;
constexpr u32 kDeleteBit = 0x80000000u;
// Tables of this size and more ask for huge pages, so that a look-up's
// slot rarely costs a page walk of its own.
constexpr size_t kHugePage = size_t{2} << 20;

// A probe run starts at the first slot of a cache line: the home line's
// two slots are read together.
size_t homeOf(u64 hash, size_t mask) { return static_cast<size_t>(hash) & mask & ~size_t{1}; }

bool sameGuid(const u8* record, const _GUID& guid) { return std::memcmp(record, &guid, sizeof(guid)) == 0; }

// A zeroed table, or null when the memory cannot be had.
template <class Slot>
Slot* newTable(size_t capacity) {
    const size_t bytes = capacity * sizeof(Slot);
    void* p = nullptr;
    if (PackageGrowthFails(kRecordIndex) || posix_memalign(&p, bytes >= kHugePage ? kHugePage : 64, bytes) != 0)
        return nullptr;
    if (bytes >= kHugePage) madvise(p, bytes, MADV_HUGEPAGE);
    std::memset(p, 0, bytes);
    return static_cast<Slot*>(p);
}

}  // namespace

CWexlorPackIndex::~CWexlorPackIndex() { std::free(m_slots); }

u64 CWexlorPackIndex::HashOf(const _GUID& guid) {
    u64 a, b;
    std::memcpy(&a, &guid, 8);
    std::memcpy(&b, reinterpret_cast<const u8*>(&guid) + 8, 8);
    u64 h = a * 0x9E3779B97F4A7C15ULL;
    h ^= b + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ULL;
    return h ^ (h >> 31);
}

bool CWexlorPackIndex::AddItem(const ConfigItem& item) {
    ConfigItemHeader h;
    std::memcpy(&h, item.pBuf, sizeof(h));
    if (h.recordSize < sizeof(_GUID)) return true;
    const u64 avail = static_cast<u64>(item.nLen) - kHeadSize;
    const u64 whole = avail / h.recordSize;
    const u32 records = whole < h.count ? static_cast<u32>(whole) : h.count;
    if ((m_size + records) * 2 > m_capacity && !Grow(m_size + records)) return false;
    const u32 sizeDel = h.op == ITEM_OP_DELETE ? h.recordSize | kDeleteBit : h.recordSize;
    for (u32 i = 0; i < records; ++i) {
        const u32 offset = static_cast<u32>(kHeadSize + static_cast<u64>(h.recordSize) * i);
        Insert(h.type, item.pBuf + offset, offset, sizeDel);
    }
    return true;
}

void CWexlorPackIndex::Insert(u32 type, u8* record, u32 offset, u32 sizeDel) {
    _GUID guid;
    std::memcpy(&guid, record, sizeof(guid));
    const u64 hash = HashOf(guid);
    const size_t mask = m_capacity - 1;
    size_t i = homeOf(hash, mask);
    for (; m_slots[i].record != nullptr; i = (i + 1) & mask) {
        const Slot& s = m_slots[i];
        if (s.hash == hash && s.type == type && sameGuid(s.record, guid)) return;  // an earlier record wins
    }
    m_slots[i] = Slot{record, hash, type, sizeDel, static_cast<u32>(m_size), offset};
    ++m_size;
}

namespace {

// A record's first 64 bytes may end in the next line: asked for together
// with the first, which the GUID check reads.
template <class Slot>
void prefetchRecord(const Slot& s) {
    const u32 size = s.sizeDel & ~kDeleteBit;
    __builtin_prefetch(s.record + (size < 64 ? size - 1 : 63));
}

template <class Slot>
CWexlorPackIndex::Hit hitOf(const Slot& s) {
    return CWexlorPackIndex::Hit{s.record - s.offset, s.offset, (s.sizeDel & kDeleteBit) != 0, s.order,
                                 s.sizeDel & ~kDeleteBit, s.type};
}

}  // namespace

CWexlorPackIndex::Hit CWexlorPackIndex::Find(u32 type, const _GUID& guid) const {
    if (m_size == 0) return Hit{nullptr, 0, false, 0, 0, 0};
    const u64 hash = HashOf(guid);
    const size_t mask = m_capacity - 1;
    for (size_t i = homeOf(hash, mask); m_slots[i].record != nullptr; i = (i + 1) & mask) {
        const Slot& s = m_slots[i];
        if (s.hash != hash || s.type != type) continue;
        prefetchRecord(s);
        if (sameGuid(s.record, guid)) return hitOf(s);
    }
    return Hit{nullptr, 0, false, 0, 0, 0};
}

CWexlorPackIndex::Hit CWexlorPackIndex::FindFirstOfTypes(const u32* types, size_t count, const _GUID& guid) const {
    Hit first{nullptr, 0, false, 0, 0, 0};
    if (m_size == 0) return first;
    const u64 hash = HashOf(guid);
    const size_t mask = m_capacity - 1;
    for (size_t i = homeOf(hash, mask); m_slots[i].record != nullptr; i = (i + 1) & mask) {
        const Slot& s = m_slots[i];
        if (s.hash != hash || (first.item != nullptr && s.order >= first.order)) continue;
        bool wanted = false;
        for (size_t t = 0; t < count && !wanted; ++t) wanted = types[t] == s.type;
        if (wanted && sameGuid(s.record, guid)) first = hitOf(s);
    }
    return first;
}

bool CWexlorPackIndex::Grow(size_t records) {
    static_assert(sizeof(Slot) == 32, "two slots to a cache line");
    size_t capacity = m_capacity == 0 ? kFirstCapacity : m_capacity * 2;
    while (records * 2 > capacity) capacity *= 2;
    Slot* slots = newTable<Slot>(capacity);
    if (slots == nullptr) return false;
    const size_t mask = capacity - 1;
    for (size_t n = 0; n < m_capacity; ++n) {
        const Slot& s = m_slots[n];
        if (s.record == nullptr) continue;
        size_t i = homeOf(s.hash, mask);
        while (slots[i].record != nullptr) i = (i + 1) & mask;
        slots[i] = s;
    }
    std::free(m_slots);
    m_slots = slots;
    m_capacity = capacity;
    return true;
}

void CWexlorPackIndex::Clear() {
    std::free(m_slots);
    m_slots = nullptr;
    m_capacity = 0;
    m_size = 0;
}

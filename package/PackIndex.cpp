#include "PackIndex.h"

#include <cstring>

namespace {
constexpr size_t kHeadSize = sizeof(ConfigItemHeader);
constexpr size_t kFirstCapacity = 64;
constexpr u32 kDeleteBit = 0x80000000u;
}  // namespace

// Low 32 bits (the home slot) from the GUID alone, so that the records of
// one node under several item types are probed in the same cache lines;
// high 32 bits (the fingerprint) from the GUID and the type.
u64 CWexlorPackIndex::HashOf(u32 type, const _GUID& guid) {
    u64 a, b;
    std::memcpy(&a, &guid, 8);
    std::memcpy(&b, reinterpret_cast<const u8*>(&guid) + 8, 8);
    u64 h = a * 0x9E3779B97F4A7C15ULL;
    h ^= b + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 31;
    u64 f = (h ^ (static_cast<u64>(type) << 32 | type)) * 0x94D049BB133111EBULL;
    f ^= f >> 29;
    return (f & 0xFFFFFFFF00000000ULL) | (h & 0xFFFFFFFFULL);
}

size_t CWexlorPackIndex::Probe(u32 type, const _GUID& guid, u64 hash) const {
    const size_t mask = m_slots.size() - 1;
    const u64 fingerprint = hash >> 32;
    for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
        const u64 slot = m_slots[i];
        if (slot == 0) return i;
        if ((slot >> 32) == fingerprint) {
            const Entry& e = m_entries[static_cast<u32>(slot) - 1];
            if (e.type == type && e.guid == guid) return i;
        }
    }
}

void CWexlorPackIndex::AddItem(const ConfigItem& item) {
    ConfigItemHeader h;
    std::memcpy(&h, item.pBuf, sizeof(h));
    if (h.recordSize < sizeof(_GUID)) return;
    const u64 avail = static_cast<u64>(item.nLen) - kHeadSize;
    for (u32 i = 0; i < h.count; ++i) {
        const u64 off = static_cast<u64>(h.recordSize) * i;
        if (off + h.recordSize > avail) break;
        _GUID g;
        std::memcpy(&g, item.pBuf + kHeadSize + off, sizeof(g));
        const u32 offset = static_cast<u32>(kHeadSize + off);
        Insert(h.type, g, item.pBuf, h.op == ITEM_OP_DELETE ? offset | kDeleteBit : offset);
    }
}

void CWexlorPackIndex::Insert(u32 type, const _GUID& guid, u8* item, u32 offsetDel) {
    if ((m_entries.size() + 1) * 5 > m_slots.size() * 4) Grow();
    const u64 hash = HashOf(type, guid);
    const size_t i = Probe(type, guid, hash);
    if (m_slots[i] != 0) return;  // an earlier record wins
    m_entries.push_back(Entry{guid, type, offsetDel, item});
    m_slots[i] = (hash >> 32) << 32 | static_cast<u64>(m_entries.size());
}

CWexlorPackIndex::Hit CWexlorPackIndex::Find(u32 type, const _GUID& guid) const {
    if (m_slots.empty()) return Hit{nullptr, 0, false, 0};
    const u64 slot = m_slots[Probe(type, guid, HashOf(type, guid))];
    if (slot == 0) return Hit{nullptr, 0, false, 0};
    const size_t n = static_cast<u32>(slot) - 1;
    const Entry& e = m_entries[n];
    return Hit{e.item, e.offsetDel & ~kDeleteBit, (e.offsetDel & kDeleteBit) != 0, n};
}

void CWexlorPackIndex::Grow() {
    m_slots.assign(m_slots.empty() ? kFirstCapacity : m_slots.size() * 2, 0);
    const size_t mask = m_slots.size() - 1;
    for (size_t n = 0; n < m_entries.size(); ++n) {
        const Entry& e = m_entries[n];
        const u64 hash = HashOf(e.type, e.guid);
        size_t i = static_cast<size_t>(hash) & mask;
        while (m_slots[i] != 0) i = (i + 1) & mask;
        m_slots[i] = (hash >> 32) << 32 | static_cast<u64>(n + 1);
    }
}

void CWexlorPackIndex::Clear() {
    m_entries.clear();
    m_slots.clear();
}

#include "PackIndex.h"

#include <cstring>

namespace {
constexpr size_t kHeadSize = sizeof(ConfigItemHeader);
constexpr size_t kFirstCapacity = 64;
constexpr u32 kDeleteBit = 0x80000000u;
}  // namespace

size_t CWexlorPackIndex::HashOf(u32 type, const _GUID& guid) {
    u64 a, b;
    std::memcpy(&a, &guid, 8);
    std::memcpy(&b, reinterpret_cast<const u8*>(&guid) + 8, 8);
    u64 h = (a ^ (static_cast<u64>(type) << 32)) * 0x9E3779B97F4A7C15ULL;
    h ^= b + 0x632BE59BD9B4E019ULL + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ULL;
    return static_cast<size_t>(h ^ (h >> 31));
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
    if ((m_size + 1) * 4 > m_slots.size() * 3) Grow();
    const size_t mask = m_slots.size() - 1;
    for (size_t i = HashOf(type, guid) & mask;; i = (i + 1) & mask) {
        Slot& s = m_slots[i];
        if (s.item == nullptr) {
            s = Slot{guid, item, type, offsetDel};
            ++m_size;
            return;
        }
        if (s.type == type && s.guid == guid) return;  // an earlier record wins
    }
}

CWexlorPackIndex::Hit CWexlorPackIndex::Find(u32 type, const _GUID& guid) const {
    if (m_slots.empty()) return Hit{nullptr, 0, false};
    const size_t mask = m_slots.size() - 1;
    for (size_t i = HashOf(type, guid) & mask;; i = (i + 1) & mask) {
        const Slot& s = m_slots[i];
        if (s.item == nullptr) return Hit{nullptr, 0, false};
        if (s.type == type && s.guid == guid)
            return Hit{s.item, s.offsetDel & ~kDeleteBit, (s.offsetDel & kDeleteBit) != 0};
    }
}

void CWexlorPackIndex::Grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? kFirstCapacity : old.size() * 2, Slot{GUID_NULL, nullptr, 0, 0});
    m_size = 0;
    // Keys are unique here, so the order of re-insertion does not matter.
    for (const Slot& s : old)
        if (s.item != nullptr) Insert(s.type, s.guid, s.item, s.offsetDel);
}

void CWexlorPackIndex::Clear() {
    m_slots.clear();
    m_size = 0;
}

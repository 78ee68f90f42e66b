// The compact reader: only the item types that describe devices, channels,
// servers, areas, groups, users, rights and links, with device and channel
// records cut down to their identifying fields.
#include "CompactReader.h"

#include "ConfigItem.h"
#include "Wexlor.h"
#include "WexlorDefine.h"

#include <cstring>
#include <new>

namespace {

constexpr u32 kItemHeadSize = sizeof(ConfigItemHeader);
constexpr u32 kDeviceRecordSize = 8976;
constexpr u32 kChannelRecordSize = 4604;
// Link records (items 522 and 524): 40 bytes, the second node's type at +36.
constexpr u32 kLinkRecordSize = 40;
constexpr size_t kLinkSecondType = 36;

bool IsCompactItemType(u32 type) {
    switch (type) {
        case ITEM_TYPE_DEVICE:
        case ITEM_TYPE_CHANNEL_GROUP:
        case ITEM_TYPE_TVWALL:
        case ITEM_TYPE_CHANNEL:
        case ITEM_TYPE_SERVER:
        case ITEM_TYPE_LINK_CONTAIN:
        case ITEM_TYPE_LINK_OWNER:
        case ITEM_TYPE_USER:
        case ITEM_TYPE_USER_RIGHT:
        case ITEM_TYPE_CHANNEL_GROUP_MEMBER:
        case ITEM_TYPE_AREA:
            return true;
        default:
            return false;
    }
}

template <class T>
T ReadAt(const u8* record, size_t offset) {
    T value;
    std::memcpy(&value, record + offset, sizeof(value));
    return value;
}

// A new item of `count` records of `bytes` each, its header copied from `h`
// with that count and `recordSize`; the caller fills the records. A null
// buffer when the memory cannot be had.
ConfigItem NewItem(const ConfigItemHeader& h, u32 count, u32 recordSize, u32 bytes) {
    ConfigItemHeader header = h;
    header.count = static_cast<u16>(count);
    header.recordSize = recordSize;
    header.dataLen = count * bytes;
    ConfigItem item{new (std::nothrow) u8[kItemHeadSize + header.dataLen](),
                    static_cast<i32>(kItemHeadSize + header.dataLen)};
    if (item.pBuf != nullptr) std::memcpy(item.pBuf, &header, sizeof(header));
    return item;
}

// Each record of `fullSize` bytes cut down to a Compact record by `cut`.
template <class Compact, class Cut>
ConfigItem CompactRecords(const ConfigItemHeader& h, const u8* payload, u32 fullSize, Cut cut) {
    constexpr u32 kSize = sizeof(Compact);
    ConfigItem item = NewItem(h, h.count, kSize, kSize);
    if (item.pBuf == nullptr) return item;
    for (u32 i = 0; i < h.count; ++i) {
        Compact compact{};
        cut(payload + static_cast<size_t>(i) * fullSize, compact);
        std::memcpy(item.pBuf + kItemHeadSize + i * kSize, &compact, kSize);
    }
    return item;
}

ConfigItem CompactDevices(const ConfigItemHeader& h, const u8* payload) {
    return CompactRecords<WEXLOR_DEFINE::_compact_device_record>(
        h, payload, kDeviceRecordSize, [](const u8* record, WEXLOR_DEFINE::_compact_device_record& compact) {
            std::memcpy(&compact.deviceGUID, record, sizeof(_GUID));
            compact.deviceType = ReadAt<u32>(record, 464);
            compact.fieldMask = ReadAt<u32>(record, 476);
        });
}

ConfigItem CompactChannels(const ConfigItemHeader& h, const u8* payload) {
    return CompactRecords<WEXLOR_DEFINE::_compact_channel_record>(
        h, payload, kChannelRecordSize, [](const u8* record, WEXLOR_DEFINE::_compact_channel_record& compact) {
            std::memcpy(&compact, record, 32);
            compact.channelNo = record[4400];
            compact.value33 = record[4401];
            compact.value35 = record[4403];
            compact.keyboardIndex = ReadAt<u32>(record, 4404);
            compact.fieldMask = ReadAt<u32>(record, 4408);
        });
}

ConfigItem CompactLinks(const ConfigItemHeader& h, const u8* payload) {
    u32 kept = 0;
    for (u32 i = 0; i < h.count; ++i)
        if (IsCompactNodeType(ReadAt<u32>(payload + i * kLinkRecordSize, kLinkSecondType))) ++kept;
    // The records are 40 bytes whatever the header's recordSize says, which
    // stays as it was.
    ConfigItem item = NewItem(h, kept, h.recordSize, kLinkRecordSize);
    if (item.pBuf == nullptr) return item;
    u8* at = item.pBuf + kItemHeadSize;
    for (u32 i = 0; i < h.count; ++i) {
        const u8* record = payload + i * kLinkRecordSize;
        if (!IsCompactNodeType(ReadAt<u32>(record, kLinkSecondType))) continue;
        std::memcpy(at, record, kLinkRecordSize);
        at += kLinkRecordSize;
    }
    return item;
}

bool Fits(const ConfigItemHeader& h, u32 recordSize) { return static_cast<u64>(h.count) * recordSize == h.dataLen; }

}  // namespace

bool IsCompactNodeType(u32 t) {
    if (t >= 257 && t <= 510) return true;
    switch (t) {
        case 32: case 33: case 34: case 35: case 36: case 38: case 39:
        case 129: case 131: case 132: case 133: case 155: case 161:
        case 4609: case 4865: case 5121:
            return true;
        default:
            return false;
    }
}

i32 CWexlor::LoadCompactConfigData(const u8* serialized) {
    u32 n;
    std::memcpy(&n, serialized + 4, sizeof(n));
    const u8* headers = serialized + 12;
    return LoadCompactItems(n, reinterpret_cast<const ConfigItemHeader*>(headers),
                            headers + static_cast<size_t>(kItemHeadSize) * n);
}

i32 CWexlor::LoadCompactConfigData(const u8* buffer, size_t length) {
    return FitsLoad(buffer, length) ? LoadCompactConfigData(buffer) : -1;
}

namespace {

// Asks for the lines a kept record is read from a few items ahead, so that
// the walk over a large package waits on memory once, not per item.
void PrefetchFields(const ConfigItemHeader& h, const u8* payload) {
    if (h.type == ITEM_TYPE_DEVICE && h.dataLen >= kDeviceRecordSize) {
        __builtin_prefetch(payload);
        __builtin_prefetch(payload + 464);
    } else if (h.type == ITEM_TYPE_CHANNEL && h.dataLen >= kChannelRecordSize) {
        __builtin_prefetch(payload);
        __builtin_prefetch(payload + 4400);
    } else if (IsCompactItemType(h.type)) {
        __builtin_prefetch(payload);
    }
}

constexpr u32 kPrefetchAhead = 8;

}  // namespace

i32 CWexlor::LoadCompactItems(u32 n, const ConfigItemHeader* headers, const u8* payloads) {
    u32 kept = 0;
    for (u32 i = 0; i < n; ++i) {
        u32 type;
        std::memcpy(&type, &headers[i].type, sizeof(type));
        if (IsCompactItemType(type)) ++kept;
    }
    if (!ReserveItems(kept)) return -1;
    const u32 mark = m_count;
    u64 offset = 0;
    u64 ahead = 0;  // payload offset of item i + kPrefetchAhead
    u32 next = 0;   // the item `ahead` belongs to
    for (u32 i = 0; i < n; ++i) {
        for (; next < n && next <= i + kPrefetchAhead; ++next) {
            ConfigItemHeader a;
            std::memcpy(&a, &headers[next], sizeof(a));
            PrefetchFields(a, payloads + ahead);
            ahead += a.dataLen;
        }
        ConfigItemHeader h;
        std::memcpy(&h, &headers[i], sizeof(h));
        const u8* payload = payloads + offset;
        offset += h.dataLen;
        if (!IsCompactItemType(h.type)) continue;
        ConfigItem item;
        if (h.type == ITEM_TYPE_DEVICE && Fits(h, kDeviceRecordSize))
            item = CompactDevices(h, payload);
        else if (h.type == ITEM_TYPE_CHANNEL && Fits(h, kChannelRecordSize))
            item = CompactChannels(h, payload);
        else if ((h.type == ITEM_TYPE_LINK_CONTAIN || h.type == ITEM_TYPE_LINK_OWNER) &&
                 Fits(h, kLinkRecordSize))
            item = CompactLinks(h, payload);
        else
            item = CopyItem(h, payload);
        if (!AdoptLoaded(h.type, item)) return UndoLoad(mark);
    }
    return 0;
}

// What the compact reader shares with the plain one, and the node types
// whose links it keeps.
#ifndef WEXLOR_COMPACT_READER_H
#define WEXLOR_COMPACT_READER_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

#include <cstring>
#include <new>

// An item rebuilt from its header and its payload, as a loader reads it; a
// null buffer when the memory cannot be had.
inline ConfigItem CopyItem(const ConfigItemHeader& h, const u8* payload) {
    constexpr size_t kHead = sizeof(ConfigItemHeader);
    ConfigItem item{new (std::nothrow) u8[kHead + static_cast<size_t>(h.dataLen)],
                    static_cast<i32>(kHead + h.dataLen)};
    if (item.pBuf == nullptr) return item;
    std::memcpy(item.pBuf, &h, kHead);
    if (h.dataLen != 0) std::memcpy(item.pBuf + kHead, payload, h.dataLen);
    return item;
}

// Analogue channels, areas, encoding devices, servers, TV walls, channel
// and alarm-output groups, users and the node types of users and rights.
bool IsCompactNodeType(u32 nodeType);

#endif

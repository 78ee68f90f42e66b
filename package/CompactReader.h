// What the compact reader shares with the plain one, and the node types
// whose links it keeps.
#ifndef WEXLOR_COMPACT_READER_H
#define WEXLOR_COMPACT_READER_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

// An item rebuilt from its header and its payload, as a loader reads it; a
// null buffer when the memory cannot be had.
ConfigItem CopyItem(const ConfigItemHeader& h, const u8* payload);

// Analogue channels, areas, encoding devices, servers, TV walls, channel
// and alarm-output groups, users and the node types of users and rights.
bool IsCompactNodeType(u32 nodeType);

#endif

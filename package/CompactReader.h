// The node types whose links the compact reader keeps.
#ifndef WEXLOR_COMPACT_READER_H
#define WEXLOR_COMPACT_READER_H

#include "WexlorTypes.h"

// Analogue channels, areas, encoding devices, servers, TV walls, channel
// and alarm-output groups, users and the node types of users and rights.
bool IsCompactNodeType(u32 nodeType);

#endif

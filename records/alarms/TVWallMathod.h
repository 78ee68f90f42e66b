// TV walls (item 529, node type 132): hang under a TV-wall server and hold
// decoders, both by server links. Node-tree setters only.
#ifndef WEXLOR_TVWALL_MATHOD_H
#define WEXLOR_TVWALL_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 529, ops 2 and 4.
struct TVWallRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    char description[256];  // +272
    u32 keyboardIndex;      // +528
    u32 fieldMask;          // +532 TVWallFieldMask of a modify item
    u8 reserved[4];         // +536 never written here
    _GUID localServerGUID;  // +540 the local server at creation
};
#pragma pack(pop)

WEXLOR_RECORD(TVWallRecord, ITEM_TYPE_TVWALL);
WEXLOR_FIELD_AT(TVWallRecord, guid, 0);
WEXLOR_FIELD_AT(TVWallRecord, name, 16);
WEXLOR_FIELD_AT(TVWallRecord, description, 272);
WEXLOR_FIELD_AT(TVWallRecord, keyboardIndex, 528);
WEXLOR_FIELD_AT(TVWallRecord, fieldMask, 532);
WEXLOR_FIELD_AT(TVWallRecord, reserved, 536);
WEXLOR_FIELD_AT(TVWallRecord, localServerGUID, 540);

// Field groups of TVWallRecord::fieldMask; a create item carries 0.
namespace TVWallFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kKeyboardIndex = 0x200;
constexpr u32 kDescription = 0x400;
}  // namespace TVWallFieldMask

namespace TVWallMathod {

// TV walls of the tree; a wall that is not found is not reported.
inline constexpr ConfigMathod::Family<TVWallRecord, CTVWallIterator> kFamily{
    offsetof(TVWallRecord, fieldMask), kNoReport};

// A new TV wall (op 2) whose GUID is `wanted`, or a time-stamped one when
// that is null. A null name takes "TVWall_%u" counting from 1 (an empty
// name stays empty), a null description is empty, a null localServer the
// null GUID.
_GUID Create(CWexlor* pack, const char* name, const char* description, u32 keyboardIndex,
             const _GUID* localServer, _GUID wanted);

// Node-tree only: false, nothing appended, for a wall not in the tree. A
// null text is empty.
bool SetName(CWexlor* pack, const _GUID& wall, const char* name);
bool SetDescription(CWexlor* pack, const _GUID& wall, const char* description);
bool SetKeyboardIndex(CWexlor* pack, const _GUID& wall, u32 keyboardIndex);

// The wall of the tree: its schedule links, parent-server links, the
// server links of the nodes it owns (the decoders stay), its triggers, its
// own delete item, then the group rights on it. False, nothing appended,
// for a wall not in the tree.
bool Delete(CWexlor* pack, const _GUID& wall);

}  // namespace TVWallMathod

#endif

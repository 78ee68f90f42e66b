// Channel groups (item 530, node type 133) and their member items (531):
// node-tree setters only.
#ifndef WEXLOR_CHANNEL_GROUP_MATHOD_H
#define WEXLOR_CHANNEL_GROUP_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "GroupMathod.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 530, ops 2 and 4.
struct ChannelGroupRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    char description[256];  // +272
    u32 keyboardIndex;      // +528
    u32 dwellTime;          // +532
    u32 fieldMask;          // +536 ChannelGroupFieldMask of a modify item
    u8 reserved[3];         // +540 never written here
    u8 flag;                // +543
    _GUID localServerGUID;  // +544 local server at creation
};
#pragma pack(pop)

WEXLOR_RECORD(ChannelGroupRecord, ITEM_TYPE_CHANNEL_GROUP);
WEXLOR_FIELD_AT(ChannelGroupRecord, guid, 0);
WEXLOR_FIELD_AT(ChannelGroupRecord, name, 16);
WEXLOR_FIELD_AT(ChannelGroupRecord, description, 272);
WEXLOR_FIELD_AT(ChannelGroupRecord, keyboardIndex, 528);
WEXLOR_FIELD_AT(ChannelGroupRecord, dwellTime, 532);
WEXLOR_FIELD_AT(ChannelGroupRecord, fieldMask, 536);
WEXLOR_FIELD_AT(ChannelGroupRecord, reserved, 540);
WEXLOR_FIELD_AT(ChannelGroupRecord, flag, 543);
WEXLOR_FIELD_AT(ChannelGroupRecord, localServerGUID, 544);

namespace ChannelGroupFieldMask {
constexpr u32 kName = GroupFieldMask::kName;
constexpr u32 kDwellTime = 0x40;
constexpr u32 kKeyboardIndex = 0x200;
constexpr u32 kDescription = GroupFieldMask::kDescription;
}  // namespace ChannelGroupFieldMask

namespace CChannelGroupMathod {

inline constexpr ConfigMathod::Family<ChannelGroupRecord, CChannelGroupIterator> kFamily{
    offsetof(ChannelGroupRecord, fieldMask), ReportSite{"ChannelGroupMathod", 174}};

// A new group (item 530, op 2); a null name takes "ChannelGroup_%u", a
// null description is empty, a null localServer the null GUID. GUID_NULL
// when nothing was appended.
_GUID Create(CWexlor* pack, const char* name, const char* description, u32 keyboardIndex, u32 dwellTime,
             const _GUID* localServer, u8 flag);

// Node-tree only: false, nothing appended, for a group not in the tree. A
// null text is empty.
bool SetName(CWexlor* pack, const _GUID& group, const char* text);
bool SetDescription(CWexlor* pack, const _GUID& group, const char* text);
bool SetKeyboardIndex(CWexlor* pack, const _GUID& group, u32 value);
bool SetDwellTime(CWexlor* pack, const _GUID& group, u32 value);

// Schedule links, member removals, parent link, the group itself.
bool Delete(CWexlor* pack, const _GUID& group);
// False when the channel is not in the tree; the group is not looked at.
bool AddChannel(CWexlor* pack, const _GUID& group, const _GUID& channel, u32 value);
// One removal per entry of the channel in the group's member list; false
// only when the group is not in the tree.
bool RemoveChannel(CWexlor* pack, const _GUID& group, const _GUID& channel);

}  // namespace CChannelGroupMathod

#endif

// Alarm-output groups (item 566, node type 161) and their member items
// (567): the channel group without keyboard index, dwell time and flag.
// Node-tree setters only.
#ifndef WEXLOR_ALARM_OUT_GROUP_MATHOD_H
#define WEXLOR_ALARM_OUT_GROUP_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "GroupMathod.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 566, ops 2 and 4.
struct AlarmOutGroupRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    char description[256];  // +272
    u32 fieldMask;          // +528 AlarmOutGroupFieldMask of a modify item
    u8 reserved[4];         // +532 never written here
    _GUID localServerGUID;  // +536 local server at creation
};
#pragma pack(pop)

WEXLOR_RECORD(AlarmOutGroupRecord, ITEM_TYPE_ALARM_OUT_GROUP);
WEXLOR_FIELD_AT(AlarmOutGroupRecord, guid, 0);
WEXLOR_FIELD_AT(AlarmOutGroupRecord, name, 16);
WEXLOR_FIELD_AT(AlarmOutGroupRecord, description, 272);
WEXLOR_FIELD_AT(AlarmOutGroupRecord, fieldMask, 528);
WEXLOR_FIELD_AT(AlarmOutGroupRecord, reserved, 532);
WEXLOR_FIELD_AT(AlarmOutGroupRecord, localServerGUID, 536);

namespace AlarmOutGroupFieldMask {
constexpr u32 kName = GroupFieldMask::kName;
constexpr u32 kDescription = GroupFieldMask::kDescription;
}  // namespace AlarmOutGroupFieldMask

namespace CAlarmOutGroupMathod {

inline constexpr ConfigMathod::Family<AlarmOutGroupRecord, CAlarmOutGroupIterator> kFamily{
    offsetof(AlarmOutGroupRecord, fieldMask), ReportSite{"AlarmOutGroupMathod", 142}};

// A new group (item 566, op 2); a null name takes "AlarmOutGroup_%u", a
// null description is empty, a null localServer the null GUID. GUID_NULL
// when nothing was appended.
_GUID Create(CWexlor* pack, const char* name, const char* description, const _GUID* localServer);

// Node-tree only: false, nothing appended, for a group not in the tree. A
// null text is empty.
bool SetName(CWexlor* pack, const _GUID& group, const char* text);
bool SetDescription(CWexlor* pack, const _GUID& group, const char* text);

// Schedule links, member removals, parent link, the group itself.
bool Delete(CWexlor* pack, const _GUID& group);
// False when the alarm output is not in the tree; the group is not looked at.
bool AddMember(CWexlor* pack, const _GUID& group, const _GUID& alarmOut, u32 value);
// One removal per entry of the alarm output in the group's member list;
// false only when the group is not in the tree.
bool RemoveMember(CWexlor* pack, const _GUID& group, const _GUID& alarmOut);

}  // namespace CAlarmOutGroupMathod

#endif

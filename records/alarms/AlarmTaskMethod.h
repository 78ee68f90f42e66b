// Alarm tasks (item 557, node type 155): a named node with an alarm type, a
// schedule and member channels (member items 558). Node-tree setters only.
#ifndef WEXLOR_ALARM_TASK_METHOD_H
#define WEXLOR_ALARM_TASK_METHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 557, ops 2 and 4.
struct AlarmTaskRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    u32 alarmType;          // +272
    _GUID scheduleGUID;     // +276
    u32 triggerTime;        // +292
    char description[256];  // +296
    u32 fieldMask;          // +552 AlarmTaskFieldMask of a modify item
    u8 reserved[4];         // +556 never written here
    u32 targetType;         // +560
    i32 maxCount;           // +564
};

// Item 558, ops 2 (add) and 3 (remove).
struct AlarmTaskMemberRecord {
    _GUID channelGUID;
    _GUID taskGUID;
    u8 reserved[8];
};
#pragma pack(pop)

WEXLOR_RECORD(AlarmTaskRecord, ITEM_TYPE_ALARM_TASK);
WEXLOR_FIELD_AT(AlarmTaskRecord, guid, 0);
WEXLOR_FIELD_AT(AlarmTaskRecord, name, 16);
WEXLOR_FIELD_AT(AlarmTaskRecord, alarmType, 272);
WEXLOR_FIELD_AT(AlarmTaskRecord, scheduleGUID, 276);
WEXLOR_FIELD_AT(AlarmTaskRecord, triggerTime, 292);
WEXLOR_FIELD_AT(AlarmTaskRecord, description, 296);
WEXLOR_FIELD_AT(AlarmTaskRecord, fieldMask, 552);
WEXLOR_FIELD_AT(AlarmTaskRecord, reserved, 556);
WEXLOR_FIELD_AT(AlarmTaskRecord, targetType, 560);
WEXLOR_FIELD_AT(AlarmTaskRecord, maxCount, 564);
WEXLOR_RECORD(AlarmTaskMemberRecord, ITEM_TYPE_ALARM_TASK_MEMBER);
WEXLOR_FIELD_AT(AlarmTaskMemberRecord, channelGUID, 0);
WEXLOR_FIELD_AT(AlarmTaskMemberRecord, taskGUID, 16);
WEXLOR_FIELD_AT(AlarmTaskMemberRecord, reserved, 32);

// Field groups of AlarmTaskRecord::fieldMask; a create item carries 0.
namespace AlarmTaskFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kDescription = 0x400;
constexpr u32 kSchedule = 0x8000;
constexpr u32 kAlarmType = 0x10000;
constexpr u32 kTriggerTime = 0x20000;
constexpr u32 kTargetType = 0x200000;
constexpr u32 kMaxCount = 0x400000;
}  // namespace AlarmTaskFieldMask

namespace CAlarmTaskMethod {

inline constexpr ConfigMathod::Family<AlarmTaskRecord, CAlarmTaskIterator> kFamily{
    offsetof(AlarmTaskRecord, fieldMask), ReportSite{"AlarmTaskMethod", 308}};

// A new task (item 557, op 2); a null name takes "AlarmTask_%u", a null
// description is empty, a null schedule the null GUID. The first form sets
// the trigger time, the second the target type and maximum count. GUID_NULL
// when nothing was appended.
_GUID Create(CWexlor* pack, const char* name, const char* description, u32 alarmType, const _GUID* schedule,
             u32 triggerTime);
_GUID Create(CWexlor* pack, const char* name, const char* description, u32 alarmType, const _GUID* schedule,
             u32 targetType, int maxCount);

// Node-tree only: false, nothing appended, for a task not in the tree. A
// null text is empty; a null schedule the null GUID.
bool SetName(CWexlor* pack, const _GUID& task, const char* text);
bool SetDescription(CWexlor* pack, const _GUID& task, const char* text);
bool SetAlarmType(CWexlor* pack, const _GUID& task, u32 value);
bool SetTriggerTime(CWexlor* pack, const _GUID& task, u32 value);
bool SetTargetType(CWexlor* pack, const _GUID& task, u32 value);
bool SetMaxCount(CWexlor* pack, const _GUID& task, int value);
bool SetScheduleID(CWexlor* pack, const _GUID& task, const _GUID* schedule);

// Schedule links, member removals in list order, the task itself.
bool Delete(CWexlor* pack, const _GUID& task);
// False when the channel is not in the tree; the task is not looked at.
bool AddMember(CWexlor* pack, const _GUID& task, const _GUID& channel);
// One removal per entry of the channel in the task's member list; false
// only when the task is not in the tree.
bool RemoveMember(CWexlor* pack, const _GUID& task, const _GUID& channel);

}  // namespace CAlarmTaskMethod

#endif

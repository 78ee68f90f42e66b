// Combination alarms: numbered child nodes of a device (item 581). Records
// carry no field mask: a modify item holds the whole stored record. The
// setters work on nodes of the tree only.
#ifndef WEXLOR_COMBINATION_ALARM_MATHOD_H
#define WEXLOR_COMBINATION_ALARM_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;
class CLocalNode;

#pragma pack(push, 1)
// Item 581.
struct CombinationAlarmRecord {
    _GUID guid;           // +0  derived from the device's GUID and the index
    u8 index;             // +16 within the device, from 0
    u8 reserved17[3];     // +17
    char name[256];       // +20
    _GUID deviceGUID;     // +276
    u32 alarmValue;       // +292
    u8 flag;              // +296 0 or 1
    u8 reserved297[255];  // +297
};
#pragma pack(pop)

WEXLOR_RECORD(CombinationAlarmRecord, ITEM_TYPE_COMBINATION_ALARM);
WEXLOR_FIELD_AT(CombinationAlarmRecord, guid, 0);
WEXLOR_FIELD_AT(CombinationAlarmRecord, index, 16);
WEXLOR_FIELD_AT(CombinationAlarmRecord, reserved17, 17);
WEXLOR_FIELD_AT(CombinationAlarmRecord, name, 20);
WEXLOR_FIELD_AT(CombinationAlarmRecord, deviceGUID, 276);
WEXLOR_FIELD_AT(CombinationAlarmRecord, alarmValue, 292);
WEXLOR_FIELD_AT(CombinationAlarmRecord, flag, 296);
WEXLOR_FIELD_AT(CombinationAlarmRecord, reserved297, 297);

namespace CCombinationAlarmMathod {

// Report lines ("ASSERT", "CombinationAlarmMathod", line).
constexpr int kLineNullNode = 36;
constexpr int kLineNotInTree = 103;

inline constexpr ConfigMathod::Family<CombinationAlarmRecord, CCombinationAlarmIterator> kFamily{
    ConfigMathod::kNoMask, ReportSite{"CombinationAlarmMathod", kLineNotInTree}};

// A new combination alarm of `device`, named "CombinationAlarm%02d" with
// index + 1, flag 0. GUID_NULL, nothing appended, for a null device.
_GUID Create(CWexlor* pack, const _GUID& device, u32 alarmValue, u8 index);

// Node-tree setters: the stored record with one field changed, op 4. A null
// name is refused.
bool SetName(CWexlor* pack, const _GUID& alarm, const char* name);
bool SetFlag(CWexlor* pack, const _GUID& alarm, bool flag);

// The node's alarms, its triggers, its schedule links, then the node's own
// delete item. A null node is reported; nothing is appended.
bool Delete(CWexlor* pack, CLocalNode* alarm);

}  // namespace CCombinationAlarmMathod

#endif

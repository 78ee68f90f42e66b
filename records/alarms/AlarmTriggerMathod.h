// Alarm triggers: the trigger record (item 1537) a create appends, the
// delete of one trigger, and the removal of a node's triggers and alarms
// that node deletes share. The linkage library's own items write the
// delete items.
#ifndef WEXLOR_ALARM_TRIGGER_MATHOD_H
#define WEXLOR_ALARM_TRIGGER_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "Linkage.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 1537, op 2 only.
struct AlarmTriggerRecord {
    _GUID guid;            // +0
    _GUID firstNodeGUID;   // +16
    u32 firstValue;        // +32
    _GUID secondNodeGUID;  // +36
    u32 secondValue;       // +52
    char text[256];        // +56 at most 254 characters
};
#pragma pack(pop)

WEXLOR_RECORD(AlarmTriggerRecord, ITEM_TYPE_ALARM_TRIGGER);
WEXLOR_FIELD_AT(AlarmTriggerRecord, guid, 0);
WEXLOR_FIELD_AT(AlarmTriggerRecord, firstNodeGUID, 16);
WEXLOR_FIELD_AT(AlarmTriggerRecord, firstValue, 32);
WEXLOR_FIELD_AT(AlarmTriggerRecord, secondNodeGUID, 36);
WEXLOR_FIELD_AT(AlarmTriggerRecord, secondValue, 52);
WEXLOR_FIELD_AT(AlarmTriggerRecord, text, 56);

namespace AlarmTriggerMathod {

constexpr size_t kTextMaxChars = 254;

// Triggers of the linkage library; records carry no mask.
inline constexpr ConfigMathod::Family<AlarmTriggerRecord, CAlarmTriggerIterator> kFamily{
    ConfigMathod::kNoMask, kNoReport};

// A new trigger between two nodes, each with its value (note the order:
// both values before the second node). Nothing is checked: null GUIDs and
// any values are stored; a null text is empty. GUID_NULL when nothing was
// appended.
_GUID Create(CWexlor* pack, const _GUID& firstNode, u32 firstValue, u32 secondValue, const _GUID& secondNode,
             const char* text);

// The trigger's delete item; false (nothing appended) when the linkage
// library does not know it.
bool Delete(CWexlor* pack, const _GUID& trigger);

// The delete items of every trigger, or alarm, of a node, in the linkage
// library's order. True also when there is none; false only without a
// package.
bool DeleteNodeTriggers(CWexlor* pack, const _GUID& node);
bool DeleteNodeAlarms(CWexlor* pack, const _GUID& node);

// The cleanup a node's delete runs: its alarms' delete items, then its
// triggers'; false only without a package.
bool DeleteNodeAlarmsAndTriggers(CWexlor* pack, const _GUID& node);

}  // namespace AlarmTriggerMathod

#endif

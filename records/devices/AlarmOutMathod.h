// Alarm outputs: numbered outputs of a device or an alarm host (item 520).
// Records carry no field mask: a modify item holds the whole stored record.
// The name has a node-tree setter only.
#ifndef WEXLOR_ALARM_OUT_MATHOD_H
#define WEXLOR_ALARM_OUT_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;
class CLocalNode;

#pragma pack(push, 1)
// Item 520.
struct AlarmOutRecord {
    _GUID guid;         // +0   derived from the parent's GUID and the index
    char name[256];     // +16  "AlarmOut%d" with index + 1 in new records
    _GUID parentGUID;   // +272 the device or alarm host
    u32 nodeType;       // +288 given at creation (1025)
    u8 reserved292[2];  // +292 not written here
    u16 index;          // +294 within the parent, from 0
    u32 holdingTime;    // +296 0 in new records
};
#pragma pack(pop)

WEXLOR_RECORD(AlarmOutRecord, ITEM_TYPE_ALARM_OUT);
WEXLOR_FIELD_AT(AlarmOutRecord, guid, 0);
WEXLOR_FIELD_AT(AlarmOutRecord, name, 16);
WEXLOR_FIELD_AT(AlarmOutRecord, parentGUID, 272);
WEXLOR_FIELD_AT(AlarmOutRecord, nodeType, 288);
WEXLOR_FIELD_AT(AlarmOutRecord, reserved292, 292);
WEXLOR_FIELD_AT(AlarmOutRecord, index, 294);
WEXLOR_FIELD_AT(AlarmOutRecord, holdingTime, 296);

namespace CAlarmOutMathod {

// Report lines ("ASSERT", "AlarmOutMathod", line).
constexpr int kLineDeleteNullNode = 35;
constexpr int kLineDeleteInAreaNullNode = 61;
constexpr int kLineNotInTree = 154;

// Alarm outputs of the tree (IteratorTByType<1026u>); one that is not
// there, or has no record, is reported at line 154.
inline constexpr ConfigMathod::Family<AlarmOutRecord, IteratorTByType<1026u>> kFamily{
    ConfigMathod::kNoMask, ReportSite{"AlarmOutMathod", kLineNotInTree}};

// A new alarm output of `parent` with a GUID derived from the parent's,
// named "AlarmOut%d" with index + 1. GUID_NULL, nothing appended, for a
// null parent.
_GUID Create(CWexlor* pack, const _GUID& parent, u32 nodeType, u16 index);

// Node-tree only: at most 255 characters; a null name is refused.
bool SetName(CWexlor* pack, const _GUID& output, const char* name);
bool SetHoldingTime(CWexlor* pack, const _GUID& output, u32 holdingTime);
bool SetHoldingTimeInPack(CWexlor* pack, const _GUID& output, u32 holdingTime);

// Its schedule links, its memberships in every alarm-output group, its
// area link, its owner links, its triggers, then its own delete item (no
// alarms, no hot spots). A null node is reported (35, 61) and nothing is
// appended. DeleteInArea removes only the link with a non-null `area`.
bool Delete(CWexlor* pack, CLocalNode* output);
bool DeleteInArea(CWexlor* pack, CLocalNode* output, _GUID area);

}  // namespace CAlarmOutMathod

#endif

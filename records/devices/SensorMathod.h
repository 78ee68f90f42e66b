// Alarm inputs: numbered inputs of a device (item 521). Records carry no
// field mask: a modify item holds the whole stored record. The name has a
// node-tree setter only.
#ifndef WEXLOR_SENSOR_MATHOD_H
#define WEXLOR_SENSOR_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;
class CLocalNode;

#pragma pack(push, 1)
// Item 521.
struct SensorRecord {
    _GUID guid;          // +0   derived from the device's GUID and the index
    char name[208];      // +16  "Sensor%d" with index + 1 in new records
    u8 reserved224[48];  // +224 not written here
    _GUID deviceGUID;    // +272
    u32 nodeType;        // +288 given at creation (769)
    u8 reserved292;      // +292
    u8 propertyFlag;     // +293 0 or 1
    u16 index;           // +294 within the device, from 0
    u32 propertyMode;    // +296 1 or 2; 0 in new records
};
#pragma pack(pop)

WEXLOR_RECORD(SensorRecord, ITEM_TYPE_ALARM_IN);
WEXLOR_FIELD_AT(SensorRecord, guid, 0);
WEXLOR_FIELD_AT(SensorRecord, name, 16);
WEXLOR_FIELD_AT(SensorRecord, reserved224, 224);
WEXLOR_FIELD_AT(SensorRecord, deviceGUID, 272);
WEXLOR_FIELD_AT(SensorRecord, nodeType, 288);
WEXLOR_FIELD_AT(SensorRecord, reserved292, 292);
WEXLOR_FIELD_AT(SensorRecord, propertyFlag, 293);
WEXLOR_FIELD_AT(SensorRecord, index, 294);
WEXLOR_FIELD_AT(SensorRecord, propertyMode, 296);

namespace CSensorMathod {

// Report lines ("ASSERT", "SensorMathod", line).
constexpr int kLineDeleteNullNode = 38;
constexpr int kLineDeleteInAreaNullNode = 64;
constexpr int kLineNotInTree = 135;

// Alarm inputs of the tree (IteratorTByType<770u>); one that is not there,
// or has no record, is reported at line 135.
inline constexpr ConfigMathod::Family<SensorRecord, IteratorTByType<770u>> kFamily{
    ConfigMathod::kNoMask, ReportSite{"SensorMathod", kLineNotInTree}};

// A new alarm input of `device` with a GUID derived from the device's,
// named "Sensor%d" with index + 1. GUID_NULL, nothing appended, for a null
// device.
_GUID Create(CWexlor* pack, const _GUID& device, u32 nodeType, u16 index);

// Node-tree only: at most 207 characters; a null name is refused.
bool SetName(CWexlor* pack, const _GUID& sensor, const char* name);
// propertyMode 1 for `mode`, else 2; propertyFlag `flag`.
bool SetProperty(CWexlor* pack, const _GUID& sensor, bool mode, bool flag);
bool SetPropertyInPack(CWexlor* pack, const _GUID& sensor, bool mode, bool flag);

// Its area link, its owner links, its alarms and triggers, its schedule
// links, the hot spots pointing at it, then its own delete item. A null
// node is reported (38, 64) and nothing is appended. DeleteInArea removes
// only the link with a non-null `area`.
bool Delete(CWexlor* pack, CLocalNode* sensor);
bool DeleteInArea(CWexlor* pack, CLocalNode* sensor, _GUID area);

}  // namespace CSensorMathod

#endif

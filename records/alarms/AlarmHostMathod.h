// Alarm hosts (item 532): the owners of subsystems, zones and alarm
// outputs. The host's area lives in its record only (no area link).
#ifndef WEXLOR_ALARM_HOST_MATHOD_H
#define WEXLOR_ALARM_HOST_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 532.
struct AlarmHostRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    char serialNo[64];      // +272
    char ip[64];            // +336
    u16 port;               // +400
    u8 reserved402[2];      // +402
    char userName[64];      // +404
    char password[64];      // +468
    i32 subSystemCount;     // +532
    i32 zoneCount;          // +536
    u32 protocolType;       // +540 0x501..0x5FE
    u32 model;              // +544
    _GUID areaGUID;         // +548 null: none
    _GUID localServerGUID;  // +564 the local server at creation
    i32 alarmOutCount;      // +580
    char resource[252];     // +584
    u32 fieldMask;          // +836 AlarmHostFieldMask of a modify item
};
#pragma pack(pop)

WEXLOR_RECORD(AlarmHostRecord, ITEM_TYPE_ALARM_HOST);
WEXLOR_FIELD_AT(AlarmHostRecord, guid, 0);
WEXLOR_FIELD_AT(AlarmHostRecord, name, 16);
WEXLOR_FIELD_AT(AlarmHostRecord, serialNo, 272);
WEXLOR_FIELD_AT(AlarmHostRecord, ip, 336);
WEXLOR_FIELD_AT(AlarmHostRecord, port, 400);
WEXLOR_FIELD_AT(AlarmHostRecord, reserved402, 402);
WEXLOR_FIELD_AT(AlarmHostRecord, userName, 404);
WEXLOR_FIELD_AT(AlarmHostRecord, password, 468);
WEXLOR_FIELD_AT(AlarmHostRecord, subSystemCount, 532);
WEXLOR_FIELD_AT(AlarmHostRecord, zoneCount, 536);
WEXLOR_FIELD_AT(AlarmHostRecord, protocolType, 540);
WEXLOR_FIELD_AT(AlarmHostRecord, model, 544);
WEXLOR_FIELD_AT(AlarmHostRecord, areaGUID, 548);
WEXLOR_FIELD_AT(AlarmHostRecord, localServerGUID, 564);
WEXLOR_FIELD_AT(AlarmHostRecord, alarmOutCount, 580);
WEXLOR_FIELD_AT(AlarmHostRecord, resource, 584);
WEXLOR_FIELD_AT(AlarmHostRecord, fieldMask, 836);

// Field groups of AlarmHostRecord::fieldMask; a create item carries 0.
namespace AlarmHostFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kAddress = 0x2;  // ip, port
constexpr u32 kAccount = 0x4;  // userName, password
constexpr u32 kProtocolType = 0x20;
constexpr u32 kCounts = 0x40;  // subsystem, zone and alarm-out counts
constexpr u32 kResource = 0x80;
constexpr u32 kArea = 0x100;
constexpr u32 kSerial = 0x800;
constexpr u32 kModel = 0x1000;
}  // namespace AlarmHostFieldMask

namespace AlarmHostMathod {

// Alarm hosts of the tree; a host that is not found is not reported.
inline constexpr ConfigMathod::Family<AlarmHostRecord, CAlarmHostIterator> kFamily{
    offsetof(AlarmHostRecord, fieldMask), kNoReport};

// A new alarm host (op 2) with a time-stamped GUID; a null name takes
// "AlarmHost_%u" from g_defaultNameCounter (an empty name stays empty), a
// null resource is empty. The protocol type is stored unchecked.
_GUID Create(CWexlor* pack, const char* name, u32 protocolType, u32 model, const char* resource,
             const _GUID& area, const _GUID& localServer);

// The record as it was is copied to `old` (when given); each count that is
// not negative replaces its field.
bool SetProperty(CWexlor* pack, const _GUID& host, i32 subSystemCount, i32 zoneCount, i32 alarmOutCount,
                 AlarmHostRecord* old);
bool SetPropertyInPack(CWexlor* pack, const _GUID& host, i32 subSystemCount, i32 zoneCount, i32 alarmOutCount,
                       AlarmHostRecord* old);
// A null text leaves its field; the port is always written.
bool SetSerial(CWexlor* pack, const _GUID& host, const char* serial);
bool SetSerialInPack(CWexlor* pack, const _GUID& host, const char* serial);
bool SetIPPort(CWexlor* pack, const _GUID& host, const char* ip, u16 port);
bool SetIPPortInPack(CWexlor* pack, const _GUID& host, const char* ip, u16 port);
bool SetUserPassword(CWexlor* pack, const _GUID& host, const char* user, const char* password);
bool SetUserPasswordInPack(CWexlor* pack, const _GUID& host, const char* user, const char* password);

// Node-tree only. A type outside 0x501..0x5FE is refused; so are null
// texts.
bool SetProtocolType(CWexlor* pack, const _GUID& host, u32 protocolType);
bool SetModel(CWexlor* pack, const _GUID& host, u32 model);
bool SetName(CWexlor* pack, const _GUID& host, const char* name);
bool SetResource(CWexlor* pack, const _GUID& host, const char* resource);
bool SetArea(CWexlor* pack, const _GUID& host, const _GUID& area);

// The host of the tree and what hangs off it: its schedule links, alarms,
// triggers, the hot spots pointing at it, its zones, subsystems and alarm
// outputs (each in its own area), its owner and area links, then its own
// delete item. False, nothing appended, for a host not in the tree.
bool Delete(CWexlor* pack, const _GUID& host);

}  // namespace AlarmHostMathod

#endif

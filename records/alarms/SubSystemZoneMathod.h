// Subsystems (item 533) and zones (item 534) of an alarm host. Both derive
// their GUID from the host's GUID and their number, have node-tree setters
// only, and share one implementation: they differ in their record, item
// type and report lines.
#ifndef WEXLOR_SUB_SYSTEM_ZONE_MATHOD_H
#define WEXLOR_SUB_SYSTEM_ZONE_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;
class CLocalNode;

#pragma pack(push, 1)
// Item 533.
struct SubSystemRecord {
    _GUID guid;          // +0   derived from the host's GUID and the number
    char name[256];      // +16
    _GUID hostGUID;      // +272
    u32 number;          // +288 stored whole; its low 16 bits are in the GUID
    char resource[256];  // +292
    u32 fieldMask;       // +548 SubSystemFieldMask of a modify item
};

// Item 534.
struct ZoneRecord {
    _GUID guid;           // +0   derived from the host's GUID and the number
    char name[256];       // +16
    _GUID subSystemGUID;  // +272 null: none
    _GUID hostGUID;       // +288
    u32 zoneType;         // +304
    u32 number;           // +308
    char resource[252];   // +312
    u32 imageType;        // +564 0 on create
    u32 fieldMask;        // +568 ZoneFieldMask of a modify item
};
#pragma pack(pop)

WEXLOR_RECORD(SubSystemRecord, ITEM_TYPE_SUBSYSTEM);
WEXLOR_FIELD_AT(SubSystemRecord, guid, 0);
WEXLOR_FIELD_AT(SubSystemRecord, name, 16);
WEXLOR_FIELD_AT(SubSystemRecord, hostGUID, 272);
WEXLOR_FIELD_AT(SubSystemRecord, number, 288);
WEXLOR_FIELD_AT(SubSystemRecord, resource, 292);
WEXLOR_FIELD_AT(SubSystemRecord, fieldMask, 548);

WEXLOR_RECORD(ZoneRecord, ITEM_TYPE_ZONE);
WEXLOR_FIELD_AT(ZoneRecord, guid, 0);
WEXLOR_FIELD_AT(ZoneRecord, name, 16);
WEXLOR_FIELD_AT(ZoneRecord, subSystemGUID, 272);
WEXLOR_FIELD_AT(ZoneRecord, hostGUID, 288);
WEXLOR_FIELD_AT(ZoneRecord, zoneType, 304);
WEXLOR_FIELD_AT(ZoneRecord, number, 308);
WEXLOR_FIELD_AT(ZoneRecord, resource, 312);
WEXLOR_FIELD_AT(ZoneRecord, imageType, 564);
WEXLOR_FIELD_AT(ZoneRecord, fieldMask, 568);

namespace SubSystemFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kNumber = 0x8;
constexpr u32 kResource = 0x80;
}  // namespace SubSystemFieldMask

namespace ZoneFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kNumber = 0x8;
constexpr u32 kZoneType = 0x20;
constexpr u32 kImageType = 0x40;
constexpr u32 kResource = 0x80;
constexpr u32 kSubSystem = 0x2000;
}  // namespace ZoneFieldMask

namespace CSubSystemMathod {

// Report lines ("ASSERT", "SubSystemMathod", line).
constexpr int kLineDeleteNullNode = 50;
constexpr int kLineNotInTree = 157;

inline constexpr ConfigMathod::Family<SubSystemRecord, CSubSystemIterator> kFamily{
    offsetof(SubSystemRecord, fieldMask), ReportSite{"SubSystemMathod", kLineNotInTree}};

// GUID_NULL, nothing appended, for a null host. A null name takes
// "SubSystem_%03d" of the number; a null resource is empty.
_GUID Create(CWexlor* pack, const char* name, const char* resource, const _GUID& host, u32 number);
// Node-tree only; null texts are refused.
bool SetName(CWexlor* pack, const _GUID& subSystem, const char* name);
bool SetNumber(CWexlor* pack, const _GUID& subSystem, u32 number);
bool SetResource(CWexlor* pack, const _GUID& subSystem, const char* resource);
// Its schedule links, the hot spots pointing at it, its alarms (not its
// triggers), its link to `area` (its own area link for a null area), its
// owner links, then its own delete item. A null node is reported.
bool Delete(CWexlor* pack, CLocalNode* subSystem, const _GUID& area);

}  // namespace CSubSystemMathod

namespace CZoneMathod {

// Report lines ("ASSERT", "ZoneMathod", line).
constexpr int kLineDeleteNullNode = 51;
constexpr int kLineNotInTree = 203;

inline constexpr ConfigMathod::Family<ZoneRecord, CZoneIterator> kFamily{
    offsetof(ZoneRecord, fieldMask), ReportSite{"ZoneMathod", kLineNotInTree}};

// As CSubSystemMathod::Create; the default name is "Zone_%03d".
_GUID Create(CWexlor* pack, const char* name, u32 zoneType, const char* resource, const _GUID& host,
             const _GUID& subSystem, u32 number);
// Node-tree only; null texts are refused.
bool SetName(CWexlor* pack, const _GUID& zone, const char* name);
bool SetNumber(CWexlor* pack, const _GUID& zone, u32 number);
bool SetType(CWexlor* pack, const _GUID& zone, u32 zoneType);
bool SetImageType(CWexlor* pack, const _GUID& zone, u32 imageType);
bool SetResource(CWexlor* pack, const _GUID& zone, const char* resource);
bool SetSubSystem(CWexlor* pack, const _GUID& zone, const _GUID& subSystem);
// As CSubSystemMathod::Delete.
bool Delete(CWexlor* pack, CLocalNode* zone, const _GUID& area);

}  // namespace CZoneMathod

#endif

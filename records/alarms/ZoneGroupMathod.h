// Zone groups (item 578, node type 163): a name over zones of any alarm
// hosts. Members are never edited in place: a member item (579) adds a
// zone to a group (op 2) or removes it (op 3). Node-tree setters only.
#ifndef WEXLOR_ZONE_GROUP_MATHOD_H
#define WEXLOR_ZONE_GROUP_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 578, ops 2 and 4.
struct ZoneGroupRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    char description[256];  // +272
    char resource[256];     // +528
    u32 fieldMask;          // +784 ZoneGroupFieldMask of a modify item
};

// Item 579, ops 2 (add) and 3 (remove).
struct ZoneGroupMemberRecord {
    _GUID zoneGUID;       // +0
    _GUID groupGUID;      // +16
    char memberText[64];  // +32 given when added; the stored one when removed
    u8 reserved[4];       // +96
};
#pragma pack(pop)

WEXLOR_RECORD(ZoneGroupRecord, ITEM_TYPE_ZONE_GROUP);
WEXLOR_FIELD_AT(ZoneGroupRecord, guid, 0);
WEXLOR_FIELD_AT(ZoneGroupRecord, name, 16);
WEXLOR_FIELD_AT(ZoneGroupRecord, description, 272);
WEXLOR_FIELD_AT(ZoneGroupRecord, resource, 528);
WEXLOR_FIELD_AT(ZoneGroupRecord, fieldMask, 784);

WEXLOR_RECORD(ZoneGroupMemberRecord, ITEM_TYPE_ZONE_GROUP_MEMBER);
WEXLOR_FIELD_AT(ZoneGroupMemberRecord, zoneGUID, 0);
WEXLOR_FIELD_AT(ZoneGroupMemberRecord, groupGUID, 16);
WEXLOR_FIELD_AT(ZoneGroupMemberRecord, memberText, 32);
WEXLOR_FIELD_AT(ZoneGroupMemberRecord, reserved, 96);

// Field groups of ZoneGroupRecord::fieldMask; a create item carries 0.
namespace ZoneGroupFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kResource = 0x10;
constexpr u32 kDescription = 0x400;
}  // namespace ZoneGroupFieldMask

namespace CZoneGroupMathod {

inline constexpr ConfigMathod::Family<ZoneGroupRecord, CZoneGroupIterator> kFamily{
    offsetof(ZoneGroupRecord, fieldMask), ReportSite{"ZoneGroupMathod", 154}};

// A new group (item 578, op 2); a null name takes "ZoneGroup_%u" with the
// first number from 1 that names no zone group of the tree (the package is
// not looked at); null texts are empty. GUID_NULL when nothing was appended.
_GUID Create(CWexlor* pack, const char* name, const char* description, const char* resource);

// Node-tree only: false, nothing appended, for a null text or a group not
// in the tree (reported).
bool SetName(CWexlor* pack, const _GUID& group, const char* name);
bool SetDescription(CWexlor* pack, const _GUID& group, const char* description);
bool SetResource(CWexlor* pack, const _GUID& group, const char* resource);

// Adds the zone when it is in the tree; the group is not looked up. A null
// text is empty.
bool AddZone(CWexlor* pack, const _GUID& group, const _GUID& zone, const char* text);
// One removal per entry of the zone in the group's member list; false only
// when the group is not in the tree.
bool RemoveZone(CWexlor* pack, const _GUID& group, const _GUID& zone);
// Schedule links, one removal per member in list order, the group itself.
bool Delete(CWexlor* pack, const _GUID& group);

}  // namespace CZoneGroupMathod

#endif

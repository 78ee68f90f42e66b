// Areas: the grouping nodes of the tree (item 518), their field setters in
// the node-tree variant (stored record, one mask value, op 4) and the
// in-package variant (edit of the create record), and the area delete.
// The schedule item (517) carries the same 340-byte layout.
#ifndef WEXLOR_AREA_MATHOD_H
#define WEXLOR_AREA_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 518 (and 517). Bytes no field covers are zero in a created record
// and carry what the tree stored in a modify item.
struct AreaRecord {
    _GUID guid;               // +0
    char name[210];           // +16  at most 209 characters
    u8 reserved226[21];       // +226
    char upperGAT1400ID[21];  // +247 at most 20 characters
    u32 fieldMask;            // +268 AreaFieldMask of a modify item
    u32 areaType;             // +272 1 when created here; 2 allows the GB setters
    _GUID gbGUID;             // +276
    char gb28181ID[22];       // +292 at most 21 characters
    char upperGB28181ID[22];  // +314 at most 21 characters
    u8 reserved336[4];        // +336
};
#pragma pack(pop)

WEXLOR_RECORD(AreaRecord, ITEM_TYPE_AREA);
WEXLOR_FIELD_AT(AreaRecord, guid, 0);
WEXLOR_FIELD_AT(AreaRecord, name, 16);
WEXLOR_FIELD_AT(AreaRecord, reserved226, 226);
WEXLOR_FIELD_AT(AreaRecord, upperGAT1400ID, 247);
WEXLOR_FIELD_AT(AreaRecord, fieldMask, 268);
WEXLOR_FIELD_AT(AreaRecord, areaType, 272);
WEXLOR_FIELD_AT(AreaRecord, gbGUID, 276);
WEXLOR_FIELD_AT(AreaRecord, gb28181ID, 292);
WEXLOR_FIELD_AT(AreaRecord, upperGB28181ID, 314);
WEXLOR_FIELD_AT(AreaRecord, reserved336, 336);

// Values of AreaRecord::fieldMask: each modify item carries exactly one.
namespace AreaFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kType = 0x20;
constexpr u32 kGBidOrGB28181Id = 0x80;  // gbGUID or gb28181ID, each alone
constexpr u32 kUpperGB28181Id = 0x80000;
constexpr u32 kGB28181Info = 0x100000;  // gbGUID and gb28181ID together
constexpr u32 kUpperGAT1400Id = 0x1000000;
}  // namespace AreaFieldMask

namespace AreaMathod {

// Area types: 1 for an area created here, 2 for one the GB setters accept.
constexpr u32 kCreatedType = 1;
constexpr u32 kGBType = 2;

// Areas of the tree (CAreaIterator); an area that is not found is not
// reported.
inline constexpr ConfigMathod::Family<AreaRecord, CAreaIterator> kFamily{offsetof(AreaRecord, fieldMask),
                                                                         kNoReport};

// A new area of type 1 (item 518, op 2); a null name is taken as empty.
_GUID Create(CWexlor* pack, const char* name);

// The area and the areas below it, children first; for each area its
// schedule links, the alarm inputs and outputs of its subtree not yet
// moved (moved to the top level), the rights of user groups on it, its own
// area link and its delete item. Each item is written once. False with the
// package unchanged when the area is not in the tree or a device, alarm
// host or cascade platform names it or an area below it.
bool Delete(CWexlor* pack, const _GUID& area);

// Node-tree setters: false for an area that is not in the tree. A null
// text is refused. The GB id and GB28181 ID setters need a stored area
// type of 2; SetGB28181Info does not.
bool SetName(CWexlor* pack, const _GUID& area, const char* name);
bool SetType(CWexlor* pack, const _GUID& area, u32 areaType);
bool SetGBid(CWexlor* pack, const _GUID& area, const _GUID& gbGUID);
bool SetGB28181Id(CWexlor* pack, const _GUID& area, const char* id);
bool SetUpperGB28181Id(CWexlor* pack, const _GUID& area, const char* id);
bool SetUpperGAT1400Id(CWexlor* pack, const _GUID& area, const char* id);
bool SetGB28181Info(CWexlor* pack, const _GUID& area, _GUID gbGUID, const char* id);

// In-package setters of an area created in the open package: the create
// record edited in place, nothing appended. SetTypeInPack also writes the
// mask value of the type (0x20) into the record; the GB id and GB28181 ID
// setters need the record's area type 2. There is no in-package rename.
bool SetTypeInPack(CWexlor* pack, const _GUID& area, u32 areaType);
bool SetGBidInPack(CWexlor* pack, const _GUID& area, const _GUID& gbGUID);
bool SetGB28181IdInPack(CWexlor* pack, const _GUID& area, const char* id);
bool SetUpperGB28181IdInPack(CWexlor* pack, const _GUID& area, const char* id);
bool SetUpperGAT1400IdInPack(CWexlor* pack, const _GUID& area, const char* id);
bool SetGB28181InfoInPack(CWexlor* pack, const _GUID& area, _GUID gbGUID, const char* id);

}  // namespace AreaMathod

#endif

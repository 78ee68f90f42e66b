// Cascade platforms (item 551, node types 0x901 to 0x92E): platforms joined
// in a cascade, owned by a CGU server, with devices hanging off them. The
// area is a record field: a platform has no area link.
#ifndef WEXLOR_CASCADE_PLATFORM_MATHOD_H
#define WEXLOR_CASCADE_PLATFORM_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 551, ops 2 and 4.
struct CascadePlatformRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    char ip[64];            // +272
    char userName[64];      // +336
    char password[64];      // +400 as the caller passes it
    u32 platformType;       // +464 0x901..0x92E
    u16 port;               // +468
    char gb28181ID[64];     // +470
    u8 reserved534[2];      // +534
    _GUID localServerGUID;  // +536 local server at creation
    _GUID areaGUID;         // +552
    u32 fieldMask;          // +568 CascadePlatformFieldMask of a modify item
};
#pragma pack(pop)

WEXLOR_RECORD(CascadePlatformRecord, ITEM_TYPE_CASCADE_PLATFORM);
WEXLOR_FIELD_AT(CascadePlatformRecord, guid, 0);
WEXLOR_FIELD_AT(CascadePlatformRecord, name, 16);
WEXLOR_FIELD_AT(CascadePlatformRecord, ip, 272);
WEXLOR_FIELD_AT(CascadePlatformRecord, userName, 336);
WEXLOR_FIELD_AT(CascadePlatformRecord, password, 400);
WEXLOR_FIELD_AT(CascadePlatformRecord, platformType, 464);
WEXLOR_FIELD_AT(CascadePlatformRecord, port, 468);
WEXLOR_FIELD_AT(CascadePlatformRecord, gb28181ID, 470);
WEXLOR_FIELD_AT(CascadePlatformRecord, reserved534, 534);
WEXLOR_FIELD_AT(CascadePlatformRecord, localServerGUID, 536);
WEXLOR_FIELD_AT(CascadePlatformRecord, areaGUID, 552);
WEXLOR_FIELD_AT(CascadePlatformRecord, fieldMask, 568);

// Field groups of CascadePlatformRecord::fieldMask; a create item carries 0.
namespace CascadePlatformFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kAddress = 0x2;  // ip, port
constexpr u32 kAccount = 0x4;  // userName, password
constexpr u32 kType = 0x20;
constexpr u32 kGB28181ID = 0x80;
constexpr u32 kArea = 0x100;
}  // namespace CascadePlatformFieldMask

namespace CascadePlatformMathod {

// Platforms of the tree; one that is not found is not reported.
inline constexpr ConfigMathod::Family<CascadePlatformRecord, CCascadePlatformIterator> kFamily{
    offsetof(CascadePlatformRecord, fieldMask), kNoReport};

// A new platform (item 551, op 2); a null or empty name takes
// "CascadePlatform_%u" from g_defaultNameCounter, a null ID is empty; the
// type is stored unchecked. GUID_NULL when nothing was appended.
_GUID Create(CWexlor* pack, const char* name, u32 platformType, const char* gb28181ID,
             const _GUID& localServer, const _GUID& area);

// A null address leaves its field; the port is always written.
bool SetIPPort(CWexlor* pack, const _GUID& platform, const char* ip, u16 port);
bool SetIPPortInPack(CWexlor* pack, const _GUID& platform, const char* ip, u16 port);
// A null text leaves its field.
bool SetUserPassword(CWexlor* pack, const _GUID& platform, const char* userName, const char* password);
bool SetUserPasswordInPack(CWexlor* pack, const _GUID& platform, const char* userName, const char* password);

// Node-tree only: false, nothing appended, for a platform not in the tree
// or a null text.
bool SetName(CWexlor* pack, const _GUID& platform, const char* name);
bool SetGB28181ID(CWexlor* pack, const _GUID& platform, const char* id);
// False, and nothing appended, for a type outside 0x901..0x92E.
bool SetPlatformType(CWexlor* pack, const _GUID& platform, u32 platformType);
bool SetArea(CWexlor* pack, const _GUID& platform, const _GUID& area);

// The platform of the tree: its schedule links, the whole delete of each of
// its devices, its owner links, its own delete item. False, nothing
// appended, for a platform not in the tree.
bool Delete(CWexlor* pack, const _GUID& platform);

}  // namespace CascadePlatformMathod

#endif

// E-maps (item 1025, the create item carrying the map's picture), the hot
// spots and hot areas on them (item 1026: a hot spot points at a node of
// the device tree, a hot area at another e-map) and the event types of hot
// spots (item 1027). E-maps form a tree through their parent links (522);
// hot spots and areas sit on a map through an owner link (524). Null names
// and texts count as empty in every create and setter. Names, values and
// texts are stored as given; the library does not look into the picture.
#ifndef WEXLOR_EMAP_MATHOD_H
#define WEXLOR_EMAP_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "FloorPlans.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 1025.
struct EMapRecord {
    _GUID guid;            // +0
    char name[256];        // +16
    u32 firstValue;        // +272
    char firstText[255];   // +276
    char secondText[255];  // +531
    char thirdText[255];   // +786
    u8 reserved1[3];       // +1041 never written here
    u32 secondValue;       // +1044
    u32 thirdValue;        // +1048
    u32 fieldMask;         // +1052 EMapFieldMask of a modify item
    u8 reserved2[4];       // +1056 never written here
};

// Item 1026, for hot spots and hot areas alike. The three property texts
// are zero-padded and hold up to 32 characters: a full field has no
// terminating zero.
struct HotSpotRecord {
    _GUID guid;                   // +0
    char name[256];               // +16
    u8 reserved1[4];              // +272 never written here
    _GUID targetGUID;             // +276 the node, or the e-map of a hot area
    u32 targetNodeType;           // +292 the node's type; 1793 for a hot area
    char firstPropertyText[32];   // +296
    char secondPropertyText[32];  // +328
    u32 propertyValue;            // +360
    char thirdPropertyText[32];   // +364
    u8 propertyByte;              // +396
    u8 reserved2[675];            // +397 never written here
    u32 fieldMask;                // +1072 HotSpotFieldMask of a modify item
    u8 reserved3[4];              // +1076 never written here
};

// Item 1027: op 2 adds an event type to a hot spot, op 3 removes it.
struct HotSpotEventRecord {
    _GUID hotSpotGUID;  // +0
    u32 eventType;      // +16
};
#pragma pack(pop)

WEXLOR_RECORD(EMapRecord, ITEM_TYPE_EMAP);
WEXLOR_FIELD_AT(EMapRecord, guid, 0);
WEXLOR_FIELD_AT(EMapRecord, name, 16);
WEXLOR_FIELD_AT(EMapRecord, firstValue, 272);
WEXLOR_FIELD_AT(EMapRecord, firstText, 276);
WEXLOR_FIELD_AT(EMapRecord, secondText, 531);
WEXLOR_FIELD_AT(EMapRecord, thirdText, 786);
WEXLOR_FIELD_AT(EMapRecord, reserved1, 1041);
WEXLOR_FIELD_AT(EMapRecord, secondValue, 1044);
WEXLOR_FIELD_AT(EMapRecord, thirdValue, 1048);
WEXLOR_FIELD_AT(EMapRecord, fieldMask, 1052);
WEXLOR_FIELD_AT(EMapRecord, reserved2, 1056);

WEXLOR_RECORD(HotSpotRecord, ITEM_TYPE_HOTSPOT);
WEXLOR_FIELD_AT(HotSpotRecord, guid, 0);
WEXLOR_FIELD_AT(HotSpotRecord, name, 16);
WEXLOR_FIELD_AT(HotSpotRecord, reserved1, 272);
WEXLOR_FIELD_AT(HotSpotRecord, targetGUID, 276);
WEXLOR_FIELD_AT(HotSpotRecord, targetNodeType, 292);
WEXLOR_FIELD_AT(HotSpotRecord, firstPropertyText, 296);
WEXLOR_FIELD_AT(HotSpotRecord, secondPropertyText, 328);
WEXLOR_FIELD_AT(HotSpotRecord, propertyValue, 360);
WEXLOR_FIELD_AT(HotSpotRecord, thirdPropertyText, 364);
WEXLOR_FIELD_AT(HotSpotRecord, propertyByte, 396);
WEXLOR_FIELD_AT(HotSpotRecord, reserved2, 397);
WEXLOR_FIELD_AT(HotSpotRecord, fieldMask, 1072);
WEXLOR_FIELD_AT(HotSpotRecord, reserved3, 1076);

WEXLOR_RECORD(HotSpotEventRecord, ITEM_TYPE_HOTSPOT_EVENT);
WEXLOR_FIELD_AT(HotSpotEventRecord, hotSpotGUID, 0);
WEXLOR_FIELD_AT(HotSpotEventRecord, eventType, 16);

// Field groups of an e-map modify item.
namespace EMapFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kProperty = 0x40;  // second and third text, second value
}  // namespace EMapFieldMask

// Field groups of a hot-spot or hot-area modify item.
namespace HotSpotFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kProperty = 0x40;  // the three property texts, the value and the byte
}  // namespace HotSpotFieldMask

namespace CEMapMathod {

// E-maps of the floor plans; an e-map writes its stored record with op 4.
inline constexpr ConfigMathod::Family<EMapRecord, CEMapOneNodeIterator> kEMapFamily{
    offsetof(EMapRecord, fieldMask), kNoReport, ITEM_OP_MODIFY};
// Hot spots and hot areas of the floor plans.
inline constexpr ConfigMathod::Family<HotSpotRecord, CEMapOneNodeIterator> kHotSpotFamily{
    offsetof(HotSpotRecord, fieldMask), kNoReport};

// A new e-map whose create item carries `pictureLength` bytes of picture
// after the record (zeros for a null picture). GUID_NULL, and nothing
// appended, when the item would pass an item's length or cannot be
// allocated.
_GUID CreateEMap(CWexlor* pack, const char* name, u32 firstValue, const char* firstText,
                 const char* secondText, const char* thirdText, u32 secondValue, u32 thirdValue,
                 const void* picture, u32 pictureLength);
// Node-tree setters of a stored e-map.
bool SetEMapName(CWexlor* pack, const _GUID& map, const char* name);
bool SetEMapProperty(CWexlor* pack, const _GUID& map, const char* secondText, const char* thirdText,
                     u32 secondValue);
// The map and every map below it, children first: the hot spots and areas
// on each and the hot areas pointing at it (each once), its parent link,
// then the map itself. True also when there is no such map.
bool DeleteEMap(CWexlor* pack, const _GUID& map);

// A hot spot on `map` when `target` is a node of the device tree, a hot
// area when it is a map node (an e-map is expected there; another map node
// is reported and taken); GUID_NULL when the target is found nowhere. The
// map itself is not looked up.
_GUID AddHotSpotOrArea(CWexlor* pack, const char* name, const _GUID& target, const _GUID& map);
// Node-tree setters of a stored hot spot or area; an e-map's GUID is
// reported and refused.
bool SetHotSpotOrAreaName(CWexlor* pack, const _GUID& item, const char* name);
// The first text is stored last (+364); each text is the first 32
// characters at most, without terminator when it has 32 or more.
bool SetHotSpotOrAreaProperty(CWexlor* pack, const _GUID& item, const char* thirdText, u8 propertyByte,
                              const char* firstText, const char* secondText, u32 propertyValue);
bool SetHotSpotOrAreaPropertyInPack(CWexlor* pack, const _GUID& item, const char* thirdText, u8 propertyByte,
                                    const char* firstText, const char* secondText, u32 propertyValue);
// The item's map link, then the item itself. Every node delete calls it
// for the hot spots that point at the node (CRHotSpotIterator). Its
// events stay.
bool DeleteHotSpot(CWexlor* pack, CEMapNode* item);
// Every hot spot whose target is `node` (CRHotSpotIterator), each through
// DeleteHotSpot: the cleanup of a deleted device-tree node.
void DeleteTargetHotSpots(CWexlor* pack, const _GUID& node);
bool DeleteHotSpotOrArea(CWexlor* pack, const _GUID& item);

// Event types of a hot spot: the add tests nothing; the removal needs a
// map node and reports one that is not a hot spot (and still removes).
bool AddHotSpotEvent(CWexlor* pack, const _GUID& hotSpot, u32 eventType);
bool DeleteHotSpotEvent(CWexlor* pack, const _GUID& hotSpot, u32 eventType);

// The stored record of a hot spot or hot area; reports an e-map.
bool GetExistingHotSpot(const _GUID& item, HotSpotRecord* out);

}  // namespace CEMapMathod

#endif

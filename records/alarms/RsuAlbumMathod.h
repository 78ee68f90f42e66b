// Albums (item 563): records whose GUID the host chooses, read back
// through the device tree's album nodes (node type 160). Null texts are
// empty.
#ifndef WEXLOR_RSU_ALBUM_MATHOD_H
#define WEXLOR_RSU_ALBUM_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 563, ops 2 and 4.
struct AlbumRecord {
    _GUID guid;           // +0 chosen by the host
    char name[256];       // +16
    _GUID firstGUID;      // +272
    _GUID secondGUID;     // +288
    char firstText[48];   // +304
    char secondText[64];  // +352
    u32 fieldMask;        // +416 0 in creates, 0xFFFFFFFF in modifies
};
#pragma pack(pop)

WEXLOR_RECORD(AlbumRecord, ITEM_TYPE_ALBUM);
WEXLOR_FIELD_AT(AlbumRecord, guid, 0);
WEXLOR_FIELD_AT(AlbumRecord, name, 16);
WEXLOR_FIELD_AT(AlbumRecord, firstGUID, 272);
WEXLOR_FIELD_AT(AlbumRecord, secondGUID, 288);
WEXLOR_FIELD_AT(AlbumRecord, firstText, 304);
WEXLOR_FIELD_AT(AlbumRecord, secondText, 352);
WEXLOR_FIELD_AT(AlbumRecord, fieldMask, 416);

namespace AlbumFieldMask {
constexpr u32 kAll = 0xFFFFFFFF;  // a modify replaces every field
}  // namespace AlbumFieldMask

namespace RsuAlbumMathod {

// Albums of the device tree; an album that is not found is not reported.
inline constexpr ConfigMathod::Family<AlbumRecord, CRsuAlbumIterator> kFamily{
    offsetof(AlbumRecord, fieldMask), kNoReport};

// A new album under the host's GUID, returned; the null GUID appends
// nothing and gives GUID_NULL. Null GUID pointers store GUID_NULL.
_GUID Create(CWexlor* pack, _GUID album, const char* name, const char* firstText, const char* secondText,
             const _GUID* firstGUID, const _GUID* secondGUID);
// Every field of a stored album replaced, mask 0xFFFFFFFF; false, nothing
// appended, for an album the tree does not hold.
bool Modify(CWexlor* pack, _GUID album, const char* name, const char* firstText, const char* secondText,
            const _GUID* firstGUID, const _GUID* secondGUID);
// The user-group rights on the album, then its own delete item; false for
// an album the tree does not hold.
bool Delete(CWexlor* pack, const _GUID& album);
bool GetExisting(const _GUID& album, AlbumRecord* out);

}  // namespace RsuAlbumMathod

#endif

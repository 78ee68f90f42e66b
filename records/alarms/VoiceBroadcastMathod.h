// Voice-broadcast files (item 0x40000): the create item carries the file's
// bytes after its record; the files live in the asset catalog, whose items
// write their own delete items. The library does not look into the file.
#ifndef WEXLOR_VOICE_BROADCAST_MATHOD_H
#define WEXLOR_VOICE_BROADCAST_MATHOD_H

#include "AssetCatalog.h"
#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 0x40000, op 2, followed in its item by the file's bytes.
struct VoiceBroadcastRecord {
    _GUID guid;      // +0
    char name[256];  // +16
    char text[260];  // +272 at most 254 characters
};
#pragma pack(pop)

WEXLOR_RECORD(VoiceBroadcastRecord, ITEM_TYPE_VOICE_FILE);
WEXLOR_FIELD_AT(VoiceBroadcastRecord, guid, 0);
WEXLOR_FIELD_AT(VoiceBroadcastRecord, name, 16);
WEXLOR_FIELD_AT(VoiceBroadcastRecord, text, 272);

namespace VoiceBroadcastMathod {

constexpr size_t kTextMaxChars = 254;

// Files of the asset catalog; a file writes its stored record with op 4.
inline constexpr ConfigMathod::Family<VoiceBroadcastRecord, CVoiceBroadcastItemIterator> kFamily{
    ConfigMathod::kNoMask, kNoReport, ITEM_OP_MODIFY};

// A new file with a time-stamped GUID; null texts are empty, a null file
// with a length gives that many zero bytes. GUID_NULL, and nothing
// appended, when the item would pass an item's length or cannot be
// allocated.
_GUID Create(CWexlor* pack, const char* name, const char* text, const char* fileData, u32 fileLength);
// The file's triggers, then its own delete item; true also for a file the
// catalog does not hold (nothing appended).
bool Delete(CWexlor* pack, const _GUID& file);
bool GetExisting(const _GUID& file, VoiceBroadcastRecord* out);

}  // namespace VoiceBroadcastMathod

#endif

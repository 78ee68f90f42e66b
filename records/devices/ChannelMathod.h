// Analogue channels: the channel record (item 514), its creates, its
// per-field setters in node-tree (stored record, one mask group, op 4) and
// in-package (edit of the create record) variants, the storage-path and
// record-schedule links of a channel, and the merge of append-info texts.
#ifndef WEXLOR_CHANNEL_MATHOD_H
#define WEXLOR_CHANNEL_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;
class CLocalNode;
struct DeviceRecord;

#pragma pack(push, 1)
// Item 514. Bytes no field covers are zero in a created record and carry
// what the tree stored in a modify item.
struct ChannelRecord {
    _GUID guid;               // +0
    _GUID deviceGUID;         // +16 owning device
    u8 reserved32[8];         // +32
    u32 recordStream;         // +40 stream type recorded
    u8 reserved44[4];         // +44
    char name[256];           // +48
    char appendInfo[4096];    // +304 append-info XML fragment
    u8 channelNo;             // +4400 number within the device, from 0
    u8 reserved4401;          // +4401
    u8 faceCaptureSource;     // +4402
    u8 reserved4403;          // +4403
    u32 keyboardIndex;        // +4404
    u32 fieldMask;            // +4408 ChannelFieldMask of a modify item
    char gb28181Id[64];       // +4412
    char upperGB28181Id[64];  // +4476
    char gat1400Id[21];       // +4540
    char upperGAT1400Id[21];  // +4561
    u8 reserved4582[22];      // +4582
};
#pragma pack(pop)

WEXLOR_RECORD(ChannelRecord, ITEM_TYPE_CHANNEL);
WEXLOR_FIELD_AT(ChannelRecord, guid, 0);
WEXLOR_FIELD_AT(ChannelRecord, deviceGUID, 16);
WEXLOR_FIELD_AT(ChannelRecord, reserved32, 32);
WEXLOR_FIELD_AT(ChannelRecord, recordStream, 40);
WEXLOR_FIELD_AT(ChannelRecord, reserved44, 44);
WEXLOR_FIELD_AT(ChannelRecord, name, 48);
WEXLOR_FIELD_AT(ChannelRecord, appendInfo, 304);
WEXLOR_FIELD_AT(ChannelRecord, channelNo, 4400);
WEXLOR_FIELD_AT(ChannelRecord, reserved4401, 4401);
WEXLOR_FIELD_AT(ChannelRecord, faceCaptureSource, 4402);
WEXLOR_FIELD_AT(ChannelRecord, reserved4403, 4403);
WEXLOR_FIELD_AT(ChannelRecord, keyboardIndex, 4404);
WEXLOR_FIELD_AT(ChannelRecord, fieldMask, 4408);
WEXLOR_FIELD_AT(ChannelRecord, gb28181Id, 4412);
WEXLOR_FIELD_AT(ChannelRecord, upperGB28181Id, 4476);
WEXLOR_FIELD_AT(ChannelRecord, gat1400Id, 4540);
WEXLOR_FIELD_AT(ChannelRecord, upperGAT1400Id, 4561);
WEXLOR_FIELD_AT(ChannelRecord, reserved4582, 4582);

// Field groups of ChannelRecord::fieldMask; a create item carries 0.
namespace ChannelFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kChannelNo = 0x8;
constexpr u32 kAppendInfo = 0x10;
constexpr u32 kRecordStream = 0x80;  // shared with gb28181Id
constexpr u32 kGB28181Id = 0x80;
constexpr u32 kKeyboardIndex = 0x200;
constexpr u32 kFaceCaptureSource = 0x4000;
constexpr u32 kUpperGB28181Id = 0x80000;
constexpr u32 kUpperGAT1400Id = 0x1000000;
constexpr u32 kGAT1400Id = 0x2000000;
}  // namespace ChannelFieldMask

namespace CChannelMathod {

// Report lines of this unit ("ChannelMathod", line).
constexpr int kLineNotInTree = 538;
constexpr int kLineNotAChannel = 389;
constexpr int kLineMergeTooLong = 770;
constexpr int kLineDeleteNullNode = 207;
constexpr int kLineDeleteInAreaNullNode = 292;

// Analogue channels of the tree (CChannelIterator); a channel that is not
// there, or has no record, is reported at line 538.
inline constexpr ConfigMathod::Family<ChannelRecord, CChannelIterator> kFamily{
    offsetof(ChannelRecord, fieldMask), ReportSite{"ChannelMathod", kLineNotInTree}};

// ---- creates ----

// A channel of the device with a GUID derived from the device's (Data3 =
// index), named "CAM%03d" with index + 1. GUID_NULL, nothing appended, for
// a null device GUID.
_GUID CreateAnalogChannel(CWexlor* pack, const _GUID& device, u16 index);
// Item 514 op 2; a null name gives "CAM%03d" with index + 1. False, nothing
// appended, for a null channel GUID.
bool CreateAnalogChannelWithGUID(CWexlor* pack, const _GUID& channel, const char* name, const _GUID& device,
                                 u16 index);
// As above, plus the keyboard index and the upper-platform IDs.
_GUID CreateAnalogChannelEx(CWexlor* pack, const _GUID& device, u16 index, u32 keyboardIndex,
                            const char* upperGB28181Id, const char* upperGAT1400Id);
bool CreateAnalogChannelWithGUIDEx(CWexlor* pack, const _GUID& channel, const char* name, const _GUID& device,
                                   u16 index, u32 keyboardIndex, const char* upperGB28181Id,
                                   const char* upperGAT1400Id);
// A channel whose GUID is packed from the device's "a.b.c.d" address, port
// and the index; a null name gives the first "%u" no analogue channel of the
// tree carries. GUID_NULL, nothing appended, when the port is 0.
_GUID CreateIPChannel(CWexlor* pack, const DeviceRecord* device, const char* name, u16 index);
_GUID CreateIPChannelEx(CWexlor* pack, const DeviceRecord* device, const char* name, u16 index,
                        u32 keyboardIndex);

// ---- setters (the texts must not be null: false, nothing changed) ----

bool SetName(CWexlor* pack, const _GUID& channel, const char* name);
bool SetNo(CWexlor* pack, const _GUID& channel, u8 number);
bool SetNoInPack(CWexlor* pack, const _GUID& channel, u8 number);
bool SetKeyboardIndex(CWexlor* pack, const _GUID& channel, u32 keyboardIndex);
// Stored as one byte.
bool SetFaceCaptureSource(CWexlor* pack, const _GUID& channel, u32 source);
bool SetRecStream(CWexlor* pack, const _GUID& channel, u32 streamType);
bool SetRecStreamInPack(CWexlor* pack, const _GUID& channel, u32 streamType);
// The text is merged into the stored append info; false, nothing appended
// or changed, when the merged text does not fit.
bool SetAppendInfo(CWexlor* pack, const _GUID& channel, const char* text);
bool SetAppendInfoInPack(CWexlor* pack, const _GUID& channel, const char* text);
bool SetGB28181Id(CWexlor* pack, const _GUID& channel, const char* text);
bool SetGB28181IdInPack(CWexlor* pack, const _GUID& channel, const char* text);
bool SetUpperGB28181Id(CWexlor* pack, const _GUID& channel, const char* text);
bool SetUpperGB28181IdInPack(CWexlor* pack, const _GUID& channel, const char* text);
bool SetUpperGAT1400Id(CWexlor* pack, const _GUID& channel, const char* text);
bool SetUpperGAT1400IdInPack(CWexlor* pack, const _GUID& channel, const char* text);
bool SetGAT1400Id(CWexlor* pack, const _GUID& channel, const char* text);

// Copies the merged keys of `text` into the append info held in `field`
// (fieldSize bytes, read up to its first NUL). False, with line 770 reported
// and the field unchanged, when the result needs fieldSize bytes or more or
// would not parse again.
bool MergeAppendInfo(char* field, u32 fieldSize, const char* text);

// The change that merges `text` into a record's append-info field (analogue
// and IP channels); a null text is refused.
template <class Record, size_t N>
auto MergedAppendInfo(char (Record::*field)[N], const char* text) {
    return [field, text](Record& r) { return text != nullptr && MergeAppendInfo(r.*field, N, text); };
}

// ---- links ----

// Moves the channel's storage link (item 526) to `storage`; nothing for the
// same storage. False, with line 389 reported, for a node that is no channel.
bool SetStoragePath(CWexlor* pack, const _GUID& channel, const _GUID& storage);
// {node, nodeType, schedule, 2} as item 771 op 2.
bool AddRecordSchedule(CWexlor* pack, const _GUID& node, const _GUID& schedule, u32 nodeType);
// Removes the channel's record schedule, then adds the new one.
bool SetRecordSchedule(CWexlor* pack, const _GUID& channel, const _GUID& schedule);
// The node's record-schedule link as item 771 op 3; false when it has none.
bool RemoveNodeRecordSchedule(CWexlor* pack, CLocalNode* node);
bool RemoveRecordSchedule(CWexlor* pack, const _GUID& channel);

// ---- deletes ----

// Its first parking-lane binding, its schedule links, its memberships in
// every channel group and alarm task, its area, storage and owner links,
// group rights on it, its alarms and triggers, the hot spots pointing at
// it, then its own delete item. A null node is reported (207) and nothing
// is appended.
bool Delete(CWexlor* pack, CLocalNode* channel);
// The delete of the reconciliation: the lane binding {null lane, channel,
// 0} without a lane walk, no alarm tasks, and the link with a non-null
// `area` (else the channel's own area link). A null node reports 292.
bool DeleteInArea(CWexlor* pack, CLocalNode* channel, const _GUID& area);

}  // namespace CChannelMathod

#endif

// IP channels: cameras reached directly at an address and port (node type
// 130), their record (item 515) and the choice of their GUID, which the
// IP-channel GUID file keeps stable when the same camera is added again.
// Records carry no field mask and are never read from the node tree: the
// setters edit the create record while it is in the open package, and no
// modify item is ever written.
#ifndef WEXLOR_IP_CHANNEL_MATHOD_H
#define WEXLOR_IP_CHANNEL_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <set>

class CWexlor;
class CConfigProperty;

#pragma pack(push, 1)
// Item 515. Bytes no field covers stay zero.
struct IPChannelRecord {
    _GUID guid;             // +0
    u8 reserved16[16];      // +16
    char name[256];         // +32
    char appendInfo[4096];  // +288 append-info XML fragment
    u32 ipChannelArg1;      // +4384 the host's, only stored
    u16 channelIndex;       // +4388 Data3 of a packed GUID
    u8 reserved4390[6];     // +4390
    u32 highestLiveStream;  // +4396 stream type; 0 at creation
    char ipAddress[64];     // +4400
    char userName[64];      // +4464
    char password[64];      // +4528
    u32 ipChannelArg2;      // +4592 the host's, only stored
    u16 port;               // +4596
    u8 sensorCount;         // +4598 number of alarm inputs
    u8 alarmOutCount;       // +4599 number of alarm outputs
};
#pragma pack(pop)

WEXLOR_RECORD(IPChannelRecord, ITEM_TYPE_IPCHANNEL);
WEXLOR_FIELD_AT(IPChannelRecord, guid, 0);
WEXLOR_FIELD_AT(IPChannelRecord, reserved16, 16);
WEXLOR_FIELD_AT(IPChannelRecord, name, 32);
WEXLOR_FIELD_AT(IPChannelRecord, appendInfo, 288);
WEXLOR_FIELD_AT(IPChannelRecord, ipChannelArg1, 4384);
WEXLOR_FIELD_AT(IPChannelRecord, channelIndex, 4388);
WEXLOR_FIELD_AT(IPChannelRecord, reserved4390, 4390);
WEXLOR_FIELD_AT(IPChannelRecord, highestLiveStream, 4396);
WEXLOR_FIELD_AT(IPChannelRecord, ipAddress, 4400);
WEXLOR_FIELD_AT(IPChannelRecord, userName, 4464);
WEXLOR_FIELD_AT(IPChannelRecord, password, 4528);
WEXLOR_FIELD_AT(IPChannelRecord, ipChannelArg2, 4592);
WEXLOR_FIELD_AT(IPChannelRecord, port, 4596);
WEXLOR_FIELD_AT(IPChannelRecord, sensorCount, 4598);
WEXLOR_FIELD_AT(IPChannelRecord, alarmOutCount, 4599);

namespace CIPChannelMathod {

// Report lines ("ASSERT", "IPChannelMathod", line).
constexpr int kLineNullAddress = 83;  // packed GUID of a null address
constexpr int kLineNullName = 157;    // create with a null name

// A file with this many items or more lends a free item to an address it
// does not list.
constexpr u32 kTakeOverItems = 301;

// Channels of the tree (CAllChannelIterator). Only the package is ever
// searched: GetExisting answers false without asking the tree.
inline constexpr ConfigMathod::Family<IPChannelRecord, CAllChannelIterator> kFamily{ConfigMathod::kNoMask,
                                                                                    kNoReport};

// ---- the GUID of a new IP channel ----

// Neither GUID_NULL, nor created in the open package (`created`, may be
// null), nor a node of the device tree.
bool IsGUIDFree(const _GUID& guid, const std::set<_GUID>* created);

// A GUID for a new IP channel at `ip` and `port`. With a GUID file from
// the host: a free GUID the file lists for that address and port, else
// (301 items or more) the first free GUID it lists at all, unsaved; else a
// new GUID, appended to the file as its last item. A new GUID is packed
// from the address (`packed`; a null `ip` is reported and counts as an
// empty address), sequential (the host's system type asks for it), or
// time-stamped. An empty file (nothing but white space) counts as missing;
// a file that holds something but does not load is read as empty and never
// written, one that carries a document type declaration is read and never
// written. The allocation holds the file's CPathLock from the load to the
// save: when another holder keeps it past kGuidFileLockWaitMs, the file is
// treated as one that cannot be read (nothing listed, nothing saved); where
// no lock file can be had (none can be made there, or an entry of another
// kind or user holds its name), the file is read and saved unlocked. `ip`,
// when not null, must end with a NUL: it is compared and written whole.
_GUID AllocateGUID(const char* ip, u16 port, u16 channelIndex, bool packed, const std::set<_GUID>* created,
                   CConfigProperty* host);

// How long an allocation waits for the GUID file's lock.
constexpr u32 kGuidFileLockWaitMs = 10000;

// Test-only: replaces kGuidFileLockWaitMs. Not for production code.
void SetGuidFileLockWaitForTest(u32 waitMs);

// ---- record ----

// Item 515 op 2: name (255 characters; a null name is reported and left
// empty), the host's two values and the channel index. GUID_NULL, nothing
// appended, for a null GUID or without a package.
_GUID Create(CWexlor* pack, const _GUID& guid, const char* name, u32 ipChannelArg1, u32 ipChannelArg2,
             u16 channelIndex);
// Nothing is deleted and nothing appended: false.
bool Delete(CWexlor* pack, const _GUID& guid);
// Always false: IP-channel records are not read from the node tree.
bool GetExisting(const _GUID& guid, IPChannelRecord* out);

// ---- setters: the InPack form edits the create record in the package;
// the other applies it and otherwise fails (GetExisting) ----

// `old` (may be null) receives the record before the change; the counts
// are stored as their low 8 bits.
bool SetPropertyInPack(CWexlor* pack, const _GUID& guid, u16 sensors, u16 alarmOuts, IPChannelRecord* old);
bool SetProperty(CWexlor* pack, const _GUID& guid, u16 sensors, u16 alarmOuts, IPChannelRecord* old);
// A null `ip` keeps the address; the port is always written.
bool SetIPPortInPack(CWexlor* pack, const _GUID& guid, const char* ip, u16 port);
bool SetIPPort(CWexlor* pack, const _GUID& guid, const char* ip, u16 port);
// A null text keeps its field.
bool SetUserPasswordInPack(CWexlor* pack, const _GUID& guid, const char* user, const char* password);
bool SetUserPassword(CWexlor* pack, const _GUID& guid, const char* user, const char* password);
bool SetHighestLiveStreamInPack(CWexlor* pack, const _GUID& guid, u32 streamType);
bool SetHighestLiveStream(CWexlor* pack, const _GUID& guid, u32 streamType);
// A null name is refused.
bool SetNameInPack(CWexlor* pack, const _GUID& guid, const char* name);
bool SetName(CWexlor* pack, const _GUID& guid, const char* name);
// Merged into the append info (CChannelMathod::MergeAppendInfo); a null
// text is refused.
bool SetAppendInfoInPack(CWexlor* pack, const _GUID& guid, const char* text);
bool SetAppendInfo(CWexlor* pack, const _GUID& guid, const char* text);
bool SetArg2InPack(CWexlor* pack, const _GUID& guid, u32 value);
bool SetArg2(CWexlor* pack, const _GUID& guid, u32 value);

}  // namespace CIPChannelMathod

#endif

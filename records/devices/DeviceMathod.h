// Devices: the encoding-device record (item 513), its create and its
// per-field setters, each in a node-tree variant (stored record, one mask
// group, op 4) and, where the device may be new, an in-package variant
// (edit of the create record). Also home of the shared default-name counter.
#ifndef WEXLOR_DEVICE_MATHOD_H
#define WEXLOR_DEVICE_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

// Default-name counter of devices, decoders, alarm hosts, access-control
// systems, devices, doors and readers and cascade platforms: 1 at load,
// never reset, advanced for every default name tried.
extern u32 g_defaultNameCounter;

#pragma pack(push, 1)
// Item 513. Bytes no field covers are zero in a created record and carry
// what the tree stored in a modify item.
struct DeviceRecord {
    _GUID guid;               // +0
    char name[256];           // +16
    char ipAddress[64];       // +272 address text, or the serial number
    char userName[64];        // +336
    char password[64];        // +400
    u32 deviceType;           // +464 0x101..0x1FE
    u16 port;                 // +468
    u8 reserved470[3];        // +470
    u8 highestLiveStream;     // +473 stream type
    u8 reserved474[2];        // +474
    u32 fieldMask;            // +476 DeviceFieldMask of a modify item
    u8 reserved480[1];        // +480
    char appendInfo[4096];    // +481
    u8 reserved4577[3];       // +4577
    u32 manufacturer;         // +4580
    _GUID areaGUID;           // +4584
    _GUID serverGUID;         // +4600 local server at creation
    char createTime[24];      // +4616 UTC "YYYY-MM-DD hh:mm:ss"
    char secondAddress[96];   // +4640
    char gb28181Id[64];       // +4736
    char upperGB28181Id[64];  // +4800
    _GUID gb28181GUID;        // +4864
    char gb28181Text[1024];   // +4880
    char model[64];           // +5904
    char version[64];         // +5968
    _GUID sopGUID;            // +6032
    char gat1400Id[21];       // +6048
    char upperGAT1400Id[21];  // +6069
    u16 channelCount;         // +6090
    u16 sensorCount;          // +6092
    u16 alarmOutCount;        // +6094
    u8 reserved6096[2880];    // +6096
};
#pragma pack(pop)

WEXLOR_RECORD(DeviceRecord, ITEM_TYPE_DEVICE);
WEXLOR_FIELD_AT(DeviceRecord, guid, 0);
WEXLOR_FIELD_AT(DeviceRecord, name, 16);
WEXLOR_FIELD_AT(DeviceRecord, ipAddress, 272);
WEXLOR_FIELD_AT(DeviceRecord, userName, 336);
WEXLOR_FIELD_AT(DeviceRecord, password, 400);
WEXLOR_FIELD_AT(DeviceRecord, deviceType, 464);
WEXLOR_FIELD_AT(DeviceRecord, port, 468);
WEXLOR_FIELD_AT(DeviceRecord, reserved470, 470);
WEXLOR_FIELD_AT(DeviceRecord, highestLiveStream, 473);
WEXLOR_FIELD_AT(DeviceRecord, reserved474, 474);
WEXLOR_FIELD_AT(DeviceRecord, fieldMask, 476);
WEXLOR_FIELD_AT(DeviceRecord, reserved480, 480);
WEXLOR_FIELD_AT(DeviceRecord, appendInfo, 481);
WEXLOR_FIELD_AT(DeviceRecord, reserved4577, 4577);
WEXLOR_FIELD_AT(DeviceRecord, manufacturer, 4580);
WEXLOR_FIELD_AT(DeviceRecord, areaGUID, 4584);
WEXLOR_FIELD_AT(DeviceRecord, serverGUID, 4600);
WEXLOR_FIELD_AT(DeviceRecord, createTime, 4616);
WEXLOR_FIELD_AT(DeviceRecord, secondAddress, 4640);
WEXLOR_FIELD_AT(DeviceRecord, gb28181Id, 4736);
WEXLOR_FIELD_AT(DeviceRecord, upperGB28181Id, 4800);
WEXLOR_FIELD_AT(DeviceRecord, gb28181GUID, 4864);
WEXLOR_FIELD_AT(DeviceRecord, gb28181Text, 4880);
WEXLOR_FIELD_AT(DeviceRecord, model, 5904);
WEXLOR_FIELD_AT(DeviceRecord, version, 5968);
WEXLOR_FIELD_AT(DeviceRecord, sopGUID, 6032);
WEXLOR_FIELD_AT(DeviceRecord, gat1400Id, 6048);
WEXLOR_FIELD_AT(DeviceRecord, upperGAT1400Id, 6069);
WEXLOR_FIELD_AT(DeviceRecord, channelCount, 6090);
WEXLOR_FIELD_AT(DeviceRecord, sensorCount, 6092);
WEXLOR_FIELD_AT(DeviceRecord, alarmOutCount, 6094);
WEXLOR_FIELD_AT(DeviceRecord, reserved6096, 6096);

// Field groups of DeviceRecord::fieldMask; a create item carries 0.
namespace DeviceFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kAddress = 0x2;  // ipAddress, port, secondAddress
constexpr u32 kAccount = 0x4;  // userName, password
constexpr u32 kAppendInfo = 0x10;
constexpr u32 kType = 0x20;
constexpr u32 kCounts = 0x40;       // channel, sensor and alarm-out counts
constexpr u32 kLiveStream = 0x80;   // shared with the two below
constexpr u32 kGB28181Info = 0x80;  // gb28181Id, upper IDs, text, GUID
constexpr u32 kModelVersion = 0x80;
constexpr u32 kArea = 0x100;
constexpr u32 kManufacturer = 0x4000;
constexpr u32 kSop = 0x40000;
constexpr u32 kUpperGB28181Id = 0x80000;
constexpr u32 kUpperGAT1400Id = 0x1000000;
constexpr u32 kGAT1400Id = 0x2000000;
}  // namespace DeviceFieldMask

namespace DeviceMathod {

// Devices of the tree (CPUIterator); a device that is not found is not
// reported.
inline constexpr ConfigMathod::Family<DeviceRecord, CPUIterator> kFamily{offsetof(DeviceRecord, fieldMask),
                                                                         kNoReport};

// A new device (item 513, op 2); a null or empty name takes "Device_%u"
// from g_defaultNameCounter. GUID_NULL when nothing was appended.
_GUID Create(CWexlor* pack, const char* name, u32 deviceType, const _GUID& area, const _GUID& server,
             const _GUID& sop);

// Both variants copy the record as it was before the change to `old`.
bool SetProperty(CWexlor* pack, const _GUID& device, u16 channels, u16 sensors, u16 alarmOuts,
                 DeviceRecord* old);
bool SetPropertyInPack(CWexlor* pack, const _GUID& device, u16 channels, u16 sensors, u16 alarmOuts,
                       DeviceRecord* old);
// A null address text leaves its field; the port is always written.
bool SetIPPort(CWexlor* pack, const _GUID& device, const char* ipAddress, u16 port,
               const char* secondAddress);
bool SetIPPortInPack(CWexlor* pack, const _GUID& device, const char* ipAddress, u16 port,
                     const char* secondAddress);
// A null text leaves its field.
bool SetUserPassword(CWexlor* pack, const _GUID& device, const char* userName, const char* password);
bool SetUserPasswordInPack(CWexlor* pack, const _GUID& device, const char* userName, const char* password);
bool SetManufacturer(CWexlor* pack, const _GUID& device, u32 manufacturer);
bool SetManufacturerInPack(CWexlor* pack, const _GUID& device, u32 manufacturer);
// Stored as one byte.
bool SetHighestLiveStream(CWexlor* pack, const _GUID& device, u32 streamType);
bool SetHighestLiveStreamInPack(CWexlor* pack, const _GUID& device, u32 streamType);

// The setters below refuse (false, nothing changed) a null text; an empty
// text clears the field.
bool SetModelVersion(CWexlor* pack, const _GUID& device, const char* model, const char* version);
bool SetModelVersionInPack(CWexlor* pack, const _GUID& device, const char* model, const char* version);
// The stored gat1400Id stays (SetGAT1400Id changes it).
bool SetGB28181Info(CWexlor* pack, const _GUID& device, const char* gb28181Id, const char* upperGB28181Id,
                    const char* upperGAT1400Id, const char* gb28181Text, const _GUID& gb28181GUID);
bool SetGB28181InfoInPack(CWexlor* pack, const _GUID& device, const char* gb28181Id, const char* gat1400Id,
                          const char* upperGB28181Id, const char* upperGAT1400Id, const char* gb28181Text,
                          const _GUID& gb28181GUID);
bool SetAppendInfo(CWexlor* pack, const _GUID& device, const char* text);
bool SetAppendInfoInPack(CWexlor* pack, const _GUID& device, const char* text);

// The device of the tree and all that belongs to it: its schedule links,
// alarms, triggers, group rights and the hot spots pointing at it, then the
// deletes of its channels, alarm inputs, combination alarms and alarm
// outputs, its owner and area links, and last its own delete item. False,
// nothing appended, for a device that is not in the tree.
bool Delete(CWexlor* pack, const _GUID& device);

// Node-tree only: false for a device that is not in the tree.
bool SetName(CWexlor* pack, const _GUID& device, const char* name);
// False, and nothing appended, for a type outside 0x101..0x1FE.
bool SetType(CWexlor* pack, const _GUID& device, u32 deviceType);
bool SetArea(CWexlor* pack, const _GUID& device, const _GUID& area);
bool SetSop(CWexlor* pack, const _GUID& device, const _GUID& sop);
bool SetUpperGB28181Id(CWexlor* pack, const _GUID& device, const char* text);
bool SetUpperGAT1400Id(CWexlor* pack, const _GUID& device, const char* text);
bool SetGAT1400Id(CWexlor* pack, const _GUID& device, const char* text);

}  // namespace DeviceMathod

#endif

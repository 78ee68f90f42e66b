// Access control: systems (item 535) hold devices (536), a device holds
// doors (537), a door holds card readers (538). Systems have field setters
// with a mask; devices, doors and readers take a GUID derived from their
// parent and the number of their index text, and are changed only as a
// whole (modify items with the mask 0xFFFFFFFF). Deletes run down the tree.
#ifndef WEXLOR_ACS_MATHOD_H
#define WEXLOR_ACS_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 535.
struct AcsSystemRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    char ip[64];            // +272
    char userName[64];      // +336
    char password[64];      // +400 as the caller passes it
    u32 protocolType;       // +464 0x801..0x8FE
    u16 port;               // +468
    u8 reserved470[2];      // +470
    char resource[256];     // +472
    _GUID localServerGUID;  // +728 the local server at creation
    u32 fieldMask;          // +744 AcsSystemFieldMask of a modify item
};

// Item 536.
struct AcsDeviceRecord {
    _GUID guid;             // +0 derived from the system and the index
    char name[256];         // +16
    u32 deviceValue;        // +272
    char deviceText1[64];   // +276
    char deviceText2[256];  // +340
    char indexText[64];     // +596 decimal number within the system
    char deviceText4[64];   // +660
    _GUID systemGUID;       // +724
    char deviceText5[256];  // +740
    u32 fieldMask;          // +996 0xFFFFFFFF in modify items
};

// Item 537.
struct AcsDoorRecord {
    _GUID guid;          // +0 derived from the device and the index
    char name[256];      // +16
    _GUID deviceGUID;    // +272
    char indexText[64];  // +288 decimal number within the device
    char doorText[256];  // +352
    u32 fieldMask;       // +608 0xFFFFFFFF in modify items
};

// Item 538.
struct AcsReaderRecord {
    _GUID guid;             // +0 derived from the door and the index
    char name[256];         // +16
    _GUID doorGUID;         // +272
    char indexText[64];     // +288 decimal number within the door
    char readerText1[64];   // +352
    u32 readerValue;        // +416
    char readerText2[256];  // +420
    u32 fieldMask;          // +676 0xFFFFFFFF in modify items
};
#pragma pack(pop)

WEXLOR_RECORD(AcsSystemRecord, ITEM_TYPE_ACS_SYSTEM);
WEXLOR_FIELD_AT(AcsSystemRecord, guid, 0);
WEXLOR_FIELD_AT(AcsSystemRecord, name, 16);
WEXLOR_FIELD_AT(AcsSystemRecord, ip, 272);
WEXLOR_FIELD_AT(AcsSystemRecord, userName, 336);
WEXLOR_FIELD_AT(AcsSystemRecord, password, 400);
WEXLOR_FIELD_AT(AcsSystemRecord, protocolType, 464);
WEXLOR_FIELD_AT(AcsSystemRecord, port, 468);
WEXLOR_FIELD_AT(AcsSystemRecord, reserved470, 470);
WEXLOR_FIELD_AT(AcsSystemRecord, resource, 472);
WEXLOR_FIELD_AT(AcsSystemRecord, localServerGUID, 728);
WEXLOR_FIELD_AT(AcsSystemRecord, fieldMask, 744);

WEXLOR_RECORD(AcsDeviceRecord, ITEM_TYPE_ACS_DEVICE);
WEXLOR_FIELD_AT(AcsDeviceRecord, guid, 0);
WEXLOR_FIELD_AT(AcsDeviceRecord, name, 16);
WEXLOR_FIELD_AT(AcsDeviceRecord, deviceValue, 272);
WEXLOR_FIELD_AT(AcsDeviceRecord, deviceText1, 276);
WEXLOR_FIELD_AT(AcsDeviceRecord, deviceText2, 340);
WEXLOR_FIELD_AT(AcsDeviceRecord, indexText, 596);
WEXLOR_FIELD_AT(AcsDeviceRecord, deviceText4, 660);
WEXLOR_FIELD_AT(AcsDeviceRecord, systemGUID, 724);
WEXLOR_FIELD_AT(AcsDeviceRecord, deviceText5, 740);
WEXLOR_FIELD_AT(AcsDeviceRecord, fieldMask, 996);

WEXLOR_RECORD(AcsDoorRecord, ITEM_TYPE_ACS_DOOR);
WEXLOR_FIELD_AT(AcsDoorRecord, guid, 0);
WEXLOR_FIELD_AT(AcsDoorRecord, name, 16);
WEXLOR_FIELD_AT(AcsDoorRecord, deviceGUID, 272);
WEXLOR_FIELD_AT(AcsDoorRecord, indexText, 288);
WEXLOR_FIELD_AT(AcsDoorRecord, doorText, 352);
WEXLOR_FIELD_AT(AcsDoorRecord, fieldMask, 608);

WEXLOR_RECORD(AcsReaderRecord, ITEM_TYPE_ACS_READER);
WEXLOR_FIELD_AT(AcsReaderRecord, guid, 0);
WEXLOR_FIELD_AT(AcsReaderRecord, name, 16);
WEXLOR_FIELD_AT(AcsReaderRecord, doorGUID, 272);
WEXLOR_FIELD_AT(AcsReaderRecord, indexText, 288);
WEXLOR_FIELD_AT(AcsReaderRecord, readerText1, 352);
WEXLOR_FIELD_AT(AcsReaderRecord, readerValue, 416);
WEXLOR_FIELD_AT(AcsReaderRecord, readerText2, 420);
WEXLOR_FIELD_AT(AcsReaderRecord, fieldMask, 676);

// Field groups of AcsSystemRecord::fieldMask; a create item carries 0.
namespace AcsSystemFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kAddress = 0x2;  // ip, port
constexpr u32 kAccount = 0x4;  // userName, password, and resource from the same setter
constexpr u32 kType = 0x20;    // protocolType
constexpr u32 kResource = 0x80;
}  // namespace AcsSystemFieldMask

// The mask of every modify item of devices, doors and readers.
constexpr u32 kAcsWholeRecordMask = 0xFFFFFFFF;

// The number of an index text: strtol base 10 cut to its low 16 bits; a
// text without a leading number, or a null text, gives 0.
u16 AcsIndexOf(const char* indexText);

namespace AcsSystemMathod {

// Systems of the tree (CAcsSystemIterator); one not found is not reported.
inline constexpr ConfigMathod::Family<AcsSystemRecord, CAcsSystemIterator> kFamily{
    offsetof(AcsSystemRecord, fieldMask), kNoReport};

// A new system with a time-stamped GUID; a null or empty name takes
// "AcsSystem_%u" from g_defaultNameCounter; the type is stored unchecked, a
// null resource as empty. GUID_NULL when nothing was appended.
_GUID Create(CWexlor* pack, const char* name, u32 protocolType, const char* resource,
             const _GUID& localServer);

// A null ip keeps its field; the port is always written.
bool SetIPPort(CWexlor* pack, const _GUID& system, const char* ip, u16 port);
bool SetIPPortInPack(CWexlor* pack, const _GUID& system, const char* ip, u16 port);
// User, password and `text` (into resource); each null text keeps its field.
bool SetUserPassword(CWexlor* pack, const _GUID& system, const char* user, const char* password,
                     const char* text);
bool SetUserPasswordInPack(CWexlor* pack, const _GUID& system, const char* user, const char* password,
                           const char* text);
// Node-tree only. False, nothing appended, for a type outside 0x801..0x8FE.
bool SetProtocolType(CWexlor* pack, const _GUID& system, u32 protocolType);
// Node-tree only; a null text is refused.
bool SetName(CWexlor* pack, const _GUID& system, const char* name);
bool SetResource(CWexlor* pack, const _GUID& system, const char* resource);

// Schedule links, the system's alarms and triggers, the deletes of its
// devices, its owner links, its own delete item. False, nothing appended,
// for a system not in the tree.
bool Delete(CWexlor* pack, const _GUID& system);

}  // namespace AcsSystemMathod

// Creates of devices, doors and readers: a null parent makes no GUID and
// nothing is appended (GUID_NULL); a null or empty name takes the kind's
// default name from g_defaultNameCounter; other null texts are stored
// empty. Modify: the stored record with every field but the GUID replaced
// (the name not defaulted, a null text refused), mask 0xFFFFFFFF, op 4;
// false, nothing appended, for a node not in the tree. Delete: schedule
// links, then (doors and readers) the hot spots pointing at the node and
// its alarms and triggers, the deletes of its children, its owner links,
// its own delete item; false, nothing appended, for a node not in the tree.
namespace AcsDeviceMathod {

inline constexpr ConfigMathod::Family<AcsDeviceRecord, CAcsDeviceIterator> kFamily{
    offsetof(AcsDeviceRecord, fieldMask), kNoReport};

_GUID Create(CWexlor* pack, const char* name, u32 deviceValue, const char* deviceText1,
             const char* deviceText2, const char* indexText, const char* deviceText4, const char* deviceText5,
             const _GUID& system);
bool Modify(CWexlor* pack, const _GUID& device, const char* name, u32 deviceValue, const char* deviceText1,
            const char* deviceText2, const char* indexText, const char* deviceText4, const char* deviceText5,
            const _GUID& system);
// The device's own alarms, triggers and hot spots stay.
bool Delete(CWexlor* pack, const _GUID& device);

}  // namespace AcsDeviceMathod

namespace AcsDoorMathod {

inline constexpr ConfigMathod::Family<AcsDoorRecord, CAcsDoorIterator> kFamily{
    offsetof(AcsDoorRecord, fieldMask), kNoReport};

_GUID Create(CWexlor* pack, const char* name, const char* indexText, const char* doorText,
             const _GUID& device);
bool Modify(CWexlor* pack, const _GUID& door, const char* name, const char* indexText, const char* doorText,
            const _GUID& device);
bool Delete(CWexlor* pack, const _GUID& door);

}  // namespace AcsDoorMathod

namespace AcsReaderMathod {

inline constexpr ConfigMathod::Family<AcsReaderRecord, CAcsReaderIterator> kFamily{
    offsetof(AcsReaderRecord, fieldMask), kNoReport};

_GUID Create(CWexlor* pack, const char* name, const char* indexText, const char* readerText1, u32 readerValue,
             const char* readerText2, const _GUID& door);
bool Modify(CWexlor* pack, const _GUID& reader, const char* name, const char* indexText,
            const char* readerText1, u32 readerValue, const char* readerText2, const _GUID& door);
bool Delete(CWexlor* pack, const _GUID& reader);

}  // namespace AcsReaderMathod

#endif

// Decoders (item 528, node types 0x201 to 0x2EF): the display nodes that
// hang under a TV wall by a server link. The IP/port, account and property
// setters have in-package variants; the others read the tree only.
#ifndef WEXLOR_DECODER_MATHOD_H
#define WEXLOR_DECODER_MATHOD_H

#include "ConfigItem.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;

#pragma pack(push, 1)
// Item 528, ops 2 and 4.
struct DecoderRecord {
    _GUID guid;             // +0
    char name[256];         // +16
    char ipAddress[64];     // +272
    char userName[64];      // +336
    char password[64];      // +400
    u32 decoderType;        // +464 0x201..0x2EF
    u16 port;               // +468
    u8 propertyValue;       // +470
    u8 reserved1;           // +471 never written here
    u32 fieldMask;          // +472 DecoderFieldMask of a modify item
    u8 reserved2;           // +476 never written here
    char text[4096];        // +477
    u8 reserved3[7];        // +4573 never written here
    _GUID localServerGUID;  // +4580 the local server at creation
};
#pragma pack(pop)

WEXLOR_RECORD(DecoderRecord, ITEM_TYPE_DECODER);
WEXLOR_FIELD_AT(DecoderRecord, guid, 0);
WEXLOR_FIELD_AT(DecoderRecord, name, 16);
WEXLOR_FIELD_AT(DecoderRecord, ipAddress, 272);
WEXLOR_FIELD_AT(DecoderRecord, userName, 336);
WEXLOR_FIELD_AT(DecoderRecord, password, 400);
WEXLOR_FIELD_AT(DecoderRecord, decoderType, 464);
WEXLOR_FIELD_AT(DecoderRecord, port, 468);
WEXLOR_FIELD_AT(DecoderRecord, propertyValue, 470);
WEXLOR_FIELD_AT(DecoderRecord, reserved1, 471);
WEXLOR_FIELD_AT(DecoderRecord, fieldMask, 472);
WEXLOR_FIELD_AT(DecoderRecord, reserved2, 476);
WEXLOR_FIELD_AT(DecoderRecord, text, 477);
WEXLOR_FIELD_AT(DecoderRecord, reserved3, 4573);
WEXLOR_FIELD_AT(DecoderRecord, localServerGUID, 4580);

// Field groups of DecoderRecord::fieldMask; a create item carries 0.
namespace DecoderFieldMask {
constexpr u32 kName = 0x1;
constexpr u32 kAddress = 0x2;  // ipAddress, port
constexpr u32 kAccount = 0x4;  // userName, password
constexpr u32 kText = 0x10;
constexpr u32 kType = 0x20;
constexpr u32 kProperty = 0x40;
}  // namespace DecoderFieldMask

namespace DecoderMathod {

// Decoders of the tree; a decoder that is not found is not reported.
inline constexpr ConfigMathod::Family<DecoderRecord, CDecoderIterator> kFamily{
    offsetof(DecoderRecord, fieldMask), kNoReport};

// A new decoder (op 2) with a time-stamped GUID; a null or empty name takes
// "Decoder_%u" from g_defaultNameCounter. The type is stored unchecked; a
// null localServer stores the null GUID.
_GUID Create(CWexlor* pack, const char* name, u32 decoderType, const _GUID* localServer);

// A null text leaves its field; the port is always written.
bool SetIPPort(CWexlor* pack, const _GUID& decoder, const char* ip, u16 port);
bool SetIPPortInPack(CWexlor* pack, const _GUID& decoder, const char* ip, u16 port);
bool SetUserPassword(CWexlor* pack, const _GUID& decoder, const char* user, const char* password);
bool SetUserPasswordInPack(CWexlor* pack, const _GUID& decoder, const char* user, const char* password);
// The record as it was is copied to `previous` (when given); a value of 0
// or more stores its low 8 bits, a negative one changes nothing.
bool SetProperty(CWexlor* pack, const _GUID& decoder, int value, DecoderRecord* previous);
bool SetPropertyInPack(CWexlor* pack, const _GUID& decoder, int value, DecoderRecord* previous);

// Node-tree only. A null text is empty; a type outside 513..751 is refused
// before the tree is read.
bool SetName(CWexlor* pack, const _GUID& decoder, const char* name);
bool SetType(CWexlor* pack, const _GUID& decoder, u32 decoderType);
bool SetText(CWexlor* pack, const _GUID& decoder, const char* text);

// The decoder of the tree: its schedule links, alarms, triggers, group
// rights and parent-server links (its TV wall), then its own delete item.
// False, nothing appended, for a decoder not in the tree.
bool Delete(CWexlor* pack, const _GUID& decoder);

}  // namespace DecoderMathod

#endif

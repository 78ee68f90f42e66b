// GUID and MAC address text.
//
// GUID text: "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", 38
// characters, upper case. MAC text: "%02X:%02X:%02X:%02X:%02X:%02X".
// No state; safe from any thread.
#ifndef WEXLOR_GUID_STRING_H
#define WEXLOR_GUID_STRING_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <string>

// Parses GUID text with the scanf rules (either case, short fields, trailing
// text ignored); a missing "{" or "}" is added. Returns the null GUID unless
// all eleven fields were read, and for a null or too short text.
WEXLOR_COMMON_API _GUID StringToGUID(const char* text);

// Writes the 38-character text and its terminator; buffer holds at least
// 39 bytes. False only for a null buffer.
WEXLOR_COMMON_API bool GUIDToString(const _GUID& guid, char* buffer);
WEXLOR_COMMON_API std::string GUIDToString(const _GUID& guid);

// As GUIDToString, with Data3 and the first two Data4 bytes shown as "****".
WEXLOR_COMMON_API bool GUIDToMaskedString(const _GUID& guid, char* buffer);
WEXLOR_COMMON_API std::string GUIDToMaskedString(const _GUID& guid);

// Writes the 17-character text of six bytes and its terminator when the
// buffer has room for it plus one spare byte (size 19 or more); otherwise,
// or for null pointers, returns false and leaves the buffer untouched.
WEXLOR_COMMON_API bool MacToString(const u8* mac, char* buffer, u32 size);

// Reads six hex bytes separated by ":". Returns false and leaves mac
// untouched unless all six were read.
WEXLOR_COMMON_API bool StringToMac(const char* text, u8* mac);

// A random GUID (GenerateRandomGUID). False only for a null out pointer.
WEXLOR_COMMON_API bool CreateGUID(_GUID* out);

#endif

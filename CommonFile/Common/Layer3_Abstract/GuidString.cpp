#include "GuidString.h"

#include "SystemCall.h"

#include <cstdio>
#include <cstring>

namespace {

const char kGuidFormat[] = "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}";
const char kMaskedFormat[] = "{%08X-%04X-****-****-%02X%02X%02X%02X%02X%02X}";
const char kMacFormat[] = "%02X:%02X:%02X:%02X:%02X:%02X";

}  // namespace

_GUID StringToGUID(const char* text) {
    if (text == nullptr) return GUID_NULL;
    std::string given(text);
    if (given.size() < 2) return GUID_NULL;

    std::string work = given[0] != '{' ? "{" + given : given;
    if (given.back() != '}') work += '}';

    unsigned int d1 = 0, d2 = 0, d3 = 0;
    unsigned int b[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int read = std::sscanf(work.c_str(), kGuidFormat, &d1, &d2, &d3, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5],
                           &b[6], &b[7]);
    if (read != 11) return GUID_NULL;

    _GUID guid = GUID_NULL;
    guid.Data1 = static_cast<u32>(d1);
    guid.Data2 = static_cast<u16>(d2);
    guid.Data3 = static_cast<u16>(d3);
    for (int i = 0; i < 8; ++i) guid.Data4[i] = static_cast<u8>(b[i]);
    return guid;
}

bool GUIDToString(const _GUID& guid, char* buffer) {
    if (buffer == nullptr) return false;
    const u8* d = guid.Data4;
    std::snprintf(buffer, 39, kGuidFormat, guid.Data1, guid.Data2, guid.Data3, d[0], d[1], d[2], d[3], d[4],
                  d[5], d[6], d[7]);
    return true;
}

std::string GUIDToString(const _GUID& guid) {
    char buffer[40] = {0};
    GUIDToString(guid, buffer);
    return buffer;
}

bool GUIDToMaskedString(const _GUID& guid, char* buffer) {
    if (buffer == nullptr) return false;
    const u8* d = guid.Data4;
    std::snprintf(buffer, 39, kMaskedFormat, guid.Data1, guid.Data2, d[2], d[3], d[4], d[5], d[6], d[7]);
    return true;
}

std::string GUIDToMaskedString(const _GUID& guid) {
    char buffer[40] = {0};
    GUIDToMaskedString(guid, buffer);
    return buffer;
}

bool MacToString(const u8* mac, char* buffer, u32 size) {
    if (mac == nullptr || buffer == nullptr) return false;
    char work[64] = {0};
    std::snprintf(work, sizeof(work), kMacFormat, mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    size_t len = std::strlen(work);
    // Room for the text, its terminator and one spare byte; size 0 fails.
    if (size == 0 || len >= size - 1) return false;
    std::memcpy(buffer, work, len + 1);
    return true;
}

bool StringToMac(const char* text, u8* mac) {
    if (text == nullptr || mac == nullptr) return false;
    unsigned int b[6] = {0, 0, 0, 0, 0, 0};
    if (std::sscanf(text, kMacFormat, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) != 6) return false;
    for (int i = 0; i < 6; ++i) mac[i] = static_cast<u8>(b[i]);
    return true;
}

bool CreateGUID(_GUID* out) { return GenerateRandomGUID(out); }

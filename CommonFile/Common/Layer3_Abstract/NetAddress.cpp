#include "NetAddress.h"

#include "GuidString.h"
#include "NetInterface.h"
#include "StringUtil.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>

namespace {

// The parts of a dotted text as "%[^.].%[^.].%[^.].%[^.]" reads them: each
// part one or more characters other than "."; reading stops at the first
// empty part, and nothing after the fourth part is read.
struct DottedParts {
    std::string part[4];
    int count = 0;
};

DottedParts SplitDotted(const char* text) {
    DottedParts parts;
    const char* p = text;
    while (parts.count < 4) {
        if (parts.count > 0) {
            if (*p != '.') break;
            ++p;
        }
        const char* end = p;
        while (*end != '\0' && *end != '.') ++end;
        if (end == p) break;
        parts.part[parts.count++].assign(p, end);
        p = end;
    }
    return parts;
}

// A part of 1 to 3 decimal digits, and its value.
bool OctetPart(const std::string& part, int* value) {
    if (part.empty() || part.size() > 3) return false;
    for (char c : part)
        if (c < '0' || c > '9') return false;
    *value = std::atoi(part.c_str());
    return true;
}

// Four octet parts, the first in [firstMin, firstMax], the rest 0..255.
bool DottedOctets(const char* text, int firstMin, int firstMax, int octets[4]) {
    if (text == nullptr) return false;
    const DottedParts parts = SplitDotted(text);
    if (parts.count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!OctetPart(parts.part[i], &octets[i])) return false;
        const int low = i == 0 ? firstMin : 0;
        const int high = i == 0 ? firstMax : 255;
        if (octets[i] < low || octets[i] > high) return false;
    }
    return true;
}

// Up to four "%d" fields separated by ".", as "%d.%d.%d.%d" reads them; a
// field beyond int ends the reading. Returns how many were read.
int ReadDecimalFields(const char* text, int fields[4]) {
    const char* p = text;
    int count = 0;
    while (count < 4) {
        if (count > 0) {
            if (*p != '.') break;
            ++p;
        }
        if (!ReadDecimalInt(p, &fields[count], &p)) break;
        ++count;
    }
    return count;
}

int ClassOf(const int octets[4]) {
    if (octets[0] == 127 && octets[1] == 0 && octets[2] == 0 && octets[3] == 1) return 4;
    if (octets[0] <= 127) return 1;
    if (octets[0] <= 191) return 2;
    return 3;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool IpToString(u32 address, char* buffer, u32 size) {
    if (buffer == nullptr || size == 0) return false;
    char text[16];
    const int length = std::snprintf(text, sizeof(text), "%u.%u.%u.%u", address & 0xFF, (address >> 8) & 0xFF,
                                     (address >> 16) & 0xFF, address >> 24);
    if (length < 0 || static_cast<u32>(length) >= size - 1) return false;
    std::memcpy(buffer, text, static_cast<size_t>(length) + 1);
    return true;
}

bool StringToIp(const char* text, u32* out) {
    if (out == nullptr) return false;
    *out = 0;
    if (text == nullptr) return false;
    int fields[4];
    if (ReadDecimalFields(text, fields) != 4) return false;
    for (int f : fields)
        if (f < 0 || f > 255) return false;
    *out = static_cast<u32>(fields[0]) | static_cast<u32>(fields[1]) << 8 | static_cast<u32>(fields[2]) << 16 |
           static_cast<u32>(fields[3]) << 24;
    return true;
}

bool IsValidIPv4(const char* text) {
    int octets[4];
    return text != nullptr && std::strlen(text) <= 15 && DottedOctets(text, 1, 223, octets);
}

bool IsIPv4Text(const char* text) {
    int octets[4];
    return DottedOctets(text, 0, 255, octets);
}

int GetIPv4Class(const char* text) {
    int octets[4];
    if (text == nullptr || std::strlen(text) > 15 || !DottedOctets(text, 1, 223, octets)) return 0;
    return ClassOf(octets);
}

bool IsSameSubnet(const char* first, const char* second) {
    if (!IsValidIPv4(first) || !IsValidIPv4(second)) return false;
    const int cls = GetIPv4Class(first);
    if (cls == 0 || cls == 4) return false;
    const DottedParts a = SplitDotted(first);
    const DottedParts b = SplitDotted(second);
    for (int i = 0; i < cls; ++i)
        if (a.part[i] != b.part[i]) return false;
    return true;
}

bool IsValidIPv6(const char* text) {
    if (text == nullptr) return false;
    std::string address(text, strnlen(text, 127));
    const std::string::size_type zone = address.find('%');
    if (zone != std::string::npos) address.resize(zone);
    const size_t n = address.size();
    if (n < 3) return false;
    if (address[0] == ':' && address[1] != ':') return false;
    if (address[n - 1] == ':' && address[n - 2] != ':') return false;
    int doubleColons = 0;
    int groups = 0;
    size_t digits = 0;
    for (size_t i = 0; i < n; ++i) {
        const char c = address[i];
        if (c == ':') {
            if (digits > 0) ++groups;
            digits = 0;
            if (i + 1 < n && address[i + 1] == ':') ++doubleColons;
        } else if (IsHex(c)) {
            if (++digits > 4) return false;
        } else {
            return false;
        }
    }
    if (digits > 0) ++groups;
    if (doubleColons > 1) return false;
    return doubleColons == 1 || groups >= 8;
}

bool MaskIPv4(const std::string& address, std::string& out) {
    int fields[4] = {0, 0, 0, 0};
    const int read = ReadDecimalFields(address.c_str(), fields);
    char text[48];
    std::snprintf(text, sizeof(text), "%d.%d.%d.*", fields[0], fields[1], fields[2]);
    out = text;
    return read == 4;
}

bool IsVirtualNicMac(const char* mac) {
    static const std::map<std::string, std::string> kPrefixes = {
        {"00:05:69", "00:05:69"}, {"00:0C:29", "00:0C:29"}, {"00:50:56", "00:50:56"},
        {"00:1C:14", "00:1C:14"}, {"00:1C:42", "00:1C:42"}, {"00:03:FF", "00:03:FF"},
        {"00:0F:4B", "00:0F:4B"}, {"00:16:3E", "00:16:3E"}, {"08:00:27", "08:00:27"}};
    if (mac == nullptr) return false;
    std::string text = mac;
    ToUpperInPlace(&text[0]);
    if (text.size() <= 8) return false;
    return kPrefixes.count(text.substr(0, 8)) != 0;
}

std::string GetMacList() {
    std::list<InterfaceRecord> interfaces;
    ListInterfaces(&interfaces);
    std::string list;
    for (const InterfaceRecord& record : interfaces) {
        char text[24] = {};
        MacToString(record.mac, text, sizeof(text));
        if (IsVirtualNicMac(text)) continue;
        list += text;
        list += ",";
    }
    if (list.size() > 2 && list.back() == ',') list.pop_back();
    return list;
}

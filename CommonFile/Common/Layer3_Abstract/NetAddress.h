// IPv4 and IPv6 address texts, classful networks, masked display texts and
// the machine's physical MAC addresses. No state; any thread.
//
// A packed IPv4 address holds the first octet of its dotted text in byte 0.
#ifndef WEXLOR_NET_ADDRESS_H
#define WEXLOR_NET_ADDRESS_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <string>

// "a.b.c.d" into buffer when it is shorter than size - 1; else false and
// nothing written.
WEXLOR_COMMON_API bool IpToString(u32 address, char* buffer, u32 size);
// Four "%d" fields separated by "." (blanks and a sign allowed before each),
// each 0..255; otherwise out = 0 and false.
WEXLOR_COMMON_API bool StringToIp(const char* text, u32* out);
// At most 15 characters, four parts of 1 to 3 digits, the first 1..223 and
// the others 0..255. What follows the fourth part is not examined.
WEXLOR_COMMON_API bool IsValidIPv4(const char* text);
// As IsValidIPv4 without the length limit, every octet 0..255.
WEXLOR_COMMON_API bool IsIPv4Text(const char* text);
// 0 for an invalid text, 4 for the loopback 127.0.0.1, else 1, 2 or 3 by the
// first octet.
WEXLOR_COMMON_API int GetIPv4Class(const char* text);
// Both valid and the first's classful network (1, 2 or 3 leading parts,
// compared as texts) is the same.
WEXLOR_COMMON_API bool IsSameSubnet(const char* first, const char* second);
// Hex groups and at most one "::" (a "%zone" suffix is ignored); without
// "::" at least eight groups.
WEXLOR_COMMON_API bool IsValidIPv6(const char* text);
// "a.b.c.*" of the first three "%d" fields (unread ones 0); true when all
// four read.
WEXLOR_COMMON_API bool MaskIPv4(const std::string& address, std::string& out);
// The MAC text (any case) begins with the prefix of a virtual-machine
// network adapter and is longer than 8 characters.
WEXLOR_COMMON_API bool IsVirtualNicMac(const char* mac);
// The MACs of the machine's IPv4 interfaces that are not virtual-machine
// adapters, separated by ",".
WEXLOR_COMMON_API std::string GetMacList();

#endif

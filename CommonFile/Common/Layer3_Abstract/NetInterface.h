// System-call layer: the machine's network interfaces (IPv4 address,
// netmask, running state and hardware address), read from getifaddrs.
// Safe from any thread (the test hook aside).
#ifndef WEXLOR_NET_INTERFACE_H
#define WEXLOR_NET_INTERFACE_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <cstddef>
#include <list>

struct ifaddrs;
struct ifreq;

// One network interface.
struct WEXLOR_COMMON_API InterfaceRecord {
    u32 state;       // 1 running, 0 not running, 2 its flags could not be read
    char name[48];   // NUL-terminated
    u32 address;     // IPv4, network byte order
    u32 netmask;     // network byte order
    u32 reserved;    // left 0
    u8 mac[6];       // hardware address
    u8 padding;      // 0
    u8 excluded;     // bit 0 set leaves the record out of ListUpInterfaces
};
static_assert(sizeof(InterfaceRecord) == 72, "InterfaceRecord is 72 bytes");
static_assert(offsetof(InterfaceRecord, state) == 0 && offsetof(InterfaceRecord, name) == 4 &&
                  offsetof(InterfaceRecord, address) == 52 && offsetof(InterfaceRecord, netmask) == 56 &&
                  offsetof(InterfaceRecord, reserved) == 60 && offsetof(InterfaceRecord, mac) == 64 &&
                  offsetof(InterfaceRecord, padding) == 70 && offsetof(InterfaceRecord, excluded) == 71,
              "InterfaceRecord layout");

// Size of a name buffer of ParseInterfaceName (that of InterfaceRecord::name).
constexpr size_t kInterfaceNameSize = sizeof(InterfaceRecord::name);

// Clears out, then one record per interface with an IPv4 address (its
// first address; a labelled alias such as "eth0:1" counts as "eth0");
// the number of records. 0 when no IPv4 socket can be opened.
WEXLOR_COMMON_API int ListInterfaces(std::list<InterfaceRecord>* out);
// Appends the records of ListInterfaces to out, leaving out names already
// there; the socket is not used. The number appended.
WEXLOR_COMMON_API int CollectInterfaces(int socket, std::list<InterfaceRecord>* out);
// Clears out, then the records of ListInterfaces whose state is 1 and whose
// excluded bit 0 is clear; their number.
WEXLOR_COMMON_API int ListUpInterfaces(std::list<InterfaceRecord>* out);
// Copies the hardware address of the interface (at most its own length,
// up to six bytes) into mac; true with mac unchanged when it has none.
// False when the interface list cannot be read.
WEXLOR_COMMON_API bool GetInterfaceMAC(const char* name, u8* mac);
// Writes the first IPv4 address and netmask of the interface. Always false.
WEXLOR_COMMON_API bool GetInterfaceAddress(void* unused, u32* address, u32* netmask, const char* name);
// Fills out for the interface named in request: state from SIOCGIFFLAGS,
// address and netmask from SIOCGIFADDR and SIOCGIFNETMASK on socket, then
// GetInterfaceAddress, whose result (false) it gives.
WEXLOR_COMMON_API bool GetInterfaceInfo(int socket, struct ifreq* request, InterfaceRecord* out);
// Reads the interface name at the start of a line of /proc/net/dev into
// name (kInterfaceNameSize bytes: at most 47 characters and a NUL): blanks
// skipped, then up to a blank, the end or ":". For "eth0:12 ..." the name
// is "eth0" and the result points after the ":"; for an alias "eth0:1:"
// the name is "eth0:1" and the result points after the second ":"; at a
// blank or the end the result points there. Null for null arguments.
WEXLOR_COMMON_API const char* ParseInterfaceName(char* name, const char* line);

// Test-only: the interface functions read their list from list and give it
// back to release (when not null) instead of getifaddrs and freeifaddrs; a
// null list restores them. Not exported.
void SetInterfaceListForTest(int (*list)(struct ifaddrs** out), void (*release)(struct ifaddrs* list));

#endif

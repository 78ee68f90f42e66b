#include "NetInterface.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int (*g_listInterfaces)(ifaddrs**) = ::getifaddrs;
void (*g_releaseInterfaces)(ifaddrs*) = ::freeifaddrs;

// The interface address list, released at scope end.
class InterfaceList {
public:
    InterfaceList() : ok_(g_listInterfaces(&head_) == 0) {}
    ~InterfaceList() {
        if (ok_ && g_releaseInterfaces != nullptr) g_releaseInterfaces(head_);
    }
    InterfaceList(const InterfaceList&) = delete;
    InterfaceList& operator=(const InterfaceList&) = delete;
    bool ok() const { return ok_; }
    const ifaddrs* head() const { return ok_ ? head_ : nullptr; }

private:
    ifaddrs* head_ = nullptr;
    bool ok_;
};

bool HasFamily(const ifaddrs* entry, int family) {
    return entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == family;
}

u32 IPv4Of(const sockaddr* address) {
    if (address == nullptr || address->sa_family != AF_INET) return 0;
    return reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr;
}

// The interface an entry belongs to: its name without an alias label.
std::string InterfaceName(const char* entryName) {
    const std::string name = entryName != nullptr ? entryName : "";
    return name.substr(0, name.find(':'));
}

// The first IPv4 entry of the interface name.
const ifaddrs* FirstIPv4(const InterfaceList& list, const std::string& name) {
    for (const ifaddrs* entry = list.head(); entry != nullptr; entry = entry->ifa_next) {
        if (HasFamily(entry, AF_INET) && InterfaceName(entry->ifa_name) == name) return entry;
    }
    return nullptr;
}

void CopyName(char (&to)[48], const std::string& name) { std::snprintf(to, sizeof(to), "%s", name.c_str()); }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int CollectInterfaces(int, std::list<InterfaceRecord>* out) {
    if (out == nullptr) return 0;
    InterfaceList list;
    int count = 0;
    for (const ifaddrs* entry = list.head(); entry != nullptr; entry = entry->ifa_next) {
        if (!HasFamily(entry, AF_INET)) continue;
        const std::string name = InterfaceName(entry->ifa_name);
        InterfaceRecord record{};
        CopyName(record.name, name);
        if (std::any_of(out->begin(), out->end(),
                        [&](const InterfaceRecord& r) { return std::strcmp(r.name, record.name) == 0; })) {
            continue;
        }
        record.state = (entry->ifa_flags & IFF_RUNNING) != 0 ? 1 : 0;
        record.address = IPv4Of(entry->ifa_addr);
        record.netmask = IPv4Of(entry->ifa_netmask);
        GetInterfaceMAC(record.name, record.mac);
        out->push_back(record);
        ++count;
    }
    return count;
}

int ListInterfaces(std::list<InterfaceRecord>* out) {
    if (out == nullptr) return 0;
    out->clear();
    const int sock = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return 0;
    const int count = CollectInterfaces(sock, out);
    ::close(sock);
    return count;
}

int ListUpInterfaces(std::list<InterfaceRecord>* out) {
    if (out == nullptr) return 0;
    out->clear();
    std::list<InterfaceRecord> all;
    ListInterfaces(&all);
    for (const InterfaceRecord& record : all) {
        if (record.state == 1 && (record.excluded & 1) == 0) out->push_back(record);
    }
    return static_cast<int>(out->size());
}

bool GetInterfaceMAC(const char* name, u8* mac) {
    if (name == nullptr || mac == nullptr) return false;
    InterfaceList list;
    if (!list.ok()) return false;
    for (const ifaddrs* entry = list.head(); entry != nullptr; entry = entry->ifa_next) {
        if (!HasFamily(entry, AF_PACKET) || entry->ifa_name == nullptr || std::strcmp(entry->ifa_name, name) != 0) {
            continue;
        }
        const sockaddr_ll* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        std::memcpy(mac, link->sll_addr, std::min<size_t>(link->sll_halen, 6));
        return true;
    }
    return true;
}

bool GetInterfaceAddress(void*, u32* address, u32* netmask, const char* name) {
    if (name == nullptr) return false;
    InterfaceList list;
    if (const ifaddrs* entry = FirstIPv4(list, name)) {
        if (address != nullptr) *address = IPv4Of(entry->ifa_addr);
        if (netmask != nullptr) *netmask = IPv4Of(entry->ifa_netmask);
    }
    return false;
}

bool GetInterfaceInfo(int socket, struct ifreq* request, InterfaceRecord* out) {
    if (request == nullptr || out == nullptr) return false;
    *out = InterfaceRecord{};
    struct ifreq query {};
    std::memcpy(query.ifr_name, request->ifr_name, sizeof(query.ifr_name) - 1);
    CopyName(out->name, query.ifr_name);
    struct ifreq flags = query;
    out->state = ::ioctl(socket, SIOCGIFFLAGS, &flags) == 0 ? ((flags.ifr_flags & IFF_RUNNING) != 0 ? 1 : 0) : 2;
    struct ifreq address = query;
    if (::ioctl(socket, SIOCGIFADDR, &address) == 0) out->address = IPv4Of(&address.ifr_addr);
    struct ifreq netmask = query;
    if (::ioctl(socket, SIOCGIFNETMASK, &netmask) == 0) out->netmask = IPv4Of(&netmask.ifr_netmask);
    return GetInterfaceAddress(&out->reserved, &out->address, &out->netmask, out->name);
}

const char* ParseInterfaceName(char* name, const char* line) {
    if (name == nullptr || line == nullptr) return nullptr;
    const char* p = line;
    while (IsBlank(*p)) ++p;
    const char* start = p;
    while (*p != '\0' && !IsBlank(*p) && *p != ':') ++p;
    const char* end = p;  // of the name
    const char* next = p;
    if (*p == ':') {
        const char* q = p + 1;
        while (*q >= '0' && *q <= '9') ++q;
        if (*q == ':') {
            end = q;  // an alias: the name keeps ":" and the number
            next = q + 1;
        } else {
            next = p + 1;
        }
    }
    const size_t length = std::min<size_t>(static_cast<size_t>(end - start), kInterfaceNameSize - 1);
    std::memcpy(name, start, length);
    name[length] = '\0';
    return next;
}

void SetInterfaceListForTest(int (*list)(struct ifaddrs** out), void (*release)(struct ifaddrs* list)) {
    g_listInterfaces = list != nullptr ? list : ::getifaddrs;
    g_releaseInterfaces = list != nullptr ? release : ::freeifaddrs;
}

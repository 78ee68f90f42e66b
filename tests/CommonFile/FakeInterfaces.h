// A made-up interface address list for the interface functions
// (SetInterfaceListForTest): entries in the order they are added; the list
// is in use from Install until the object goes.
#ifndef WEXLOR_TEST_FAKE_INTERFACES_H
#define WEXLOR_TEST_FAKE_INTERFACES_H

#include "NetInterface.h"
#include "WexlorTypes.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

namespace testsupport {

class FakeInterfaces {
public:
    static constexpr unsigned kRunning = IFF_UP | IFF_RUNNING;
    static constexpr unsigned kUpNotRunning = IFF_UP;

    FakeInterfaces() = default;
    ~FakeInterfaces() {
        if (current_ == this) {
            SetInterfaceListForTest(nullptr, nullptr);
            current_ = nullptr;
        }
    }
    FakeInterfaces(const FakeInterfaces&) = delete;
    FakeInterfaces& operator=(const FakeInterfaces&) = delete;

    // An IPv4 entry; a null netmask leaves the entry without one.
    FakeInterfaces& IPv4(const char* name, unsigned flags, const char* address, const char* netmask) {
        Entry& e = Add(name, flags);
        e.address.ss_family = AF_INET;
        inet_pton(AF_INET, address, &reinterpret_cast<sockaddr_in&>(e.address).sin_addr);
        e.ifa.ifa_addr = reinterpret_cast<sockaddr*>(&e.address);
        if (netmask != nullptr) {
            e.netmask.ss_family = AF_INET;
            inet_pton(AF_INET, netmask, &reinterpret_cast<sockaddr_in&>(e.netmask).sin_addr);
            e.ifa.ifa_netmask = reinterpret_cast<sockaddr*>(&e.netmask);
        }
        return *this;
    }
    // A link-layer entry with a hardware address of its own length.
    FakeInterfaces& Link(const char* name, unsigned flags, const std::vector<u8>& mac) {
        Entry& e = Add(name, flags);
        sockaddr_ll& link = reinterpret_cast<sockaddr_ll&>(e.address);
        link.sll_family = AF_PACKET;
        link.sll_halen = static_cast<unsigned char>(mac.size());
        std::memcpy(link.sll_addr, mac.data(), mac.size() < 8 ? mac.size() : 8);
        e.ifa.ifa_addr = reinterpret_cast<sockaddr*>(&e.address);
        return *this;
    }
    // An entry without an address.
    FakeInterfaces& Bare(const char* name, unsigned flags) {
        Add(name, flags);
        return *this;
    }
    // The list cannot be read.
    FakeInterfaces& Failing() {
        failing_ = true;
        return *this;
    }

    void Install() {
        for (size_t i = 0; i < entries_.size(); ++i) {
            entries_[i].ifa.ifa_name = &entries_[i].name[0];
            entries_[i].ifa.ifa_next = i + 1 < entries_.size() ? &entries_[i + 1].ifa : nullptr;
        }
        current_ = this;
        SetInterfaceListForTest(&List, &Release);
    }

    // Lists handed out and not given back.
    static int Outstanding() { return outstanding_; }

private:
    struct Entry {
        ifaddrs ifa{};
        std::string name;
        sockaddr_storage address{};
        sockaddr_storage netmask{};
    };

    Entry& Add(const char* name, unsigned flags) {
        entries_.emplace_back();
        Entry& e = entries_.back();
        e.name = name;
        e.ifa.ifa_flags = flags;
        return e;
    }

    static int List(ifaddrs** out) {
        if (current_ == nullptr || current_->failing_) return -1;
        *out = current_->entries_.empty() ? nullptr : &current_->entries_.front().ifa;
        ++outstanding_;
        return 0;
    }
    static void Release(ifaddrs*) { --outstanding_; }

    std::deque<Entry> entries_;
    bool failing_ = false;
    static inline FakeInterfaces* current_ = nullptr;
    static inline int outstanding_ = 0;
};

}  // namespace testsupport

#endif

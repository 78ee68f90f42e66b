#include "NetInterface.h"

#include "FakeInterfaces.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <list>
#include <string>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using testsupport::FakeInterfaces;

u32 IPv4(const char* text) {
    in_addr address{};
    inet_pton(AF_INET, text, &address);
    return address.s_addr;
}

std::array<u8, 6> MacOf(const InterfaceRecord& record) {
    std::array<u8, 6> mac;
    std::memcpy(mac.data(), record.mac, mac.size());
    return mac;
}

const InterfaceRecord* Named(const std::list<InterfaceRecord>& records, const char* name) {
    for (const InterfaceRecord& r : records) {
        if (std::strcmp(r.name, name) == 0) return &r;
    }
    return nullptr;
}

TEST(NetInterfaceList, OneRecordPerInterfaceFromTheFakeList) {
    FakeInterfaces fake;
    fake.Bare("dummy0", FakeInterfaces::kRunning)
        .Link("eth0", FakeInterfaces::kRunning, {1, 2, 3, 4, 5, 6})
        .IPv4("eth0", FakeInterfaces::kRunning, "10.0.0.1", "255.0.0.0")
        .IPv4("eth0", FakeInterfaces::kRunning, "10.0.0.2", "255.255.0.0")
        .IPv4("eth0:1", FakeInterfaces::kRunning, "10.0.0.9", "255.255.255.0")
        .IPv4("eth1:7", FakeInterfaces::kUpNotRunning, "10.1.0.9", nullptr)
        .IPv4("eth1", FakeInterfaces::kUpNotRunning, "10.1.0.1", "255.0.0.0")
        .Link("eth1", FakeInterfaces::kUpNotRunning, {0xAA, 0xBB, 0xCC, 0xDD})
        .Link("tun0", FakeInterfaces::kRunning, {9, 9, 9, 9, 9, 9})
        .IPv4("tun0", FakeInterfaces::kRunning, "10.2.0.1", "255.255.255.255")
        .Install();

    std::list<InterfaceRecord> records(1);  // cleared first
    ASSERT_EQ(ListInterfaces(&records), 3);
    ASSERT_EQ(records.size(), 3u);
    auto it = records.begin();
    // The first IPv4 address of an interface wins; an alias counts as it.
    EXPECT_STREQ(it->name, "eth0");
    EXPECT_EQ(it->state, 1u);
    EXPECT_EQ(it->address, IPv4("10.0.0.1"));
    EXPECT_EQ(it->netmask, IPv4("255.0.0.0"));
    EXPECT_EQ(MacOf(*it), (std::array<u8, 6>{1, 2, 3, 4, 5, 6}));
    ++it;
    // An interface configured but not running; a short hardware address.
    EXPECT_STREQ(it->name, "eth1");
    EXPECT_EQ(it->state, 0u);
    EXPECT_EQ(it->address, IPv4("10.1.0.9"));
    EXPECT_EQ(it->netmask, 0u);
    EXPECT_EQ(MacOf(*it), (std::array<u8, 6>{0xAA, 0xBB, 0xCC, 0xDD, 0, 0}));
    ++it;
    EXPECT_STREQ(it->name, "tun0");
    EXPECT_EQ(it->reserved, 0u);
    EXPECT_EQ(it->padding, 0u);
    EXPECT_EQ(it->excluded, 0u);

    std::list<InterfaceRecord> up;
    ASSERT_EQ(ListUpInterfaces(&up), 2);
    EXPECT_NE(Named(up, "eth0"), nullptr);
    EXPECT_NE(Named(up, "tun0"), nullptr);
    EXPECT_EQ(Named(up, "eth1"), nullptr);

    // CollectInterfaces appends and passes over names already listed.
    std::list<InterfaceRecord> some(1);
    std::strcpy(some.front().name, "eth1");
    EXPECT_EQ(CollectInterfaces(-1, &some), 2);
    EXPECT_EQ(some.size(), 3u);
    EXPECT_EQ(FakeInterfaces::Outstanding(), 0);
}

TEST(NetInterfaceList, MacAndAddressLookups) {
    FakeInterfaces fake;
    fake.Link("eth0", FakeInterfaces::kRunning, {1, 2, 3, 4, 5, 6, 7, 8})
        .IPv4("eth0", FakeInterfaces::kRunning, "10.0.0.1", "255.0.0.0")
        .Install();
    u8 mac[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(GetInterfaceMAC("eth0", mac));
    EXPECT_EQ(std::memcmp(mac, "\x01\x02\x03\x04\x05\x06", 6), 0);
    u8 untouched[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(GetInterfaceMAC("wlan0", untouched));
    EXPECT_EQ(std::memcmp(untouched, "\xEE\xEE\xEE\xEE\xEE\xEE", 6), 0);

    u32 address = 0, netmask = 0;
    EXPECT_FALSE(GetInterfaceAddress(nullptr, &address, &netmask, "eth0"));
    EXPECT_EQ(address, IPv4("10.0.0.1"));
    EXPECT_EQ(netmask, IPv4("255.0.0.0"));
    EXPECT_EQ(FakeInterfaces::Outstanding(), 0);
}

TEST(NetInterfaceList, UnreadableListGivesNothing) {
    FakeInterfaces fake;
    fake.Failing().Install();
    std::list<InterfaceRecord> records(2);
    EXPECT_EQ(ListInterfaces(&records), 0);
    EXPECT_TRUE(records.empty());
    u8 mac[6] = {};
    EXPECT_FALSE(GetInterfaceMAC("eth0", mac));
}

TEST(NetInterfaceList, RealLoopback) {
    std::list<InterfaceRecord> records;
    ASSERT_GE(ListInterfaces(&records), 1);
    const InterfaceRecord* lo = Named(records, "lo");
    ASSERT_NE(lo, nullptr);
    EXPECT_EQ(lo->state, 1u);
    EXPECT_EQ(lo->address, IPv4("127.0.0.1"));
    EXPECT_EQ(lo->netmask, IPv4("255.0.0.0"));
    EXPECT_EQ(MacOf(*lo), (std::array<u8, 6>{}));
    std::list<InterfaceRecord> up;
    ListUpInterfaces(&up);
    EXPECT_NE(Named(up, "lo"), nullptr);

    const int sock = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sock, 0);
    struct ifreq request {};
    std::strcpy(request.ifr_name, "lo");
    InterfaceRecord info;
    std::memset(&info, 0xFF, sizeof(info));
    EXPECT_FALSE(GetInterfaceInfo(sock, &request, &info));
    EXPECT_STREQ(info.name, "lo");
    EXPECT_EQ(info.state, 1u);
    EXPECT_EQ(info.address, IPv4("127.0.0.1"));
    EXPECT_EQ(info.netmask, IPv4("255.0.0.0"));
    EXPECT_EQ(info.excluded, 0u);
    std::strcpy(request.ifr_name, "nosuch0");
    EXPECT_FALSE(GetInterfaceInfo(sock, &request, &info));
    EXPECT_EQ(info.state, 2u);
    EXPECT_EQ(info.address, 0u);
    close(sock);
}

TEST(NetInterfaceName, ParsesTheStatisticsLine) {
    const std::string longName(60, 'a');
    const std::string longLine = longName + ": 1";
    struct Case {
        const char* line;
        const char* name;
        size_t rest;  // offset of the result in line
    } cases[] = {
        {"  eth0:1234 5678", "eth0", 7},
        {" lo: 100", "lo", 4},
        {"eth0:1:", "eth0:1", 7},
        {"eth0:1: 5", "eth0:1", 7},
        {"eth0:x", "eth0", 5},
        {"eth0 x", "eth0", 4},
        {"eth0", "eth0", 4},
        {"", "", 0},
        {" \t ", "", 3},
        {longLine.c_str(), "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        char buffer[kInterfaceNameSize + 4];
        std::memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(ParseInterfaceName(buffer, c.line), c.line + c.rest);
        EXPECT_STREQ(buffer, c.name);
        EXPECT_EQ(std::string(buffer + kInterfaceNameSize, 4), "####");
    }
    char buffer[kInterfaceNameSize];
    EXPECT_EQ(ParseInterfaceName(buffer, nullptr), nullptr);
    EXPECT_EQ(ParseInterfaceName(nullptr, "eth0"), nullptr);
}

}  // namespace

#include "NetAddress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(NetAddress, IpToStringNeedsRoomBeyondTheTerminator) {
    const u32 address = 0xC0u | 0xA8u << 8 | 0x00u << 16 | 0x01u << 24;
    struct Case {
        u32 size;
        bool ok;
    };
    for (Case c : {Case{0, false}, Case{11, false}, Case{12, false}, Case{13, true}, Case{64, true}}) {
        char buffer[64];
        std::memset(buffer, 'Z', sizeof(buffer));
        EXPECT_EQ(IpToString(address, buffer, c.size), c.ok) << c.size;
        EXPECT_EQ(std::string(buffer, 12), c.ok ? std::string("192.168.0.1", 12) : std::string(12, 'Z'));
    }
    char buffer[17];
    EXPECT_FALSE(IpToString(0xFFFFFFFFu, buffer, 16));
    EXPECT_TRUE(IpToString(0xFFFFFFFFu, buffer, 17));
    EXPECT_STREQ(buffer, "255.255.255.255");
    EXPECT_FALSE(IpToString(1, nullptr, 16));
}

TEST(NetAddress, StringToIp) {
    struct Case {
        const char* text;
        bool ok;
        u32 value;
    };
    const Case cases[] = {
        {"192.168.0.1", true, 0xC0u | 0xA8u << 8 | 0x01u << 24},
        {"1.2.3.4xyz", true, 0x04030201u},
        {" 1. +2. 3. 4", true, 0x04030201u},
        {"1.2.3.256", false, 0},
        {"-1.2.3.4", false, 0},
        {"1.2.3", false, 0},
        {"1 .2.3.4", false, 0},
        {"99999999999.1.1.1", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        u32 value = 77;
        EXPECT_EQ(StringToIp(c.text, &value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    u32 value = 77;
    EXPECT_FALSE(StringToIp(nullptr, &value));
    EXPECT_EQ(value, 0u);
    EXPECT_FALSE(StringToIp("1.2.3.4", nullptr));
}

TEST(NetAddress, IPv4TextChecksAndClasses) {
    struct Case {
        const char* text;
        bool valid;
        bool ipv4Text;
        int cls;
    };
    const Case cases[] = {
        {"10.0.0.1", true, true, 1},
        {"0.1.2.3", false, true, 0},
        {"224.0.0.1", false, true, 0},
        {"1.2.3", false, false, 0},
        {"1.2.3.4.5", true, true, 1},
        {"1.2.3.a", false, false, 0},
        {"1.2.3.0004", false, false, 0},
        {"100.100.100.1000", false, false, 0},
        {"0.0.0.0", false, true, 0},
        {"255.255.255.255", false, true, 0},
        {"127.0.0.1", true, true, 4},
        {"127.000.0.1", true, true, 4},
        {"127.0.0.2", true, true, 1},
        {"172.16.0.1", true, true, 2},
        {"192.168.1.1", true, true, 3},
        {"240.0.0.1", false, true, 0},
        {"1..2.3", false, false, 0},
        {"", false, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidIPv4(c.text), c.valid) << c.text;
        EXPECT_EQ(IsIPv4Text(c.text), c.ipv4Text) << c.text;
        EXPECT_EQ(GetIPv4Class(c.text), c.cls) << c.text;
    }
    const std::string longPart = "1.2.3." + std::string(100000, '4');
    EXPECT_FALSE(IsIPv4Text(longPart.c_str()));
    EXPECT_FALSE(IsValidIPv4(nullptr));
    EXPECT_FALSE(IsIPv4Text(nullptr));
    EXPECT_EQ(GetIPv4Class(nullptr), 0);
}

TEST(NetAddress, SameSubnetComparesTheClassfulPartsAsTexts) {
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    const Case cases[] = {
        {"172.16.1.1", "172.16.200.9", true}, {"10.0.0.1", "010.0.0.1", false}, {"127.0.0.1", "127.0.0.1", false},
        {"10.1.1.1", "10.200.3.4", true},     {"192.168.1.1", "192.168.2.1", false}, {"192.168.1.1", "192.168.1.9", true},
        {"10.0.0.1", "0.0.0.1", false},       {nullptr, "10.0.0.1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameSubnet(c.first, c.second), c.same) << (c.first ? c.first : "null") << " " << c.second;
}

TEST(NetAddress, IsValidIPv6) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"fe80::1%en0", true},      {"::1", true},           {"1::", true},
        {"1:2:3:4:5:6:7:8", true},  {"1:2:3:4:5:6:7:8:9", true}, {"1:2:3:4:5:6:7", false},
        {":1:2:3:4:5:6:7", false},  {"1:2:3:4:5:6:7:", false}, {"1:::2", false},
        {":::", false},             {"1::2::3", false},      {"12345::1", false},
        {"::ffff:1.2.3.4", false},  {"::", false},           {"%::1", false},
        {"ABCD:ef01::", true},      {"g::1", false},         {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidIPv6(c.text), c.valid) << c.text;
    EXPECT_FALSE(IsValidIPv6(nullptr));
}

TEST(NetAddress, MaskIPv4) {
    struct Case {
        const char* address;
        bool ok;
        const char* out;
    };
    const Case cases[] = {{"192.168.1.20", true, "192.168.1.*"},
                          {"abc", false, "0.0.0.*"},
                          {"10.2", false, "10.2.0.*"},
                          {"-1.2.3.4", true, "-1.2.3.*"}};
    for (const Case& c : cases) {
        std::string out = "old";
        EXPECT_EQ(MaskIPv4(c.address, out), c.ok) << c.address;
        EXPECT_EQ(out, c.out);
    }
}

TEST(NetAddress, IsVirtualNicMac) {
    struct Case {
        const char* mac;
        bool isVirtual;
    };
    const Case cases[] = {{"00:0c:29:aa:bb:cc", true},  {"00:0C:29", false},        {"00:11:22:33:44:55", false},
                          {"08:00:27:00:00:01", true},  {"00:50:56:C0:00:08", true}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(IsVirtualNicMac(c.mac), c.isVirtual) << c.mac;
    EXPECT_FALSE(IsVirtualNicMac(nullptr));
}

}  // namespace

/*
 * Checks the usage readers and a few neighbouring helpers against texts and link speeds held in
 * globals instead of the running system. The UsageStats fixture clears those globals and installs
 * FakeProc, FakeSpeed and AdvanceCounters; a test then fills g_proc, or fills g_counters and calls
 * WriteNetDev, before it calls a reader. For bandwidth the counters are read, the sleep hook
 * rewrites their text, and they are read again, so a measurement needs no real waiting. The
 * processor reader remembers its last reading, so a test makes one call to set the start of the
 * interval and another to get the figure.
 */
#include "BuildInfo.h"
#include "NetAddress.h"
#include "SystemInfo.h"
#include "UsageStats.h"

#include "CommonFile/FakeInterfaces.h"
#include "CommonFile/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <sys/stat.h>

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using testsupport::FakeInterfaces;

// The /proc texts the readers see, by path; a path not held cannot be read.
std::map<std::string, std::string> g_proc;
bool FakeProc(const char* path, std::string* text) {
    const auto found = g_proc.find(path);
    // Returning false stands for a file that cannot be opened; the caller's text is left as it
    // was.
    if (found == g_proc.end()) return false;
    *text = found->second;
    return true;
}

// Link speeds in Mbps by interface name. An interface left out of the map behaves as one whose
// speed query fails.
std::map<std::string, u32> g_speeds;
bool FakeSpeed(int, const char* name, u32* mbps) {
    const auto found = g_speeds.find(name);
    if (found == g_speeds.end()) return false;
    *mbps = found->second;
    return true;
}

// Byte counters (received = sent) by interface, as /proc/net/dev shows them.
std::map<std::string, u64> g_counters;
// Renders g_counters as the kernel's table: after the colon come eight receive fields and eight
// transmit fields, with the byte count first in each group and zeros elsewhere. The readers see
// only g_proc, so a change to g_counters has no effect until this runs again.
void WriteNetDev() {
    std::string text = "Inter-|   Receive\n face |bytes    packets\n";
    for (const auto& entry : g_counters)
        text += entry.first + ":" + std::to_string(entry.second) + " 0 0 0 0 0 0 0 " +
                std::to_string(entry.second) + " 0 0 0 0 0 0 0\n";
    g_proc["/proc/net/dev"] = text;
}
// The pause between the readings doubles every counter.
void AdvanceCounters(u32) {
    // Doubling makes the difference between the two readings equal to the first reading: 3 MiB
    // becomes 6 MiB, a use of 3 MiB. A counter of 0 stays 0 and so stands for an idle interface.
    for (auto& entry : g_counters) entry.second *= 2;
    WriteNetDev();
}

class UsageStats : public ::testing::Test {
protected:
    void SetUp() override {
        // The maps are globals and outlive a test, so entries of an earlier test in the same
        // process would otherwise still be found.
        g_proc.clear();
        g_speeds.clear();
        g_counters.clear();
        SetProcTextForTest(FakeProc);
        SetLinkSpeedForTest(FakeSpeed);
        SetBandwidthSleepForTest(AdvanceCounters);
    }
    void TearDown() override {
        // A null hook puts the real reader back, as ReadersAgainstTheRealFiles relies on. Without
        // this the fakes would stay installed for whatever test runs next.
        SetProcTextForTest(nullptr);
        SetLinkSpeedForTest(nullptr);
        SetBandwidthSleepForTest(nullptr);
    }
};

// The line order matters: veth1 stands before eth1 and ends in its name, so a search for the bare
// text "eth1" would stop at the wrong line. The eth1 counter touches its colon, and the alias name
// holds a colon of its own.
const char kNetDev[] =
    "Inter-|   Receive                                                |  Transmit\n"
    " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls "
    "carrier compressed\n"
    "    lo:    1000      10    0    0    0     0          0         0     1000      10    0    0    0     0       "
    "0          0\n"
    " veth1:     111       1    0    0    0     0          0         0      222       2    0    0    0     0       "
    "0          0\n"
    "  eth1:12345678   99999    0    0    0     0          0         0 87654321    8888    0    0    0     0       "
    "0          0\n"
    "  eth0:0:  5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20\n";

TEST_F(UsageStats, TrafficIsReadFromTheLineOfThatName) {
    g_proc["/proc/net/dev"] = kNetDev;
    struct Case {
        const char* name;
        double received;
        double sent;
    };
    // The sent figure is the ninth number after the name's colon. On the alias line the numbers
    // run from 5 to 20, so received is 5 and sent is 5 + 8 = 13. "eth" is only a prefix of other
    // names and must match none of them.
    const Case cases[] = {
        {"eth1", 12345678, 87654321},  // after veth1, with a counter against the colon
        {"veth1", 111, 222},
        {"lo", 1000, 1000},
        {"eth0:0", 5, 13},  // an alias line
        {"eth", -1, -1},
        {"", -1, -1},
    };
    for (const Case& c : cases) {
        // Both start at -1 because the function leaves its outputs untouched when no line matches;
        // the return value is 0.0 either way and tells nothing about success.
        double received = -1, sent = -1;
        EXPECT_EQ(GetInterfaceTraffic(c.name, &received, &sent), 0.0);
        EXPECT_EQ(received, c.received) << c.name;
        EXPECT_EQ(sent, c.sent) << c.name;
    }
    double received = -1, sent = -1;
    // An interface name of 101 characters is turned down without touching the outputs.
    GetInterfaceTraffic(std::string(101, 'e').c_str(), &received, &sent);
    EXPECT_EQ(received, -1);
    g_proc.clear();
    GetInterfaceTraffic("eth1", &received, &sent);
    EXPECT_EQ(received, -1);
    // A null name is accepted as a call and gives 0.0, like a name that is not found.
    EXPECT_EQ(GetInterfaceTraffic(nullptr, &received, &sent), 0.0);
}

TEST_F(UsageStats, FreeBandwidthOfWiredInterfaces) {
    FakeInterfaces fake;
    fake.IPv4("eth0", FakeInterfaces::kRunning, "10.0.0.2", "255.0.0.0")
        .IPv4("eth1", FakeInterfaces::kRunning, "10.1.0.2", "255.0.0.0")
        .IPv4("eth2", FakeInterfaces::kRunning, "10.2.0.2", "255.0.0.0")
        .IPv4("wlan0", FakeInterfaces::kRunning, "10.3.0.2", "255.0.0.0")
        .IPv4("busy", FakeInterfaces::kRunning, "10.4.0.2", "255.0.0.0")
        .Install();
    // wlan0 is left out here, so its speed query fails and prints the message captured below. eth1
    // has a speed but no counter line, and it does not appear in the result.
    g_speeds = {{"eth0", 1000}, {"eth1", 40000}, {"eth2", 100}, {"busy", 10}};
    // eth0 moves 3 MiB each way in the pause; eth2 nothing; busy more than its link.
    g_counters = {{"eth0", 3u << 20}, {"eth2", 0}, {"busy", 30u << 20}};
    WriteNetDev();

    // The list starts with three blank entries, so the size check below also shows that old
    // contents are replaced rather than added to.
    std::list<InterfaceBandwidth> out(3);
    CaptureStdout();
    GetFreeBandwidth(&out);
    EXPECT_EQ(GetCapturedStdout(), " ioctl is erro .\n");  // wlan0
    ASSERT_EQ(out.size(), 3u);
    auto it = out.begin();
    EXPECT_STREQ(it->name, "eth0");
    EXPECT_EQ(it->totalKbps, 1024000u);
    // 3 MiB received plus 3 MiB sent is 6291456 bytes; times 8 and divided by 3072 gives 16384, so
    // 1024000 - 16384 = 1007616 Kbps are free. The total is 1000 Mbps times 1024.
    EXPECT_EQ(it->freeKbps, 1024000u - (6u << 20) * 8 / 3072);
    ++it;
    EXPECT_STREQ(it->name, "eth2");
    EXPECT_EQ(it->totalKbps, 102400u);
    EXPECT_EQ(it->freeKbps, 0u);  // no traffic measured
    ++it;
    EXPECT_STREQ(it->name, "busy");
    // 60 MiB both ways comes to 163840 Kbps on a link of 10240 Kbps. An unsigned subtraction would
    // wrap to a huge free figure, so the result has to be held at 0.
    EXPECT_EQ(it->freeKbps, 0u);  // use above the link speed does not wrap

    // Installing a second fake takes over from the first one. With no interfaces the list must
    // come back empty, not holding the previous results.
    FakeInterfaces none;
    none.Install();
    GetFreeBandwidth(&out);
    EXPECT_TRUE(out.empty());
}

// The pause takes the counters from 0 to the largest the kernel prints.
void JumpToLargestCounters(u32) {
    g_proc["/proc/net/dev"] =
        "eth0:18446744073709551615 0 0 0 0 0 0 0 18446744073709551615 0 0 0 0 0 0 0\n";
}

TEST_F(UsageStats, FreeBandwidthCountsADifferenceBeyondI64AsNoUse) {
    FakeInterfaces fake;
    fake.IPv4("eth0", FakeInterfaces::kRunning, "10.0.0.2", "255.0.0.0").Install();
    g_speeds = {{"eth0", 1000}};
    g_counters = {{"eth0", 0}};
    WriteNetDev();
    // Replaces the hook set in SetUp; TearDown removes this one just the same. The difference of
    // 2^64 - 1 does not fit a signed 64-bit value, and the interface is then reported as if no
    // traffic had been measured.
    SetBandwidthSleepForTest(JumpToLargestCounters);
    std::list<InterfaceBandwidth> out;
    GetFreeBandwidth(&out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front().totalKbps, 1024000u);
    EXPECT_EQ(out.front().freeKbps, 0u);
}

TEST_F(UsageStats, MemorySwapAndProcessorFromProcTexts) {
    // With g_proc empty each reader fails to get its text and reports 0 rather than an error.
    EXPECT_EQ(GetMemoryUsage(), 0.0f);
    EXPECT_EQ(GetSwapUsed(), 0);
    EXPECT_EQ(GetCpuUsage(), 0.0f);

    g_proc["/proc/meminfo"] =
        "MemTotal:       1000 kB\nMemFree:         100 kB\nMemAvailable:    375 kB\n"
        "SwapCached:        0 kB\nSwapTotal:      2048 kB\nSwapFree:        1536 kB\n";
    // 1 - 375/1000 = 0.625. MemAvailable counts here, not MemFree, which would give 0.9. The
    // percent form rounds 62.5 away from zero to 63, and the swap used is 2048 - 1536 = 512.
    EXPECT_FLOAT_EQ(GetMemoryUsage(), 0.625f);
    EXPECT_EQ(GetMemoryUsagePercent(), 63u);
    EXPECT_EQ(GetSwapUsed(), 512);
    // A total of 0 must not be divided by.
    g_proc["/proc/meminfo"] = "MemTotal: 0 kB\nMemAvailable: 0 kB\n";
    EXPECT_EQ(GetMemoryUsage(), 0.0f);

    g_proc["/proc/stat"] = "cpu  100 0 100 700 100 0 0 0 0 0\ncpu0 1 2 3 4\n";
    // Sets the start of the interval; its own result depends on whatever reading came before and
    // is not checked.
    GetCpuUsage();
    EXPECT_EQ(GetCpuUsage(), 1.0f);  // no tick between the readings
    g_proc["/proc/stat"] = "cpu  130 10 110 750 100 0 0 0 0 0\n";
    // Against the previous text, user, nice and system grow by 30 + 10 + 10 = 50 and idle grows by
    // 50, so half of the 100 ticks were busy.
    EXPECT_FLOAT_EQ(GetCpuUsage(), 0.5f);  // 50 busy of 100
    g_proc["/proc/stat"] = "cpu  160 10 110 750 100 0 0 10 0 0\n";
    // Since the last call user grew by 30 and the eighth field by 10, while idle and iowait stood
    // still: 40 busy of 40.
    EXPECT_EQ(GetCpuUsagePercent(), 100);
    g_proc["/proc/stat"] = "intr 1 2 3\n";
    EXPECT_EQ(GetCpuUsage(), 0.0f);
}

TEST_F(UsageStats, ProcessorShareOfInconsistentReadingsStaysInItsRange) {
    struct Case {
        const char* before;
        const char* after;
        double share;  // -1: only the range is defined
    };
    // Fields that went back count as no growth. In the second case user grows by 200, idle by 10
    // and iowait falls by 100, which gives 200/210; in the third nothing grows at all, which reads
    // as fully busy, like two equal readings.
    const Case cases[] = {
        {"cpu 1000 0 0 1000 0 0 0 0", "cpu 1060 10 20 1280 20 0 5 5", 0.25},  // 100 busy of 400
        {"cpu 100 0 100 1000 500 0 0 0", "cpu 300 0 100 1010 400 0 0 0", 200.0 / 210},  // iowait went back
        {"cpu 200 20 200 2000 200 20 20 20", "cpu 100 10 100 1000 100 10 10 10", 1.0},  // every field back
        {"cpu 18446744073709551000 0 0 100 0 0 0 0", "cpu 5 0 0 200 0 0 0 0", 0.0},  // from the u64 end
        {"cpu 0 0 0 0 0 0 0 0", "cpu 18446744073709551000 0 0 18446744073709551000 0 0 0 0", 0.5},
        {"cpu 0 0 0 0 0 0 0 0", "cpu 18446744073709551615 18446744073709551615 0 1 0 0 0 0", -1},
        {"cpu 10 10 10 10 10 10 10 10", "cpu -5 10 10 20 10 10 10 10", -1},
    };
    // The figure `read` gives for the interval from `before` to `after`.
    auto across = [](const Case& c, auto read) {
        g_proc["/proc/stat"] = c.before;
        // Makes `before` the remembered reading, so that the following call measures exactly this
        // interval and nothing left from an earlier case.
        GetCpuUsage();
        g_proc["/proc/stat"] = c.after;
        return read();
    };
    for (const Case& c : cases) {
        const float share = across(c, GetCpuUsage);
        EXPECT_GE(share, 0.0f) << c.after;
        EXPECT_LE(share, 1.0f) << c.after;
        const int percent = across(c, GetCpuUsagePercent);
        EXPECT_GE(percent, 0) << c.after;
        EXPECT_LE(percent, 100) << c.after;
        if (c.share < 0) continue;
        EXPECT_FLOAT_EQ(share, static_cast<float>(c.share)) << c.after;
        // The percent form must agree with rounding the share: 200/210 is 95.24 and gives 95.
        EXPECT_EQ(percent, static_cast<int>(RoundHalfAway(c.share * 100))) << c.after;
    }
}

TEST_F(UsageStats, MemoryAndSwapOfInconsistentTextsStayInTheirRange) {
    // 400 nines are more than a double can hold, so the parsed number is not a usable one and the
    // figures fall back to 0.
    const std::string tooLong(400, '9');  // beyond a double
    struct Case {
        std::string meminfo;
        float memory;
        u32 percent;
        i64 swap;
    };
    // Figures are held in range: more available than total reads as nothing used, and a swap use
    // that does not fit i64 reads as 0. 9007199254740992 is 2^53, up to which a double holds whole
    // numbers exactly. In the last case the minus signs are skipped, so 1 - 200/1000 = 0.8 and 100
    // - 50 = 50.
    const Case cases[] = {
        {"MemTotal: 1000 kB\nMemAvailable: 1100 kB\nSwapTotal: 10 kB\nSwapFree: 20 kB\n", 0.0f, 0, 0},
        {"MemTotal: " + tooLong + " kB\nMemAvailable: 375 kB\nSwapTotal: " + tooLong + " kB\nSwapFree: 0 kB\n",
         0.0f, 0, 0},
        {"MemTotal: 1000 kB\nMemAvailable: " + tooLong + " kB\nSwapTotal: 10 kB\nSwapFree: " + tooLong + " kB\n",
         0.0f, 0, 0},
        {"MemTotal: 1e308 kB\nMemAvailable: 0 kB\nSwapTotal: 1e308 kB\nSwapFree: 0 kB\n", 1.0f, 100, 0},
        {"MemTotal: 18446744073709551615 kB\nMemAvailable: 1 kB\n"
         "SwapTotal: 18446744073709551615 kB\nSwapFree: 1 kB\n",
         1.0f, 100, 0},  // swap beyond i64
        {"SwapTotal: 9007199254740992 kB\nSwapFree: 0 kB\n", 0.0f, 0, 9007199254740992},
        // The number starts at the first digit.
        {"MemTotal: 1000 kB\nMemAvailable: -200 kB\nSwapTotal: -100 kB\nSwapFree: 50 kB\n", 0.8f, 80, 50},
    };
    for (const Case& c : cases) {
        g_proc["/proc/meminfo"] = c.meminfo;
        EXPECT_FLOAT_EQ(GetMemoryUsage(), c.memory) << c.meminfo.substr(0, 60);
        EXPECT_EQ(GetMemoryUsagePercent(), c.percent) << c.meminfo.substr(0, 60);
        EXPECT_EQ(GetSwapUsed(), c.swap) << c.meminfo.substr(0, 60);
    }
}

TEST_F(UsageStats, ReadersAgainstTheRealFiles) {
    // Switches from the fake back to the real /proc. The values depend on the machine, so only
    // their ranges can be checked.
    SetProcTextForTest(nullptr);
    const float memory = GetMemoryUsage();
    EXPECT_GT(memory, 0.0f);
    EXPECT_LE(memory, 1.0f);
    EXPECT_GE(GetSwapUsed(), 0);
    const float cpu = GetCpuUsage();
    EXPECT_GE(cpu, 0.0f);
    EXPECT_LE(cpu, 1.0f);
    double received = -1, sent = -1;
    GetInterfaceTraffic("lo", &received, &sent);
    EXPECT_GE(received, 0);
    EXPECT_GE(sent, 0);
}

TEST(UsageNumbers, LeadingNumberAndRounding) {
    struct Case {
        const char* line;
        double value;
    };
    // Text before the first digit is skipped, a minus sign included, so "x-5.5y" gives 5.5. That
    // leaves -1 free to mean that no number was found.
    for (Case c : {Case{"Pages free:  123.", 123}, Case{"x-5.5y", 5.5}, Case{"none", -1}, Case{"", -1}})
        EXPECT_DOUBLE_EQ(ParseLeadingNumber(c.line), c.value) << c.line;
    EXPECT_DOUBLE_EQ(ParseLeadingNumber(nullptr), -1);
    struct Round {
        double in;
        double out;
    };
    // Halves go away from zero on both sides: 0.5 to 1 and -2.5 to -3, where rounding to even
    // would give 0 and -2.
    for (Round r : {Round{0.5, 1}, Round{-0.5, -1}, Round{2.4999, 2}, Round{-2.5, -3}, Round{62.5, 63}}) {
        EXPECT_DOUBLE_EQ(RoundHalfAway(r.in), r.out);
        EXPECT_FLOAT_EQ(RoundHalfAwayF(static_cast<float>(r.in)), static_cast<float>(r.out));
    }
}

TEST(NetAddressMacList, LeavesOutVirtualAdaptersAndTheLastComma) {
    FakeInterfaces fake;
    fake.IPv4("eth0", FakeInterfaces::kRunning, "10.0.0.2", "255.0.0.0")
        .Link("eth0", FakeInterfaces::kRunning, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55})
        .IPv4("vmnet8", FakeInterfaces::kRunning, "10.0.1.2", "255.0.0.0")
        .Link("vmnet8", FakeInterfaces::kRunning, {0x00, 0x50, 0x56, 0xC0, 0x00, 0x08})
        .Install();
    // Only eth0 remains, and no comma trails it although another adapter followed it in the list.
    EXPECT_EQ(GetMacList(), "00:11:22:33:44:55");
    FakeInterfaces two;
    // lo is given an address but no link entry, which is why its MAC reads as zeros below.
    two.IPv4("eth0", FakeInterfaces::kRunning, "10.0.0.2", "255.0.0.0")
        .Link("eth0", FakeInterfaces::kRunning, {0x00, 0x11, 0x22, 0x33, 0x44, 0x55})
        .IPv4("lo", FakeInterfaces::kRunning, "127.0.0.1", "255.0.0.0")
        .Install();
    EXPECT_EQ(GetMacList(), "00:11:22:33:44:55,00:00:00:00:00:00");  // the loopback's zero MAC stays
    FakeInterfaces failing;
    failing.Failing().Install();
    // When the interface query itself fails the list is empty.
    EXPECT_EQ(GetMacList(), "");
}

TEST(BuildInfoConfigPath, CreatesTheFoldersBesideTheExecutable) {
    testsupport::TempDir tmp;
    // No file of this name is made; only the path's folder matters to the code under test.
    const std::string exe = tmp.Path("host");
    SetExecutablePathForTest(exe.c_str());
    EXPECT_EQ(GetConfigInfoPath(), tmp.Path("configInfo/Config/"));
    struct stat st;
    EXPECT_EQ(stat(tmp.Path("configInfo/Config").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(GetConfigInfoPath(), tmp.Path("configInfo/Config/"));  // existing folders are fine

    // The folder of 250 letters does not exist, so nothing can be made beside the executable. The
    // result is then empty, and the listing shows that nothing was created elsewhere in the
    // directory.
    const std::string deep = tmp.Path(std::string(250, 'd') + "/host");
    SetExecutablePathForTest(deep.c_str());
    EXPECT_EQ(GetConfigInfoPath(), "");
    EXPECT_EQ(tmp.Listing(), "configInfo ");
    // The path is remembered by pointer or by value out of sight of this test, so it is reset
    // before tmp and its directory go away.
    SetExecutablePathForTest(nullptr);
}

}  // namespace

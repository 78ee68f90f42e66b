#include "UsageStats.h"

#include "NetInterface.h"
#include "SystemInfo.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include <linux/ethtool.h>
#include <linux/sockios.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool ReadProcFile(const char* path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The link speed through the interface-settings request on `sock`.
bool QueryLinkSpeed(int sock, const char* name, u32* mbps) {
    struct ifreq request;
    std::memset(&request, 0, sizeof(request));
    std::strncpy(request.ifr_name, name, IFNAMSIZ - 1);
    struct ethtool_cmd command;
    std::memset(&command, 0, sizeof(command));
    command.cmd = ETHTOOL_GSET;
    request.ifr_data = reinterpret_cast<char*>(&command);
    if (ioctl(sock, SIOCETHTOOL, &request) != 0) return false;
    *mbps = ethtool_cmd_speed(&command);
    return true;
}

bool (*g_readProc)(const char*, std::string*) = ReadProcFile;
bool (*g_linkSpeed)(int, const char*, u32*) = QueryLinkSpeed;
void (*g_bandwidthSleep)(u32) = SleepMs;

// The value of a "Key:   123 kB" line of /proc/meminfo; a value too long
// for a double is refused.
bool MemInfoValue(const std::string& text, const char* key, double* value) {
    std::istringstream lines(text);
    std::string line;
    const size_t keyLength = std::strlen(key);
    while (std::getline(lines, line)) {
        if (line.compare(0, keyLength, key) != 0 || line.size() <= keyLength || line[keyLength] != ':') continue;
        *value = ParseLeadingNumber(line.c_str() + keyLength + 1);
        return *value >= 0 && std::isfinite(*value);
    }
    return false;
}

// A whole number as i64, 0 when below 0 or beyond i64 (no figure of a
// real machine).
i64 WholeOrZero(double value) {
    return value >= 0 && value < 9223372036854775808.0 ? static_cast<i64>(value) : 0;
}

// The tick fields of /proc/stat's "cpu" line: user nice system idle iowait
// irq softirq steal.
constexpr int kCpuFields = 8;
std::mutex g_cpuMutex;
u64 g_previousTicks[kCpuFields] = {};

}  // namespace

void SetProcTextForTest(bool (*read)(const char*, std::string*)) { g_readProc = read ? read : ReadProcFile; }
void SetLinkSpeedForTest(bool (*speed)(int, const char*, u32*)) { g_linkSpeed = speed ? speed : QueryLinkSpeed; }
void SetBandwidthSleepForTest(void (*sleep)(u32)) { g_bandwidthSleep = sleep ? sleep : SleepMs; }

double GetInterfaceTraffic(const char* name, double* received, double* sent) {
    if (name == nullptr) return 0.0;
    const size_t nameLength = strnlen(name, 101);
    if (nameLength == 0 || nameLength > 100) return 0.0;
    std::string text;
    if (!g_readProc("/proc/net/dev", &text)) return 0.0;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        char lineName[kInterfaceNameSize];
        const char* counters = ParseInterfaceName(lineName, line.c_str());
        if (counters == nullptr || std::strcmp(lineName, name) != 0) continue;
        // Field 1 after the name is the received bytes, field 9 the sent.
        std::istringstream fields(counters);
        std::string field;
        for (int i = 1; i <= 9 && fields >> field; ++i) {
            if (i == 1 && received != nullptr) *received = std::strtod(field.c_str(), nullptr);
            if (i == 9 && sent != nullptr) *sent = std::strtod(field.c_str(), nullptr);
        }
        break;
    }
    return 0.0;
}

void GetFreeBandwidth(std::list<InterfaceBandwidth>* out) {
    std::list<InterfaceBandwidth> found;
    std::list<InterfaceRecord> interfaces;
    ListInterfaces(&interfaces);
    for (const InterfaceRecord& record : interfaces) {
        const int sock = socket(AF_INET, SOCK_DGRAM, 0);
        if (sock < 0) {
            std::printf("Cannot get control socket");
            continue;
        }
        u32 speed = 0;
        if (!g_linkSpeed(sock, record.name, &speed)) {
            std::printf(" ioctl is erro .\n");
            close(sock);
            continue;
        }
        if (speed != 10 && speed != 100 && speed != 1000 && speed != 2500 && speed != 10000) {
            close(sock);
            continue;
        }
        InterfaceBandwidth bandwidth;
        std::memset(&bandwidth, 0, sizeof(bandwidth));
        std::memcpy(bandwidth.name, record.name, sizeof(bandwidth.name) - 1);
        bandwidth.totalKbps = speed * 1024;
        double receivedBefore = 0, sentBefore = 0, receivedAfter = 0, sentAfter = 0;
        GetInterfaceTraffic(record.name, &receivedBefore, &sentBefore);
        g_bandwidthSleep(3000);
        GetInterfaceTraffic(record.name, &receivedAfter, &sentAfter);
        // A difference beyond i64 (counters of no real interface) counts as
        // no use measured.
        const i64 delta = WholeOrZero((receivedAfter + sentAfter) - (receivedBefore + sentBefore));
        if (delta > 0) {
            const u64 used = static_cast<u64>(delta) * 8 / (3 * 1024);
            bandwidth.freeKbps = used < bandwidth.totalKbps ? static_cast<u32>(bandwidth.totalKbps - used) : 0;
        }
        found.push_back(bandwidth);
        close(sock);
    }
    if (out != nullptr) out->swap(found);
}

float GetMemoryUsage() {
    std::string text;
    if (!g_readProc("/proc/meminfo", &text)) return 0.0f;
    double total = 0, available = 0;
    if (!MemInfoValue(text, "MemTotal", &total) || !MemInfoValue(text, "MemAvailable", &available) || total <= 0)
        return 0.0f;
    // More available than in total counts as none in use.
    const double used = available < total ? total - available : 0;
    return static_cast<float>(used / total);
}

// The share is 0 to 1, so the percent 0 to 100.
u32 GetMemoryUsagePercent() { return static_cast<u32>(RoundHalfAwayF(GetMemoryUsage() * 100.0f)); }

i64 GetSwapUsed() {
    std::string text;
    if (!g_readProc("/proc/meminfo", &text)) return 0;
    double total = 0, free = 0;
    if (!MemInfoValue(text, "SwapTotal", &total) || !MemInfoValue(text, "SwapFree", &free)) return 0;
    return WholeOrZero(RoundHalfAway(total - free));
}

float GetCpuUsage() {
    std::string text;
    if (!g_readProc("/proc/stat", &text)) return 0.0f;
    std::istringstream lines(text);
    std::string label;
    if (!(lines >> label) || label != "cpu") return 0.0f;
    u64 ticks[kCpuFields] = {};
    for (u64& t : ticks)
        if (!(lines >> t)) return 0.0f;
    // A field that went back (iowait may; a counter reset) counts as no
    // time. Summed as doubles, which cannot wrap.
    double dIdle = 0, dBusy = 0;
    std::lock_guard<std::mutex> lock(g_cpuMutex);
    for (int i = 0; i < kCpuFields; ++i) {
        const double passed = ticks[i] > g_previousTicks[i] ? static_cast<double>(ticks[i] - g_previousTicks[i]) : 0;
        (i == 3 || i == 4 ? dIdle : dBusy) += passed;
        g_previousTicks[i] = ticks[i];
    }
    const double dTotal = dIdle + dBusy;
    if (dTotal == 0) return 1.0f;
    // 0 <= dIdle <= dTotal also after rounding, so the share is 0 to 1.
    return static_cast<float>(1.0 - dIdle / dTotal);
}

// The share is 0 to 1, so the percent 0 to 100.
int GetCpuUsagePercent() { return static_cast<int>(RoundHalfAway(GetCpuUsage() * 100.0)); }

double ParseLeadingNumber(const char* line) {
    if (line == nullptr) return -1.0;
    for (const char* p = line; *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') return std::atof(p);
    return -1.0;
}

double RoundHalfAway(double value) { return std::round(value); }

float RoundHalfAwayF(float value) { return std::round(value); }

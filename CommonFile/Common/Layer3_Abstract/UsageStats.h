// Usage figures of the machine: interface byte counters and free bandwidth,
// memory in use, swap in use and processor load, from the Linux /proc files
// and the interface-settings request. Failure values: 0.0, 0, an unchanged
// out-parameter, an empty list.
#ifndef WEXLOR_USAGE_STATS_H
#define WEXLOR_USAGE_STATS_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <cstddef>
#include <list>
#include <string>

// One wired interface.
struct WEXLOR_COMMON_API InterfaceBandwidth {
    char name[48];
    u32 totalKbps;  // link speed in Mbit/s x 1024
    u32 freeKbps;   // totalKbps less the measured use; 0 when no use was measured
};

static_assert(sizeof(InterfaceBandwidth) == 56, "InterfaceBandwidth is 56 bytes");
static_assert(offsetof(InterfaceBandwidth, totalKbps) == 48 && offsetof(InterfaceBandwidth, freeKbps) == 52,
              "InterfaceBandwidth layout");

// The received and sent byte counters of the interface of that name (1 to
// 100 characters); nothing written when it is not listed. Always 0.0.
WEXLOR_COMMON_API double GetInterfaceTraffic(const char* name, double* received, double* sent);
// Replaces out with the interfaces of a link speed of 10, 100, 1000, 2500 or
// 10000 Mbit/s and their free bandwidth over three seconds each.
WEXLOR_COMMON_API void GetFreeBandwidth(std::list<InterfaceBandwidth>* out);

// (MemTotal - MemAvailable) / MemTotal, 0.0 to 1.0 (0.0 when more is
// available than in total).
WEXLOR_COMMON_API float GetMemoryUsage();
WEXLOR_COMMON_API u32 GetMemoryUsagePercent();  // 0 to 100
// SwapTotal - SwapFree, in KiB; 0 when below 0 or beyond i64.
WEXLOR_COMMON_API i64 GetSwapUsed();
// Busy share of the processor time since the previous call (the first call
// measures from the machine's start), 0.0 to 1.0; 1.0 when no tick passed.
// A tick field that went back counts as no time.
WEXLOR_COMMON_API float GetCpuUsage();
WEXLOR_COMMON_API int GetCpuUsagePercent();  // 0 to 100

// atof from the line's first digit; -1.0 without a digit.
WEXLOR_COMMON_API double ParseLeadingNumber(const char* line);
// To the nearest whole number, halves away from zero.
WEXLOR_COMMON_API double RoundHalfAway(double value);
WEXLOR_COMMON_API float RoundHalfAwayF(float value);

// Test-only seams; null restores the real source.
// The text of a /proc file ("/proc/net/dev", "/proc/meminfo", "/proc/stat").
void SetProcTextForTest(bool (*read)(const char* path, std::string* text));
// The link speed (Mbit/s) of an interface, asked on an IPv4 datagram socket.
void SetLinkSpeedForTest(bool (*speed)(int socket, const char* name, u32* mbps));
// The pause between the two counter readings of GetFreeBandwidth.
void SetBandwidthSleepForTest(void (*sleep)(u32 ms));

#endif

#include "SystemCall.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/time.h>
#include <unistd.h>

// ---------------------------------------------------------------------------
// GUID makers
// ---------------------------------------------------------------------------

namespace {

// Greatest clock reading handed out, in ms since 1970; only ever raised.
u64 g_lastGuidTimeMs = 0;

u64 WallClockMs() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<u64>(tv.tv_sec) * 1000 + static_cast<u64>(tv.tv_usec) / 1000;
}

u64 (*g_guidClock)() = WallClockMs;

bool ReadUrandom(u8* buf, size_t len) {
    int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    size_t got = 0;
    while (got < len) {
        ssize_t n = read(fd, buf + got, len - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    return got == len;
}

// Test-only replacement of the kernel's random source; null when unset.
void (*g_guidRandom)(u8* bytes, size_t count) = nullptr;

// Test-only: every fill fails.
bool g_guidFailure = false;

bool FillRandom(u8* buf, size_t len) {
    if (g_guidFailure) return false;
    if (g_guidRandom != nullptr) {
        g_guidRandom(buf, len);
        return true;
    }
    size_t got = 0;
    while (got < len) {
        ssize_t n = getrandom(buf + got, len - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return ReadUrandom(buf, len);
        got += static_cast<size_t>(n);
    }
    return true;
}

// A random UUID: random bytes with the version-4 and RFC 4122 variant bits,
// laid out in memory as a uuid_t would be.
bool RandomUuid(_GUID* out) {
    u8 bytes[16];
    if (!FillRandom(bytes, sizeof(bytes))) return false;
    bytes[6] = static_cast<u8>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<u8>((bytes[8] & 0x3F) | 0x80);
    std::memcpy(out, bytes, sizeof(bytes));
    return true;
}

}  // namespace

bool GenerateRandomGUID(_GUID* out) {
    if (out == nullptr) return false;
    return RandomUuid(out);
}

bool CreateTimeGUID(_GUID* out) {
    if (out == nullptr) return false;
    if (!RandomUuid(out)) return false;
    u64 now = g_guidClock();
    if (g_lastGuidTimeMs < now) g_lastGuidTimeMs = now;
    out->Data1 = static_cast<u32>(g_lastGuidTimeMs / 1000);
    out->Data2 = static_cast<u16>(g_lastGuidTimeMs % 1000);
    return true;
}

bool CreateChildGUID(_GUID parent, u16 index, _GUID* out) {
    if (out == nullptr || parent == GUID_NULL) return false;
    if (!RandomUuid(out)) return false;
    out->Data1 = parent.Data1;
    out->Data2 = parent.Data2;
    out->Data3 = index;
    return true;
}

bool CreateChildGUIDNoIndex(_GUID parent, _GUID* out) {
    if (out == nullptr || parent == GUID_NULL) return false;
    if (!RandomUuid(out)) return false;
    out->Data1 = parent.Data1;
    out->Data2 = parent.Data2;
    return true;
}

void SetGuidClockForTest(u64 (*nowMs)()) { g_guidClock = nowMs != nullptr ? nowMs : WallClockMs; }

void ResetGuidClockForTest() { g_lastGuidTimeMs = 0; }

void SetGuidRandomForTest(void (*fill)(u8* bytes, size_t count)) { g_guidRandom = fill; }

void SetGuidFailureForTest(bool fail) { g_guidFailure = fail; }

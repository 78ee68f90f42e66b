// System-call layer: thin wrappers over the operating system's services.
// The GUID makers are here; the file handle and helpers, paths, threads and
// memory, the network interfaces and the command exchange with the service
// process are in the headers included below.
#ifndef WEXLOR_SYSTEM_CALL_H
#define WEXLOR_SYSTEM_CALL_H

#include "NetInterface.h"
#include "PrivilegedCommand.h"
#include "SysFile.h"
#include "SystemInfo.h"
#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <cstddef>

// ---------------------------------------------------------------------------
// GUID makers
//
// All four fill the out GUID with fresh random bytes (a random, version-4
// UUID from the kernel's random source) and then overwrite some fields.
// They return false for a null out pointer.
// ---------------------------------------------------------------------------

// Fills all 16 bytes with a random UUID.
WEXLOR_COMMON_API bool GenerateRandomGUID(_GUID* out);

// Random GUID stamped with the greatest clock reading seen so far:
// Data1 = seconds since 1970 (low 32 bits), Data2 = milliseconds (0..999).
// The stamp never goes back; calls within one millisecond, or after the
// clock was set back, repeat the last stamp.
WEXLOR_COMMON_API bool CreateTimeGUID(_GUID* out);

// Random GUID carrying the parent's Data1 and Data2 and the index as Data3.
// Returns false and leaves out unchanged for the null parent.
WEXLOR_COMMON_API bool CreateChildGUID(_GUID parent, u16 index, _GUID* out);

// As CreateChildGUID, but Data3 stays random.
WEXLOR_COMMON_API bool CreateChildGUIDNoIndex(_GUID parent, _GUID* out);

// Test-only hooks for the GUID makers.
// SetGuidClockForTest replaces the wall clock (milliseconds since 1970) of
// CreateTimeGUID's stamp; null restores gettimeofday. ResetGuidClockForTest
// puts the remembered last stamp back to 0, as at load.
// SetGuidRandomForTest replaces the kernel's random source of all four
// makers: `fill` writes `count` bytes (the version and variant bits are set
// afterwards as usual); null restores the kernel source. While
// SetGuidFailureForTest(true) holds, all four makers fail (false, the out
// GUID untouched), as when the random source cannot be read. Not for production
// code: they are not exported from libWexlorCommon.so (unit tests link the
// static library).
void SetGuidClockForTest(u64 (*nowMs)());
void ResetGuidClockForTest();
void SetGuidRandomForTest(void (*fill)(u8* bytes, size_t count));
void SetGuidFailureForTest(bool fail);

#endif

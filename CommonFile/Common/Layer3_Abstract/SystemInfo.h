// System-call layer: the executable's path, directories and disk space,
// threads, sleeping and the clock, page-aligned memory and IPv6 text.
//
// Copies into a caller's buffer never write more than size bytes, the
// terminating NUL included; size 0 writes nothing. Safe from any thread
// (the test hook aside).
#ifndef WEXLOR_SYSTEM_INFO_H
#define WEXLOR_SYSTEM_INFO_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <list>
#include <string>

#include <pthread.h>

// ---- paths and directories ----

// The running executable's path (/proc/self/exe, resolved). module is not
// used. The buffer is zeroed over size bytes and min(length, size - 1)
// bytes are copied; the result is that count. 0 when the path cannot be
// read or is 511 characters or longer (the buffer is then untouched).
WEXLOR_COMMON_API u32 GetExecutablePath(void* module, char* buffer, u32 size);
// As GetExecutablePath, for the directory: the path up to and with its
// last "/" (a path without "/" gets one appended).
WEXLOR_COMMON_API u32 GetExecutableDir(void* module, char* buffer, u32 size);
// "/Users/Shared/drovak/": min(length, size - 1) bytes and a NUL; the count.
WEXLOR_COMMON_API u32 GetSharedDataDir(char* buffer, u32 size);
// Clears names, then every entry except "." and ".." in the order the
// system gives them; false when the directory cannot be opened.
WEXLOR_COMMON_API bool ListDirectory(const char* path, std::list<std::string>* names);
// Appends dir + "/" + name of every entry that is not a directory,
// walking subdirectories depth first where they stand. A symbolic link is
// listed, never followed. The list is not cleared; always true.
WEXLOR_COMMON_API bool ListFilesRecursive(const std::string& dir, std::list<std::string>* files);
// statvfs: bytes available to unprivileged users, free and in total.
WEXLOR_COMMON_API bool GetDiskSpace(const char* path, u64* available, u64* free, u64* total);
WEXLOR_COMMON_API void SyncFileSystems();

// ---- process, threads and time ----

// Processors online.
WEXLOR_COMMON_API int GetCpuCount();
// The page size, read from the system on the first call and kept.
WEXLOR_COMMON_API u32 GetPageSize();
// size bytes aligned to the page size; null on failure. The first argument
// is not used.
WEXLOR_COMMON_API void* AlignedAlloc(void* unused, u32 size);
// free(p); true. The numbers are not used.
WEXLOR_COMMON_API bool AlignedFree(void* p, u32 unused1, u32 unused2);
// pthread_create with default attributes: the thread, also stored in *out.
// On failure errno = the error code, 0 returned, *out untouched.
WEXLOR_COMMON_API pthread_t StartThread(void* (*routine)(void*), void* arg, pthread_t* out);
// pthread_join (the exit value is dropped) / pthread_detach: its result.
WEXLOR_COMMON_API int JoinThread(pthread_t* thread);
WEXLOR_COMMON_API int DetachThread(pthread_t* thread);
WEXLOR_COMMON_API pthread_t CurrentThread();
// Prints "THREADDDD = <name>, <kernel thread id>, <text>, <number>" on
// standard output and names the calling thread (its first 15 bytes); true.
// False, nothing printed, for a null name.
WEXLOR_COMMON_API bool SetThreadName(const char* name, const char* text, int number);
// Sleeps ms milliseconds, going on after a signal until the time is over.
WEXLOR_COMMON_API void SleepMs(u32 ms);
// Wall-clock milliseconds since 1970.
WEXLOR_COMMON_API u64 GetTickMs();
WEXLOR_COMMON_API void SetErrno(int value);
WEXLOR_COMMON_API int GetErrno();

// ---- IPv6 text ----

// The text of 16 address bytes with its NUL, when it is shorter than
// size - 1 characters; else false.
WEXLOR_COMMON_API bool IPv6ToText(const void* address16, char* out, u32 size);
WEXLOR_COMMON_API bool TextToIPv6(const char* text, void* address16);

// Test-only: GetExecutablePath and GetExecutableDir read path instead of
// /proc/self/exe; null restores it. Not exported.
void SetExecutablePathForTest(const char* path);

#endif

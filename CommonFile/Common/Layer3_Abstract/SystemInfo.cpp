#include "SystemInfo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <arpa/inet.h>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// The executable path that tests set in place of /proc/self/exe.
std::string g_executablePath;
bool g_executablePathSet = false;

// Fills the zeroed path buffer; the path's length, or 0 when it cannot be
// read or needs 511 characters or more.
u32 ReadExecutablePath(char (&path)[512]) {
    std::memset(path, 0, sizeof(path));
    const u32 limit = sizeof(path) - 1;
    ssize_t length;
    if (g_executablePathSet) {
        length = static_cast<ssize_t>(g_executablePath.size());
        std::memcpy(path, g_executablePath.data(), std::min<size_t>(g_executablePath.size(), limit));
    } else {
        length = ::readlink("/proc/self/exe", path, limit);
    }
    if (length <= 0 || length >= static_cast<ssize_t>(limit)) return 0;
    return static_cast<u32>(length);
}

// Zeroes size bytes of buffer and copies min(length, size - 1) bytes.
u32 CopyZeroed(const char* text, u32 length, char* buffer, u32 size) {
    if (buffer == nullptr || size == 0) return 0;
    std::memset(buffer, 0, size);
    const u32 count = std::min(length, size - 1);
    std::memcpy(buffer, text, count);
    return count;
}

std::atomic<u32> g_pageSize{0};

bool IsDirectoryEntry(const dirent* entry, const std::string& path) {
    if (entry->d_type != DT_UNKNOWN) return entry->d_type == DT_DIR;
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsDotOrDotDot(const char* name) { return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0; }

}  // namespace

// ---- paths and directories ----

u32 GetExecutablePath(void*, char* buffer, u32 size) {
    char path[512];
    const u32 length = ReadExecutablePath(path);
    if (length == 0) return 0;
    return CopyZeroed(path, length, buffer, size);
}

u32 GetExecutableDir(void*, char* buffer, u32 size) {
    char path[512];
    u32 length = ReadExecutablePath(path);
    if (length == 0) return 0;
    if (const char* slash = std::strrchr(path, '/')) length = static_cast<u32>(slash - path);
    path[length++] = '/';  // length <= 510 here
    return CopyZeroed(path, length, buffer, size);
}

u32 GetSharedDataDir(char* buffer, u32 size) {
    static const char kDir[] = "/Users/Shared/drovak/";
    if (buffer == nullptr || size == 0) return 0;
    const u32 count = std::min<u32>(sizeof(kDir) - 1, size - 1);
    std::memcpy(buffer, kDir, count);
    buffer[count] = '\0';
    return count;
}

bool ListDirectory(const char* path, std::list<std::string>* names) {
    if (names != nullptr) names->clear();
    if (path == nullptr || names == nullptr) return false;
    DIR* dir = ::opendir(path);
    if (dir == nullptr) return false;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsDotOrDotDot(entry->d_name)) names->push_back(entry->d_name);
    }
    ::closedir(dir);
    return true;
}

bool ListFilesRecursive(const std::string& dir, std::list<std::string>* files) {
    DIR* handle = files != nullptr ? ::opendir(dir.c_str()) : nullptr;
    if (handle == nullptr) return true;
    while (const dirent* entry = ::readdir(handle)) {
        if (IsDotOrDotDot(entry->d_name)) continue;
        const std::string path = dir + "/" + entry->d_name;
        if (IsDirectoryEntry(entry, path)) {
            ListFilesRecursive(path, files);
        } else {
            files->push_back(path);
        }
    }
    ::closedir(handle);
    return true;
}

bool GetDiskSpace(const char* path, u64* available, u64* free, u64* total) {
    struct statvfs st {};
    if (path == nullptr || ::statvfs(path, &st) != 0) return false;
    const u64 unit = st.f_frsize;
    if (total != nullptr) *total = unit * st.f_blocks;
    if (free != nullptr) *free = unit * st.f_bfree;
    if (available != nullptr) *available = unit * st.f_bavail;
    return true;
}

void SyncFileSystems() { ::sync(); }

// ---- process, threads and time ----

int GetCpuCount() { return static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)); }

u32 GetPageSize() {
    u32 size = g_pageSize.load(std::memory_order_relaxed);
    if (size == 0) {
        size = static_cast<u32>(::sysconf(_SC_PAGESIZE));
        g_pageSize.store(size, std::memory_order_relaxed);
    }
    return size;
}

void* AlignedAlloc(void*, u32 size) {
    static const u32 alignment = GetPageSize();
    void* p = nullptr;
    return ::posix_memalign(&p, alignment, size) == 0 ? p : nullptr;
}

bool AlignedFree(void* p, u32, u32) {
    std::free(p);
    return true;
}

pthread_t StartThread(void* (*routine)(void*), void* arg, pthread_t* out) {
    pthread_t thread{};
    const int rc = ::pthread_create(&thread, nullptr, routine, arg);
    if (rc != 0) {
        errno = rc;
        return pthread_t{};
    }
    if (out != nullptr) *out = thread;
    return thread;
}

int JoinThread(pthread_t* thread) { return thread == nullptr ? EINVAL : ::pthread_join(*thread, nullptr); }

int DetachThread(pthread_t* thread) { return thread == nullptr ? EINVAL : ::pthread_detach(*thread); }

pthread_t CurrentThread() { return ::pthread_self(); }

bool SetThreadName(const char* name, const char* text, int number) {
    if (name == nullptr) return false;
    std::printf("THREADDDD = %s, %llu, %s, %d\n", name, static_cast<unsigned long long>(::gettid()),
                text != nullptr ? text : "", number);
    char shortName[16];
    std::snprintf(shortName, sizeof(shortName), "%s", name);
    ::pthread_setname_np(::pthread_self(), shortName);
    return true;
}

void SleepMs(u32 ms) {
    struct timespec left = {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    while (::nanosleep(&left, &left) != 0 && errno == EINTR && (left.tv_sec > 0 || left.tv_nsec > 0)) {
    }
}

u64 GetTickMs() {
    struct timeval tv {};
    ::gettimeofday(&tv, nullptr);
    return static_cast<u64>(tv.tv_sec) * 1000 + static_cast<u64>(tv.tv_usec) / 1000;
}

void SetErrno(int value) { errno = value; }

int GetErrno() { return errno; }

// ---- IPv6 text ----

bool IPv6ToText(const void* address16, char* out, u32 size) {
    char text[INET6_ADDRSTRLEN];
    if (address16 == nullptr || out == nullptr || size == 0) return false;
    if (::inet_ntop(AF_INET6, address16, text, sizeof(text)) == nullptr) return false;
    const size_t length = std::strlen(text);
    if (length >= size - 1) return false;
    std::memcpy(out, text, length + 1);
    return true;
}

bool TextToIPv6(const char* text, void* address16) {
    return text != nullptr && address16 != nullptr && ::inet_pton(AF_INET6, text, address16) == 1;
}

void SetExecutablePathForTest(const char* path) {
    g_executablePathSet = path != nullptr;
    g_executablePath = path != nullptr ? path : "";
}

#include "SysFile.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------------------
// Writing files
// ---------------------------------------------------------------------------

namespace {

void (*g_saveHook)(const std::string& tempPath) = nullptr;

// The "Umask:" line of /proc/self/status; without it the umask(0)/umask(old)
// exchange, which other threads creating files at that moment may notice.
mode_t ProcessUmask() {
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof(line), status)) {
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        }
        std::fclose(status);
        if (found) return static_cast<mode_t>(mask & 0777);
    }
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string DirectoryOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// ".<name><suffix>" beside the target; when that passes the directory's
// name limit, a prefix of the name (not cut inside a UTF-8 character) and a
// hash of the whole name stand for it. The same for every call with the
// target.
std::string SidePathFor(const std::string& target, const char* suffix) {
    const std::string::size_type slash = target.rfind('/');
    const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = target.substr(prefix.size());
    const long limit = ::pathconf(DirectoryOf(target).c_str(), _PC_NAME_MAX);
    const size_t maxName = limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;

    std::string temp = "." + name + suffix;
    if (temp.size() > maxName) {
        u64 hash = 14695981039346656037ULL;  // FNV-1a
        for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ULL;
        char tail[32];
        std::snprintf(tail, sizeof(tail), "~%016llx%s", static_cast<unsigned long long>(hash), suffix);
        const size_t fixed = 1 + std::strlen(tail);
        size_t keep = maxName > fixed ? maxName - fixed : 0;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
        temp = "." + name.substr(0, keep) + tail;
    }
    return prefix + temp;
}

std::string TempPathFor(const std::string& target) { return SidePathFor(target, ".wxtmp"); }

// The file a save replaces: through a symbolic link, the file it points at.
std::string ResolvedTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return path;
}

// Gives the temporary open on fd the owner and group of the file it
// replaces (st); false when they differ and may not be given. Before the
// final mode, which a change of owner would clear of its set-ID bits.
bool KeepOwner(int fd, const struct stat& st) {
    struct stat temp {};
    if (::fstat(fd, &temp) != 0) return false;
    if (temp.st_uid == st.st_uid && temp.st_gid == st.st_gid) return true;
    const uid_t uid = temp.st_uid == st.st_uid ? static_cast<uid_t>(-1) : st.st_uid;
    const gid_t gid = temp.st_gid == st.st_gid ? static_cast<gid_t>(-1) : st.st_gid;
    return ::fchown(fd, uid, gid) == 0;
}

// True when path still names the file open on fd.
bool StillNamed(const std::string& path, int fd) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

bool Lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// A new file at path, made exclusively (never through a symbolic link) with
// mode 0600 whatever the umask, so that a later save can open a leftover;
// open for writing. -1 with errno on failure.
int CreateExclusive(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0 && ::fchmod(fd, 0600) != 0) {
        const int error = errno;
        ::unlink(path.c_str());
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// What TakeOverTemp found at the fixed temporary's name.
enum class Taken { kRemoved, kGone, kKept };

// The entry at tempPath is a leftover of a killed save or the temporary of a
// save of the same target under way, to be removed once its lock is had; or
// something else, kept as it is. Only a regular file opened without
// following a link is locked, and it is waited for only when it is the
// saver's own: another user's may be held for ever. kKept: not a regular
// file, not one the saver may open, lock now or remove.
Taken TakeOverTemp(const std::string& tempPath) {
    struct stat st {};
    if (::lstat(tempPath.c_str(), &st) != 0) return errno == ENOENT ? Taken::kGone : Taken::kKept;
    if (!S_ISREG(st.st_mode)) return Taken::kKept;
    const int fd = ::open(tempPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Taken::kGone : Taken::kKept;
    struct stat held {};
    Taken result = Taken::kKept;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_ino == st.st_ino && held.st_dev == st.st_dev) {
        const bool own = held.st_uid == ::geteuid();
        int locked;
        while ((locked = ::flock(fd, own ? LOCK_EX : LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (locked == 0) {
            result = !StillNamed(tempPath, fd) ? Taken::kGone
                     : ::unlink(tempPath.c_str()) == 0 ? Taken::kRemoved
                                                       : Taken::kKept;
        }
    }
    ::close(fd);
    return result;
}

// Creates tempPath (CreateExclusive) and returns it open and locked (flock).
// An entry already there is taken over (TakeOverTemp) and the creation tried
// again. Only a lock holder renames or removes the file at tempPath. -1 with
// kept true when the entry there is to be left as it is.
int CreateLockedTemp(const std::string& tempPath, bool& kept) {
    kept = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = CreateExclusive(tempPath);
        if (fd < 0) {
            if (errno != EEXIST) return -1;
            kept = TakeOverTemp(tempPath) == Taken::kKept;
            if (kept) return -1;
            continue;
        }
        if (!Lock(fd)) {
            ::unlink(tempPath.c_str());
            ::close(fd);
            return -1;
        }
        if (StillNamed(tempPath, fd)) return fd;
        ::close(fd);
    }
    kept = true;
    return -1;
}

// A temporary of a name no other save uses: the fixed one with six random
// characters added (".<name>.wxtmp.XXXXXX", shortened as it is), made with
// CreateExclusive; its name in tempPath.
int CreateUniqueTemp(const std::string& target, std::string& tempPath) {
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const std::string pattern = SidePathFor(target, ".wxtmp.XXXXXX");
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof(random), 0) != static_cast<ssize_t>(sizeof(random))) return -1;
        tempPath = pattern;
        for (size_t i = 0; i < sizeof(random); ++i) {
            tempPath[pattern.size() - sizeof(random) + i] = kChars[random[i] % (sizeof(kChars) - 1)];
        }
        const int fd = CreateExclusive(tempPath);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The temporary of a save of target, open for writing, its name in
// tempPath: the fixed one of TempPathFor, locked, or where an entry there
// cannot be taken over a unique one.
int CreateTemp(const std::string& target, std::string& tempPath) {
    tempPath = TempPathFor(target);
    bool kept = false;
    const int fd = CreateLockedTemp(tempPath, kept);
    return fd >= 0 || !kept ? fd : CreateUniqueTemp(target, tempPath);
}

// Makes a crash-safe rename durable; best effort.
void SyncDirectoryOf(const std::string& path) {
    int fd = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// Reads fd to its end, handing each piece read to take; false on a read
// error or when take is.
bool ReadEach(int fd, const std::function<bool(const char* bytes, size_t length)>& take) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n == 0;
        if (!take(buffer, static_cast<size_t>(n))) return false;
    }
}

}  // namespace

bool WriteAll(int fd, const void* data, size_t length) {
    const char* p = static_cast<const char*>(data);
    size_t left = length;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Through a symbolic link the file it points at is replaced. An existing
// target must be a regular file that the caller may open for writing
// (checked with faccessat, so a FIFO or device is never opened). The content
// goes to the temporary of CreateTemp, created 0600; it gets the old file's
// owner and group (the save is refused where they cannot be kept) and the
// final mode (the old file's, else 0666 less the umask) once written, is
// synced and renamed over the target while still open, so a fixed temporary
// stays locked. So a killed save leaves at most that one fixed temporary,
// which the next save of the target removes, or a unique one, and
// concurrent saves through the fixed one follow each other. On failure the
// temporary is removed and the target left as it was.
bool ReplaceFile(const std::string& path, const std::function<bool(int fd)>& writeTo) {
    const std::string target = ResolvedTarget(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && (!S_ISREG(st.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)) {
        return false;
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~ProcessUmask());

    std::string tempPath;
    const int fd = CreateTemp(target, tempPath);
    if (fd < 0) return false;
    bool ok = writeTo(fd);
    if (ok && g_saveHook) g_saveHook(tempPath);
    ok = ok && (!exists || KeepOwner(fd, st)) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0 &&
         ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tempPath.c_str());
    // Closed only now, which keeps the lock; the content is synced already,
    // so an error of this close changes nothing.
    (void)::close(fd);
    if (ok) SyncDirectoryOf(target);
    return ok;
}

bool ReplaceFile(const std::string& path, const std::string& data) {
    return ReplaceFile(path, [&data](int fd) { return WriteAll(fd, data.data(), data.size()); });
}

void SetSaveFileHookForTest(void (*hook)(const std::string& tempPath)) { g_saveHook = hook; }

// ---------------------------------------------------------------------------
// Reading files, and a lock for a read, change and save
// ---------------------------------------------------------------------------

bool ReadRegularFile(const std::string& path, std::string& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadEach(fd, [&out](const char* bytes, size_t n) {
        out.append(bytes, n);
        return true;
    });
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

CPathLock::CPathLock(const std::string& path, u32 waitMs) {
    const std::string lockPath = SidePathFor(ResolvedTarget(path), ".wxlock");
    // Read-only suffices for flock; without O_CREAT for a lock file of
    // another user in a directory that refuses that (sticky, protected).
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(lockPath.c_str(), flags | O_CREAT, 0666);
    if (fd < 0) fd = ::open(lockPath.c_str(), flags);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            m_state = kHeld;
            return;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) break;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            m_state = kBusy;
            break;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
    ::close(fd);
}

CPathLock::~CPathLock() {
    if (m_fd >= 0) ::close(m_fd);
}

CPathLock::State CPathLock::GetState() const { return m_state; }

// ---------------------------------------------------------------------------
// File handle
// ---------------------------------------------------------------------------

namespace {

const mode_t kNewFileMode = 0666;  // less the umask

// The POSIX flags of the creation bits 0x20 to 0x200: the highest set wins.
int CreationFlags(int flags) {
    if (flags & SYSFILE_TRUNCATE_EXISTING) return O_TRUNC;
    if (flags & SYSFILE_OPEN_ALWAYS) return O_CREAT;
    if (flags & SYSFILE_OPEN_EXISTING) return 0;
    if (flags & SYSFILE_CREATE_ALWAYS) return O_CREAT | O_TRUNC;
    if (flags & SYSFILE_CREATE_NEW) return O_CREAT | O_EXCL;
    return 0;
}

// Truncates the file open on fd, which is locked; a descriptor opened
// read-only truncates through one for writing on the same file, as a
// truncating read-only open does.
bool TruncateLocked(int fd, bool writable) {
    if (writable) return ::ftruncate(fd, 0) == 0;
    char self[32];
    std::snprintf(self, sizeof(self), "/proc/self/fd/%d", fd);
    const int writer = ::open(self, O_WRONLY | O_CLOEXEC);
    if (writer < 0) return false;
    const bool ok = ::ftruncate(writer, 0) == 0;
    ::close(writer);
    return ok;
}

}  // namespace

CSysFile::CSysFile() : m_fd(-1), m_deleteOnClose(false), m_path{}, m_writable(false) {}

CSysFile::~CSysFile() = default;

bool CSysFile::Open(const char* path, int flags) {
    if (m_fd != -1 || path == nullptr) return false;
    const bool deleteOnClose = (flags & SYSFILE_DELETE_ON_CLOSE) != 0;
    if (deleteOnClose && std::strlen(path) >= sizeof(m_path)) return false;
    std::snprintf(m_path, sizeof(m_path), "%s", path);
    m_deleteOnClose = deleteOnClose;
    const int access = flags & SYSFILE_READ_WRITE;
    m_writable = access == SYSFILE_READ_WRITE || access == SYSFILE_WRITE;
    int oflags = access == SYSFILE_READ_WRITE ? O_RDWR : access == SYSFILE_WRITE ? O_WRONLY : O_RDONLY;
    int creation = CreationFlags(flags);
    const bool lock = (flags & SYSFILE_LOCK) != 0;
    // Under the lock a truncating open truncates only once the lock is held.
    const bool truncateAfterLock = lock && (creation & O_TRUNC) != 0;
    if (truncateAfterLock) creation &= ~O_TRUNC;
    int fd = ::open(path, oflags | creation | O_CLOEXEC, kNewFileMode);
    if (fd < 0) return false;
    if (lock && (!Lock(fd) || (truncateAfterLock && !TruncateLocked(fd, m_writable)))) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

bool CSysFile::IsOpen() const { return m_fd != -1; }

bool CSysFile::Write(const void* buffer, u32 length) {
    if (m_fd == -1 || (buffer == nullptr && length > 0)) return false;
    return WriteAll(m_fd, buffer, length);
}

bool CSysFile::Read(void* buffer, u32 length, u32* got) {
    if (m_fd == -1) return false;
    const ssize_t n = ::read(m_fd, buffer, length);
    if (got != nullptr) *got = static_cast<u32>(n);
    return n >= 0;
}

i64 CSysFile::GetSize() {
    if (m_fd == -1) return 0;
    const off_t here = ::lseek(m_fd, 0, SEEK_CUR);
    const off_t end = ::lseek(m_fd, 0, SEEK_END);
    if (here >= 0) ::lseek(m_fd, here, SEEK_SET);
    return end;
}

i64 CSysFile::Seek(i64 offset, int whence) {
    if (m_fd == -1) return -1;
    switch (whence) {
        case 0: return ::lseek(m_fd, offset, SEEK_SET);
        case 1: return ::lseek(m_fd, offset, SEEK_CUR);
        case 2: return ::lseek(m_fd, offset, SEEK_END);
        default: return 0;
    }
}

bool CSysFile::Seek(i64 offset, u64* position, int whence) {
    const i64 result = Seek(offset, whence);
    if (position != nullptr) *position = static_cast<u64>(result);
    return result != -1;
}

i64 CSysFile::SeekToEnd() {
    if (m_fd == -1) return 0;
    return ::lseek(m_fd, 0, SEEK_END);
}

void CSysFile::SeekToBegin() {
    if (m_fd != -1) ::lseek(m_fd, 0, SEEK_SET);
}

CSysFile& CSysFile::Close() {
    if (m_fd != -1) {
        if (m_writable && !m_deleteOnClose) (void)::fsync(m_fd);
        ::close(m_fd);
        if (m_deleteOnClose) ::unlink(m_path);
    }
    m_fd = -1;
    return *this;
}

// ---------------------------------------------------------------------------
// File helpers
// ---------------------------------------------------------------------------

bool FileExists(const char* path) {
    struct stat st {};
    if (path == nullptr || ::access(path, F_OK) != 0 || ::stat(path, &st) != 0) return false;
    return !S_ISDIR(st.st_mode) && !S_ISSOCK(st.st_mode);
}

bool CopyFileContents(const char* source, const char* target) {
    if (source == nullptr || target == nullptr || *source == '\0' || *target == '\0') return false;
    // Not blocking, so that a FIFO is refused rather than waited on.
    const int in = ::open(source, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return false;
    struct stat from {}, to{};
    bool ok = ::fstat(in, &from) == 0 && S_ISREG(from.st_mode) &&
              !(::stat(target, &to) == 0 && from.st_dev == to.st_dev && from.st_ino == to.st_ino);
    ok = ok && ReplaceFile(target, [in](int out) {
        return ReadEach(in, [out](const char* bytes, size_t n) { return WriteAll(out, bytes, n); });
    });
    ::close(in);
    return ok;
}

int RemoveFile(const char* path) { return path == nullptr ? -1 : ::unlink(path); }

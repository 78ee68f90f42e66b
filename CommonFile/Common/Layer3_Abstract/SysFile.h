// File handle and file helpers of the system-call layer, the one
// file-writing helper of the support library, a reader that does not block
// on what is not a regular file, and a lock for a file's read, change and
// save.
//
// Every file these functions create gets 0666 less the umask (what fopen
// gives); an existing file keeps its mode.
#ifndef WEXLOR_SYS_FILE_H
#define WEXLOR_SYS_FILE_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <cstddef>
#include <functional>
#include <string>

// Open flags of CSysFile::Open.
enum : int {
    SYSFILE_READ = 0x1,
    SYSFILE_WRITE = 0x2,
    SYSFILE_READ_WRITE = 0x3,
    SYSFILE_CREATE_NEW = 0x20,       // create; fail when the file exists
    SYSFILE_CREATE_ALWAYS = 0x40,    // create, or truncate an existing file
    SYSFILE_OPEN_EXISTING = 0x80,    // the file must exist
    SYSFILE_OPEN_ALWAYS = 0x100,     // create the file when it is missing
    SYSFILE_TRUNCATE_EXISTING = 0x200,
    SYSFILE_DELETE_ON_CLOSE = 0x400,
    SYSFILE_LOCK = 0x800,            // exclusive flock while open
};

// A POSIX file descriptor with the flags above. Of the five bits 0x20 to
// 0x200 the highest one set decides how the file is opened; with none the
// file must exist. The lock (0x800) is flock(LOCK_EX) taken right after the
// open, waiting for other holders; a truncating bit then truncates once the
// lock is held, and a failed lock closes the file (Open is false).
//
// Not copyable. The destructor does not close: a handle still open when it
// is destroyed keeps its descriptor, so users call Close.
class WEXLOR_COMMON_API CSysFile {
public:
    CSysFile();
    ~CSysFile();
    CSysFile(const CSysFile&) = delete;
    CSysFile& operator=(const CSysFile&) = delete;

    // Stores the path (at most 255 characters) and the flags, then opens.
    // False on an open handle (nothing changes), for a null path, for a
    // delete-on-close path longer than 255 characters (the stored path would
    // name another file) and when no descriptor was obtained.
    bool Open(const char* path, int flags);
    bool IsOpen() const;
    // Writes every byte (short writes and EINTR retried); false when closed
    // or on an error.
    bool Write(const void* buffer, u32 length);
    // One read; *got = its result ((u32)-1 on failure). False when closed or
    // when the read fails.
    bool Read(void* buffer, u32 length, u32* got);
    // The end offset, the position left where it was; 0 when closed.
    i64 GetSize();
    // whence 0 from the start, 1 from the current position, 2 from the end:
    // the new position or -1; any other whence seeks nothing and gives 0.
    // -1 when closed.
    i64 Seek(i64 offset, int whence);
    // As above; *position (when not null) = that result; false for -1.
    bool Seek(i64 offset, u64* position, int whence);
    // 0 when closed; else the end offset after seeking there.
    i64 SeekToEnd();
    void SeekToBegin();
    // A written file is synced first unless it is to be removed; the file
    // is removed when opened with delete-on-close. Nothing happens to a
    // handle that is not open.
    CSysFile& Close();

private:
    int m_fd;
    bool m_deleteOnClose;
    char m_path[256];
    bool m_writable;
};

// True when stat succeeds on the path (a link is followed) and it is
// neither a directory nor a socket.
WEXLOR_COMMON_API bool FileExists(const char* path);

// Copies every byte of source into target through ReplaceFile: target
// becomes a new file (another hard link to the old one keeps the old
// content), replaced atomically, so a copy that fails or is killed leaves
// the old target whole. Through a symbolic link the file it points at is
// replaced; an existing target keeps its mode, owner and group. False for a
// null or empty path, a source that cannot be opened for reading or is not a
// regular file (opened without blocking, so a FIFO is not waited on),
// source and target being one file, a target that ReplaceFile refuses (one
// that is not a regular file is left untouched), and a failed read or write.
WEXLOR_COMMON_API bool CopyFileContents(const char* source, const char* target);

// unlink; its result.
WEXLOR_COMMON_API int RemoveFile(const char* path);

// Reads the whole regular file at path (through symbolic links) into out.
// It is opened without blocking and checked before it is read, so a FIFO or
// a device is refused rather than waited on. False, out empty, for a file
// that is missing, not regular or cannot be read.
WEXLOR_COMMON_API bool ReadRegularFile(const std::string& path, std::string& out);

// An exclusive lock on a file's path, for a read, change and save that one
// process or thread at a time may do: flock on ".<name>.wxlock" beside the
// file (beside the file a symbolic link points at; a long name shortened as
// ReplaceFile's temporary is). Waits at most waitMs for another holder. The
// lock file stays; it is opened read-only, which is all flock needs.
// Released when the object goes.
class WEXLOR_COMMON_API CPathLock {
public:
    enum State {
        kHeld,    // the lock is had
        kBusy,    // another holder kept it past the wait
        kNoLock,  // no lock file could be opened (or locked) there
    };
    CPathLock(const std::string& path, u32 waitMs);
    ~CPathLock();
    CPathLock(const CPathLock&) = delete;
    CPathLock& operator=(const CPathLock&) = delete;
    State GetState() const;

private:
    int m_fd = -1;
    State m_state = kNoLock;
};

// ---------------------------------------------------------------------------
// Library-internal (not exported): the file writing of CXmlDoc::SaveFile,
// IniFile::SaveAs, CSysFile::Write and CopyFileContents.
// ---------------------------------------------------------------------------

// Writes all length bytes to fd, retrying EINTR and short writes.
bool WriteAll(int fd, const void* data, size_t length);

// Replaces the file at path atomically: a temporary beside it gets the
// content, is synced and renamed over it. Through a symbolic link the file
// it points at is replaced. An existing target must be a regular file that
// the caller may open for writing; it keeps its mode, owner and group
// (refused where the owner and group cannot be given), a new file gets 0666
// less the umask. The temporary is ".<name>.wxtmp" (for a long name, a
// shortened form), made 0600 without following a link and locked. An entry
// already there is a leftover of a killed save, which is removed, or the
// temporary of a save under way, which is waited for unless it is another
// user's. Where the entry cannot be taken over (it is not a regular file
// that the saver may open, lock and remove), it is left as it is and the
// save goes through ".<name>.wxtmp.XXXXXX" (six random characters,
// shortened alike) instead. So a killed save leaves at most one fixed
// temporary, which the next save of the target removes, or a unique one,
// which stays; concurrent saves of one target by one user follow each
// other. False on any failure, the old file then stays as it was.
bool ReplaceFile(const std::string& path, const std::string& data);
// As above, the content written by writeTo to the temporary open on fd
// (false: the save fails), so that it need not be held in memory.
bool ReplaceFile(const std::string& path, const std::function<bool(int fd)>& writeTo);

// Test-only: ReplaceFile calls hook with the temporary's path once the
// content is written, before the final mode and the rename; null removes it.
// Not exported.
void SetSaveFileHookForTest(void (*hook)(const std::string& tempPath));

#endif

/*
 * Exercises the file layer on a real filesystem: opening, locking, seeking and deleting through
 * CSysFile, then testing for, copying, saving and removing files by path. The tests share one
 * fixture, which gives them a TempDir to work in and clears the save hook afterwards. Calls that
 * might block, run on without end or need another user's identity are made in a forked child, and
 * the parent judges them by exit code and by what is left on disk. Several checks compare the
 * inode and the directory listing as well as the content, so that a replaced target or a leftover
 * temporary is noticed.
 */
#include "SysFile.h"

#include "TempDir.h"
#include "XmlDoc.h"
#include "inifile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using testsupport::ExitCodeInChild;
using testsupport::ModeOf;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// A Unix socket bound at path; its descriptor.
int BoundSocket(const std::string& path) {
    // The caller owns the descriptor and closes it. Closing does not remove the socket's directory
    // entry.
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // snprintf cuts a path that is too long for sun_path but still terminates it.
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", path.c_str());
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns int.
    EXPECT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    return sock;
}

// googletest builds a new fixture object for each test, so the dir member is not shared between
// tests and names such as "f" or "target" cannot collide.
class SysFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.Path(name); }
    // access follows symbolic links, so a dangling link counts as absent here.
    bool Exists(const std::string& name) const { return access(Path(name).c_str(), F_OK) == 0; }
    // The hook outlives the fixture object; left in place, it would still be called by saves in
    // later tests.
    void TearDown() override { SetSaveFileHookForTest(nullptr); }
    TempDir dir;
};

// Each row gives the flags and the starting state, then whether the open succeeds, what the file
// holds right after it, and whether one byte can then be written and read.
TEST_F(SysFileTest, OpenFlags) {
    enum Start { Missing, Existing };
    struct Case {
        int flags;
        Start start;
        bool opens;
        const char* content;  // after the open; null: no file
        bool writes;
        bool reads;
    } cases[] = {
        {0x0, Existing, true, "old", false, true},
        {0x1 | 0x80, Existing, true, "old", false, true},
        {0x1 | 0x80, Missing, false, nullptr, false, false},
        {0x2 | 0x20, Missing, true, "", true, false},
        {0x2 | 0x20, Existing, false, "old", false, false},
        {0x2 | 0x40, Existing, true, "", true, false},
        {0x2 | 0x40, Missing, true, "", true, false},
        {0x2 | 0x20 | 0x40, Existing, true, "", true, false},  // 0x40 wins over 0x20
        {0x2 | 0x100, Missing, true, "", true, false},
        {0x2 | 0x100, Existing, true, "old", true, false},
        {0x2 | 0x100 | 0x20, Existing, true, "old", true, false},
        {0x2 | 0x200, Existing, true, "", true, false},
        {0x2 | 0x200, Missing, false, nullptr, false, false},
        {0x2 | 0x80 | 0x200, Existing, true, "", true, false},
        {0x1 | 0x200, Existing, true, "", false, false},  // read-only, truncated
        {0x1 | 0x200 | 0x800, Existing, true, "", false, false},  // also under the lock
        {0x3 | 0x40 | 0x800, Existing, true, "", true, true},
        {0x3, Existing, true, "old", true, true},
        {0x3, Missing, false, nullptr, false, false},
    };
    // The rows reuse one path, so it is unlinked first and "old" is written only for Existing.
    // What an earlier row left there cannot affect the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << std::hex << c.flags << (c.start == Missing ? " missing" : ""));
        const std::string path = Path("f");
        unlink(path.c_str());
        if (c.start == Existing) WriteFile(path, "old");
        CSysFile file;
        EXPECT_EQ(file.Open(path.c_str(), c.flags), c.opens);
        EXPECT_EQ(file.IsOpen(), c.opens);
        // The content is compared before the test write below, which would change it.
        if (c.content == nullptr) {
            EXPECT_FALSE(Exists("f"));
        } else {
            EXPECT_EQ(ReadFile(path), c.content);
        }
        char byte = 0;
        u32 got = 0;
        EXPECT_EQ(file.Write("x", 1), c.writes);
        // The write may have moved the position. With 0x3 | 0x40 the file holds just the "x"
        // written above, and a read from position 1 would find nothing.
        file.SeekToBegin();
        // A read at the end of the file succeeds with zero bytes, so got must be 1 as well. That
        // is why the read-only, truncated rows expect false.
        EXPECT_EQ(file.Read(&byte, 1, &got) && got == 1, c.reads);
        file.Close();
        EXPECT_FALSE(file.IsOpen());
    }
}

// With umask 022 the expected mode is 0666 & ~022 = 0644, with 077 it is 0600, and with 0 it stays
// 0666. Both ways of creating a file are checked, Open and CopyFileContents.
TEST_F(SysFileTest, NewFilesGetTheModeLessTheUmask) {
    for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process. It is put back before the first ASSERT, since a
        // failing ASSERT leaves the function and would skip the restore.
        const mode_t saved = umask(mask);
        CSysFile file;
        const bool opened = file.Open(Path("new").c_str(), 0x2 | 0x20);
        file.Close();
        const bool copied = CopyFileContents(Path("new").c_str(), Path("copy").c_str());
        umask(saved);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(copied);
        EXPECT_EQ(ModeOf(Path("new")), 0666 & ~mask);
        EXPECT_EQ(ModeOf(Path("copy")), 0666 & ~mask);
        // The next round opens with 0x2 | 0x20, which refuses an existing file, so both files have
        // to go.
        ASSERT_EQ(unlink(Path("new").c_str()), 0);
        ASSERT_EQ(unlink(Path("copy").c_str()), 0);
    }
    // An existing file keeps its mode.
    WriteFile(Path("kept"), "old");
    // 0604 is not what a new file would get under any of the masks above, so a file that was
    // recreated instead of truncated would show.
    ASSERT_EQ(chmod(Path("kept").c_str(), 0604), 0);
    CSysFile file;
    ASSERT_TRUE(file.Open(Path("kept").c_str(), 0x2 | 0x40));
    file.Close();
    EXPECT_EQ(ModeOf(Path("kept")), mode_t{0604});
}

// Covers 0x400: the file exists while it is open and is gone after Close. The flag must act only
// on a file that this object really opened.
TEST_F(SysFileTest, DeleteOnClose) {
    CSysFile file;
    ASSERT_TRUE(file.Open(Path("temp").c_str(), 0x3 | 0x40 | 0x400));
    ASSERT_TRUE(file.Write("data", 4));
    EXPECT_TRUE(Exists("temp"));
    // An object that is already open refuses a second Open before it creates anything, and it
    // keeps its first file, which the Close below still deletes.
    EXPECT_FALSE(file.Open(Path("other").c_str(), 0x3 | 0x40));  // already open
    EXPECT_FALSE(Exists("other"));
    file.Close();
    EXPECT_FALSE(Exists("temp"));

    // A failed open removes nothing at Close.
    CSysFile failed;
    // The open fails because the file is missing. It is created afterwards, so a path remembered
    // from the failed open would make Close delete it.
    EXPECT_FALSE(failed.Open(Path("later").c_str(), 0x1 | 0x80 | 0x400));
    WriteFile(Path("later"), "x");
    failed.Close();
    EXPECT_TRUE(Exists("later"));

    // A path longer than the stored 255 characters: refused with
    // delete-on-close, opened whole without it.
    const std::string name(255 - dir.dir.size(), 'n');
    const std::string longPath = Path(name);
    // The directory, one separator and 255 minus the directory's length add up to 256 characters,
    // one more than can be stored. The last component alone stays under the usual limit of 255, so
    // the system itself accepts the path.
    ASSERT_GT(longPath.size(), 255u);
    CSysFile longFile;
    EXPECT_FALSE(longFile.Open(longPath.c_str(), 0x2 | 0x40 | 0x400));
    EXPECT_FALSE(Exists(name));
    // The same object is used again, which shows that the refused open left it closed and usable.
    EXPECT_TRUE(longFile.Open(longPath.c_str(), 0x2 | 0x40));
    longFile.Close();
    EXPECT_TRUE(Exists(name));
    EXPECT_FALSE(longFile.Open(nullptr, 0x1));
}

// Whether another open file description could take the exclusive lock now.
bool LockFree(const std::string& path) {
    // An flock lock belongs to the open file description, so this separate open conflicts with a
    // lock held elsewhere in the same process.
    const int fd = open(path.c_str(), O_RDONLY);
    // LOCK_NB makes a held lock a failure instead of a wait. A file that cannot be opened also
    // counts as not free.
    const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
    // Closing also drops the lock just taken, so the probe leaves nothing behind.
    if (fd >= 0) close(fd);
    return free;
}

TEST_F(SysFileTest, LockHeldWhileOpen) {
    const std::string path = Path("locked");
    WriteFile(path, "content");
    CSysFile file;
    ASSERT_TRUE(file.Open(path.c_str(), 0x3 | 0x80 | 0x800));
    EXPECT_FALSE(LockFree(path));
    file.Close();
    EXPECT_TRUE(LockFree(path));

    // A truncating open waits for the lock before it truncates.
    const int holder = open(path.c_str(), O_RDONLY);
    // The lock is held here while the thread opens the same file with 0x200 | 0x800. If the open
    // truncated first and locked second, the content would be lost while another holder still
    // relies on it.
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    // Written by the opener thread and read here while that thread may still be running, hence
    // atomic.
    std::atomic<bool> opened{false};
    std::thread opener([&] {
        CSysFile waiting;
        opened = waiting.Open(path.c_str(), 0x2 | 0x200 | 0x800);
        waiting.Close();
    });
    // Gives the thread time to reach the lock. If it is slower than this, the two checks below
    // still hold, so a loaded machine cannot make them fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(opened);
    EXPECT_EQ(ReadFile(path), "content");
    // Closing the only descriptor of this description releases the lock and lets the waiting open
    // go on to truncate.
    close(holder);
    opener.join();
    EXPECT_TRUE(opened);
    EXPECT_EQ(ReadFile(path), "");
}

// On a closed object the calls return fixed values instead of touching a file; on an open one,
// positions are followed through the 11 bytes of "hello world".
TEST_F(SysFileTest, SeeksOnOpenAndClosedHandles) {
    CSysFile file;
    u64 position = 99;
    // Preset to 7 to show that a Read on a closed object leaves the count alone, unlike a failing
    // read on an open one, which stores a value.
    u32 got = 7;
    char buffer[16];
    EXPECT_EQ(file.Seek(0, 0), -1);
    EXPECT_FALSE(file.Seek(0, &position, 0));
    // The form of Seek with an out parameter stores -1 on failure, so the earlier 99 does not
    // survive.
    EXPECT_EQ(position, static_cast<u64>(-1));
    EXPECT_EQ(file.SeekToEnd(), 0);
    EXPECT_EQ(file.GetSize(), 0);
    file.SeekToBegin();
    EXPECT_FALSE(file.Write("x", 1));
    EXPECT_FALSE(file.Read(buffer, 1, &got));
    EXPECT_EQ(got, 7u);

    ASSERT_TRUE(file.Open(Path("seek").c_str(), 0x3 | 0x40));
    ASSERT_TRUE(file.Write("hello world", 11));
    EXPECT_EQ(file.Seek(6, 0), 6);
    EXPECT_EQ(file.GetSize(), 11);
    EXPECT_EQ(file.Seek(0, 1), 6);  // GetSize left the position
    EXPECT_EQ(file.Seek(3, 5), 0);  // unknown whence: no seek
    EXPECT_EQ(file.Seek(0, 1), 6);
    // Two before the end of 11 bytes is 9; the relative seek below then goes one back to 8.
    EXPECT_EQ(file.Seek(-2, 2), 9);
    EXPECT_TRUE(file.Seek(-1, &position, 1));
    EXPECT_EQ(position, 8u);
    // A target before the start of the file is refused.
    EXPECT_FALSE(file.Seek(-1, &position, 0));
    EXPECT_EQ(position, static_cast<u64>(-1));
    EXPECT_EQ(file.SeekToEnd(), 11);
    // Reading at the end of the file is a success with a count of 0, not an error.
    EXPECT_TRUE(file.Read(buffer, sizeof(buffer), &got));
    EXPECT_EQ(got, 0u);
    file.SeekToBegin();
    EXPECT_TRUE(file.Read(buffer, 5, &got));
    EXPECT_EQ(std::string(buffer, got), "hello");
    file.Close();

    // A failing read stores (u32)-1.
    ASSERT_TRUE(file.Open(Path("seek").c_str(), 0x2 | 0x80));
    // The file was opened with 0x2 and without 0x1, so the descriptor cannot be read.
    EXPECT_FALSE(file.Read(buffer, 1, &got));
    EXPECT_EQ(got, 0xFFFFFFFFu);
    file.Close();
}

// Links are judged by what they point at. Regular files, FIFOs and the character device count as
// existing, while directories, sockets and dangling links do not.
TEST_F(SysFileTest, FileExistsByKind) {
    WriteFile(Path("regular"), "x");
    ASSERT_EQ(mkdir(Path("dir").c_str(), 0755), 0);
    ASSERT_EQ(symlink(Path("regular").c_str(), Path("to-regular").c_str()), 0);
    ASSERT_EQ(symlink(Path("dir").c_str(), Path("to-dir").c_str()), 0);
    // "gone" is not created, so this link leads nowhere.
    ASSERT_EQ(symlink(Path("gone").c_str(), Path("dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
    const int sock = BoundSocket(Path("socket"));
    struct Case {
        std::string path;
        bool exists;
    } cases[] = {{Path("regular"), true}, {Path("dir"), false},     {Path("to-regular"), true},
                 {Path("to-dir"), false}, {Path("dangling"), false}, {Path("fifo"), true},
                 {Path("socket"), false}, {Path("missing"), false},  {"/dev/null", true}};
    for (const Case& c : cases) {
        EXPECT_EQ(FileExists(c.path.c_str()), c.exists) << c.path;
    }
    EXPECT_FALSE(FileExists(nullptr));
    close(sock);
}

// Covers a copy to a new name, one through a symbolic link onto an existing file, and one of an
// empty source over a filled target.
TEST_F(SysFileTest, CopyIsByteExact) {
    std::string data;
    // 600 rounds of the 256 byte values make 153600 bytes, including NUL and 0xFF, so a copy that
    // handled the data as text would show.
    for (int round = 0; round < 600; ++round) {
        for (int byte = 0; byte < 256; ++byte) data += static_cast<char>(byte);
    }
    WriteFile(Path("source"), data);
    // 100 bytes longer than the source: overwriting in place without truncating would leave a tail
    // of 'z'.
    const std::string longer(data.size() + 100, 'z');
    WriteFile(Path("longer"), longer);
    // This second name keeps the old inode reachable. It shows whether the copy wrote into the old
    // file or put a new one in its place.
    ASSERT_EQ(link(Path("longer").c_str(), Path("longer-too").c_str()), 0);
    ASSERT_EQ(chmod(Path("longer").c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    // Giving a file to another user needs root, so the owner is set and checked only then.
    if (root) {
        ASSERT_EQ(chown(Path("longer").c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(symlink(Path("longer").c_str(), Path("to-longer").c_str()), 0);
    ASSERT_TRUE(CopyFileContents(Path("source").c_str(), Path("target").c_str()));
    EXPECT_EQ(ReadFile(Path("target")), data);
    // Through the link, the file it points at becomes a new one with the old
    // one's mode and owner; its other hard link keeps the old content.
    ASSERT_TRUE(CopyFileContents(Path("source").c_str(), Path("to-longer").c_str()));
    // Compared with EXPECT_TRUE, because EXPECT_EQ would print both large strings on a failure.
    EXPECT_TRUE(ReadFile(Path("longer")) == data);
    EXPECT_TRUE(ReadFile(Path("longer-too")) == longer);
    struct stat st {};
    // lstat looks at the link itself, which must still be a link; the stat below looks at the file
    // it leads to.
    ASSERT_EQ(lstat(Path("to-longer").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(Path("longer").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    WriteFile(Path("empty"), "");
    // The target still holds the 153600 bytes from the first copy, so an empty source must really
    // empty it.
    ASSERT_TRUE(CopyFileContents(Path("empty").c_str(), Path("target").c_str()));
    EXPECT_EQ(ReadFile(Path("target")), "");
}

// The inode, type and content of what is at path.
struct Entry {
    // The zero defaults are also what EntryAt returns for a path with nothing there, so missing
    // before and missing after compare as equal.
    ino_t inode = 0;
    mode_t type = 0;
    std::string content;
    bool operator==(const Entry& other) const {
        return inode == other.inode && type == other.type && content == other.content;
    }
};

// lstat is used so that a symbolic link is recorded as itself. Exchanging it for a regular file
// then changes both the inode and the type.
Entry EntryAt(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return {};
    // Content is read from regular files only; opening a FIFO without a writer, for example, would
    // block.
    return {st.st_ino, static_cast<mode_t>(st.st_mode & S_IFMT), S_ISREG(st.st_mode) ? ReadFile(path) : ""};
}

// Exit code of body run in a child that ends after 5 s (-1 then) and may
// write at most 1 MiB to a file, so that a copy that would block or never
// end is seen.
int InBoundedChild(const std::function<bool()>& body) {
    return ExitCodeInChild([&] {
        // With the signal ignored, a write past the limit fails with an error that the copy can
        // report, instead of ending the child.
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {1 << 20, 1 << 20};
        // 2 is kept apart from the results of body, so a limit that could not be set is not taken
        // for a refusal.
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        // SIGALRM keeps its default action and ends the child, and this still works when the copy
        // is stuck inside a system call such as opening a FIFO.
        alarm(5);
        return body() ? 0 : 1;
    });
}

// Each refused without waiting, the target and the source untouched.
TEST_F(SysFileTest, CopyRefusals) {
    WriteFile(Path("source"), "keep");
    // Source, hard and soft all lead to one inode. A copy that truncated its target first would
    // destroy its own source in those rows.
    ASSERT_EQ(link(Path("source").c_str(), Path("hard").c_str()), 0);
    ASSERT_EQ(symlink(Path("source").c_str(), Path("soft").c_str()), 0);
    ASSERT_EQ(mkdir(Path("dir").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
    ASSERT_EQ(symlink(Path("fifo").c_str(), Path("to-fifo").c_str()), 0);
    const int sock = BoundSocket(Path("socket"));
    struct Case {
        const char* what;
        std::string source;
        std::string target;
    } cases[] = {
        {"empty target", Path("source"), ""},
        {"empty source", "", Path("new")},
        {"missing source", Path("missing"), Path("new")},
        {"one file", Path("source"), Path("source")},
        {"a hard link of it", Path("source"), Path("hard")},
        {"a symbolic link to it", Path("source"), Path("soft")},
        {"target in a missing directory", Path("source"), Path("none/new")},
        {"a directory as the source", Path("dir"), Path("target")},
        {"a FIFO as the source", Path("fifo"), Path("target")},
        {"a link to a FIFO as the source", Path("to-fifo"), Path("target")},
        {"an empty device as the source", "/dev/null", Path("target")},
        {"an endless device as the source", "/dev/zero", Path("target")},
        {"a socket as the source", Path("socket"), Path("target")},
        {"a FIFO as the target", Path("source"), Path("fifo")},
        {"a link to a FIFO as the target", Path("source"), Path("to-fifo")},
        {"a directory as the target", Path("source"), Path("dir")},
        {"a device as the target", Path("source"), "/dev/null"},
        {"a device that cannot take the bytes", Path("source"), "/dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each row, so damage done by one case does not carry over to the next.
        WriteFile(Path("target"), "old");
        const std::string listing = dir.Listing();
        // This is the row's own target, which may be a FIFO, a device or nothing at all. An empty
        // path makes lstat fail and gives the empty Entry.
        const Entry before = EntryAt(c.target);
        const auto start = std::chrono::steady_clock::now();
        // 1 means the copy returned false. 0 would be a copy that went through, 2 a limit that
        // could not be set and -1 a child ended by a signal.
        EXPECT_EQ(InBoundedChild([&] { return CopyFileContents(c.source.c_str(), c.target.c_str()); }), 1);
        // Below the child's 5 second alarm, so a copy that waited is not accepted as a quick
        // refusal.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        EXPECT_TRUE(EntryAt(c.target) == before);
        EXPECT_TRUE(ReadFile(Path("target")) == "old");
        EXPECT_EQ(ReadFile(Path("source")), "keep");
        // The same names as before, so a refused copy leaves no temporary behind.
        EXPECT_EQ(dir.Listing(), listing);
    }
    // Null paths are tested in this process, as there is no file that the call could wait on.
    EXPECT_FALSE(CopyFileContents(nullptr, Path("new").c_str()));
    EXPECT_FALSE(CopyFileContents(Path("source").c_str(), nullptr));
    close(sock);
}

TEST_F(SysFileTest, CopyThatFailsPartWayKeepsTheOldTarget) {
    // 64 KiB against a limit of 4096 bytes: the copy can open both files and begin, and then fails
    // while writing.
    WriteFile(Path("source"), std::string(65536, 's'));
    WriteFile(Path("target"), "old");
    const Entry before = EntryAt(Path("target"));
    // A file-size limit makes a write past 4096 bytes fail, also for root.
    EXPECT_EQ(ExitCodeInChild([&] {
                  std::signal(SIGXFSZ, SIG_IGN);
                  const struct rlimit limit = {4096, 4096};
                  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
                  return CopyFileContents(Path("source").c_str(), Path("target").c_str()) ? 0 : 1;
              }),
              1);
    // The same inode with the same content, so the target was neither rewritten nor replaced.
    EXPECT_TRUE(EntryAt(Path("target")) == before);
    // Only the two files created above are there, so the partly written temporary was removed.
    EXPECT_EQ(dir.Listing(), "source target ");
}

// Kills a copying child at random moments and requires the target to hold either the complete old
// or the complete new content. One undisturbed copy is timed first to set the range of the delays.
TEST_F(SysFileTest, KilledCopiesLeaveTheOldOrTheNewTarget) {
    auto randomBytes = [](size_t size, unsigned seed) {
        // Fixed seeds make the contents the same in every run. Random bytes also make a mixture of
        // old and new, or a shortened file, differ from both.
        std::mt19937_64 random(seed);
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; i += sizeof(u64)) {
            const u64 word = random();
            // Copies eight bytes at a time; min shortens the last step when size is not a multiple
            // of eight, so nothing is written past the end.
            std::memcpy(&bytes[i], &word, std::min(sizeof(word), size - i));
        }
        return bytes;
    };
    // 32 MiB keeps the copy running long enough for a kill to land in the middle of it.
    const std::string data = randomBytes(32 << 20, 7);
    const std::string old = randomBytes(1 << 20, 8);
    WriteFile(Path("source"), data);
    WriteFile(Path("old"), old);
    const std::string target = Path("target");
    // Each round starts from a target that is a hard link of "old", which a
    // copy never changes.
    auto copyInChild = [&] {
        unlink(target.c_str());
        EXPECT_EQ(link(Path("old").c_str(), target.c_str()), 0);
        const pid_t child = fork();
        // _exit skips the exit handlers and buffered output that the child inherited from the test
        // process.
        if (child == 0) _exit(CopyFileContents(Path("source").c_str(), target.c_str()) ? 0 : 1);
        return child;
    };
    const auto start = std::chrono::steady_clock::now();
    pid_t child = copyInChild();
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Includes the link and the fork, so it is a slightly generous measure of one copy.
    const auto copyUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(ReadFile(target) == data);

    const unsigned seed = std::random_device{}();
    // Adds the seed to the message of a failure, so that the same delays can be drawn again.
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // The delays reach a quarter beyond the measured time: after a copy of 40 ms they run from 0
    // to 50 ms. Kills therefore fall before, during and after the replacement.
    std::uniform_int_distribution<long> delayUs(0, copyUs.count() * 5 / 4);
    const auto budget = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Ends after 100 rounds or about two seconds, whichever comes first, so a slow disk does not
    // stretch the test.
    for (int round = 0; round < 100 && std::chrono::steady_clock::now() < budget; ++round) {
        SCOPED_TRACE(round);
        child = copyInChild();
        ASSERT_GT(child, 0);
        usleep(static_cast<useconds_t>(delayUs(random)));
        // This succeeds even if the copy has already finished, because a child that has not been
        // waited for still has its process id.
        ASSERT_EQ(kill(child, SIGKILL), 0);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::string content = ReadFile(target);
        ASSERT_TRUE(content == old || content == data) << content.size() << " bytes";
        // "old" shared its inode with the target at the start of the round, so any write made in
        // place would show here.
        ASSERT_TRUE(ReadFile(Path("old")) == old);
    }
}

// What the save hook last saw as the temporary.
std::string g_tempSeen;

// True when unique is the fixed temporary's name (shortened alike when the
// longer one passes the name limit) with "." and six letters or digits.
bool IsUniqueFormOf(const std::string& fixed, const std::string& unique) {
    // When the name has to be shortened, the code below needs a '~' with at least seven characters
    // before it.
    const std::string::size_type tilde = fixed.find('~');
    // The suffix adds seven characters. A fixed name of 248 just fits into 255 and is kept whole;
    // one of 255 loses the seven characters before '~', giving a stem of 248 and again 255 in all.
    const std::string stem = fixed.size() + 7 <= NAME_MAX ? fixed : fixed.substr(0, tilde - 7) + fixed.substr(tilde);
    return unique.size() == stem.size() + 7 && unique.compare(0, stem.size() + 1, stem + ".") == 0 &&
           unique.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                    stem.size() + 1) == std::string::npos;
}

// Puts an entry at the name a save would use for its temporary, then runs three savers against it.
// Each must still save, through a differently named temporary, and leave the entry as it was.
TEST_F(SysFileTest, SavesGoAroundAnyEntryAtTheTemporaryName) {
    const bool root = geteuid() == 0;
    // Under root the saver is a third user, in a sticky directory where the
    // entry's owner is another.
    const uid_t saver = root ? 65534 : geteuid();
    const uid_t other = 65533;
    // Everyone may create files here, but the sticky bit stops a user from removing or renaming an
    // entry that belongs to someone else.
    ASSERT_EQ(chmod(dir.dir.c_str(), 01777), 0);
    // The hook records the temporary's path. A forked child has its own copy of g_tempSeen, so the
    // name is checked inside the child.
    SetSaveFileHookForTest([](const std::string& temp) { g_tempSeen = temp; });
    IniFile ini;
    ASSERT_EQ(ini.SetValue("s", "k", "v"), 0);
    CXmlDoc doc("<a/>");
    struct Saver {
        const char* what;
        std::function<bool(const std::string&)> save;
        std::string content;
    } savers[] = {
        {"ReplaceFile", [](const std::string& path) { return ReplaceFile(path, "plain\n"); }, "plain\n"},
        {"IniFile::SaveAs", [&](const std::string& path) { return ini.SaveAs(path) == 0; }, ini.SavedText()},
        {"CXmlDoc::SaveFile", [&](const std::string& path) { return doc.SaveFile(path); }, doc.ToString()},
    };
    enum Kind { kLink, kDanglingLink, kDirectory, kFifo, kOthersFile, kOthersLockedFile };
    struct Case {
        const char* what;
        Kind kind;
    } cases[] = {
        {"a symbolic link to a file", kLink},
        {"a symbolic link to nothing", kDanglingLink},
        {"a directory", kDirectory},
        {"a FIFO", kFifo},
        {"another user's file", kOthersFile},
        {"another user's file, locked", kOthersLockedFile},
    };
    // The second name is 251 + 4 = 255 characters long, the most a directory entry may have, so a
    // suffix cannot simply be added to it.
    for (const std::string& name : {std::string("t.conf"), std::string(251, 'n') + ".ini"}) {
        SCOPED_TRACE(name.size());
        const std::string target = Path(name);
        // The fixed temporary's name, as a save without an entry there uses.
        ASSERT_TRUE(ReplaceFile(target, "first"));
        const std::string fixed = g_tempSeen;
        // Under root this target belongs to root, and in the sticky directory the unprivileged
        // saver could not replace it.
        ASSERT_EQ(unlink(target.c_str()), 0);
        const std::string fixedName = fixed.substr(dir.dir.size() + 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const bool othersFile = c.kind == kOthersFile || c.kind == kOthersLockedFile;
            if (othersFile && !root) continue;  // needs a file of another user
            WriteFile(Path("victim"), "victim");
            switch (c.kind) {
                case kLink: ASSERT_EQ(symlink(Path("victim").c_str(), fixed.c_str()), 0); break;
                case kDanglingLink: ASSERT_EQ(symlink(Path("missing").c_str(), fixed.c_str()), 0); break;
                case kDirectory: ASSERT_EQ(mkdir(fixed.c_str(), 0777), 0); break;
                case kFifo: ASSERT_EQ(mkfifo(fixed.c_str(), 0666), 0); break;
                case kOthersFile:
                case kOthersLockedFile:
                    WriteFile(fixed, "theirs");
                    // Others may open the file for reading but not for writing.
                    ASSERT_EQ(chmod(fixed.c_str(), 0644), 0);
                    ASSERT_EQ(chown(fixed.c_str(), other, other), 0);
                    break;
            }
            // Opened before the savers start and kept open over all of them, so the lock below is
            // held during every save of this case.
            const int holder = c.kind == kOthersLockedFile ? open(fixed.c_str(), O_RDONLY | O_CLOEXEC) : -1;
            if (c.kind == kOthersLockedFile) {
                ASSERT_EQ(flock(holder, LOCK_EX), 0);
            }
            const Entry before = EntryAt(fixed);
            // For an entry that is not a link readlink fails and the buffer stays empty. Reading
            // at most 255 bytes leaves the final NUL in place, since readlink does not write one.
            char linked[256] = {};
            (void)readlink(fixed.c_str(), linked, sizeof(linked) - 1);
            const std::set<std::string> namesBefore = dir.Names();
            for (const Saver& s : savers) {
                SCOPED_TRACE(s.what);
                // 0: saved through a unique temporary; 3: through another.
                const int code = ExitCodeInChild([&] {
                    alarm(10);  // a save that waited would never end
                    // The groups must be dropped before the user id, as after setuid the process
                    // no longer has the right to change them. 2 marks a failed switch.
                    if (root && (setgroups(0, nullptr) != 0 || setgid(saver) != 0 || setuid(saver) != 0)) return 2;
                    // Without this a save that did not call the hook would be judged by the name
                    // inherited from the parent.
                    g_tempSeen.clear();
                    if (!s.save(target)) return 1;
                    return IsUniqueFormOf(fixedName, g_tempSeen.substr(dir.dir.size() + 1)) ? 0 : 3;
                });
                EXPECT_EQ(code, 0);
                EXPECT_EQ(ReadFile(target), s.content);
                // For a symbolic link this compares only the inode and type, so its text is
                // compared separately below.
                EXPECT_TRUE(EntryAt(fixed) == before);
                char now[256] = {};
                (void)readlink(fixed.c_str(), now, sizeof(now) - 1);
                EXPECT_STREQ(now, linked);
                EXPECT_EQ(ReadFile(Path("victim")), "victim");
                // Writing through the dangling link would have created this file.
                EXPECT_FALSE(Exists("missing"));
                struct stat st {};
                EXPECT_EQ(stat(target.c_str(), &st), 0);
                // The target belongs to the saver, so it was created by the child and not taken
                // over from the entry's owner.
                EXPECT_EQ(st.st_uid, saver);
                // Apart from the target itself, the directory must hold exactly the names it held
                // before the savers ran.
                std::set<std::string> names = namesBefore;
                names.insert(name);
                EXPECT_EQ(dir.Names(), names);  // no temporary left
            }
            if (holder >= 0) close(holder);
            unlink(target.c_str());
            std::error_code ignored;
            // remove_all takes away a directory as well as a plain entry, and removes a symbolic
            // link itself rather than what it points at.
            std::filesystem::remove_all(fixed, ignored);
        }
    }
}

TEST_F(SysFileTest, RemoveFile) {
    WriteFile(Path("f"), "x");
    EXPECT_EQ(RemoveFile(Path("f").c_str()), 0);
    EXPECT_FALSE(Exists("f"));
    // A second removal finds nothing and reports -1.
    EXPECT_EQ(RemoveFile(Path("f").c_str()), -1);
}

}  // namespace

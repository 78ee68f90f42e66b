#include "SysFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using testsupport::ModeOf;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

class SysFileTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.Path(name); }
    bool Exists(const std::string& name) const { return access(Path(name).c_str(), F_OK) == 0; }
    TempDir dir;
};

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
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << std::hex << c.flags << (c.start == Missing ? " missing" : ""));
        const std::string path = Path("f");
        unlink(path.c_str());
        if (c.start == Existing) WriteFile(path, "old");
        CSysFile file;
        EXPECT_EQ(file.Open(path.c_str(), c.flags), c.opens);
        EXPECT_EQ(file.IsOpen(), c.opens);
        if (c.content == nullptr) {
            EXPECT_FALSE(Exists("f"));
        } else {
            EXPECT_EQ(ReadFile(path), c.content);
        }
        char byte = 0;
        u32 got = 0;
        EXPECT_EQ(file.Write("x", 1), c.writes);
        file.SeekToBegin();
        EXPECT_EQ(file.Read(&byte, 1, &got) && got == 1, c.reads);
        file.Close();
        EXPECT_FALSE(file.IsOpen());
    }
}

TEST_F(SysFileTest, NewFilesGetTheModeLessTheUmask) {
    for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE(mask);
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
        ASSERT_EQ(unlink(Path("new").c_str()), 0);
        ASSERT_EQ(unlink(Path("copy").c_str()), 0);
    }
    // An existing file keeps its mode.
    WriteFile(Path("kept"), "old");
    ASSERT_EQ(chmod(Path("kept").c_str(), 0604), 0);
    CSysFile file;
    ASSERT_TRUE(file.Open(Path("kept").c_str(), 0x2 | 0x40));
    file.Close();
    EXPECT_EQ(ModeOf(Path("kept")), mode_t{0604});
}

TEST_F(SysFileTest, DeleteOnClose) {
    CSysFile file;
    ASSERT_TRUE(file.Open(Path("temp").c_str(), 0x3 | 0x40 | 0x400));
    ASSERT_TRUE(file.Write("data", 4));
    EXPECT_TRUE(Exists("temp"));
    EXPECT_FALSE(file.Open(Path("other").c_str(), 0x3 | 0x40));  // already open
    EXPECT_FALSE(Exists("other"));
    file.Close();
    EXPECT_FALSE(Exists("temp"));

    // A failed open removes nothing at Close.
    CSysFile failed;
    EXPECT_FALSE(failed.Open(Path("later").c_str(), 0x1 | 0x80 | 0x400));
    WriteFile(Path("later"), "x");
    failed.Close();
    EXPECT_TRUE(Exists("later"));

    // A path longer than the stored 255 characters: refused with
    // delete-on-close, opened whole without it.
    const std::string name(255 - dir.dir.size(), 'n');
    const std::string longPath = Path(name);
    ASSERT_GT(longPath.size(), 255u);
    CSysFile longFile;
    EXPECT_FALSE(longFile.Open(longPath.c_str(), 0x2 | 0x40 | 0x400));
    EXPECT_FALSE(Exists(name));
    EXPECT_TRUE(longFile.Open(longPath.c_str(), 0x2 | 0x40));
    longFile.Close();
    EXPECT_TRUE(Exists(name));
    EXPECT_FALSE(longFile.Open(nullptr, 0x1));
}

// Whether another open file description could take the exclusive lock now.
bool LockFree(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY);
    const bool free = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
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
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    std::atomic<bool> opened{false};
    std::thread opener([&] {
        CSysFile waiting;
        opened = waiting.Open(path.c_str(), 0x2 | 0x200 | 0x800);
        waiting.Close();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(opened);
    EXPECT_EQ(ReadFile(path), "content");
    close(holder);
    opener.join();
    EXPECT_TRUE(opened);
    EXPECT_EQ(ReadFile(path), "");
}

TEST_F(SysFileTest, SeeksOnOpenAndClosedHandles) {
    CSysFile file;
    u64 position = 99;
    u32 got = 7;
    char buffer[16];
    EXPECT_EQ(file.Seek(0, 0), -1);
    EXPECT_FALSE(file.Seek(0, &position, 0));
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
    EXPECT_EQ(file.Seek(-2, 2), 9);
    EXPECT_TRUE(file.Seek(-1, &position, 1));
    EXPECT_EQ(position, 8u);
    EXPECT_FALSE(file.Seek(-1, &position, 0));
    EXPECT_EQ(position, static_cast<u64>(-1));
    EXPECT_EQ(file.SeekToEnd(), 11);
    EXPECT_TRUE(file.Read(buffer, sizeof(buffer), &got));
    EXPECT_EQ(got, 0u);
    file.SeekToBegin();
    EXPECT_TRUE(file.Read(buffer, 5, &got));
    EXPECT_EQ(std::string(buffer, got), "hello");
    file.Close();

    // A failing read stores (u32)-1.
    ASSERT_TRUE(file.Open(Path("seek").c_str(), 0x2 | 0x80));
    EXPECT_FALSE(file.Read(buffer, 1, &got));
    EXPECT_EQ(got, 0xFFFFFFFFu);
    file.Close();
}

TEST_F(SysFileTest, FileExistsByKind) {
    WriteFile(Path("regular"), "x");
    ASSERT_EQ(mkdir(Path("dir").c_str(), 0755), 0);
    ASSERT_EQ(symlink(Path("regular").c_str(), Path("to-regular").c_str()), 0);
    ASSERT_EQ(symlink(Path("dir").c_str(), Path("to-dir").c_str()), 0);
    ASSERT_EQ(symlink(Path("gone").c_str(), Path("dangling").c_str()), 0);
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", Path("socket").c_str());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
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

TEST_F(SysFileTest, CopyIsByteExact) {
    std::string data;
    for (int round = 0; round < 600; ++round) {
        for (int byte = 0; byte < 256; ++byte) data += static_cast<char>(byte);
    }
    WriteFile(Path("source"), data);
    WriteFile(Path("longer"), std::string(data.size() + 100, 'z'));
    ASSERT_TRUE(CopyFileContents(Path("source").c_str(), Path("target").c_str()));
    EXPECT_EQ(ReadFile(Path("target")), data);
    ASSERT_TRUE(CopyFileContents(Path("source").c_str(), Path("longer").c_str()));
    EXPECT_EQ(ReadFile(Path("longer")), data);
    WriteFile(Path("empty"), "");
    ASSERT_TRUE(CopyFileContents(Path("empty").c_str(), Path("target").c_str()));
    EXPECT_EQ(ReadFile(Path("target")), "");
}

TEST_F(SysFileTest, CopyRefusals) {
    WriteFile(Path("source"), "keep");
    ASSERT_EQ(link(Path("source").c_str(), Path("hard").c_str()), 0);
    ASSERT_EQ(symlink(Path("source").c_str(), Path("soft").c_str()), 0);
    ASSERT_EQ(mkdir(Path("dir").c_str(), 0755), 0);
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
        {"source that cannot be read", Path("dir"), Path("new-from-dir")},
        {"target that cannot take the bytes", Path("source"), "/dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(CopyFileContents(c.source.c_str(), c.target.c_str()));
        EXPECT_EQ(ReadFile(Path("source")), "keep");
        EXPECT_FALSE(Exists("new"));
    }
    EXPECT_FALSE(CopyFileContents(nullptr, Path("new").c_str()));
    EXPECT_FALSE(CopyFileContents(Path("source").c_str(), nullptr));
}

TEST_F(SysFileTest, RemoveFile) {
    WriteFile(Path("f"), "x");
    EXPECT_EQ(RemoveFile(Path("f").c_str()), 0);
    EXPECT_FALSE(Exists("f"));
    EXPECT_EQ(RemoveFile(Path("f").c_str()), -1);
}

}  // namespace

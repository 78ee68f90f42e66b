/*
 * Checks the wrappers around system queries: the program's path, directory listings, disk space,
 * memory, threads, time and IPv6 text. Where the system can be asked directly, the result is
 * compared with its own answer; elsewhere a replacement path or a forced failure gives a known
 * one. Text functions get a buffer larger than the size they are told, filled with '#', so that
 * writes past the size and writes after a refusal can be seen. State changed for the whole
 * process, such as signal handlers or default thread attributes, is restored within the test.
 */
#include "SystemInfo.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <list>
#include <set>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

class SystemInfoPath : public ::testing::Test {
protected:
    // The replacement path stays set until it is cleared, and OfThisProcess needs the real one.
    void TearDown() override { SetExecutablePathForTest(nullptr); }
};

// A buffer of 32 bytes filled with '#', the result of fn(buffer, size) and
// the text in it.
struct Filled {
    u32 result;
    std::string text;   // up to the first NUL
    std::string bytes;  // all 32
};

// Passes fn a size that may be smaller than the real 32 bytes; what lies beyond it must still be
// '#' afterwards. size must not exceed 32.
template <typename Fn>
Filled Fill(u32 size, Fn fn) {
    char buffer[32];
    std::memset(buffer, '#', sizeof(buffer));
    const u32 result = fn(buffer, size);
    // strnlen stops at 32 bytes, because a function that wrote nothing leaves no NUL in the
    // buffer.
    return {result, std::string(buffer, strnlen(buffer, sizeof(buffer))), std::string(buffer, sizeof(buffer))};
}

// Results are cut to size - 1 characters and the cut length is returned: with size 5,
// "/opt/app/bin/host" becomes "/opt" and 4. The directory form keeps its final slash.
TEST_F(SystemInfoPath, ThroughTheSeam) {
    SetExecutablePathForTest("/opt/app/bin/host");
    struct Case {
        u32 (*fn)(void*, char*, u32);
        u32 size;
        u32 result;
        const char* text;
    } cases[] = {
        {GetExecutablePath, 32, 17, "/opt/app/bin/host"}, {GetExecutablePath, 5, 4, "/opt"},
        {GetExecutableDir, 32, 13, "/opt/app/bin/"},      {GetExecutableDir, 5, 4, "/opt"},
        {GetExecutableDir, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Filled f = Fill(c.size, [&](char* b, u32 s) { return c.fn(nullptr, b, s); });
        EXPECT_EQ(f.result, c.result);
        EXPECT_EQ(f.text, c.text);
        // Zeroed over size bytes, nothing past them.
        EXPECT_EQ(f.bytes.substr(0, c.size), std::string(c.text) + std::string(c.size - c.result, '\0'));
        // With size 5 the first five bytes are "/opt" and a NUL, and the other 27 must still be
        // '#'.
        EXPECT_EQ(f.bytes.substr(c.size), std::string(32 - c.size, '#'));
    }
    for (auto fn : {GetExecutablePath, GetExecutableDir}) {
        // With size 0 there is no room even for a NUL, so the buffer must stay untouched. A null
        // buffer returns 0 as well.
        const Filled f = Fill(0, [&](char* b, u32 s) { return fn(nullptr, b, s); });
        EXPECT_EQ(f.result, 0u);
        EXPECT_EQ(f.bytes, std::string(32, '#'));
        EXPECT_EQ(fn(nullptr, nullptr, 32), 0u);
    }

    SetExecutablePathForTest("host");
    // A path without a slash gets one appended instead of being cut down to nothing.
    EXPECT_EQ(Fill(32, [](char* b, u32 s) { return GetExecutableDir(nullptr, b, s); }).text, "host/");
    // 510 characters still fit, 511 count as a failure.
    char big[600];
    for (size_t length : {size_t{510}, size_t{511}}) {
        SCOPED_TRACE(length);
        // One slash and length - 1 letters give exactly length characters.
        SetExecutablePathForTest(("/" + std::string(length - 1, 'p')).c_str());
        std::memset(big, '#', sizeof(big));
        const u32 expected = length == 510 ? 510 : 0;
        EXPECT_EQ(GetExecutablePath(nullptr, big, sizeof(big)), expected);
        // On failure not even the first byte is written.
        EXPECT_EQ(big[0], expected ? '/' : '#');
        // The only slash is the first character, so the directory is "/" and its length 1.
        EXPECT_EQ(GetExecutableDir(nullptr, big, sizeof(big)), expected ? 1u : 0u);
    }
}

TEST_F(SystemInfoPath, OfThisProcess) {
    char expected[PATH_MAX] = {};
    // readlink does not terminate its result; the zeroed array with one byte held back does.
    ASSERT_GT(readlink("/proc/self/exe", expected, sizeof(expected) - 1), 0);
    char path[512];
    EXPECT_EQ(GetExecutablePath(nullptr, path, sizeof(path)), std::strlen(expected));
    EXPECT_STREQ(path, expected);
    std::string dir = expected;
    // Erases from behind the last slash, so the slash itself stays, as GetExecutableDir returns
    // it.
    dir.erase(dir.rfind('/') + 1);
    EXPECT_EQ(GetExecutableDir(nullptr, path, sizeof(path)), dir.size());
    EXPECT_EQ(path, dir);
}

TEST(SystemInfoSharedDir, FixedText) {
    const Filled small = Fill(8, GetSharedDataDir);
    EXPECT_EQ(small.result, 7u);
    // The length is given because the text contains a NUL: seven characters, the NUL, and the
    // first byte past size 8, still '#'.
    EXPECT_EQ(small.bytes.substr(0, 9), std::string("/Users/\0#", 9));
    const Filled whole = Fill(32, GetSharedDataDir);
    EXPECT_EQ(whole.result, 21u);
    EXPECT_EQ(whole.text, "/Users/Shared/drovak/");
    EXPECT_EQ(Fill(0, GetSharedDataDir).bytes, std::string(32, '#'));
}

TEST(SystemInfoDirectories, ListingsAndWalks) {
    TempDir dir;
    ASSERT_EQ(mkdir(dir.Path("sub").c_str(), 0755), 0);
    WriteFile(dir.Path("top"), "");
    WriteFile(dir.Path("sub/inner"), "");
    // A link to a directory: the recursive walk must report it as an entry without entering it, or
    // the files below "sub" would be found twice.
    ASSERT_EQ(symlink("sub", dir.Path("link-to-sub").c_str()), 0);
    // A path longer than 512 characters is not cut.
    std::string deep = dir.Path("sub");
    // Three levels of 201 characters each add 603 to the path.
    for (int i = 0; i < 3; ++i) {
        deep += "/" + std::string(200, static_cast<char>('a' + i));
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    WriteFile(deep + "/leaf", "");

    // ListDirectory replaces what the list held, and a failed call leaves it empty.
    std::list<std::string> names{"stale"};
    ASSERT_TRUE(ListDirectory(dir.dir.c_str(), &names));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"sub", "top", "link-to-sub"}));
    EXPECT_FALSE(ListDirectory(dir.Path("missing").c_str(), &names));
    EXPECT_TRUE(names.empty());

    // ListFilesRecursive, by contrast, appends, so the first entry must survive.
    std::list<std::string> files{"kept"};
    ASSERT_TRUE(ListFilesRecursive(dir.dir, &files));
    EXPECT_EQ(files.front(), "kept");
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()),
              (std::set<std::string>{"kept", dir.Path("top"), dir.Path("sub/inner"), dir.Path("link-to-sub"),
                                     deep + "/leaf"}));
    // A missing directory is not an error for the walk; it adds nothing, and the list keeps "kept"
    // and the four paths found.
    EXPECT_TRUE(ListFilesRecursive(dir.Path("missing"), &files));
    EXPECT_EQ(files.size(), 5u);
}

TEST(SystemInfoDisk, SpaceFromStatvfs) {
    u64 available = 0, free = 0, total = 0;
    ASSERT_TRUE(GetDiskSpace("/", &available, &free, &total));
    struct statvfs st {};
    ASSERT_EQ(statvfs("/", &st), 0);
    // Only the total is compared exactly, since the free space may change between the two calls.
    EXPECT_EQ(total, static_cast<u64>(st.f_frsize) * st.f_blocks);
    EXPECT_GE(total, free);
    EXPECT_GE(free, available);
    EXPECT_FALSE(GetDiskSpace("/no/such/path", &available, &free, &total));
}

TEST(SystemInfoMemory, PageSizeAndAlignedBlocks) {
    const u32 page = GetPageSize();
    EXPECT_EQ(page, static_cast<u32>(sysconf(_SC_PAGESIZE)));
    EXPECT_EQ(GetPageSize(), page);
    // One byte more than three pages, so the request is not a multiple of the page size.
    void* p = AlignedAlloc(nullptr, 3 * page + 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % page, 0u);
    // Writes to the whole requested length, including the byte on the fourth page.
    std::memset(p, 0x5A, 3 * page + 1);
    EXPECT_TRUE(AlignedFree(p, 0, 0));
    EXPECT_GE(GetCpuCount(), 1);
}

void* Echo(void* arg) { return arg; }

TEST(SystemInfoThreads, StartJoinDetach) {
    pthread_t out{};
    const pthread_t thread = StartThread(Echo, nullptr, &out);
    ASSERT_NE(thread, pthread_t{});
    EXPECT_TRUE(pthread_equal(thread, out));
    EXPECT_EQ(JoinThread(&out), 0);
    // The out pointer may be null, in which case the returned handle is the only one.
    pthread_t detached = StartThread(Echo, nullptr, nullptr);
    ASSERT_NE(detached, pthread_t{});
    EXPECT_EQ(DetachThread(&detached), 0);
    EXPECT_TRUE(pthread_equal(CurrentThread(), pthread_self()));
}

TEST(SystemInfoThreads, FailedStartLeavesErrno) {
    // Stacks too large to map make pthread_create fail.
    pthread_attr_t saved, huge;
    ASSERT_EQ(pthread_getattr_default_np(&saved), 0);
    ASSERT_EQ(pthread_attr_init(&huge), 0);
    // 2 to the power of 46 is 64 TiB of stack for one thread.
    ASSERT_EQ(pthread_attr_setstacksize(&huge, size_t{1} << 46), 0);
    // Changes the default for every thread the process starts later, so it is put back before the
    // results are checked.
    ASSERT_EQ(pthread_setattr_default_np(&huge), 0);
    // Preset to a valid handle to show that a failed start does not overwrite it.
    pthread_t out = pthread_self();
    errno = 0;
    const pthread_t thread = StartThread(Echo, nullptr, &out);
    // Saved at once, because the calls below could change errno.
    const int error = errno;
    ASSERT_EQ(pthread_setattr_default_np(&saved), 0);
    pthread_attr_destroy(&huge);
    pthread_attr_destroy(&saved);
    EXPECT_EQ(thread, pthread_t{});
    EXPECT_EQ(error, EAGAIN);
    EXPECT_TRUE(pthread_equal(out, pthread_self()));
}

TEST(SystemInfoThreads, NamesTheCallingThread) {
    std::string printed;
    char name[32] = {};
    pid_t tid = 0;
    bool named = false, unnamed = true;
    testing::internal::CaptureStdout();
    // Run in a thread of its own so that the test runner's thread keeps its name.
    std::thread([&] {
        tid = gettid();
        named = SetThreadName("averyveryverylongname", nullptr, 7);
        unnamed = SetThreadName(nullptr, "text", 1);
        pthread_getname_np(pthread_self(), name, sizeof(name));
    }).join();
    std::fflush(stdout);
    printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(named);
    EXPECT_FALSE(unnamed);
    // The null text prints as nothing between its commas. The refused call with a null name adds
    // no line of its own.
    EXPECT_EQ(printed, "THREADDDD = averyveryverylongname, " + std::to_string(tid) + ", , 7\n");
    // Linux keeps 15 characters of a thread name plus the NUL, while the printed line shows the
    // name in full.
    EXPECT_STREQ(name, "averyveryverylo");
}

// Changed from a signal handler and read by the test, hence atomic.
std::atomic<int> g_signals{0};

TEST(SystemInfoTime, SleepGoesOnAfterASignal) {
    struct sigaction action {}, saved{};
    action.sa_handler = [](int) { ++g_signals; };
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: nanosleep sees EINTR
    ASSERT_EQ(sigaction(SIGUSR1, &action, &saved), 0);
    g_signals = 0;
    const pthread_t sleeper = pthread_self();
    std::thread interrupter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Arrives about 100 ms into the 700 ms sleep. A SleepMs that did not resume would return
        // far too early.
        pthread_kill(sleeper, SIGUSR1);
    });
    const auto start = std::chrono::steady_clock::now();
    SleepMs(700);
    const auto slept = std::chrono::steady_clock::now() - start;
    // The interrupter has to finish before the old handler returns, because the default action of
    // SIGUSR1 ends the process.
    interrupter.join();
    sigaction(SIGUSR1, &saved, nullptr);
    EXPECT_EQ(g_signals, 1);
    EXPECT_GE(slept, std::chrono::milliseconds(700));
}

TEST(SystemInfoTime, ClockAndErrno) {
    struct timeval tv {};
    gettimeofday(&tv, nullptr);
    const u64 before = static_cast<u64>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
    const u64 tick = GetTickMs();
    // Both values are wall-clock milliseconds, with before taken first; the second allowed below
    // leaves room for a slow machine.
    EXPECT_GE(tick, before);
    EXPECT_LT(tick - before, 1000u);
    SetErrno(ENOSPC);
    EXPECT_EQ(GetErrno(), ENOSPC);
}

TEST(SystemInfoIPv6, TextBothWays) {
    u8 address[16];
    ASSERT_TRUE(TextToIPv6("2001:db8::8a2e:370:7334", address));
    char text[64];
    ASSERT_TRUE(IPv6ToText(address, text, sizeof(text)));
    EXPECT_STREQ(text, "2001:db8::8a2e:370:7334");
    // Dotted IPv4 text is refused, and so is a second "::", which would make the address
    // ambiguous.
    EXPECT_FALSE(TextToIPv6("1.2.3.4", address));
    EXPECT_FALSE(TextToIPv6("fe80::1::2", address));

    ASSERT_TRUE(TextToIPv6("::1", address));
    struct Case {
        u32 size;
        bool ok;
    } cases[] = {{0, false}, {3, false}, {4, false}, {5, true}};  // size must pass length + 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::memset(text, '#', sizeof(text));
        // "::1" has three characters, so size must be more than 4 and 5 is the first that works,
        // although four bytes would hold the text and its NUL.
        EXPECT_EQ(IPv6ToText(address, text, c.size), c.ok);
        // A refused call leaves the buffer as it was.
        EXPECT_EQ(std::string(text, 4), c.ok ? std::string("::1\0", 4) : "####");
    }
}

}  // namespace

#include "PrivilegedCommand.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

const u32 kUntouched = 0xDEADBEEF;

int OpenDescriptors() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

// How many descriptors of this process are open on path.
int DescriptorsOn(const std::string& path) {
    int count = 0;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        if (std::filesystem::read_symlink(entry.path(), ignored) == path) ++count;
    }
    return count;
}

// A reply of result and status as the service writes it.
std::string Reply(u32 result, u32 status) {
    std::string bytes(8, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>(result >> (8 * i));
        bytes[4 + i] = static_cast<char>(status >> (8 * i));
    }
    return bytes;
}

std::atomic<int> g_pipeSignals{0};

// A service on names of the test's own: the semaphore (value 1) and both
// FIFOs, in a fresh directory.
class PrivilegedCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        semaphore = "/wexlor-exchange-test-" + std::to_string(getpid());
        request = dir.Path("request");
        reply = dir.Path("reply");
        sem_unlink(semaphore.c_str());
        sem = sem_open(semaphore.c_str(), O_CREAT | O_EXCL, 0600, 1);
        ASSERT_NE(sem, SEM_FAILED);
        ASSERT_EQ(mkfifo(request.c_str(), 0600), 0);
        ASSERT_EQ(mkfifo(reply.c_str(), 0600), 0);
        SetPrivilegedCommandNamesForTest(semaphore.c_str(), request.c_str(), reply.c_str());
        SetPrivilegedCommandDeadlineForTest(300);
        struct sigaction action {};
        action.sa_handler = [](int) { ++g_pipeSignals; };
        sigemptyset(&action.sa_mask);
        sigaction(SIGPIPE, &action, &savedPipe);
        g_pipeSignals = 0;
    }
    void TearDown() override {
        if (service.joinable()) service.join();
        sigaction(SIGPIPE, &savedPipe, nullptr);
        SetPrivilegedCommandNamesForTest(nullptr, nullptr, nullptr);
        SetPrivilegedCommandDeadlineForTest(0);
        sem_close(sem);
        sem_unlink(semaphore.c_str());
    }

    // Serves one request: reads it (unless told not to) and answers with
    // replyBytes, then closes.
    void Serve(const std::string& replyBytes) {
        baseline = OpenDescriptors();
        service = std::thread([this, replyBytes] {
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            const int in = open(request.c_str(), O_RDONLY | O_NONBLOCK);
            if (in < 0) return;
            received.clear();
            char buffer[512];
            struct pollfd wait = {in, POLLIN, 0};
            while (received.size() < 257 && poll(&wait, 1, 3000) > 0) {
                const ssize_t n = read(in, buffer, sizeof(buffer));
                if (n <= 0) break;
                received.append(buffer, static_cast<size_t>(n));
            }
            close(in);
            const int out = open(reply.c_str(), O_WRONLY | O_NONBLOCK);
            if (out < 0) return;
            if (write(out, replyBytes.data(), replyBytes.size()) < 0) received += "(write failed)";
            close(out);
        });
    }

    // One exchange, checking the semaphore and the descriptors after it.
    bool Run(const char* command, bool flag, u32* result, int semaphoreAfter = 1) {
        const int before = service.joinable() ? baseline : OpenDescriptors();
        const bool ok = RunPrivilegedCommand(command, flag, result);
        if (service.joinable()) service.join();
        EXPECT_EQ(SemaphoreValue(), semaphoreAfter);
        EXPECT_EQ(OpenDescriptors(), before);
        EXPECT_EQ(g_pipeSignals, 0);
        return ok;
    }

    int SemaphoreValue() {
        int value = -1;
        sem_getvalue(sem, &value);
        return value;
    }

    // No byte came (an end of file or nothing to read yet).
    static bool Empty(int reader) {
        char byte;
        return read(reader, &byte, 1) <= 0;
    }

    TempDir dir;
    std::string semaphore, request, reply;
    sem_t* sem = SEM_FAILED;
    std::thread service;
    int baseline = 0;  // descriptors before the service started
    std::string received;
    struct sigaction savedPipe {};
};

TEST_F(PrivilegedCommandTest, RequestBytesAndReply) {
    const std::string longCommand(300, 'c');
    Serve(Reply(0x12345678, 0));
    u32 result = kUntouched;
    EXPECT_TRUE(Run(longCommand.c_str(), true, &result));
    EXPECT_EQ(result, 0x12345678u);
    EXPECT_EQ(received, "\x01" + std::string(255, 'c') + std::string(1, '\0'));

    Serve(Reply(7, 0));
    EXPECT_TRUE(Run("ls -l", false, nullptr));
    EXPECT_EQ(received, std::string(1, '\0') + "ls -l" + std::string(251, '\0'));
}

TEST_F(PrivilegedCommandTest, RepliesThatAreNoSuccess) {
    struct Case {
        const char* what;
        std::string reply;
        u32 result;
    } cases[] = {
        {"status 5 still gives the result", Reply(42, 5), 42},
        {"short reply", Reply(42, 0).substr(0, 4), kUntouched},
        {"no reply", "", kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serve(c.reply);
        u32 result = kUntouched;
        EXPECT_FALSE(Run("cmd", true, &result));
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(PrivilegedCommandTest, MissingPiecesFailAtOnce) {
    u32 result = kUntouched;
    EXPECT_FALSE(Run(nullptr, true, &result));
    ASSERT_EQ(unlink(reply.c_str()), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Run("cmd", true, &result));
    ASSERT_EQ(mkfifo(reply.c_str(), 0600), 0);
    ASSERT_EQ(unlink(request.c_str()), 0);
    EXPECT_FALSE(Run("cmd", true, &result));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    SetPrivilegedCommandNamesForTest("/wexlor-no-such-semaphore", request.c_str(), reply.c_str());
    EXPECT_FALSE(Run("cmd", true, &result));
    EXPECT_EQ(result, kUntouched);
}

TEST_F(PrivilegedCommandTest, DeadlineWithoutReaderOrSemaphore) {
    u32 result = kUntouched;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Run("cmd", true, &result));  // nobody reads the request FIFO
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(290));

    ASSERT_EQ(sem_wait(sem), 0);  // another client holds it
    start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Run("cmd", true, &result, 0));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(290));
    ASSERT_EQ(sem_post(sem), 0);
    EXPECT_EQ(result, kUntouched);
}

TEST_F(PrivilegedCommandTest, FilesThatAreNotTheServicesFifosAreRefused) {
    // Each make plants a file at path and gives a reader of the FIFO that
    // would get the request, if any.
    struct Case {
        const char* what;
        bool needsRoot;
        int (*make)(const std::string& path, const std::string& real);
    } cases[] = {
        {"symbolic link to a FIFO", false,
         [](const std::string& path, const std::string& real) {
             EXPECT_EQ(mkfifo(real.c_str(), 0600), 0);
             EXPECT_EQ(symlink(real.c_str(), path.c_str()), 0);
             return open(real.c_str(), O_RDONLY | O_NONBLOCK);
         }},
        {"regular file", false,
         [](const std::string& path, const std::string&) {
             WriteFile(path, "");
             return -1;
         }},
        {"another user's FIFO", true,
         [](const std::string& path, const std::string&) {
             EXPECT_EQ(mkfifo(path.c_str(), 0666), 0);
             EXPECT_EQ(chown(path.c_str(), 65534, 65534), 0);
             return open(path.c_str(), O_RDONLY | O_NONBLOCK);
         }},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && geteuid() != 0) continue;  // chown to another user
        for (const std::string* path : {&request, &reply}) {
            SCOPED_TRACE(std::string(c.what) + " at " + *path);
            ASSERT_EQ(unlink(path->c_str()), 0);
            const int reader = c.make(*path, dir.Path("real"));
            const auto start = std::chrono::steady_clock::now();
            u32 result = kUntouched;
            EXPECT_FALSE(Run("secret", true, &result));
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
            EXPECT_EQ(result, kUntouched);
            if (reader >= 0) {
                EXPECT_TRUE(Empty(reader));
                close(reader);
            } else {
                EXPECT_EQ(testsupport::ReadFile(*path), "");
            }
            ASSERT_EQ(unlink(path->c_str()), 0);
            unlink(dir.Path("real").c_str());
            ASSERT_EQ(mkfifo(path->c_str(), 0600), 0);
        }
    }
}

TEST_F(PrivilegedCommandTest, ReaderThatHasGoneRaisesNoSignal) {
    SetPrivilegedCommandDeadlineForTest(5000);
    // The test holds the request FIFO's only reader with a full pipe, so the
    // client's write waits; once the client has it open, the reader goes.
    const int held = open(request.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(held, 0);
    const std::string junk(4096, 'j');
    while (write(held, junk.data(), junk.size()) > 0) {
    }
    const int before = OpenDescriptors();
    std::thread closer([&] {
        while (DescriptorsOn(request) < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        close(held);
    });
    u32 result = kUntouched;
    const auto start = std::chrono::steady_clock::now();
    const bool ok = RunPrivilegedCommand("cmd", true, &result);
    closer.join();
    EXPECT_FALSE(ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4000));
    EXPECT_EQ(OpenDescriptors(), before - 1);  // the test's own reader went
    EXPECT_EQ(SemaphoreValue(), 1);
    EXPECT_EQ(g_pipeSignals, 0);
    sigset_t pending;
    sigpending(&pending);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE));
    EXPECT_EQ(result, kUntouched);
}

}  // namespace

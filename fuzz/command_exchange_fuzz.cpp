// The command exchange against a service thread on names of its own. The
// first input byte says how the service behaves (bit 0: it closes the
// request FIFO without reading; bit 1: the caller's flag), the next bytes
// up to 16 are its reply, the rest the command. No crash or hang; the
// result is written only for a whole reply, and then decides success; after
// every call the semaphore is back at 1 and no descriptor is left open.
#include "PrivilegedCommand.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Round {
    bool closeEarly = false;
    std::string reply;
};

class Service {
public:
    Service() {
        char pattern[] = "/tmp/wexlor-fuzz-exchange-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        dir_ = pattern;
        request_ = dir_ + "/request";
        reply_ = dir_ + "/reply";
        semaphoreName_ = "/wexlor-fuzz-exchange-" + std::to_string(getpid());
        sem_unlink(semaphoreName_.c_str());
        semaphore_ = sem_open(semaphoreName_.c_str(), O_CREAT | O_EXCL, 0600, 1);
        if (semaphore_ == SEM_FAILED || mkfifo(request_.c_str(), 0600) != 0 || mkfifo(reply_.c_str(), 0600) != 0) {
            std::abort();
        }
        SetPrivilegedCommandNamesForTest(semaphoreName_.c_str(), request_.c_str(), reply_.c_str());
        SetPrivilegedCommandDeadlineForTest(2000);
        std::thread([this] { Loop(); }).detach();
        std::atexit([] { Instance().RemoveNames(); });
    }

    // Never destroyed: its thread waits on it until the process ends.
    static Service& Instance() {
        static Service* service = new Service();
        return *service;
    }

    // Lets the service answer one request as round says.
    void Start(const Round& round) {
        std::lock_guard<std::mutex> lock(mutex_);
        round_ = round;
        pending_ = true;
        changed_.notify_all();
    }
    void WaitDone() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return !pending_; });
    }
    int SemaphoreValue() {
        int value = -1;
        sem_getvalue(semaphore_, &value);
        return value;
    }

private:
    void RemoveNames() {
        unlink(request_.c_str());
        unlink(reply_.c_str());
        rmdir(dir_.c_str());
        sem_unlink(semaphoreName_.c_str());
    }
    void Loop() {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
        for (;;) {
            Round round;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [this] { return pending_; });
                round = round_;
            }
            Serve(round);
            std::lock_guard<std::mutex> lock(mutex_);
            pending_ = false;
            changed_.notify_all();
        }
    }
    void Serve(const Round& round) {
        // Returns once the client has the request FIFO open for writing.
        const int in = open(request_.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) return;
        char buffer[257];
        size_t got = 0;
        while (!round.closeEarly && got < sizeof(buffer)) {
            const ssize_t n = read(in, buffer + got, sizeof(buffer) - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        close(in);
        const int out = open(reply_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (out < 0) return;
        if (write(out, round.reply.data(), round.reply.size()) < 0) {
            // the client went
        }
        close(out);
    }

    std::string dir_, request_, reply_, semaphoreName_;
    sem_t* semaphore_ = SEM_FAILED;
    std::mutex mutex_;
    std::condition_variable changed_;
    Round round_;
    bool pending_ = false;
};

int OpenDescriptors() {
    int count = 0;
    for (int fd = 0; fd < 1024; ++fd) count += fcntl(fd, F_GETFD) != -1;
    return count;
}

u32 Word(const std::string& bytes, size_t at) {
    u32 value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<u8>(bytes[at + i]);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Service& service = Service::Instance();
    if (size == 0) return 0;
    Round round;
    round.closeEarly = (data[0] & 1) != 0;
    const bool flag = (data[0] & 2) != 0;
    const size_t replyLength = size - 1 < 16 ? size - 1 : 16;
    round.reply.assign(reinterpret_cast<const char*>(data) + 1, replyLength);
    const std::string command(reinterpret_cast<const char*>(data) + 1 + replyLength, size - 1 - replyLength);

    const int before = OpenDescriptors();
    const u32 untouched = 0xA5A5A5A5;
    u32 result = untouched;
    service.Start(round);
    const bool ok = RunPrivilegedCommand(command.c_str(), flag, &result);
    service.WaitDone();

    const bool whole = round.reply.size() >= 8;
    if (!whole && (ok || result != untouched)) __builtin_trap();
    // A service that read the request always gets its reply read.
    if (whole && !round.closeEarly && result != Word(round.reply, 0)) __builtin_trap();
    if (whole && result != untouched && result != Word(round.reply, 0)) __builtin_trap();
    if (ok && (!whole || Word(round.reply, 4) != 0 || result != Word(round.reply, 0))) __builtin_trap();
    if (whole && result == Word(round.reply, 0) && !round.closeEarly && ok != (Word(round.reply, 4) == 0)) {
        __builtin_trap();
    }
    if (service.SemaphoreValue() != 1 || OpenDescriptors() != before) __builtin_trap();
    return 0;
}

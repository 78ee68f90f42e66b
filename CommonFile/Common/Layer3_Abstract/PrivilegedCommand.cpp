#include "PrivilegedCommand.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <semaphore.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kSemaphore[] = "SystemCall_LockFile_89Io2";
const char kRequestFifo[] = "/tmp/SystemCall_pipe_Server_89Io2";
const char kReplyFifo[] = "/tmp/SystemCall_pipe_Client_89Io2";
const u32 kDeadlineMs = 30000;

std::string g_semaphore = kSemaphore;
std::string g_requestFifo = kRequestFifo;
std::string g_replyFifo = kReplyFifo;
u32 g_deadlineMs = kDeadlineMs;

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool TakeSemaphore(sem_t* semaphore, u32 ms) {
    struct timespec until {};
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += ms / 1000;
    until.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000L;
    }
    while (sem_timedwait(semaphore, &until) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// Opens a FIFO of the service: no symbolic link, a FIFO, owned by root or
// by the effective user. -1 otherwise, with errno from the open (ENXIO: no
// reader yet) or EACCES for a refused file.
int OpenServiceFifo(const std::string& path, int access) {
    const int fd = ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode) || (st.st_uid != 0 && st.st_uid != ::geteuid())) {
        ::close(fd);
        errno = EACCES;
        return -1;
    }
    return fd;
}

// The request FIFO, retried while it has no reader, up to the deadline.
int OpenRequestFifo(Clock::time_point deadline) {
    for (;;) {
        const int fd = OpenServiceFifo(g_requestFifo, O_WRONLY);
        if (fd >= 0 || errno != ENXIO) return fd;
        const int left = MsLeft(deadline);
        if (left == 0) return -1;
        const struct timespec pause = {0, (left < 10 ? left : 10) * 1000000L};
        nanosleep(&pause, nullptr);
    }
}

// Writes the whole request by the deadline with SIGPIPE blocked in this
// thread; a SIGPIPE the write raised is consumed before the mask goes back.
bool WriteRequest(int fd, const PrivilegedCommandRequest& request, Clock::time_point deadline) {
    sigset_t pipeSignal, saved, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &saved);
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;

    const char* data = reinterpret_cast<const char*>(&request);
    size_t done = 0;
    bool ok = true;
    while (done < sizeof(request)) {
        const ssize_t n = ::write(fd, data + done, sizeof(request) - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN && MsLeft(deadline) > 0) {
            struct pollfd wait = {fd, POLLOUT, 0};
            ::poll(&wait, 1, MsLeft(deadline));
        } else {
            if (n < 0 && errno == EPIPE && !pendingBefore) {
                const struct timespec now = {0, 0};
                sigtimedwait(&pipeSignal, nullptr, &now);
            }
            ok = false;
            break;
        }
    }
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    return ok;
}

u32 LittleEndian(const u8* p) {
    return static_cast<u32>(p[0]) | static_cast<u32>(p[1]) << 8 | static_cast<u32>(p[2]) << 16 |
           static_cast<u32>(p[3]) << 24;
}

// Reads the reply, waiting without limit; false when it ends before 8
// bytes. The FIFO was opened before its writer, so a read is done only once
// poll has data or an end to report.
bool ReadReply(int fd, PrivilegedCommandReply* reply) {
    u8 bytes[sizeof(PrivilegedCommandReply)];
    size_t got = 0;
    while (got < sizeof(bytes)) {
        struct pollfd wait = {fd, POLLIN, 0};
        if (::poll(&wait, 1, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        const ssize_t n = ::read(fd, bytes + got, sizeof(bytes) - got);
        if (n > 0) {
            got += static_cast<size_t>(n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            return false;
        }
    }
    reply->result = LittleEndian(bytes);
    reply->status = LittleEndian(bytes + 4);
    return true;
}

}  // namespace

bool RunPrivilegedCommand(const char* command, bool flag, u32* result) {
    if (command == nullptr) return false;
    sem_t* semaphore = sem_open(g_semaphore.c_str(), 0);
    if (semaphore == SEM_FAILED) return false;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(g_deadlineMs);
    if (!TakeSemaphore(semaphore, g_deadlineMs)) {
        sem_close(semaphore);
        return false;
    }

    PrivilegedCommandRequest request{};
    request.flag = flag ? 1 : 0;
    std::strncpy(request.command, command, sizeof(request.command) - 1);

    bool ok = false;
    const int replyFd = OpenServiceFifo(g_replyFifo, O_RDONLY);
    const int requestFd = replyFd >= 0 ? OpenRequestFifo(deadline) : -1;
    PrivilegedCommandReply reply{};
    if (requestFd >= 0 && WriteRequest(requestFd, request, deadline) && ReadReply(replyFd, &reply)) {
        if (result != nullptr) *result = reply.result;
        ok = reply.status == 0;
    }
    if (requestFd >= 0) ::close(requestFd);
    if (replyFd >= 0) ::close(replyFd);
    sem_post(semaphore);
    sem_close(semaphore);
    return ok;
}

void SetPrivilegedCommandNamesForTest(const char* semaphore, const char* requestFifo, const char* replyFifo) {
    g_semaphore = semaphore != nullptr ? semaphore : kSemaphore;
    g_requestFifo = requestFifo != nullptr ? requestFifo : kRequestFifo;
    g_replyFifo = replyFifo != nullptr ? replyFifo : kReplyFifo;
}

void SetPrivilegedCommandDeadlineForTest(u32 ms) { g_deadlineMs = ms != 0 ? ms : kDeadlineMs; }

// Command exchange with the system's service process, which runs commands
// with privileges the caller lacks. The service owns a named semaphore and
// two FIFOs: a client takes the semaphore, writes one request into the
// request FIFO and reads one reply from the reply FIFO.
#ifndef WEXLOR_PRIVILEGED_COMMAND_H
#define WEXLOR_PRIVILEGED_COMMAND_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <cstddef>

#pragma pack(push, 1)
// Written in one piece.
struct PrivilegedCommandRequest {
    u8 flag;            // the caller's bool, 1 or 0
    char command[256];  // NUL-terminated, zero-filled, at most 255 characters
};
// Little-endian.
struct PrivilegedCommandReply {
    u32 result;
    u32 status;  // 0: success
};
#pragma pack(pop)
static_assert(sizeof(PrivilegedCommandRequest) == 257, "the request is 257 bytes");
static_assert(sizeof(PrivilegedCommandReply) == 8, "the reply is 8 bytes");
static_assert(offsetof(PrivilegedCommandRequest, flag) == 0 && offsetof(PrivilegedCommandRequest, command) == 1,
              "request layout");
static_assert(offsetof(PrivilegedCommandReply, result) == 0 && offsetof(PrivilegedCommandReply, status) == 4,
              "reply layout");

// Hands command (its first 255 characters) and flag to the service and
// waits for its reply. True when a whole reply came with status 0; *result
// gets the reply's result whenever a whole reply came (also with another
// status). False, *result untouched, for a null command and when the
// exchange fails:
//  - the semaphore "SystemCall_LockFile_89Io2" is missing or not had within
//    the deadline (30 s);
//  - the FIFOs "/tmp/SystemCall_pipe_Server_89Io2" (request) and
//    "/tmp/SystemCall_pipe_Client_89Io2" (reply) are missing, symbolic
//    links, not FIFOs, or owned by neither root nor the effective user
//    (nothing is written then);
//  - the request FIFO gets no reader, or takes no request, within the
//    deadline;
//  - the reply ends before 8 bytes.
// Once the request is written the reply is awaited without limit: a client
// that gave up would leave its reply to the next one. SIGPIPE is blocked in
// the calling thread while writing and one raised by the write is
// consumed. The semaphore is released only when it was had.
WEXLOR_COMMON_API bool RunPrivilegedCommand(const char* command, bool flag, u32* result);

// Test-only, not exported: the semaphore and FIFO names (null restores the
// service's), and the deadline in ms (0 restores 30 s).
void SetPrivilegedCommandNamesForTest(const char* semaphore, const char* requestFifo, const char* replyFifo);
void SetPrivilegedCommandDeadlineForTest(u32 ms);

#endif

// One line of the memory-information file (key, colon, blanks, number,
// unit) into the entry of its key.
#ifndef WEXLOR_MEM_INFO_H
#define WEXLOR_MEM_INFO_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <cstddef>

#pragma pack(push, 1)
struct MemInfoEntry {
    char name[24];  // the key's characters, not terminated: zero-fill the record first
    u64 value;
};

struct MemInfoRecord {
    MemInfoEntry memTotal;
    MemInfoEntry memFree;
    MemInfoEntry buffers;
    MemInfoEntry cached;
};
#pragma pack(pop)

static_assert(sizeof(MemInfoEntry) == 32, "MemInfoEntry is 32 bytes");
static_assert(offsetof(MemInfoEntry, value) == 24, "MemInfoEntry value at +24");
static_assert(sizeof(MemInfoRecord) == 128, "MemInfoRecord is 128 bytes");
static_assert(offsetof(MemInfoRecord, memFree) == 32 && offsetof(MemInfoRecord, buffers) == 64 &&
                  offsetof(MemInfoRecord, cached) == 96,
              "MemInfoRecord entries every 32 bytes");

// Records the key (MemTotal, MemFree, Buffers or Cached) that begins the
// text, or directly follows one of its colons, with the number after it;
// the text is cut after that number. Pass the lines one at a time. 0.
WEXLOR_COMMON_API int ParseMemInfo(char* text, u32 size, MemInfoRecord* out);

#endif

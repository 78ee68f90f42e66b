// Basic types shared by libWexlor, its host programs and the node-tree
// libraries: fixed-width integers and the 16-byte node identifier.
#ifndef WEXLOR_TYPES_H
#define WEXLOR_TYPES_H

#include <cstdint>
#include <cstring>

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef uint64_t u64;
typedef int32_t i32;
typedef int64_t i64;

#if defined(WEXLOR_BUILDING_LIBRARY)
#define WEXLOR_EXPORT __attribute__((visibility("default")))
#else
#define WEXLOR_EXPORT
#endif

#pragma pack(push, 1)
struct _GUID {
    u32 Data1;
    u16 Data2;
    u16 Data3;
    u8 Data4[8];
};
#pragma pack(pop)
static_assert(sizeof(_GUID) == 16, "_GUID is 16 bytes");

// The null GUID: no node.
inline constexpr _GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

inline bool operator==(const _GUID& a, const _GUID& b) { return std::memcmp(&a, &b, sizeof(_GUID)) == 0; }
inline bool operator!=(const _GUID& a, const _GUID& b) { return !(a == b); }

// Order of every GUID-keyed set and map: Data1, Data2, Data3 as numbers,
// then the Data4 bytes as unsigned bytes.
inline bool operator<(const _GUID& a, const _GUID& b) {
    if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
    if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
    if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
    return std::memcmp(a.Data4, b.Data4, sizeof(a.Data4)) < 0;
}

#pragma pack(push, 1)
// One time section of a schedule, as the host gives it. The library does
// not interpret the values; only the low byte of `kind` is kept.
struct SCHE_TIME_SECTION {
    u32 kind;
    u32 startTime;
    u32 endTime;
};
#pragma pack(pop)
static_assert(sizeof(SCHE_TIME_SECTION) == 12, "SCHE_TIME_SECTION is 12 bytes");

// Stream types of live and recorded video. The values are the host's; the
// library stores them as given.
namespace DROVAK_DEFINE {
enum PRAVET_STREAM_TYPE : u32 {
    PRAVET_STREAM_TYPE_NONE = 0,
};
}  // namespace DROVAK_DEFINE

#endif

// The checked package loader on arbitrary bytes: an accepted buffer,
// serialized, loaded again and serialized again, gives the same bytes.
#include "Wexlor.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CWexlor pack;
    if (pack.LoadConfigData(data, size) != 0) return 0;
    u8* first = nullptr;
    const i32 firstLen = pack.GetConfigData(first);
    if (firstLen == 0) return 0;

    CWexlor again;
    if (again.LoadConfigData(first, static_cast<size_t>(firstLen)) != 0) __builtin_trap();
    u8* second = nullptr;
    const i32 secondLen = again.GetConfigData(second);
    if (secondLen != firstLen || std::memcmp(first, second, firstLen) != 0) __builtin_trap();
    delete[] first;
    delete[] second;
    return 0;
}

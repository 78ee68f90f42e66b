// Parse arbitrary text as a GUID, print it and parse the printed text again:
// the second parse must give back the same 16 bytes.
#include "GuidString.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);  // NUL-terminated copy

    _GUID first = StringToGUID(text.c_str());
    char printed[39];
    GUIDToString(first, printed);
    _GUID second = StringToGUID(printed);

    if (std::memcmp(&first, &second, sizeof(_GUID)) != 0) __builtin_trap();
    return 0;
}

// Arbitrary lines given to ParseInterfaceName with a name buffer of exactly
// the documented size: no write past it, a terminated name, and a result
// inside the line.
#include "NetInterface.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);  // NUL-terminated copy
    std::unique_ptr<char[]> name(new char[kInterfaceNameSize]);
    const char* rest = ParseInterfaceName(name.get(), line.c_str());
    if (rest < line.c_str() || rest > line.c_str() + std::strlen(line.c_str())) __builtin_trap();
    if (strnlen(name.get(), kInterfaceNameSize) == kInterfaceNameSize) __builtin_trap();
    return 0;
}

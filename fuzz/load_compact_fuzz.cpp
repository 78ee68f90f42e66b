// The checked compact loader on arbitrary bytes: every item of an accepted
// buffer's result is whole (32 + dataLen bytes, its records within its
// data), its serialization loads with the checked plain reader, and
// compacting that again gives the same bytes.
#include "ConfigItem.h"
#include "Wexlor.h"

#include <cstdint>
#include <cstring>
#include <list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CWexlor pack;
    if (pack.LoadCompactConfigData(data, size) != 0) return 0;
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    for (const ConfigItem& item : items) {
        ConfigItemHeader h;
        std::memcpy(&h, item.pBuf, sizeof(h));
        if (static_cast<u64>(item.nLen) != 32 + static_cast<u64>(h.dataLen)) __builtin_trap();
        if (static_cast<u64>(h.count) * h.recordSize > h.dataLen) __builtin_trap();
    }
    u8* first = nullptr;
    const i32 firstLen = pack.GetConfigData(first);
    if (firstLen == 0) return 0;

    CWexlor plain;
    if (plain.LoadConfigData(first, static_cast<size_t>(firstLen)) != 0) __builtin_trap();
    CWexlor again;
    if (again.LoadCompactConfigData(first, static_cast<size_t>(firstLen)) != 0) __builtin_trap();
    u8* second = nullptr;
    const i32 secondLen = again.GetConfigData(second);
    if (secondLen != firstLen || std::memcmp(first, second, static_cast<size_t>(firstLen)) != 0) __builtin_trap();
    delete[] first;
    delete[] second;
    return 0;
}

// An outside package loaded with the checked loader, then edited in place by
// the in-package setters of every family that has them, on the GUIDs its
// records carry. No edit may write past a record; the edited package still
// loads again.
#include "BaseRuntime.h"
#include "ChannelMathod.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "UserMathod.h"
#include "Wexlor.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

constexpr size_t kMaxNodes = 16;

// The GUIDs at the start of every whole record of the package's items.
std::vector<_GUID> RecordGuids(CWexlor& pack) {
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    std::vector<_GUID> out;
    for (const ConfigItem& item : items) {
        ConfigItemHeader h;
        std::memcpy(&h, item.pBuf, sizeof(h));
        if (h.recordSize < sizeof(_GUID)) continue;
        for (u32 i = 0; i < h.count && out.size() < kMaxNodes; ++i) {
            const u64 at = static_cast<u64>(h.recordSize) * i;
            if (at + h.recordSize > h.dataLen) break;
            _GUID g;
            std::memcpy(&g, item.pBuf + sizeof(h) + at, sizeof(g));
            out.push_back(g);
        }
    }
    return out;
}

void Edit(CWexlor* pack, const _GUID& g, const char* text, const u8* mac) {
    DeviceRecord old;
    DeviceMathod::SetPropertyInPack(pack, g, 1, 2, 3, &old);
    DeviceMathod::SetIPPortInPack(pack, g, text, 8000, text);
    DeviceMathod::SetUserPasswordInPack(pack, g, text, text);
    DeviceMathod::SetModelVersionInPack(pack, g, text, text);
    DeviceMathod::SetGB28181InfoInPack(pack, g, text, text, text, text, text, g);
    DeviceMathod::SetAppendInfoInPack(pack, g, text);
    DeviceMathod::SetHighestLiveStreamInPack(pack, g, 2);
    UserMathod::SetNamePasswordInPack(pack, g, text, text, false);
    UserMathod::SetPhoneInPack(pack, g, text);
    UserMathod::SetEmailInPack(pack, g, text);
    UserMathod::SetDescriptionInPack(pack, g, text);
    UserMathod::SetMACLimitInPack(pack, g, mac, true);
    UserMathod::SetCreateIDInPack(pack, g, g);
    CChannelMathod::SetNoInPack(pack, g, 7);
    CChannelMathod::SetRecStreamInPack(pack, g, 1);
    CChannelMathod::SetAppendInfoInPack(pack, g, text);
    CChannelMathod::SetGB28181IdInPack(pack, g, text);
    CChannelMathod::SetUpperGB28181IdInPack(pack, g, text);
    CChannelMathod::SetUpperGAT1400IdInPack(pack, g, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (BASERT_SetQuiet(true), BASERT_SetJournalCapacity(0), true);
    (void)quiet;
    CWexlor pack;
    if (pack.LoadConfigData(data, size) != 0) return 0;

    // Texts longer than every field, and the input's own last bytes.
    const std::string longText(5000, 'x');
    const size_t tail = size < 64 ? size : 64;
    std::string own(reinterpret_cast<const char*>(data + size - tail), tail);
    const u8 mac[6] = {1, 2, 3, 4, 5, 6};
    for (const _GUID& g : RecordGuids(pack)) {
        Edit(&pack, g, longText.c_str(), mac);
        Edit(&pack, g, own.c_str(), mac);
    }

    u8* out = nullptr;
    const i32 len = pack.GetConfigData(out);
    if (len > 0) {
        CWexlor again;
        if (again.LoadConfigData(out, static_cast<size_t>(len)) != 0) __builtin_trap();
    }
    delete[] out;
    return 0;
}

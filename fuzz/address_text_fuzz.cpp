// Arbitrary text through the address-text checks (and the MAC list once):
// no crash; an address StringToIp accepts prints and parses back to itself;
// IsValidIPv4 implies IsIPv4Text and a class other than 0.
#include "NetAddress.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The one function without an input: the machine's own interfaces.
    GetMacList();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* t = text.c_str();
    const size_t half = std::strlen(t) / 2;
    const std::string first(t, half);
    const std::string second(t + half);

    u32 address = 0;
    if (StringToIp(t, &address)) {
        char printed[17];
        if (!IpToString(address, printed, sizeof(printed))) __builtin_trap();
        u32 again = 0;
        if (!StringToIp(printed, &again) || again != address) __builtin_trap();
    }
    char small[8];
    IpToString(address, small, size % 9);
    if (IsValidIPv4(t) && (!IsIPv4Text(t) || GetIPv4Class(t) == 0)) __builtin_trap();
    IsSameSubnet(first.c_str(), second.c_str());
    IsValidIPv6(t);
    std::string masked;
    MaskIPv4(text, masked);
    IsVirtualNicMac(t);
    return 0;
}

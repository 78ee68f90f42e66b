// Arbitrary text through the version, split, unescape, GBK and memory-line
// helpers: no crash, CompareVersion(a, a) is 0 or -2, and every output stays
// within its size and ends with a NUL.
#include "MemInfo.h"
#include "StringUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The helpers print their findings; keep the fuzzer's output readable.
    if (std::freopen("/dev/null", "w", stdout) == nullptr) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string cText = text.c_str();  // up to the first NUL

    ParseVersion(text);
    const int self = CompareVersion(text, text);
    if (self != 0 && self != -2) __builtin_trap();
    CompareVersion(text, "1.2.3");
    int v[4];
    ParseVersion4(text, &v[0], &v[1], &v[2], &v[3]);

    std::vector<std::string> parts;
    SplitString(text, size > 0 ? text.substr(0, 1 + data[0] % 3) : std::string("."), &parts);
    if (parts.empty()) __builtin_trap();

    const size_t outSize = size > 0 ? data[size - 1] % 64 + 1 : 1;
    std::vector<char> out(outSize + 16, '\x5A');
    XmlUnescape(cText.c_str(), cText.size(), out.data(), outSize);
    if (!cText.empty() && std::memchr(out.data(), '\0', outSize) == nullptr) __builtin_trap();
    for (size_t i = outSize; i < out.size(); ++i)
        if (out[i] != '\x5A') __builtin_trap();

    std::fill(out.begin(), out.end(), '\x5A');
    Utf8ToGbk(text.data(), text.size(), out.data(), outSize);
    if (out[outSize - 1] != '\0') __builtin_trap();
    for (size_t i = outSize; i < out.size(); ++i)
        if (out[i] != '\x5A') __builtin_trap();

    MemInfoRecord record;
    std::memset(&record, 0, sizeof(record));
    std::string line = cText;
    ParseMemInfo(&line[0], static_cast<u32>(line.size()), &record);
    return 0;
}

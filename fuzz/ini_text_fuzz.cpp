// Arbitrary text loaded as an INI file: it never crashes, and a text that
// loads saves as a text that loads back to the same saved bytes.
#include "inifile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The format messages of a load go to standard error: closed for the
// target (-close_fd_mask=2), libFuzzer and the sanitizers keep their own.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> args(*argv, *argv + *argc);
    static char closeStderr[] = "-close_fd_mask=2";
    args.insert(args.begin() + 1, closeStderr);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IniFile first;
    if (first.LoadFromString(std::string(reinterpret_cast<const char*>(data), size)) != 0) return 0;
    const std::string saved = first.SavedText();
    if (saved.empty()) return 0;
    IniFile second;
    if (second.LoadFromString(saved) != 0) __builtin_trap();
    if (second.SavedText() != saved) __builtin_trap();
    return 0;
}

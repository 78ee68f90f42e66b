// The append-info merge on arbitrary texts. The input is a stored text and
// an incoming text split at the first NUL (no NUL: all of it is incoming).
// A refused merge leaves the field as it was; an accepted one leaves a
// NUL-terminated fragment that parses. When the fragment holds only elements
// at its top level, its reprint also prints back to itself (the first
// reprint may still turn an element holding an empty text into an
// empty-element tag). Top-level texts, which tinyxml2 accepts after a stray
// end tag, gain line feeds on every print and are left out of that check.
#include "BaseRuntime.h"
#include "ChannelAppendInfoHelp.h"
#include "ChannelMathod.h"

#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr u32 kFieldSize = 4096;

bool Parses(const std::string& text) {
    tinyxml2::XMLDocument doc;
    return doc.Parse(text.c_str(), text.size()) == tinyxml2::XML_SUCCESS;
}

bool OnlyElementsAtTop(const std::string& text) {
    tinyxml2::XMLDocument doc;
    doc.Parse(text.c_str(), text.size());
    for (const tinyxml2::XMLNode* node = doc.FirstChild(); node; node = node->NextSibling())
        if (node->ToElement() == nullptr) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (BASERT_SetQuiet(true), true);
    (void)quiet;
    BASERT_JournalClear();

    const char* bytes = reinterpret_cast<const char*>(data);
    const void* nul = std::memchr(bytes, 0, size);
    const size_t storedLen = nul ? static_cast<size_t>(static_cast<const char*>(nul) - bytes) : 0;
    const size_t incomingAt = nul ? storedLen + 1 : 0;
    const std::string incoming(bytes + incomingAt, size - incomingAt);  // read up to a further NUL

    char field[kFieldSize] = {};
    std::memcpy(field, bytes, storedLen < kFieldSize - 1 ? storedLen : kFieldSize - 1);
    char before[kFieldSize];
    std::memcpy(before, field, kFieldSize);

    if (!CChannelMathod::MergeAppendInfo(field, kFieldSize, incoming.c_str())) {
        if (std::memcmp(field, before, kFieldSize) != 0) __builtin_trap();
        return 0;
    }
    const void* end = std::memchr(field, 0, kFieldSize);
    if (end == nullptr) __builtin_trap();
    const std::string merged(field, static_cast<size_t>(static_cast<const char*>(end) - field));
    if (!Parses(merged)) __builtin_trap();
    if (!OnlyElementsAtTop(merged)) return 0;
    const std::string reprinted = ChannelAppendInfoHelp(merged.c_str()).ToString();
    if (!Parses(reprinted)) __builtin_trap();
    if (ChannelAppendInfoHelp(reprinted.c_str()).ToString() != reprinted) __builtin_trap();
    return 0;
}

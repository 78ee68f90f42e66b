// Parse arbitrary bytes as a parking statistics text: the parse only appends
// to the list it is given, and a parsed list, printed and parsed again, comes
// back unchanged from a second print and parse.
#include "PmsXmlProc.h"

#include "../tests/CommonFile/PmsStatLists.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::list<PmsStatTimeItem> Reparse(const std::list<PmsStatTimeItem>& items, bool response) {
    std::string xml;
    PmsStatXmlBuild(response, items, xml);
    std::list<PmsStatTimeItem> out;
    PmsStatXmlParse(xml.data(), static_cast<u32>(xml.size()), out);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PmsStatTimeItem sentinel;
    sentinel.startTime = 0xC0FFEE;
    std::list<PmsStatTimeItem> parsed = {sentinel};
    PmsStatXmlParse(reinterpret_cast<const char*>(data), static_cast<u32>(size), parsed);
    if (parsed.empty() || parsed.front().startTime != 0xC0FFEE || !parsed.front().laneList.empty())
        __builtin_trap();
    parsed.pop_front();

    const bool response = size > 0 && (data[0] & 1) != 0;
    const std::list<PmsStatTimeItem> once = Reparse(parsed, response);
    const std::list<PmsStatTimeItem> twice = Reparse(once, response);
    if (!testsupport::SameStatLists(once, twice)) __builtin_trap();
    return 0;
}

// Arbitrary language files and parking texts. The input, cut at its first
// three NUL bytes, becomes the index file, the English file and "French.ini"
// of a language directory of the run's own: no look-up crashes, and each
// text is empty or stands in one of the files. Its first 256 bytes are also
// the lane text of a lane save and the configuration text of a park's
// update-create: each still appends its own item first.
#include "BaseRuntime.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "NodeStoreSeed.h"
#include "PmsMathod.h"
#include "SystemInfo.h"
#include "Wexlor.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <list>
#include <string>

namespace {

const char* const kFiles[] = {"LanguageIndex.ini", "English (United States).ini", "French.ini"};
const char* const kIds[] = {"IDCS_PMS_PARK",    "IDCS_VEHICLE_GROUP_TEMP", "IDCS_PMS_VEHICLE_GROUP_FIX",
                            "IDCS_PMS_GATEWAY", "IDCS_PMS_LANE_IN",        "IDCS_PMS_LANE_OUT"};

// bin/language under a directory of the run's own, removed when the run
// ends; the executable seems to be bin/host.
struct RunDirectory {
    std::string dir;
    std::string language;
    RunDirectory() {
        char pattern[] = "/tmp/wexlor-fuzz-lang-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) return;
        dir = made;
        language = dir + "/bin/language";
        mkdir((dir + "/bin").c_str(), 0700);
        mkdir(language.c_str(), 0700);
        SetExecutablePathForTest((dir + "/bin/host").c_str());
    }
    ~RunDirectory() {
        if (dir.empty()) return;
        for (const char* name : kFiles) std::remove((language + "/" + name).c_str());
        rmdir(language.c_str());
        rmdir((dir + "/bin").c_str());
        rmdir(dir.c_str());
    }
};

// The type and op of the package's first item; 0 without one.
u32 FirstItem(CWexlor& pack, u16* op) {
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    if (items.empty()) return 0;
    ConfigItemHeader h;
    std::memcpy(&h, items.front().pBuf, sizeof(h));
    *op = h.op;
    return h.type;
}

// While alive, the standard error goes to /dev/null: the INI reader prints
// every line it drops, and libFuzzer's own lines should stay readable.
class QuietStderr {
public:
    QuietStderr() : m_saved(dup(2)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            dup2(null, 2);
            close(null);
        }
    }
    ~QuietStderr() {
        if (m_saved < 0) return;
        dup2(m_saved, 2);
        close(m_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const RunDirectory run;
    if (run.dir.empty()) return 0;
    BASERT_SetQuiet(true);
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    std::string parts[3];
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        // Files hold no NUL: a NUL inside a line cuts it when it is read
        // and the rest of the line joins the next one, as the INI reader is
        // built to do.
        const size_t end = bytes.find('\0', at);
        parts[i] = bytes.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    for (int i = 0; i < 3; ++i)
        std::ofstream(run.language + "/" + kFiles[i], std::ios::binary | std::ios::trunc) << parts[i];
    std::string texts[sizeof(kIds) / sizeof(kIds[0])];
    {
        const QuietStderr quiet;
        for (size_t i = 0; i < sizeof(kIds) / sizeof(kIds[0]); ++i) texts[i] = GetLanguageText(kIds[i]);
    }
    for (const std::string& text : texts) {
        if (!text.empty() && parts[0].find(text) == std::string::npos &&
            parts[1].find(text) == std::string::npos && parts[2].find(text) == std::string::npos)
            __builtin_trap();
    }

    // The same bytes as the 256-byte texts of a lane and of the parking
    // defaults.
    const std::string text = bytes.substr(0, 256);
    const _GUID lane{0x1A01, 0, 0, {0}}, park{0xBA01, 0, 0, {0}}, config{0xC0F1, 0, 0, {0}};
    NODESTORE_Reset();
    NodeSeed seed;
    seed.guid = config;
    seed.nodeType = kConfigNodeType;
    NODESTORE_AddNode(seed);
    NODESTORE_SetNumber(config, nodekeys::kConfigType, 14);
    NODESTORE_SetText(config, nodekeys::kConfigText, text.c_str());

    CWexlor pack;
    u16 op = 0;
    WEXLOR_DEFINE::_pms_new_lane_info laneRecord{};
    laneRecord.laneGUID = lane;
    std::memcpy(laneRecord.laneText, text.data(), text.size());
    if (!PmsMathod::SaveLane(&pack, &laneRecord) || FirstItem(pack, &op) != 577 || op != 4) __builtin_trap();

    pack.Clear();
    WEXLOR_DEFINE::_pms_new_park_info parkRecord{};
    parkRecord.parkGUID = park;
    _GUID created = GUID_NULL;
    {
        const QuietStderr quiet;  // the park's default group names are looked up
        created = PmsMathod::UpdateCreatePark(&pack, parkRecord);
    }
    if (created != park || FirstItem(pack, &op) != 575 || op != 2) __builtin_trap();
    NODESTORE_Reset();
    BASERT_JournalClear();
    return 0;
}

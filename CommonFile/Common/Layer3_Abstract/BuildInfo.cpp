/*
 * Packs the build's date and hour into one number and unpacks it, answers three switches, and
 * creates the configuration folder. The date functions read two text pointers that a test can
 * redirect, so their result follows whichever texts are set at the time of the call. The switches
 * and cached texts are plain globals used without a lock.
 */
#include "BuildInfo.h"

#include "SystemInfo.h"

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

namespace {

const char* g_buildDate = __DATE__;
const char* g_buildTime = __TIME__;

enum SwitchState : u32 { kUndecided = 0, kOn = 1, kOff = 2 };
u32 g_switches[3] = {kUndecided, kUndecided, kUndecided};

// The first call stores its answer through the reference, so later calls find kOff instead of
// kUndecided.
bool SwitchOn(u32& state) {
    if (state == kUndecided) {
        state = kOff;
        return false;
    }
    return state == kOn;
}

std::string g_cachedText1;
std::string g_cachedText2;

void FillCachedTexts() {}

std::string Cached(const std::string& text) {
    if (text.empty()) FillCachedTexts();
    return text;
}

}  // namespace

// Keeps the pointers without copying, so the caller's texts must outlive later GetBuildDate calls.
void SetBuildDateTextsForTest(const char* date, const char* time) {
    g_buildDate = date != nullptr ? date : __DATE__;
    g_buildTime = time != nullptr ? time : __TIME__;
}

u32 GetBuildDate() {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Eleven characters cover "Mmm dd yyyy" and two cover the hour, so the fixed offsets below
    // stay inside the texts.
    if (std::strlen(g_buildDate) < 11 || std::strlen(g_buildTime) < 2) return 0;
    u32 month = 0;
    for (u32 i = 0; i < 12; ++i)
        if (std::strncmp(g_buildDate, kMonths[i], 3) == 0) month = i + 1;
    if (month == 0) return 0;
    // A day below 10 is padded with a blank, which strtoul skips.
    const u32 day = static_cast<u32>(std::strtoul(g_buildDate + 4, nullptr, 10));
    const u32 year = static_cast<u32>(std::strtoul(g_buildDate + 7, nullptr, 10));
    const u32 hour = static_cast<u32>(std::strtoul(std::string(g_buildTime, 2).c_str(), nullptr, 10));
    // "Mar  5 2024" at 14 hours gives 2024, 3, 5 and 14, packed as 0x07E80CAE.
    return year << 16 | month << 10 | day << 5 | hour;
}

void ParseBuildDate(u32 packed, u32* year, u32* month, u32* day, u32* hour) {
    if (year != nullptr) *year = packed >> 16;
    if (month != nullptr) *month = (packed >> 10) & 31;
    if (day != nullptr) *day = (packed >> 5) & 31;
    if (hour != nullptr) *hour = packed & 31;
}

bool IsSwitch1On() { return SwitchOn(g_switches[0]); }
bool IsSwitch2On() { return SwitchOn(g_switches[1]); }
bool IsSwitch3On() { return SwitchOn(g_switches[2]); }

std::string GetCachedText1() { return Cached(g_cachedText1); }
std::string GetCachedText2() { return Cached(g_cachedText2); }

std::string GetConfigInfoPath() {
    // Asked with room to spare, so that a directory that does not fit 256
    // bytes is seen as such rather than cut.
    char dir[512] = {};
    const u32 length = GetExecutableDir(nullptr, dir, sizeof(dir));
    if (length == 0 || length > 255) return std::string();
    const std::string configInfo = std::string(dir, length) + "configInfo";
    // mkdir makes one level at a time, so the parent comes first.
    mkdir(configInfo.c_str(), 0777);
    const std::string config = configInfo + "/Config";
    mkdir(config.c_str(), 0777);
    return config + "/";
}

// The library's packed build date, three switches decided on first use,
// two cached texts and the configuration folder beside the executable.
#ifndef WEXLOR_BUILD_INFO_H
#define WEXLOR_BUILD_INFO_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <string>

// year << 16 | month << 10 | day << 5 | hour of the library's build; 0 when
// the compiler's month name is not one of the twelve.
WEXLOR_COMMON_API u32 GetBuildDate();
// Null outputs are skipped.
WEXLOR_COMMON_API void ParseBuildDate(u32 packed, u32* year, u32* month, u32* day, u32* hour);

// Undecided switches turn off on first use; nothing turns them on.
WEXLOR_COMMON_API bool IsSwitch1On();
WEXLOR_COMMON_API bool IsSwitch2On();
WEXLOR_COMMON_API bool IsSwitch3On();

// Copies of texts that nothing fills: the empty string.
WEXLOR_COMMON_API std::string GetCachedText1();
WEXLOR_COMMON_API std::string GetCachedText2();

// The executable's directory + "configInfo/Config/", both folders created
// (mode 0777 under the umask; an existing one is fine). "" and nothing
// created when the directory is unknown or does not fit 256 bytes.
WEXLOR_COMMON_API std::string GetConfigInfoPath();

// Test-only: the compiler's date ("Mmm dd yyyy") and time ("hh:mm:ss")
// texts GetBuildDate reads; null restores the build's own.
void SetBuildDateTextsForTest(const char* date, const char* time);

#endif

// libWexlor: the host's interface. A host registers its callback object,
// then, per package: WEXLOR_Begin, changes, WEXLOR_GetConfigData,
// WEXLOR_End; finally WEXLOR_Quit.
#ifndef WEXLOR_API_H
#define WEXLOR_API_H

#include "ConfigItem.h"
#include "Wexlor.h"
#include "WexlorInfoHelp.h"
#include "WexlorTypes.h"
#include "WexlorXmlConfig.h"

// ---- host callback ----
// Registers the host's callback object; always true.
WEXLOR_EXPORT bool WEXLOR_Initial(CWexlorInfoHelp* host);
// Drops the callback object.
WEXLOR_EXPORT void WEXLOR_Quit();

// ---- package lifecycle ----
// Opens a new, empty package (a package still open is replaced).
WEXLOR_EXPORT bool WEXLOR_Begin();
// Copies the open package into `out`; false, `out` unchanged, when none.
WEXLOR_EXPORT bool WEXLOR_GetConfigData(CWexlor& out);
// The serialized package, owned by the host until WEXLOR_End; null with
// length 0 for an empty package or when none is open.
WEXLOR_EXPORT const char* WEXLOR_GetConfigData(int& length);
// Frees `buffer` (from WEXLOR_GetConfigData, or null) and closes the package.
WEXLOR_EXPORT bool WEXLOR_End(const char* buffer);

// ---- GB28181 settings ----
WEXLOR_EXPORT void WEXLOR_SetGB28181XML(const tagXmlConfig& config);

#endif

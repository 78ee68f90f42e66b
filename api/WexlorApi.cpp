// The exported functions: each forwards to the manager method of its name.
#include "WexlorApi.h"

#include "WexlorManager.h"

bool WEXLOR_Initial(CWexlorInfoHelp* host) { return g_wexlorManager.Initial(host); }
void WEXLOR_Quit() { g_wexlorManager.Quit(); }

bool WEXLOR_Begin() { return g_wexlorManager.Begin(); }
bool WEXLOR_GetConfigData(CWexlor& out) { return g_wexlorManager.GetConfigData(out); }
const char* WEXLOR_GetConfigData(int& length) { return g_wexlorManager.GetConfigData(length); }
bool WEXLOR_End(const char* buffer) { return g_wexlorManager.End(buffer); }

void WEXLOR_SetGB28181XML(const tagXmlConfig& config) { g_wexlorManager.SetGB28181XML(config); }

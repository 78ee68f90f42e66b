// CWexlorManager: combination alarms (node-tree setters only).
#include "WexlorManager.h"

#include "CombinationAlarmMathod.h"

bool CWexlorManager::SetCombinationAlarmName(const _GUID& alarm, const char* name) {
    return Build(&CCombinationAlarmMathod::SetName, alarm, name);
}

bool CWexlorManager::SetCombinationAlarmFlag(const _GUID& alarm, bool flag) {
    return Build(&CCombinationAlarmMathod::SetFlag, alarm, flag);
}

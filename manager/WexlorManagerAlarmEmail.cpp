// CWexlorManager: alarm inputs and outputs of devices, e-mail recipients.
#include "WexlorManager.h"

#include "AlarmOutMathod.h"
#include "EmailMethod.h"
#include "SensorMathod.h"
#include "TypeCheck.h"

// No area is known here: a system type that links alarm inputs to an area
// is reported, and the input is created without a link.
_GUID CWexlorManager::CreateAlarmIn(const _GUID& device, u16 index) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID sensor = Created(CSensorMathod::Create(pack, device, CTypeCheck::NODE_ALARM_IN, index));
    if (sensor != GUID_NULL && m_property.LinkSensorToArea()) Report(kLineAlarmInWithoutArea);
    return sensor;
}

_GUID CWexlorManager::CreateAlarmOut(const _GUID& parent, u16 index) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return Created(CAlarmOutMathod::Create(pack, parent, CTypeCheck::NODE_ALARM_OUT, index));
}

bool CWexlorManager::SetAlarmInProperty(const _GUID& sensor, bool mode, bool flag) {
    return BuildNewOrStored(&CSensorMathod::SetPropertyInPack, &CSensorMathod::SetProperty, sensor, mode,
                            flag);
}

bool CWexlorManager::SetAlarmOutHoldingTime(const _GUID& output, u32 holdingTime) {
    return BuildNewOrStored(&CAlarmOutMathod::SetHoldingTimeInPack, &CAlarmOutMathod::SetHoldingTime, output,
                            holdingTime);
}

bool CWexlorManager::SetSensorName(const _GUID& sensor, const char* name) {
    return Build(&CSensorMathod::SetName, sensor, name);
}

bool CWexlorManager::SetAlarmOutName(const _GUID& output, const char* name) {
    return Build(&CAlarmOutMathod::SetName, output, name);
}

_GUID CWexlorManager::CreateEmail(const char* name, const char* address, const char* text, u32 value) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    return Created(CEmailMethod::Create(pack, name, address, text, value));
}

bool CWexlorManager::SetEmailProperty(const _GUID& recipient, const char* name, const char* address,
                                      const char* text) {
    return Build(&CEmailMethod::Modify, recipient, name, address, text);
}

bool CWexlorManager::DeleteEmail(const _GUID& recipient) { return Build(&CEmailMethod::Delete, recipient); }

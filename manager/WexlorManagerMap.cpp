// CWexlorManager: e-maps with their hot spots and hot areas, and alarm
// triggers.
#include "WexlorManager.h"

#include "AlarmTriggerMathod.h"
#include "EMapMathod.h"
#include "NodeRelationMathod.h"

bool CWexlorManager::CreateAlarmTrigger(const _GUID& firstNode, u32 firstValue, u32 secondValue,
                                        const _GUID& secondNode, const char* text) {
    CWexlor* pack = CheckPack();
    return pack != nullptr && AlarmTriggerMathod::Create(pack, firstNode, firstValue, secondValue, secondNode,
                                                         text) != GUID_NULL;
}

bool CWexlorManager::DeleteAlarmTrigger(const _GUID& trigger) {
    return Build(&AlarmTriggerMathod::Delete, trigger);
}

// The parent link is written also for a null parent.
_GUID CWexlorManager::CreateEMap(const char* name, u32 firstValue, const char* firstText,
                                 const char* secondText, const char* thirdText, u32 secondValue,
                                 u32 thirdValue, const _GUID& parent, const char* picture,
                                 u32 pictureLength) {
    CWexlor* pack = CheckPack();
    if (pack == nullptr) return GUID_NULL;
    const _GUID map = CEMapMathod::CreateEMap(pack, name, firstValue, firstText, secondText, thirdText,
                                              secondValue, thirdValue, picture, pictureLength);
    if (map != GUID_NULL) NodeRelationMathod::AddEMapToParent(pack, map, parent);
    return map;
}

bool CWexlorManager::SetEMapName(const _GUID& map, const char* name) {
    return Build(&CEMapMathod::SetEMapName, map, name);
}

bool CWexlorManager::SetEMapProperty(const _GUID& map, const char* secondText, const char* thirdText,
                                     u32 secondValue) {
    return Build(&CEMapMathod::SetEMapProperty, map, secondText, thirdText, secondValue);
}

bool CWexlorManager::DeleteEMap(const _GUID& map) { return Build(&CEMapMathod::DeleteEMap, map); }

bool CWexlorManager::SetParentEMap(const _GUID& map, const _GUID& parent) {
    return Build(&NodeRelationMathod::SetParentEMap, map, parent);
}

_GUID CWexlorManager::AddHotSpotOrArea(const _GUID& map, const char* name, const _GUID& target) {
    return Created(Build(0, &CEMapMathod::AddHotSpotOrArea, name, target, map));
}

bool CWexlorManager::SetHotSpotOrAreaProperty(const _GUID& item, const char* thirdText, u8 propertyByte,
                                              const char* firstText, const char* secondText,
                                              u32 propertyValue) {
    return BuildNewOrStored(&CEMapMathod::SetHotSpotOrAreaPropertyInPack,
                            &CEMapMathod::SetHotSpotOrAreaProperty, item, thirdText, propertyByte, firstText,
                            secondText, propertyValue);
}

bool CWexlorManager::AddHotSpotEvent(const _GUID& hotSpot, u32 eventType) {
    return Build(&CEMapMathod::AddHotSpotEvent, hotSpot, eventType);
}

bool CWexlorManager::DeleteHotSpotEvent(const _GUID& hotSpot, u32 eventType) {
    return Build(&CEMapMathod::DeleteHotSpotEvent, hotSpot, eventType);
}

bool CWexlorManager::SetHotSpotOrAreaName(const _GUID& item, const char* name) {
    return Build(&CEMapMathod::SetHotSpotOrAreaName, item, name);
}

bool CWexlorManager::DeleteHotSpotOrArea(const _GUID& item) {
    return Build(&CEMapMathod::DeleteHotSpotOrArea, item);
}

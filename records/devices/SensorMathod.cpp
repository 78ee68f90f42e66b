#include "SensorMathod.h"

#include "AlarmTriggerMathod.h"
#include "EMapMathod.h"
#include "NodeRelationMathod.h"

#include <cstdio>

namespace CSensorMathod {

namespace {

auto property(bool mode, bool flag) {
    return [=](SensorRecord& r) {
        r.propertyMode = mode ? 1 : 2;
        r.propertyFlag = flag ? 1 : 0;
        return true;
    };
}

// Both deletes: they differ only in the report of a null node and in the
// area link they remove.
bool deleteSensor(CWexlor* pack, CLocalNode* sensor, const _GUID& area, int nullNodeLine) {
    return kFamily.Delete(
        pack, sensor,
        [pack, &area](CLocalNode* node) {
            NodeRelationMathod::RemoveFromGivenArea(pack, node, area);
            NodeRelationMathod::RemoveParentServerLinks(pack, node);
            AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, node->GetGUID());
            NodeRelationMathod::RemoveScheduleLinks(pack, node);
            CEMapMathod::DeleteTargetHotSpots(pack, node->GetGUID());
        },
        ReportSite{"SensorMathod", nullNodeLine});
}

}  // namespace

_GUID Create(CWexlor* pack, const _GUID& device, u32 nodeType, u16 index) {
    return kFamily.CreateChild(pack, device, index, [&](SensorRecord& r) {
        std::snprintf(r.name, sizeof(r.name), "Sensor%d", index + 1);
        r.deviceGUID = device;
        r.nodeType = nodeType;
        r.index = index;
    });
}

bool SetName(CWexlor* pack, const _GUID& sensor, const char* name) {
    return kFamily.Stored(pack, sensor, 0, ConfigMathod::RequiredText(&SensorRecord::name, name));
}

bool SetProperty(CWexlor* pack, const _GUID& sensor, bool mode, bool flag) {
    return kFamily.Stored(pack, sensor, 0, property(mode, flag));
}

bool SetPropertyInPack(CWexlor* pack, const _GUID& sensor, bool mode, bool flag) {
    return kFamily.InPack(pack, sensor, property(mode, flag));
}

bool Delete(CWexlor* pack, CLocalNode* sensor) {
    return deleteSensor(pack, sensor, GUID_NULL, kLineDeleteNullNode);
}

bool DeleteInArea(CWexlor* pack, CLocalNode* sensor, _GUID area) {
    return deleteSensor(pack, sensor, area, kLineDeleteInAreaNullNode);
}

}  // namespace CSensorMathod

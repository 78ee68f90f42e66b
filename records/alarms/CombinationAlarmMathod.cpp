#include "CombinationAlarmMathod.h"

#include "AlarmTriggerMathod.h"
#include "NodeRelationMathod.h"

#include <cstdio>

namespace CCombinationAlarmMathod {

_GUID Create(CWexlor* pack, const _GUID& device, u32 alarmValue, u8 index) {
    return kFamily.CreateChild(pack, device, index, [&](CombinationAlarmRecord& r) {
        r.index = index;
        std::snprintf(r.name, sizeof(r.name), "CombinationAlarm%02d", index + 1);
        r.deviceGUID = device;
        r.alarmValue = alarmValue;
    });
}

bool SetName(CWexlor* pack, const _GUID& alarm, const char* name) {
    return kFamily.Stored(pack, alarm, 0, ConfigMathod::RequiredText(&CombinationAlarmRecord::name, name));
}

bool SetFlag(CWexlor* pack, const _GUID& alarm, bool flag) {
    return kFamily.Stored(pack, alarm, 0, ConfigMathod::FieldValue(&CombinationAlarmRecord::flag, flag));
}

bool Delete(CWexlor* pack, CLocalNode* alarm) {
    return kFamily.Delete(
        pack, alarm,
        [pack](CLocalNode* node) {
            AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, node->GetGUID());
            NodeRelationMathod::RemoveScheduleLinks(pack, node);
        },
        ReportSite{"CombinationAlarmMathod", kLineNullNode});
}

}  // namespace CCombinationAlarmMathod

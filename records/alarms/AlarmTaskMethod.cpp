#include "AlarmTaskMethod.h"

#include "AlarmTriggerMathod.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "MemberItems.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"

using CAlarmTaskMethod::kFamily;
using ConfigMathod::FieldValue;
using ConfigMathod::TextOrEmpty;
using MemberItems::GuidOrNull;

namespace {

void fillMember(AlarmTaskMemberRecord& r, const _GUID& channel, const _GUID& task, u32) {
    r.channelGUID = channel;
    r.taskGUID = task;
}

constexpr MemberItems::Members<AlarmTaskMemberRecord> kMembers{ITEM_TYPE_ALARM_TASK_MEMBER,
                                                               &CLocalNode::GetAlarmTaskMembers, fillMember};

// The fields both creates write; `fill` adds the form's own.
template <class Fill>
_GUID create(CWexlor* pack, const char* name, const char* description, u32 alarmType, const _GUID* schedule,
             Fill fill) {
    return kFamily.Create(pack, CreateTimeGUID, [&](AlarmTaskRecord& r) {
        ConfigMathod::NameOrDefault<CAlarmTaskIterator>(r.name, name, "AlarmTask_%u");
        r.scheduleGUID = GuidOrNull(schedule);
        ConfigMathod::CopyText(r.description, description);
        r.alarmType = alarmType;
        fill(r);
    });
}

}  // namespace

_GUID CAlarmTaskMethod::Create(CWexlor* pack, const char* name, const char* description, u32 alarmType,
                               const _GUID* schedule, u32 triggerTime) {
    return create(pack, name, description, alarmType, schedule,
                  [&](AlarmTaskRecord& r) { r.triggerTime = triggerTime; });
}

_GUID CAlarmTaskMethod::Create(CWexlor* pack, const char* name, const char* description, u32 alarmType,
                               const _GUID* schedule, u32 targetType, int maxCount) {
    return create(pack, name, description, alarmType, schedule, [&](AlarmTaskRecord& r) {
        r.targetType = targetType;
        r.maxCount = maxCount;
    });
}

bool CAlarmTaskMethod::SetName(CWexlor* pack, const _GUID& task, const char* text) {
    return kFamily.Stored(pack, task, AlarmTaskFieldMask::kName, TextOrEmpty(&AlarmTaskRecord::name, text));
}

bool CAlarmTaskMethod::SetDescription(CWexlor* pack, const _GUID& task, const char* text) {
    return kFamily.Stored(pack, task, AlarmTaskFieldMask::kDescription,
                          TextOrEmpty(&AlarmTaskRecord::description, text));
}

bool CAlarmTaskMethod::SetAlarmType(CWexlor* pack, const _GUID& task, u32 value) {
    return kFamily.Stored(pack, task, AlarmTaskFieldMask::kAlarmType,
                          FieldValue(&AlarmTaskRecord::alarmType, value));
}

bool CAlarmTaskMethod::SetTriggerTime(CWexlor* pack, const _GUID& task, u32 value) {
    return kFamily.Stored(pack, task, AlarmTaskFieldMask::kTriggerTime,
                          FieldValue(&AlarmTaskRecord::triggerTime, value));
}

bool CAlarmTaskMethod::SetTargetType(CWexlor* pack, const _GUID& task, u32 value) {
    return kFamily.Stored(pack, task, AlarmTaskFieldMask::kTargetType,
                          FieldValue(&AlarmTaskRecord::targetType, value));
}

bool CAlarmTaskMethod::SetMaxCount(CWexlor* pack, const _GUID& task, int value) {
    return kFamily.Stored(pack, task, AlarmTaskFieldMask::kMaxCount,
                          FieldValue(&AlarmTaskRecord::maxCount, value));
}

bool CAlarmTaskMethod::SetScheduleID(CWexlor* pack, const _GUID& task, const _GUID* schedule) {
    return kFamily.Stored(pack, task, AlarmTaskFieldMask::kSchedule,
                          FieldValue(&AlarmTaskRecord::scheduleGUID, GuidOrNull(schedule)));
}

bool CAlarmTaskMethod::Delete(CWexlor* pack, const _GUID& task) {
    return kFamily.DeleteGuid(pack, task, [pack](CLocalNode* node) {
        NodeRelationMathod::RemoveScheduleLinks(pack, node);
        AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, node->GetGUID());
        kMembers.RemoveEntries(pack, node, nullptr);
    });
}

bool CAlarmTaskMethod::AddMember(CWexlor* pack, const _GUID& task, const _GUID& channel) {
    return kMembers.Add<CChannelIterator>(pack, task, channel, 0);
}

bool CAlarmTaskMethod::RemoveMember(CWexlor* pack, const _GUID& task, const _GUID& channel) {
    return kMembers.Remove<CAlarmTaskIterator>(pack, task, channel);
}

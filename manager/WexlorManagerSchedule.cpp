// CWexlorManager: schedules and their sections, record schedules, schedules
// by alarm and task type, time-section rates. Apart from the record
// schedule of a new node, everything here works on the node tree.
#include "WexlorManager.h"

#include "ChannelMathod.h"
#include "NodeRelationMathod.h"
#include "ReportSite.h"
#include "ScheduleMathod.h"
#include "TimeSecRateMathod.h"

namespace {

// The record schedule of a node created in the package: added with the
// node's type from the package (a null schedule is reported and linked);
// no link for a node the package does not type.
bool recordScheduleOfNewNode(CWexlor* pack, const _GUID& node, const _GUID& schedule,
                             CWexlorManager* manager) {
    if (schedule == GUID_NULL)
        ReportSite{"WexlorManager", CWexlorManager::kLineNullRecordScheduleOfNewNode}.Report();
    const u32 nodeType = manager->GetNewNodeType(pack, node);
    return nodeType != 0 && CChannelMathod::AddRecordSchedule(pack, node, schedule, nodeType);
}

// The builders of one kind of schedule by type: alarm or task types.
struct TypeScheduleBuilders {
    bool (*set)(CWexlor*, const _GUID&, const _GUID&, u32);
    bool (*remove)(CWexlor*, const _GUID&, u32);
};
const TypeScheduleBuilders kAlarmTypeSchedules{&NodeRelationMathod::SetAlarmTypeSchedule,
                                               &NodeRelationMathod::RemoveAlarmTypeSchedule};
const TypeScheduleBuilders kTaskTypeSchedules{&NodeRelationMathod::SetTaskTypeSchedule,
                                              &NodeRelationMathod::RemoveTaskTypeSchedule};

// The node's schedule of one type set, or removed for the null schedule;
// both GUIDs are taken by value.
bool typeSchedule(CWexlor* pack, _GUID node, _GUID schedule, u32 type, const TypeScheduleBuilders* builders) {
    return schedule == GUID_NULL ? builders->remove(pack, node, type)
                                 : builders->set(pack, node, schedule, type);
}

}  // namespace

_GUID CWexlorManager::CreateSchedule(const char* name, const SCHE_TIME_SECTION* sections, int count) {
    return Created(Build(0, &ScheduleMathod::Create, name, sections, count));
}

bool CWexlorManager::DeleteSchedule(const _GUID& schedule) {
    return Build(&ScheduleMathod::Delete, schedule);
}

bool CWexlorManager::SetScheduleName(const _GUID& schedule, const char* name) {
    return Build(&ScheduleMathod::SetName, schedule, name);
}

bool CWexlorManager::SetScheduleTimeSect(const _GUID& schedule, const SCHE_TIME_SECTION* sections,
                                         int count) {
    return Build(&ScheduleMathod::SetTimeSections, schedule, sections, count);
}

bool CWexlorManager::SetRecordSchedule(const _GUID& node, const _GUID& schedule) {
    if (IsNewNode(node)) return Build(&recordScheduleOfNewNode, node, schedule, this);
    return schedule == GUID_NULL ? Build(&CChannelMathod::RemoveRecordSchedule, node)
                                 : Build(&CChannelMathod::SetRecordSchedule, node, schedule);
}

_GUID CWexlorManager::CreateTimeSecRate(const char* name, const char* text) {
    return Created(Build(0, &TimeSecRateMathod::Create, name, text));
}

bool CWexlorManager::DeleteTimeSecRate(const _GUID& rate) { return Build(&TimeSecRateMathod::Delete, rate); }

bool CWexlorManager::ModifyTimeSecRate(const _GUID& rate, const char* name, const char* text) {
    return Build(&TimeSecRateMathod::Modify, rate, name, text);
}

bool CWexlorManager::SetAlarmTypeSchedule(const _GUID& node, const _GUID& schedule, unsigned int alarmType) {
    return Build(&typeSchedule, node, schedule, alarmType, &kAlarmTypeSchedules);
}

bool CWexlorManager::SetTaskTypeSchedule(const _GUID& node, const _GUID& schedule, unsigned int taskType) {
    return Build(&typeSchedule, node, schedule, taskType, &kTaskTypeSchedules);
}

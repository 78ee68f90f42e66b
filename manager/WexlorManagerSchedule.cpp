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

}  // namespace

_GUID CWexlorManager::CreateSchedule(const char* name, const SCHE_TIME_SECTION* sections, int count) {
    CWexlor* pack = CheckPack();
    return pack == nullptr ? GUID_NULL : Created(ScheduleMathod::Create(pack, name, sections, count));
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
    CWexlor* pack = CheckPack();
    return pack == nullptr ? GUID_NULL : Created(TimeSecRateMathod::Create(pack, name, text));
}

bool CWexlorManager::DeleteTimeSecRate(const _GUID& rate) { return Build(&TimeSecRateMathod::Delete, rate); }

bool CWexlorManager::ModifyTimeSecRate(const _GUID& rate, const char* name, const char* text) {
    return Build(&TimeSecRateMathod::Modify, rate, name, text);
}

// A null schedule removes the node's schedule of that type.
bool CWexlorManager::SetAlarmTypeSchedule(const _GUID& node, const _GUID& schedule, unsigned int alarmType) {
    const _GUID nodeCopy = node;
    const _GUID scheduleCopy = schedule;
    return scheduleCopy == GUID_NULL
               ? Build(&NodeRelationMathod::RemoveAlarmTypeSchedule, nodeCopy, alarmType)
               : Build(&NodeRelationMathod::SetAlarmTypeSchedule, nodeCopy, scheduleCopy, alarmType);
}

bool CWexlorManager::SetTaskTypeSchedule(const _GUID& node, const _GUID& schedule, unsigned int taskType) {
    const _GUID nodeCopy = node;
    const _GUID scheduleCopy = schedule;
    return scheduleCopy == GUID_NULL
               ? Build(&NodeRelationMathod::RemoveTaskTypeSchedule, nodeCopy, taskType)
               : Build(&NodeRelationMathod::SetTaskTypeSchedule, nodeCopy, scheduleCopy, taskType);
}

#include "ScheduleMathod.h"

#include "AccountStore.h"
#include "AlarmTaskMethod.h"
#include "DeviceTree.h"
#include "NodeRelationMathod.h"
#include "SystemCall.h"
#include "Timetable.h"
#include "TimetableRead.h"
#include "TypeCheck.h"

#include <list>
#include <map>

namespace ScheduleMathod {

namespace {

// The record that stands for all sections of a schedule.
ScheduleTimeSectionRecord sectionsOf(const _GUID& schedule) {
    return ConfigMathod::MakeRecord<ScheduleTimeSectionRecord>(
        [&](ScheduleTimeSectionRecord& r) { r.scheduleGUID = schedule; });
}

void removeSections(CWexlor* pack, const _GUID& schedule) {
    const ScheduleTimeSectionRecord all = sectionsOf(schedule);
    ConfigMathod::Append(pack, &all, ITEM_TYPE_TIME_SECTION, ITEM_OP_DELETE);
}

// The node's links of one schedule kind (alarm or task type) that name
// `schedule`, in ascending type, added to `links`.
void typeLinksTo(const CLocalNode* node, const _GUID& schedule,
                 void (CLocalNode::*getAll)(std::map<u32, _GUID>&) const,
                 std::list<TypeScheduleLinkRecord>& links) {
    std::map<u32, _GUID> schedules;
    (node->*getAll)(schedules);
    for (const auto& entry : schedules) {
        if (entry.second != schedule) continue;
        links.push_back(ConfigMathod::MakeRecord<TypeScheduleLinkRecord>([&](TypeScheduleLinkRecord& r) {
            r.nodeGUID = node->GetGUID();
            r.nodeType = node->GetNodeType();
            r.scheduleGUID = schedule;
            r.scheduleType = entry.first;
        }));
    }
}

// The links of the tree's nodes to `schedule`: alarm-type (540), record (771)
// and task-type (539) links, each kind as one removal item.
void removeNodeLinks(CWexlor* pack, const _GUID& schedule) {
    std::list<TypeScheduleLinkRecord> alarmLinks;
    std::list<NodeLinkRecord> recordLinks;
    std::list<TypeScheduleLinkRecord> taskLinks;
    for (CAllNodeIterator it; it.HasNext();) {
        const CLocalNode* node = it.GetNext();
        _GUID recordSchedule = GUID_NULL;
        if (node->GetRecordScheduleGUID(&recordSchedule) && recordSchedule == schedule)
            recordLinks.push_back(NodeRelationMathod::MakeLink(node->GetGUID(), node->GetNodeType(), schedule,
                                                               CTypeCheck::NODE_RECORD_SCHEDULE));
        typeLinksTo(node, schedule, &CLocalNode::GetAlarmTypeSchedules, alarmLinks);
        typeLinksTo(node, schedule, &CLocalNode::GetTaskTypeSchedules, taskLinks);
    }
    ConfigMathod::AppendList(pack, &alarmLinks, ITEM_TYPE_LINK_ALARM_SCHEDULE, ITEM_OP_DELETE);
    ConfigMathod::AppendList(pack, &recordLinks, ITEM_TYPE_LINK_RECORD_SCHEDULE, ITEM_OP_DELETE);
    ConfigMathod::AppendList(pack, &taskLinks, ITEM_TYPE_LINK_TASK_SCHEDULE, ITEM_OP_DELETE);
}

// Alarm tasks on `schedule` lose it (557 op 4, mask exactly the schedule bit).
void clearTaskSchedules(CWexlor* pack, const _GUID& schedule) {
    for (CAlarmTaskIterator it; it.HasNext();) {
        const CLocalNode* task = it.GetNext();
        if (task->GetScheduleGUID() != schedule) continue;
        AlarmTaskRecord record;
        if (!CAlarmTaskMethod::kFamily.ReadStored(task->GetGUID(), &record)) continue;
        ConfigMathod::PutField(record, &AlarmTaskRecord::scheduleGUID, GUID_NULL);
        ConfigMathod::PutField(record, &AlarmTaskRecord::fieldMask, AlarmTaskFieldMask::kSchedule);
        ConfigMathod::Append(pack, &record, ITEM_TYPE_ALARM_TASK, ITEM_OP_MODIFY);
    }
}

// Users on `schedule` lose their user-schedule link (one 522 op 3 each).
void removeUserSchedules(CWexlor* pack, const _GUID& schedule) {
    for (CAllUserIterator it; it.HasUser();) {
        const CUserNode* user = it.GetNext();
        if (user == nullptr || !user->HasSchedule()) continue;
        _GUID stored = GUID_NULL;
        if (!user->GetScheduleGUID(&stored) || stored != schedule) continue;
        NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_DELETE, user->GetGUID(),
                                       CTypeCheck::NODE_USER, schedule, CTypeCheck::NODE_SCHEDULE);
    }
}

// The stored schedule's sections and record as delete items.
void removeSchedule(CWexlor* pack, const ScheduleRecord& stored) {
    removeSections(pack, stored.guid);
    ConfigMathod::Append(pack, &stored, ITEM_TYPE_SCHEDULE, ITEM_OP_DELETE);
}

}  // namespace

bool GetExisting(const _GUID& schedule, ScheduleRecord* out) {
    return ReadTimetableRecord<ScheduleRecord, CSchItemIterator>(schedule, out);
}

_GUID Create(CWexlor* pack, const char* name, const SCHE_TIME_SECTION* sections, int count) {
    const _GUID schedule = kFamily.Create(pack, CreateTimeGUID,
                                          [&](ScheduleRecord& r) { ConfigMathod::CopyText(r.name, name); });
    if (schedule != GUID_NULL) AddTimeSections(pack, schedule, sections, count);
    return schedule;
}

bool AddTimeSections(CWexlor* pack, const _GUID& schedule, const SCHE_TIME_SECTION* sections, int count) {
    if (pack == nullptr) return false;
    if (sections == nullptr || count < 1) return true;
    const int taken = count < kMaxSections ? count : kMaxSections;
    std::list<ScheduleTimeSectionRecord> records;
    for (int i = 0; i < taken; ++i) {
        ScheduleTimeSectionRecord record = sectionsOf(schedule);
        record.kind = static_cast<u8>(sections[i].kind & 0xFF);
        ConfigMathod::PutField(record, &ScheduleTimeSectionRecord::startTime, sections[i].startTime);
        ConfigMathod::PutField(record, &ScheduleTimeSectionRecord::endTime, sections[i].endTime);
        records.push_back(record);
    }
    ConfigMathod::AppendList(pack, &records, ITEM_TYPE_TIME_SECTION, ITEM_OP_CREATE);
    return true;
}

bool SetName(CWexlor* pack, const _GUID& schedule, const char* name) {
    ScheduleRecord record;
    if (pack == nullptr || name == nullptr || !GetExisting(schedule, &record)) return false;
    ConfigMathod::CopyText(record.name, name);
    return ConfigMathod::Append(pack, &record, ITEM_TYPE_SCHEDULE, ITEM_OP_MODIFY);
}

bool SetTimeSections(CWexlor* pack, const _GUID& schedule, const SCHE_TIME_SECTION* sections, int count) {
    ScheduleRecord record;
    if (pack == nullptr || !GetExisting(schedule, &record)) return false;
    removeSections(pack, record.guid);
    return AddTimeSections(pack, record.guid, sections, count);
}

bool DeleteNoCleanup(CWexlor* pack, const _GUID& schedule) {
    ScheduleRecord record;
    if (pack == nullptr || !GetExisting(schedule, &record)) return false;
    removeSchedule(pack, record);
    return true;
}

bool Delete(CWexlor* pack, const _GUID& schedule) {
    ScheduleRecord record;
    if (pack == nullptr || !GetExisting(schedule, &record)) return false;
    removeNodeLinks(pack, record.guid);
    removeSchedule(pack, record);
    clearTaskSchedules(pack, record.guid);
    removeUserSchedules(pack, record.guid);
    return true;
}

}  // namespace ScheduleMathod

#include "NodeRelationMathod.h"

#include "AccountStore.h"
#include "AlarmTriggerMathod.h"
#include "ConfigMathod.h"
#include "DeviceTree.h"
#include "EMapMathod.h"
#include "FloorPlans.h"
#include "TypeCheck.h"
#include "UserRightMathod.h"

#include <list>
#include <map>

namespace {

// Every user group holding a right on `parent` gets the same right on `area`.
void copyParentRights(CWexlor* pack, const _GUID& parent, const _GUID& area) {
    CAreaIterator parentArea(parent);
    if (parentArea.At() == nullptr) return;
    CAllUserGroupIterator groups;
    while (groups.HasUser()) {
        CUserNode* group = groups.GetNext();
        const std::map<_GUID, u64> rights = group->GetRightMap();
        auto it = rights.find(parent);
        if (it != rights.end()) UserRightMathod::AddRight(pack, group->GetGUID(), area, it->second);
    }
}

// {area, its link type (131 for the top level), node, its link type} as a
// removal; false when a non-null area is not in the tree.
bool removeAreaLink(CWexlor* pack, const CLocalNode* node, const _GUID& area) {
    u32 areaType = CTypeCheck::NODE_AREA;
    if (area != GUID_NULL) {
        CAreaIterator it(area);
        if (it.At() == nullptr) return false;
        areaType = it->GetLinkNodeType();
    }
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_DELETE, area, areaType,
                                          node->GetGUID(), node->GetLinkNodeType());
}

TypeScheduleLinkRecord scheduleLink(const CLocalNode* node, const _GUID& schedule, u32 type) {
    return ConfigMathod::MakeRecord<TypeScheduleLinkRecord>([&](TypeScheduleLinkRecord& r) {
        r.nodeGUID = node->GetGUID();
        r.nodeType = node->GetLinkNodeType();
        r.scheduleGUID = schedule;
        r.scheduleType = type;
    });
}

// The node's stored schedules of one kind as one removal item.
void removeTypeSchedules(CWexlor* pack, const CLocalNode* node, ConfigItemType itemType,
                         void (CLocalNode::*getAll)(std::map<u32, _GUID>&) const) {
    std::map<u32, _GUID> schedules;
    (node->*getAll)(schedules);
    std::list<TypeScheduleLinkRecord> links;
    for (const auto& entry : schedules) links.push_back(scheduleLink(node, entry.second, entry.first));
    ConfigMathod::AppendList(pack, &links, itemType, ITEM_OP_DELETE);
}

// Removes and sets one schedule-type link: the alarm-type (540) and task-type
// (539) operations differ only in these.
struct ScheduleKind {
    ConfigItemType itemType;
    bool (CLocalNode::*getOne)(u32, _GUID*) const;
};
const ScheduleKind kAlarmSchedules{ITEM_TYPE_LINK_ALARM_SCHEDULE, &CLocalNode::GetAlarmTypeSchedule};
const ScheduleKind kTaskSchedules{ITEM_TYPE_LINK_TASK_SCHEDULE, &CLocalNode::GetTaskTypeSchedule};

// The node's stored schedule of one alarm or task type: true and *out set
// when it has a non-null one.
bool storedTypeSchedule(const ScheduleKind& kind, const CLocalNode* node, u32 type, _GUID* out) {
    return (node->*kind.getOne)(type, out) && *out != GUID_NULL;
}

bool removeTypeSchedule(CWexlor* pack, const ScheduleKind& kind, const _GUID& guid, u32 type) {
    COneNodeIterator it(guid);
    CLocalNode* node = it.At();
    if (pack == nullptr || node == nullptr) return false;
    _GUID schedule = GUID_NULL;
    if (storedTypeSchedule(kind, node, type, &schedule)) {
        TypeScheduleLinkRecord link = scheduleLink(node, schedule, type);
        ConfigMathod::Append(pack, &link, kind.itemType, ITEM_OP_DELETE);
    }
    return true;
}

bool setTypeSchedule(CWexlor* pack, const ScheduleKind& kind, const _GUID& guid, const _GUID& schedule,
                     u32 type) {
    COneNodeIterator it(guid);
    CLocalNode* node = it.At();
    if (pack == nullptr || node == nullptr) return false;
    _GUID stored = GUID_NULL;
    const bool hasOld = storedTypeSchedule(kind, node, type, &stored);
    const TypeScheduleLinkRecord old = scheduleLink(node, stored, type);
    return ConfigMathod::ReplaceLink(pack, kind.itemType, hasOld ? &old : nullptr,
                                     scheduleLink(node, schedule, type));
}

// Group parents: channel groups (133) and alarm-output groups (161) differ
// only in their iterator, node type and item type.
template <class GroupIterator>
bool removeGroupParent(CWexlor* pack, const _GUID& group, u32 groupType) {
    GroupIterator it(group);
    CLocalNode* node = it.At();
    _GUID parent = GUID_NULL;
    if (pack == nullptr || node == nullptr || !node->GetAreaGUID(&parent)) return false;
    if (parent != GUID_NULL) {
        GroupIterator parentIt(parent);
        if (parentIt.At() == nullptr) return false;
    }
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_DELETE, parent, groupType,
                                          group, groupType);
}

template <class GroupIterator>
bool setGroupParent(CWexlor* pack, const _GUID& group, const _GUID& parent, u32 groupType) {
    GroupIterator it(group);
    if (pack == nullptr || it.At() == nullptr) return false;
    // The new parent is checked before the old link is removed.
    if (parent != GUID_NULL) {
        GroupIterator parentIt(parent);
        if (parentIt.At() == nullptr) return false;
    }
    removeGroupParent<GroupIterator>(pack, group, groupType);
    return NodeRelationMathod::AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE, parent, groupType,
                                          group, groupType);
}

}  // namespace

u32 GetEMapNodeType() { return CTypeCheck::NODE_EMAP; }

bool NodeRelationMathod::AppendLink(CWexlor* pack, ConfigItemType type, u32 op, const _GUID& first,
                                    u32 firstType, const _GUID& second, u32 secondType,
                                    const _GUID& headerGuid) {
    if (pack == nullptr) return false;
    const NodeLinkRecord link = MakeLink(first, firstType, second, secondType);
    ConfigMathod::Append(pack, &link, type, op, headerGuid);
    return true;
}

NodeLinkRecord NodeRelationMathod::MakeLink(const _GUID& first, u32 firstType, const _GUID& second,
                                            u32 secondType) {
    return ConfigMathod::MakeRecord<NodeLinkRecord>([&](NodeLinkRecord& r) {
        r.firstGUID = first;
        r.firstType = firstType;
        r.secondGUID = second;
        r.secondType = secondType;
    });
}

// ---- areas ----

bool NodeRelationMathod::AreaExists(CWexlor* pack, const _GUID& area) {
    if (area == GUID_NULL) return true;
    CAreaIterator it(area);
    if (it.At() != nullptr) return true;
    bool deleted = false;
    return pack != nullptr && pack->FindRecord(ITEM_TYPE_AREA, area, sizeof(_GUID), &deleted) != nullptr &&
           !deleted;
}

bool NodeRelationMathod::AddToArea(CWexlor* pack, const _GUID& area, const _GUID& node, u32 nodeType) {
    if (!AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE, area, CTypeCheck::NODE_AREA, node,
                    nodeType))
        return false;
    if (nodeType == CTypeCheck::NODE_AREA) copyParentRights(pack, area, node);
    return true;
}

bool NodeRelationMathod::MoveToArea(CWexlor* pack, const _GUID& node, const _GUID& area) {
    COneNodeIterator it(node);
    if (it.At() == nullptr) return false;
    return MoveNodeToArea(pack, it.At(), area);
}

bool NodeRelationMathod::MoveNodeToArea(CWexlor* pack, CLocalNode* node, const _GUID& area) {
    if (pack == nullptr || node == nullptr) return false;
    // The target is checked before the old link is removed.
    if (!AreaExists(pack, area)) return false;
    CAreaIterator target(area);
    const u32 areaType = target.At() != nullptr ? target->GetLinkNodeType() : CTypeCheck::NODE_AREA;
    RemoveFromArea(pack, node);
    AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE, area, areaType, node->GetGUID(),
               node->GetLinkNodeType());
    if (node->GetNodeType() == CTypeCheck::NODE_AREA) copyParentRights(pack, area, node->GetGUID());
    return true;
}

bool NodeRelationMathod::RemoveFromArea(CWexlor* pack, CLocalNode* node) {
    if (pack == nullptr || node == nullptr) return false;
    _GUID area = GUID_NULL;
    if (!node->GetAreaGUID(&area)) return false;
    return removeAreaLink(pack, node, area);
}

bool NodeRelationMathod::RemoveFromGivenArea(CWexlor* pack, CLocalNode* node, const _GUID& area) {
    if (area == GUID_NULL) return RemoveFromArea(pack, node);
    if (pack == nullptr || node == nullptr) return false;
    return removeAreaLink(pack, node, area);
}

bool NodeRelationMathod::DeleteAreaRelation(CWexlor* pack, const _GUID& node) {
    COneNodeIterator it(node);
    CLocalNode* found = it.At();
    if (pack == nullptr || found == nullptr) return false;
    if (CTypeCheck::IsAnalogChannel(found->GetNodeType())) {
        AlarmTriggerMathod::DeleteNodeAlarmsAndTriggers(pack, node);
        CEMapMathod::DeleteTargetHotSpots(pack, node);
    }
    return RemoveFromArea(pack, found);
}

// ---- servers and storage ----

bool NodeRelationMathod::AddToServer(CWexlor* pack, const _GUID& server, u32 serverType, const _GUID& node,
                                     u32 nodeType) {
    return AppendLink(pack, ITEM_TYPE_LINK_OWNER, ITEM_OP_CREATE, server, serverType, node, nodeType);
}

bool NodeRelationMathod::WriteServerLink(CWexlor* pack, CLocalNode* server, CLocalNode* node, u32 op,
                                         bool serverGuidInHeader) {
    if (server == nullptr || node == nullptr) return false;
    return AppendLink(pack, ITEM_TYPE_LINK_OWNER, op, server->GetGUID(), server->GetNodeType(),
                      node->GetGUID(), node->GetLinkNodeType(),
                      serverGuidInHeader ? server->GetGUID() : GUID_NULL);
}

bool NodeRelationMathod::CreateServerRelation(CWexlor* pack, const _GUID& server, const _GUID& node) {
    COneNodeIterator serverIt(server), nodeIt(node);
    if (serverIt.At() == nullptr || nodeIt.At() == nullptr) return false;
    return WriteServerLink(pack, serverIt.At(), nodeIt.At(), ITEM_OP_CREATE, false);
}

bool NodeRelationMathod::MoveToServer(CWexlor* pack, const _GUID& server, const _GUID& node) {
    COneNodeIterator serverIt(server), nodeIt(node);
    CLocalNode* newServer = serverIt.At();
    CLocalNode* target = nodeIt.At();
    if (pack == nullptr || newServer == nullptr || target == nullptr) return false;
    CParentServerIterator owners(node);
    while (owners.HasNext()) {
        CLocalNode* old = owners.GetNext();
        if (old->GetNodeType() != newServer->GetNodeType()) continue;
        RemoveStorageLinkOnMove(pack, target, old);
        WriteServerLink(pack, old, target, ITEM_OP_DELETE, false);
        WriteServerLink(pack, old, target, ITEM_OP_DELETE, true);
        break;
    }
    WriteServerLink(pack, newServer, target, ITEM_OP_CREATE, true);
    WriteServerLink(pack, newServer, target, ITEM_OP_CREATE, false);
    return true;
}

bool NodeRelationMathod::DeleteServerRelation(CWexlor* pack, const _GUID& server, const _GUID& node) {
    COneNodeIterator serverIt(server), nodeIt(node);
    if (pack == nullptr || serverIt.At() == nullptr || nodeIt.At() == nullptr) return false;
    RemoveStorageLinkOnMove(pack, nodeIt.At(), serverIt.At());
    return WriteServerLink(pack, serverIt.At(), nodeIt.At(), ITEM_OP_DELETE, false);
}

bool NodeRelationMathod::RemoveStorageLinkOnMove(CWexlor* pack, CLocalNode* node, CLocalNode* server) {
    if (pack == nullptr || node == nullptr || server == nullptr) return false;
    if (!CTypeCheck::IsAnalogChannel(node->GetNodeType()) ||
        !CTypeCheck::IsStorageServerType(server->GetNodeType()))
        return false;
    _GUID storage = GUID_NULL;
    node->GetStorageGUID(&storage);
    if (storage != GUID_NULL) WriteStorageLink(pack, GUID_NULL, node->GetGUID(), storage, ITEM_OP_DELETE);
    return true;
}

bool NodeRelationMathod::RemoveParentServerLinks(CWexlor* pack, CLocalNode* node) {
    if (pack == nullptr || node == nullptr) return false;
    ConfigMathod::ForEachNode<CParentServerIterator>(node->GetGUID(), [&](CLocalNode* owner) {
        WriteServerLink(pack, owner, node, ITEM_OP_DELETE, false);
    });
    return true;
}

bool NodeRelationMathod::WriteStorageLink(CWexlor* pack, const _GUID& reserved, const _GUID& channel,
                                          const _GUID& storage, u32 op) {
    return ConfigMathod::AppendNew<ChannelStorageLinkRecord>(pack, ITEM_TYPE_LINK_STORAGE, op,
                                                             [&](ChannelStorageLinkRecord& r) {
                                                                 r.reservedGUID = reserved;
                                                                 r.channelGUID = channel;
                                                                 r.storageGUID = storage;
                                                             });
}

// ---- e-maps and hot spots ----

bool NodeRelationMathod::AddEMapToParent(CWexlor* pack, const _GUID& eMap, const _GUID& parent) {
    return AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE, parent, CTypeCheck::NODE_EMAP, eMap,
                      CTypeCheck::NODE_EMAP);
}

bool NodeRelationMathod::SetParentEMap(CWexlor* pack, const _GUID& eMap, const _GUID& parent) {
    CEMapOneNodeIterator it(eMap);
    if (pack == nullptr || it.At() == nullptr) return false;
    RemoveParentEMap(pack, it.At());
    return AddEMapToParent(pack, it->GetGUID(), parent);
}

bool NodeRelationMathod::RemoveParentEMap(CWexlor* pack, CEMapNode* eMap) {
    if (eMap == nullptr) return false;
    return AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_DELETE, eMap->GetParentGUID(),
                      CTypeCheck::NODE_EMAP, eMap->GetGUID(), CTypeCheck::NODE_EMAP);
}

bool NodeRelationMathod::AddHotSpotLink(CWexlor* pack, const _GUID& eMap, const _GUID& hotSpot, u32 kind) {
    return AppendLink(pack, ITEM_TYPE_LINK_OWNER, ITEM_OP_CREATE, eMap, CTypeCheck::NODE_EMAP, hotSpot, kind);
}

bool NodeRelationMathod::RemoveHotSpotLink(CWexlor* pack, CEMapNode* hotSpot) {
    if (hotSpot == nullptr) return false;
    return AppendLink(pack, ITEM_TYPE_LINK_OWNER, ITEM_OP_DELETE, hotSpot->GetParentGUID(),
                      CTypeCheck::NODE_EMAP, hotSpot->GetGUID(),
                      hotSpot->IsHotSpot() ? CTypeCheck::NODE_HOT_SPOT : CTypeCheck::NODE_HOT_AREA);
}

// ---- group parents ----

bool NodeRelationMathod::AddChannelGroupToParent(CWexlor* pack, const _GUID& parent, const _GUID& group,
                                                 u32 groupType) {
    return AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE, parent, CTypeCheck::NODE_CHANNEL_GROUP,
                      group, groupType);
}

bool NodeRelationMathod::SetChannelGroupParent(CWexlor* pack, const _GUID& group, const _GUID& parent) {
    return setGroupParent<CChannelGroupIterator>(pack, group, parent, CTypeCheck::NODE_CHANNEL_GROUP);
}

bool NodeRelationMathod::RemoveChannelGroupParent(CWexlor* pack, const _GUID& group) {
    return removeGroupParent<CChannelGroupIterator>(pack, group, CTypeCheck::NODE_CHANNEL_GROUP);
}

bool NodeRelationMathod::AddAlarmOutGroupToParent(CWexlor* pack, const _GUID& parent, const _GUID& group,
                                                  u32 groupType) {
    return AppendLink(pack, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE, parent, CTypeCheck::NODE_ALARM_OUT_GROUP,
                      group, groupType);
}

bool NodeRelationMathod::SetAlarmOutGroupParent(CWexlor* pack, const _GUID& group, const _GUID& parent) {
    return setGroupParent<CAlarmOutGroupIterator>(pack, group, parent, CTypeCheck::NODE_ALARM_OUT_GROUP);
}

bool NodeRelationMathod::RemoveAlarmOutGroupParent(CWexlor* pack, const _GUID& group) {
    return removeGroupParent<CAlarmOutGroupIterator>(pack, group, CTypeCheck::NODE_ALARM_OUT_GROUP);
}

// ---- schedules by alarm type and task type ----

bool NodeRelationMathod::SetAlarmTypeSchedule(CWexlor* pack, const _GUID& node, const _GUID& schedule,
                                              u32 alarmType) {
    return setTypeSchedule(pack, kAlarmSchedules, node, schedule, alarmType);
}

bool NodeRelationMathod::RemoveAlarmTypeSchedule(CWexlor* pack, const _GUID& node, u32 alarmType) {
    return removeTypeSchedule(pack, kAlarmSchedules, node, alarmType);
}

bool NodeRelationMathod::SetTaskTypeSchedule(CWexlor* pack, const _GUID& node, const _GUID& schedule,
                                             u32 taskType) {
    return setTypeSchedule(pack, kTaskSchedules, node, schedule, taskType);
}

bool NodeRelationMathod::RemoveTaskTypeSchedule(CWexlor* pack, const _GUID& node, u32 taskType) {
    return removeTypeSchedule(pack, kTaskSchedules, node, taskType);
}

bool NodeRelationMathod::RemoveScheduleLinks(CWexlor* pack, CLocalNode* node) {
    if (pack == nullptr || node == nullptr) return false;
    const u32 type = node->GetNodeType();
    if (CTypeCheck::IsEMapType(type) || type == CTypeCheck::NODE_HOT_AREA ||
        type == CTypeCheck::NODE_HOT_SPOT)
        return true;
    if (CTypeCheck::IsAnalogChannel(type) || CTypeCheck::IsIPChannel(type)) {
        _GUID schedule = GUID_NULL;
        if (node->GetRecordScheduleGUID(&schedule))
            AppendLink(pack, ITEM_TYPE_LINK_RECORD_SCHEDULE, ITEM_OP_DELETE, node->GetGUID(),
                       node->GetLinkNodeType(), schedule, CTypeCheck::NODE_RECORD_SCHEDULE);
    }
    removeTypeSchedules(pack, node, ITEM_TYPE_LINK_ALARM_SCHEDULE, &CLocalNode::GetAlarmTypeSchedules);
    removeTypeSchedules(pack, node, ITEM_TYPE_LINK_TASK_SCHEDULE, &CLocalNode::GetTaskTypeSchedules);
    return true;
}

// Node links: records that tie two nodes together inside a package (area
// membership, server ownership, storage, e-map and group parents, schedules
// by alarm and task type). Links are never edited in place: op 2 adds one,
// op 3 removes it by repeating the whole link.
#ifndef WEXLOR_NODE_RELATION_MATHOD_H
#define WEXLOR_NODE_RELATION_MATHOD_H

#include "ConfigItem.h"
#include "WexlorTypes.h"

#include <cstddef>

class CWexlor;
class CLocalNode;
class CEMapNode;

#pragma pack(push, 1)
// Items 522, 524 and 771.
struct NodeLinkRecord {
    _GUID firstGUID;  // containing, owning or scheduled node
    u32 firstType;
    _GUID secondGUID;  // contained or owned node, or the schedule
    u32 secondType;
};

// Item 526: a channel records to a storage path or partition group.
struct ChannelStorageLinkRecord {
    _GUID reservedGUID;  // always GUID_NULL
    _GUID channelGUID;
    _GUID storageGUID;
};

// Items 540 (alarm type) and 539 (task type).
struct TypeScheduleLinkRecord {
    _GUID nodeGUID;
    u32 nodeType;
    _GUID scheduleGUID;
    u64 scheduleType;  // the 32-bit alarm or task type, zero-extended
};
#pragma pack(pop)

typedef TypeScheduleLinkRecord AlarmTypeScheduleLinkRecord;
typedef TypeScheduleLinkRecord TaskTypeScheduleLinkRecord;

WEXLOR_RECORD_SIZE(NodeLinkRecord, ITEM_TYPE_LINK_CONTAIN);
WEXLOR_RECORD_SIZE(NodeLinkRecord, ITEM_TYPE_LINK_OWNER);
WEXLOR_RECORD_SIZE(NodeLinkRecord, ITEM_TYPE_LINK_RECORD_SCHEDULE);
WEXLOR_RECORD_SIZE(ChannelStorageLinkRecord, ITEM_TYPE_LINK_STORAGE);
WEXLOR_RECORD_SIZE(TypeScheduleLinkRecord, ITEM_TYPE_LINK_ALARM_SCHEDULE);
WEXLOR_RECORD_SIZE(TypeScheduleLinkRecord, ITEM_TYPE_LINK_TASK_SCHEDULE);
WEXLOR_FIELD_AT(NodeLinkRecord, firstGUID, 0);
WEXLOR_FIELD_AT(NodeLinkRecord, firstType, 16);
WEXLOR_FIELD_AT(NodeLinkRecord, secondGUID, 20);
WEXLOR_FIELD_AT(NodeLinkRecord, secondType, 36);
WEXLOR_FIELD_AT(ChannelStorageLinkRecord, reservedGUID, 0);
WEXLOR_FIELD_AT(ChannelStorageLinkRecord, channelGUID, 16);
WEXLOR_FIELD_AT(ChannelStorageLinkRecord, storageGUID, 32);
WEXLOR_FIELD_AT(TypeScheduleLinkRecord, nodeGUID, 0);
WEXLOR_FIELD_AT(TypeScheduleLinkRecord, nodeType, 16);
WEXLOR_FIELD_AT(TypeScheduleLinkRecord, scheduleGUID, 20);
WEXLOR_FIELD_AT(TypeScheduleLinkRecord, scheduleType, 36);

u32 GetEMapNodeType();

namespace NodeRelationMathod {

// A zero-filled link {first, firstType, second, secondType}.
NodeLinkRecord MakeLink(const _GUID& first, u32 firstType, const _GUID& second, u32 secondType);

// One link record as one item (count 1, GUID_NULL header unless given).
bool AppendLink(CWexlor* pack, ConfigItemType type, u32 op, const _GUID& first, u32 firstType,
                const _GUID& second, u32 secondType, const _GUID& headerGuid = GUID_NULL);

// Areas.
// Whether a move may target `area`: the top level (null), an area of the
// tree, or an area created in the open package (not one it deletes).
bool AreaExists(CWexlor* pack, const _GUID& area);
bool AddToArea(CWexlor* pack, const _GUID& area, const _GUID& node, u32 nodeType);
bool MoveToArea(CWexlor* pack, const _GUID& node, const _GUID& area);
bool MoveNodeToArea(CWexlor* pack, CLocalNode* node, const _GUID& area);
bool RemoveFromArea(CWexlor* pack, CLocalNode* node);
bool RemoveFromGivenArea(CWexlor* pack, CLocalNode* node, const _GUID& area);
// The area link of the node of `node` (COneNodeIterator); an analogue
// channel's alarms, triggers and the hot spots pointing at it go first.
// False, nothing appended, for a node that is not in the tree.
bool DeleteAreaRelation(CWexlor* pack, const _GUID& node);

// Servers and storage.
bool AddToServer(CWexlor* pack, const _GUID& server, u32 serverType, const _GUID& node, u32 nodeType);
bool WriteServerLink(CWexlor* pack, CLocalNode* server, CLocalNode* node, u32 op, bool serverGuidInHeader);
bool CreateServerRelation(CWexlor* pack, const _GUID& server, const _GUID& node);
bool MoveToServer(CWexlor* pack, const _GUID& server, const _GUID& node);
bool DeleteServerRelation(CWexlor* pack, const _GUID& server, const _GUID& node);
bool RemoveStorageLinkOnMove(CWexlor* pack, CLocalNode* node, CLocalNode* server);
bool RemoveParentServerLinks(CWexlor* pack, CLocalNode* node);
bool WriteStorageLink(CWexlor* pack, const _GUID& reserved, const _GUID& channel, const _GUID& storage,
                      u32 op);

// E-maps and hot spots.
bool AddEMapToParent(CWexlor* pack, const _GUID& eMap, const _GUID& parent);
bool SetParentEMap(CWexlor* pack, const _GUID& eMap, const _GUID& parent);
bool RemoveParentEMap(CWexlor* pack, CEMapNode* eMap);
bool AddHotSpotLink(CWexlor* pack, const _GUID& eMap, const _GUID& hotSpot, u32 kind);
bool RemoveHotSpotLink(CWexlor* pack, CEMapNode* hotSpot);

// Group parents.
bool AddChannelGroupToParent(CWexlor* pack, const _GUID& parent, const _GUID& group, u32 groupType);
bool SetChannelGroupParent(CWexlor* pack, const _GUID& group, const _GUID& parent);
bool RemoveChannelGroupParent(CWexlor* pack, const _GUID& group);
bool AddAlarmOutGroupToParent(CWexlor* pack, const _GUID& parent, const _GUID& group, u32 groupType);
bool SetAlarmOutGroupParent(CWexlor* pack, const _GUID& group, const _GUID& parent);
bool RemoveAlarmOutGroupParent(CWexlor* pack, const _GUID& group);

// Schedules by alarm type and task type.
bool SetAlarmTypeSchedule(CWexlor* pack, const _GUID& node, const _GUID& schedule, u32 alarmType);
bool RemoveAlarmTypeSchedule(CWexlor* pack, const _GUID& node, u32 alarmType);
bool SetTaskTypeSchedule(CWexlor* pack, const _GUID& node, const _GUID& schedule, u32 taskType);
bool RemoveTaskTypeSchedule(CWexlor* pack, const _GUID& node, u32 taskType);
// The schedule cleanup before any node delete.
bool RemoveScheduleLinks(CWexlor* pack, CLocalNode* node);

}  // namespace NodeRelationMathod

#endif

// Seeding the stand-in's node store, for tests and example hosts: puts
// nodes, records, relations and attributes into the store and empties it
// again. Not part of the platform contract (NodeStore.h); libWexlor never
// includes it.
#ifndef NODESTORE_SEED_H
#define NODESTORE_SEED_H

#include "NodeStore.h"

#include <cstddef>
#include <string>
#include <vector>

// Keys of the node attributes the getters read (seeded with NODESTORE_Set*).
namespace nodekeys {
// GUID attributes
inline constexpr const char* kArea = "area";
inline constexpr const char* kStorage = "storage";
inline constexpr const char* kStorageServer = "storageServer";
inline constexpr const char* kTransferServer = "transferServer";
inline constexpr const char* kCGU = "cgu";
inline constexpr const char* kRecordSchedule = "recordSchedule";
inline constexpr const char* kSchedule = "schedule";              // users, alarm tasks
inline constexpr const char* kSourceArea = "sourceArea";          // user groups
inline constexpr const char* kPartitionGroup = "partitionGroup";  // storage paths
// text attributes
inline constexpr const char* kConfigText = "configText";  // configuration nodes
inline constexpr const char* kGB28181Id = "gb28181Id";  // channels
inline constexpr const char* kGAT1400Id = "gat1400Id";  // channels
// number attributes (0 or 1 for flags)
inline constexpr const char* kChannelNo = "channelNo";
inline constexpr const char* kSensorNo = "sensorNo";
inline constexpr const char* kAlarmOutNo = "alarmOutNo";
inline constexpr const char* kKeyboardIndex = "keyboardIndex";  // channels
inline constexpr const char* kAcceptsSchedule = "acceptsSchedule";
inline constexpr const char* kAcceptsSourceArea = "acceptsSourceArea";
inline constexpr const char* kConfigType = "configType";  // configuration nodes
// relations
inline constexpr const char* kOwnerServers = "ownerServers";  // servers owning the node
}  // namespace nodekeys

// Relation of a server node that names its default disk group.
inline constexpr const char* kRelationDefaultDiskGroup = "defaultDiskGroup";

// What kind of object the store makes for a node. The library owning a
// kind registers the node class of it (NodeStoreStandIn.h); a seed of a
// kind that no loaded library registered is refused.
enum class NodeKind {
    Tree,
    User,
    UserGroup,
    EMap,
    HotSpot,
    HotArea,
    Linkage,
    // libVolumeSets
    StoragePath,
    PartitionGroup,
    // libTimetable
    Schedule,
    TimeSecRate,
    // libAssetCatalog
    VoiceBroadcast,
};

struct NodeSeed {
    NodeKind kind = NodeKind::Tree;
    _GUID guid = GUID_NULL;
    u32 nodeType = 0;
    std::string name;
    u32 linkNodeType = 0;
    _GUID parent = GUID_NULL;
    u32 itemType = 0;        // item type of the stored record
    std::vector<u8> record;  // the stored record (family layout)
};

// Empties the store.
NODESTORE_API void NODESTORE_Reset();
// Adds a node, or replaces the node of the same GUID; null GUIDs and
// unregistered kinds are refused.
NODESTORE_API CLocalNode* NODESTORE_AddNode(const NodeSeed& seed);
NODESTORE_API bool NODESTORE_RemoveNode(const _GUID& guid);
NODESTORE_API CLocalNode* NODESTORE_Find(const _GUID& guid);
NODESTORE_API bool NODESTORE_SetName(const _GUID& guid, const char* name);
NODESTORE_API bool NODESTORE_SetRecord(const _GUID& guid, u32 itemType, const void* record, size_t size);
// Appends `to` to the relation list `relation` of `from`.
NODESTORE_API bool NODESTORE_AddRelation(const _GUID& from, const char* relation, const _GUID& to);
NODESTORE_API bool NODESTORE_SetNumber(const _GUID& guid, const char* key, u32 value);
NODESTORE_API bool NODESTORE_SetText(const _GUID& guid, const char* key, const char* value);
NODESTORE_API bool NODESTORE_SetGuid(const _GUID& guid, const char* key, const _GUID& value);
NODESTORE_API bool NODESTORE_SetAlarmTypeSchedule(const _GUID& node, u32 alarmType, const _GUID& schedule);
NODESTORE_API bool NODESTORE_SetTaskTypeSchedule(const _GUID& node, u32 taskType, const _GUID& schedule);
// Appends {member, value} to the member list of a group or an alarm task
// (a node has one list, which each of its member getters gives).
NODESTORE_API bool NODESTORE_AddMember(const _GUID& node, const _GUID& member, u32 value = 0);
// Appends {zone, text} to the member list of a zone group; at most 64
// characters of the text are kept, without terminator when it has 64.
NODESTORE_API bool NODESTORE_AddZoneGroupMember(const _GUID& group, const _GUID& zone, const char* text);
// Appends {action, name, value} to the action list of an SOP; at most 255
// characters of the name are kept.
NODESTORE_API bool NODESTORE_AddSopAction(const _GUID& sop, const _GUID& action, const char* name, u32 value);
// Gives a user or user group a right mask on a node.
NODESTORE_API bool NODESTORE_SetRight(const _GUID& user, const _GUID& node, u64 rights);
NODESTORE_API size_t NODESTORE_Count();

// Points a hot spot at a node of the tree, or a hot area at an e-map (the
// look-ups by target of the floor plans); other kinds are refused.
NODESTORE_API bool NODESTORE_SetTarget(const _GUID& item, const _GUID& target);

// ---- linkage: the triggers and alarms of a node ----
// How a linkage item (a node of kind Linkage) is listed for a node.
enum class LinkageRole { Trigger, Alarm };
// Lists the linkage item `item` among the triggers, or the alarms, of
// `node`, after the ones listed before; `node` need not be in the store.
// Refused for null GUIDs and for an item that is not a seeded linkage item.
NODESTORE_API bool NODESTORE_AddNodeTrigger(const _GUID& node, const _GUID& item);
NODESTORE_API bool NODESTORE_AddNodeAlarm(const _GUID& node, const _GUID& item);

// Builds a seed from a record struct.
template <class Record>
NodeSeed MakeNodeSeed(const _GUID& guid, u32 nodeType, const char* name, u32 itemType, const Record& record) {
    NodeSeed seed;
    seed.guid = guid;
    seed.nodeType = nodeType;
    seed.name = name ? name : "";
    seed.itemType = itemType;
    const u8* bytes = reinterpret_cast<const u8*>(&record);
    seed.record.assign(bytes, bytes + sizeof(Record));
    return seed;
}

#endif

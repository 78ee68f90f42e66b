// The node tree's in-memory store, shared by the node-tree libraries
// (DeviceTree, AccountStore, Timetable, FloorPlans, Linkage, VolumeSets,
// AssetCatalog), and the node objects and iterator protocol they all use.
//
// Contract the node-tree libraries meet towards libWexlor:
//  - Iterators are built on the stack and read with HasNext / GetNext / At /
//    operator-> / operator CLocalNode*. At() is null when no node remains.
//    An iterator takes a snapshot of its nodes when built.
//  - CLocalNode gives its GUID, node type and link node type, and writes
//    itself into a package with SerializeToPack(pack, op):
//      op 2 (read) and op 4: one item {type = stored item type, count 1,
//        op, recordSize = dataLen = stored record size, GUID_NULL} holding
//        the stored record; nothing when the node has no stored record.
//      op 3 (delete): one item {stored item type, count 1, op 3, GUID_NULL}
//        whose record is the stored record, or, when there is none, the
//        node's 16-byte GUID.
//    Items are appended with CWexlor::AddItem of the process's libWexlor.
//  - The tree is never changed by libWexlor.
//
// The seeding side (NODESTORE_*) is for tests and example hosts only: it
// puts nodes, records, relations and attributes into the store and empties
// it again. Look-ups by GUID, name, type, parent and relation are indexed.
#ifndef NODESTORE_H
#define NODESTORE_H

#include "WexlorTypes.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#define NODESTORE_API __attribute__((visibility("default")))

class CWexlor;

// Keys of the node attributes the getters read (seeded with NODESTORE_Set*).
namespace nodekeys {
// GUID attributes
inline constexpr const char* kArea = "area";
inline constexpr const char* kStorage = "storage";
inline constexpr const char* kStorageServer = "storageServer";
inline constexpr const char* kTransferServer = "transferServer";
inline constexpr const char* kCGU = "cgu";
inline constexpr const char* kRecordSchedule = "recordSchedule";
inline constexpr const char* kSchedule = "schedule";      // users
inline constexpr const char* kSourceArea = "sourceArea";  // user groups
// number attributes (0 or 1 for flags)
inline constexpr const char* kChannelNo = "channelNo";
inline constexpr const char* kSensorNo = "sensorNo";
inline constexpr const char* kAlarmOutNo = "alarmOutNo";
inline constexpr const char* kAcceptsSchedule = "acceptsSchedule";
inline constexpr const char* kAcceptsSourceArea = "acceptsSourceArea";
// relations
inline constexpr const char* kOwnerServers = "ownerServers";  // servers owning the node
}  // namespace nodekeys

// What kind of object the store makes for a node.
enum class NodeKind { Tree, User, UserGroup, EMap, HotSpot, HotArea };

class NODESTORE_API CLocalNode {
public:
    CLocalNode(const _GUID& guid, u32 nodeType);
    virtual ~CLocalNode();
    CLocalNode(const CLocalNode&) = delete;
    CLocalNode& operator=(const CLocalNode&) = delete;

    virtual _GUID GetGUID() const;
    virtual u32 GetNodeType() const;
    virtual u32 GetLinkNodeType() const;
    virtual void SerializeToPack(CWexlor* pack, u32 op);

    const char* GetName() const { return m_name.c_str(); }
    _GUID GetParentGUID() const { return m_parent; }
    NodeKind GetKind() const { return m_kind; }
    u32 GetItemType() const { return m_itemType; }
    const std::vector<u8>& GetRecord() const { return m_record; }
    // The GUIDs related to this node under `relation`, in insertion order.
    const std::vector<_GUID>& GetRelation(const char* relation) const;
    // A named number or text of the node; `fallback` when not set.
    u32 GetNumber(const char* key, u32 fallback = 0) const;
    std::string GetText(const char* key, const std::string& fallback = std::string()) const;
    // A named GUID of the node: true and *out set when the node has it.
    bool GetGuid(const char* key, _GUID* out) const;

    // Getters of the tree's nodes: true and *out set when the node has one.
    bool GetAreaGUID(_GUID* out) const { return GetGuid(nodekeys::kArea, out); }
    bool GetStorageGUID(_GUID* out) const { return GetGuid(nodekeys::kStorage, out); }
    bool GetStorageServerGUID(_GUID* out) const { return GetGuid(nodekeys::kStorageServer, out); }
    bool GetTransferServerGUID(_GUID* out) const { return GetGuid(nodekeys::kTransferServer, out); }
    bool GetCGUGUID(_GUID* out) const { return GetGuid(nodekeys::kCGU, out); }
    bool GetRecordScheduleGUID(_GUID* out) const { return GetGuid(nodekeys::kRecordSchedule, out); }
    // Numbers of channels, alarm inputs and alarm outputs within their device.
    u32 GetChannelNo() const { return GetNumber(nodekeys::kChannelNo); }
    u32 GetSensorNo() const { return GetNumber(nodekeys::kSensorNo); }
    u32 GetAlarmOutNo() const { return GetNumber(nodekeys::kAlarmOutNo); }
    // The node's schedule for one alarm or task type, and all of them by type.
    bool GetAlarmTypeSchedule(u32 alarmType, _GUID* out) const;
    bool GetTaskTypeSchedule(u32 taskType, _GUID* out) const;
    void GetAlarmTypeSchedules(std::map<u32, _GUID>& out) const;
    void GetTaskTypeSchedules(std::map<u32, _GUID>& out) const;

protected:
    friend struct NodeStoreAccess;
    NodeKind m_kind = NodeKind::Tree;

private:
    struct Extra;

    _GUID m_guid;
    u32 m_nodeType;
    u32 m_linkNodeType = 0;
    std::string m_name;
    _GUID m_parent = GUID_NULL;
    u32 m_itemType = 0;
    std::vector<u8> m_record;
    Extra* m_extra;  // relations, numbers, texts, GUIDs, schedules, rights

protected:
    const Extra& extra() const { return *m_extra; }
};

// A user or user group of the account store.
class NODESTORE_API CUserNode : public CLocalNode {
public:
    using CLocalNode::CLocalNode;
    bool IsGroup() const { return GetKind() == NodeKind::UserGroup; }
    virtual bool AcceptsSchedule() const;
    virtual bool AcceptsSourceArea() const;
    virtual bool HasSchedule() const;
    virtual bool GetScheduleGUID(_GUID* out) const;
    virtual bool HasSourceArea() const;
    virtual bool GetSourceAreaGUID(_GUID* out) const;
    // Node GUID -> 64-bit right mask.
    virtual std::map<_GUID, u64> GetRightMap() const;
    // The user's rights as one item 1282 {user, node, mask} records with the
    // given op; nothing when the user holds no right.
    virtual void SerializeRightsToPack(CWexlor* pack, u32 op);
};

// An e-map, hot spot or hot area of the floor plans; its parent is the
// e-map that holds it (GetParentGUID).
class NODESTORE_API CEMapNode : public CLocalNode {
public:
    using CLocalNode::CLocalNode;
    bool IsEMap() const { return GetKind() == NodeKind::EMap; }
    bool IsHotSpot() const { return GetKind() == NodeKind::HotSpot; }
};

// Accepts or refuses a node type; null accepts every node.
typedef bool (*NodeTypeFilter)(u32 nodeType);

class NODESTORE_API CIteratorBase {
public:
    virtual ~CIteratorBase();
    bool HasNext() const { return m_pos < m_nodes.size(); }
    CLocalNode* GetNext() { return HasNext() ? m_nodes[m_pos++] : nullptr; }
    CLocalNode* At() const { return HasNext() ? m_nodes[m_pos] : nullptr; }
    CLocalNode* operator->() const { return At(); }
    operator CLocalNode*() const { return At(); }

protected:
    CIteratorBase() = default;
    explicit CIteratorBase(std::vector<CLocalNode*> nodes) : m_nodes(std::move(nodes)) {}

    // Snapshots for the iterator classes of the node-tree libraries.
    static std::vector<CLocalNode*> ByGuid(const _GUID& guid, NodeTypeFilter filter);
    static std::vector<CLocalNode*> ByName(const char* name, NodeTypeFilter filter);
    static std::vector<CLocalNode*> ByType(u32 nodeType, const _GUID* parent);
    static std::vector<CLocalNode*> Children(const _GUID& parent, NodeTypeFilter filter);
    // The nodes that `guid` lists under `relation`, in the relation's order.
    static std::vector<CLocalNode*> Related(const _GUID& guid, const char* relation,
                                            NodeTypeFilter filter);
    // Every node of the given kinds, in insertion order.
    static std::vector<CLocalNode*> OfKind(NodeKind kind);
    // The node of `guid` when its kind is one of kinds[0 .. count).
    static std::vector<CLocalNode*> ByGuidOfKind(const _GUID& guid, const NodeKind* kinds,
                                                 size_t count);

    std::vector<CLocalNode*> m_nodes;
    size_t m_pos = 0;
};

// Declares an iterator class of a node family: by GUID (that node, when its
// type passes `filter`) and by name. A family iterator is one line:
//   NODESTORE_FAMILY_ITERATOR(CDecoderIterator, IsDecoderNode);
#define NODESTORE_FAMILY_ITERATOR(Name, filter)                                  \
    class Name : public CIteratorBase {                                         \
    public:                                                                      \
        explicit Name(const _GUID& guid) : CIteratorBase(ByGuid(guid, filter)) {} \
        explicit Name(const char* name) : CIteratorBase(ByName(name, filter)) {} \
    }

// ---- seeding side ----

struct NodeSeed {
    NodeKind kind = NodeKind::Tree;
    _GUID guid = GUID_NULL;
    u32 nodeType = 0;
    std::string name;
    u32 linkNodeType = 0;
    _GUID parent = GUID_NULL;
    u32 itemType = 0;         // item type of the stored record
    std::vector<u8> record;   // the stored record (family layout)
};

// Empties the store.
NODESTORE_API void NODESTORE_Reset();
// Adds a node, or replaces the node of the same GUID; null GUIDs are refused.
NODESTORE_API CLocalNode* NODESTORE_AddNode(const NodeSeed& seed);
NODESTORE_API bool NODESTORE_RemoveNode(const _GUID& guid);
NODESTORE_API CLocalNode* NODESTORE_Find(const _GUID& guid);
NODESTORE_API bool NODESTORE_SetName(const _GUID& guid, const char* name);
NODESTORE_API bool NODESTORE_SetRecord(const _GUID& guid, u32 itemType, const void* record,
                                       size_t size);
// Appends `to` to the relation list `relation` of `from`.
NODESTORE_API bool NODESTORE_AddRelation(const _GUID& from, const char* relation,
                                         const _GUID& to);
NODESTORE_API bool NODESTORE_SetNumber(const _GUID& guid, const char* key, u32 value);
NODESTORE_API bool NODESTORE_SetText(const _GUID& guid, const char* key, const char* value);
NODESTORE_API bool NODESTORE_SetGuid(const _GUID& guid, const char* key, const _GUID& value);
NODESTORE_API bool NODESTORE_SetAlarmTypeSchedule(const _GUID& node, u32 alarmType,
                                                  const _GUID& schedule);
NODESTORE_API bool NODESTORE_SetTaskTypeSchedule(const _GUID& node, u32 taskType,
                                                 const _GUID& schedule);
// Gives a user or user group a right mask on a node.
NODESTORE_API bool NODESTORE_SetRight(const _GUID& user, const _GUID& node, u64 rights);
NODESTORE_API size_t NODESTORE_Count();

// Builds a seed from a record struct.
template <class Record>
NodeSeed MakeNodeSeed(const _GUID& guid, u32 nodeType, const char* name, u32 itemType,
                      const Record& record) {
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

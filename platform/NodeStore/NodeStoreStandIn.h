// The side of the stand-in's node store that the stand-in libraries build
// their node classes and iterators on: the node's data, snapshot queries,
// and the registration of node classes by kind. Not part of the platform
// contract (NodeStore.h) and not installed.
#ifndef NODESTORE_STAND_IN_H
#define NODESTORE_STAND_IN_H

#include "ConfigItem.h"
#include "NodeStore.h"
#include "NodeStoreSeed.h"
#include "Wexlor.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// Accepts or refuses a node type; null accepts every node.
typedef bool (*NodeTypeFilter)(u32 nodeType);

namespace nodestore {

// What the store holds of a node.
struct NodeData {
    NodeData(const _GUID& g, u32 type) : guid(g), nodeType(type) {}

    _GUID guid;
    u32 nodeType;
    NodeKind kind = NodeKind::Tree;
    u32 linkNodeType = 0;
    std::string name;
    _GUID parent = GUID_NULL;
    u32 itemType = 0;
    std::vector<u8> record;
    std::map<std::string, std::vector<_GUID>> relations;
    std::map<std::string, u32> numbers;
    std::map<std::string, std::string> texts;
    std::map<std::string, _GUID> guids;
    std::map<u32, _GUID> alarmTypeSchedules;
    std::map<u32, _GUID> taskTypeSchedules;
    // Member list of a group or an alarm task, in seeded order.
    std::vector<NodeMember> members;
    // Member list of a zone group, in seeded order.
    std::vector<ZoneGroupMember> zoneGroupMembers;
    // Action list of an SOP, in seeded order.
    std::vector<SopAction> sopActions;
    std::map<_GUID, u64> rights;
    // Hot spots and hot areas: the node or e-map they point at.
    _GUID target = GUID_NULL;
};

// Hashes a GUID (for unordered containers keyed by GUID).
struct GuidHash {
    size_t operator()(const _GUID& g) const {
        u64 a, b;
        std::memcpy(&a, &g, 8);
        std::memcpy(&b, reinterpret_cast<const u8*>(&g) + 8, 8);
        return static_cast<size_t>(a * 0x9E3779B97F4A7C15ULL ^ b);
    }
};

// The data behind a node object.
struct NodeAccess {
    static NodeData& Of(const CLocalNode& node) { return *node.m_data; }
};

inline NodeData& DataOf(const CLocalNode& node) { return NodeAccess::Of(node); }
inline NodeKind KindOf(const CLocalNode& node) { return DataOf(node).kind; }

// Named attributes of a node (keys in nodekeys).
// The GUIDs related to the node under `relation`, in insertion order.
NODESTORE_API const std::vector<_GUID>& Relation(const CLocalNode& node, const char* relation);
// A named number or text of the node; `fallback` when not set.
NODESTORE_API u32 Number(const CLocalNode& node, const char* key, u32 fallback = 0);
NODESTORE_API std::string Text(const CLocalNode& node, const char* key,
                               const std::string& fallback = std::string());
// A named GUID of the node: true and *out set (when out is not null) when the node has it.
NODESTORE_API bool Guid(const CLocalNode& node, const char* key, _GUID* out);

// Snapshots for the iterator constructors. The store indexes its nodes by
// GUID, name, parent, target and the value of each GUID attribute, and
// within each of these (and over all nodes) by kind and node type: a
// look-up with a filter reads the nodes it yields and one entry per kind
// and node type present under the key, never the whole store. A filter
// (NodeTypeFilter, or a list of kinds) is a question about the node type
// or kind only, so a new family's iterator needs no index of its own.
NODESTORE_API std::vector<CLocalNode*> ByGuid(const _GUID& guid, NodeTypeFilter filter);
NODESTORE_API std::vector<CLocalNode*> ByName(const char* name, NodeTypeFilter filter);
NODESTORE_API std::vector<CLocalNode*> ByType(u32 nodeType, const _GUID* parent);
NODESTORE_API std::vector<CLocalNode*> Children(const _GUID& parent, NodeTypeFilter filter);
// The nodes that `guid` lists under `relation`, in the relation's order.
NODESTORE_API std::vector<CLocalNode*> Related(const _GUID& guid, const char* relation,
                                               NodeTypeFilter filter);
// Every node of one kind, in insertion order.
NODESTORE_API std::vector<CLocalNode*> OfKind(NodeKind kind);
// The node of `guid` when its kind is one of `kinds`.
NODESTORE_API std::vector<CLocalNode*> ByGuidOfKind(const _GUID& guid, std::initializer_list<NodeKind> kinds);
// The children of `parent` whose kind is one of `kinds`, in insertion order.
NODESTORE_API std::vector<CLocalNode*> ChildrenOfKind(const _GUID& parent,
                                                      std::initializer_list<NodeKind> kinds);
// The nodes of `kind` that point at `target` (NODESTORE_SetTarget), in the
// order they were given it.
NODESTORE_API std::vector<CLocalNode*> ByTarget(const _GUID& target, NodeKind kind);

// The nodes whose owner servers (relation nodekeys::kOwnerServers) name
// `server`, in the order they were given it; indexed.
NODESTORE_API std::vector<CLocalNode*> OwnedBy(const _GUID& server);

// Every node that passes `filter`, in insertion order.
NODESTORE_API std::vector<CLocalNode*> AllOf(NodeTypeFilter filter);
// The nodes whose area link names `area` (GUID attribute nodekeys::kArea)
// and that pass `filter`, in the order they were given it.
NODESTORE_API std::vector<CLocalNode*> InArea(const _GUID& area, NodeTypeFilter filter = nullptr);
// The nodes whose GUID attribute `key` is `value` and whose node type
// passes `filter`, or whose kind is one of `kinds`, in the order they
// were given it.
NODESTORE_API std::vector<CLocalNode*> WithGuid(const char* key, const _GUID& value, NodeTypeFilter filter);
NODESTORE_API std::vector<CLocalNode*> WithGuidOfKind(const char* key, const _GUID& value,
                                                      std::initializer_list<NodeKind> kinds);
// Puts `nodes` (of the store) in insertion order.
NODESTORE_API void InInsertionOrder(std::vector<CLocalNode*>& nodes);

// The linkage items listed for `node` under `role`, in listing order;
// items no longer in the store are left out. Indexed by node.
NODESTORE_API std::vector<CLocalNode*> LinkageOf(LinkageRole role, const _GUID& node);

// Appends one item of `count` records of `size` bytes, each built by
// `fill(record, i)`, as the nodes' SerializeToPack write them.
template <class Fill>
void AppendItem(CWexlor* pack, u32 type, u32 op, u16 count, u32 size, Fill fill) {
    ConfigItemHeader header{};
    header.type = type;
    header.count = count;
    header.recordSize = size;
    header.op = static_cast<u16>(op);
    header.dataLen = size * count;
    header.guid = GUID_NULL;
    const i32 length = static_cast<i32>(sizeof(header) + header.dataLen);
    ConfigItem item{new u8[length](), length};
    std::memcpy(item.pBuf, &header, sizeof(header));
    for (u16 i = 0; i < count; ++i) fill(item.pBuf + sizeof(header) + size * i, i);
    pack->AddItem(type, item);
}

// Makes the node object of a kind.
typedef CLocalNode* (*NodeFactory)(const _GUID& guid, u32 nodeType);
// The store makes the nodes of `kind` with `factory` from now on.
NODESTORE_API void RegisterKind(NodeKind kind, NodeFactory factory);

// Registers `Node` as the class of `kinds` when the library holding it is
// loaded:
//   const nodestore::KindRegistration<CUserNode> kRegistered{NodeKind::User};
template <class Node>
struct KindRegistration {
    KindRegistration(std::initializer_list<NodeKind> kinds) {
        for (NodeKind kind : kinds)
            RegisterKind(kind, [](const _GUID& guid, u32 nodeType) -> CLocalNode* {
                return new Node(guid, nodeType);
            });
    }
};

}  // namespace nodestore

// Defines the members of a family iterator declared with
// NODESTORE_DECLARE_FAMILY_ITERATOR; the family is the node types that pass
// `filter`.
#define NODESTORE_DEFINE_FAMILY_ITERATOR(Name, filter)                                                       \
    Name::Name(const _GUID& guid) : CIteratorBase(nodestore::ByGuid(guid, filter)) {}                        \
    Name::Name(const char* name) : CIteratorBase(nodestore::ByName(name, filter)) {}                         \
    Name::~Name() = default

// A family iterator of one source file (a test's own), in one line:
//   NODESTORE_FAMILY_ITERATOR(CAreaOnlyIterator, isArea);
#define NODESTORE_FAMILY_ITERATOR(Name, filter)                                                              \
    class Name : public CIteratorBase {                                                                      \
    public:                                                                                                  \
        explicit Name(const _GUID& guid) : CIteratorBase(nodestore::ByGuid(guid, filter)) {}                 \
        explicit Name(const char* name) : CIteratorBase(nodestore::ByName(name, filter)) {}                  \
    }

#endif

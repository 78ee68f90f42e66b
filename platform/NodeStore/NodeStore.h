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
#include <string>
#include <vector>

#define NODESTORE_API __attribute__((visibility("default")))

class CWexlor;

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
    u32 GetItemType() const { return m_itemType; }
    const std::vector<u8>& GetRecord() const { return m_record; }
    // The GUIDs related to this node under `relation`, in insertion order.
    const std::vector<_GUID>& GetRelation(const char* relation) const;
    // A named number or text of the node; `fallback` when not set.
    u32 GetNumber(const char* key, u32 fallback = 0) const;
    std::string GetText(const char* key, const std::string& fallback = std::string()) const;

private:
    friend struct NodeStoreAccess;
    struct Extra;

    _GUID m_guid;
    u32 m_nodeType;
    u32 m_linkNodeType = 0;
    std::string m_name;
    _GUID m_parent = GUID_NULL;
    u32 m_itemType = 0;
    std::vector<u8> m_record;
    Extra* m_extra;  // relations, numbers, texts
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

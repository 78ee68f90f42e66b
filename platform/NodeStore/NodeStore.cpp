#include "NodeStore.h"

#include "ConfigItem.h"
#include "Wexlor.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

namespace {

struct GuidHash {
    size_t operator()(const _GUID& g) const {
        u64 a, b;
        std::memcpy(&a, &g, 8);
        std::memcpy(&b, reinterpret_cast<const u8*>(&g) + 8, 8);
        return static_cast<size_t>(a * 0x9E3779B97F4A7C15ULL ^ b);
    }
};

void eraseNode(std::vector<CLocalNode*>& list, const CLocalNode* node) {
    list.erase(std::remove(list.begin(), list.end(), node), list.end());
}

}  // namespace

struct CLocalNode::Extra {
    std::map<std::string, std::vector<_GUID>> relations;
    std::map<std::string, u32> numbers;
    std::map<std::string, std::string> texts;
};

// The store and its indexes. Every list keeps insertion order.
struct NodeStoreAccess {
    std::unordered_map<_GUID, std::unique_ptr<CLocalNode>, GuidHash> byGuid;
    std::unordered_map<std::string, std::vector<CLocalNode*>> byName;
    std::unordered_map<u32, std::vector<CLocalNode*>> byType;
    std::unordered_map<_GUID, std::vector<CLocalNode*>, GuidHash> byParent;
    std::vector<CLocalNode*> order;

    static NodeStoreAccess& instance() {
        static NodeStoreAccess* store = new NodeStoreAccess;  // outlives static destructors
        return *store;
    }

    CLocalNode* find(const _GUID& guid) const {
        auto it = byGuid.find(guid);
        return it == byGuid.end() ? nullptr : it->second.get();
    }

    void unindex(CLocalNode* node) {
        eraseNode(byName[node->m_name], node);
        eraseNode(byType[node->m_nodeType], node);
        eraseNode(byParent[node->m_parent], node);
        eraseNode(order, node);
    }

    void index(CLocalNode* node) {
        byName[node->m_name].push_back(node);
        byType[node->m_nodeType].push_back(node);
        byParent[node->m_parent].push_back(node);
        order.push_back(node);
    }

    CLocalNode* add(const NodeSeed& seed) {
        if (seed.guid == GUID_NULL) return nullptr;
        remove(seed.guid);
        auto node = std::make_unique<CLocalNode>(seed.guid, seed.nodeType);
        node->m_name = seed.name;
        node->m_linkNodeType = seed.linkNodeType;
        node->m_parent = seed.parent;
        node->m_itemType = seed.itemType;
        node->m_record = seed.record;
        CLocalNode* raw = node.get();
        byGuid.emplace(seed.guid, std::move(node));
        index(raw);
        return raw;
    }

    bool remove(const _GUID& guid) {
        auto it = byGuid.find(guid);
        if (it == byGuid.end()) return false;
        unindex(it->second.get());
        byGuid.erase(it);
        return true;
    }

    bool rename(const _GUID& guid, const char* name) {
        CLocalNode* node = find(guid);
        if (node == nullptr) return false;
        eraseNode(byName[node->m_name], node);
        node->m_name = name ? name : "";
        byName[node->m_name].push_back(node);
        return true;
    }

    static CLocalNode::Extra& extra(CLocalNode* node) { return *node->m_extra; }

    static void setRecord(CLocalNode* node, u32 itemType, std::vector<u8> record) {
        node->m_itemType = itemType;
        node->m_record = std::move(record);
    }
};

namespace {

NodeStoreAccess& store() { return NodeStoreAccess::instance(); }

std::vector<CLocalNode*> filtered(const std::vector<CLocalNode*>& nodes, NodeTypeFilter filter) {
    if (filter == nullptr) return nodes;
    std::vector<CLocalNode*> out;
    for (CLocalNode* node : nodes)
        if (filter(node->GetNodeType())) out.push_back(node);
    return out;
}

const std::vector<_GUID> kNoGuids;

}  // namespace

// ---- CLocalNode ----

CLocalNode::CLocalNode(const _GUID& guid, u32 nodeType)
    : m_guid(guid), m_nodeType(nodeType), m_extra(new Extra) {}

CLocalNode::~CLocalNode() { delete m_extra; }

_GUID CLocalNode::GetGUID() const { return m_guid; }
u32 CLocalNode::GetNodeType() const { return m_nodeType; }
u32 CLocalNode::GetLinkNodeType() const { return m_linkNodeType; }

void CLocalNode::SerializeToPack(CWexlor* pack, u32 op) {
    if (pack == nullptr) return;
    const bool isDelete = op == ITEM_OP_DELETE;
    if (m_record.empty() && !isDelete) return;
    const u8* body = m_record.empty() ? reinterpret_cast<const u8*>(&m_guid) : m_record.data();
    const u32 size = m_record.empty() ? sizeof(_GUID) : static_cast<u32>(m_record.size());

    ConfigItemHeader header{};
    header.type = m_itemType;
    header.count = 1;
    header.recordSize = size;
    header.op = static_cast<u16>(op);
    header.dataLen = size;
    header.guid = GUID_NULL;
    ConfigItem item{new u8[sizeof(header) + size], static_cast<i32>(sizeof(header) + size)};
    std::memcpy(item.pBuf, &header, sizeof(header));
    std::memcpy(item.pBuf + sizeof(header), body, size);
    pack->AddItem(m_itemType, item);
}

const std::vector<_GUID>& CLocalNode::GetRelation(const char* relation) const {
    auto it = m_extra->relations.find(relation ? relation : "");
    return it == m_extra->relations.end() ? kNoGuids : it->second;
}

u32 CLocalNode::GetNumber(const char* key, u32 fallback) const {
    auto it = m_extra->numbers.find(key ? key : "");
    return it == m_extra->numbers.end() ? fallback : it->second;
}

std::string CLocalNode::GetText(const char* key, const std::string& fallback) const {
    auto it = m_extra->texts.find(key ? key : "");
    return it == m_extra->texts.end() ? fallback : it->second;
}

// ---- CIteratorBase ----

CIteratorBase::~CIteratorBase() = default;

std::vector<CLocalNode*> CIteratorBase::ByGuid(const _GUID& guid, NodeTypeFilter filter) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr || (filter && !filter(node->GetNodeType()))) return {};
    return {node};
}

std::vector<CLocalNode*> CIteratorBase::ByName(const char* name, NodeTypeFilter filter) {
    auto it = store().byName.find(name ? name : "");
    if (it == store().byName.end()) return {};
    return filtered(it->second, filter);
}

std::vector<CLocalNode*> CIteratorBase::ByType(u32 nodeType, const _GUID* parent) {
    auto it = store().byType.find(nodeType);
    if (it == store().byType.end()) return {};
    if (parent == nullptr) return it->second;
    std::vector<CLocalNode*> out;
    for (CLocalNode* node : it->second)
        if (node->GetParentGUID() == *parent) out.push_back(node);
    return out;
}

std::vector<CLocalNode*> CIteratorBase::Children(const _GUID& parent, NodeTypeFilter filter) {
    auto it = store().byParent.find(parent);
    if (it == store().byParent.end()) return {};
    return filtered(it->second, filter);
}

std::vector<CLocalNode*> CIteratorBase::Related(const _GUID& guid, const char* relation,
                                                NodeTypeFilter filter) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr) return {};
    std::vector<CLocalNode*> out;
    for (const _GUID& g : node->GetRelation(relation)) {
        CLocalNode* other = store().find(g);
        if (other && (filter == nullptr || filter(other->GetNodeType()))) out.push_back(other);
    }
    return out;
}

// ---- seeding side ----

void NODESTORE_Reset() {
    NodeStoreAccess& s = store();
    s.byName.clear();
    s.byType.clear();
    s.byParent.clear();
    s.order.clear();
    s.byGuid.clear();
}

CLocalNode* NODESTORE_AddNode(const NodeSeed& seed) { return store().add(seed); }

bool NODESTORE_RemoveNode(const _GUID& guid) { return store().remove(guid); }

CLocalNode* NODESTORE_Find(const _GUID& guid) { return store().find(guid); }

bool NODESTORE_SetName(const _GUID& guid, const char* name) { return store().rename(guid, name); }

bool NODESTORE_SetRecord(const _GUID& guid, u32 itemType, const void* record, size_t size) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr) return false;
    std::vector<u8> bytes;
    if (record && size) bytes.assign(static_cast<const u8*>(record), static_cast<const u8*>(record) + size);
    NodeStoreAccess::setRecord(node, itemType, std::move(bytes));
    return true;
}

bool NODESTORE_AddRelation(const _GUID& from, const char* relation, const _GUID& to) {
    CLocalNode* node = store().find(from);
    if (node == nullptr || relation == nullptr) return false;
    NodeStoreAccess::extra(node).relations[relation].push_back(to);
    return true;
}

bool NODESTORE_SetNumber(const _GUID& guid, const char* key, u32 value) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr || key == nullptr) return false;
    NodeStoreAccess::extra(node).numbers[key] = value;
    return true;
}

bool NODESTORE_SetText(const _GUID& guid, const char* key, const char* value) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr || key == nullptr) return false;
    NodeStoreAccess::extra(node).texts[key] = value ? value : "";
    return true;
}

size_t NODESTORE_Count() { return store().byGuid.size(); }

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
    std::map<std::string, _GUID> guids;
    std::map<u32, _GUID> alarmTypeSchedules;
    std::map<u32, _GUID> taskTypeSchedules;
    std::map<_GUID, u64> rights;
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

    static std::unique_ptr<CLocalNode> make(const NodeSeed& seed) {
        std::unique_ptr<CLocalNode> node;
        switch (seed.kind) {
        case NodeKind::User:
        case NodeKind::UserGroup: node = std::make_unique<CUserNode>(seed.guid, seed.nodeType); break;
        case NodeKind::EMap:
        case NodeKind::HotSpot:
        case NodeKind::HotArea: node = std::make_unique<CEMapNode>(seed.guid, seed.nodeType); break;
        default: node = std::make_unique<CLocalNode>(seed.guid, seed.nodeType); break;
        }
        node->m_kind = seed.kind;
        return node;
    }

    CLocalNode* add(const NodeSeed& seed) {
        if (seed.guid == GUID_NULL) return nullptr;
        remove(seed.guid);
        std::unique_ptr<CLocalNode> node = make(seed);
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
    static const CLocalNode::Extra& extra(const CLocalNode* node) { return *node->m_extra; }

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

namespace {
bool scheduleOf(const std::map<u32, _GUID>& schedules, u32 type, _GUID* out) {
    auto it = schedules.find(type);
    if (it == schedules.end()) return false;
    if (out) *out = it->second;
    return true;
}

// One item of `count` records of `size` bytes, built by `fill(record, i)`.
template <class Fill>
void appendItem(CWexlor* pack, u32 type, u32 op, u16 count, u32 size, Fill fill) {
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
    if (m_record.empty() && op != ITEM_OP_DELETE) return;
    const u8* body = m_record.empty() ? reinterpret_cast<const u8*>(&m_guid) : m_record.data();
    const u32 size = m_record.empty() ? sizeof(_GUID) : static_cast<u32>(m_record.size());
    appendItem(pack, m_itemType, op, 1, size,
               [&](u8* record, u16) { std::memcpy(record, body, size); });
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

bool CLocalNode::GetGuid(const char* key, _GUID* out) const {
    auto it = m_extra->guids.find(key ? key : "");
    if (it == m_extra->guids.end()) return false;
    if (out) *out = it->second;
    return true;
}


bool CLocalNode::GetAlarmTypeSchedule(u32 alarmType, _GUID* out) const {
    return scheduleOf(m_extra->alarmTypeSchedules, alarmType, out);
}

bool CLocalNode::GetTaskTypeSchedule(u32 taskType, _GUID* out) const {
    return scheduleOf(m_extra->taskTypeSchedules, taskType, out);
}

void CLocalNode::GetAlarmTypeSchedules(std::map<u32, _GUID>& out) const {
    out.insert(m_extra->alarmTypeSchedules.begin(), m_extra->alarmTypeSchedules.end());
}

void CLocalNode::GetTaskTypeSchedules(std::map<u32, _GUID>& out) const {
    out.insert(m_extra->taskTypeSchedules.begin(), m_extra->taskTypeSchedules.end());
}

// ---- CUserNode ----

bool CUserNode::AcceptsSchedule() const { return GetNumber(nodekeys::kAcceptsSchedule, 1) != 0; }
bool CUserNode::AcceptsSourceArea() const { return GetNumber(nodekeys::kAcceptsSourceArea, 1) != 0; }
bool CUserNode::HasSchedule() const { return GetGuid(nodekeys::kSchedule, nullptr); }
bool CUserNode::GetScheduleGUID(_GUID* out) const { return GetGuid(nodekeys::kSchedule, out); }
bool CUserNode::HasSourceArea() const { return GetGuid(nodekeys::kSourceArea, nullptr); }
bool CUserNode::GetSourceAreaGUID(_GUID* out) const { return GetGuid(nodekeys::kSourceArea, out); }
std::map<_GUID, u64> CUserNode::GetRightMap() const { return extra().rights; }

void CUserNode::SerializeRightsToPack(CWexlor* pack, u32 op) {
    const std::map<_GUID, u64>& rights = extra().rights;
    if (pack == nullptr || rights.empty()) return;
    std::vector<std::pair<_GUID, u64>> list(rights.begin(), rights.end());
    const u16 count = list.size() > 0xFFFF ? 0xFFFF : static_cast<u16>(list.size());
    const _GUID user = GetGUID();
    appendItem(pack, ITEM_TYPE_USER_RIGHT, op, count, 40, [&](u8* record, u16 i) {
        std::memcpy(record, &user, 16);
        std::memcpy(record + 16, &list[i].first, 16);
        std::memcpy(record + 32, &list[i].second, 8);
    });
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

std::vector<CLocalNode*> CIteratorBase::OfKind(NodeKind kind) {
    std::vector<CLocalNode*> out;
    for (CLocalNode* node : store().order)
        if (node->GetKind() == kind) out.push_back(node);
    return out;
}

std::vector<CLocalNode*> CIteratorBase::ByGuidOfKind(const _GUID& guid, const NodeKind* kinds,
                                                     size_t count) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr) return {};
    for (size_t i = 0; i < count; ++i)
        if (node->GetKind() == kinds[i]) return {node};
    return {};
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

bool NODESTORE_SetGuid(const _GUID& guid, const char* key, const _GUID& value) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr || key == nullptr) return false;
    NodeStoreAccess::extra(node).guids[key] = value;
    return true;
}

bool NODESTORE_SetAlarmTypeSchedule(const _GUID& node, u32 alarmType, const _GUID& schedule) {
    CLocalNode* n = store().find(node);
    if (n == nullptr) return false;
    NodeStoreAccess::extra(n).alarmTypeSchedules[alarmType] = schedule;
    return true;
}

bool NODESTORE_SetTaskTypeSchedule(const _GUID& node, u32 taskType, const _GUID& schedule) {
    CLocalNode* n = store().find(node);
    if (n == nullptr) return false;
    NodeStoreAccess::extra(n).taskTypeSchedules[taskType] = schedule;
    return true;
}

bool NODESTORE_SetRight(const _GUID& user, const _GUID& node, u64 rights) {
    CLocalNode* n = store().find(user);
    if (n == nullptr || (n->GetKind() != NodeKind::User && n->GetKind() != NodeKind::UserGroup))
        return false;
    NodeStoreAccess::extra(n).rights[node] = rights;
    return true;
}

size_t NODESTORE_Count() { return store().byGuid.size(); }

#include "NodeStoreStandIn.h"

#include "ConfigItem.h"
#include "Wexlor.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>

using nodestore::DataOf;
using nodestore::NodeData;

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

// The node classes registered by kind.
std::map<NodeKind, nodestore::NodeFactory>& factories() {
    static auto* registry = new std::map<NodeKind, nodestore::NodeFactory>;  // outlives static destructors
    return *registry;
}

// The store and its indexes. Every list keeps insertion order.
struct Store {
    std::unordered_map<_GUID, std::unique_ptr<CLocalNode>, GuidHash> byGuid;
    std::unordered_map<std::string, std::vector<CLocalNode*>> byName;
    std::unordered_map<u32, std::vector<CLocalNode*>> byType;
    std::unordered_map<_GUID, std::vector<CLocalNode*>, GuidHash> byParent;
    std::vector<CLocalNode*> order;
    // Hot spots and hot areas by the GUID they point at.
    std::unordered_map<_GUID, std::vector<CLocalNode*>, GuidHash> byTarget;
    // Nodes by the area of their area link.
    std::unordered_map<_GUID, std::vector<CLocalNode*>, GuidHash> byArea;
    // Nodes by each of their owner servers.
    std::unordered_map<_GUID, std::vector<CLocalNode*>, GuidHash> byOwnerServer;

    CLocalNode* find(const _GUID& guid) const {
        auto it = byGuid.find(guid);
        return it == byGuid.end() ? nullptr : it->second.get();
    }

    void unindex(CLocalNode* node) {
        const NodeData& d = DataOf(*node);
        eraseNode(byName[d.name], node);
        eraseNode(byType[d.nodeType], node);
        eraseNode(byParent[d.parent], node);
        eraseNode(order, node);
        if (d.target != GUID_NULL) eraseNode(byTarget[d.target], node);
        auto area = d.guids.find(nodekeys::kArea);
        if (area != d.guids.end()) eraseNode(byArea[area->second], node);
        auto owners = d.relations.find(nodekeys::kOwnerServers);
        if (owners != d.relations.end())
            for (const _GUID& server : owners->second) eraseNode(byOwnerServer[server], node);
    }

    void index(CLocalNode* node) {
        const NodeData& d = DataOf(*node);
        byName[d.name].push_back(node);
        byType[d.nodeType].push_back(node);
        byParent[d.parent].push_back(node);
        order.push_back(node);
    }

    CLocalNode* add(const NodeSeed& seed) {
        if (seed.guid == GUID_NULL) return nullptr;
        auto factory = factories().find(seed.kind);
        if (factory == factories().end()) return nullptr;
        remove(seed.guid);
        std::unique_ptr<CLocalNode> node(factory->second(seed.guid, seed.nodeType));
        NodeData& d = DataOf(*node);
        d.kind = seed.kind;
        d.name = seed.name;
        d.linkNodeType = seed.linkNodeType;
        d.parent = seed.parent;
        d.itemType = seed.itemType;
        d.record = seed.record;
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
        NodeData& d = DataOf(*node);
        eraseNode(byName[d.name], node);
        d.name = name ? name : "";
        byName[d.name].push_back(node);
        return true;
    }

    bool retarget(const _GUID& guid, const _GUID& target) {
        CLocalNode* node = find(guid);
        if (node == nullptr) return false;
        NodeData& d = DataOf(*node);
        if (d.kind != NodeKind::HotSpot && d.kind != NodeKind::HotArea) return false;
        if (d.target != GUID_NULL) eraseNode(byTarget[d.target], node);
        d.target = target;
        if (target != GUID_NULL) byTarget[target].push_back(node);
        return true;
    }

    // Sets a GUID attribute; the area attribute is indexed.
    bool setGuid(const _GUID& guid, const char* key, const _GUID& value) {
        CLocalNode* node = find(guid);
        if (node == nullptr || key == nullptr) return false;
        NodeData& d = DataOf(*node);
        const bool isArea = std::strcmp(key, nodekeys::kArea) == 0;
        auto old = d.guids.find(key);
        if (isArea && old != d.guids.end()) eraseNode(byArea[old->second], node);
        d.guids[key] = value;
        if (isArea) byArea[value].push_back(node);
        return true;
    }

    // Appends to a relation list; owner servers are indexed.
    bool relate(const _GUID& guid, const char* relation, const _GUID& to) {
        CLocalNode* node = find(guid);
        if (node == nullptr || relation == nullptr) return false;
        DataOf(*node).relations[relation].push_back(to);
        if (std::strcmp(relation, nodekeys::kOwnerServers) == 0) byOwnerServer[to].push_back(node);
        return true;
    }
};

Store& store() {
    static Store* s = new Store;  // outlives static destructors
    return *s;
}

// The data of the node of `guid`, null when there is none.
NodeData* dataOf(const _GUID& guid) {
    CLocalNode* node = store().find(guid);
    return node ? &DataOf(*node) : nullptr;
}

std::vector<CLocalNode*> filtered(const std::vector<CLocalNode*>& nodes, NodeTypeFilter filter) {
    if (filter == nullptr) return nodes;
    std::vector<CLocalNode*> out;
    for (CLocalNode* node : nodes)
        if (filter(node->GetNodeType())) out.push_back(node);
    return out;
}

const std::vector<_GUID> kNoGuids;

template <class Value>
const Value* lookUp(const std::map<std::string, Value>& values, const char* key) {
    auto it = values.find(key ? key : "");
    return it == values.end() ? nullptr : &it->second;
}

bool scheduleOf(const std::map<u32, _GUID>& schedules, u32 type, _GUID* out) {
    auto it = schedules.find(type);
    if (it == schedules.end()) return false;
    if (out) *out = it->second;
    return true;
}

const nodestore::KindRegistration<CLocalNode> kTreeNodes{NodeKind::Tree};

// The linkage items listed for each node, by role.
struct LinkageLists {
    std::unordered_map<_GUID, std::vector<_GUID>, GuidHash> byRole[2];

    std::vector<_GUID>& of(LinkageRole role, const _GUID& node) {
        return byRole[static_cast<size_t>(role)][node];
    }
    void clear() {
        for (auto& lists : byRole) lists.clear();
    }
};

LinkageLists& linkageLists() {
    static auto* lists = new LinkageLists;  // outlives static destructors
    return *lists;
}

bool listLinkage(LinkageRole role, const _GUID& node, const _GUID& item) {
    CLocalNode* found = store().find(item);
    if (node == GUID_NULL || found == nullptr || nodestore::KindOf(*found) != NodeKind::Linkage) return false;
    linkageLists().of(role, node).push_back(item);
    return true;
}

}  // namespace

// ---- CLocalNode ----

CLocalNode::CLocalNode(const _GUID& guid, u32 nodeType) : m_data(new NodeData(guid, nodeType)) {}

CLocalNode::~CLocalNode() { delete m_data; }

_GUID CLocalNode::GetGUID() const { return m_data->guid; }
u32 CLocalNode::GetNodeType() const { return m_data->nodeType; }
u32 CLocalNode::GetLinkNodeType() const { return m_data->linkNodeType; }
const char* CLocalNode::GetName() const { return m_data->name.c_str(); }
_GUID CLocalNode::GetParentGUID() const { return m_data->parent; }
u32 CLocalNode::GetItemType() const { return m_data->itemType; }

void CLocalNode::SerializeToPack(CWexlor* pack, u32 op) {
    const std::vector<u8>& stored = m_data->record;
    if (pack == nullptr) return;
    if (stored.empty() && op != ITEM_OP_DELETE) return;
    const u8* body = stored.empty() ? reinterpret_cast<const u8*>(&m_data->guid) : stored.data();
    const u32 size = stored.empty() ? sizeof(_GUID) : static_cast<u32>(stored.size());
    nodestore::AppendItem(pack, m_data->itemType, op, 1, size,
                          [&](u8* record, u16) { std::memcpy(record, body, size); });
}

bool CLocalNode::GetAreaGUID(_GUID* out) const { return nodestore::Guid(*this, nodekeys::kArea, out); }
bool CLocalNode::GetStorageGUID(_GUID* out) const { return nodestore::Guid(*this, nodekeys::kStorage, out); }
bool CLocalNode::GetStorageServerGUID(_GUID* out) const {
    return nodestore::Guid(*this, nodekeys::kStorageServer, out);
}
bool CLocalNode::GetTransferServerGUID(_GUID* out) const {
    return nodestore::Guid(*this, nodekeys::kTransferServer, out);
}
bool CLocalNode::GetCGUGUID(_GUID* out) const { return nodestore::Guid(*this, nodekeys::kCGU, out); }
bool CLocalNode::GetRecordScheduleGUID(_GUID* out) const {
    return nodestore::Guid(*this, nodekeys::kRecordSchedule, out);
}
u32 CLocalNode::GetChannelNo() const { return nodestore::Number(*this, nodekeys::kChannelNo); }
u32 CLocalNode::GetSensorNo() const { return nodestore::Number(*this, nodekeys::kSensorNo); }
u32 CLocalNode::GetAlarmOutNo() const { return nodestore::Number(*this, nodekeys::kAlarmOutNo); }

namespace {

void copyIdText(const CLocalNode& node, const char* key, char* buffer) {
    if (buffer == nullptr) return;
    const std::string text = nodestore::Text(node, key);
    const size_t n = std::min(text.size(), CLocalNode::kNodeIdBufferSize - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

}  // namespace

void CLocalNode::GetGB28181ID(char* buffer) const { copyIdText(*this, nodekeys::kGB28181Id, buffer); }
void CLocalNode::GetGAT1400ID(char* buffer) const { copyIdText(*this, nodekeys::kGAT1400Id, buffer); }
u32 CLocalNode::GetKeyboardIndex() const { return nodestore::Number(*this, nodekeys::kKeyboardIndex); }

bool CLocalNode::GetAlarmTypeSchedule(u32 alarmType, _GUID* out) const {
    return scheduleOf(m_data->alarmTypeSchedules, alarmType, out);
}

bool CLocalNode::GetTaskTypeSchedule(u32 taskType, _GUID* out) const {
    return scheduleOf(m_data->taskTypeSchedules, taskType, out);
}

void CLocalNode::GetAlarmTypeSchedules(std::map<u32, _GUID>& out) const {
    out.insert(m_data->alarmTypeSchedules.begin(), m_data->alarmTypeSchedules.end());
}

void CLocalNode::GetTaskTypeSchedules(std::map<u32, _GUID>& out) const {
    out.insert(m_data->taskTypeSchedules.begin(), m_data->taskTypeSchedules.end());
}

// ---- CIteratorBase ----

CIteratorBase::CIteratorBase(std::vector<CLocalNode*> nodes) : m_nodes(std::move(nodes)) {}
CIteratorBase::~CIteratorBase() = default;
bool CIteratorBase::Empty() const { return m_nodes.empty(); }
size_t CIteratorBase::Size() const { return m_nodes.size(); }
bool CIteratorBase::HasNext() const { return m_pos < m_nodes.size(); }
CLocalNode* CIteratorBase::GetNext() { return HasNext() ? m_nodes[m_pos++] : nullptr; }
CLocalNode* CIteratorBase::At() const { return HasNext() ? m_nodes[m_pos] : nullptr; }
CLocalNode* CIteratorBase::operator->() const { return At(); }
CIteratorBase::operator CLocalNode*() const { return At(); }

// ---- the stand-in libraries' side ----

namespace nodestore {

const std::vector<_GUID>& Relation(const CLocalNode& node, const char* relation) {
    const std::vector<_GUID>* guids = lookUp(DataOf(node).relations, relation);
    return guids ? *guids : kNoGuids;
}

u32 Number(const CLocalNode& node, const char* key, u32 fallback) {
    const u32* number = lookUp(DataOf(node).numbers, key);
    return number ? *number : fallback;
}

std::string Text(const CLocalNode& node, const char* key, const std::string& fallback) {
    const std::string* text = lookUp(DataOf(node).texts, key);
    return text ? *text : fallback;
}

bool Guid(const CLocalNode& node, const char* key, _GUID* out) {
    const _GUID* guid = lookUp(DataOf(node).guids, key);
    if (guid == nullptr) return false;
    if (out) *out = *guid;
    return true;
}

std::vector<CLocalNode*> ByGuid(const _GUID& guid, NodeTypeFilter filter) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr || (filter && !filter(node->GetNodeType()))) return {};
    return {node};
}

std::vector<CLocalNode*> ByName(const char* name, NodeTypeFilter filter) {
    auto it = store().byName.find(name ? name : "");
    if (it == store().byName.end()) return {};
    return filtered(it->second, filter);
}

std::vector<CLocalNode*> ByType(u32 nodeType, const _GUID* parent) {
    auto it = store().byType.find(nodeType);
    if (it == store().byType.end()) return {};
    if (parent == nullptr) return it->second;
    std::vector<CLocalNode*> out;
    for (CLocalNode* node : it->second)
        if (node->GetParentGUID() == *parent) out.push_back(node);
    return out;
}

std::vector<CLocalNode*> Children(const _GUID& parent, NodeTypeFilter filter) {
    auto it = store().byParent.find(parent);
    if (it == store().byParent.end()) return {};
    return filtered(it->second, filter);
}

std::vector<CLocalNode*> OfKind(NodeKind kind) {
    std::vector<CLocalNode*> out;
    for (CLocalNode* node : store().order)
        if (KindOf(*node) == kind) out.push_back(node);
    return out;
}

std::vector<CLocalNode*> ByGuidOfKind(const _GUID& guid, std::initializer_list<NodeKind> kinds) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr) return {};
    for (NodeKind kind : kinds)
        if (KindOf(*node) == kind) return {node};
    return {};
}

std::vector<CLocalNode*> ChildrenOfKind(const _GUID& parent, std::initializer_list<NodeKind> kinds) {
    std::vector<CLocalNode*> out;
    auto it = store().byParent.find(parent);
    if (it == store().byParent.end()) return out;
    for (CLocalNode* node : it->second)
        if (std::find(kinds.begin(), kinds.end(), KindOf(*node)) != kinds.end()) out.push_back(node);
    return out;
}

std::vector<CLocalNode*> ByTarget(const _GUID& target, NodeKind kind) {
    std::vector<CLocalNode*> out;
    auto it = store().byTarget.find(target);
    if (it == store().byTarget.end()) return out;
    for (CLocalNode* node : it->second)
        if (KindOf(*node) == kind) out.push_back(node);
    return out;
}

std::vector<CLocalNode*> Related(const _GUID& guid, const char* relation, NodeTypeFilter filter) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr) return {};
    std::vector<CLocalNode*> out;
    for (const _GUID& g : Relation(*node, relation)) {
        CLocalNode* other = store().find(g);
        if (other && (filter == nullptr || filter(other->GetNodeType()))) out.push_back(other);
    }
    return out;
}

std::vector<CLocalNode*> AllOf(NodeTypeFilter filter) { return filtered(store().order, filter); }

std::vector<CLocalNode*> InArea(const _GUID& area) {
    auto it = store().byArea.find(area);
    if (it == store().byArea.end()) return {};
    return it->second;
}

std::vector<CLocalNode*> OwnedBy(const _GUID& server) {
    auto it = store().byOwnerServer.find(server);
    if (it == store().byOwnerServer.end()) return {};
    return it->second;
}

void RegisterKind(NodeKind kind, NodeFactory factory) { factories()[kind] = factory; }

std::vector<CLocalNode*> LinkageOf(LinkageRole role, const _GUID& node) {
    const auto& lists = linkageLists().byRole[static_cast<size_t>(role)];
    auto listed = lists.find(node);
    if (listed == lists.end()) return {};
    std::vector<CLocalNode*> out;
    for (const _GUID& item : listed->second) {
        CLocalNode* found = store().find(item);
        if (found != nullptr && KindOf(*found) == NodeKind::Linkage) out.push_back(found);
    }
    return out;
}

}  // namespace nodestore

// ---- seeding side ----

void NODESTORE_Reset() {
    Store& s = store();
    s.byName.clear();
    s.byType.clear();
    s.byParent.clear();
    s.order.clear();
    s.byTarget.clear();
    s.byArea.clear();
    s.byOwnerServer.clear();
    s.byGuid.clear();
    linkageLists().clear();
}

CLocalNode* NODESTORE_AddNode(const NodeSeed& seed) { return store().add(seed); }

bool NODESTORE_RemoveNode(const _GUID& guid) { return store().remove(guid); }

CLocalNode* NODESTORE_Find(const _GUID& guid) { return store().find(guid); }

bool NODESTORE_SetName(const _GUID& guid, const char* name) { return store().rename(guid, name); }

bool NODESTORE_SetRecord(const _GUID& guid, u32 itemType, const void* record, size_t size) {
    NodeData* d = dataOf(guid);
    if (d == nullptr) return false;
    std::vector<u8> bytes;
    if (record && size) bytes.assign(static_cast<const u8*>(record), static_cast<const u8*>(record) + size);
    d->itemType = itemType;
    d->record = std::move(bytes);
    return true;
}

bool NODESTORE_AddRelation(const _GUID& from, const char* relation, const _GUID& to) {
    return store().relate(from, relation, to);
}

bool NODESTORE_SetNumber(const _GUID& guid, const char* key, u32 value) {
    NodeData* d = dataOf(guid);
    if (d == nullptr || key == nullptr) return false;
    d->numbers[key] = value;
    return true;
}

bool NODESTORE_SetText(const _GUID& guid, const char* key, const char* value) {
    NodeData* d = dataOf(guid);
    if (d == nullptr || key == nullptr) return false;
    d->texts[key] = value ? value : "";
    return true;
}

bool NODESTORE_SetGuid(const _GUID& guid, const char* key, const _GUID& value) {
    return store().setGuid(guid, key, value);
}

bool NODESTORE_SetAlarmTypeSchedule(const _GUID& node, u32 alarmType, const _GUID& schedule) {
    NodeData* d = dataOf(node);
    if (d == nullptr) return false;
    d->alarmTypeSchedules[alarmType] = schedule;
    return true;
}

bool NODESTORE_SetTaskTypeSchedule(const _GUID& node, u32 taskType, const _GUID& schedule) {
    NodeData* d = dataOf(node);
    if (d == nullptr) return false;
    d->taskTypeSchedules[taskType] = schedule;
    return true;
}
bool NODESTORE_AddMember(const _GUID& node, const _GUID& member, u32 value) {
    NodeData* d = dataOf(node);
    if (d == nullptr) return false;
    d->members.push_back({member, value});
    return true;
}

bool NODESTORE_AddZoneGroupMember(const _GUID& group, const _GUID& zone, const char* text) {
    NodeData* d = dataOf(group);
    if (d == nullptr) return false;
    ZoneGroupMember entry{};
    entry.zone = zone;
    if (text != nullptr) std::memcpy(entry.text, text, strnlen(text, sizeof(entry.text)));
    d->zoneGroupMembers.push_back(entry);
    return true;
}

bool NODESTORE_AddSopAction(const _GUID& sop, const _GUID& action, const char* name, u32 value) {
    NodeData* d = dataOf(sop);
    if (d == nullptr) return false;
    SopAction entry{};
    entry.action = action;
    if (name != nullptr) std::memcpy(entry.name, name, strnlen(name, sizeof(entry.name) - 1));
    entry.value = value;
    d->sopActions.push_back(entry);
    return true;
}

bool NODESTORE_SetRight(const _GUID& user, const _GUID& node, u64 rights) {
    NodeData* d = dataOf(user);
    if (d == nullptr || (d->kind != NodeKind::User && d->kind != NodeKind::UserGroup)) return false;
    d->rights[node] = rights;
    return true;
}

size_t NODESTORE_Count() { return store().byGuid.size(); }

bool NODESTORE_SetTarget(const _GUID& item, const _GUID& target) { return store().retarget(item, target); }

bool NODESTORE_AddNodeTrigger(const _GUID& node, const _GUID& item) {
    return listLinkage(LinkageRole::Trigger, node, item);
}

bool NODESTORE_AddNodeAlarm(const _GUID& node, const _GUID& item) {
    return listLinkage(LinkageRole::Alarm, node, item);
}

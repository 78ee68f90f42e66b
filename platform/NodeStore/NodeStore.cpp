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

// The node classes registered by kind.
std::map<NodeKind, nodestore::NodeFactory>& factories() {
    static auto* registry = new std::map<NodeKind, nodestore::NodeFactory>;  // outlives static destructors
    return *registry;
}

// What a walk filters on besides the key it looks up.
struct NodeClass {
    NodeKind kind;
    u32 nodeType;
    bool operator==(const NodeClass& o) const { return kind == o.kind && nodeType == o.nodeType; }
};

NodeClass classOf(const CLocalNode& node) { return {DataOf(node).kind, DataOf(node).nodeType}; }

// A node as it joined a list: the store's clock at that moment.
struct Joined {
    u64 stamp;
    CLocalNode* node;
};

// The nodes of one key and class in the order they joined it. The clock
// only grows, so the list stays sorted by stamp; a node that leaves is
// found by its stamp and leaves a hole until holes are the majority.
class JoinList {
public:
    void push(u64 stamp, CLocalNode* node) { m_items.push_back({stamp, node}); }
    void erase(u64 stamp) {
        auto it = std::lower_bound(m_items.begin(), m_items.end(), stamp,
                                   [](const Joined& j, u64 s) { return j.stamp < s; });
        if (it == m_items.end() || it->stamp != stamp || it->node == nullptr) return;
        it->node = nullptr;
        if (++m_holes * 2 > m_items.size()) compact();
    }
    bool empty() const { return m_items.size() == m_holes; }
    void appendTo(std::vector<Joined>& out) const {
        for (const Joined& j : m_items)
            if (j.node != nullptr) out.push_back(j);
    }
    void nodesTo(std::vector<CLocalNode*>& out) const {
        out.reserve(out.size() + m_items.size() - m_holes);
        for (const Joined& j : m_items)
            if (j.node != nullptr) out.push_back(j.node);
    }

private:
    void compact() {
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [](const Joined& j) { return !j.node; }),
                      m_items.end());
        m_holes = 0;
    }
    std::vector<Joined> m_items;
    size_t m_holes = 0;
};

// Merges the sorted runs of `joined` (run i from runs[i] to runs[i + 1],
// the last ending at the end) into one, pairwise, in log(runs) passes.
void mergeRuns(std::vector<Joined>& joined, std::vector<size_t>& runs) {
    auto earlier = [](const Joined& a, const Joined& b) { return a.stamp < b.stamp; };
    while (runs.size() > 2) {
        std::vector<size_t> merged{0};
        for (size_t i = 0; i + 1 < runs.size(); i += 2) {
            const size_t end = i + 2 < runs.size() ? runs[i + 2] : runs[i + 1];
            std::inplace_merge(joined.begin() + runs[i], joined.begin() + runs[i + 1], joined.begin() + end,
                               earlier);
            merged.push_back(end);
        }
        runs.swap(merged);
    }
}

// Nodes by a key, and under each key by class, so that a look-up with a
// filter on kind or node type reads only the nodes it yields (and one
// entry per class present under the key).
template <class Key, class Hash = std::hash<Key>>
class Index {
public:
    void add(const Key& key, CLocalNode* node, u64 stamp) {
        Classes& classes = m_buckets[key];
        const NodeClass cls = classOf(*node);
        auto it = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c.first == cls; });
        if (it == classes.end()) it = classes.insert(classes.end(), {cls, JoinList()});
        it->second.push(stamp, node);
    }
    void remove(const Key& key, const CLocalNode& node, u64 stamp) {
        auto bucket = m_buckets.find(key);
        if (bucket == m_buckets.end()) return;
        Classes& classes = bucket->second;
        const NodeClass cls = classOf(node);
        auto it = std::find_if(classes.begin(), classes.end(), [&](const auto& c) { return c.first == cls; });
        if (it == classes.end()) return;
        it->second.erase(stamp);
        if (it->second.empty()) classes.erase(it);
        if (classes.empty()) m_buckets.erase(bucket);
    }
    // The nodes under `key` whose class passes `pass`, in the order they
    // joined the key.
    template <class Pass>
    std::vector<CLocalNode*> select(const Key& key, Pass pass) const {
        std::vector<CLocalNode*> out;
        auto bucket = m_buckets.find(key);
        if (bucket == m_buckets.end()) return out;
        const JoinList* only = nullptr;
        size_t passing = 0;
        for (const auto& c : bucket->second)
            if (pass(c.first) && ++passing == 1) only = &c.second;
        if (passing == 1) {
            only->nodesTo(out);
            return out;
        }
        std::vector<Joined> joined;
        std::vector<size_t> runs{0};  // where each class's run ends
        for (const auto& c : bucket->second)
            if (pass(c.first)) {
                c.second.appendTo(joined);
                runs.push_back(joined.size());
            }
        mergeRuns(joined, runs);
        out.reserve(joined.size());
        for (const Joined& j : joined) out.push_back(j.node);
        return out;
    }
    void clear() { m_buckets.clear(); }

private:
    using Classes = std::vector<std::pair<NodeClass, JoinList>>;
    std::unordered_map<Key, Classes, Hash> m_buckets;
};

// A GUID attribute and its value.
// A GUID attribute, by the number of its name, and its value.
struct AttributeKey {
    u32 name;
    _GUID value;
    bool operator==(const AttributeKey& o) const { return value == o.value && name == o.name; }
};

struct AttributeHash {
    size_t operator()(const AttributeKey& k) const { return nodestore::GuidHash()(k.value) + k.name; }
};

// Filters on a node's class.
auto typePasses(NodeTypeFilter filter) {
    return [filter](const NodeClass& c) { return filter == nullptr || filter(c.nodeType); };
}
auto ofType(u32 nodeType) {
    return [nodeType](const NodeClass& c) { return c.nodeType == nodeType; };
}
auto ofKinds(std::initializer_list<NodeKind> kinds) {
    return [set = std::vector<NodeKind>(kinds)](const NodeClass& c) {
        return std::find(set.begin(), set.end(), c.kind) != set.end();
    };
}

// The store and its indexes: every node under the one key of `all`, by
// name, by parent, by target, and by each GUID attribute's value. Each
// list keeps the order in which its nodes joined it.
struct Store {
    // A node and the stamps it joined its lists with.
    struct Entry {
        std::unique_ptr<CLocalNode> node;
        u64 added = 0;  // `all` and `byParent`
        u64 named = 0;
        u64 targeted = 0;
        std::map<std::string, u64> attributes;
        std::vector<std::pair<_GUID, u64>> ownerServers;  // each owner server and its stamp
    };

    std::unordered_map<_GUID, Entry, nodestore::GuidHash> byGuid;
    Index<int> all;
    Index<std::string> byName;
    Index<_GUID, nodestore::GuidHash> byParent;
    // Hot spots and hot areas by the GUID they point at.
    Index<_GUID, nodestore::GuidHash> byTarget;
    Index<AttributeKey, AttributeHash> byAttribute;
    // Nodes by each of their owner servers, in the order they were related.
    Index<_GUID, nodestore::GuidHash> byOwnerServer;
    // The numbers of the attribute names met so far.
    std::unordered_map<std::string, u32> attributeNames;
    u64 clock = 0;

    // The number of an attribute name; a new name gets the next one when
    // `add` is set, else 0 (no attribute has that name).
    u32 attributeNumber(const char* name, bool add) {
        auto it = attributeNames.find(name);
        if (it != attributeNames.end()) return it->second;
        if (!add) return 0;
        const u32 number = static_cast<u32>(attributeNames.size()) + 1;
        attributeNames.emplace(name, number);
        return number;
    }

    Entry* entryOf(const _GUID& guid) {
        auto it = byGuid.find(guid);
        return it == byGuid.end() ? nullptr : &it->second;
    }

    CLocalNode* find(const _GUID& guid) const {
        auto it = byGuid.find(guid);
        return it == byGuid.end() ? nullptr : it->second.node.get();
    }

    void unindex(const Entry& e) {
        const NodeData& d = DataOf(*e.node);
        all.remove(0, *e.node, e.added);
        byParent.remove(d.parent, *e.node, e.added);
        byName.remove(d.name, *e.node, e.named);
        if (d.target != GUID_NULL) byTarget.remove(d.target, *e.node, e.targeted);
        for (const auto& attribute : e.attributes)
            byAttribute.remove({attributeNumber(attribute.first.c_str(), false), d.guids.at(attribute.first)},
                               *e.node, attribute.second);
        for (const auto& owner : e.ownerServers) byOwnerServer.remove(owner.first, *e.node, owner.second);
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
        Entry& e = byGuid[seed.guid];
        e.node = std::move(node);
        e.added = e.named = ++clock;
        all.add(0, raw, e.added);
        byParent.add(d.parent, raw, e.added);
        byName.add(d.name, raw, e.named);
        return raw;
    }

    bool remove(const _GUID& guid) {
        auto it = byGuid.find(guid);
        if (it == byGuid.end()) return false;
        unindex(it->second);
        byGuid.erase(it);
        return true;
    }

    bool rename(const _GUID& guid, const char* name) {
        Entry* e = entryOf(guid);
        if (e == nullptr) return false;
        NodeData& d = DataOf(*e->node);
        byName.remove(d.name, *e->node, e->named);
        d.name = name ? name : "";
        e->named = ++clock;
        byName.add(d.name, e->node.get(), e->named);
        return true;
    }

    bool retarget(const _GUID& guid, const _GUID& target) {
        Entry* e = entryOf(guid);
        if (e == nullptr) return false;
        NodeData& d = DataOf(*e->node);
        if (d.kind != NodeKind::HotSpot && d.kind != NodeKind::HotArea) return false;
        if (d.target != GUID_NULL) byTarget.remove(d.target, *e->node, e->targeted);
        d.target = target;
        e->targeted = ++clock;
        if (target != GUID_NULL) byTarget.add(target, e->node.get(), e->targeted);
        return true;
    }

    // Sets a GUID attribute: the node leaves the list of its old value and
    // joins the one of the new value at its end.
    bool setGuid(const _GUID& guid, const char* key, const _GUID& value) {
        Entry* e = entryOf(guid);
        if (e == nullptr || key == nullptr) return false;
        NodeData& d = DataOf(*e->node);
        auto old = d.guids.find(key);
        const u32 name = attributeNumber(key, true);
        if (old != d.guids.end()) byAttribute.remove({name, old->second}, *e->node, e->attributes[key]);
        d.guids[key] = value;
        const u64 stamp = e->attributes[key] = ++clock;
        byAttribute.add({name, value}, e->node.get(), stamp);
        return true;
    }

    // Appends to a relation list; owner servers are indexed.
    bool relate(const _GUID& guid, const char* relation, const _GUID& to) {
        Entry* e = entryOf(guid);
        if (e == nullptr || relation == nullptr) return false;
        DataOf(*e->node).relations[relation].push_back(to);
        if (std::strcmp(relation, nodekeys::kOwnerServers) == 0) {
            e->ownerServers.emplace_back(to, ++clock);
            byOwnerServer.add(to, e->node.get(), e->ownerServers.back().second);
        }
        return true;
    }

    void clear() {
        all.clear();
        byOwnerServer.clear();
        byName.clear();
        byParent.clear();
        byTarget.clear();
        byAttribute.clear();
        byGuid.clear();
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
    std::unordered_map<_GUID, std::vector<_GUID>, nodestore::GuidHash> byRole[2];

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
    return store().byName.select(name ? name : "", typePasses(filter));
}

std::vector<CLocalNode*> ByType(u32 nodeType, const _GUID* parent) {
    if (parent == nullptr) return store().all.select(0, ofType(nodeType));
    return store().byParent.select(*parent, ofType(nodeType));
}

std::vector<CLocalNode*> Children(const _GUID& parent, NodeTypeFilter filter) {
    return store().byParent.select(parent, typePasses(filter));
}

std::vector<CLocalNode*> OfKind(NodeKind kind) { return store().all.select(0, ofKinds({kind})); }

std::vector<CLocalNode*> ByGuidOfKind(const _GUID& guid, std::initializer_list<NodeKind> kinds) {
    CLocalNode* node = store().find(guid);
    if (node == nullptr || !ofKinds(kinds)(classOf(*node))) return {};
    return {node};
}

std::vector<CLocalNode*> ChildrenOfKind(const _GUID& parent, std::initializer_list<NodeKind> kinds) {
    return store().byParent.select(parent, ofKinds(kinds));
}

std::vector<CLocalNode*> ByTarget(const _GUID& target, NodeKind kind) {
    return store().byTarget.select(target, ofKinds({kind}));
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

std::vector<CLocalNode*> AllOf(NodeTypeFilter filter) { return store().all.select(0, typePasses(filter)); }

std::vector<CLocalNode*> InArea(const _GUID& area, NodeTypeFilter filter) {
    return WithGuid(nodekeys::kArea, area, filter);
}

std::vector<CLocalNode*> OwnedBy(const _GUID& server) {
    return store().byOwnerServer.select(server, [](const NodeClass&) { return true; });
}

std::vector<CLocalNode*> WithGuid(const char* key, const _GUID& value, NodeTypeFilter filter) {
    if (key == nullptr) return {};
    return store().byAttribute.select({store().attributeNumber(key, false), value}, typePasses(filter));
}

std::vector<CLocalNode*> WithGuidOfKind(const char* key, const _GUID& value,
                                        std::initializer_list<NodeKind> kinds) {
    if (key == nullptr) return {};
    return store().byAttribute.select({store().attributeNumber(key, false), value}, ofKinds(kinds));
}

void InInsertionOrder(std::vector<CLocalNode*>& nodes) {
    std::vector<std::pair<u64, CLocalNode*>> added;
    added.reserve(nodes.size());
    for (CLocalNode* node : nodes) added.emplace_back(store().entryOf(node->GetGUID())->added, node);
    std::sort(added.begin(), added.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i] = added[i].second;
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
    store().clear();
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

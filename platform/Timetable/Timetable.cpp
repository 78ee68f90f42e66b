/*
 * Builds the two timetable iterators over the node store. A constructor takes a snapshot of the
 * matching nodes, by GUID or by name, and itemsOf wraps each node in a new item that the iterator
 * deletes in its destructor. HasNext, At and GetNext only walk that list, so nodes seeded later do
 * not show up.
 */
#include "Timetable.h"

#include "NodeStoreStandIn.h"

#include <cstring>

const char* TIMETABLE_Version() { return "stand-in 1.0"; }

namespace {
const nodestore::KindRegistration<CLocalNode> kTimetableNodes{NodeKind::Schedule, NodeKind::TimeSecRate};

template <class Item>
std::vector<Item*> itemsOf(const std::vector<CLocalNode*>& nodes) {
    std::vector<Item*> items;
    items.reserve(nodes.size());
    for (const CLocalNode* node : nodes) items.push_back(new Item(node));
    return items;
}

std::vector<CLocalNode*> namedOfKind(const char* name, NodeKind kind) {
    std::vector<CLocalNode*> out;
    // A store filter sees only the node type, so the look-up by name runs unfiltered and the kind
    // is compared here.
    for (CLocalNode* node : nodestore::ByName(name, nullptr))
        if (nodestore::KindOf(*node) == kind) out.push_back(node);
    return out;
}
}  // namespace

// The GUID is copied, but GetName reads through m_node at each call, so the node must outlive the
// item.
CTimetableItem::CTimetableItem(const CLocalNode* node) : m_guid(node->GetGUID()), m_node(node) {}
CTimetableItem::~CTimetableItem() = default;
const _GUID* CTimetableItem::GetGUID() const { return &m_guid; }
void CTimetableItem::GetName(char* buffer, u32 size) const {
    if (buffer == nullptr || size == 0) return;
    const char* name = m_node->GetName();
    size_t n = std::strlen(name);
    // size is at least 1 here, so size - 1 cannot wrap; with size 4, "Night" becomes "Nig" and the
    // terminator goes to buffer[3].
    if (n > size - 1) n = size - 1;
    std::memcpy(buffer, name, n);
    buffer[n] = '\0';
}

// Items are deleted as their exact class because CTimetableItem has no virtual destructor.
#define TIMETABLE_DEFINE_ITERATOR(Name, Item, kind)                                                          \
    Name::Name(const _GUID& guid) : m_items(itemsOf<Item>(nodestore::ByGuidOfKind(guid, {kind}))) {}         \
    Name::Name(const char* name) : m_items(itemsOf<Item>(namedOfKind(name, kind))) {}                        \
    Name::~Name() {                                                                                          \
        for (Item * item : m_items) delete item;                                                             \
    }                                                                                                        \
    bool Name::HasNext() const { return m_pos < m_items.size(); }                                            \
    Item* Name::GetNext() { return HasNext() ? m_items[m_pos++] : nullptr; }                                 \
    Item* Name::At() const { return HasNext() ? m_items[m_pos] : nullptr; }

TIMETABLE_DEFINE_ITERATOR(CSchItemIterator, CSchItem, NodeKind::Schedule)
TIMETABLE_DEFINE_ITERATOR(CTimeSecRateIterator, CTimeSecRateItem, NodeKind::TimeSecRate)

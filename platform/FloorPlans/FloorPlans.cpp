#include "FloorPlans.h"

#include "NodeStoreStandIn.h"

#include <set>
#include <utility>

namespace {
const std::initializer_list<NodeKind> kMapKinds = {NodeKind::EMap, NodeKind::HotSpot, NodeKind::HotArea};
const nodestore::KindRegistration<CEMapNode> kMapNodes(kMapKinds);

// The e-maps below `map`, then the map itself; a map met twice (a cycle in
// the seeded parents) is walked once.
void mapsBelow(CLocalNode* map, std::set<_GUID>& seen, std::vector<CLocalNode*>& out) {
    if (!seen.insert(map->GetGUID()).second) return;
    for (CLocalNode* child : nodestore::ChildrenOfKind(map->GetGUID(), {NodeKind::EMap}))
        mapsBelow(child, seen, out);
    out.push_back(map);
}

std::vector<CLocalNode*> mapTree(const _GUID& map) {
    std::vector<CLocalNode*> out;
    std::set<_GUID> seen;
    for (CLocalNode* root : nodestore::ByGuidOfKind(map, {NodeKind::EMap})) mapsBelow(root, seen, out);
    return out;
}
}  // namespace

CEMapNode::~CEMapNode() = default;
bool CEMapNode::IsEMap() const { return nodestore::KindOf(*this) == NodeKind::EMap; }
bool CEMapNode::IsHotSpot() const { return nodestore::KindOf(*this) == NodeKind::HotSpot; }

CEMapIteratorBase::CEMapIteratorBase(std::vector<CLocalNode*> nodes) : CIteratorBase(std::move(nodes)) {}
CEMapIteratorBase::~CEMapIteratorBase() = default;
CEMapNode* CEMapIteratorBase::GetNext() { return static_cast<CEMapNode*>(CIteratorBase::GetNext()); }
CEMapNode* CEMapIteratorBase::At() const { return static_cast<CEMapNode*>(CIteratorBase::At()); }
CEMapNode* CEMapIteratorBase::operator->() const { return At(); }

#define DEFINE_FLOORPLANS_ITERATOR(Name, nodes)                                                              \
    Name::Name(const _GUID& guid) : CEMapIteratorBase(nodes) {}                                              \
    Name::~Name() = default

DEFINE_FLOORPLANS_ITERATOR(CEMapOneNodeIterator, nodestore::ByGuidOfKind(guid, kMapKinds));
DEFINE_FLOORPLANS_ITERATOR(CEMapTreeLRNIterator, mapTree(guid));
DEFINE_FLOORPLANS_ITERATOR(CEMapHotAreaAndSpotIterator,
                           nodestore::ChildrenOfKind(guid, {NodeKind::HotSpot, NodeKind::HotArea}));
DEFINE_FLOORPLANS_ITERATOR(CRHotAreaIterator, nodestore::ByTarget(guid, NodeKind::HotArea));
DEFINE_FLOORPLANS_ITERATOR(CRHotSpotIterator, nodestore::ByTarget(guid, NodeKind::HotSpot));

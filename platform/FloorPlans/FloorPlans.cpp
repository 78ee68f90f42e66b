#include "FloorPlans.h"

#include "NodeStoreStandIn.h"

#include <utility>

namespace {
const std::initializer_list<NodeKind> kMapKinds = {NodeKind::EMap, NodeKind::HotSpot, NodeKind::HotArea};
const nodestore::KindRegistration<CEMapNode> kMapNodes(kMapKinds);
}  // namespace

CEMapNode::~CEMapNode() = default;
bool CEMapNode::IsEMap() const { return nodestore::KindOf(*this) == NodeKind::EMap; }
bool CEMapNode::IsHotSpot() const { return nodestore::KindOf(*this) == NodeKind::HotSpot; }

CEMapIteratorBase::CEMapIteratorBase(std::vector<CLocalNode*> nodes) : CIteratorBase(std::move(nodes)) {}
CEMapIteratorBase::~CEMapIteratorBase() = default;
CEMapNode* CEMapIteratorBase::GetNext() { return static_cast<CEMapNode*>(CIteratorBase::GetNext()); }
CEMapNode* CEMapIteratorBase::At() const { return static_cast<CEMapNode*>(CIteratorBase::At()); }
CEMapNode* CEMapIteratorBase::operator->() const { return At(); }

CEMapOneNodeIterator::CEMapOneNodeIterator(const _GUID& guid)
    : CEMapIteratorBase(nodestore::ByGuidOfKind(guid, kMapKinds)) {}
CEMapOneNodeIterator::~CEMapOneNodeIterator() = default;

#include "FloorPlans.h"

namespace {
const NodeKind kMapKinds[] = {NodeKind::EMap, NodeKind::HotSpot, NodeKind::HotArea};
}  // namespace

CEMapOneNodeIterator::CEMapOneNodeIterator(const _GUID& guid)
    : CEMapIteratorBase(ByGuidOfKind(guid, kMapKinds, 3)) {}

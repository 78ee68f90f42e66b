#include "AccountStore.h"

namespace {
const NodeKind kAccountKinds[] = {NodeKind::User, NodeKind::UserGroup};
}  // namespace

CUserIterator::CUserIterator(const _GUID& guid)
    : CUserIteratorBase(ByGuidOfKind(guid, kAccountKinds, 2)) {}

CAllUserIterator::CAllUserIterator() : CUserIteratorBase(OfKind(NodeKind::User)) {}

CAllUserGroupIterator::CAllUserGroupIterator() : CUserIteratorBase(OfKind(NodeKind::UserGroup)) {}

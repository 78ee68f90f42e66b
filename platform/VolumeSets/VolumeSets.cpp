/*
 * Gives storage paths and partition groups of the node store as CStorageItem objects. Both kinds
 * are registered with that class, and the iterators rely on it when they cast the nodes of their
 * snapshots. A path's group is a GUID attribute on the path, so the paths of a group are found by
 * looking up that attribute's value.
 */
#include "VolumeSets.h"

#include "NodeStoreStandIn.h"

#include <utility>

// The stand-in answers the first GUID of the server node's relation
// kRelationDefaultDiskGroup.
_GUID VOLSET_GetDefaultDisDiskGroup(const _GUID& server) {
    const CLocalNode* node = NODESTORE_Find(server);
    if (node == nullptr) return GUID_NULL;
    const std::vector<_GUID>& groups = nodestore::Relation(*node, kRelationDefaultDiskGroup);
    return groups.empty() ? GUID_NULL : groups.front();
}

namespace {
const nodestore::KindRegistration<CStorageItem> kStorageItems{NodeKind::StoragePath,
                                                              NodeKind::PartitionGroup};

// The storage paths whose group attribute names `group`, in insertion order.
std::vector<CLocalNode*> pathsOfGroup(const _GUID& group) {
    // GetGroupGUID answers null for "no group", so a null GUID names no group and yields no paths.
    if (group == GUID_NULL) return {};
    std::vector<CLocalNode*> paths =
        nodestore::WithGuidOfKind(nodekeys::kPartitionGroup, group, {NodeKind::StoragePath});
    // The look-up gives paths in the order they were assigned to the group: if A was inserted
    // before B but B joined first, it gives B, A, and this makes it A, B.
    nodestore::InInsertionOrder(paths);
    return paths;
}
}  // namespace

CStorageItem::~CStorageItem() = default;

_GUID CStorageItem::GetGroupGUID() const {
    _GUID group = GUID_NULL;
    // A path without the attribute leaves group null; a partition group answers null without being
    // asked for it.
    if (nodestore::KindOf(*this) == NodeKind::StoragePath)
        nodestore::Guid(*this, nodekeys::kPartitionGroup, &group);
    return group;
}

_GUID CStorageItem::GetServerGUID() const { return GetParentGUID(); }

CStoragePathOrGroupIteratorBase::CStoragePathOrGroupIteratorBase(std::vector<CLocalNode*> nodes)
    : CIteratorBase(std::move(nodes)) {}
CStoragePathOrGroupIteratorBase::~CStoragePathOrGroupIteratorBase() = default;
// The cast is unchecked, so a new derived iterator may pass only nodes of the two kinds registered
// above.
CStorageItem* CStoragePathOrGroupIteratorBase::GetNext() {
    return static_cast<CStorageItem*>(CIteratorBase::GetNext());
}
CStorageItem* CStoragePathOrGroupIteratorBase::At() const {
    return static_cast<CStorageItem*>(CIteratorBase::At());
}
CStorageItem* CStoragePathOrGroupIteratorBase::operator->() const { return At(); }

// `nodes` is pasted into the constructor as an expression, which is how the uses below can name
// its parameter guid.
#define DEFINE_VOLUMESETS_ITERATOR(Name, nodes)                                                              \
    Name::Name(const _GUID& guid) : CStoragePathOrGroupIteratorBase(nodes) {}                                \
    Name::~Name() = default

DEFINE_VOLUMESETS_ITERATOR(CStoragePathIterator, nodestore::ByGuidOfKind(guid, {NodeKind::StoragePath}));
DEFINE_VOLUMESETS_ITERATOR(CGroupStoragePathIterator, pathsOfGroup(guid));
DEFINE_VOLUMESETS_ITERATOR(CStoragePathGroupIterator,
                           nodestore::ByGuidOfKind(guid, {NodeKind::PartitionGroup}));

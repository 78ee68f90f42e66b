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

// The storage paths whose group attribute names `group`.
std::vector<CLocalNode*> pathsOfGroup(const _GUID& group) {
    std::vector<CLocalNode*> out;
    if (group == GUID_NULL) return out;
    for (CLocalNode* path : nodestore::OfKind(NodeKind::StoragePath)) {
        _GUID of = GUID_NULL;
        if (nodestore::Guid(*path, nodekeys::kPartitionGroup, &of) && of == group) out.push_back(path);
    }
    return out;
}
}  // namespace

CStorageItem::~CStorageItem() = default;

_GUID CStorageItem::GetGroupGUID() const {
    _GUID group = GUID_NULL;
    if (nodestore::KindOf(*this) == NodeKind::StoragePath)
        nodestore::Guid(*this, nodekeys::kPartitionGroup, &group);
    return group;
}

_GUID CStorageItem::GetServerGUID() const { return GetParentGUID(); }

CStoragePathOrGroupIteratorBase::CStoragePathOrGroupIteratorBase(std::vector<CLocalNode*> nodes)
    : CIteratorBase(std::move(nodes)) {}
CStoragePathOrGroupIteratorBase::~CStoragePathOrGroupIteratorBase() = default;
CStorageItem* CStoragePathOrGroupIteratorBase::GetNext() {
    return static_cast<CStorageItem*>(CIteratorBase::GetNext());
}
CStorageItem* CStoragePathOrGroupIteratorBase::At() const {
    return static_cast<CStorageItem*>(CIteratorBase::At());
}
CStorageItem* CStoragePathOrGroupIteratorBase::operator->() const { return At(); }

#define DEFINE_VOLUMESETS_ITERATOR(Name, nodes)                                                              \
    Name::Name(const _GUID& guid) : CStoragePathOrGroupIteratorBase(nodes) {}                                \
    Name::~Name() = default

DEFINE_VOLUMESETS_ITERATOR(CStoragePathIterator, nodestore::ByGuidOfKind(guid, {NodeKind::StoragePath}));
DEFINE_VOLUMESETS_ITERATOR(CGroupStoragePathIterator, pathsOfGroup(guid));
DEFINE_VOLUMESETS_ITERATOR(CStoragePathGroupIterator,
                           nodestore::ByGuidOfKind(guid, {NodeKind::PartitionGroup}));

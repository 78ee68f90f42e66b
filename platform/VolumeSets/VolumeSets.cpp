#include "VolumeSets.h"

#include "NodeStoreStandIn.h"

// The stand-in answers the first GUID of the server node's relation
// kRelationDefaultDiskGroup.
_GUID VOLSET_GetDefaultDisDiskGroup(const _GUID& server) {
    const CLocalNode* node = NODESTORE_Find(server);
    if (node == nullptr) return GUID_NULL;
    const std::vector<_GUID>& groups = nodestore::Relation(*node, kRelationDefaultDiskGroup);
    return groups.empty() ? GUID_NULL : groups.front();
}

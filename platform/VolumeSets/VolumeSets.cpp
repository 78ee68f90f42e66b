#include "VolumeSets.h"

_GUID VOLSET_GetDefaultDisDiskGroup(const _GUID& server) {
    const CLocalNode* node = NODESTORE_Find(server);
    if (node == nullptr) return GUID_NULL;
    const std::vector<_GUID>& groups = node->GetRelation(kRelationDefaultDiskGroup);
    return groups.empty() ? GUID_NULL : groups.front();
}

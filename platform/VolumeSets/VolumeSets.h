// libVolumeSets: storage paths and partition (disk) groups of storage
// servers.
//
// VOLSET_GetDefaultDisDiskGroup(server): the default disk group of a
// storage server, GUID_NULL when there is none. The stand-in answers the
// first GUID of the server node's "defaultDiskGroup" relation.
#ifndef VOLUMESETS_H
#define VOLUMESETS_H

#include "NodeStore.h"

#define VOLUMESETS_API __attribute__((visibility("default")))

// Relation of a server node that names its default disk group.
inline constexpr const char* kRelationDefaultDiskGroup = "defaultDiskGroup";

VOLUMESETS_API _GUID VOLSET_GetDefaultDisDiskGroup(const _GUID& server);

#endif

// libVolumeSets: storage paths and partition (disk) groups of storage
// servers.
//
// VOLSET_GetDefaultDisDiskGroup(server): the default disk group of a
// storage server, GUID_NULL when there is none.
#ifndef VOLUMESETS_H
#define VOLUMESETS_H

#include "NodeStore.h"

#define VOLUMESETS_API __attribute__((visibility("default")))

VOLUMESETS_API _GUID VOLSET_GetDefaultDisDiskGroup(const _GUID& server);

#endif

// libAssetCatalog: voice-broadcast files. Nodes and the iterator protocol are those
// of NodeStore.h; this library adds its own iterator classes as the
// families that read them arrive.
#ifndef ASSETCATALOG_H
#define ASSETCATALOG_H

#include "NodeStore.h"

#define ASSETCATALOG_API __attribute__((visibility("default")))

// Version text of the stand-in.
ASSETCATALOG_API const char* ASSETCATALOG_Version();

#endif

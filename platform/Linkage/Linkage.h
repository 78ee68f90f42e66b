// libLinkage: alarm triggers and alarms. Nodes and the iterator protocol are those
// of NodeStore.h; this library adds its own iterator classes as the
// families that read them arrive.
#ifndef LINKAGE_H
#define LINKAGE_H

#include "NodeStore.h"

#define LINKAGE_API __attribute__((visibility("default")))

// Version text of the stand-in.
LINKAGE_API const char* LINKAGE_Version();

#endif

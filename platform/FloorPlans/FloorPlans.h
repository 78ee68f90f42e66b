// libFloorPlans: e-maps, hot spots and hot areas. Nodes, the iterator protocol and the store are those
// of NodeStore.h; this library adds its own iterator classes as the
// families that read them arrive.
#ifndef FLOORPLANS_H
#define FLOORPLANS_H

#include "NodeStore.h"

#define FLOORPLANS_API __attribute__((visibility("default")))

// Version text of the stand-in.
FLOORPLANS_API const char* FLOORPLANS_Version();

#endif

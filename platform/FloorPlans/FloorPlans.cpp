#include "FloorPlans.h"

const char* FLOORPLANS_Version() { return "stand-in 1.0"; }

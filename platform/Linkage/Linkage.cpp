#include "Linkage.h"

const char* LINKAGE_Version() { return "stand-in 1.0"; }

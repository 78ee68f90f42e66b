// libAccountStore: users and user groups. Nodes, the iterator protocol and the store are those
// of NodeStore.h; this library adds its own iterator classes as the
// families that read them arrive.
#ifndef ACCOUNTSTORE_H
#define ACCOUNTSTORE_H

#include "NodeStore.h"

#define ACCOUNTSTORE_API __attribute__((visibility("default")))

// Version text of the stand-in.
ACCOUNTSTORE_API const char* ACCOUNTSTORE_Version();

#endif

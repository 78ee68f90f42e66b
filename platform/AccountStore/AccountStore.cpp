#include "AccountStore.h"

const char* ACCOUNTSTORE_Version() { return "stand-in 1.0"; }

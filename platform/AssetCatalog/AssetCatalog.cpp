#include "AssetCatalog.h"

const char* ASSETCATALOG_Version() { return "stand-in 1.0"; }

// How large a package may grow: its serialized form (the 12-byte head and
// every item) carries its length as an i32, so appends that would pass
// INT32_MAX bytes are refused.
#ifndef WEXLOR_PACKAGE_LIMIT_H
#define WEXLOR_PACKAGE_LIMIT_H

#include "WexlorTypes.h"

class CWexlor;

namespace PackageLimit {

// Report line of an append refused because the package is full
// ("Wexlor", line).
constexpr int kLinePackageFull = 103;

// Whether `moreBytes` of items still fit into `pack`; else the "package
// full" report and false (a null package: false, no report). The check a
// creator that appends many items makes before it appends the first.
bool Room(CWexlor* pack, u64 moreBytes);

}  // namespace PackageLimit

// Lowers the limit (0: back to INT32_MAX), so that tests reach it without
// gigabytes.
void SetPackageLimitForTest(u64 maxSerialized);

#endif

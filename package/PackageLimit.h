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
// Report line of an append, load, copy or serialization refused because
// the package could not get the memory for it ("Wexlor", line).
constexpr int kLineNoMemory = 104;

// What a call is about to append: bytes and items.
struct Need {
    u64 bytes;
    u64 items;
};

constexpr Need operator+(Need a, Need b) { return Need{a.bytes + b.bytes, a.items + b.items}; }
constexpr Need operator*(u64 times, Need n) { return Need{times * n.bytes, times * n.items}; }
inline Need& operator+=(Need& a, Need b) { return a = a + b; }

// Whether `need` still fits into `pack`; else the "package full" report
// and false (a null package: false, no report). Room for its items is
// then made in the package's tables (CWexlor::ReserveItems), else the "no
// memory" report and false. The check a creator that appends many items
// makes before it appends the first.
bool Room(CWexlor* pack, Need need);

}  // namespace PackageLimit

// Lowers the limit (0: back to INT32_MAX), so that tests reach it without
// gigabytes.
void SetPackageLimitForTest(u64 maxSerialized);

// The tables of a package whose growth FailPackageGrowthForTest can fail.
enum PackageTable : u32 {
    kEntryTable = 1,   // the items in insertion order
    kTypeGroups = 2,   // a group for a type the package does not hold yet
    kRecordIndex = 4,  // the record index
};
// While `tables` (PackageTable bits) is not 0, those tables cannot grow, as
// when memory runs out.
void FailPackageGrowthForTest(u32 tables);
// Whether the growth of `table` is to fail.
bool PackageGrowthFails(PackageTable table);

#endif

// While one lives, every `new (std::nothrow) u8[size]` of the given size
// answers null, so that a test can show what a builder does with an item
// it cannot allocate. Other sizes, and the throwing forms, are untouched.
// The replacement operators are defined in package/ItemAllocation_test.cpp.
#ifndef WEXLOR_FAILING_ALLOCATION_H
#define WEXLOR_FAILING_ALLOCATION_H

#include "WexlorTypes.h"

#include <cstddef>

namespace testsupport {

class FailingAllocation {
public:
    explicit FailingAllocation(size_t size);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // How many allocations of that size failed so far.
    u32 Failed() const;
};

// While one lives, the next `count` calls of the throwing `operator new`
// (what the standard containers allocate with) throw std::bad_alloc. Not
// in a sanitizer build, whose runtime owns that operator: there Armed() is
// false and the tests that need it skip.
class FailingNew {
public:
    explicit FailingNew(u32 count);
    ~FailingNew();
    FailingNew(const FailingNew&) = delete;
    FailingNew& operator=(const FailingNew&) = delete;

    static bool Armed();
    // How many calls threw so far.
    u32 Failed() const;
};

}  // namespace testsupport

#endif

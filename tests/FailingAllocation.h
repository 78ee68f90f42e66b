// While one lives, every `new (std::nothrow) u8[size]` of the given size
// answers null, so that a test can show what a builder does with an item
// it cannot allocate. Other sizes, and the throwing forms, are untouched.
// The replacement operator is defined in package/ItemAllocation_test.cpp.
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

}  // namespace testsupport

#endif

// Items that cannot be allocated: the append helpers and the family
// descriptor answer that nothing went into the package.
#include "FailingAllocation.h"

#include "ConfigMathod.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <list>
#include <new>

namespace {

std::atomic<size_t> g_failingSize{0};
std::atomic<u32> g_failed{0};
std::atomic<u32> g_newFailures{0};  // throwing operator new calls still to fail
std::atomic<u32> g_newFailed{0};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define WEXLOR_FAILING_NEW 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WEXLOR_FAILING_NEW 0
#endif
#endif
#ifndef WEXLOR_FAILING_NEW
#define WEXLOR_FAILING_NEW 1
#endif

#if WEXLOR_FAILING_NEW
// The throwing single-object form over malloc, as the standard library's
// (whose operator delete frees with free), unless a FailingNew is armed.
void* operator new(std::size_t size) {
    for (u32 left = g_newFailures.load(); left > 0;) {
        if (g_newFailures.compare_exchange_weak(left, left - 1)) {
            ++g_newFailed;
            throw std::bad_alloc();
        }
    }
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}
#endif

// The nothrow array form, as the standard library's, unless its size is the
// one a FailingAllocation names. A FailingNew leaves it alone.
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (size != 0 && size == g_failingSize.load()) {
        ++g_failed;
        return nullptr;
    }
#if WEXLOR_FAILING_NEW
    return std::malloc(size != 0 ? size : 1);
#else
    try {
        return ::operator new[](size);
    } catch (...) {
        return nullptr;
    }
#endif
}

namespace testsupport {

FailingAllocation::FailingAllocation(size_t size) {
    g_failed = 0;
    g_failingSize = size;
}
FailingAllocation::~FailingAllocation() { g_failingSize = 0; }
u32 FailingAllocation::Failed() const { return g_failed.load(); }

FailingNew::FailingNew(u32 count) {
    g_newFailed = 0;
    g_newFailures = count;
}
FailingNew::~FailingNew() { g_newFailures = 0; }
bool FailingNew::Armed() { return WEXLOR_FAILING_NEW != 0; }
u32 FailingNew::Failed() const { return g_newFailed.load(); }

}  // namespace testsupport

namespace {

using testsupport::FailingAllocation;

// A 32-byte record.
struct Rec {
    u8 bytes[32];
};

class ItemAllocationTest : public testsupport::PackageFixture {};

TEST_F(ItemAllocationTest, AppendHelpersAnswerFalseForAnItemTheyCannotAllocate) {
    const Rec r{};
    const std::list<Rec> two{r, r};
    const FailingAllocation fail(32 + 32);  // one 32-byte record
    EXPECT_FALSE(ConfigMathod::Append(&pack, &r, ITEM_TYPE_AREA, ITEM_OP_CREATE));
    EXPECT_FALSE(ConfigMathod::AppendNew<Rec>(&pack, ITEM_TYPE_AREA, ITEM_OP_CREATE, [](Rec&) {}));
    EXPECT_FALSE(ConfigMathod::AppendWithData(&pack, &r, ITEM_TYPE_VOICE_FILE, ITEM_OP_CREATE, nullptr, 0));
    EXPECT_EQ(fail.Failed(), 3u);
    EXPECT_TRUE(items().empty());
    // Another size is allocated as ever.
    EXPECT_TRUE(ConfigMathod::AppendList(&pack, &two, ITEM_TYPE_AREA, ITEM_OP_CREATE));
    EXPECT_TRUE(ConfigMathod::AppendWithData(&pack, &r, ITEM_TYPE_VOICE_FILE, ITEM_OP_CREATE, "ab", 2));
    EXPECT_EQ(items().size(), 2u);
}

}  // namespace

// Bringing a node's children to a wanted count, with counts past 255 (the
// IP channel's counts are one byte and its setter stops at 255; the helper
// itself takes any count).
#include "ChildCount.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr size_t kMostCreates = 1000;

// Children numbered 0 .. count-1 (their node type is their number).
std::vector<std::unique_ptr<CLocalNode>> g_children;

class NumberedChildren {
public:
    explicit NumberedChildren(const _GUID&) {}
    bool HasNext() const { return m_next < g_children.size(); }
    CLocalNode* GetNext() { return g_children[m_next++].get(); }

private:
    size_t m_next = 0;
};

struct Outcome {
    std::vector<u16> created;
    std::vector<u32> deleted;
};

Outcome reconcile(int have, int want) {
    g_children.clear();
    for (int i = 0; i < have; ++i)
        g_children.push_back(std::make_unique<CLocalNode>(_GUID{static_cast<u32>(i + 1), 0, 0, {}}, i));
    Outcome out;
    const _GUID parent{0x100, 0, 0, {}};
    ReconcileChildCount<NumberedChildren>(
        nullptr, parent, want, have,
        [&](CWexlor*, const _GUID& p, u16 index) {
            EXPECT_EQ(p, parent);
            // A count that wraps never ends: stop it as a failure.
            if (out.created.size() > kMostCreates) throw std::length_error("the count does not end");
            out.created.push_back(index);
            return _GUID{0x200u + index, 0, 0, {}};
        },
        [&](CWexlor*, CLocalNode* child) {
            out.deleted.push_back(child->GetNodeType());
            return true;
        },
        &CLocalNode::GetNodeType, [](const _GUID&) {});
    g_children.clear();
    return out;
}

std::vector<u16> indices(int from, int to) {
    std::vector<u16> out;
    for (int i = from; i < to; ++i) out.push_back(static_cast<u16>(i));
    return out;
}

std::vector<u32> numbers(int from, int to) {
    std::vector<u32> out;
    for (int i = from; i < to; ++i) out.push_back(static_cast<u32>(i));
    return out;
}

TEST(ReconcileChildCount, CountsPastOneByteEnd) {
    struct Case {
        int have, want;
        int createdFrom, createdTo;  // indices created
        int deletedFrom, deletedTo;  // numbers deleted
    };
    const Case cases[] = {
        {0, 256, 0, 256, 0, 0},     {0, 300, 0, 300, 0, 0},     {255, 256, 255, 256, 0, 0},
        {250, 260, 250, 260, 0, 0}, {300, 300, 0, 0, 0, 0},     {300, 256, 0, 0, 256, 300},
        {300, 0, 0, 0, 0, 300},     {256, 255, 0, 0, 255, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "have " << c.have << ", want " << c.want);
        const Outcome out = reconcile(c.have, c.want);
        EXPECT_EQ(out.created, indices(c.createdFrom, c.createdTo));
        EXPECT_EQ(out.deleted, numbers(c.deletedFrom, c.deletedTo));
    }
}

}  // namespace

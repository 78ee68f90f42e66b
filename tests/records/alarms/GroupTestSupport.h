// Helpers of the group and alarm-task tests: tree nodes holding a record,
// member items as values, and one runner for a table of node-tree setter
// cases.
#ifndef WEXLOR_GROUP_TEST_SUPPORT_H
#define WEXLOR_GROUP_TEST_SUPPORT_H

#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <list>
#include <ostream>
#include <vector>

namespace alarmtest {

// A tree node of `nodeType` holding `record` (its GUID first).
template <class Record>
void SeedRecordNode(const Record& record, u32 nodeType, u32 itemType, const char* name = "stored") {
    _GUID guid;
    std::memcpy(&guid, &record, sizeof(guid));
    NodeSeed seed = MakeNodeSeed(guid, nodeType, name, itemType, record);
    seed.linkNodeType = nodeType;
    NODESTORE_AddNode(seed);
}

// A tree node without a record.
inline void SeedNode(const _GUID& guid, u32 nodeType, const char* name = "") {
    NodeSeed seed;
    seed.guid = guid;
    seed.nodeType = nodeType;
    seed.linkNodeType = nodeType;
    seed.name = name;
    NODESTORE_AddNode(seed);
}

// An item read as a member item: {member, owner, value at +32 when the
// record holds one}; other items keep only their type and op.
struct MemberItem {
    u32 type;
    u16 op;
    _GUID member = GUID_NULL;
    _GUID owner = GUID_NULL;
    u32 value = 0;
};

inline bool operator==(const MemberItem& a, const MemberItem& b) {
    return a.type == b.type && a.op == b.op && a.member == b.member && a.owner == b.owner &&
           a.value == b.value;
}

inline void PrintTo(const MemberItem& m, std::ostream* os) {
    *os << "{" << m.type << " op" << m.op << " " << std::hex << m.member.Data1 << " in " << m.owner.Data1
        << std::dec << " value " << m.value << "}";
}

// The package's items; member items (`memberTypes`) with their fields, the
// bytes no field covers checked to be zero.
inline std::vector<MemberItem> MemberItemsOf(const std::list<ConfigItem>& items,
                                             std::initializer_list<u32> memberTypes) {
    std::vector<MemberItem> out;
    for (const ConfigItem& item : items) {
        const ConfigItemHeader h = testsupport::ReadHeader(item.pBuf);
        MemberItem m{h.type, h.op};
        if (std::find(memberTypes.begin(), memberTypes.end(), h.type) != memberTypes.end()) {
            const u8* r = item.pBuf + 32;
            std::memcpy(&m.member, r, 16);
            std::memcpy(&m.owner, r + 16, 16);
            const size_t valueEnd = h.recordSize == 44 ? 36 : 32;
            if (h.recordSize == 44) std::memcpy(&m.value, r + 32, 4);
            for (size_t i = valueEnd; i < h.recordSize; ++i) EXPECT_EQ(r[i], 0) << "reserved byte +" << i;
        }
        out.push_back(m);
    }
    return out;
}

// One node-tree setter: called on the seeded record's node, it must append
// exactly one modify item holding the stored record with `change` applied
// and the mask word replaced by `mask`.
template <class Record>
struct SetterCase {
    const char* what;
    std::function<bool(CWexlor*, const _GUID&)> set;
    std::function<void(Record&)> change;
    u32 mask;
};

template <class Record>
void RunSetterCases(const std::vector<SetterCase<Record>>& cases, const Record& stored, u32 nodeType,
                    u32 itemType, size_t maskOffset) {
    _GUID guid;
    std::memcpy(&guid, &stored, sizeof(guid));
    for (const SetterCase<Record>& c : cases) {
        SCOPED_TRACE(c.what);
        NODESTORE_Reset();
        SeedRecordNode(stored, nodeType, itemType);
        CWexlor pack;
        ASSERT_TRUE(c.set(&pack, guid));
        std::list<ConfigItem> items;
        pack.GetItemList(items);
        ASSERT_EQ(items.size(), 1u);
        const ConfigItemHeader h = testsupport::ReadHeader(items.front().pBuf);
        EXPECT_EQ(h.type, itemType);
        EXPECT_EQ(h.op, ITEM_OP_MODIFY);
        EXPECT_EQ(h.recordSize, sizeof(Record));
        EXPECT_EQ(h.guid, GUID_NULL);
        Record expected = stored;
        c.change(expected);
        std::memcpy(reinterpret_cast<u8*>(&expected) + maskOffset, &c.mask, sizeof(c.mask));
        Record actual;
        std::memcpy(&actual, items.front().pBuf + 32, sizeof(actual));
        EXPECT_TRUE(testsupport::SameBytes(actual, expected));
    }
}

}  // namespace alarmtest

#endif

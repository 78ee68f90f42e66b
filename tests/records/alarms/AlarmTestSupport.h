// Helpers of the alarm tests: linkage items seeded for a node, items as
// (type, op, first GUID of the record) to pin delete sequences, member items
// as values, and the record of a package's one item.
#ifndef WEXLOR_ALARM_TEST_SUPPORT_H
#define WEXLOR_ALARM_TEST_SUPPORT_H

#include "AlarmTriggerMathod.h"
#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <list>
#include <ostream>
#include <vector>

namespace testsupport {

// A linkage item whose stored record is a patterned trigger record,
// listed as a trigger or an alarm of `node`.
inline void SeedLinkage(LinkageRole role, const _GUID& node, const _GUID& item) {
    SeedStored(node::kLinkage, Patterned<AlarmTriggerRecord>(item));
    if (role == LinkageRole::Trigger)
        NODESTORE_AddNodeTrigger(node, item);
    else
        NODESTORE_AddNodeAlarm(node, item);
}

// One item as type, op and the first 16 bytes of its first record.
struct Written {
    u32 type;
    u16 op;
    _GUID first;
    bool operator==(const Written& o) const { return type == o.type && op == o.op && first == o.first; }
};

inline void PrintTo(const Written& w, std::ostream* os) {
    *os << "{" << w.type << " op" << w.op << " " << std::hex << w.first.Data1 << std::dec << "}";
}

inline std::vector<Written> WrittenOf(const std::list<ConfigItem>& items) {
    std::vector<Written> out;
    for (const ConfigItem& item : items) {
        const ConfigItemHeader h = ReadHeader(item.pBuf);
        Written w{h.type, h.op, GUID_NULL};
        if (h.dataLen >= sizeof(_GUID)) std::memcpy(&w.first, item.pBuf + 32, sizeof(w.first));
        out.push_back(w);
    }
    return out;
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
        const ConfigItemHeader h = ReadHeader(item.pBuf);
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

// The record of the one item of `items`, whose header must be that of one
// record of the family with `op` and no header GUID; zeros when there is
// no item.
template <class Record>
Record OnlyRecord(const std::list<ConfigItem>& items, u16 op) {
    Record r = Zeroed<Record>();
    EXPECT_EQ(items.size(), 1u);
    if (items.empty()) return r;
    const ConfigItemHeader h = ReadHeader(items.front().pBuf);
    EXPECT_EQ(h.type, RecordTraits<Record>::kItemType);
    EXPECT_EQ(h.op, op);
    EXPECT_EQ(h.count, 1);
    EXPECT_EQ(h.recordSize, sizeof(Record));
    EXPECT_EQ(h.dataLen, sizeof(Record));
    EXPECT_EQ(h.guid, GUID_NULL);
    std::memcpy(&r, items.front().pBuf + 32, sizeof(r));
    return r;
}

}  // namespace testsupport

#endif

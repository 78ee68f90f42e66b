// Helpers of the alarm tests: linkage items and the cleanups of a node
// delete seeded for a node, and member items as values.
#ifndef WEXLOR_ALARM_TEST_SUPPORT_H
#define WEXLOR_ALARM_TEST_SUPPORT_H

#include "AlarmTriggerMathod.h"
#include "EMapMathod.h"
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

// What a node delete cleans up, seeded for `node`: an owner server of
// `serverType`, an alarm-type schedule (type 5), an alarm, a trigger, and a
// hot spot on its e-map pointing at the node.
struct NodeCleanups {
    _GUID server, schedule, alarm, trigger, map, spot;
};

inline void SeedNodeCleanups(const _GUID& node, const NodeCleanups& c, u32 serverType) {
    SeedServer(c.server, serverType);
    NODESTORE_AddRelation(node, nodekeys::kOwnerServers, c.server);
    NODESTORE_SetAlarmTypeSchedule(node, 5, c.schedule);
    SeedLinkage(LinkageRole::Alarm, node, c.alarm);
    SeedLinkage(LinkageRole::Trigger, node, c.trigger);
    SeedStored(node::kEMap, Patterned<EMapRecord>(c.map), "map");
    SeedStored(node::kHotSpot, Patterned<HotSpotRecord>(c.spot), "spot", c.map);
    NODESTORE_SetTarget(c.spot, node);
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

}  // namespace testsupport

#endif

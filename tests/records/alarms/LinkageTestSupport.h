// Helpers of the alarm tests: linkage items seeded for a node, and items
// as (type, op, first GUID of the record) to pin delete sequences.
#ifndef WEXLOR_LINKAGE_TEST_SUPPORT_H
#define WEXLOR_LINKAGE_TEST_SUPPORT_H

#include "AlarmTriggerMathod.h"
#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"

#include <cstring>
#include <list>
#include <ostream>
#include <vector>

namespace testsupport {

// A linkage item whose stored record is a patterned trigger record,
// listed as a trigger or an alarm of `node`.
inline void SeedLinkage(LinkageRole role, const _GUID& node, const _GUID& item) {
    NodeSeed s = MakeNodeSeed(item, 0, "", ITEM_TYPE_ALARM_TRIGGER, Patterned<AlarmTriggerRecord>(item));
    s.kind = NodeKind::Linkage;
    NODESTORE_AddNode(s);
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

}  // namespace testsupport

#endif

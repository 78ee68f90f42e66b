// Whether two parking statistics lists hold the same slots and lanes, in
// order; shared by the statistics tests and the fuzz target.
#ifndef WEXLOR_TEST_PMS_STAT_LISTS_H
#define WEXLOR_TEST_PMS_STAT_LISTS_H

#include "PmsXmlProc.h"

#include <list>

namespace testsupport {

inline bool SameStatLists(const std::list<PmsStatTimeItem>& a, const std::list<PmsStatTimeItem>& b) {
    if (a.size() != b.size()) return false;
    auto ib = b.begin();
    for (const PmsStatTimeItem& x : a) {
        const PmsStatTimeItem& y = *ib++;
        if (x.startTime != y.startTime || x.endTime != y.endTime || x.sumInCnt != y.sumInCnt ||
            x.sumOutCnt != y.sumOutCnt || x.sumTotalCnt != y.sumTotalCnt || x.laneList.size() != y.laneList.size())
            return false;
        auto jb = y.laneList.begin();
        for (const PmsStatLaneItem& l : x.laneList) {
            const PmsStatLaneItem& m = *jb++;
            if (l.laneStrGUID != m.laneStrGUID || l.inCnt != m.inCnt || l.outCnt != m.outCnt ||
                l.totalCnt != m.totalCnt)
                return false;
        }
    }
    return true;
}

}  // namespace testsupport

#endif

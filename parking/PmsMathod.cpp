#include "PmsMathod.h"

#include "ConfigMathod.h"

namespace PmsMathod {

namespace {

bool LaneDevice(CWexlor* pack, const WEXLOR_DEFINE::_binary_lane_device* record, u32 op) {
    return record != nullptr && ConfigMathod::Append(pack, record, ITEM_TYPE_PMS_LANE_DEVICE, op);
}

}  // namespace

bool AddLaneDev(CWexlor* pack, const WEXLOR_DEFINE::_binary_lane_device* record) {
    return LaneDevice(pack, record, ITEM_OP_CREATE);
}

bool DeleteLaneDev(CWexlor* pack, const WEXLOR_DEFINE::_binary_lane_device* record) {
    return LaneDevice(pack, record, ITEM_OP_DELETE);
}

}  // namespace PmsMathod

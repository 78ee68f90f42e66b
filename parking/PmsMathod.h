// Parking records: the lane-device binding (item 550).
#ifndef WEXLOR_PMS_MATHOD_H
#define WEXLOR_PMS_MATHOD_H

#include "ConfigItem.h"
#include "WexlorDefine.h"
#include "WexlorTypes.h"

class CWexlor;

WEXLOR_RECORD_SIZE(WEXLOR_DEFINE::_binary_lane_device, ITEM_TYPE_PMS_LANE_DEVICE);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_lane_device, laneGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_lane_device, deviceGUID, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_lane_device, deviceType, 32);

namespace PmsMathod {

// A copy of the caller's record as one item 550: op 2 binds, op 3 unbinds.
// Neither reads the node tree; a null record appends nothing (false).
bool AddLaneDev(CWexlor* pack, const WEXLOR_DEFINE::_binary_lane_device* record);
bool DeleteLaneDev(CWexlor* pack, const WEXLOR_DEFINE::_binary_lane_device* record);

}  // namespace PmsMathod

#endif

// Record types of the parking exports, as hosts fill and read them: packed,
// little-endian, byte for byte what the package carries.
#ifndef WEXLOR_DEFINE_H
#define WEXLOR_DEFINE_H

#include "WexlorTypes.h"

namespace WEXLOR_DEFINE {

#pragma pack(push, 1)
// A device bound to a parking lane (36 bytes).
struct _binary_lane_device {
    _GUID laneGUID;    // +0  the lane
    _GUID deviceGUID;  // +16 the bound device
    u32 deviceType;    // +32 129 when a deleted analogue channel leaves its lane; else 0
};
#pragma pack(pop)

static_assert(sizeof(_binary_lane_device) == 36, "_binary_lane_device is 36 bytes");

}  // namespace WEXLOR_DEFINE

#endif

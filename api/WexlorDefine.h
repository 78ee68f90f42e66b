// Record types of the parking exports, as hosts fill and read them: packed,
// little-endian, byte for byte what the package carries.
#ifndef WEXLOR_DEFINE_H
#define WEXLOR_DEFINE_H

#include "WexlorTypes.h"

#include <cstddef>
#include <cstring>

namespace WEXLOR_DEFINE {

#pragma pack(push, 1)
// A device bound to a parking lane (36 bytes).
struct _binary_lane_device {
    _GUID laneGUID;    // +0  the lane
    _GUID deviceGUID;  // +16 the bound device
    u32 deviceType;    // +32 129 when a deleted analogue channel leaves its lane; else 0
};

// A temporary charge rule (4720 bytes). The host owns the meaning of the
// fields; the fee calculation reads the GUID and the charge type at +100.
struct _pms_temp_charge_rule {
    _GUID ruleGUID;         // +0
    _GUID secondGUID;       // +16
    char name[64];          // +32
    u32 value96;            // +96
    u32 chargeType;         // +100 2 per entry, 4 by duration, 8 by day and night
    u32 value104;           // +104
    char text4096[4096];    // +108
    char text512[512];      // +4204
    u32 fieldMask;          // +4716

    // Zero-filled, every field marked.
    _pms_temp_charge_rule() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        fieldMask = 0xFFFFFFFFu;
    }
};
#pragma pack(pop)

static_assert(sizeof(_binary_lane_device) == 36, "_binary_lane_device is 36 bytes");
static_assert(sizeof(_pms_temp_charge_rule) == 4720, "_pms_temp_charge_rule is 4720 bytes");
static_assert(offsetof(_pms_temp_charge_rule, name) == 32, "charge rule name at +32");
static_assert(offsetof(_pms_temp_charge_rule, chargeType) == 100, "charge type at +100");
static_assert(offsetof(_pms_temp_charge_rule, text4096) == 108, "charge rule text at +108");
static_assert(offsetof(_pms_temp_charge_rule, text512) == 4204, "charge rule text at +4204");
static_assert(offsetof(_pms_temp_charge_rule, fieldMask) == 4716, "charge rule mask at +4716");

}  // namespace WEXLOR_DEFINE

#endif

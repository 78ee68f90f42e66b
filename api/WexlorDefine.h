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

// A device record as the compact reader keeps it (24 bytes).
struct _compact_device_record {
    _GUID deviceGUID;  // +0
    u32 deviceType;    // +16 from the device record's +464
    u32 fieldMask;     // +20 from +476
};

// A channel record as the compact reader keeps it (44 bytes).
struct _compact_channel_record {
    _GUID channelGUID;   // +0
    _GUID deviceGUID;    // +16
    u8 channelNo;        // +32 from the channel record's +4400
    u8 value33;          // +33 from +4401
    u8 reserved34;       // +34 always 0
    u8 value35;          // +35 from +4403
    u32 keyboardIndex;   // +36 from +4404
    u32 fieldMask;       // +40 from +4408
};
#pragma pack(pop)

static_assert(sizeof(_compact_device_record) == 24, "_compact_device_record is 24 bytes");
static_assert(offsetof(_compact_device_record, deviceGUID) == 0 && offsetof(_compact_device_record, deviceType) == 16 &&
                  offsetof(_compact_device_record, fieldMask) == 20,
              "compact device layout");
static_assert(sizeof(_compact_channel_record) == 44, "_compact_channel_record is 44 bytes");
static_assert(offsetof(_compact_channel_record, channelGUID) == 0 && offsetof(_compact_channel_record, deviceGUID) == 16 &&
                  offsetof(_compact_channel_record, channelNo) == 32 && offsetof(_compact_channel_record, value33) == 33 &&
                  offsetof(_compact_channel_record, reserved34) == 34 && offsetof(_compact_channel_record, value35) == 35 &&
                  offsetof(_compact_channel_record, keyboardIndex) == 36 &&
                  offsetof(_compact_channel_record, fieldMask) == 40,
              "compact channel layout");
static_assert(sizeof(_binary_lane_device) == 36, "_binary_lane_device is 36 bytes");
static_assert(sizeof(_pms_temp_charge_rule) == 4720, "_pms_temp_charge_rule is 4720 bytes");
static_assert(offsetof(_pms_temp_charge_rule, name) == 32, "charge rule name at +32");
static_assert(offsetof(_pms_temp_charge_rule, chargeType) == 100, "charge type at +100");
static_assert(offsetof(_pms_temp_charge_rule, text4096) == 108, "charge rule text at +108");
static_assert(offsetof(_pms_temp_charge_rule, text512) == 4204, "charge rule text at +4204");
static_assert(offsetof(_pms_temp_charge_rule, fieldMask) == 4716, "charge rule mask at +4716");

}  // namespace WEXLOR_DEFINE

#endif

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
    _GUID ruleGUID;       // +0
    _GUID secondGUID;     // +16
    char name[64];        // +32
    u32 value96;          // +96
    u32 chargeType;       // +100 2 per entry, 4 by duration, 8 by day and night
    u32 value104;         // +104
    char text4096[4096];  // +108
    char text512[512];    // +4204
    u32 fieldMask;        // +4716

    // Zero-filled, every field marked.
    _pms_temp_charge_rule() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        fieldMask = 0xFFFFFFFFu;
    }
};

// A park (972 bytes). The library fills GUID, name, parent and the
// settings of a park it makes; every other byte is the host's.
struct _pms_new_park_info {
    _GUID parkGUID;       // +0
    char name[64];        // +16
    _GUID parentGUID;     // +80
    u32 setting96;        // +96
    u32 setting100;       // +100
    u32 setting104;       // +104
    u32 setting108;       // +108
    u32 setting112;       // +112
    u32 setting116;       // +116
    u32 setting120;       // +120
    u32 setting124;       // +124
    u8 reserved128[320];  // +128
    u32 setting448;       // +448
    u32 setting452;       // +452
    u8 reserved456[512];  // +456
    u32 fieldMask;        // +968 0xFFFFFFFF: all fields
};

// A gateway of a park (612 bytes).
struct _pms_new_gateway_info {
    _GUID gatewayGUID;   // +0
    char name[64];       // +16
    _GUID parkGUID;      // +80
    u8 reserved96[512];  // +96
    u32 fieldMask;       // +608 0xFFFFFFFF: all fields
};

// A lane of a gateway (636 bytes).
struct _pms_new_lane_info {
    _GUID laneGUID;       // +0
    char name[64];        // +16
    u32 direction;        // +80 1 entry, 2 exit
    u32 setting84;        // +84
    _GUID gatewayGUID;    // +88
    _GUID parkGUID;       // +104
    char laneText[256];   // +120 XML fragment; "is485" holds a number
    u8 reserved376[252];  // +376
    u32 setting628;       // +628
    u32 fieldMask;        // +632 0xFFFFFFFF: all fields
};

// A vehicle group (1080 bytes).
struct _pms_vehicle_group_info_new {
    _GUID groupGUID;      // +0
    char name[256];       // +16
    u32 type;             // +272 4 temporary vehicles, 1 fixed vehicles
    _GUID scheduleGUID;   // +276
    _GUID parkGUID;       // +292
    u8 reserved308[768];  // +308
    u32 fieldMask;        // +1076 0xFFFFFFFF: all fields

    // Zero-filled, a group of temporary vehicles.
    _pms_vehicle_group_info_new() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        type = 4;
    }
};

// A vehicle's membership in a group (312 bytes), copied whole.
struct _binary_vehicleGroup_vehicle {
    u8 reserved0[312];  // +0
};

// A lane that a vehicle group is restricted to (288 bytes).
struct _binary_vehicleGroup_restrictedLane {
    u8 reserved0[16];    // +0
    _GUID laneGUID;      // +16
    u8 reserved32[256];  // +32
};

// A device vehicle group (344 bytes).
struct _dev_vehicle_group_info {
    _GUID groupGUID;    // +0
    char name[64];      // +16
    u32 value80;        // +80 4 by default
    u32 fieldMask;      // +84 0xFFFFFFFF: all fields
    char text256[256];  // +88

    // Zero-filled, 4 at +80.
    _dev_vehicle_group_info() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        value80 = 4;
    }
};

// A vehicle (988 bytes).
struct _pms_vehicle_info {
    _GUID vehicleGUID;   // +0
    u8 reserved16[968];  // +16
    u32 fieldMask;       // +984 0xFFFFFFFF: all fields
};

// A period rule (352 bytes).
struct _pms_bag_period_rule_info {
    _GUID ruleGUID;      // +0
    u8 reserved16[332];  // +16
    u32 fieldMask;       // +348 0xFFFFFFFF: all fields
};

// A device record as the compact reader keeps it (24 bytes).
struct _compact_device_record {
    _GUID deviceGUID;  // +0
    u32 deviceType;    // +16 from the device record's +464
    u32 fieldMask;     // +20 from +476
};

// A channel record as the compact reader keeps it (44 bytes).
struct _compact_channel_record {
    _GUID channelGUID;  // +0
    _GUID deviceGUID;   // +16
    u8 channelNo;       // +32 from the channel record's +4400
    u8 value33;         // +33 from +4401
    u8 reserved34;      // +34 always 0
    u8 value35;         // +35 from +4403
    u32 keyboardIndex;  // +36 from +4404
    u32 fieldMask;      // +40 from +4408
};
#pragma pack(pop)

static_assert(sizeof(_compact_device_record) == 24, "_compact_device_record is 24 bytes");
static_assert(offsetof(_compact_device_record, deviceGUID) == 0 &&
                  offsetof(_compact_device_record, deviceType) == 16 &&
                  offsetof(_compact_device_record, fieldMask) == 20,
              "compact device layout");
static_assert(sizeof(_compact_channel_record) == 44, "_compact_channel_record is 44 bytes");
static_assert(offsetof(_compact_channel_record, channelGUID) == 0 &&
                  offsetof(_compact_channel_record, deviceGUID) == 16 &&
                  offsetof(_compact_channel_record, channelNo) == 32 &&
                  offsetof(_compact_channel_record, value33) == 33 &&
                  offsetof(_compact_channel_record, reserved34) == 34 &&
                  offsetof(_compact_channel_record, value35) == 35 &&
                  offsetof(_compact_channel_record, keyboardIndex) == 36 &&
                  offsetof(_compact_channel_record, fieldMask) == 40,
              "compact channel layout");
static_assert(sizeof(_binary_lane_device) == 36, "_binary_lane_device is 36 bytes");

}  // namespace WEXLOR_DEFINE

#endif

// Parking records: parks (575), gateways (576), lanes (577), lane devices
// (550), vehicle groups (572) with their vehicles (573) and restricted
// lanes (574), device vehicle groups (583), vehicles (571), temporary
// charge rules (580), period rules (545) and LED screens (549).
//
// The host fills most of these records: the builders give new ones a GUID,
// set the field mask of saves and wrap each record into one item (count 1,
// null header GUID). Nothing here enters the manager's created-node set,
// and only the LED screens write node links.
#ifndef WEXLOR_PMS_MATHOD_H
#define WEXLOR_PMS_MATHOD_H

#include "ConfigItem.h"
#include "WexlorDefine.h"
#include "WexlorTypes.h"

#include <string>

class CWexlor;

WEXLOR_RECORD(WEXLOR_DEFINE::_binary_lane_device, ITEM_TYPE_PMS_LANE_DEVICE);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_lane_device, laneGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_lane_device, deviceGUID, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_lane_device, deviceType, 32);

WEXLOR_RECORD(WEXLOR_DEFINE::_pms_new_park_info, ITEM_TYPE_PMS_PARK);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, parkGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, name, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, parentGUID, 80);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting96, 96);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting100, 100);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting104, 104);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting108, 108);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting112, 112);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting116, 116);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting120, 120);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting124, 124);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, reserved128, 128);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting448, 448);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, setting452, 452);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, reserved456, 456);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_park_info, fieldMask, 968);

WEXLOR_RECORD(WEXLOR_DEFINE::_pms_new_gateway_info, ITEM_TYPE_PMS_GATEWAY);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_gateway_info, gatewayGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_gateway_info, name, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_gateway_info, parkGUID, 80);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_gateway_info, reserved96, 96);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_gateway_info, fieldMask, 608);

WEXLOR_RECORD(WEXLOR_DEFINE::_pms_new_lane_info, ITEM_TYPE_PMS_LANE);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, laneGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, name, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, direction, 80);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, setting84, 84);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, gatewayGUID, 88);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, parkGUID, 104);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, laneText, 120);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, reserved376, 376);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, setting628, 628);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_new_lane_info, fieldMask, 632);

WEXLOR_RECORD(WEXLOR_DEFINE::_pms_vehicle_group_info_new, ITEM_TYPE_PMS_VEHICLE_GROUP);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_group_info_new, groupGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_group_info_new, name, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_group_info_new, type, 272);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_group_info_new, scheduleGUID, 276);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_group_info_new, parkGUID, 292);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_group_info_new, reserved308, 308);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_group_info_new, fieldMask, 1076);

WEXLOR_RECORD(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle, ITEM_TYPE_PMS_GROUP_VEHICLE);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_vehicleGroup_vehicle, reserved0, 0);

WEXLOR_RECORD(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane, ITEM_TYPE_PMS_GROUP_RLANE);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane, reserved0, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane, laneGUID, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane, reserved32, 32);

WEXLOR_RECORD(WEXLOR_DEFINE::_dev_vehicle_group_info, ITEM_TYPE_PMS_DEV_VEHICLE_GROUP);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_dev_vehicle_group_info, groupGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_dev_vehicle_group_info, name, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_dev_vehicle_group_info, value80, 80);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_dev_vehicle_group_info, fieldMask, 84);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_dev_vehicle_group_info, text256, 88);

WEXLOR_RECORD(WEXLOR_DEFINE::_pms_vehicle_info, ITEM_TYPE_PMS_VEHICLE);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_info, vehicleGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_info, reserved16, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_vehicle_info, fieldMask, 984);

WEXLOR_RECORD(WEXLOR_DEFINE::_pms_temp_charge_rule, ITEM_TYPE_PMS_TEMP_CHARGE_RULE);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, ruleGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, secondGUID, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, name, 32);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, value96, 96);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, chargeType, 100);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, value104, 104);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, text4096, 108);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, text512, 4204);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_temp_charge_rule, fieldMask, 4716);

WEXLOR_RECORD(WEXLOR_DEFINE::_pms_bag_period_rule_info, ITEM_TYPE_PMS_PERIOD_RULE);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_bag_period_rule_info, ruleGUID, 0);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_bag_period_rule_info, reserved16, 16);
WEXLOR_FIELD_AT(WEXLOR_DEFINE::_pms_bag_period_rule_info, fieldMask, 348);

#pragma pack(push, 1)
// Item 549, built from the call's arguments.
struct PmsLedRecord {
    _GUID ledGUID;      // +0
    char name[64];      // +16
    char text1[64];     // +80
    u32 number1;        // +144
    u16 number2;        // +148 the low 16 bits of the argument
    char text2[240];    // +150
    u8 reserved390[2];  // +390 zero
    _GUID serverGUID;   // +392 the owning server
    u32 fieldMask;      // +408 0 in creates and deletes, 0xFFFFFFFF in saves
};

// The delete records of gateways (item 576) and lanes (item 577): the GUID,
// all else zero.
struct PmsGatewayDeleteRecord {
    _GUID gatewayGUID;   // +0
    u8 reserved16[352];  // +16
};
struct PmsLaneDeleteRecord {
    _GUID laneGUID;      // +0
    u8 reserved16[360];  // +16
};
#pragma pack(pop)

WEXLOR_RECORD(PmsLedRecord, ITEM_TYPE_PMS_LED);
WEXLOR_FIELD_AT(PmsLedRecord, ledGUID, 0);
WEXLOR_FIELD_AT(PmsLedRecord, name, 16);
WEXLOR_FIELD_AT(PmsLedRecord, text1, 80);
WEXLOR_FIELD_AT(PmsLedRecord, number1, 144);
WEXLOR_FIELD_AT(PmsLedRecord, number2, 148);
WEXLOR_FIELD_AT(PmsLedRecord, text2, 150);
WEXLOR_FIELD_AT(PmsLedRecord, reserved390, 390);
WEXLOR_FIELD_AT(PmsLedRecord, serverGUID, 392);
WEXLOR_FIELD_AT(PmsLedRecord, fieldMask, 408);

WEXLOR_DELETE_RECORD(PmsGatewayDeleteRecord, ITEM_TYPE_PMS_GATEWAY);
WEXLOR_FIELD_AT(PmsGatewayDeleteRecord, gatewayGUID, 0);
WEXLOR_FIELD_AT(PmsGatewayDeleteRecord, reserved16, 16);
WEXLOR_DELETE_RECORD(PmsLaneDeleteRecord, ITEM_TYPE_PMS_LANE);
WEXLOR_FIELD_AT(PmsLaneDeleteRecord, laneGUID, 0);
WEXLOR_FIELD_AT(PmsLaneDeleteRecord, reserved16, 16);

// The `kind` of DeleteParkGatewayLane.
enum PmsDeleteKind : u32 { PMS_DELETE_PARK = 1, PMS_DELETE_GATEWAY = 2, PMS_DELETE_LANE = 3 };
// The direction of a lane (+80).
enum PmsLaneDirection : u32 { PMS_LANE_ENTRY = 1, PMS_LANE_EXIT = 2 };
// The type of a vehicle group (+272).
enum PmsVehicleGroupType : u32 { PMS_VEHICLE_GROUP_TEMPORARY = 4, PMS_VEHICLE_GROUP_FIXED = 1 };

// The text of a language id from the language files beside the executable,
// or the empty string. The files are read again on every call.
std::string GetLanguageText(const std::string& id);

namespace PmsMathod {

// Every builder takes the open package first. Records passed by pointer
// are the caller's own: the adds write the new GUID at +0, the saves the
// mask. A null record (or package) appends nothing and gives false or
// GUID_NULL.

// ---- parks ----
// A park with the defaults of a new park, its temporary and fixed vehicle
// groups (schedule "7*24"), and a gateway with an entry and an exit lane,
// named from the language texts; a null name is empty. GUID_NULL, nothing
// appended, when no GUID can be made.
_GUID CreatePark(CWexlor* pack, const char* name, _GUID parentGUID);
// As CreatePark for the first start: named from the language texts, no
// parent, both groups on the given schedule.
_GUID CreateParkInit(CWexlor* pack, _GUID scheduleGUID);
// The host's park as it stands (nothing for a null GUID), and its temporary
// vehicle group when the tree has none; the record's GUID.
_GUID UpdateCreatePark(CWexlor* pack, const WEXLOR_DEFINE::_pms_new_park_info& park);
// A mask of 0 becomes 0xFFFFFFFF in the caller's record; op 4.
bool SavePark(CWexlor* pack, WEXLOR_DEFINE::_pms_new_park_info* park);
// A copy with 0x10010 added to its mask; op 4. The caller's record stays.
bool UpdateRemainParkSpace(CWexlor* pack, const WEXLOR_DEFINE::_pms_new_park_info* park);
// Kind 1: the park and its temporary vehicle group; 2: the gateway; 3: the
// lane, its device bindings and its group restrictions. False, nothing
// appended, for another kind.
bool DeleteParkGatewayLane(CWexlor* pack, const _GUID& guid, u32 kind);

// ---- gateways and lanes ----
// A gateway of the park with its entry and exit lanes; a null name is
// empty. GUID_NULL, nothing appended, when no GUID can be made.
_GUID CreateGateway(CWexlor* pack, const char* name, _GUID parkGUID);
// The entry lane, then the exit lane, of a gateway; a lane whose GUID
// cannot be made is left out.
void CreateGatewayLanes(CWexlor* pack, _GUID parkGUID, _GUID gatewayGUID);
// The host's gateway as it stands, when its GUID is not null; its GUID.
_GUID UpdateCreateGateway(CWexlor* pack, const WEXLOR_DEFINE::_pms_new_gateway_info& gateway);
bool SaveGateway(CWexlor* pack, WEXLOR_DEFINE::_pms_new_gateway_info* gateway);
// The new GUID goes into the caller's record, null when none was made
// (then nothing is appended); the GUID.
_GUID CreateLane(CWexlor* pack, WEXLOR_DEFINE::_pms_new_lane_info& lane);
// The host's lane, its null park filled from the tree's gateway of the
// lane; nothing for a null GUID. The record's GUID.
_GUID UpdateCreateLane(CWexlor* pack, WEXLOR_DEFINE::_pms_new_lane_info& lane);
// The lane with mask 0xFFFFFFFF; when its text says "is485" 1, its bound
// parking lane devices are unbound.
bool SaveLane(CWexlor* pack, WEXLOR_DEFINE::_pms_new_lane_info* lane);

// A copy of the caller's record as one item 550: op 2 binds, op 3 unbinds.
// Neither reads the node tree.
bool AddLaneDev(CWexlor* pack, const WEXLOR_DEFINE::_binary_lane_device* record);
bool DeleteLaneDev(CWexlor* pack, const WEXLOR_DEFINE::_binary_lane_device* record);

// ---- vehicle groups and vehicles ----
// The adds: a new GUID into the caller's record, then a copy with op 2;
// GUID_NULL, the record as it was, when no GUID can be made. The
// update-creates: the record as it stands when its GUID is not null; that
// GUID. The saves overwrite the caller's mask with 0xFFFFFFFF.
_GUID AddVehicleGroup(CWexlor* pack, WEXLOR_DEFINE::_pms_vehicle_group_info_new* group);
_GUID UpdateCreateVehicleGroup(CWexlor* pack, const WEXLOR_DEFINE::_pms_vehicle_group_info_new& group);
bool SaveVehicleGroup(CWexlor* pack, WEXLOR_DEFINE::_pms_vehicle_group_info_new* group);
// A record of zeros (type 0 too) with the GUID.
bool DeleteVehicleGroup(CWexlor* pack, const _GUID& group);
bool AddBrVehicleGroupVehicle(CWexlor* pack, const WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
bool DeleteBrVehicleGroupVehicle(CWexlor* pack, const WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
bool EditBrVehicleGroupVehicle(CWexlor* pack, const WEXLOR_DEFINE::_binary_vehicleGroup_vehicle* member);
bool AddBrVehicleGroupRLane(CWexlor* pack, const WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane* lane);
bool DeleteBrVehicleGroupRLane(CWexlor* pack, const WEXLOR_DEFINE::_binary_vehicleGroup_restrictedLane* lane);
_GUID AddVehicleDevGroup(CWexlor* pack, WEXLOR_DEFINE::_dev_vehicle_group_info* group);
bool SaveVehicleDevGroup(CWexlor* pack, WEXLOR_DEFINE::_dev_vehicle_group_info* group);
// The default record (4 at +80) with the GUID.
bool DeleteVehicleDevGroup(CWexlor* pack, const _GUID& group);
_GUID AddVehicle(CWexlor* pack, WEXLOR_DEFINE::_pms_vehicle_info* vehicle);
_GUID UpdateCreateVehicle(CWexlor* pack, const WEXLOR_DEFINE::_pms_vehicle_info& vehicle);
bool SaveVehicle(CWexlor* pack, WEXLOR_DEFINE::_pms_vehicle_info* vehicle);
bool DeleteVehicle(CWexlor* pack, const _GUID& vehicle);

// ---- charge and period rules ----
// The adds as the vehicle adds, true or false.
bool AddTempChargeRule(CWexlor* pack, WEXLOR_DEFINE::_pms_temp_charge_rule* rule);
// The mask as the caller set it; op 4.
bool EditTempChargeRule(CWexlor* pack, const WEXLOR_DEFINE::_pms_temp_charge_rule* rule);
// The default record (mask 0xFFFFFFFF) with the GUID.
bool DeleteTempChargeRule(CWexlor* pack, const _GUID& rule);
bool AddBagPeriodRule(CWexlor* pack, WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);
bool SaveBagPeriodRule(CWexlor* pack, WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);
// The caller's whole record with op 3.
bool DeleteBagPeriodRule(CWexlor* pack, const WEXLOR_DEFINE::_pms_bag_period_rule_info* rule);

// ---- LED screens (node type 754, owned by a JSU server) ----
// A new LED and, for a non-null server, its owner link; the GUID is not
// handed back. False when no GUID can be made. Null texts are empty.
bool AddLED(CWexlor* pack, const char* name, u32 number1, const char* text1, u32 number2, const char* text2,
            _GUID serverGUID);
// The whole record replaced (mask 0xFFFFFFFF) and, for a non-null server,
// the LED moved to it; true.
bool SaveLED(CWexlor* pack, _GUID ledGUID, const char* name, u32 number1, const char* text1, u32 number2,
             const char* text2, _GUID serverGUID);
// The delete record, then the LED's server links when the tree has it.
bool DeleteLED(CWexlor* pack, _GUID ledGUID, _GUID serverGUID);

}  // namespace PmsMathod

#endif

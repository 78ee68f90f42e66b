#include "WexlorManager.h"

#include "PmsMathod.h"

using namespace WEXLOR_DEFINE;

// The silent creators pass 0: no report without a package.

_GUID CWexlorManager::CreateNewPMSPark(const char* name, _GUID parentGUID) {
    return Build(0, &PmsMathod::CreatePark, name, parentGUID);
}
_GUID CWexlorManager::CreateNewPMSPark_Init(_GUID scheduleGUID) {
    return Build(0, &PmsMathod::CreateParkInit, scheduleGUID);
}
_GUID CWexlorManager::V213_PmsDataUpdate_CreateNewPark(const _pms_new_park_info& park) {
    return Build(0, &PmsMathod::UpdateCreatePark, park);
}
bool CWexlorManager::v213PmsSavePark(_pms_new_park_info* park) {
    return Build(4028, &PmsMathod::SavePark, park);
}
bool CWexlorManager::v213UpdateRemainParkSpace(_pms_new_park_info* park) {
    return Build(4034, &PmsMathod::UpdateRemainParkSpace, park);
}
_GUID CWexlorManager::CreateNewPMSGateway(const char* name, _GUID parkGUID) {
    return Build(0, &PmsMathod::CreateGateway, name, parkGUID);
}
_GUID CWexlorManager::V213_PmsDataUpdate_CreateNewGateway(const _pms_new_gateway_info& gateway) {
    return Build(0, &PmsMathod::UpdateCreateGateway, gateway);
}
bool CWexlorManager::v213PmsSaveGateway(_pms_new_gateway_info* gateway) {
    return Build(4053, &PmsMathod::SaveGateway, gateway);
}
_GUID CWexlorManager::CreateNewPMSLane(_pms_new_lane_info& lane) {
    return Build(0, &PmsMathod::CreateLane, lane);
}
_GUID CWexlorManager::V213_PmsDataUpdate_CreateNewLane(_pms_new_lane_info& lane) {
    return Build(0, &PmsMathod::UpdateCreateLane, lane);
}
bool CWexlorManager::v213PmsSaveLane(_pms_new_lane_info* lane) {
    return Build(4074, &PmsMathod::SaveLane, lane);
}
bool CWexlorManager::PmsDelParkGatewayLane(const _GUID& guid, u32 kind) {
    return Build(4079, &PmsMathod::DeleteParkGatewayLane, guid, kind);
}

_GUID CWexlorManager::PmsAddVehicleGroupNew(_pms_vehicle_group_info_new* group) {
    return Build(4084, &PmsMathod::AddVehicleGroup, group);
}
_GUID CWexlorManager::V213_PmsDataUpdate_CreateNewVehicleGroup(_pms_vehicle_group_info_new& group) {
    return Build(4089, &PmsMathod::UpdateCreateVehicleGroup, group);
}
bool CWexlorManager::PmsSaveVehicleGroupNew(_pms_vehicle_group_info_new* group) {
    return Build(4095, &PmsMathod::SaveVehicleGroup, group);
}
bool CWexlorManager::PmsDelVehicleGroupNew(const _GUID& group) {
    return Build(4100, &PmsMathod::DeleteVehicleGroup, group);
}
bool CWexlorManager::PmsAddBrVehicleGroupVehicle(_binary_vehicleGroup_vehicle* member) {
    return Build(4105, &PmsMathod::AddBrVehicleGroupVehicle, member);
}
bool CWexlorManager::PmsDelBrVehicleGroupVehicle(_binary_vehicleGroup_vehicle* member) {
    return Build(4110, &PmsMathod::DeleteBrVehicleGroupVehicle, member);
}
bool CWexlorManager::PmsEditBrVehicleGroupVehicle(_binary_vehicleGroup_vehicle* member) {
    return Build(4115, &PmsMathod::EditBrVehicleGroupVehicle, member);
}
bool CWexlorManager::PmsAddBrVehicleGroupRLane(_binary_vehicleGroup_restrictedLane* lane) {
    return Build(4121, &PmsMathod::AddBrVehicleGroupRLane, lane);
}
bool CWexlorManager::PmsDelBrVehicleGroupRLane(_binary_vehicleGroup_restrictedLane* lane) {
    return Build(4126, &PmsMathod::DeleteBrVehicleGroupRLane, lane);
}

bool CWexlorManager::PmsAddTempChargeRule(_pms_temp_charge_rule* rule) {
    return Build(4132, &PmsMathod::AddTempChargeRule, rule);
}
bool CWexlorManager::PmsDelTempChargeRule(const _GUID& rule) {
    return Build(4138, &PmsMathod::DeleteTempChargeRule, rule);
}
bool CWexlorManager::PmsEditTempChargeRule(_pms_temp_charge_rule* rule) {
    return Build(4144, &PmsMathod::EditTempChargeRule, rule);
}
_GUID CWexlorManager::AddVehicleDevGroup(_dev_vehicle_group_info* group) {
    return Build(4150, &PmsMathod::AddVehicleDevGroup, group);
}
bool CWexlorManager::DelVehicleDevGroup(const _GUID& group) {
    return Build(4156, &PmsMathod::DeleteVehicleDevGroup, group);
}
bool CWexlorManager::SaveVehicleDevGroup(_dev_vehicle_group_info* group) {
    return Build(4162, &PmsMathod::SaveVehicleDevGroup, group);
}
bool CWexlorManager::PmsAddBagPeriodRule(_pms_bag_period_rule_info* rule) {
    return Build(4168, &PmsMathod::AddBagPeriodRule, rule);
}
bool CWexlorManager::PmsDelBagPeriodRule(_pms_bag_period_rule_info* rule) {
    return Build(4173, &PmsMathod::DeleteBagPeriodRule, rule);
}
bool CWexlorManager::PmsSaveBagPeriodRule(_pms_bag_period_rule_info* rule) {
    return Build(4178, &PmsMathod::SaveBagPeriodRule, rule);
}

bool CWexlorManager::PmsAddLED(const char* name, u32 number1, const char* text1, u32 number2,
                               const char* text2, _GUID serverGUID) {
    return Build(4184, &PmsMathod::AddLED, name, number1, text1, number2, text2, serverGUID);
}
bool CWexlorManager::PmsSaveLED(_GUID ledGUID, const char* name, u32 number1, const char* text1, u32 number2,
                                const char* text2, _GUID serverGUID) {
    return Build(4190, &PmsMathod::SaveLED, ledGUID, name, number1, text1, number2, text2, serverGUID);
}
bool CWexlorManager::PmsDelLED(_GUID ledGUID, _GUID serverGUID) {
    return Build(4196, &PmsMathod::DeleteLED, ledGUID, serverGUID);
}
bool CWexlorManager::PmsAddLaneDev(_binary_lane_device* record) {
    return Build(4202, &PmsMathod::AddLaneDev, record);
}
bool CWexlorManager::PmsDelLaneDev(_binary_lane_device* record) {
    return Build(4208, &PmsMathod::DeleteLaneDev, record);
}

_GUID CWexlorManager::PmsAddVehicle(_pms_vehicle_info* vehicle) {
    return Build(4359, &PmsMathod::AddVehicle, vehicle);
}
_GUID CWexlorManager::V213_PmsDataUpdate_CreateNewVehicle(_pms_vehicle_info& vehicle) {
    return Build(4364, &PmsMathod::UpdateCreateVehicle, vehicle);
}
bool CWexlorManager::PmsSaveVehicle(_pms_vehicle_info* vehicle) {
    return Build(4369, &PmsMathod::SaveVehicle, vehicle);
}
bool CWexlorManager::PmsDelVehicle(const _GUID& vehicle) {
    return Build(4375, &PmsMathod::DeleteVehicle, vehicle);
}

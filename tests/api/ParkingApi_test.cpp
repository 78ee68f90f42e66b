// Parking exports through libWexlor.so: the package check of all of them,
// and a park made with the language files the build puts beside the test.
#include "WexlorApi.h"

#include "SessionFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::MakeGuid;
namespace W = WEXLOR_DEFINE;

const _GUID G = MakeGuid(0x9A01), SERVER = MakeGuid(0x5E01);

template <class Record>
void Fill(Record& r) {
    u8* bytes = reinterpret_cast<u8*>(&r);
    for (size_t i = 0; i < sizeof(r); ++i) bytes[i] = static_cast<u8>(i % 251 + 1);
}

template <class Record>
bool Same(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// One host record of each kind, all bytes non-zero.
struct Records {
    Records() {
        Fill(park);
        Fill(gateway);
        Fill(lane);
        Fill(group);
        Fill(member);
        Fill(restriction);
        Fill(rule);
        Fill(devGroup);
        Fill(period);
        Fill(laneDevice);
        Fill(vehicle);
    }
    bool operator==(const Records& o) const {
        return Same(park, o.park) && Same(gateway, o.gateway) && Same(lane, o.lane) && Same(group, o.group) &&
               Same(member, o.member) && Same(restriction, o.restriction) && Same(rule, o.rule) &&
               Same(devGroup, o.devGroup) && Same(period, o.period) && Same(laneDevice, o.laneDevice) &&
               Same(vehicle, o.vehicle);
    }
    W::_pms_new_park_info park;
    W::_pms_new_gateway_info gateway;
    W::_pms_new_lane_info lane;
    W::_pms_vehicle_group_info_new group;
    W::_binary_vehicleGroup_vehicle member;
    W::_binary_vehicleGroup_restrictedLane restriction;
    W::_pms_temp_charge_rule rule;
    W::_dev_vehicle_group_info devGroup;
    W::_pms_bag_period_rule_info period;
    W::_binary_lane_device laneDevice;
    W::_pms_vehicle_info vehicle;
};

struct NoPackageCase {
    const char* label;
    std::function<bool(Records&)> call;  // true: the call gave false or GUID_NULL
    int line;                            // 0: no report
};

bool Null(const _GUID& guid) { return guid == GUID_NULL; }

// Every export of the suite, with no package open.
const std::vector<NoPackageCase> kWithoutAPackage = testsupport::ListedWithoutAPackage(
    std::vector<NoPackageCase>{
        {"CreateNewPMSPark", [](Records&) { return Null(WEXLOR_CreateNewPMSPark("p", G)); }, 0},
        {"CreateNewPMSPark_Init", [](Records&) { return Null(WEXLOR_CreateNewPMSPark_Init(G)); }, 0},
        {"V213_PmsDataUpdate_CreateNewPark",
         [](Records& r) { return Null(WEXLOR_V213_PmsDataUpdate_CreateNewPark(r.park)); }, 0},
        {"v213PmsSavePark", [](Records& r) { return !WEXLOR_v213PmsSavePark(&r.park); }, 4028},
        {"v213UpdateRemainParkSpace", [](Records& r) { return !WEXLOR_v213UpdateRemainParkSpace(&r.park); },
         4034},
        {"CreateNewPMSGateway", [](Records&) { return Null(WEXLOR_CreateNewPMSGateway("g", G)); }, 0},
        {"V213_PmsDataUpdate_CreateNewGateway",
         [](Records& r) { return Null(WEXLOR_V213_PmsDataUpdate_CreateNewGateway(r.gateway)); }, 0},
        {"v213PmsSaveGateway", [](Records& r) { return !WEXLOR_v213PmsSaveGateway(&r.gateway); }, 4053},
        {"CreateNewPMSLane", [](Records& r) { return Null(WEXLOR_CreateNewPMSLane(r.lane)); }, 0},
        {"V213_PmsDataUpdate_CreateNewLane",
         [](Records& r) { return Null(WEXLOR_V213_PmsDataUpdate_CreateNewLane(r.lane)); }, 0},
        {"v213PmsSaveLane", [](Records& r) { return !WEXLOR_v213PmsSaveLane(&r.lane); }, 4074},
        {"PmsDelParkGatewayLane", [](Records&) { return !WEXLOR_PmsDelParkGatewayLane(G, 1); }, 4079},
        {"PmsAddVehicleGroupNew", [](Records& r) { return Null(WEXLOR_PmsAddVehicleGroupNew(&r.group)); },
         4084},
        {"V213_PmsDataUpdate_CreateNewVehicleGroup",
         [](Records& r) { return Null(WEXLOR_V213_PmsDataUpdate_CreateNewVehicleGroup(r.group)); }, 4089},
        {"PmsSaveVehicleGroupNew", [](Records& r) { return !WEXLOR_PmsSaveVehicleGroupNew(&r.group); }, 4095},
        {"PmsDelVehicleGroupNew", [](Records&) { return !WEXLOR_PmsDelVehicleGroupNew(G); }, 4100},
        {"PmsAddBrVehicleGroupVehicle",
         [](Records& r) { return !WEXLOR_PmsAddBrVehicleGroupVehicle(&r.member); }, 4105},
        {"PmsDelBrVehicleGroupVehicle",
         [](Records& r) { return !WEXLOR_PmsDelBrVehicleGroupVehicle(&r.member); }, 4110},
        {"PmsEditBrVehicleGroupVehicle",
         [](Records& r) { return !WEXLOR_PmsEditBrVehicleGroupVehicle(&r.member); }, 4115},
        {"PmsAddBrVehicleGroupRLane",
         [](Records& r) { return !WEXLOR_PmsAddBrVehicleGroupRLane(&r.restriction); }, 4121},
        {"PmsDelBrVehicleGroupRLane",
         [](Records& r) { return !WEXLOR_PmsDelBrVehicleGroupRLane(&r.restriction); }, 4126},
        {"PmsAddTempChargeRule", [](Records& r) { return !WEXLOR_PmsAddTempChargeRule(&r.rule); }, 4132},
        {"PmsDelTempChargeRule", [](Records&) { return !WEXLOR_PmsDelTempChargeRule(G); }, 4138},
        {"PmsEditTempChargeRule", [](Records& r) { return !WEXLOR_PmsEditTempChargeRule(&r.rule); }, 4144},
        {"AddVehicleDevGroup", [](Records& r) { return Null(WEXLOR_AddVehicleDevGroup(&r.devGroup)); }, 4150},
        {"DelVehicleDevGroup", [](Records&) { return !WEXLOR_DelVehicleDevGroup(G); }, 4156},
        {"SaveVehicleDevGroup", [](Records& r) { return !WEXLOR_SaveVehicleDevGroup(&r.devGroup); }, 4162},
        {"PmsAddBagPeriodRule", [](Records& r) { return !WEXLOR_PmsAddBagPeriodRule(&r.period); }, 4168},
        {"PmsDelBagPeriodRule", [](Records& r) { return !WEXLOR_PmsDelBagPeriodRule(&r.period); }, 4173},
        {"PmsSaveBagPeriodRule", [](Records& r) { return !WEXLOR_PmsSaveBagPeriodRule(&r.period); }, 4178},
        {"PmsAddLED", [](Records&) { return !WEXLOR_PmsAddLED("l", 1, "a", 2, "b", SERVER); }, 4184},
        {"PmsSaveLED", [](Records&) { return !WEXLOR_PmsSaveLED(G, "l", 1, "a", 2, "b", SERVER); }, 4190},
        {"PmsDelLED", [](Records&) { return !WEXLOR_PmsDelLED(G, SERVER); }, 4196},
        {"PmsAddLaneDev", [](Records& r) { return !WEXLOR_PmsAddLaneDev(&r.laneDevice); }, 4202},
        {"PmsDelLaneDev", [](Records& r) { return !WEXLOR_PmsDelLaneDev(&r.laneDevice); }, 4208},
        {"PmsAddVehicle", [](Records& r) { return Null(WEXLOR_PmsAddVehicle(&r.vehicle)); }, 4359},
        {"V213_PmsDataUpdate_CreateNewVehicle",
         [](Records& r) { return Null(WEXLOR_V213_PmsDataUpdate_CreateNewVehicle(r.vehicle)); }, 4364},
        {"PmsSaveVehicle", [](Records& r) { return !WEXLOR_PmsSaveVehicle(&r.vehicle); }, 4369},
        {"PmsDelVehicle", [](Records&) { return !WEXLOR_PmsDelVehicle(G); }, 4375},
    },
    [](const NoPackageCase& c) { return std::string(c.label); });

class ParkingApiTest : public testsupport::HostSession {};

TEST_F(ParkingApiTest, EveryExportWithoutAPackage) {
    WEXLOR_End(nullptr);
    const Records unchanged;
    for (const NoPackageCase& c : kWithoutAPackage) {
        SCOPED_TRACE(c.label);
        Records records;
        BASERT_JournalClear();
        EXPECT_TRUE(c.call(records));
        EXPECT_TRUE(records == unchanged);
        const testsupport::ReportList expected =
            c.line == 0 ? testsupport::ReportList{} : testsupport::ReportList{{"WexlorManager", c.line}};
        EXPECT_EQ(testsupport::Reports(), expected);
    }
    int length = 0;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
}

TEST_F(ParkingApiTest, ParkNamedFromTheLanguageFilesWithNoLinks) {
    const _GUID park = WEXLOR_CreateNewPMSPark("North", GUID_NULL);
    EXPECT_NE(park, GUID_NULL);
    const std::vector<testsupport::Item> items = TakeItems();
    std::vector<u32> types;
    for (const testsupport::Item& item : items) types.push_back(item.h.type);
    EXPECT_EQ(types, (std::vector<u32>{575, 572, 572, 576, 577, 577}));
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].textAt(16), "North");
    EXPECT_EQ(items[1].textAt(16), "Temporary vehicles");
    EXPECT_EQ(items[2].textAt(16), "Fixed vehicles");
    EXPECT_EQ(items[3].textAt(16), "Gateway");
    EXPECT_EQ(items[4].textAt(16), "Entry lane");
    EXPECT_EQ(items[5].textAt(16), "Exit lane");
}

TEST_F(ParkingApiTest, RefusedDeleteKindLeavesThePackage) {
    W::_pms_new_park_info park;
    Fill(park);
    EXPECT_TRUE(WEXLOR_v213PmsSavePark(&park));
    EXPECT_FALSE(WEXLOR_PmsDelParkGatewayLane(G, 7));
    EXPECT_TRUE(testsupport::Reports().empty());
    const std::vector<testsupport::Item> items = TakeItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].h.type, 575u);
    EXPECT_EQ(items[0].h.op, 4);
}

}  // namespace

// Golden packages of the parking records: a park created with its defaults
// (vehicle groups, gateway and lanes named from the language texts), and
// an LED screen's add, moving save and delete.
#include "GoldenPackage.h"

#include "PmsMathod.h"
#include "parking/PmsTestSupport.h"

using testsupport::MakeGuid;

namespace {

const _GUID PARENT = MakeGuid(0xAA01), ALL_DAY = MakeGuid(0x5C01), LED = MakeGuid(0x1ED1),
            OLD = MakeGuid(0x5E01), NEW = MakeGuid(0x5E02);

class ParkingGolden : public testsupport::GoldenPackageFixture {
protected:
    testsupport::LanguageFiles language;
};

TEST_F(ParkingGolden, ParkWithItsDefaults) {
    testsupport::SeedSchedule(ALL_DAY, "7*24");
    EXPECT_NE(PmsMathod::CreatePark(&pack, "Visitor car park", PARENT), GUID_NULL);

    // The saves and edits of the parking records, each once.
    WEXLOR_DEFINE::_pms_new_park_info park{};
    park.parkGUID = MakeGuid(0x5A01);
    EXPECT_TRUE(PmsMathod::SavePark(&pack, &park));
    park.fieldMask = 0x4;
    EXPECT_TRUE(PmsMathod::UpdateRemainParkSpace(&pack, &park));
    WEXLOR_DEFINE::_pms_new_gateway_info gateway{};
    gateway.gatewayGUID = MakeGuid(0x5A02);
    EXPECT_TRUE(PmsMathod::SaveGateway(&pack, &gateway));
    WEXLOR_DEFINE::_pms_new_lane_info lane{};
    lane.laneGUID = MakeGuid(0x5A03);
    EXPECT_TRUE(PmsMathod::SaveLane(&pack, &lane));
    WEXLOR_DEFINE::_pms_vehicle_group_info_new group{};
    group.groupGUID = MakeGuid(0x5A04);
    EXPECT_TRUE(PmsMathod::SaveVehicleGroup(&pack, &group));
    WEXLOR_DEFINE::_dev_vehicle_group_info deviceGroup{};
    deviceGroup.groupGUID = MakeGuid(0x5A05);
    EXPECT_TRUE(PmsMathod::SaveVehicleDevGroup(&pack, &deviceGroup));
    WEXLOR_DEFINE::_pms_vehicle_info vehicle{};
    vehicle.vehicleGUID = MakeGuid(0x5A06);
    EXPECT_TRUE(PmsMathod::SaveVehicle(&pack, &vehicle));
    WEXLOR_DEFINE::_pms_temp_charge_rule charge{};
    charge.ruleGUID = MakeGuid(0x5A07);
    charge.fieldMask = 0x5;
    EXPECT_TRUE(PmsMathod::EditTempChargeRule(&pack, &charge));
    WEXLOR_DEFINE::_pms_bag_period_rule_info period{};
    period.ruleGUID = MakeGuid(0x5A08);
    EXPECT_TRUE(PmsMathod::SaveBagPeriodRule(&pack, &period));
    const WEXLOR_DEFINE::_binary_vehicleGroup_vehicle member{};
    EXPECT_TRUE(PmsMathod::EditBrVehicleGroupVehicle(&pack, &member));
    EXPECT_GOLDEN_PACKAGE("parking_park", testsupport::Serialized(pack));
}

TEST_F(ParkingGolden, LedAddMovingSaveAndDelete) {
    testsupport::SeedServer(OLD, 40);
    testsupport::SeedServer(NEW, 40);
    testsupport::SeedNode(testsupport::node::kLed, LED);
    NODESTORE_AddRelation(LED, nodekeys::kOwnerServers, OLD);

    EXPECT_TRUE(PmsMathod::AddLED(&pack, "Gate screen", 1, "Welcome", 70000, "Spaces free", NEW));
    EXPECT_TRUE(PmsMathod::SaveLED(&pack, LED, "Exit screen", 2, "Goodbye", 3, "Drive safely", NEW));
    EXPECT_TRUE(PmsMathod::DeleteLED(&pack, LED, NEW));
    EXPECT_GOLDEN_PACKAGE("parking_led", testsupport::Serialized(pack));
}

}  // namespace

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
    // A zero record with only its GUID, given to a save.
    const auto save = [&](auto record, auto guidField, u32 id, auto saver) {
        record.*guidField = MakeGuid(id);
        return saver(&pack, &record);
    };
    namespace W = WEXLOR_DEFINE;
    EXPECT_TRUE(save(W::_pms_new_gateway_info{}, &W::_pms_new_gateway_info::gatewayGUID, 0x5A02,
                     &PmsMathod::SaveGateway));
    EXPECT_TRUE(save(W::_pms_new_lane_info{}, &W::_pms_new_lane_info::laneGUID, 0x5A03, &PmsMathod::SaveLane));
    EXPECT_TRUE(save(W::_pms_vehicle_group_info_new{}, &W::_pms_vehicle_group_info_new::groupGUID, 0x5A04,
                     &PmsMathod::SaveVehicleGroup));
    EXPECT_TRUE(save(W::_dev_vehicle_group_info{}, &W::_dev_vehicle_group_info::groupGUID, 0x5A05,
                     &PmsMathod::SaveVehicleDevGroup));
    EXPECT_TRUE(save(W::_pms_vehicle_info{}, &W::_pms_vehicle_info::vehicleGUID, 0x5A06, &PmsMathod::SaveVehicle));
    W::_pms_temp_charge_rule charge{};
    charge.ruleGUID = MakeGuid(0x5A07);
    charge.fieldMask = 0x5;
    EXPECT_TRUE(PmsMathod::EditTempChargeRule(&pack, &charge));
    EXPECT_TRUE(save(W::_pms_bag_period_rule_info{}, &W::_pms_bag_period_rule_info::ruleGUID, 0x5A08,
                     &PmsMathod::SaveBagPeriodRule));
    const W::_binary_vehicleGroup_vehicle member{};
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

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

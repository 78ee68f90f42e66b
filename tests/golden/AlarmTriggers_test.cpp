// Golden package of the alarm triggers driven directly on a package:
// creates, the delete of one trigger, and the removal of a node's alarms
// and triggers.
#include "GoldenPackage.h"

#include "AlarmTriggerMathod.h"
#include "records/alarms/AlarmTestSupport.h"

#include <string>

using testsupport::MakeGuid;
using testsupport::SeedLinkage;

namespace {

const _GUID DEV = MakeGuid(0xD0, 0x101), CAM = MakeGuid(0xC0, 0x81), STORED = MakeGuid(0x7A1),
            T1 = MakeGuid(0x7B1), T2 = MakeGuid(0x7B2), A1 = MakeGuid(0xA1A1);

class AlarmTriggersGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        SeedLinkage(LinkageRole::Trigger, CAM, STORED);
        SeedLinkage(LinkageRole::Trigger, DEV, T2);
        SeedLinkage(LinkageRole::Trigger, DEV, T1);
        SeedLinkage(LinkageRole::Alarm, DEV, A1);
    }
};

TEST_F(AlarmTriggersGolden, Session) {
    const std::string longText(300, 't');
    ASSERT_NE(AlarmTriggerMathod::Create(&pack, DEV, 7, 9, CAM, "motion on camera 1"), GUID_NULL);
    ASSERT_NE(AlarmTriggerMathod::Create(&pack, CAM, 1, 2, GUID_NULL, nullptr), GUID_NULL);
    ASSERT_NE(AlarmTriggerMathod::Create(&pack, DEV, 0, 0, DEV, longText.c_str()), GUID_NULL);

    EXPECT_TRUE(AlarmTriggerMathod::Delete(&pack, STORED));
    EXPECT_FALSE(AlarmTriggerMathod::Delete(&pack, MakeGuid(0x7FF)));  // writes nothing

    // A node delete's share: alarms, then triggers.
    EXPECT_TRUE(AlarmTriggerMathod::DeleteNodeAlarms(&pack, DEV));
    EXPECT_TRUE(AlarmTriggerMathod::DeleteNodeTriggers(&pack, DEV));
    EXPECT_TRUE(AlarmTriggerMathod::DeleteNodeAlarms(&pack, CAM));  // none: writes nothing

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("alarm_triggers", package);
}

}  // namespace

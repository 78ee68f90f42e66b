// Golden package of the lane-device bindings: a bind and the unbinds the
// lane save, the lane delete and the channel delete write.
#include "GoldenPackage.h"

#include "PmsMathod.h"

using testsupport::MakeGuid;

namespace {

const _GUID LANE = MakeGuid(0x1A9E, 0x241), DEV = MakeGuid(0xD0, 0x101), CAM = MakeGuid(0xC0, 0x81);

class LaneDevicesGolden : public testsupport::GoldenPackageFixture {};

TEST_F(LaneDevicesGolden, Session) {
    const WEXLOR_DEFINE::_binary_lane_device bind{LANE, DEV, 0};
    const WEXLOR_DEFINE::_binary_lane_device laneDeleted{LANE, GUID_NULL, 0};
    const WEXLOR_DEFINE::_binary_lane_device channelDeleted{LANE, CAM, 129};
    EXPECT_TRUE(PmsMathod::AddLaneDev(&pack, &bind));
    EXPECT_TRUE(PmsMathod::DeleteLaneDev(&pack, &bind));
    EXPECT_TRUE(PmsMathod::DeleteLaneDev(&pack, &laneDeleted));
    EXPECT_TRUE(PmsMathod::DeleteLaneDev(&pack, &channelDeleted));
    EXPECT_FALSE(PmsMathod::AddLaneDev(&pack, nullptr));  // writes nothing

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("lane_devices", package);
}

}  // namespace

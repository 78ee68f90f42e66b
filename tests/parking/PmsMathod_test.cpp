/*
 * Runs the lane device add and delete builders from one table, first with a patterned record and
 * then with null arguments. A good call must leave one item whose header and 36 record bytes match
 * the input, while a null record or package must give false and leave the package empty.
 */
#include "PmsMathod.h"

#include "RecordTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using testsupport::MakeGuid;
using testsupport::ReadHeader;

namespace {

struct LaneDeviceCase {
    const char* label;
    bool (*write)(CWexlor*, const WEXLOR_DEFINE::_binary_lane_device*);
    u16 op;
};

const LaneDeviceCase kCases[] = {
    {"add", &PmsMathod::AddLaneDev, 2},
    {"delete", &PmsMathod::DeleteLaneDev, 3},
};

class PmsMathodTest : public testsupport::PackageFixture {};

TEST_F(PmsMathodTest, LaneDeviceRecordIsAppendedAsGiven) {
    WEXLOR_DEFINE::_binary_lane_device record =
        testsupport::Patterned<WEXLOR_DEFINE::_binary_lane_device>(MakeGuid(0x1A9E, 577));
    for (const LaneDeviceCase& c : kCases) {
        SCOPED_TRACE(c.label);
        // Both cases share one package, so without this the second would find two items and fail
        // the size check.
        pack.Clear();
        ASSERT_TRUE(c.write(&pack, &record));
        std::list<ConfigItem> all = items();
        ASSERT_EQ(all.size(), 1u);
        const ConfigItemHeader h = ReadHeader(all.front().pBuf);
        EXPECT_EQ(h.type, 550u);
        EXPECT_EQ(h.op, c.op);
        EXPECT_EQ(h.count, 1);
        EXPECT_EQ(h.recordSize, 36u);
        EXPECT_EQ(h.dataLen, 36u);
        EXPECT_EQ(h.guid, GUID_NULL);
        EXPECT_TRUE(
            testsupport::SameBytes(RecordAt<WEXLOR_DEFINE::_binary_lane_device>(all.front()), record));
    }
}

TEST_F(PmsMathodTest, NullRecordOrPackageAppendsNothing) {
    const WEXLOR_DEFINE::_binary_lane_device record{};
    for (const LaneDeviceCase& c : kCases) {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(c.write(&pack, nullptr));
        EXPECT_FALSE(c.write(nullptr, &record));
    }
    // Checked after the loop, so an item left by either builder fails it.
    EXPECT_TRUE(items().empty());
}

}  // namespace

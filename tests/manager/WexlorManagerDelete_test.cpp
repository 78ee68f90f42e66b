// The device, channel and area-relation deletes behind the exports, against
// the builders they run.
#include "ManagerFixture.h"

#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "NodeRelationMathod.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReportList;
using testsupport::Reports;
using testsupport::SeedNode;
namespace node = testsupport::node;

namespace {

const _GUID DEV = MakeGuid(0xD0), CH0 = MakeGuid(0xC0), CH1 = MakeGuid(0xC1), IPCH = MakeGuid(0xC2),
            AREA = MakeGuid(0xA1), SCH = MakeGuid(0x164), LONE = MakeGuid(0xC9);
constexpr u32 kDeletesRecordSchedules = 0x1301;

// DEV starts with one plain channel, CH0, and one IP channel. The IP channel does not count when
// DeleteChannel decides whether CH0 is the device's only channel. Tests that need a second one
// seed CH1 themselves.
class ManagerDeleteTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        SeedNode(node::kDevice, DEV);
        SeedNode(node::kChannel, CH0, DEV);
        SeedNode(node::kIPChannel, IPCH, DEV);
        SeedNode(node::kArea, AREA);
        for (const _GUID& g : {DEV, CH0, IPCH}) NODESTORE_SetGuid(g, nodekeys::kArea, AREA);
        NODESTORE_SetGuid(CH0, nodekeys::kRecordSchedule, SCH);
        SeedNode(node::kChannel, LONE, MakeGuid(0xDEAD));  // its device is not in the tree
    }

    std::vector<u8> package() { return testsupport::Serialized(*manager.CheckPack()); }

    // What a builder writes into a package of its own.
    static std::vector<u8> written(const std::function<bool(CWexlor*)>& builder) {
        // The builder writes into a separate package and leaves the manager's alone. Both work
        // from the same tree, so equal bytes mean that the manager ran this builder and added
        // nothing.
        CWexlor pack;
        EXPECT_TRUE(builder(&pack));
        return testsupport::Serialized(pack);
    }
};

TEST_F(ManagerDeleteTest, OnlyChannelDeletesTheWholeDevice) {
    const std::vector<u8> device = written([](CWexlor* p) { return DeviceMathod::Delete(p, DEV); });
    ASSERT_TRUE(manager.DeleteChannel(CH0));
    EXPECT_EQ(package(), device);
}

TEST_F(ManagerDeleteTest, OneOfTwoChannelsDeletesThatChannel) {
    // With CH1 beside it, CH0 is no longer the only channel, so the device stays and just CH0 is
    // deleted.
    SeedNode(node::kChannel, CH1, DEV);
    const std::vector<u8> channel =
        written([](CWexlor* p) { return CChannelMathod::Delete(p, NODESTORE_Find(CH0)); });
    ASSERT_TRUE(manager.DeleteChannel(CH0));
    EXPECT_EQ(package(), channel);
}

TEST_F(ManagerDeleteTest, RecordScheduleStepFollowsOnlyAWrittenDelete) {
    struct Case {
        const char* what;
        u32 systemType;
        _GUID channel;
        bool result;
        ReportList reports;
        u32 lastType = 0;  // of the last item written (a node seeded without record writes type 0)
    };
    // Without CH1, deleting CH0 would take the whole device with it. CH1 has no record schedule,
    // which also makes it the case that succeeds with a report.
    SeedNode(node::kChannel, CH1, DEV);
    testsupport::SeedSchedule(SCH, "recording");
    const std::vector<Case> cases = {
        {"with a record schedule", kDeletesRecordSchedules, CH0, true, {}, 517u},
        {"without one", kDeletesRecordSchedules, CH1, true, {{"WexlorManager", 1301}}, 0},
        {"a system type that keeps them", 0x1201, CH0, true, {}, 0},
        {"a delete that wrote nothing", kDeletesRecordSchedules, LONE, false, {}},
        {"an IP channel", kDeletesRecordSchedules, IPCH, false, {}},
        {"no channel", kDeletesRecordSchedules, MakeGuid(0x404), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Package and journal start empty for each case, while the tree is kept. CH0 can be
        // deleted in two cases because a delete only writes items and does not remove the node.
        manager.CheckPack()->Clear();
        BASERT_JournalClear();
        host.systemType = c.systemType;
        EXPECT_EQ(manager.DeleteChannel(c.channel), c.result);
        EXPECT_EQ(Reports(), c.reports);
        // A refused delete must leave no item at all, so its lastType is not looked at.
        if (!c.result) {
            EXPECT_TRUE(items().empty());
        } else {
            ASSERT_FALSE(items().empty());
            // The schedule step comes after the channel's delete, so type 517 at the end means it
            // ran. Type 0 means that the channel's own item is still the last.
            EXPECT_EQ(testsupport::ReadHeader(items().back().pBuf).type, c.lastType);
        }
    }
}

TEST_F(ManagerDeleteTest, DeviceAndAreaRelationDeletesRunTheirBuilders) {
    const std::vector<u8> device = written([](CWexlor* p) { return DeviceMathod::Delete(p, DEV); });
    ASSERT_TRUE(manager.DeleteDevice(DEV));
    EXPECT_EQ(package(), device);

    manager.CheckPack()->Clear();
    const std::vector<u8> relation =
        written([](CWexlor* p) { return NodeRelationMathod::DeleteAreaRelation(p, CH0); });
    // The area passed is not AREA, the one CH0 has in the tree. The package still equals that of
    // the builder, which is given CH0 alone.
    ASSERT_TRUE(manager.DeleteAreaRelation(MakeGuid(0x5555), CH0));
    EXPECT_EQ(package(), relation);

    manager.CheckPack()->Clear();
    // CH0 is a known node but no device, so DeleteDevice refuses it and writes nothing.
    EXPECT_FALSE(manager.DeleteDevice(CH0));
    EXPECT_TRUE(items().empty());
}

TEST_F(ManagerDeleteTest, NothingWithoutAPackage) {
    manager.End(nullptr);
    EXPECT_FALSE(manager.DeleteDevice(DEV));
    EXPECT_FALSE(manager.DeleteChannel(CH0));
    EXPECT_FALSE(manager.DeleteAreaRelation(AREA, CH0));
    // For these three deletes a missing package is a plain false, without a report.
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

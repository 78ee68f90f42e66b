// The manager's IP-channel children: which it records as created and which
// it deletes.
#include "AlarmOutMathod.h"
#include "IPChannelMathod.h"
#include "ManagerFixture.h"
#include "SensorMathod.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::MakeGuid;
namespace node = testsupport::node;

namespace {

class ManagerIPChannelTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        host.systemType = 0x1401;  // manages alarm inputs and outputs, links nothing to areas
        ManagerFixture::SetUp();
        ipChannel = manager.CreateIPChannel("gate", "192.168.1.20", 8000, 0, 0, 0, true);
        ASSERT_NE(ipChannel, GUID_NULL);
        BASERT_JournalClear();
    }

    // The GUIDs of the create items of one type, in order.
    std::vector<_GUID> created(u32 type) {
        std::vector<_GUID> out;
        for (const testsupport::Item& item : testsupport::CopyItems(items()))
            if (item.h.type == type && item.h.op == 2) out.push_back(item.record<_GUID>());
        return out;
    }

    std::vector<_GUID> deleted(u32 type) {
        std::vector<_GUID> out;
        for (const testsupport::Item& item : testsupport::CopyItems(items()))
            if (item.h.type == type && item.h.op == 3) out.push_back(item.record<_GUID>());
        return out;
    }

    _GUID ipChannel = GUID_NULL;
};

TEST_F(ManagerIPChannelTest, TheIPChannelAndItsNewChildrenAreRecordedAsCreated) {
    EXPECT_TRUE(manager.IsNewNode(ipChannel));
    ASSERT_TRUE(manager.SetIPChProperty(ipChannel, 2, 2));
    const std::vector<_GUID> inputs = created(521u), outputs = created(520u);
    ASSERT_EQ(inputs.size(), 2u);
    ASSERT_EQ(outputs.size(), 2u);
    for (const _GUID& g : inputs) EXPECT_TRUE(manager.IsNewNode(g));
    for (const _GUID& g : outputs) EXPECT_TRUE(manager.IsNewNode(g));
    EXPECT_TRUE(testsupport::Reports().empty());  // no area report on this system type
    // The counts already reached: nothing more is created.
    ASSERT_TRUE(manager.SetIPChProperty(ipChannel, 2, 2));
    EXPECT_EQ(created(521u).size(), 2u);
}

TEST_F(ManagerIPChannelTest, LowerCountsDeleteTheChildrenNumberedFromThem) {
    ASSERT_TRUE(manager.SetIPChProperty(ipChannel, 3, 2));
    // Children of the IP channel as the tree would hold them.
    std::vector<_GUID> inTree;
    for (u32 n = 0; n < 3; ++n) {
        const _GUID sensor = MakeGuid(0x301, 0, static_cast<u16>(n));
        testsupport::SeedStored(node::kAlarmIn, sensor,
                                testsupport::RecordBytes(sensor, sizeof(SensorRecord)), "", ipChannel);
        NODESTORE_SetNumber(sensor, nodekeys::kSensorNo, n);
        inTree.push_back(sensor);
    }
    for (u32 n = 0; n < 2; ++n) {
        const _GUID output = MakeGuid(0x401, 0, static_cast<u16>(n));
        testsupport::SeedStored(node::kAlarmOut, output,
                                testsupport::RecordBytes(output, sizeof(AlarmOutRecord)), "", ipChannel);
        NODESTORE_SetNumber(output, nodekeys::kAlarmOutNo, n);
    }
    ASSERT_TRUE(manager.SetIPChProperty(ipChannel, 1, -1));
    EXPECT_EQ(deleted(521u), (std::vector<_GUID>{inTree[1], inTree[2]}));
    EXPECT_TRUE(deleted(520u).empty());  // a negative count leaves its kind
    ASSERT_TRUE(manager.SetIPChProperty(ipChannel, -1, 0));
    EXPECT_EQ(deleted(520u).size(), 2u);
}

TEST_F(ManagerIPChannelTest, ChildrenAreLeftAloneWhereTheSystemTypeDoesNotManageThem) {
    host.systemType = 0x1301;
    ASSERT_TRUE(manager.SetIPChProperty(ipChannel, 2, 2));
    EXPECT_TRUE(created(521u).empty());
    EXPECT_TRUE(created(520u).empty());
    EXPECT_EQ(manager.CheckPack()->FindRecord(515u, ipChannel, 4600, nullptr)[4598], 2);
}

}  // namespace

// Golden package of the alarm-input/output, e-mail, append-info and delete
// exports as a host drives them: creates with in-package edits, append info
// routed to a stored device and channel, an area-relation delete and the
// delete of one of two channels.
#include "GoldenPackage.h"

#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "TreeBuilder.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::Put;
namespace node = testsupport::node;

namespace {

const _GUID DEV = {0xD0D0D0D0, 0x101, 0x7777, {1, 2, 3, 4, 5, 6, 7, 8}}, CH0 = MakeGuid(0xC0),
            CH1 = MakeGuid(0xC1), AREA = MakeGuid(0xA1), SCH = MakeGuid(0x164);

class AlarmEmailExportsGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        host.systemType = 0x1301;  // links inputs to no area, deletes record schedules
        GoldenHostSession::SetUp();
        DeviceRecord device = Lettered<DeviceRecord>(DEV);
        Put(device.appendInfo, "<model>old</model>");
        testsupport::SeedDevice(device);
        testsupport::SeedArea(AREA);
        for (const _GUID& ch : {CH0, CH1}) {
            ChannelRecord channel = Lettered<ChannelRecord>(ch);
            Put(channel.appendInfo, "<model>old</model>");
            testsupport::SeedChannel(DEV, channel);
            NODESTORE_SetGuid(ch, nodekeys::kArea, AREA);
        }
        NODESTORE_SetGuid(CH1, nodekeys::kRecordSchedule, SCH);
    }
};

TEST_F(AlarmEmailExportsGolden, Session) {
    const _GUID in = WEXLOR_CreateAlarmIn(DEV, 2);
    const _GUID out = WEXLOR_CreateAlarmOut(DEV, 1);
    EXPECT_TRUE(WEXLOR_SetAlarmInProperty(in, true, true));
    EXPECT_TRUE(WEXLOR_SetAlarmOutHoldingTime(out, 20));
    const _GUID mail = WEXLOR_CreateEmail("ops", "ops@example.com", "camera offline", 1);
    EXPECT_FALSE(WEXLOR_SetEmailProperty(mail, "x", "y", "z"));

    EXPECT_TRUE(WEXLOR_SetNodeAppendInfo(DEV, "<model>IPC-2</model>"));
    EXPECT_TRUE(WEXLOR_SetNodeAppendInfo(CH0, "<model>IPC-2</model>"));

    EXPECT_TRUE(WEXLOR_DeleteAreaRelation(GUID_NULL, CH0));
    EXPECT_TRUE(WEXLOR_DeleteChannel(CH1));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("alarm_email_exports", package);
}

}  // namespace

// Golden package of a device property reconciliation: a device of the
// tree reconciled by channel set with codes, renumbering and deletes in an
// area, and a second one by its record's counts.
#include "GoldenPackage.h"

#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "SensorMathod.h"
#include "TreeBuilder.h"
#include "WexlorApi.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
namespace node = testsupport::node;

namespace {

const _GUID DEV = MakeGuid(0xD0, 0xD1), DEV2 = MakeGuid(0xD2, 0xD3), AREA = MakeGuid(0xA7),
            OLD_AREA = MakeGuid(0xA6), LOCAL = MakeGuid(0x5E), SYS = MakeGuid(0x1201),
            TRANSFER = MakeGuid(0x33), STORAGE = MakeGuid(0x34);

class ReconcileGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        host.localServer = LOCAL;
        GoldenHostSession::SetUp();
        testsupport::SeedServer(SYS, 0x1201);
        testsupport::SeedServer(TRANSFER, 33);
        testsupport::SeedServer(STORAGE, 34);
        testsupport::SeedArea(AREA);
        testsupport::SeedArea(OLD_AREA);
        for (const _GUID& device : {DEV, DEV2}) {
            DeviceRecord record = Lettered<DeviceRecord>(device);
            record.channelCount = 3;
            record.sensorCount = 2;
            record.alarmOutCount = 0;
            record.areaGUID = OLD_AREA;
            record.serverGUID = LOCAL;
            testsupport::SeedDevice(record, "device");
        }
        NODESTORE_SetGuid(DEV, nodekeys::kTransferServer, TRANSFER);
        NODESTORE_SetGuid(DEV, nodekeys::kStorageServer, STORAGE);
        for (u16 i = 0; i < 3; ++i) {
            const _GUID channel = MakeGuid(DEV.Data1, DEV.Data2, i, 0xEE);
            testsupport::SeedChannel(DEV, Lettered<ChannelRecord>(channel));
            NODESTORE_SetNumber(channel, nodekeys::kChannelNo, i);
            NODESTORE_SetNumber(channel, nodekeys::kKeyboardIndex, i + 1);
            NODESTORE_SetGuid(channel, nodekeys::kArea, OLD_AREA);
        }
        NODESTORE_SetText(MakeGuid(DEV.Data1, DEV.Data2, 0, 0xEE), nodekeys::kGB28181Id,
                          "44030500041310000001");
        for (u16 i = 0; i < 2; ++i) {
            const _GUID input = MakeGuid(0x301, 0, i);
            testsupport::SeedStored(node::kAlarmIn, Lettered<SensorRecord>(input), "in", DEV);
            NODESTORE_SetNumber(input, nodekeys::kSensorNo, i);
        }
    }
};

TEST_F(ReconcileGolden, Session) {
    // Channels 1 and 3 wanted: 0 and 2 go, 3 is made with codes, 1 and 3
    // are numbered 0 and 1; one alarm input goes, one alarm output comes.
    EXPECT_TRUE(WEXLOR_SetDeviceProperty(DEV, 0, 1, 1, GUID_NULL, AREA, GUID_NULL,
                                         std::set<_GUID>{MakeGuid(1), MakeGuid(3)}, false));
    // By the record's counts: two more channels, named from their index.
    EXPECT_TRUE(WEXLOR_SetDeviceProperty(DEV2, 5, 2, 0));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("reconcile", package);
}

}  // namespace

// Golden package of the analogue-channel builders (no exports yet) driven
// directly on a package: creates, in-package edits, edits of a stored
// channel, storage and record-schedule links.
#include "GoldenPackage.h"

#include "ChannelMathod.h"
#include "DeviceMathod.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::Put;

namespace {

const _GUID DEVICE = {0x11223344, 0x5566, 0x7788, {1, 2, 3, 4, 5, 6, 7, 8}};
const _GUID STORED = MakeGuid(0xC4, 0x10, 0x20, 0x30), NAMED = MakeGuid(0xE5, 0x11, 0x22, 0x33),
            STORE_A = MakeGuid(0x5707, 1), STORE_B = MakeGuid(0x5707, 2), SCH = MakeGuid(0x164, 1),
            SCH2 = MakeGuid(0x164, 2);

// The stored channel: lettered, with a name and an append info that
// merges, on STORE_A with the SCH record schedule.
class ChannelsGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        ChannelRecord stored = Lettered<ChannelRecord>(STORED);
        stored.deviceGUID = DEVICE;
        Put(stored.name, "stored cam");
        Put(stored.appendInfo,
            "<model>M1</model><sessionID>s1</sessionID><RecPatchSwitch>1</RecPatchSwitch>");
        testsupport::SeedChannel(DEVICE, stored, "stored cam");
        NODESTORE_SetGuid(STORED, nodekeys::kStorage, STORE_A);
        NODESTORE_SetGuid(STORED, nodekeys::kRecordSchedule, SCH);
    }
};

TEST_F(ChannelsGolden, Session) {
    using namespace CChannelMathod;
    DeviceRecord ipDevice{};
    ipDevice.guid = DEVICE;
    Put(ipDevice.ipAddress, "192.168.1.64");
    ipDevice.port = 8000;

    // Creates: derived GUIDs, a given GUID, the Ex form, an address GUID.
    EXPECT_NE(CreateAnalogChannel(&pack, DEVICE, 0), GUID_NULL);
    EXPECT_TRUE(CreateAnalogChannelWithGUID(&pack, NAMED, "gate", DEVICE, 1));
    EXPECT_NE(CreateAnalogChannelEx(&pack, DEVICE, 2, 12, "34020000002000000001", "34020000005030000001"),
              GUID_NULL);
    EXPECT_NE(CreateIPChannel(&pack, &ipDevice, nullptr, 3), GUID_NULL);

    // Edits of a channel of this package: its create record changes.
    EXPECT_TRUE(SetNoInPack(&pack, NAMED, 5));
    EXPECT_TRUE(SetRecStreamInPack(&pack, NAMED, 1));
    EXPECT_TRUE(SetAppendInfoInPack(&pack, NAMED, "<model>X1</model>"));
    EXPECT_TRUE(SetGB28181IdInPack(&pack, NAMED, "34020000001310000005"));
    EXPECT_TRUE(SetUpperGB28181IdInPack(&pack, NAMED, "34020000002000000005"));
    EXPECT_TRUE(SetUpperGAT1400IdInPack(&pack, NAMED, "34020000005030000005"));

    // Edits of the stored channel: one modify item each.
    EXPECT_TRUE(SetName(&pack, STORED, "hall cam"));
    EXPECT_TRUE(SetNo(&pack, STORED, 7));
    EXPECT_TRUE(SetKeyboardIndex(&pack, STORED, 42));
    EXPECT_TRUE(SetFaceCaptureSource(&pack, STORED, 1));
    EXPECT_TRUE(SetRecStream(&pack, STORED, 3));
    EXPECT_TRUE(SetAppendInfo(&pack, STORED, "<model>M2</model><mac>m2</mac>"));
    EXPECT_TRUE(SetGB28181Id(&pack, STORED, "34020000001310000007"));
    EXPECT_TRUE(SetUpperGB28181Id(&pack, STORED, "34020000002000000007"));
    EXPECT_TRUE(SetUpperGAT1400Id(&pack, STORED, "34020000005030000007"));
    EXPECT_TRUE(SetGAT1400Id(&pack, STORED, "34020000001190000007"));

    // Links.
    EXPECT_TRUE(SetStoragePath(&pack, STORED, STORE_B));
    EXPECT_TRUE(AddRecordSchedule(&pack, NAMED, SCH2, 129));
    EXPECT_TRUE(SetRecordSchedule(&pack, STORED, SCH2));
    EXPECT_TRUE(RemoveRecordSchedule(&pack, STORED));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("channels", package);
}

}  // namespace

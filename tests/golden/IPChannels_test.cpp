// Golden packages of IP channels: the builders driven directly on a package,
// and the channel and IP-channel exports as a host drives them.
#include "GoldenPackage.h"

#include "GuidFileHost.h"
#include "IPChannelMathod.h"
#include "TreeBuilder.h"

using testsupport::MakeGuid;

namespace {

const _GUID IPCH = MakeGuid(0x1C, 0x0130, 0x0001, 1), IPCH2 = MakeGuid(0x1C, 0x0130, 0x0001, 2), DEVICE = MakeGuid(0xDE, 1), AREA = MakeGuid(0xA1),
            SERVER = MakeGuid(0x5E), STORED = MakeGuid(0xC4, 0x10, 0x20, 0x30);

class IPChannelsGolden : public testsupport::GoldenPackageFixture {};

TEST_F(IPChannelsGolden, Session) {
    using namespace CIPChannelMathod;
    ASSERT_EQ(Create(&pack, IPCH, "gate", 0x11, 0x22, 3), IPCH);
    EXPECT_TRUE(SetIPPortInPack(&pack, IPCH, "192.168.1.20", 8000));
    EXPECT_TRUE(SetUserPasswordInPack(&pack, IPCH, "admin", "secret"));
    EXPECT_TRUE(SetHighestLiveStreamInPack(&pack, IPCH, 2));
    EXPECT_TRUE(SetName(&pack, IPCH, "gate (north)"));
    EXPECT_TRUE(SetAppendInfoInPack(&pack, IPCH, "<model>IPC-1</model>"));
    EXPECT_TRUE(SetArg2(&pack, IPCH, 0x33));
    EXPECT_TRUE(SetProperty(&pack, IPCH, 4, 1, nullptr));
    EXPECT_FALSE(Delete(&pack, IPCH));
    EXPECT_FALSE(SetName(&pack, MakeGuid(0x1D), "elsewhere"));

    // Both forms of each setter edit the create record of a second channel.
    ASSERT_EQ(Create(&pack, IPCH2, "yard", 0x11, 0x22, 4), IPCH2);
    EXPECT_TRUE(SetNameInPack(&pack, IPCH2, "yard (south)"));
    EXPECT_TRUE(SetIPPort(&pack, IPCH2, "192.168.1.30", 8002));
    EXPECT_TRUE(SetUserPassword(&pack, IPCH2, "viewer", "pw"));
    EXPECT_TRUE(SetHighestLiveStream(&pack, IPCH2, 1));
    EXPECT_TRUE(SetAppendInfo(&pack, IPCH2, "<model>IPC-2</model>"));
    EXPECT_TRUE(SetArg2InPack(&pack, IPCH2, 0x44));
    EXPECT_GOLDEN_PACKAGE("ip_channels", testsupport::Serialized(pack));
}

// A host session over a tree holding the local server, a stored device at
// 10.0.0.7:9000 and one of its channels.
class ChannelExportsGolden : public testsupport::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        host.localServer = SERVER;
        WEXLOR_Initial(&host);
        WEXLOR_Begin();
        testsupport::SeedServer(MakeGuid(0x1201), 0x1201);
        std::vector<u8> device = testsupport::RecordBytes(DEVICE, 8976, 0);
        std::snprintf(reinterpret_cast<char*>(device.data() + 272), 64, "%s", "10.0.0.7");
        const u16 port = 9000;
        std::memcpy(device.data() + 468, &port, sizeof(port));
        std::memcpy(device.data() + 4584, &AREA, sizeof(AREA));
        std::memcpy(device.data() + 4600, &SERVER, sizeof(SERVER));
        testsupport::SeedStored(testsupport::node::kDevice, DEVICE, device, "stored device");
        testsupport::SeedStored(testsupport::node::kChannel, STORED, testsupport::RecordBytes(STORED, 4604),
                                "stored channel", DEVICE);
    }
    void TearDown() override {
        WEXLOR_End(nullptr);
        WEXLOR_Quit();
        StoreFixture::TearDown();
    }

    testsupport::DeterministicGuids guids;
    testsupport::GuidFileHost host;
};

TEST_F(ChannelExportsGolden, Session) {
    EXPECT_NE(WEXLOR_CreateChannel(nullptr, DEVICE, 1), GUID_NULL);
    EXPECT_TRUE(WEXLOR_CreateChannel(MakeGuid(0xC1), "gate", DEVICE, 2));
    EXPECT_TRUE(WEXLOR_SetChannelName(STORED, "hall"));
    EXPECT_TRUE(WEXLOR_SetChannelKeyboardIndex(STORED, 42));
    EXPECT_TRUE(WEXLOR_SetChannelFaceCaptureSource(STORED, 1));

    const _GUID ipch = WEXLOR_CreateIPChannel("door", "192.168.1.20", 8000, 0x11, 0x22, 2, true);
    EXPECT_TRUE(WEXLOR_SetIPChUserNamePSW(ipch, "admin", "secret"));
    EXPECT_TRUE(WEXLOR_SetIPChHighestLiveStream(ipch, DROVAK_DEFINE::PRAVET_STREAM_TYPE(2)));
    EXPECT_TRUE(WEXLOR_SetIPChName(ipch, "door (east)"));
    EXPECT_TRUE(WEXLOR_SetIPChProperty(ipch, 2, 1));
    EXPECT_TRUE(WEXLOR_SetIPChIPPort(ipch, "192.168.1.21", 8001));
    EXPECT_FALSE(WEXLOR_DeleteIPChannel(ipch));

    int length = 0;
    const char* data = WEXLOR_GetConfigData(length);
    const u8* bytes = reinterpret_cast<const u8*>(data);
    const std::vector<u8> package(bytes, bytes + (length > 0 ? length : 0));
    WEXLOR_End(data);
    EXPECT_GOLDEN_PACKAGE("channel_exports", package);
}

}  // namespace

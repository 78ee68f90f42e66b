// Device property reconciliation and channel numbers as a host drives
// them, through libWexlor.so.
#include "WexlorApi.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using testsupport::Item;
using testsupport::MakeGuid;

const _GUID D = MakeGuid(0xD0, 0xD1), C = MakeGuid(0xD0, 0xD1, 1);

// Offsets in the device (513) and channel (514) records.
constexpr size_t kDeviceMask = 476, kChannelCount = 6090, kSensorCount = 6092, kAlarmOutCount = 6094;
constexpr size_t kChannelMask = 4408, kChannelNo = 4400;

template <class T>
T at(const Item& item, size_t offset) {
    T v;
    std::memcpy(&v, item.data.data() + offset, sizeof(T));
    return v;
}

class ReconcileApiTest : public testsupport::HostSession {
protected:
    void SetUp() override {
        host.systemType = 0x1301;  // manages no child kind: only the counts are written
        HostSession::SetUp();
        std::vector<u8> device(8976, 0);
        std::memcpy(device.data(), &D, sizeof(D));
        testsupport::SeedStored(testsupport::node::kDevice, D, device, "device");
        std::vector<u8> channel(4604, 0);
        std::memcpy(channel.data(), &C, sizeof(C));
        testsupport::SeedStored(testsupport::node::kChannel, C, channel, "channel", D);
    }
};

TEST_F(ReconcileApiTest, CountsArriveAsTheirLow16Bits) {
    const std::vector<std::pair<const char*, std::function<bool()>>> forms = {
        {"four arguments", [] { return WEXLOR_SetDeviceProperty(D, 70000, 65537, -1); }},
        {"nine arguments",
         [] {
             return WEXLOR_SetDeviceProperty(D, 70000, 65537, -1, GUID_NULL, GUID_NULL, GUID_NULL,
                                             std::set<_GUID>{MakeGuid(1)}, false);
         }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.first);
        WEXLOR_Begin();
        ASSERT_TRUE(form.second());
        const std::vector<Item> items = TakeItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].h.type, 513u);
        EXPECT_EQ(items[0].h.op, 4);
        EXPECT_EQ(at<u32>(items[0], kDeviceMask), 0x40u);
        EXPECT_EQ(at<u16>(items[0], kChannelCount), 4464);
        EXPECT_EQ(at<u16>(items[0], kSensorCount), 1);
        EXPECT_EQ(at<u16>(items[0], kAlarmOutCount), 65535);
    }
}

TEST_F(ReconcileApiTest, SetChannelNoOfAStoredChannel) {
    ASSERT_TRUE(WEXLOR_SetChannelNo(C, 9));
    const std::vector<Item> items = TakeItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].h.type, 514u);
    EXPECT_EQ(items[0].h.op, 4);
    EXPECT_EQ(at<u32>(items[0], kChannelMask), 0x8u);
    EXPECT_EQ(at<u8>(items[0], kChannelNo), 9);
}

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {},
    {
        {"SetDeviceProperty", [] { return WEXLOR_SetDeviceProperty(D, 2, 0, 0); }},
        {"SetDeviceProperty, with links",
         [] { return WEXLOR_SetDeviceProperty(D, 2, 0, 0, GUID_NULL, GUID_NULL, GUID_NULL, {}, false); }},
        {"SetChannelNo", [] { return WEXLOR_SetChannelNo(C, 1); }},
    }};

TEST_F(ReconcileApiTest, NothingWithoutAnOpenPackage) {
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    int length = -1;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
    EXPECT_EQ(length, 0);
}

TEST_F(ReconcileApiTest, AnUnknownDeviceIsRefused) {
    EXPECT_FALSE(WEXLOR_SetDeviceProperty(MakeGuid(0xEE), 2, 0, 0));
    EXPECT_FALSE(
        WEXLOR_SetDeviceProperty(MakeGuid(0xEE), 2, 0, 0, GUID_NULL, GUID_NULL, GUID_NULL, {}, false));
    EXPECT_TRUE(TakeItems().empty());
}

}  // namespace

// The package's size limit, lowered through its test seam: single appends
// past it are refused and reported, the creators of many nodes refuse the
// whole call before appending anything, and the same calls go through once
// the limit is back.
#include "ManagerFixture.h"

#include "CascadePlatformMathod.h"
#include "ConfigMathod.h"
#include "DeviceMathod.h"
#include "PackageLimit.h"
#include "RecordTestSupport.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::ReportList;
using testsupport::Reports;
using testsupport::Serialized;
namespace node = testsupport::node;

namespace {

const ReportList kPackageFull = {{"Wexlor", 103}};

#pragma pack(push, 1)
struct Link40 {
    _GUID guid;
    u8 rest[24];
};
#pragma pack(pop)
WEXLOR_RECORD_SIZE(Link40, ITEM_TYPE_LINK_CONTAIN);

constexpr u32 kItem40 = 32 + 40;

class PackageLimitTest : public testsupport::ManagerFixture {
protected:
    void TearDown() override {
        SetPackageLimitForTest(0);
        ManagerFixture::TearDown();
    }
    CWexlor& pack() { return *manager.CheckPack(); }
    // The limit set `spare` bytes past what the package holds now.
    void LimitAt(u64 spare) {
        u32 total = 0, count = 0;
        pack().GetDataInfo(total, count);
        SetPackageLimitForTest(12 + total + spare);
        BASERT_JournalClear();
    }
    bool AppendOne(u32 n) {
        Link40 r{};
        r.guid = MakeGuid(n);
        return ConfigMathod::Append(&pack(), &r, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE);
    }
};

TEST_F(PackageLimitTest, AppendsStopExactlyAtTheLimit) {
    LimitAt(2 * kItem40);
    EXPECT_TRUE(AppendOne(1));
    EXPECT_TRUE(AppendOne(2));  // the package is now exactly as long as the limit
    EXPECT_TRUE(Reports().empty());
    const std::vector<u8> full = Serialized(pack());
    EXPECT_EQ(full.size(), 12u + 2 * kItem40);

    EXPECT_FALSE(AppendOne(3));
    ConfigItem direct = ConfigMathod::NewItem(ITEM_TYPE_LINK_CONTAIN, 1, 40, ITEM_OP_CREATE, 40, GUID_NULL);
    pack().AddItem(ITEM_TYPE_LINK_CONTAIN, direct);
    EXPECT_EQ(direct.pBuf, nullptr);  // freed and nulled
    std::list<Link40> list(2);
    EXPECT_FALSE(ConfigMathod::AppendList(&pack(), &list, ITEM_TYPE_LINK_CONTAIN, ITEM_OP_CREATE));
    EXPECT_EQ(pack().AddRecord(nullptr, ITEM_TYPE_LINK_CONTAIN, 40, &list.front()), 1);  // refused inside
    EXPECT_EQ(Reports(), (ReportList{{"Wexlor", 103}, {"Wexlor", 103}, {"Wexlor", 103}, {"Wexlor", 103}}));
    EXPECT_EQ(Serialized(pack()), full);
    EXPECT_EQ(ConfigMathod::FindInPack<Link40>(&pack(), ITEM_TYPE_LINK_CONTAIN, MakeGuid(3)), nullptr);

    // A checked load that would pass the limit is refused whole; a copy
    // keeps every item.
    CWexlor other;
    EXPECT_EQ(other.LoadConfigData(full.data(), full.size()), 0);
    EXPECT_EQ(pack().LoadConfigData(full.data(), full.size()), -1);
    CWexlor copy(pack());
    EXPECT_EQ(Serialized(copy), full);
    EXPECT_EQ(Serialized(pack()), full);
}

TEST_F(PackageLimitTest, CreatorsOfManyNodesRefuseTheWholeCallFirst) {
    host.systemType = 0x1401;  // manages alarm inputs and outputs
    host.localServer = MakeGuid(0x1201);
    // A stored cascade platform with three stored devices.
    const _GUID platform = MakeGuid(0x901), cgu = MakeGuid(0x43);
    testsupport::SeedStored(node::kCascadePlatform, Patterned<CascadePlatformRecord>(platform), "platform");
    for (u32 d = 1; d <= 3; ++d)
        testsupport::SeedStored(node::kDevice, Patterned<DeviceRecord>(MakeGuid(0xD0 + d)), "device", platform);
    const _GUID alarmHost = manager.CreateAlarmHost("h", 0x501, 7, nullptr, MakeGuid(0xA1), MakeGuid(0x28));
    const _GUID device = manager.CreateDevice("d", CTypeCheck::NODE_DEVICE, MakeGuid(0xA1));
    const _GUID ipChannel = manager.CreateIPChannel("gate", "192.168.1.20", 8000, 0, 0, 0, true);
    ASSERT_NE(alarmHost, GUID_NULL);
    ASSERT_NE(device, GUID_NULL);
    ASSERT_NE(ipChannel, GUID_NULL);

    struct Case {
        const char* name;
        u64 spare;  // room left: less than the call needs
        std::function<bool()> call;
    };
    const std::vector<Case> cases = {
        {"alarm-host zones", 1000, [&] { return manager.SetAlarmHostProperty(alarmHost, 0x501, 1, 1000, 0, GUID_NULL, GUID_NULL); }},
        {"alarm-host outputs", 1000, [&] { return manager.SetAlarmHostProperty(alarmHost, 0x501, -1, -1, 40, GUID_NULL, GUID_NULL); }},
        {"device inputs", 4000, [&] { return manager.SetDeviceProperty(device, 0, 30, 0); }},
        {"device outputs, tree form", 4000,
         [&] { return manager.SetDeviceProperty(device, 0, 30, 30, GUID_NULL, GUID_NULL, GUID_NULL, {}, false); }},
        {"IP-channel inputs", 3000, [&] { return manager.SetIPChProperty(ipChannel, 10, 0); }},
        {"cascade CGU links", 3 * kItem40, [&] { return manager.SetCascadePlatformCGU(platform, cgu); }},
    };
    for (const Case& c : cases) {
        LimitAt(c.spare);
        const std::vector<u8> before = Serialized(pack());
        EXPECT_FALSE(c.call()) << c.name;
        EXPECT_EQ(Reports(), kPackageFull) << c.name;
        EXPECT_EQ(Serialized(pack()), before) << c.name;
        SetPackageLimitForTest(0);
        EXPECT_TRUE(c.call()) << c.name;
        EXPECT_GT(Serialized(pack()).size(), before.size()) << c.name;
    }
}

}  // namespace

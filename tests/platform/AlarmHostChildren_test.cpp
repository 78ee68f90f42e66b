// The stand-in's alarm-host children: subsystems and zones by GUID and
// name, a host's subsystems, zones and outputs, the numbers the stored
// records hold, and the host's JSU server.
#include "DeviceTree.h"

#include "NodeStoreSeed.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using testsupport::Data1Of;
using testsupport::MakeGuid;
using testsupport::NodeFamily;
namespace node = testsupport::node;

namespace {

const _GUID kHost = MakeGuid(0x501), kOtherHost = MakeGuid(0x502);

class AlarmHostChildrenTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }

    // A child of `parent` whose stored record holds `number` where its
    // family keeps it.
    static void child(const NodeFamily& family, u32 d1, const _GUID& parent, u32 number,
                      const char* name = "") {
        const size_t at = family.itemType == 533u ? 288 : 308;
        std::vector<u8> record(ConfigItemRecordSize(static_cast<ConfigItemType>(family.itemType)), 0);
        const _GUID guid = MakeGuid(d1);
        std::memcpy(record.data(), &guid, sizeof(guid));
        std::memcpy(record.data() + at, &number, sizeof(number));
        testsupport::SeedStored(family, guid, record, name, parent);
    }
};

TEST_F(AlarmHostChildrenTest, SubSystemsAndZonesByGuidAndName) {
    child(node::kSubSystem, 0x11, kHost, 1, "north");
    child(node::kZone, 0x21, kHost, 1, "north");
    testsupport::SeedNode(node::kAlarmIn, MakeGuid(0x31), kHost, "north");
    EXPECT_EQ(Data1Of(CSubSystemIterator(MakeGuid(0x11))), std::vector<u32>{0x11});
    EXPECT_TRUE(Data1Of(CSubSystemIterator(MakeGuid(0x21))).empty());
    EXPECT_EQ(Data1Of(CZoneIterator(MakeGuid(0x21))), std::vector<u32>{0x21});
    EXPECT_TRUE(Data1Of(CZoneIterator(MakeGuid(0x11))).empty());
    EXPECT_EQ(Data1Of(CSubSystemIterator("north")), std::vector<u32>{0x11});
    EXPECT_EQ(Data1Of(CZoneIterator("north")), std::vector<u32>{0x21});
    EXPECT_EQ(CZoneIterator(MakeGuid(0x99)).At(), nullptr);
}

TEST_F(AlarmHostChildrenTest, AHostsChildrenInInsertionOrderAndByNumber) {
    child(node::kSubSystem, 0x13, kHost, 3);
    child(node::kZone, 0x21, kHost, 1);
    child(node::kSubSystem, 0x11, kHost, 1);
    child(node::kSubSystem, 0x14, kOtherHost, 1);
    child(node::kZone, 0x22, kOtherHost, 2);
    child(node::kSubSystem, 0x15, kHost, 1);  // a second subsystem numbered 1
    testsupport::SeedNode(node::kAlarmOut, MakeGuid(0x41), kHost);
    testsupport::SeedNode(node::kAlarmIn, MakeGuid(0x31), kHost);
    EXPECT_EQ(Data1Of(CAlmHostSubSystemIterator(kHost)), (std::vector<u32>{0x13, 0x11, 0x15}));
    EXPECT_EQ(Data1Of(CAlmHostSubSystemIterator(kHost, 1)), (std::vector<u32>{0x11, 0x15}));
    EXPECT_EQ(Data1Of(CAlmHostSubSystemIterator(kHost, 3)), std::vector<u32>{0x13});
    EXPECT_TRUE(Data1Of(CAlmHostSubSystemIterator(kHost, 2)).empty());
    EXPECT_EQ(Data1Of(CAlmHostZoneIterator(kHost)), std::vector<u32>{0x21});
    EXPECT_EQ(Data1Of(CAlmHostZoneIterator(kOtherHost)), std::vector<u32>{0x22});
    EXPECT_EQ(Data1Of(CDevAlarmOutIterator(kHost)), std::vector<u32>{0x41});
    EXPECT_TRUE(Data1Of(CAlmHostZoneIterator(MakeGuid(0x999))).empty());
}

TEST_F(AlarmHostChildrenTest, NumbersComeFromTheStoredRecord) {
    child(node::kSubSystem, 0x11, kHost, 70000);
    child(node::kZone, 0x21, kHost, 2048);
    testsupport::SeedNode(node::kZone, MakeGuid(0x22), kHost);  // no record
    testsupport::SeedNode(node::kAlarmOut, MakeGuid(0x41), kHost);
    EXPECT_EQ(CSubSystemIterator(MakeGuid(0x11))->GetSubSystemNo(), 70000u);
    EXPECT_EQ(CSubSystemIterator(MakeGuid(0x11))->GetZoneNo(), 0u);
    EXPECT_EQ(CZoneIterator(MakeGuid(0x21))->GetZoneNo(), 2048u);
    EXPECT_EQ(CZoneIterator(MakeGuid(0x22))->GetZoneNo(), 0u);
    EXPECT_EQ(COneNodeIterator(MakeGuid(0x41))->GetSubSystemNo(), 0u);
}

TEST_F(AlarmHostChildrenTest, TheJsuServerIsTheFirstOwnerOfTypeForty) {
    const _GUID transfer = MakeGuid(0x21), jsuA = MakeGuid(0x28, 1), jsuB = MakeGuid(0x28, 2);
    testsupport::SeedNode(node::kAlarmHost, kHost);
    testsupport::SeedNode(node::kAlarmHost, kOtherHost);
    testsupport::SeedServer(transfer, 33);
    testsupport::SeedServer(jsuA, 40);
    testsupport::SeedServer(jsuB, 40);
    NODESTORE_AddRelation(kHost, nodekeys::kOwnerServers, transfer);
    NODESTORE_AddRelation(kHost, nodekeys::kOwnerServers, jsuB);
    NODESTORE_AddRelation(kHost, nodekeys::kOwnerServers, jsuA);
    NODESTORE_AddRelation(kOtherHost, nodekeys::kOwnerServers, transfer);
    EXPECT_EQ(CAlarmHostIterator(kHost)->GetJSUGUID(), jsuB);
    EXPECT_EQ(CAlarmHostIterator(kOtherHost)->GetJSUGUID(), GUID_NULL);
}

}  // namespace

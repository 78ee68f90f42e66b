// Alarm-host, subsystem and zone exports through libWexlor.so: the package
// check of every export, and the exports reaching their builders.
#include "WexlorApi.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::ItemKey;
using testsupport::MakeGuid;
namespace node = testsupport::node;

const _GUID HOST = MakeGuid(0x501), SUB = MakeGuid(0x135), ZONE = MakeGuid(0x136), AREA = MakeGuid(0xA5),
            JSU = MakeGuid(0x28);

class AlarmHostApiTest : public testsupport::HostSession {
protected:
    void SetUp() override {
        HostSession::SetUp();
        testsupport::SeedArea(AREA);
        testsupport::SeedServer(JSU, 40);
        testsupport::SeedStored(node::kAlarmHost, HOST,
                                testsupport::RecordBytes(HOST, ConfigItemRecordSize(ITEM_TYPE_ALARM_HOST)));
        testsupport::SeedStored(node::kSubSystem, SUB,
                                testsupport::RecordBytes(SUB, ConfigItemRecordSize(ITEM_TYPE_SUBSYSTEM)), "",
                                HOST);
        testsupport::SeedStored(node::kZone, ZONE,
                                testsupport::RecordBytes(ZONE, ConfigItemRecordSize(ITEM_TYPE_ZONE)), "",
                                HOST);
    }
};

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {
        {"CreateAlarmHost", [] { return WEXLOR_CreateAlarmHost("h", 0x501, 0, "", AREA, JSU); }},
        {"CreateSubSystem", [] { return WEXLOR_CreateSubSystem("s", "", HOST, 1); }},
        {"CreateZone", [] { return WEXLOR_CreateZone("z", 1, "", HOST, SUB, 1); }},
    },
    {
        {"SetAlarmHostProperty", [] { return WEXLOR_SetAlarmHostProperty(HOST, 0x501, 1, 1, 1, JSU, AREA); }},
        {"SetAlarmHostIPPort", [] { return WEXLOR_SetAlarmHostIPPort(HOST, "1.2.3.4", 1); }},
        {"SetAlarmHostUserNamePSW", [] { return WEXLOR_SetAlarmHostUserNamePSW(HOST, "u", "p"); }},
        {"SetAlarmHostSerial", [] { return WEXLOR_SetAlarmHostSerial(HOST, "s"); }},
        {"SetAlarmHostProtocalType", [] { return WEXLOR_SetAlarmHostProtocalType(HOST, 0x502); }},
        {"SetAlarmHostModel", [] { return WEXLOR_SetAlarmHostModel(HOST, 1); }},
        {"SetAlarmHostName", [] { return WEXLOR_SetAlarmHostName(HOST, "n"); }},
        {"SetAlarmHostJSU", [] { return WEXLOR_SetAlarmHostJSU(HOST, JSU); }},
        {"ModifyAlarmHostJSU", [] { return WEXLOR_ModifyAlarmHostJSU(HOST, JSU); }},
        {"ModifyAlarmHostArea", [] { return WEXLOR_ModifyAlarmHostArea(HOST, AREA); }},
        {"ModifyAlarmHostRes", [] { return WEXLOR_ModifyAlarmHostRes(HOST, "r"); }},
        {"DeleteAlarmHost", [] { return WEXLOR_DeleteAlarmHost(HOST); }},
        {"SetSubSystemName", [] { return WEXLOR_SetSubSystemName(SUB, "n"); }},
        {"SetSubSystemNo", [] { return WEXLOR_SetSubSystemNo(SUB, 2); }},
        {"ModifySubSystemRes", [] { return WEXLOR_ModifySubSystemRes(SUB, "r"); }},
        {"DeleteSubSystem", [] { return WEXLOR_DeleteSubSystem(SUB); }},
        {"SetZoneName", [] { return WEXLOR_SetZoneName(ZONE, "n"); }},
        {"SetZoneNo", [] { return WEXLOR_SetZoneNo(ZONE, 2); }},
        {"ModifyZoneSubSystem", [] { return WEXLOR_ModifyZoneSubSystem(ZONE, SUB); }},
        {"ModifyZoneRes", [] { return WEXLOR_ModifyZoneRes(ZONE, "r"); }},
        {"ModifyZoneType", [] { return WEXLOR_ModifyZoneType(ZONE, 2); }},
        {"ModifyZoneImageType", [] { return WEXLOR_ModifyZoneImageType(ZONE, 2); }},
        {"DeleteZone", [] { return WEXLOR_DeleteZone(ZONE); }},
    }};

TEST_F(AlarmHostApiTest, EveryExportFailsWithoutAPackage) {
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    WEXLOR_Begin();
}

TEST_F(AlarmHostApiTest, ExportsReachTheirBuilders) {
    const _GUID made = WEXLOR_CreateAlarmHost(nullptr, 0x501, 0, nullptr, AREA, JSU);
    ASSERT_NE(made, GUID_NULL);
    EXPECT_TRUE(WEXLOR_SetAlarmHostProperty(made, 0x501, 1, 1, 0, GUID_NULL, GUID_NULL));
    const _GUID sub = WEXLOR_CreateSubSystem(nullptr, nullptr, made, 255);
    EXPECT_EQ(sub.Data3, 255);  // the u8 number reaches the GUID
    EXPECT_NE(WEXLOR_CreateZone(nullptr, 1, nullptr, made, sub, 2), GUID_NULL);
    EXPECT_FALSE(WEXLOR_SetAlarmHostName(made, "n"));  // node tree only
    EXPECT_FALSE(WEXLOR_SetAlarmHostProtocalType(HOST, 0x5FF));
    EXPECT_TRUE(WEXLOR_SetAlarmHostModel(HOST, 3));
    EXPECT_TRUE(WEXLOR_ModifyZoneImageType(ZONE, 1));
    EXPECT_TRUE(WEXLOR_DeleteSubSystem(SUB));
    const std::vector<u8> package = TakePackage();
    CWexlor read;
    ASSERT_EQ(read.LoadConfigData(package.data(), package.size()), 0);
    std::list<ConfigItem> items;
    read.GetItemList(items);
    // The children by count take the host's area from its record.
    EXPECT_EQ(testsupport::ItemKeys(items), (std::vector<ItemKey>{{532, 2},
                                                                  {524, 2},
                                                                  {533, 2},
                                                                  {522, 2},
                                                                  {534, 2},
                                                                  {522, 2},
                                                                  {533, 2},
                                                                  {534, 2},
                                                                  {532, 4},
                                                                  {534, 4},
                                                                  {533, 3}}));
}

}  // namespace

// Access-control exports through libWexlor.so: the argument orders of the
// door and reader exports, and the results without a package.
#include "WexlorApi.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "Wexlor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace {

using testsupport::Item;
using testsupport::MakeGuid;
namespace node = testsupport::node;

const _GUID SYS = MakeGuid(0x801), DEV = MakeGuid(0x8D), DOOR = MakeGuid(0x8E), READER = MakeGuid(0x8F),
            JSU = MakeGuid(0x40);

class AcsApiTest : public testsupport::HostSession {
protected:
    void SetUp() override {
        HostSession::SetUp();
        testsupport::SeedStored(node::kAcsSystem, SYS,
                                testsupport::RecordBytes(SYS, ConfigItemRecordSize(ITEM_TYPE_ACS_SYSTEM)));
        testsupport::SeedStored(node::kAcsDevice, DEV,
                                testsupport::RecordBytes(DEV, ConfigItemRecordSize(ITEM_TYPE_ACS_DEVICE)), "",
                                SYS);
        testsupport::SeedStored(node::kAcsDoor, DOOR,
                                testsupport::RecordBytes(DOOR, ConfigItemRecordSize(ITEM_TYPE_ACS_DOOR)), "",
                                DEV);
        testsupport::SeedStored(node::kAcsReader, READER,
                                testsupport::RecordBytes(READER, ConfigItemRecordSize(ITEM_TYPE_ACS_READER)),
                                "", DOOR);
    }
};

// Door records: device at +272, index text at +288, door text at +352.
// Reader records: door at +272, index text at +288, texts at +352 and +420,
// value at +416.
TEST_F(AcsApiTest, DoorAndReaderExportsPlaceTheirArgumentsInTheRecordFields) {
    const _GUID door = WEXLOR_CreateAcsDoor("door", "4", DEV, "door text", GUID_NULL);
    const _GUID reader = WEXLOR_CreateAcsReader("reader", "5", "text 1", 77, DOOR, "text 2", JSU);
    EXPECT_EQ(+door.Data3, 4);
    EXPECT_EQ(+reader.Data3, 5);
    EXPECT_TRUE(WEXLOR_ModifyAcsDoorInfo(DOOR, "door", "6", DEV, "new door text"));
    EXPECT_TRUE(WEXLOR_ModifyAcsReaderInfo(READER, "reader", "7", "new 1", 88, DOOR, "new 2"));
    EXPECT_FALSE(WEXLOR_ModifyAcsReaderInfo(MakeGuid(0xDEAD), "reader", "7", "new 1", 88, DOOR, "new 2"));

    const std::vector<Item> items = testsupport::TakeItems();
    ASSERT_EQ(items.size(), 5u);  // door, reader, the reader's JSU link, two modifies
    struct Case {
        size_t item;
        u32 type;
        _GUID parent;
        const char* index;
        const char* text1;
        const char* text2;
        u32 value;
    };
    const Case cases[] = {
        {0, 537u, DEV, "4", "door text", nullptr, 0},
        {1, 538u, DOOR, "5", "text 1", "text 2", 77},
        {3, 537u, DEV, "6", "new door text", nullptr, 0},
        {4, 538u, DOOR, "7", "new 1", "new 2", 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const Item& item = items[c.item];
        EXPECT_EQ(item.h.type, c.type);
        EXPECT_EQ(item.at<_GUID>(272), c.parent);
        EXPECT_EQ(item.textAt(288), c.index);
        EXPECT_EQ(item.textAt(352), c.text1);
        if (c.text2 != nullptr) {
            EXPECT_EQ(item.textAt(420), c.text2);
            EXPECT_EQ(item.at<u32>(416), c.value);
        }
    }
    EXPECT_EQ(items[2].h.type, 524u);
    EXPECT_EQ(items[2].at<_GUID>(20), reader);
}

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {
        {"CreateAcsSystem", [] { return WEXLOR_CreateAcsSystem("s", 0x801, "", JSU); }},
        {"CreateAcsDevice", [] { return WEXLOR_CreateAcsDevice("d", 0, "", "", "1", "", "", SYS, JSU); }},
        {"CreateAcsDoor", [] { return WEXLOR_CreateAcsDoor("d", "1", DEV, "", JSU); }},
        {"CreateAcsReader", [] { return WEXLOR_CreateAcsReader("r", "1", "", 0, DOOR, "", JSU); }},
    },
    {
        {"SetAcsSystemIPPort", [] { return WEXLOR_SetAcsSystemIPPort(SYS, "1.1.1.1", 1); }},
        {"SetAcsSystemUserNamePSW", [] { return WEXLOR_SetAcsSystemUserNamePSW(SYS, "u", "p", "t"); }},
        {"SetAcsSystemProtocalType", [] { return WEXLOR_SetAcsSystemProtocalType(SYS, 0x802); }},
        {"SetAcsSystemName", [] { return WEXLOR_SetAcsSystemName(SYS, "n"); }},
        {"SetAcsSystemJSU", [] { return WEXLOR_SetAcsSystemJSU(SYS, JSU); }},
        {"ModifyAcsSystemJSU", [] { return WEXLOR_ModifyAcsSystemJSU(SYS, JSU); }},
        {"ModifyAcsSystemRes", [] { return WEXLOR_ModifyAcsSystemRes(SYS, "r"); }},
        {"DeleteAcsSystem", [] { return WEXLOR_DeleteAcsSystem(SYS); }},
        {"ModifyAcsDeviceInfo",
         [] { return WEXLOR_ModifyAcsDeviceInfo(DEV, "d", 0, "", "", "", "", "", SYS); }},
        {"DeleteAcsDevice", [] { return WEXLOR_DeleteAcsDevice(DEV); }},
        {"ModifyAcsDoorInfo", [] { return WEXLOR_ModifyAcsDoorInfo(DOOR, "d", "1", DEV, ""); }},
        {"DeleteAcsDoor", [] { return WEXLOR_DeleteAcsDoor(DOOR); }},
        {"ModifyAcsReaderInfo", [] { return WEXLOR_ModifyAcsReaderInfo(READER, "r", "1", "", 0, DOOR, ""); }},
        {"DeleteAcsReader", [] { return WEXLOR_DeleteAcsReader(READER); }},
    }};

TEST_F(AcsApiTest, EveryExportFailsWithoutAPackage) {
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    WEXLOR_Begin();
}

}  // namespace

// CWexlorManager: access-control creates with their JSU links, the routing
// of the system setters, the JSU walk and move of a system, the results of
// the modifies and deletes, and the calls without a package.
#include "WexlorManager.h"

#include "ManagerFixture.h"

#include "AcsMathod.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using testsupport::ItemKey;
using testsupport::ItemKeys;
using testsupport::Link;
using testsupport::LinksOf;
using testsupport::MakeGuid;
using testsupport::Patterned;
namespace node = testsupport::node;

namespace {

const _GUID LOCAL = MakeGuid(0x1201), JSU = MakeGuid(0x40), JSU2 = MakeGuid(0x400), SYS = MakeGuid(0x801),
            ABSENT = MakeGuid(0xDEAD);
// The stored tree of SYS, in insertion order: device D2 before D1; D1
// holds doors 0x11 and 0x13, D2 door 0x12; readers 0x21 (door 0x13), 0x22
// (door 0x12), 0x23 (door 0x11).
const _GUID D1 = MakeGuid(0xD1), D2 = MakeGuid(0xD2), DOOR11 = MakeGuid(0x11), DOOR12 = MakeGuid(0x12),
            DOOR13 = MakeGuid(0x13), R21 = MakeGuid(0x21), R22 = MakeGuid(0x22), R23 = MakeGuid(0x23);

constexpr u32 kAcsSystem = 2049, kDevice = 141, kDoor = 142, kReader = 143, kJsu = 40;

class ManagerAcsTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        host.localServer = LOCAL;
        ManagerFixture::SetUp();
        testsupport::SeedServer(JSU, kJsu);
        testsupport::SeedServer(JSU2, kJsu);
        testsupport::SeedStored(node::kAcsSystem, Patterned<AcsSystemRecord>(SYS), "sys");
        testsupport::SeedStored(node::kAcsDevice, Patterned<AcsDeviceRecord>(D2), "", SYS);
        testsupport::SeedStored(node::kAcsDevice, Patterned<AcsDeviceRecord>(D1), "", SYS);
        testsupport::SeedStored(node::kAcsDoor, Patterned<AcsDoorRecord>(DOOR11), "", D1);
        testsupport::SeedStored(node::kAcsDoor, Patterned<AcsDoorRecord>(DOOR12), "", D2);
        testsupport::SeedStored(node::kAcsDoor, Patterned<AcsDoorRecord>(DOOR13), "", D1);
        testsupport::SeedStored(node::kAcsReader, Patterned<AcsReaderRecord>(R21), "", DOOR13);
        testsupport::SeedStored(node::kAcsReader, Patterned<AcsReaderRecord>(R22), "", DOOR12);
        testsupport::SeedStored(node::kAcsReader, Patterned<AcsReaderRecord>(R23), "", DOOR11);
    }

    // The system's tree in the order of the JSU walk, with its link types.
    static std::vector<std::pair<_GUID, u32>> WalkOrder() {
        return {{D2, kDevice},  {D1, kDevice},  {DOOR12, kDoor}, {DOOR11, kDoor},  {DOOR13, kDoor},
                {R22, kReader}, {R23, kReader}, {R21, kReader},  {SYS, kAcsSystem}};
    }
};

TEST_F(ManagerAcsTest, CreatesRecordTheNodeAndLinkItToAGivenJsu) {
    const _GUID system = manager.CreateAcsSystem("sys", 0x801, "", JSU);
    const _GUID device = manager.CreateAcsDevice("dev", 0, "", "", "1", "", "", system, GUID_NULL);
    const _GUID door = manager.CreateAcsDoor("door", "2", device, "", JSU);
    const _GUID reader = manager.CreateAcsReader("rd", "3", "", 0, door, "", JSU);
    for (const _GUID& g : {system, device, door, reader}) {
        EXPECT_NE(g, GUID_NULL);
        EXPECT_TRUE(manager.IsNewNode(g));
    }
    const std::vector<ItemKey> keys = {{535, 2}, {524, 2}, {536, 2}, {537, 2}, {524, 2}, {538, 2}, {524, 2}};
    EXPECT_EQ(ItemKeys(items()), keys);
    const std::vector<Link> links = LinksOf(items());
    EXPECT_EQ(links[1], (Link{524, 2, JSU, kJsu, system, kAcsSystem}));
    EXPECT_EQ(links[4], (Link{524, 2, JSU, kJsu, door, kDoor}));
    EXPECT_EQ(links[6], (Link{524, 2, JSU, kJsu, reader, kReader}));
    EXPECT_EQ(AcsSystemMathod::kFamily.FindInPack(manager.CheckPack(), system)->localServerGUID, LOCAL);
    // The door's and the reader's arguments reach their builders in the builders' order.
    const AcsDoorRecord* d = AcsDoorMathod::kFamily.FindInPack(manager.CheckPack(), door);
    EXPECT_EQ(d->deviceGUID, device);
    EXPECT_EQ(AcsReaderMathod::kFamily.FindInPack(manager.CheckPack(), reader)->doorGUID, door);
}

TEST_F(ManagerAcsTest, ChildCreatesWithoutParentAppendNothingAndRecordNothing) {
    EXPECT_EQ(manager.CreateAcsDevice("d", 0, "", "", "1", "", "", GUID_NULL, JSU), GUID_NULL);
    EXPECT_EQ(manager.CreateAcsDoor("d", "1", GUID_NULL, "", JSU), GUID_NULL);
    EXPECT_EQ(manager.CreateAcsReader("r", "1", "", 0, GUID_NULL, "", JSU), GUID_NULL);
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(manager.IsNewNode(GUID_NULL));
}

TEST_F(ManagerAcsTest, SystemSettersEditANewSystemInPlaceAndAStoredOneByModifyItems) {
    const _GUID system = manager.CreateAcsSystem("new", 0x801, "", GUID_NULL);
    EXPECT_TRUE(manager.SetAcsSystemIPPort(system, "10.0.0.1", 4370));
    EXPECT_TRUE(manager.SetAcsSystemUserNamePSW(system, "u", "p", "res"));
    EXPECT_FALSE(manager.SetAcsSystemName(system, "x"));  // node-tree only
    EXPECT_FALSE(manager.SetAcsSystemProtocalType(system, 0x802));
    EXPECT_FALSE(manager.ModifyAcsSystemRes(system, "x"));
    EXPECT_EQ(items().size(), 1u);
    const AcsSystemRecord* r = AcsSystemMathod::kFamily.FindInPack(manager.CheckPack(), system);
    EXPECT_STREQ(r->ip, "10.0.0.1");
    EXPECT_STREQ(r->resource, "res");

    EXPECT_TRUE(manager.SetAcsSystemIPPort(SYS, "10.0.0.2", 1));
    EXPECT_TRUE(manager.SetAcsSystemUserNamePSW(SYS, nullptr, nullptr, "text"));
    EXPECT_TRUE(manager.SetAcsSystemName(SYS, "x"));
    EXPECT_TRUE(manager.SetAcsSystemProtocalType(SYS, 0x802));
    EXPECT_FALSE(manager.SetAcsSystemProtocalType(SYS, 0x901));
    EXPECT_TRUE(manager.ModifyAcsSystemRes(SYS, "x"));
    EXPECT_EQ(items().size(), 6u);
}

TEST_F(ManagerAcsTest, JsuWalkLinksDevicesThenDoorsThenReadersThenTheSystem) {
    EXPECT_TRUE(manager.SetAcsSystemJSU(SYS, JSU2));
    std::vector<Link> expected;
    for (const auto& [guid, type] : WalkOrder())
        expected.push_back({524, 2, JSU2, kJsu, guid, type});
    EXPECT_EQ(LinksOf(items()), expected);
}

TEST_F(ManagerAcsTest, JsuMoveGoesTheSameWayAndAnswersForTheSystem) {
    for (const auto& [guid, type] : WalkOrder()) NODESTORE_AddRelation(guid, nodekeys::kOwnerServers, JSU);
    EXPECT_TRUE(manager.ModifyAcsSystemJSU(SYS, JSU2));
    std::vector<Link> expected;
    for (const auto& [guid, type] : WalkOrder()) {
        expected.push_back({524, 3, JSU, kJsu, guid, type});
        expected.push_back({524, 3, JSU, kJsu, guid, type, JSU});
        expected.push_back({524, 2, JSU2, kJsu, guid, type, JSU2});
        expected.push_back({524, 2, JSU2, kJsu, guid, type});
    }
    EXPECT_EQ(LinksOf(items()), expected);

    // A system the tree does not hold moves nothing and answers false.
    manager.CheckPack()->Clear();
    EXPECT_FALSE(manager.ModifyAcsSystemJSU(ABSENT, JSU2));
    EXPECT_FALSE(manager.ModifyAcsSystemJSU(SYS, ABSENT));
}

TEST_F(ManagerAcsTest, ModifiesAnswerTheBuilderAndDeletesTrueForANodeAlreadyAbsent) {
    struct Case {
        const char* what;
        std::function<bool(CWexlorManager&)> call;
        bool result;
        size_t items;
    };
    const Case cases[] = {
        {"device modify",
         [](CWexlorManager& m) { return m.ModifyAcsDeviceInfo(D1, "d", 1, "", "", "", "", "", SYS); }, true,
         1},
        {"device modify, absent",
         [](CWexlorManager& m) { return m.ModifyAcsDeviceInfo(ABSENT, "d", 1, "", "", "", "", "", SYS); },
         false, 0},
        {"device modify, null text",
         [](CWexlorManager& m) { return m.ModifyAcsDeviceInfo(D1, "d", 1, nullptr, "", "", "", "", SYS); },
         false, 0},
        {"door modify", [](CWexlorManager& m) { return m.ModifyAcsDoorInfo(DOOR11, "d", "1", D1, ""); }, true,
         1},
        {"door modify, absent",
         [](CWexlorManager& m) { return m.ModifyAcsDoorInfo(ABSENT, "d", "1", D1, ""); }, false, 0},
        {"reader modify",
         [](CWexlorManager& m) { return m.ModifyAcsReaderInfo(R21, "r", "1", "", 0, DOOR13, ""); }, true, 1},
        {"reader modify, absent",
         [](CWexlorManager& m) { return m.ModifyAcsReaderInfo(ABSENT, "r", "1", "", 0, DOOR13, ""); }, false,
         0},
        {"device delete, absent", [](CWexlorManager& m) { return m.DeleteAcsDevice(ABSENT); }, true, 0},
        {"door delete, absent", [](CWexlorManager& m) { return m.DeleteAcsDoor(ABSENT); }, true, 0},
        {"reader delete, absent", [](CWexlorManager& m) { return m.DeleteAcsReader(ABSENT); }, true, 0},
        {"system delete, absent", [](CWexlorManager& m) { return m.DeleteAcsSystem(ABSENT); }, false, 0},
        {"reader delete", [](CWexlorManager& m) { return m.DeleteAcsReader(R21); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager.CheckPack()->Clear();
        EXPECT_EQ(c.call(manager), c.result);
        EXPECT_EQ(items().size(), c.items);
    }
    // The door's modify takes its device before its text.
    manager.CheckPack()->Clear();
    ASSERT_TRUE(manager.ModifyAcsDoorInfo(DOOR11, "d", "1", D2, "text"));
    AcsDoorRecord r;
    std::memcpy(&r, items().front().pBuf + 32, sizeof(r));
    EXPECT_EQ(r.deviceGUID, D2);
    EXPECT_STREQ(r.doorText, "text");
}

TEST_F(ManagerAcsTest, WithoutAPackageNothingIsAppended) {
    manager.End(nullptr);
    const std::vector<std::function<bool(CWexlorManager&)>> calls = {
        [](CWexlorManager& m) { return m.CreateAcsSystem("s", 0x801, "", JSU) != GUID_NULL; },
        [](CWexlorManager& m) {
            return m.CreateAcsDevice("d", 0, "", "", "1", "", "", SYS, JSU) != GUID_NULL;
        },
        [](CWexlorManager& m) { return m.CreateAcsDoor("d", "1", D1, "", JSU) != GUID_NULL; },
        [](CWexlorManager& m) { return m.CreateAcsReader("r", "1", "", 0, DOOR11, "", JSU) != GUID_NULL; },
        [](CWexlorManager& m) { return m.SetAcsSystemIPPort(SYS, "1.1.1.1", 1); },
        [](CWexlorManager& m) { return m.SetAcsSystemUserNamePSW(SYS, "u", "p", "t"); },
        [](CWexlorManager& m) { return m.SetAcsSystemProtocalType(SYS, 0x802); },
        [](CWexlorManager& m) { return m.SetAcsSystemName(SYS, "n"); },
        [](CWexlorManager& m) { return m.SetAcsSystemJSU(SYS, JSU); },
        [](CWexlorManager& m) { return m.ModifyAcsSystemJSU(SYS, JSU); },
        [](CWexlorManager& m) { return m.ModifyAcsSystemRes(SYS, "r"); },
        [](CWexlorManager& m) { return m.DeleteAcsSystem(SYS); },
        [](CWexlorManager& m) { return m.ModifyAcsDeviceInfo(D1, "d", 1, "", "", "", "", "", SYS); },
        [](CWexlorManager& m) { return m.DeleteAcsDevice(D1); },
        [](CWexlorManager& m) { return m.ModifyAcsDoorInfo(DOOR11, "d", "1", D1, ""); },
        [](CWexlorManager& m) { return m.DeleteAcsDoor(DOOR11); },
        [](CWexlorManager& m) { return m.ModifyAcsReaderInfo(R21, "r", "1", "", 0, DOOR13, ""); },
        [](CWexlorManager& m) { return m.DeleteAcsReader(R21); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(calls[i](manager));
    }
    EXPECT_EQ(manager.CheckPack(), nullptr);
    EXPECT_TRUE(testsupport::Reports().empty());
}

}  // namespace

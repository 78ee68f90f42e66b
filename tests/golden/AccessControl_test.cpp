// Golden package of the access-control exports: a new system with a device,
// a door and a reader owned by a JSU and edited in the package, node-tree
// edits and whole-record modifies of a stored system's nodes, the JSU walk
// and move of the stored system, and the deletes of a reader and of a
// system with its device, door and reader.
#include "GoldenPackage.h"

#include "AcsMathod.h"
#include "DeviceMathod.h"
#include "TreeBuilder.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::SeedServer;
namespace node = testsupport::node;

namespace {

const _GUID LOCAL = MakeGuid(0x1201), JSU1 = MakeGuid(0x40), JSU2 = MakeGuid(0x400), SYS = MakeGuid(0x801),
            OLD = MakeGuid(0x900);

// A stored access-control tree under `system`: devices `system`+0x10 and
// +0x20, each with one door (+1) holding one reader (+2), all owned by JSU1.
void SeedSystem(const _GUID& system) {
    auto own = [](const _GUID& guid) { NODESTORE_AddRelation(guid, nodekeys::kOwnerServers, JSU1); };
    testsupport::SeedStored(node::kAcsSystem, Lettered<AcsSystemRecord>(system), "stored system");
    own(system);
    for (u32 k : {0x10u, 0x20u}) {
        const _GUID device = MakeGuid(system.Data1 + k), door = MakeGuid(system.Data1 + k + 1),
                    reader = MakeGuid(system.Data1 + k + 2);
        testsupport::SeedStored(node::kAcsDevice, Lettered<AcsDeviceRecord>(device), "", system);
        testsupport::SeedStored(node::kAcsDoor, Lettered<AcsDoorRecord>(door), "", device);
        testsupport::SeedStored(node::kAcsReader, Lettered<AcsReaderRecord>(reader), "", door);
        for (const _GUID& g : {device, door, reader}) own(g);
    }
}

class AccessControlGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        host.localServer = LOCAL;
        GoldenHostSession::SetUp();
        SeedServer(LOCAL, 0x1201);
        SeedServer(JSU1, 40);
        SeedServer(JSU2, 40);
        SeedSystem(SYS);
        SeedSystem(OLD);
    }
    testsupport::DefaultNamesFromOne names;
};

TEST_F(AccessControlGolden, Session) {
    // A new tree owned by JSU1; the device takes its default name.
    const _GUID system = WEXLOR_CreateAcsSystem("Main gate", 0x801, "site A", JSU1);
    const _GUID device =
        WEXLOR_CreateAcsDevice(nullptr, 4, "ctl", "controller", "3", "t4", "t5", system, JSU1);
    const _GUID door = WEXLOR_CreateAcsDoor("Front door", "1", device, "door text", JSU1);
    const _GUID reader = WEXLOR_CreateAcsReader("Entry reader", "2", "r1", 9, door, "r2", JSU1);
    ASSERT_NE(reader, GUID_NULL);
    EXPECT_TRUE(WEXLOR_SetAcsSystemIPPort(system, "10.1.1.1", 4370));
    EXPECT_TRUE(WEXLOR_SetAcsSystemUserNamePSW(system, "admin", "pw", "site B"));
    EXPECT_FALSE(WEXLOR_SetAcsSystemName(system, "renamed"));  // stored systems only

    // The stored system: one modify item per setter.
    EXPECT_TRUE(WEXLOR_SetAcsSystemName(SYS, "Hall"));
    EXPECT_TRUE(WEXLOR_SetAcsSystemProtocalType(SYS, 0x802));
    EXPECT_TRUE(WEXLOR_SetAcsSystemIPPort(SYS, nullptr, 4371));
    EXPECT_TRUE(WEXLOR_SetAcsSystemUserNamePSW(SYS, nullptr, nullptr, "text only"));
    EXPECT_TRUE(WEXLOR_ModifyAcsSystemRes(SYS, "hall resource"));
    EXPECT_TRUE(WEXLOR_ModifyAcsDeviceInfo(MakeGuid(0x811), "ctl", 1, "a", "b", "7", "d", "e", SYS));
    EXPECT_TRUE(WEXLOR_ModifyAcsDoorInfo(MakeGuid(0x812), "side door", "5", MakeGuid(0x811), "dt"));
    EXPECT_TRUE(WEXLOR_ModifyAcsReaderInfo(MakeGuid(0x813), "exit", "6", "x", 2, MakeGuid(0x812), "y"));

    // Owner links of the whole stored tree, then its move.
    EXPECT_TRUE(WEXLOR_SetAcsSystemJSU(SYS, JSU2));
    EXPECT_TRUE(WEXLOR_ModifyAcsSystemJSU(SYS, JSU2));

    EXPECT_TRUE(WEXLOR_DeleteAcsReader(MakeGuid(0x823)));
    EXPECT_TRUE(WEXLOR_DeleteAcsSystem(OLD));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("access_control", package);
}

}  // namespace

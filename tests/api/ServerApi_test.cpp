// Server and storage exports as a host drives them, through libWexlor.so.
#include "WexlorApi.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

using testsupport::MakeGuid;

namespace {

const _GUID kServer = MakeGuid(0x5E7, 1);
const _GUID kNode = MakeGuid(0x101, 1);
const _GUID kGroup = MakeGuid(0x139, 1);
const _GUID kPath = MakeGuid(0x140, 1);

class ServerApiTest : public testsupport::HostSession {
protected:
    void SetUp() override {
        HostSession::SetUp();
        testsupport::SeedServer(kServer, 0x22);
        testsupport::SeedNode(testsupport::node::kDevice, kNode);
        testsupport::SeedNode(testsupport::node::kPartitionGroup, kGroup, kServer);
        testsupport::SeedStoragePath(kPath, kServer, kGroup);
    }
};

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {{"CreateServer", [] { return WEXLOR_CreateServer("s", 0x22, 0, 0, 0, 0); }},
     {"CreatePartitionGroup", [] { return WEXLOR_CreatePartitionGroup(kServer, "g", true); }}},
    {
        {"SetServerName", [] { return WEXLOR_SetServerName(kServer, "n"); }},
        {"SetServerIPPort", [] { return WEXLOR_SetServerIPPort(kServer, "1.2.3.4", 1); }},
        {"SetServerUserNamePSW", [] { return WEXLOR_SetServerUserNamePSW(kServer, "u", "p"); }},
        {"SetGB28181Info", [] { return WEXLOR_SetGB28181Info(kServer, "a", "b"); }},
        {"SetIsBackupServer", [] { return WEXLOR_SetIsBackupServer(kServer, 1); }},
        {"SetCycleRecord", [] { return WEXLOR_SetCycleRecord(kServer, 1, 2); }},
        {"SetServerMuti", [] { return WEXLOR_SetServerMuti(kServer, "m"); }},
        {"DeleteServer", [] { return WEXLOR_DeleteServer(kServer); }},
        {"CreateServerRelation", [] { return WEXLOR_CreateServerRelation(kServer, kNode); }},
        {"ModifyServerRelation", [] { return WEXLOR_ModifyServerRelation(kServer, kNode); }},
        {"DeleteServerRelation", [] { return WEXLOR_DeleteServerRelation(kServer, kNode); }},
        {"DeletePartitionGroup", [] { return WEXLOR_DeletePartitionGroup(kGroup); }},
        {"AddPartition", [] { return WEXLOR_AddPartition(kServer, kGroup, kPath); }},
        {"RemovePartition", [] { return WEXLOR_RemovePartition(kPath); }},
    }};

TEST_F(ServerApiTest, EveryExportFailsWithoutAPackage) {
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    WEXLOR_Begin();
}

TEST_F(ServerApiTest, CreateServerKeepsTheLowSixteenBitsOfItsParameter) {
    const _GUID server = WEXLOR_CreateServer("s", 0x22, 0x12345, 1, 2, 3);
    ASSERT_NE(server, GUID_NULL);
    const _GUID group = WEXLOR_CreatePartitionGroup(server, "g", true);
    ASSERT_NE(group, GUID_NULL);
    const std::vector<u8> bytes = TakePackage();
    // createParam at +2072 of the record that starts with the server's GUID.
    u16 createParam = 0;
    const auto at = std::search(bytes.begin(), bytes.end(), reinterpret_cast<const u8*>(&server),
                                reinterpret_cast<const u8*>(&server) + sizeof(server));
    ASSERT_NE(at, bytes.end());
    std::memcpy(&createParam, &*at + 2072, sizeof(createParam));
    EXPECT_EQ(createParam, 0x2345);
}

}  // namespace

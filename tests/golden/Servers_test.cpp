// Golden package of servers and their storage: a create with its partition
// group, node-tree and in-package edits, storage-path links, and the
// partition-group and server deletes, then a second new server's
// in-package edit.
#include "GoldenPackage.h"

#include "ServerMathod.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "records/alarms/AlarmTestSupport.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
namespace node = testsupport::node;

namespace {

const _GUID SRV = MakeGuid(0x22), GRP = MakeGuid(0x8B), P1 = MakeGuid(0x8C, 1), P2 = MakeGuid(0x8C, 2),
            CH = MakeGuid(0x81), IPCH = MakeGuid(0x82), TR = MakeGuid(0x71), SCH = MakeGuid(0xA4);

class ServersGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        testsupport::SeedStored(node::StoredServer(CTypeCheck::NODE_STORAGE_SERVER),
                                Lettered<ServerRecord>(SRV), "storage");
        testsupport::SeedPartitionGroup(Lettered<PartitionGroupRecord>(GRP), SRV);
        testsupport::SeedStoragePath(P1, SRV, GRP);
        testsupport::SeedStoragePath(P2, SRV);
        testsupport::SeedNode(node::kChannel, CH);
        testsupport::SeedNode(node::kIPChannel, IPCH);
        NODESTORE_SetGuid(CH, nodekeys::kStorage, GRP);
        NODESTORE_SetGuid(IPCH, nodekeys::kStorage, GRP);
        testsupport::SeedLinkage(LinkageRole::Trigger, SRV, TR);
        NODESTORE_SetTaskTypeSchedule(SRV, 3, SCH);
    }
};

TEST_F(ServersGolden, Session) {
    const _GUID created = CServerMathod::Create(&pack, "new server", 0x21, 0x10002, 0, 1, 2);
    EXPECT_TRUE(CServerMathod::SetIPPortInPack(&pack, created, "10.0.0.2", 554));
    EXPECT_TRUE(CServerMathod::SetUserPasswordInPack(&pack, created, "admin", nullptr));
    EXPECT_NE(CServerMathod::CreatePartitionGroupOfType(&pack, created, 0x21, "new group", true), GUID_NULL);
    EXPECT_TRUE(CServerMathod::SetName(&pack, SRV, "renamed"));
    EXPECT_TRUE(CServerMathod::SetGB28181Info(&pack, SRV, "34020000002000000001", nullptr));
    EXPECT_TRUE(CServerMathod::SetServerMuti(&pack, SRV, "muti"));
    EXPECT_TRUE(CServerMathod::SetIPPort(&pack, SRV, "10.0.0.3", 8000));
    EXPECT_TRUE(CServerMathod::SetUserPassword(&pack, SRV, "operator", "pw"));
    EXPECT_TRUE(CServerMathod::SetIsBackupServer(&pack, SRV, 1));
    EXPECT_TRUE(CServerMathod::SetCycleRecord(&pack, SRV, 3, 4));
    EXPECT_TRUE(CServerMathod::AddPartition(&pack, SRV, GUID_NULL, P2));
    EXPECT_TRUE(CServerMathod::RemovePartition(&pack, P2));
    EXPECT_TRUE(CServerMathod::DeletePartitionGroup(&pack, GRP));
    EXPECT_TRUE(CServerMathod::Delete(&pack, SRV));

    const _GUID second = CServerMathod::Create(&pack, "second server", 0x21, 0x10002, 0, 1, 2);
    EXPECT_TRUE(CServerMathod::SetGB28181InfoInPack(&pack, second, "34020000002000000002", "gb"));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("servers", package);
}

}  // namespace

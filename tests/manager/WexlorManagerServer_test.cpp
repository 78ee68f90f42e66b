/*
 * Checks how the manager treats servers that were created in the open package and servers that
 * already stand in the node tree. SetUp seeds one stored transfer server, and the tests create the
 * new ones themselves. For a new server the type and the changes go through its create record in
 * the package; for a stored one the type comes from the tree and each change becomes a modify
 * item. The tests read the result from the package's items, its links and the reports.
 */
#include "WexlorManager.h"

#include "ManagerFixture.h"

#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "ServerMathod.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::ItemKey;
using testsupport::ItemKeys;
using testsupport::Link;
using testsupport::LinksOf;
using testsupport::MakeGuid;
using testsupport::Reports;

namespace {

const _GUID kStored = MakeGuid(0x5E7, 1);

class ManagerServerTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        testsupport::SeedStored(testsupport::node::StoredServer(CTypeCheck::NODE_TRANSFER_SERVER),
                                testsupport::Patterned<ServerRecord>(kStored), "stored");
    }
    // The ownership link of the group just created.
    Link lastLink() { return LinksOf(items()).back(); }
};

// The link must carry the owner's type, and its source depends on the owner: 0x22 is found in the
// new server's create record, 33 on the stored node. The group itself is not added to the created
// set.
TEST_F(ManagerServerTest, CreatePartitionGroupTakesTheTypeOfNewAndStoredServers) {
    const _GUID created = manager.CreateServer("new", 0x22, 0, 0, 0, 0);
    ASSERT_NE(created, GUID_NULL);
    EXPECT_TRUE(manager.IsNewNode(created));

    const _GUID ofNew = manager.CreatePartitionGroup(created, "g1", true);
    ASSERT_NE(ofNew, GUID_NULL);
    EXPECT_FALSE(manager.IsNewNode(ofNew));
    EXPECT_EQ(lastLink(), (Link{524u, 2, created, 0x22, ofNew, 139}));

    const _GUID ofStored = manager.CreatePartitionGroup(kStored, "g2", false);
    ASSERT_NE(ofStored, GUID_NULL);
    EXPECT_EQ(lastLink(), (Link{524u, 2, kStored, 33, ofStored, 139}));
    EXPECT_TRUE(Reports().empty());
}

// Both nodes give a null GUID and no item. The stored device is refused silently, while the new
// one, whose GUID is in the created set, adds a report.
TEST_F(ManagerServerTest, CreatePartitionGroupOnANodeThatIsNoServer) {
    // A device of the tree, and a new device, whose record is not a server's.
    const _GUID device = MakeGuid(0x101);
    testsupport::SeedNode(testsupport::node::kDevice, device);
    const _GUID newDevice = manager.CreateDevice("dev", 0x101, GUID_NULL);
    ASSERT_TRUE(manager.IsNewNode(newDevice));
    BASERT_JournalClear();  // the device's missing system node
    // Taken after the device is created, so the comparison at the end covers the two refused calls
    // alone.
    const size_t before = items().size();

    EXPECT_EQ(manager.CreatePartitionGroup(device, "g", false), GUID_NULL);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(manager.CreatePartitionGroup(newDevice, "g", false), GUID_NULL);
    EXPECT_EQ(Reports(), (testsupport::ReportList{{"WexlorManager", 2359}}));
    EXPECT_EQ(items().size(), before);
}

TEST_F(ManagerServerTest, SettersOfNewServersEditTheCreateRecord) {
    const _GUID created = manager.CreateServer("new", 0x22, 0, 0, 0, 0);
    ASSERT_TRUE(manager.SetServerIPPort(created, "10.0.0.9", 99));
    ASSERT_TRUE(manager.SetServerUserNamePSW(created, "u", "p"));
    ASSERT_TRUE(manager.SetGB28181Info(created, "a", "b"));
    // Node-tree only: refused for the new server.
    EXPECT_FALSE(manager.SetServerName(created, "x"));
    EXPECT_FALSE(manager.SetServerMuti(created, "x"));
    EXPECT_FALSE(manager.SetIsBackupServer(created, 1));
    EXPECT_FALSE(manager.SetCycleRecord(created, 1, 2));
    // Three successful setters and four refused ones leave the single create item, so the changes
    // were made inside it.
    ASSERT_EQ(items().size(), 1u);
    const ServerRecord* r = CServerMathod::kFamily.FindInPack(manager.CheckPack(), created);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->ipAddress, "10.0.0.9");
    EXPECT_EQ(r->port, 99);
    EXPECT_STREQ(r->password, "p");
    EXPECT_STREQ(r->gbText2, "b");
    // The mask stays 0, since these edits belong to a create record and not to a modify item.
    EXPECT_EQ(r->fieldMask, 0u);

    // A server of the tree: one modify item per call.
    ASSERT_TRUE(manager.SetServerIPPort(kStored, "10.0.0.8", 98));
    ASSERT_TRUE(manager.SetServerName(kStored, "renamed"));
    // The first item is the server created above; each of the two calls for kStored then adds its
    // own modify item, without merging them.
    EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{519u, 2},
                                                       {519u, 4},
                                                       {519u, 4}}));
}

}  // namespace

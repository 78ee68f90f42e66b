// The stand-in iterators of servers (libDeviceTree) and of storage paths and
// partition groups (libVolumeSets).
#include "DeviceTree.h"
#include "VolumeSets.h"

#include "NodeStoreSeed.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "Wexlor.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;
namespace node = testsupport::node;

namespace {

const _GUID kServer = MakeGuid(0x22);
const _GUID kGroup = MakeGuid(0x8B, 1), kOtherGroup = MakeGuid(0x8B, 2);
const _GUID kPathA = MakeGuid(0x8C, 1), kPathB = MakeGuid(0x8C, 2), kPathC = MakeGuid(0x8C, 3);

// The Data2 fields of what an iterator yields.
std::vector<u16> data2Of(CIteratorBase&& it) {
    std::vector<u16> out;
    while (it.HasNext()) out.push_back(it.GetNext()->GetGUID().Data2);
    return out;
}

class ServersAndStorageTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }
};

TEST_F(ServersAndStorageTest, ServerIteratorTakesTheServerCodesOnly) {
    struct Case {
        u32 type;
        bool server;
    };
    for (const Case& c : {Case{0x1F, false}, Case{0x20, true}, Case{0x21, true}, Case{0x22, true},
                          Case{0x28, true}, Case{0x2B, true}, Case{0x2D, true}, Case{0x2E, false},
                          Case{0x101, false}, Case{131, false}, Case{0x1201, true}, Case{0x1250, true},
                          Case{0x1301, true}, Case{0x1302, true}, Case{0x1401, true}, Case{0x1402, false}}) {
        SCOPED_TRACE(c.type);
        NODESTORE_Reset();
        const _GUID guid = MakeGuid(0x5E, static_cast<u16>(c.type));
        testsupport::SeedServer(guid, c.type, "srv");
        EXPECT_EQ(CServerIterator(guid).HasNext(), c.server);
        EXPECT_EQ(CServerIterator("srv").HasNext(), c.server);
    }
}

TEST_F(ServersAndStorageTest, StorageIteratorsByPathGroupAndMembership) {
    testsupport::SeedServer(kServer, 0x22);
    testsupport::SeedNode(node::kPartitionGroup, kGroup, kServer);
    testsupport::SeedNode(node::kPartitionGroup, kOtherGroup, kServer);
    testsupport::SeedStoragePath(kPathA, kServer, kGroup);
    testsupport::SeedStoragePath(kPathB, kServer);
    testsupport::SeedStoragePath(kPathC, kServer, kGroup);

    CStoragePathIterator inGroup(kPathA);
    ASSERT_NE(inGroup.At(), nullptr);
    EXPECT_EQ(inGroup->GetGroupGUID(), kGroup);
    EXPECT_EQ(inGroup->GetServerGUID(), kServer);
    CStoragePathIterator direct(kPathB);
    ASSERT_NE(direct.At(), nullptr);
    EXPECT_EQ(direct->GetGroupGUID(), GUID_NULL);
    // A path is no group, a group no path.
    EXPECT_FALSE(CStoragePathIterator(kGroup).HasNext());
    EXPECT_FALSE(CStoragePathGroupIterator(kPathA).HasNext());

    CStoragePathGroupIterator group(kGroup);
    ASSERT_NE(group.At(), nullptr);
    EXPECT_EQ(group->GetServerGUID(), kServer);
    EXPECT_EQ(group->GetGroupGUID(), GUID_NULL);

    EXPECT_EQ(data2Of(CGroupStoragePathIterator(kGroup)), (std::vector<u16>{1, 3}));
    EXPECT_TRUE(data2Of(CGroupStoragePathIterator(kOtherGroup)).empty());
    EXPECT_TRUE(data2Of(CGroupStoragePathIterator(GUID_NULL)).empty());
    // Paths in insertion order, whenever they joined the group; only paths.
    NODESTORE_SetGuid(kPathB, nodekeys::kPartitionGroup, kGroup);
    NODESTORE_SetGuid(kOtherGroup, nodekeys::kPartitionGroup, kGroup);
    EXPECT_EQ(data2Of(CGroupStoragePathIterator(kGroup)), (std::vector<u16>{1, 2, 3}));
    // Storage nodes are not nodes of the device tree.
    EXPECT_FALSE(COneNodeIterator(kPathA).HasNext());
}

TEST_F(ServersAndStorageTest, GroupWritesItsStoredRecordAsItsDeleteItem) {
    std::vector<u8> record(276, 0x5A);
    testsupport::SeedStored(node::kPartitionGroup, kGroup, record, "g", kServer);
    CWexlor pack;
    CStoragePathGroupIterator group(kGroup);
    group->SerializeToPack(&pack, 3);
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    ASSERT_EQ(items.size(), 1u);
    const ConfigItemHeader h = ReadHeader(items.front().pBuf);
    EXPECT_EQ(h.type, static_cast<u32>(770u));
    EXPECT_EQ(h.op, 3);
    EXPECT_EQ(h.dataLen, 276u);
}

}  // namespace

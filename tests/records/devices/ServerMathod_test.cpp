// Servers, partition groups and storage links against a seeded tree.
#include "ServerMathod.h"
#include "NodeRelationMathod.h"
#include "SetterCases.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "records/alarms/AlarmTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Link;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::Refusal;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SetterCase;
using testsupport::Written;
using testsupport::WrittenOf;
namespace node = testsupport::node;

namespace {

const _GUID kServer = MakeGuid(0x5E7, 1);
const _GUID kOtherServer = MakeGuid(0x5E7, 2);
const _GUID kGroup = MakeGuid(0x139, 1);
const _GUID kPathA = MakeGuid(0x140, 1), kPathB = MakeGuid(0x140, 2), kPathC = MakeGuid(0x140, 3);
const _GUID kSchedule = MakeGuid(0x5C4);
const _GUID kAlarm = MakeGuid(0xA1A), kTrigger = MakeGuid(0x7A1);
constexpr u32 kStorageType = CTypeCheck::NODE_STORAGE_SERVER;
constexpr u32 kOwner = 524u;
constexpr u32 kGroupType = CTypeCheck::NODE_PARTITION_GROUP;
constexpr u32 kPathType = CTypeCheck::NODE_STORAGE_PATH;

using Reported = testsupport::ReportList;
Reported serverReport(int line) { return {{"ServerMathod", line}}; }

class ServerTest : public testsupport::PackageFixture {
protected:
    // A storage server of the tree storing a patterned record.
    ServerRecord SeedServer(const _GUID& guid = kServer) {
        const ServerRecord stored = Patterned<ServerRecord>(guid);
        testsupport::SeedStored(node::StoredServer(kStorageType), stored, "storage");
        return stored;
    }
};

// ---- creates ----

TEST_F(ServerTest, CreateWritesTheGivenFieldsAndCutsTheName) {
    const std::string longName(300, 'n');
    struct Case {
        const char* what;
        const char* name;
        const char* stored;
    };
    for (const Case& c : {Case{"name", "recorder", "recorder"}, Case{"null name is empty", nullptr, ""},
                          Case{"name cut to 255", longName.c_str(), longName.c_str()}}) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        const _GUID guid = CServerMathod::Create(&pack, c.name, 34, 0x12345, 1, 7, 9);
        ASSERT_NE(guid, GUID_NULL);
        ServerRecord expected = testsupport::Zeroed<ServerRecord>();
        expected.guid = guid;
        Put(expected.name, c.stored);
        expected.serverType = 34;
        expected.createParam = 0x2345;
        expected.isBackupServer = 1;
        expected.cycleRecord1 = 7;
        expected.cycleRecord2 = 9;
        EXPECT_TRUE(SameBytes(testsupport::OnlyRecord<ServerRecord>(items(), 2), expected));
    }
    EXPECT_EQ(CServerMathod::Create(nullptr, "a", 34, 0, 0, 0, 0), GUID_NULL);
}

// ---- setters ----

TEST_F(ServerTest, NodeTreeSettersCarryTheWholeStoredRecordWithTheirMask) {
    const std::string longText(600, 't');
    const ServerRecord stored = SeedServer();
    // The stored password rides in every modify item, whichever field changes.
    testsupport::RunNodeTreeSetters(
        {519, 2076}, CServerMathod::kFamily, pack, kServer, stored,
        std::vector<SetterCase<ServerRecord>>{
            {"name", [](CWexlor* p, const _GUID& g) { return CServerMathod::SetName(p, g, "main"); },
             [](ServerRecord& r) { Put(r.name, "main"); }, 0x1},
            {"name cut to 255",
             [&](CWexlor* p, const _GUID& g) { return CServerMathod::SetName(p, g, longText.c_str()); },
             [&](ServerRecord& r) { Put(r.name, longText.c_str()); }, 0x1},
            {"ip and port",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetIPPort(p, g, "10.0.0.1", 8000); },
             [](ServerRecord& r) {
                 Put(r.ipAddress, "10.0.0.1");
                 ConfigMathod::PutField(r, &ServerRecord::port, u16{8000});
             },
             0x2},
            {"null ip changes only the port",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetIPPort(p, g, nullptr, 81); },
             [](ServerRecord& r) { ConfigMathod::PutField(r, &ServerRecord::port, u16{81}); }, 0x2},
            {"user and password",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetUserPassword(p, g, "admin", "pw"); },
             [](ServerRecord& r) {
                 Put(r.userName, "admin");
                 Put(r.password, "pw");
             },
             0x4},
            {"null user and password keep both",
             [](CWexlor* p, const _GUID& g) {
                 return CServerMathod::SetUserPassword(p, g, nullptr, nullptr);
             },
             [](ServerRecord&) {}, 0x4},
            {"cycle record",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetCycleRecord(p, g, 3, 4); },
             [](ServerRecord& r) {
                 r.cycleRecord1 = 3;
                 r.cycleRecord2 = 4;
             },
             0x80},
            {"GB28181 texts, the second kept",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetGB28181Info(p, g, "3402", nullptr); },
             [](ServerRecord& r) { Put(r.gbText1, "3402"); }, 0x80},
            {"backup flag",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetIsBackupServer(p, g, 1); },
             [](ServerRecord& r) { r.isBackupServer = 1; }, 0x4000000},
            {"muti info cut to 511",
             [&](CWexlor* p, const _GUID& g) { return CServerMathod::SetServerMuti(p, g, longText.c_str()); },
             [&](ServerRecord& r) { Put(r.mutiInfo, longText.c_str()); }, 0x8000000},
        });
}

TEST_F(ServerTest, InPackSettersEditTheCreateRecord) {
    const _GUID guid = CServerMathod::Create(&pack, "new", 34, 0, 0, 0, 0);
    ServerRecord before = Patterned<ServerRecord>(guid);
    testsupport::RunInPackSetters(
        CServerMathod::kFamily, pack, guid, before,
        std::vector<SetterCase<ServerRecord>>{
            {"ip and port",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetIPPortInPack(p, g, "10.1.1.1", 90); },
             [](ServerRecord& r) {
                 Put(r.ipAddress, "10.1.1.1");
                 ConfigMathod::PutField(r, &ServerRecord::port, u16{90});
             }},
            {"null ip changes only the port",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetIPPortInPack(p, g, nullptr, 91); },
             [](ServerRecord& r) { ConfigMathod::PutField(r, &ServerRecord::port, u16{91}); }},
            {"password only",
             [](CWexlor* p, const _GUID& g) {
                 return CServerMathod::SetUserPasswordInPack(p, g, nullptr, "pw");
             },
             [](ServerRecord& r) { Put(r.password, "pw"); }},
            {"GB28181 texts",
             [](CWexlor* p, const _GUID& g) { return CServerMathod::SetGB28181InfoInPack(p, g, "a", "b"); },
             [](ServerRecord& r) {
                 Put(r.gbText1, "a");
                 Put(r.gbText2, "b");
             }},
        });
}

TEST_F(ServerTest, SettersRefuseNullTextsMissingServersAndNoPackage) {
    SeedServer();
    const _GUID created = CServerMathod::Create(&pack, "new", 34, 0, 0, 0, 0);
    const _GUID missing = MakeGuid(0xDEAD);
    std::vector<Refusal> refusals{
        {"null name", [](CWexlor* p) { return CServerMathod::SetName(p, kServer, nullptr); }},
        {"null muti", [](CWexlor* p) { return CServerMathod::SetServerMuti(p, kServer, nullptr); }},
        {"name of a server new in the package",
         [created](CWexlor* p) { return CServerMathod::SetName(p, created, "x"); }},
        {"in-package setter on a server of the tree",
         [](CWexlor* p) { return CServerMathod::SetIPPortInPack(p, kServer, "x", 1); }},
    };
    const std::vector<SetterCase<ServerRecord>> tree{
        {"ip", [](CWexlor* p, const _GUID& g) { return CServerMathod::SetIPPort(p, g, "x", 1); }, nullptr},
        {"account", [](CWexlor* p, const _GUID& g) { return CServerMathod::SetUserPassword(p, g, "u", "p"); },
         nullptr},
        {"cycle", [](CWexlor* p, const _GUID& g) { return CServerMathod::SetCycleRecord(p, g, 1, 2); },
         nullptr},
        {"gb", [](CWexlor* p, const _GUID& g) { return CServerMathod::SetGB28181Info(p, g, "a", "b"); },
         nullptr},
        {"backup", [](CWexlor* p, const _GUID& g) { return CServerMathod::SetIsBackupServer(p, g, 1); },
         nullptr},
    };
    for (const Refusal& r : testsupport::WithoutRecord(tree, missing, kServer)) refusals.push_back(r);
    testsupport::RunRefusals(pack, refusals);
}

// ---- the server delete ----

TEST_F(ServerTest, DeleteRemovesAlarmsTriggersAndScheduleLinksThenTheServer) {
    SeedServer();
    testsupport::SeedLinkage(LinkageRole::Alarm, kServer, kAlarm);
    testsupport::SeedLinkage(LinkageRole::Trigger, kServer, kTrigger);
    NODESTORE_SetAlarmTypeSchedule(kServer, 5, kSchedule);
    // An owned device and a partition group stay linked.
    const _GUID device = MakeGuid(0x101);
    testsupport::SeedNode(node::kDevice, device);
    NODESTORE_AddRelation(device, nodekeys::kOwnerServers, kServer);
    testsupport::SeedPartitionGroup(Patterned<PartitionGroupRecord>(kGroup), kServer);

    ASSERT_TRUE(CServerMathod::Delete(&pack, kServer));
    EXPECT_EQ(WrittenOf(items()),
              (std::vector<Written>{{1537u, 3, kAlarm},
                                    {1537u, 3, kTrigger},
                                    {540u, 3, kServer},
                                    {519u, 3, kServer}}));
    EXPECT_TRUE(Reports().empty());
    testsupport::RunRefusals(
        pack, {{"not in the tree", [](CWexlor* p) { return CServerMathod::Delete(p, kOtherServer); }},
               {"a device is no server", [device](CWexlor* p) { return CServerMathod::Delete(p, device); }},
               {"no package", [](CWexlor*) { return CServerMathod::Delete(nullptr, kServer); }}});
}

// ---- partition groups and storage paths ----

TEST_F(ServerTest, CreatePartitionGroupWritesTheGroupAndItsOwnershipLink) {
    SeedServer();
    const std::string longName(300, 'g');
    struct Case {
        const char* what;
        const char* name;
        bool flag;
        const char* stored;
    };
    for (const Case& c : {Case{"flag set", "disks", true, "disks"}, Case{"null name", nullptr, false, ""},
                          Case{"name cut to 255", longName.c_str(), true, longName.c_str()}}) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        const _GUID group = CServerMathod::CreatePartitionGroup(&pack, kServer, c.name, c.flag);
        ASSERT_NE(group, GUID_NULL);
        const std::list<ConfigItem> written = items();
        ASSERT_EQ(written.size(), 2u);
        PartitionGroupRecord expected = testsupport::Zeroed<PartitionGroupRecord>();
        expected.guid = group;
        Put(expected.name, c.stored);
        expected.groupFlag = c.flag ? 1 : 0;
        EXPECT_TRUE(SameBytes(
            testsupport::OnlyRecord<PartitionGroupRecord>({written.front()}, 2), expected));
        EXPECT_EQ(testsupport::LinksOf({written.back()}),
                  (std::vector<Link>{{kOwner, 2, kServer, kStorageType, group, kGroupType}}));
    }
    pack.Clear();
    const _GUID group = CServerMathod::CreatePartitionGroupOfType(&pack, kOtherServer, 0x21, "g", false);
    EXPECT_EQ(links().back(), (Link{kOwner, 2, kOtherServer, 0x21, group, kGroupType}));
    pack.Clear();
    EXPECT_EQ(CServerMathod::CreatePartitionGroup(&pack, kOtherServer, "g", false), GUID_NULL);
    EXPECT_EQ(CServerMathod::CreatePartitionGroup(nullptr, kServer, "g", false), GUID_NULL);
    EXPECT_TRUE(items().empty());
}

TEST_F(ServerTest, AddAndRemovePartitionLinkThePathToItsGroupOrServer) {
    SeedServer();
    testsupport::SeedPartitionGroup(Patterned<PartitionGroupRecord>(kGroup), kServer);
    testsupport::SeedStoragePath(kPathA, kServer, kGroup);
    testsupport::SeedStoragePath(kPathB, kServer);
    testsupport::SeedStoragePath(kPathC, kOtherServer);  // its server is not in the tree

    ASSERT_TRUE(CServerMathod::AddPartition(&pack, kServer, GUID_NULL, kPathB));
    ASSERT_TRUE(CServerMathod::AddPartition(&pack, kOtherServer, kGroup, kPathA));
    ASSERT_TRUE(CServerMathod::RemovePartition(&pack, kPathA));
    ASSERT_TRUE(CServerMathod::RemovePartition(&pack, kPathB));
    EXPECT_EQ(links(),
              (std::vector<Link>{{kOwner, 2, kServer, kStorageType, kPathB, kPathType},
                                 {kOwner, 2, kGroup, kGroupType, kPathA, kPathType},
                                 {kOwner, 3, kGroup, kGroupType, kPathA, kPathType},
                                 {kOwner, 3, kServer, kStorageType, kPathB, kPathType}}));
    EXPECT_TRUE(Reports().empty());

    testsupport::RunRefusals(
        pack, {{"add to a missing server",
                [](CWexlor* p) { return CServerMathod::AddPartition(p, kOtherServer, GUID_NULL, kPathB); },
                serverReport(350)},
               {"remove a null path", [](CWexlor* p) { return CServerMathod::RemovePartition(p, GUID_NULL); },
                serverReport(371)},
               {"remove a path not in the tree",
                [](CWexlor* p) { return CServerMathod::RemovePartition(p, kGroup); }},
               {"remove a path whose server is missing",
                [](CWexlor* p) { return CServerMathod::RemovePartition(p, kPathC); }, serverReport(388)},
               {"add without package",
                [](CWexlor*) { return CServerMathod::AddPartition(nullptr, kServer, kGroup, kPathA); }},
               {"remove without package",
                [](CWexlor*) { return CServerMathod::RemovePartition(nullptr, kPathA); }}});
}

class PartitionGroupDeleteTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        SeedServer();
        testsupport::SeedPartitionGroup(Patterned<PartitionGroupRecord>(kGroup), kServer);
        testsupport::SeedStoragePath(kPathA, kServer, kGroup);
        testsupport::SeedStoragePath(kPathB, kServer);  // directly under the server
        testsupport::SeedStoragePath(kPathC, kServer, kGroup);
        // Channels recording into the group, an analogue channel recording elsewhere.
        testsupport::SeedNode(node::kIPChannel, kIPChannel);
        testsupport::SeedNode(node::kChannel, kChannelIn);
        testsupport::SeedNode(node::kChannel, kChannelElsewhere);
        NODESTORE_SetGuid(kIPChannel, nodekeys::kStorage, kGroup);
        NODESTORE_SetGuid(kChannelIn, nodekeys::kStorage, kGroup);
        NODESTORE_SetGuid(kChannelElsewhere, nodekeys::kStorage, kPathB);
    }

    // The channels of the 526 items, in order.
    std::vector<_GUID> storageLinkChannels() {
        std::vector<_GUID> out;
        for (const ConfigItem& item : items()) {
            const ConfigItemHeader h = testsupport::ReadHeader(item.pBuf);
            if (h.type != 526u) continue;
            const auto link = RecordAt<ChannelStorageLinkRecord>(item);
            EXPECT_EQ(link.reservedGUID, GUID_NULL);
            EXPECT_EQ(link.storageGUID, kGroup);
            EXPECT_EQ(h.op, 3);
            out.push_back(link.channelGUID);
        }
        return out;
    }

    const _GUID kIPChannel = MakeGuid(0x130, 1);
    const _GUID kChannelIn = MakeGuid(0x129, 1);
    const _GUID kChannelElsewhere = MakeGuid(0x129, 2);
};

TEST_F(PartitionGroupDeleteTest, WritesChannelLinksPathLinksOwnershipLinkThenTheGroup) {
    ASSERT_TRUE(CServerMathod::DeletePartitionGroup(&pack, kGroup));
    EXPECT_EQ(WrittenOf(items()),
              (std::vector<Written>{{526u, 3, GUID_NULL},
                                    {526u, 3, GUID_NULL},
                                    {kOwner, 3, kGroup},
                                    {kOwner, 3, kGroup},
                                    {kOwner, 3, kServer},
                                    {770u, 3, kGroup}}));
    // Analogue channels first, then IP channels.
    EXPECT_EQ(storageLinkChannels(), (std::vector<_GUID>{kChannelIn, kIPChannel}));
    const std::vector<Link> written = links();
    EXPECT_EQ(written[2], (Link{kOwner, 3, kGroup, kGroupType, kPathA, kPathType}));
    EXPECT_EQ(written[3], (Link{kOwner, 3, kGroup, kGroupType, kPathC, kPathType}));
    EXPECT_EQ(written[4], (Link{kOwner, 3, kServer, kStorageType, kGroup, kGroupType}));
    EXPECT_TRUE(
        SameBytes(RecordAt<PartitionGroupRecord>(items().back()), Patterned<PartitionGroupRecord>(kGroup)));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(PartitionGroupDeleteTest, RefusedDeletesAppendNothing) {
    NODESTORE_RemoveNode(kServer);
    const _GUID orphan = MakeGuid(0x139, 2);
    testsupport::SeedPartitionGroup(Patterned<PartitionGroupRecord>(orphan), kOtherServer);
    testsupport::RunRefusals(
        pack, {{"the group's server is missing",
                [](CWexlor* p) { return CServerMathod::DeletePartitionGroup(p, kGroup); }},
               {"no such group", [](CWexlor* p) { return CServerMathod::DeletePartitionGroup(p, kPathA); }},
               {"null group", [](CWexlor* p) { return CServerMathod::DeletePartitionGroup(p, GUID_NULL); }},
               {"no package", [](CWexlor*) { return CServerMathod::DeletePartitionGroup(nullptr, kGroup); }},
               {"storage links of a null group",
                [](CWexlor* p) { return CServerMathod::RemoveGroupStorageLinks(p, GUID_NULL); },
                serverReport(411)}});
}

}  // namespace

// The manager's display, group, SOP and alarm-task methods: the creates
// with their links in order and what they record, the decoder setters'
// choice between the variants, node-tree-only setters on new nodes, the
// link methods, and each setter reaching its own field group.
#include "ManagerFixture.h"

#include "AlarmOutGroupMathod.h"
#include "AlarmTaskMethod.h"
#include "ChannelGroupMathod.h"
#include "DecoderMathod.h"
#include "RecordTestSupport.h"
#include "SopMathod.h"
#include "TVWallMathod.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::Link;
using testsupport::MakeGuid;
using testsupport::Reports;
using testsupport::SeedNode;
using testsupport::SeedStored;
namespace node = testsupport::node;

namespace {

const _GUID kLocal = MakeGuid(0x10C, 1, 2, 3);
const _GUID kDecoder = MakeGuid(0x201, 1), kWall = MakeGuid(0x84, 1), kOtherWall = MakeGuid(0x84, 2);
const _GUID kWallServer = MakeGuid(0x25, 1), kOtherWallServer = MakeGuid(0x25, 2);
const _GUID kParent = MakeGuid(0x6A1), kChannelGroup = MakeGuid(0x133), kAlarmOutGroup = MakeGuid(0x161);
const _GUID kTask = MakeGuid(0x155), kSop = MakeGuid(0x145), kChannel = MakeGuid(0xC1);
const _GUID kAlarmOut = MakeGuid(0x401), kSchedule = MakeGuid(0x164);

using Reported = std::vector<std::pair<std::string, int>>;

Link link(u32 type, u16 op, const _GUID& first, u32 firstType, const _GUID& second, u32 secondType,
          const _GUID& header = GUID_NULL) {
    return {type, op, first, firstType, second, secondType, header};
}
Link item(u32 type, u16 op) { return {type, op, GUID_NULL, 0, GUID_NULL, 0}; }

class WexlorManagerDisplayTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        host.localServer = kLocal;
    }
    CWexlor* pack() { return manager.CheckPack(); }
    std::vector<Link> links() { return testsupport::LinksOf(items()); }
    u32 typed(const _GUID& guid) { return CWexlorManager::GetNewNodeType(pack(), guid); }
};

// ---- creates ----

TEST_F(WexlorManagerDisplayTest, CreateDecoderLinksItToAGivenWall) {
    const _GUID alone = manager.CreateDecoder(nullptr, 0x205, GUID_NULL);
    ASSERT_NE(alone, GUID_NULL);
    EXPECT_EQ(links(), (std::vector<Link>{item(528, 2)}));
    const _GUID onWall = manager.CreateDecoder("on wall", 0x205, kWall);
    EXPECT_EQ(links(),
              (std::vector<Link>{item(528, 2), item(528, 2), link(524, 2, kWall, 132, onWall, 513)}));
    for (const _GUID& d : {alone, onWall}) {
        EXPECT_TRUE(manager.IsNewNode(d));
        EXPECT_EQ(typed(d), 513u);
        EXPECT_EQ(DecoderMathod::kFamily.FindInPack(pack(), d)->localServerGUID, kLocal);  // +4580
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WexlorManagerDisplayTest, CreateTVWallLinksItToItsServerEvenANullOne) {
    const _GUID wall = manager.CreateTVWall("W", "d", 3, GUID_NULL, GUID_NULL);
    ASSERT_NE(wall, GUID_NULL);
    EXPECT_EQ(links(), (std::vector<Link>{item(529, 2), link(524, 2, GUID_NULL, 37, wall, 132)}));
    EXPECT_TRUE(manager.IsNewNode(wall));
    EXPECT_EQ(typed(wall), 132u);
    EXPECT_EQ(TVWallMathod::kFamily.FindInPack(pack(), wall)->localServerGUID, kLocal);  // +540

    pack()->Clear();
    EXPECT_EQ(manager.CreateTVWall("W", nullptr, 0, kWallServer, kWall), kWall);
    EXPECT_TRUE(Reports().empty());
    // The same wanted GUID again: reported as recorded twice, still appended.
    EXPECT_EQ(manager.CreateTVWall("W", nullptr, 0, kWallServer, kWall), kWall);
    EXPECT_EQ(Reports(), (Reported{{"WexlorManager", 2513}}));
    EXPECT_EQ(links(), (std::vector<Link>{item(529, 2), link(524, 2, kWallServer, 37, kWall, 132),
                                          item(529, 2), link(524, 2, kWallServer, 37, kWall, 132)}));
}

TEST_F(WexlorManagerDisplayTest, CreateGroupsAppendTheGroupThenItsParentLink) {
    const _GUID group = manager.CreateChannelGroupForKelmir("G", "d", 4, 30, kParent, 'x');
    const _GUID orphan = manager.CreateChannelGroupForKelmir(nullptr, nullptr, 0, 0, GUID_NULL, 0);
    EXPECT_EQ(links(), (std::vector<Link>{item(530, 2), link(522, 2, kParent, 133, group, 133), item(530, 2),
                                          link(522, 2, GUID_NULL, 133, orphan, 133)}));
    const ChannelGroupRecord* g = CChannelGroupMathod::kFamily.FindInPack(pack(), group);
    EXPECT_EQ(g->localServerGUID, kLocal);  // +544
    EXPECT_EQ(g->flag, 'x');
    EXPECT_EQ(g->keyboardIndex, 4u);
    EXPECT_EQ(g->dwellTime, 30u);

    pack()->Clear();
    const _GUID outs = manager.CreateAlarmOutGroupForKelmir("O", nullptr, kParent);
    EXPECT_EQ(links(), (std::vector<Link>{item(566, 2), link(522, 2, kParent, 161, outs, 161)}));
    EXPECT_EQ(CAlarmOutGroupMathod::kFamily.FindInPack(pack(), outs)->localServerGUID, kLocal);  // +536
    for (const _GUID& made : {group, orphan, outs}) EXPECT_TRUE(manager.IsNewNode(made));
}

TEST_F(WexlorManagerDisplayTest, SopAndTaskCreatesRecordTheirNodesWithoutLinks) {
    const _GUID sop = manager.CreateSop(nullptr);
    const _GUID action = manager.CreateSopAction("a");
    const _GUID first = manager.CreateAlarmTask("t", "d", 3, kSchedule, 30);
    const _GUID second = manager.CreateAlarmTask("t", "d", 3, kSchedule, 2, -1);
    EXPECT_EQ(links(), (std::vector<Link>{item(555, 2), item(557, 2), item(557, 2)}));
    for (const _GUID& made : {sop, action, first, second}) EXPECT_TRUE(manager.IsNewNode(made));
    EXPECT_EQ(typed(sop), 145u);
    const AlarmTaskRecord* t1 = CAlarmTaskMethod::kFamily.FindInPack(pack(), first);
    const AlarmTaskRecord* t2 = CAlarmTaskMethod::kFamily.FindInPack(pack(), second);
    EXPECT_EQ(t1->triggerTime, 30u);
    EXPECT_EQ(t1->scheduleGUID, kSchedule);
    EXPECT_EQ(t2->targetType, 2u);
    EXPECT_EQ(t2->maxCount, -1);
}

// ---- setters ----

TEST_F(WexlorManagerDisplayTest, DecoderSettersChooseTheVariantByNewNode) {
    SeedStored(node::kDecoder, testsupport::Patterned<DecoderRecord>(kDecoder), "stored");
    const _GUID made = manager.CreateDecoder("new", 0x201, GUID_NULL);
    const struct {
        const char* what;
        std::function<bool(const _GUID&)> set;
        u32 mask;
        std::function<bool(const DecoderRecord&)> changed;
    } cases[] = {
        {"ip and port", [&](const _GUID& g) { return manager.SetDecoderIPPort(g, "10.0.0.1", 81); }, 0x2,
         [](const DecoderRecord& r) { return std::string(r.ipAddress) == "10.0.0.1" && r.port == 81; }},
        {"account", [&](const _GUID& g) { return manager.SetDecoderUserNamePSW(g, "u", "p"); }, 0x4,
         [](const DecoderRecord& r) {
             return std::string(r.userName) == "u" && std::string(r.password) == "p";
         }},
        {"property", [&](const _GUID& g) { return manager.SetDecoderProperty(g, 258); }, 0x40,
         [](const DecoderRecord& r) { return r.propertyValue == 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = items().size();
        ASSERT_TRUE(c.set(made));
        EXPECT_EQ(items().size(), before);  // edited in the package
        EXPECT_TRUE(c.changed(*DecoderMathod::kFamily.FindInPack(pack(), made)));
        ASSERT_TRUE(c.set(kDecoder));
        const ConfigItem added = items().back();  // the buffer stays the package's
        EXPECT_TRUE(testsupport::IsOneRecord(testsupport::ReadHeader(added.pBuf), 528, 4, 4596));
        DecoderRecord r;
        std::memcpy(&r, added.pBuf + 32, sizeof(r));
        EXPECT_EQ(testsupport::ReadU32(added.pBuf + 32 + 472), c.mask);
        EXPECT_TRUE(c.changed(r));
    }
    // The other setters read the tree only.
    const size_t before = items().size();
    EXPECT_FALSE(manager.SetDecoderName(made, "x"));
    EXPECT_FALSE(manager.SetDecoderType(made, 0x202));
    EXPECT_EQ(items().size(), before);
    EXPECT_TRUE(manager.SetDecoderType(kDecoder, 0x202));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(WexlorManagerDisplayTest, SettersOfNodesCreatedInThePackageFailAfterTheirReport) {
    const _GUID wall = manager.CreateTVWall("W", nullptr, 0, GUID_NULL, GUID_NULL);
    const _GUID sop = manager.CreateSop("S");
    const _GUID group = manager.CreateChannelGroupForKelmir("G", nullptr, 0, 0, GUID_NULL, 0);
    const _GUID outs = manager.CreateAlarmOutGroupForKelmir("O", nullptr, GUID_NULL);
    const _GUID task = manager.CreateAlarmTask("T", nullptr, 0, GUID_NULL, 0);
    const size_t before = items().size();
    const struct {
        const char* what;
        std::function<bool()> call;
        Reported reports;
    } cases[] = {
        {"TV-wall name", [&] { return manager.SetTVWallName(wall, "x"); }, {}},
        {"TV-wall description", [&] { return manager.SetTVWallDescription(wall, "x"); }, {}},
        {"TV-wall keyboard index", [&] { return manager.SetTVWallKeyboardIndex(wall, 1); }, {}},
        {"SOP name", [&] { return manager.SetSopName(sop, "x"); }, {{"SopMathod", 147}}},
        {"channel-group name",
         [&] { return manager.SetChannelGroupNameForKelmir(group, "x"); },
         {{"ChannelGroupMathod", 174}}},
        {"alarm-output-group name",
         [&] { return manager.SetAlarmOutGroupNameForKelmir(outs, "x"); },
         {{"AlarmOutGroupMathod", 142}}},
        {"alarm-task name", [&] { return manager.SetAlarmTaskName(task, "x"); }, {{"AlarmTaskMethod", 308}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BASERT_JournalClear();
        EXPECT_FALSE(c.call());
        EXPECT_EQ(Reports(), c.reports);
    }
    EXPECT_EQ(items().size(), before);
}

// Each node-tree setter on a stored node: one modify item of its family
// with its own mask (so a setter routed to another builder shows).
TEST_F(WexlorManagerDisplayTest, EverySetterReachesItsFieldGroup) {
    SeedStored(node::kTVWall, testsupport::Patterned<TVWallRecord>(kWall), "stored");
    SeedStored(node::kSop, testsupport::Patterned<SopRecord>(kSop), "stored");
    SeedStored(node::kChannelGroup, testsupport::Patterned<ChannelGroupRecord>(kChannelGroup), "stored");
    SeedStored(node::kAlarmOutGroup, testsupport::Patterned<AlarmOutGroupRecord>(kAlarmOutGroup), "stored");
    SeedStored(node::kAlarmTask, testsupport::Patterned<AlarmTaskRecord>(kTask), "stored");
    const struct {
        const char* what;
        std::function<bool()> call;
        u32 type;
        size_t maskAt;
        u32 mask;
    } cases[] = {
        {"TV-wall name", [&] { return manager.SetTVWallName(kWall, "x"); }, 529, 532, 0x1},
        {"TV-wall description", [&] { return manager.SetTVWallDescription(kWall, "x"); }, 529, 532, 0x400},
        {"TV-wall keyboard index", [&] { return manager.SetTVWallKeyboardIndex(kWall, 1); }, 529, 532, 0x200},
        {"SOP name", [&] { return manager.SetSopName(kSop, "x"); }, 555, 272, 0x1},
        {"channel-group name", [&] { return manager.SetChannelGroupNameForKelmir(kChannelGroup, "x"); }, 530,
         536, 0x1},
        {"channel-group description",
         [&] { return manager.SetChannelGroupDescriptionForKelmir(kChannelGroup, "x"); }, 530, 536, 0x400},
        {"channel-group keyboard index",
         [&] { return manager.SetChannelGroupKeyboardIndexForKelmir(kChannelGroup, 1); }, 530, 536, 0x200},
        {"channel-group dwell time",
         [&] { return manager.SetChannelGroupDwellTimeForKelmir(kChannelGroup, 1); }, 530, 536, 0x40},
        {"alarm-output-group name",
         [&] { return manager.SetAlarmOutGroupNameForKelmir(kAlarmOutGroup, "x"); }, 566, 528, 0x1},
        {"alarm-output-group description",
         [&] { return manager.SetAlarmOutGroupDescriptionForKelmir(kAlarmOutGroup, "x"); }, 566, 528, 0x400},
        {"alarm-task name", [&] { return manager.SetAlarmTaskName(kTask, "x"); }, 557, 552, 0x1},
        {"alarm-task description", [&] { return manager.SetAlarmTaskDescription(kTask, "x"); }, 557, 552,
         0x400},
        {"alarm-task schedule", [&] { return manager.SetAlarmTaskScheduleID(kTask, kSchedule); }, 557, 552,
         0x8000},
        {"alarm-task alarm type", [&] { return manager.SetAlarmTaskAlarmType(kTask, 1); }, 557, 552, 0x10000},
        {"alarm-task trigger time", [&] { return manager.SetAlarmTaskTriggerTime(kTask, 1); }, 557, 552,
         0x20000},
        {"alarm-task target type", [&] { return manager.SetAlarmTaskTargetType(kTask, 1); }, 557, 552,
         0x200000},
        {"alarm-task maximum count", [&] { return manager.SetAlarmTaskMaxCount(kTask, 1); }, 557, 552,
         0x400000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pack()->Clear();
        ASSERT_TRUE(c.call());
        ASSERT_EQ(items().size(), 1u);
        const ConfigItemHeader h = testsupport::ReadHeader(items().front().pBuf);
        EXPECT_EQ(h.type, c.type);
        EXPECT_EQ(h.op, 4);
        EXPECT_EQ(testsupport::ReadU32(items().front().pBuf + 32 + c.maskAt), c.mask);
    }
    pack()->Clear();
    ASSERT_TRUE(manager.SetAlarmTaskScheduleID(kTask, kSchedule));
    EXPECT_EQ(CAlarmTaskMethod::kFamily.FindInPack(pack(), kTask)->scheduleGUID, kSchedule);
}

// ---- links, members and deletes ----

TEST_F(WexlorManagerDisplayTest, WallLinksPutTheWallAsServerAndTheDecoderAsNode) {
    SeedStored(node::kDecoder, testsupport::Patterned<DecoderRecord>(kDecoder), "stored");
    SeedStored(node::kTVWall, testsupport::Patterned<TVWallRecord>(kWall), "stored");
    SeedStored(node::kTVWall, testsupport::Patterned<TVWallRecord>(kOtherWall), "other");
    testsupport::SeedServer(kWallServer, 37);
    testsupport::SeedServer(kOtherWallServer, 37);
    NODESTORE_AddRelation(kDecoder, nodekeys::kOwnerServers, kWall);
    NODESTORE_AddRelation(kWall, nodekeys::kOwnerServers, kWallServer);

    ASSERT_TRUE(manager.SetDecoderWall(kDecoder, kOtherWall));
    EXPECT_EQ(links(), (std::vector<Link>{link(524, 2, kOtherWall, 132, kDecoder, 513)}));
    pack()->Clear();
    ASSERT_TRUE(manager.ModifyDecoderWall(kDecoder, kOtherWall));
    EXPECT_EQ(links(), (std::vector<Link>{link(524, 3, kWall, 132, kDecoder, 513),
                                          link(524, 3, kWall, 132, kDecoder, 513, kWall),
                                          link(524, 2, kOtherWall, 132, kDecoder, 513, kOtherWall),
                                          link(524, 2, kOtherWall, 132, kDecoder, 513)}));
    pack()->Clear();
    ASSERT_TRUE(manager.DelDecoderWall(kDecoder, kWall));
    EXPECT_EQ(links(), (std::vector<Link>{link(524, 3, kWall, 132, kDecoder, 513)}));
    pack()->Clear();
    ASSERT_TRUE(manager.ModifyTVWallRelationTVWServer(kWall, kOtherWallServer));
    EXPECT_EQ(links(), (std::vector<Link>{link(524, 3, kWallServer, 37, kWall, 132),
                                          link(524, 3, kWallServer, 37, kWall, 132, kWallServer),
                                          link(524, 2, kOtherWallServer, 37, kWall, 132, kOtherWallServer),
                                          link(524, 2, kOtherWallServer, 37, kWall, 132)}));
}

TEST_F(WexlorManagerDisplayTest, MemberParentAndDeleteMethodsReachTheirBuilders) {
    SeedStored(node::kDecoder, testsupport::Patterned<DecoderRecord>(kDecoder), "stored");
    SeedStored(node::kTVWall, testsupport::Patterned<TVWallRecord>(kWall), "stored");
    SeedStored(node::kSop, testsupport::Patterned<SopRecord>(kSop), "stored");
    SeedStored(node::kChannelGroup, testsupport::Patterned<ChannelGroupRecord>(kChannelGroup), "stored");
    SeedStored(node::kAlarmOutGroup, testsupport::Patterned<AlarmOutGroupRecord>(kAlarmOutGroup), "stored");
    SeedStored(node::kAlarmTask, testsupport::Patterned<AlarmTaskRecord>(kTask), "stored");
    SeedNode(node::kChannelGroup, kParent);
    SeedNode(node::kChannel, kChannel);
    SeedNode(node::kAlarmOut, kAlarmOut);
    NODESTORE_AddMember(kChannelGroup, kChannel, 5);
    NODESTORE_AddMember(kAlarmOutGroup, kAlarmOut, 6);
    NODESTORE_AddMember(kTask, kChannel);
    NODESTORE_AddSopAction(kSop, kChannel, "act", 7);
    const struct {
        const char* what;
        std::function<bool()> call;
        std::vector<testsupport::ItemKey> written;
    } cases[] = {
        {"channel in",
         [&] { return manager.AddChannelToGroupForKelmir(kChannelGroup, kChannel, 9); },
         {{531, 2}}},
        {"channel out",
         [&] { return manager.DelChannelFromGroupForKelmir(kChannelGroup, kChannel); },
         {{531, 3}}},
        {"channel-group parent",
         [&] { return manager.SetChannelGroupParentGUIDForKelmir(kChannelGroup, kParent); },
         {{522, 2}}},
        {"channel-group delete",
         [&] { return manager.DeleteChannelGroupForKelmir(kChannelGroup); },
         {{531, 3}, {530, 3}}},
        {"alarm output in",
         [&] { return manager.AddAlarmOutToGroupForKelmir(kAlarmOutGroup, kAlarmOut, 9); },
         {{567, 2}}},
        {"alarm output out",
         [&] { return manager.DelAlarmOutFromGroupForKelmir(kAlarmOutGroup, kAlarmOut); },
         {{567, 3}}},
        {"alarm-output-group parent",
         [&] { return manager.SetAlarmOutGroupParentGUIDForKelmir(kAlarmOutGroup, GUID_NULL); },
         {{522, 2}}},
        {"alarm-output-group delete",
         [&] { return manager.DeleteAlarmOutGroupForKelmir(kAlarmOutGroup); },
         {{567, 3}, {566, 3}}},
        {"action in", [&] { return manager.AddSopActionToSop(kSop, kChannel, "act", 7); }, {{556, 2}}},
        {"action out", [&] { return manager.DelSopActionFromSop(kSop, kChannel); }, {{556, 3}}},
        {"SOP delete", [&] { return manager.DeleteSop(kSop); }, {{556, 3}, {555, 3}}},
        {"task member in", [&] { return manager.AddAlarmTaskToGroup(kTask, kChannel); }, {{558, 2}}},
        {"task member out", [&] { return manager.DeleteAlarmTaskFromGroup(kTask, kChannel); }, {{558, 3}}},
        {"task delete", [&] { return manager.DeleteAlarmTask(kTask); }, {{558, 3}, {557, 3}}},
        {"decoder delete", [&] { return manager.DeleteDecoder(kDecoder); }, {{528, 3}}},
        {"TV-wall delete", [&] { return manager.DeleteTVWall(kWall); }, {{529, 3}}},
    };
    std::vector<Link> parents;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pack()->Clear();
        ASSERT_TRUE(c.call());
        EXPECT_EQ(testsupport::ItemKeys(items()), c.written);
        if (c.written.front().type == 522) parents.push_back(links().front());
    }
    EXPECT_EQ(parents, (std::vector<Link>{link(522, 2, kParent, 133, kChannelGroup, 133),
                                          link(522, 2, GUID_NULL, 161, kAlarmOutGroup, 161)}));
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

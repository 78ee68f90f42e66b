// Decoder, TV-wall, group, SOP and alarm-task exports through libWexlor.so:
// the package check of every export, and the exports reaching their
// builders with their arguments in place.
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

using testsupport::Item;
using testsupport::MakeGuid;
namespace node = testsupport::node;

// Shared by the fixture's seeds and the table's lambdas, which can only reach names at namespace
// scope. WALL is 0x84, or 132, and SRV is 0x25, or 37; the same numbers appear as type values in
// the links checked below.
const _GUID DEC = MakeGuid(0x201), WALL = MakeGuid(0x84), SRV = MakeGuid(0x25), CG = MakeGuid(0x133),
            AOG = MakeGuid(0x161), SOP = MakeGuid(0x145), TASK = MakeGuid(0x155), CH = MakeGuid(0xC1),
            AO = MakeGuid(0x401), ACT = MakeGuid(0xAC1), SCH = MakeGuid(0x164), LOCAL = MakeGuid(0x10C);

// Seeds one node of each kind the setters and deletes work on and ties them together, so that
// calls which remove a member or a relation have something to remove.
class DisplayApiTest : public testsupport::HostSession {
protected:
    void SetUp() override {
        // The new decoder's record is expected to carry this GUID at offset 4580, so it has to be
        // in place before the base SetUp starts the session.
        host.localServer = LOCAL;
        HostSession::SetUp();
        // No fill value is passed to RecordBytes, so these records get its default one. A later
        // check relies on a seeded byte being 0xAB.
        auto stored = [](const testsupport::NodeFamily& family, const _GUID& guid) {
            testsupport::SeedStored(
                family, guid,
                testsupport::RecordBytes(guid,
                                         ConfigItemRecordSize(static_cast<ConfigItemType>(family.itemType))));
        };
        stored(node::kDecoder, DEC);
        stored(node::kTVWall, WALL);
        stored(node::kSop, SOP);
        stored(node::kChannelGroup, CG);
        stored(node::kAlarmOutGroup, AOG);
        stored(node::kAlarmTask, TASK);
        // 37 is passed as a number here and comes back as the owner's type in the link of a new
        // wall.
        testsupport::SeedServer(SRV, 37);
        // The channel and the alarm output only serve as members of groups and tasks, so plain
        // nodes without records will do.
        testsupport::SeedNode(node::kChannel, CH);
        testsupport::SeedNode(node::kAlarmOut, AO);
        // The owned node comes first and its owner last: the wall owns the decoder and the server
        // owns the wall. The links written to a package run the other way, owner first.
        NODESTORE_AddRelation(DEC, nodekeys::kOwnerServers, WALL);
        NODESTORE_AddRelation(WALL, nodekeys::kOwnerServers, SRV);
        NODESTORE_AddMember(CG, CH, 1);
        NODESTORE_AddMember(AOG, AO, 1);
        NODESTORE_AddMember(TASK, CH);
        // The action already belongs to the SOP, so the add call in the last test meets an action
        // that is present and is still accepted.
        NODESTORE_AddSopAction(SOP, ACT, "act", 1);
    }
};

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {
        {"CreateDecoder", [] { return WEXLOR_CreateDecoder("d", 0x201, WALL); }},
        {"CreateTVWall", [] { return WEXLOR_CreateTVWall("w", "d", 1, SRV, GUID_NULL); }},
        {"CreateChannelGroupForKelmir",
         [] { return WEXLOR_CreateChannelGroupForKelmir("g", "d", 1, 1, CG, 1); }},
        {"CreateAlarmOutGroupForKelmir", [] { return WEXLOR_CreateAlarmOutGroupForKelmir("g", "d", AOG); }},
        {"CreateSop", [] { return WEXLOR_CreateSop("s"); }},
        {"CreateSopAction", [] { return WEXLOR_CreateSopAction("a"); }},
        {"CreateAlarmTask", [] { return WEXLOR_CreateAlarmTask("t", "d", 1, SCH, 1u); }},
        {"CreateAlarmTask, second form", [] { return WEXLOR_CreateAlarmTask("t", "d", 1, SCH, 1u, 2); }},
    },
    {
        {"SetDecoderName", [] { return WEXLOR_SetDecoderName(DEC, "n"); }},
        {"SetDecoderIPPort", [] { return WEXLOR_SetDecoderIPPort(DEC, "1.2.3.4", 1); }},
        {"SetDecoderUserNamePSW", [] { return WEXLOR_SetDecoderUserNamePSW(DEC, "u", "p"); }},
        {"SetDecoderProperty", [] { return WEXLOR_SetDecoderProperty(DEC, 1); }},
        {"SetDecoderType", [] { return WEXLOR_SetDecoderType(DEC, 0x202); }},
        {"SetDecoderWall", [] { return WEXLOR_SetDecoderWall(DEC, WALL); }},
        {"ModifyDecoderWall", [] { return WEXLOR_ModifyDecoderWall(DEC, WALL); }},
        {"DelDecoderWall", [] { return WEXLOR_DelDecoderWall(DEC, WALL); }},
        {"DeleteDecoder", [] { return WEXLOR_DeleteDecoder(DEC); }},
        {"SetTVWallName", [] { return WEXLOR_SetTVWallName(WALL, "n"); }},
        {"SetTVWallDescription", [] { return WEXLOR_SetTVWallDescription(WALL, "d"); }},
        {"SetTVWallKeyboardIndex", [] { return WEXLOR_SetTVWallKeyboardIndex(WALL, 1); }},
        {"ModifyTVWallRelationTVWServer", [] { return WEXLOR_ModifyTVWallRelationTVWServer(WALL, SRV); }},
        {"DeleteTVWall", [] { return WEXLOR_DeleteTVWall(WALL); }},
        {"SetChannelGroupNameForKelmir", [] { return WEXLOR_SetChannelGroupNameForKelmir(CG, "n"); }},
        {"SetChannelGroupDescriptionForKelmir",
         [] { return WEXLOR_SetChannelGroupDescriptionForKelmir(CG, "d"); }},
        {"SetChannelGroupKeyboardIndexForKelmir",
         [] { return WEXLOR_SetChannelGroupKeyboardIndexForKelmir(CG, 1); }},
        {"SetChannelGroupDwellTimeForKelmir", [] { return WEXLOR_SetChannelGroupDwellTimeForKelmir(CG, 1); }},
        {"DeleteChannelGroupForKelmir", [] { return WEXLOR_DeleteChannelGroupForKelmir(CG); }},
        {"DelChannelFromGroupForKelmir", [] { return WEXLOR_DelChannelFromGroupForKelmir(CG, CH); }},
        {"AddChannelToGroupForKelmir", [] { return WEXLOR_AddChannelToGroupForKelmir(CG, CH, 1); }},
        {"SetChannelGroupParentGUIDForKelmir",
         [] { return WEXLOR_SetChannelGroupParentGUIDForKelmir(CG, GUID_NULL); }},
        {"SetAlarmOutGroupNameForKelmir", [] { return WEXLOR_SetAlarmOutGroupNameForKelmir(AOG, "n"); }},
        {"SetAlarmOutGroupDescriptionForKelmir",
         [] { return WEXLOR_SetAlarmOutGroupDescriptionForKelmir(AOG, "d"); }},
        {"DeleteAlarmOutGroupForKelmir", [] { return WEXLOR_DeleteAlarmOutGroupForKelmir(AOG); }},
        {"DelAlarmOutFromGroupForKelmir", [] { return WEXLOR_DelAlarmOutFromGroupForKelmir(AOG, AO); }},
        {"AddAlarmOutToGroupForKelmir", [] { return WEXLOR_AddAlarmOutToGroupForKelmir(AOG, AO, 1); }},
        {"SetAlarmOutGroupParentGUIDForKelmir",
         [] { return WEXLOR_SetAlarmOutGroupParentGUIDForKelmir(AOG, GUID_NULL); }},
        {"SetSopName", [] { return WEXLOR_SetSopName(SOP, "n"); }},
        {"DeleteSop", [] { return WEXLOR_DeleteSop(SOP); }},
        {"DelSopActionFromSop", [] { return WEXLOR_DelSopActionFromSop(SOP, ACT); }},
        {"AddSopActionToSop", [] { return WEXLOR_AddSopActionToSop(SOP, ACT, "a", 1); }},
        {"SetAlarmTaskName", [] { return WEXLOR_SetAlarmTaskName(TASK, "n"); }},
        {"SetAlarmTaskDescription", [] { return WEXLOR_SetAlarmTaskDescription(TASK, "d"); }},
        {"SetAlarmTaskAlarmType", [] { return WEXLOR_SetAlarmTaskAlarmType(TASK, 1); }},
        {"SetAlarmTaskScheduleID", [] { return WEXLOR_SetAlarmTaskScheduleID(TASK, SCH); }},
        {"SetAlarmTaskTriggerTime", [] { return WEXLOR_SetAlarmTaskTriggerTime(TASK, 1); }},
        {"SetAlarmTaskTargetType", [] { return WEXLOR_SetAlarmTaskTargetType(TASK, 1); }},
        {"SetAlarmTaskMaxCount", [] { return WEXLOR_SetAlarmTaskMaxCount(TASK, 1); }},
        {"DeleteAlarmTask", [] { return WEXLOR_DeleteAlarmTask(TASK); }},
        {"DeleteAlarmTaskFromGroup", [] { return WEXLOR_DeleteAlarmTaskFromGroup(TASK, CH); }},
        {"AddAlarmTaskToGroup", [] { return WEXLOR_AddAlarmTaskToGroup(TASK, CH); }},
    }};

// Each entry names nodes from the constants the fixture seeds from, so that an unknown node is not
// mistaken for the refusal the table is after.
TEST_F(DisplayApiTest, EveryExportFailsWithoutAPackage) {
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    // Restores the open package before the fixture's teardown.
    WEXLOR_Begin();
}

TEST_F(DisplayApiTest, ExportsReachTheirBuildersWithTheirArguments) {
    // The third argument of the decoder create is its wall.
    const _GUID decoder = WEXLOR_CreateDecoder("d", 0x2EF, WALL);
    // The next call needs a real decoder, so a failed create ends the test here.
    ASSERT_NE(decoder, GUID_NULL);
    // 0xFFFF is the largest 16-bit port and shows that it is not cut or taken for a negative
    // number on its way to the record.
    EXPECT_TRUE(WEXLOR_SetDecoderIPPort(decoder, "10.0.0.2", 0xFFFF));  // in the package
    const _GUID wanted = MakeGuid(0x84BB);
    // A GUID passed as the last argument is used for the wall as it is, instead of a new one being
    // made.
    EXPECT_EQ(WEXLOR_CreateTVWall("w", "d", 7, SRV, wanted), wanted);
    // 0xF0 is negative where char is signed. It has to reach the record as the same byte, without
    // sign extension into its neighbours.
    const _GUID group = WEXLOR_CreateChannelGroupForKelmir("g", nullptr, 2, 3, CG, static_cast<char>(0xF0));
    ASSERT_NE(group, GUID_NULL);
    EXPECT_FALSE(WEXLOR_SetChannelGroupNameForKelmir(group, "x"));  // node tree only
    // The decoder is a stored one, so this adds a modify item, unlike the address call above,
    // which edited a create item.
    EXPECT_TRUE(WEXLOR_SetDecoderProperty(DEC, -1));
    EXPECT_TRUE(WEXLOR_AddSopActionToSop(SOP, ACT, "call", 0xABCD));
    EXPECT_TRUE(WEXLOR_SetAlarmTaskMaxCount(TASK, -2));

    const std::vector<Item> items = TakeItems();
    // The three creates give a record and a link each, which makes six. The property, SOP action
    // and task calls add one each. The address edit went into the first item, and the refused
    // rename left nothing.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].h.type, 528u);
    // 0x2EF is the type passed to the create.
    EXPECT_EQ(items[0].at<u32>(464), 0x2EFu);
    EXPECT_EQ(items[0].textAt(272), "10.0.0.2");
    EXPECT_EQ(items[0].at<u16>(468), 0xFFFF);
    EXPECT_EQ(items[0].at<_GUID>(4580), LOCAL);
    EXPECT_EQ(items[1].h.type, 524u);  // {wall, 132, decoder, 513}
    EXPECT_EQ(items[1].at<_GUID>(0), WALL);
    EXPECT_EQ(items[1].at<_GUID>(20), decoder);
    // The wall's record comes before the link that ties it to its server, just as the decoder's
    // did.
    EXPECT_EQ(items[2].at<_GUID>(0), wanted);
    EXPECT_EQ(items[2].at<u32>(528), 7u);
    EXPECT_EQ(items[3].at<_GUID>(0), SRV);  // {server, 37, wall, 132}
    EXPECT_EQ(items[3].at<u32>(16), 37u);
    EXPECT_EQ(items[4].at<u8>(543), 0xF0);  // the flag byte
    EXPECT_EQ(items[5].at<_GUID>(0), CG);   // the parent by value
    // The new group stands in the owned place and CG in the owner's, so swapped arguments would
    // show here.
    EXPECT_EQ(items[5].at<_GUID>(20), group);
    EXPECT_EQ(items[6].h.type, 528u);
    EXPECT_EQ(items[6].h.op, 4);
    // The mask bit is set although -1 was passed and the byte at 470 kept its seeded value.
    EXPECT_EQ(items[6].at<u32>(472), 0x40u);
    EXPECT_EQ(items[6].at<u8>(470), 0xAB);  // unchanged
    EXPECT_EQ(items[7].h.type, 556u);
    // Read as 32 bits, so a value cut to its low byte, 0xCD, would fail. The SOP's GUID follows
    // directly, at 276.
    EXPECT_EQ(items[7].at<u32>(272), 0xABCDu);
    EXPECT_EQ(items[7].at<_GUID>(276), SOP);
    EXPECT_EQ(items[8].h.type, 557u);
    // Read as signed: -2 is accepted and stored as it is, neither refused nor raised to zero.
    EXPECT_EQ(items[8].at<i32>(564), -2);
}

}  // namespace

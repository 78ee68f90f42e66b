// Golden packages of decoders and TV walls, of SOPs, and of the group and
// alarm-task exports, as a host drives them: creates with their links,
// in-package and node-tree edits, link moves and deletes.
#include "GoldenPackage.h"

#include "AlarmOutGroupMathod.h"
#include "AlarmTaskMethod.h"
#include "AlarmTriggerMathod.h"
#include "ChannelGroupMathod.h"
#include "DecoderMathod.h"
#include "DeviceMathod.h"
#include "SopMathod.h"
#include "TVWallMathod.h"
#include "TreeBuilder.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::SeedNode;
using testsupport::SeedStored;
namespace node = testsupport::node;

namespace {

const _GUID LOCAL = MakeGuid(0x10C), SRV = MakeGuid(0x25, 1), SRV2 = MakeGuid(0x25, 2),
            WALL = MakeGuid(0x84, 1), WALL2 = MakeGuid(0x84, 2), DEC1 = MakeGuid(0x201, 1),
            DEC2 = MakeGuid(0x201, 2), SCH = MakeGuid(0x164), TRIGGER = MakeGuid(0x7A1);

class DisplayGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        host.localServer = LOCAL;
        GoldenHostSession::SetUp();
        testsupport::SeedServer(SRV, 37);
        testsupport::SeedServer(SRV2, 37);
        SeedStored(node::kTVWall, Lettered<TVWallRecord>(WALL), "Lobby");
        SeedStored(node::kTVWall, Lettered<TVWallRecord>(WALL2), "Hall");
        NODESTORE_AddRelation(WALL, nodekeys::kOwnerServers, SRV);
        for (const _GUID& d : {DEC1, DEC2}) {
            SeedStored(node::kDecoder, Lettered<DecoderRecord>(d), d == DEC1 ? "Decoder_1" : "Decoder_9");
            NODESTORE_AddRelation(d, nodekeys::kOwnerServers, WALL);
        }
        NODESTORE_SetAlarmTypeSchedule(DEC2, 2, SCH);
        SeedStored(node::kLinkage, Lettered<AlarmTriggerRecord>(TRIGGER));
        NODESTORE_AddNodeTrigger(WALL, TRIGGER);
    }
    testsupport::DefaultNamesFromOne names;
};

TEST_F(DisplayGolden, Session) {
    const _GUID wall = WEXLOR_CreateTVWall(nullptr, "west side", 4, SRV, GUID_NULL);
    const _GUID decoder = WEXLOR_CreateDecoder(nullptr, 0x203, wall);  // Decoder_2
    EXPECT_TRUE(WEXLOR_SetDecoderIPPort(decoder, "192.168.1.20", 37777));
    EXPECT_TRUE(WEXLOR_SetDecoderUserNamePSW(decoder, "admin", nullptr));
    EXPECT_TRUE(WEXLOR_SetDecoderProperty(decoder, 257));
    EXPECT_FALSE(WEXLOR_SetDecoderName(decoder, "x"));

    EXPECT_TRUE(WEXLOR_SetDecoderName(DEC1, "Front"));
    EXPECT_TRUE(WEXLOR_SetDecoderType(DEC1, 0x2EF));
    EXPECT_TRUE(WEXLOR_SetDecoderProperty(DEC1, -1));
    EXPECT_TRUE(WEXLOR_SetTVWallName(WALL, "Main"));
    EXPECT_TRUE(WEXLOR_SetTVWallDescription(WALL, nullptr));
    EXPECT_TRUE(WEXLOR_SetTVWallKeyboardIndex(WALL, 9));
    EXPECT_TRUE(WEXLOR_ModifyDecoderWall(DEC1, WALL2));
    EXPECT_TRUE(WEXLOR_ModifyTVWallRelationTVWServer(WALL, SRV2));

    EXPECT_TRUE(WEXLOR_DeleteDecoder(DEC2));
    EXPECT_TRUE(WEXLOR_DeleteTVWall(WALL));

    EXPECT_TRUE(WEXLOR_SetDecoderIPPort(DEC1, "10.1.2.3", 8000));
    EXPECT_TRUE(WEXLOR_SetDecoderUserNamePSW(DEC1, "operator", "secret"));
    EXPECT_TRUE(WEXLOR_SetDecoderWall(DEC1, WALL2));
    EXPECT_TRUE(WEXLOR_DelDecoderWall(DEC1, WALL));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("display", package);
}

const _GUID SOP = MakeGuid(0x145), DEV1 = MakeGuid(0x101, 1), DEV2 = MakeGuid(0x101, 2),
            ACT = MakeGuid(0xAC1);

class SopGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        GoldenHostSession::SetUp();
        SeedStored(node::kSop, Lettered<SopRecord>(SOP), "Sop_1");
        NODESTORE_AddSopAction(SOP, ACT, "sound siren", 3);
        for (const _GUID& d : {DEV1, DEV2}) {
            DeviceRecord device = Lettered<DeviceRecord>(d);
            device.sopGUID = SOP;
            testsupport::SeedDevice(device);
        }
    }
};

TEST_F(SopGolden, Session) {
    const _GUID sop = WEXLOR_CreateSop(nullptr);  // Sop_2
    const _GUID action = WEXLOR_CreateSopAction("unused");
    EXPECT_TRUE(WEXLOR_AddSopActionToSop(sop, action, "call guard", 1));
    EXPECT_FALSE(WEXLOR_SetSopName(sop, "x"));
    EXPECT_TRUE(WEXLOR_SetSopName(SOP, "Intrusion"));
    EXPECT_TRUE(WEXLOR_AddSopActionToSop(SOP, action, "call guard", 2));
    EXPECT_TRUE(WEXLOR_DelSopActionFromSop(SOP, ACT));
    EXPECT_TRUE(WEXLOR_DeleteSop(SOP));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("sops", package);
}

const _GUID CG = MakeGuid(0x133), AOG = MakeGuid(0x161), TASK = MakeGuid(0x155), CH = MakeGuid(0xC1),
            AO = MakeGuid(0x401);

class GroupTaskExportsGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        host.localServer = LOCAL;
        GoldenHostSession::SetUp();
        SeedStored(node::kChannelGroup, Lettered<ChannelGroupRecord>(CG), "Gates");
        SeedStored(node::kAlarmOutGroup, Lettered<AlarmOutGroupRecord>(AOG), "Sirens");
        SeedStored(node::kAlarmTask, Lettered<AlarmTaskRecord>(TASK), "Night");
        SeedNode(node::kChannel, CH);
        SeedNode(node::kAlarmOut, AO);
        NODESTORE_AddMember(TASK, CH);
    }
};

TEST_F(GroupTaskExportsGolden, Session) {
    const _GUID group = WEXLOR_CreateChannelGroupForKelmir(nullptr, "doors", 2, 15, CG, 1);
    const _GUID outs = WEXLOR_CreateAlarmOutGroupForKelmir("Horns", nullptr, GUID_NULL);
    EXPECT_NE(WEXLOR_CreateAlarmTask("Day", "office hours", 4, SCH, 60u), GUID_NULL);
    EXPECT_NE(WEXLOR_CreateAlarmTask(nullptr, nullptr, 5, GUID_NULL, 2u, 10), GUID_NULL);
    EXPECT_FALSE(WEXLOR_SetChannelGroupNameForKelmir(group, "x"));

    EXPECT_TRUE(WEXLOR_SetChannelGroupDwellTimeForKelmir(CG, 20));
    EXPECT_TRUE(WEXLOR_AddChannelToGroupForKelmir(CG, CH, 7));
    EXPECT_FALSE(WEXLOR_SetAlarmOutGroupParentGUIDForKelmir(outs, GUID_NULL));  // not in the tree
    EXPECT_TRUE(WEXLOR_AddAlarmOutToGroupForKelmir(AOG, AO, 8));
    EXPECT_TRUE(WEXLOR_SetAlarmTaskScheduleID(TASK, SCH));
    EXPECT_TRUE(WEXLOR_SetAlarmTaskMaxCount(TASK, 3));
    EXPECT_TRUE(WEXLOR_DeleteAlarmTaskFromGroup(TASK, CH));
    EXPECT_TRUE(WEXLOR_AddAlarmTaskToGroup(TASK, CH));
    EXPECT_TRUE(WEXLOR_DeleteAlarmOutGroupForKelmir(AOG));
    EXPECT_TRUE(WEXLOR_DeleteAlarmTask(TASK));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("group_task_exports", package);
}

}  // namespace

// The device and channel deletes and the area-relation delete against a
// seeded tree holding every kind of cleanup.
#include "AlarmOutGroupMathod.h"
#include "AlarmOutMathod.h"
#include "AlarmTaskMethod.h"
#include "ChannelGroupMathod.h"
#include "ChannelMathod.h"
#include "CombinationAlarmMathod.h"
#include "DeviceMathod.h"
#include "EMapMathod.h"
#include "NodeRelationMathod.h"
#include "SensorMathod.h"
#include "SetterCases.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"
#include "WexlorDefine.h"
#include "records/alarms/AlarmTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Reports;
using testsupport::SeedLinkage;
using testsupport::Written;
using testsupport::WrittenOf;
namespace node = testsupport::node;

namespace {

const _GUID D = MakeGuid(0xD0), C1 = MakeGuid(0xC1), C2 = MakeGuid(0xC2), SN = MakeGuid(0x301),
            CA = MakeGuid(0xCA), AO = MakeGuid(0x401);
const _GUID AD = MakeGuid(0xAD), AC = MakeGuid(0xAC), AX = MakeGuid(0xAF), S = MakeGuid(0x33),
            ST = MakeGuid(0x8C), RS = MakeGuid(0x2C), SCH = MakeGuid(0x164);
const _GUID AL_D = MakeGuid(0xA1D), TR_D = MakeGuid(0x71D), AL_C = MakeGuid(0xA1C), TR_C = MakeGuid(0x71C);
const _GUID UG = MakeGuid(0x86), M = MakeGuid(0x701), HS_D = MakeGuid(0x13D), HS_C = MakeGuid(0x13C);
const _GUID L1 = MakeGuid(0x1A1), L2 = MakeGuid(0x1A2), CG = MakeGuid(0x133), AT = MakeGuid(0x155),
            AOG = MakeGuid(0x161);

constexpr u16 kDel = 3;

class DeletesTest : public testsupport::PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        testsupport::SeedStored(node::kDevice, Patterned<DeviceRecord>(D), "device");
        testsupport::SeedStored(node::kChannel, Patterned<ChannelRecord>(C1), "c1", D);
        testsupport::SeedStored(node::kChannel, Patterned<ChannelRecord>(C2), "c2", D);
        testsupport::SeedStored(node::kAlarmIn, Patterned<SensorRecord>(SN), "in", D);
        testsupport::SeedStored(node::kCombinationAlarm, Patterned<CombinationAlarmRecord>(CA), "combo", D);
        testsupport::SeedStored(node::kAlarmOut, Patterned<AlarmOutRecord>(AO), "out", D);
        for (const _GUID& area : {AD, AC, AX}) testsupport::SeedArea(area);
        testsupport::SeedServer(S, CTypeCheck::NODE_TRANSFER_SERVER);
        testsupport::SeedNode(node::kUserGroup, UG);
        testsupport::SeedStored(node::kEMap, Patterned<EMapRecord>(M), "map");

        // The device's own references.
        NODESTORE_SetGuid(D, nodekeys::kArea, AD);
        NODESTORE_AddRelation(D, nodekeys::kOwnerServers, S);
        NODESTORE_SetAlarmTypeSchedule(D, 4, SCH);
        SeedLinkage(LinkageRole::Alarm, D, AL_D);
        SeedLinkage(LinkageRole::Trigger, D, TR_D);
        NODESTORE_SetRight(UG, D, 0x1);
        SeedHotSpot(HS_D, D);

        // The first channel's: lanes, a group, a task, area, storage, owner,
        // rights, record schedule, alarms, triggers, a hot spot.
        testsupport::SeedNode(node::kLane, L1);
        testsupport::SeedNode(node::kLane, L2);
        NODESTORE_AddMember(L1, C1);
        NODESTORE_AddMember(L2, C1);
        testsupport::SeedStored(node::kChannelGroup, Patterned<ChannelGroupRecord>(CG), "group");
        NODESTORE_AddMember(CG, C1, 2);
        testsupport::SeedStored(node::kAlarmTask, Patterned<AlarmTaskRecord>(AT), "task");
        NODESTORE_AddMember(AT, C1);
        NODESTORE_SetGuid(C1, nodekeys::kArea, AC);
        NODESTORE_SetGuid(C1, nodekeys::kStorage, ST);
        NODESTORE_AddRelation(C1, nodekeys::kOwnerServers, S);
        NODESTORE_SetRight(UG, C1, 0x2);
        NODESTORE_SetGuid(C1, nodekeys::kRecordSchedule, RS);
        SeedLinkage(LinkageRole::Alarm, C1, AL_C);
        SeedLinkage(LinkageRole::Trigger, C1, TR_C);
        SeedHotSpot(HS_C, C1);

        // The alarm output is a member of an alarm-output group.
        testsupport::SeedStored(node::kAlarmOutGroup, Patterned<AlarmOutGroupRecord>(AOG), "outs");
        NODESTORE_AddMember(AOG, AO, 1);
    }

    static void SeedHotSpot(const _GUID& spot, const _GUID& target) {
        testsupport::SeedStored(node::kHotSpot, Patterned<HotSpotRecord>(spot), "spot", M);
        NODESTORE_SetTarget(spot, target);
    }

    static CLocalNode* Node(const _GUID& guid) { return NODESTORE_Find(guid); }

    // What the delete of the first channel writes.
    static std::vector<Written> FirstChannelDelete() {
        return {{550, kDel, L1},    {771, kDel, C1},        {531, kDel, C1}, {558, kDel, C1},
                {522, kDel, AC},    {526, kDel, GUID_NULL}, {524, kDel, S},  {1282, kDel, UG},
                {1537, kDel, AL_C}, {1537, kDel, TR_C},     {524, kDel, M},  {1026, kDel, HS_C},
                {514, kDel, C1}};
    }
};

TEST_F(DeletesTest, DeviceDeleteRemovesEverythingInItsOrder) {
    std::vector<Written> expected = {{540, kDel, D},   {1537, kDel, AL_D}, {1537, kDel, TR_D},
                                     {1282, kDel, UG}, {524, kDel, M},     {1026, kDel, HS_D}};
    for (const Written& w : FirstChannelDelete()) expected.push_back(w);
    const std::vector<Written> rest = {{514, kDel, C2}, {521, kDel, SN}, {581, kDel, CA}, {567, kDel, AO},
                                       {520, kDel, AO}, {524, kDel, S},  {522, kDel, AD}, {513, kDel, D}};
    expected.insert(expected.end(), rest.begin(), rest.end());
    ASSERT_TRUE(DeviceMathod::Delete(&pack, D));
    EXPECT_EQ(WrittenOf(items()), expected);
    EXPECT_TRUE(Reports().empty());

    pack.Clear();
    EXPECT_FALSE(DeviceMathod::Delete(&pack, C1));  // no device
    EXPECT_FALSE(DeviceMathod::Delete(nullptr, D));
    EXPECT_TRUE(items().empty());
}

TEST_F(DeletesTest, ChannelDeleteInAreaDiffersInLaneTaskAndArea) {
    ASSERT_TRUE(CChannelMathod::Delete(&pack, Node(C1)));
    EXPECT_EQ(WrittenOf(items()), FirstChannelDelete());  // of two lanes, the first only

    std::vector<Written> inArea = FirstChannelDelete();
    inArea[0].first = GUID_NULL;       // no lane walk
    inArea.erase(inArea.begin() + 3);  // no alarm tasks
    inArea[3].first = AX;
    pack.Clear();
    ASSERT_TRUE(CChannelMathod::DeleteInArea(&pack, Node(C1), AX));
    EXPECT_EQ(WrittenOf(items()), inArea);
    std::list<ConfigItem> written = items();
    WEXLOR_DEFINE::_binary_lane_device binding;
    std::memcpy(&binding, written.front().pBuf + 32, sizeof(binding));
    EXPECT_EQ(binding.deviceGUID, C1);
    EXPECT_EQ(binding.deviceType, 0u);

    inArea[3].first = AC;  // a null area: the channel's own link
    pack.Clear();
    ASSERT_TRUE(CChannelMathod::DeleteInArea(&pack, Node(C1), GUID_NULL));
    EXPECT_EQ(WrittenOf(items()), inArea);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DeletesTest, ChannelDeletesOfANullNodeReport) {
    testsupport::RunRefusals(
        pack,
        {{"delete", [](CWexlor* p) { return CChannelMathod::Delete(p, nullptr); }, {{"ChannelMathod", 207}}},
         {"delete in area",
          [](CWexlor* p) { return CChannelMathod::DeleteInArea(p, nullptr, AX); },
          {{"ChannelMathod", 292}}}});
}

TEST_F(DeletesTest, AreaRelationOfAChannelTakesItsAlarmsAndHotSpotsFirst) {
    NODESTORE_SetGuid(SN, nodekeys::kArea, AX);
    ASSERT_TRUE(NodeRelationMathod::DeleteAreaRelation(&pack, SN));
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{522, kDel, AX}}));

    pack.Clear();
    ASSERT_TRUE(NodeRelationMathod::DeleteAreaRelation(&pack, C1));
    EXPECT_EQ(
        WrittenOf(items()),
        (std::vector<Written>{
            {1537, kDel, AL_C}, {1537, kDel, TR_C}, {524, kDel, M}, {1026, kDel, HS_C}, {522, kDel, AC}}));
    pack.Clear();
    EXPECT_FALSE(NodeRelationMathod::DeleteAreaRelation(&pack, MakeGuid(0xDEAD)));
    EXPECT_FALSE(NodeRelationMathod::DeleteAreaRelation(nullptr, C1));
    EXPECT_TRUE(items().empty());
}

}  // namespace

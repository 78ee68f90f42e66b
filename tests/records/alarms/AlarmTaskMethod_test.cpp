#include "AlarmTaskMethod.h"

#include "AlarmTestSupport.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::MemberItem;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SeedNode;

namespace node = testsupport::node;

namespace {

const _GUID kTask = MakeGuid(0x155, 1, 2, 3);
const _GUID kSchedule = MakeGuid(0x164, 7);
const _GUID kChannelA = MakeGuid(0xCA);
const _GUID kChannelB = MakeGuid(0xCB);
const _GUID kChannelC = MakeGuid(0xCC);

using Reported = std::vector<std::pair<std::string, int>>;

class AlarmTaskTest : public testsupport::PackageFixture {
protected:
    AlarmTaskRecord created() {
        EXPECT_EQ(items().size(), 1u);
        const ConfigItemHeader h = testsupport::ReadHeader(items().back().pBuf);
        EXPECT_EQ(h.type, 557u);
        EXPECT_EQ(h.op, 2);
        EXPECT_EQ(h.recordSize, 568u);
        EXPECT_EQ(h.guid, GUID_NULL);
        return RecordAt<AlarmTaskRecord>(items().back());
    }
    std::vector<MemberItem> memberItems() { return testsupport::MemberItemsOf(items(), {558}); }
    static MemberItem member(u16 op, const _GUID& channel) { return {558, op, channel, kTask, 0}; }
    static void seedTask() {
        testsupport::SeedStored(node::kAlarmTask, testsupport::Patterned<AlarmTaskRecord>(kTask), "stored");
    }
};

TEST_F(AlarmTaskTest, CreateFormsWriteTheirFields) {
    const _GUID first = CAlarmTaskMethod::Create(&pack, "Night", "after hours", 12, &kSchedule, 30);
    AlarmTaskRecord expected = testsupport::Zeroed<AlarmTaskRecord>();
    expected.guid = first;
    Put(expected.name, "Night");
    Put(expected.description, "after hours");
    expected.alarmType = 12;
    expected.scheduleGUID = kSchedule;
    expected.triggerTime = 30;  // target type and maximum count stay 0
    EXPECT_TRUE(SameBytes(created(), expected));

    pack.Clear();
    const _GUID second = CAlarmTaskMethod::Create(&pack, "Count", nullptr, 3, nullptr, 2, -1);
    expected = testsupport::Zeroed<AlarmTaskRecord>();
    expected.guid = second;
    Put(expected.name, "Count");
    expected.alarmType = 3;
    expected.targetType = 2;
    expected.maxCount = -1;  // 0xFFFFFFFF; trigger time 0, schedule null
    EXPECT_TRUE(SameBytes(created(), expected));
    EXPECT_EQ(testsupport::ReadU32(reinterpret_cast<const u8*>(&expected) + 564), 0xFFFFFFFFu);
}

TEST_F(AlarmTaskTest, CreateTextsAndDefaultNames) {
    const std::string longText(400, 't'), kept(255, 't');
    CAlarmTaskMethod::Create(&pack, longText.c_str(), longText.c_str(), 0, nullptr, 0);
    EXPECT_EQ(std::string(created().name), kept);
    EXPECT_EQ(std::string(created().description), kept);

    pack.Clear();
    CAlarmTaskMethod::Create(&pack, "", nullptr, 0, nullptr, 0);
    EXPECT_STREQ(created().name, "");

    SeedNode(node::kAlarmTask, MakeGuid(1), GUID_NULL, "AlarmTask_1");
    SeedNode(node::kAlarmTask, MakeGuid(2), GUID_NULL, "AlarmTask_2");
    SeedNode(node::kChannelGroup, MakeGuid(3), GUID_NULL, "AlarmTask_3");  // a channel group: not a task
    for (int form = 0; form < 2; ++form) {
        pack.Clear();
        if (form == 0)
            CAlarmTaskMethod::Create(&pack, nullptr, nullptr, 0, nullptr, 0);
        else
            CAlarmTaskMethod::Create(&pack, nullptr, nullptr, 0, nullptr, 0, 0);
        EXPECT_STREQ(created().name, "AlarmTask_3");
    }
    EXPECT_EQ(CAlarmTaskMethod::Create(nullptr, "x", nullptr, 0, nullptr, 0), GUID_NULL);
}

using Case = testsupport::SetterCase<AlarmTaskRecord>;
const _GUID kNullGuid = GUID_NULL;

std::vector<Case> setterCases() {
    using M = CWexlor*;
    return {
        {"name", [](M p, const _GUID& t) { return CAlarmTaskMethod::SetName(p, t, "Gate"); },
         [](AlarmTaskRecord& r) { Put(r.name, "Gate"); }, 0x1},
        {"null name is empty", [](M p, const _GUID& t) { return CAlarmTaskMethod::SetName(p, t, nullptr); },
         [](AlarmTaskRecord& r) { Put(r.name, ""); }, 0x1},
        {"description", [](M p, const _GUID& t) { return CAlarmTaskMethod::SetDescription(p, t, "d"); },
         [](AlarmTaskRecord& r) { Put(r.description, "d"); }, 0x400},
        {"null description is empty",
         [](M p, const _GUID& t) { return CAlarmTaskMethod::SetDescription(p, t, nullptr); },
         [](AlarmTaskRecord& r) { Put(r.description, ""); }, 0x400},
        {"schedule", [](M p, const _GUID& t) { return CAlarmTaskMethod::SetScheduleID(p, t, &kSchedule); },
         [](AlarmTaskRecord& r) { r.scheduleGUID = kSchedule; }, 0x8000},
        {"null schedule pointer",
         [](M p, const _GUID& t) { return CAlarmTaskMethod::SetScheduleID(p, t, nullptr); },
         [](AlarmTaskRecord& r) { r.scheduleGUID = GUID_NULL; }, 0x8000},
        {"pointer to the null schedule",
         [](M p, const _GUID& t) { return CAlarmTaskMethod::SetScheduleID(p, t, &kNullGuid); },
         [](AlarmTaskRecord& r) { r.scheduleGUID = GUID_NULL; }, 0x8000},
        {"alarm type", [](M p, const _GUID& t) { return CAlarmTaskMethod::SetAlarmType(p, t, 0x11223344); },
         [](AlarmTaskRecord& r) { r.alarmType = 0x11223344; }, 0x10000},
        {"trigger time", [](M p, const _GUID& t) { return CAlarmTaskMethod::SetTriggerTime(p, t, 60); },
         [](AlarmTaskRecord& r) { r.triggerTime = 60; }, 0x20000},
        {"target type", [](M p, const _GUID& t) { return CAlarmTaskMethod::SetTargetType(p, t, 9); },
         [](AlarmTaskRecord& r) { r.targetType = 9; }, 0x200000},
        {"maximum count", [](M p, const _GUID& t) { return CAlarmTaskMethod::SetMaxCount(p, t, -5); },
         [](AlarmTaskRecord& r) { r.maxCount = -5; }, 0x400000},
    };
}

TEST_F(AlarmTaskTest, SettersReplaceTheirFieldAndMask) {
    seedTask();
    testsupport::RunNodeTreeSetters({557, 552}, CAlarmTaskMethod::kFamily, pack, kTask,
                                    testsupport::Patterned<AlarmTaskRecord>(kTask), setterCases());
}

TEST_F(AlarmTaskTest, SettersOfATaskNotInTheTreeReportAndAppendNothing) {
    AlarmTaskRecord out;
    EXPECT_FALSE(CAlarmTaskMethod::kFamily.ReadStored(kTask, &out));
    // Also a task created in the open package: the setters read the tree only.
    const _GUID made = CAlarmTaskMethod::Create(&pack, "new", nullptr, 0, nullptr, 0);
    seedTask();
    const testsupport::ReportList notFound = {{"AlarmTaskMethod", 308}};
    const std::vector<Case> cases = setterCases();
    std::vector<testsupport::Refusal> refusals =
        testsupport::WithoutRecord(cases, MakeGuid(0x15F), kTask, notFound);
    for (testsupport::Refusal& r : testsupport::RefusedOn(cases, made, "created in the package", notFound))
        refusals.push_back(std::move(r));
    testsupport::RunRefusals(pack, refusals);
    ASSERT_TRUE(CAlarmTaskMethod::kFamily.ReadStored(kTask, &out));
    EXPECT_TRUE(SameBytes(out, testsupport::Patterned<AlarmTaskRecord>(kTask)));
}

TEST_F(AlarmTaskTest, DeleteRemovesSchedulesAndEveryMemberThenTheTask) {
    seedTask();
    NODESTORE_SetTaskTypeSchedule(kTask, 2, kSchedule);
    NODESTORE_AddMember(kTask, kChannelA);
    NODESTORE_AddMember(kTask, kChannelB);
    NODESTORE_AddMember(kTask, kChannelC);
    NODESTORE_AddMember(kTask, kChannelA);
    testsupport::SeedLinkage(LinkageRole::Alarm, kTask, MakeGuid(0xA1A));
    testsupport::SeedLinkage(LinkageRole::Trigger, kTask, MakeGuid(0x7A1));

    ASSERT_TRUE(CAlarmTaskMethod::Delete(&pack, kTask));
    EXPECT_EQ(memberItems(), (std::vector<MemberItem>{{539, 3},
                                                      {1537, 3},
                                                      {1537, 3},
                                                      member(3, kChannelA),
                                                      member(3, kChannelB),
                                                      member(3, kChannelC),
                                                      member(3, kChannelA),
                                                      {557, 3}}));

    pack.Clear();
    EXPECT_FALSE(CAlarmTaskMethod::Delete(&pack, kChannelA));
    EXPECT_FALSE(CAlarmTaskMethod::Delete(nullptr, kTask));
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AlarmTaskTest, MembersAreAddedForChannelsAndRemovedPerEntry) {
    EXPECT_FALSE(CAlarmTaskMethod::AddMember(&pack, kTask, kChannelA));  // channel not in the tree
    SeedNode(node::kChannel, kChannelA);
    SeedNode(node::kAlarmOut.WithType(0x402).WithLinkType(0x402),
             kChannelB);  // an alarm output is no channel
    EXPECT_FALSE(CAlarmTaskMethod::AddMember(&pack, kTask, kChannelB));
    EXPECT_TRUE(CAlarmTaskMethod::AddMember(&pack, kTask, kChannelA));      // task not looked at
    EXPECT_FALSE(CAlarmTaskMethod::RemoveMember(&pack, kTask, kChannelA));  // task not in the tree

    seedTask();
    NODESTORE_AddMember(kTask, kChannelA);
    NODESTORE_AddMember(kTask, kChannelC);
    NODESTORE_AddMember(kTask, kChannelA);
    EXPECT_TRUE(CAlarmTaskMethod::RemoveMember(&pack, kTask, kChannelA));
    EXPECT_TRUE(CAlarmTaskMethod::RemoveMember(&pack, kTask, kChannelB));  // no member: nothing
    EXPECT_EQ(memberItems(),
              (std::vector<MemberItem>{member(2, kChannelA), member(3, kChannelA),
                                       member(3, kChannelA)}));
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

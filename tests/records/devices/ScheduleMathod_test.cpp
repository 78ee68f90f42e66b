// Schedules, their sections and time-section rates: create bytes and text
// limits, the node-tree edits, and the schedule delete against a tree that
// refers to the schedule in every way it can.
#include "ScheduleMathod.h"
#include "AlarmTaskMethod.h"
#include "NodeRelationMathod.h"
#include "RecordTestSupport.h"
#include "TimeSecRateMathod.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::Item;
using testsupport::ItemsOf;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::SameBytes;
using testsupport::Written;
using testsupport::WrittenOf;
using testsupport::Zeroed;
namespace node = testsupport::node;

namespace {

const _GUID kSchedule = MakeGuid(0x5C4, 1), kOther = MakeGuid(0x5C4, 2);
const _GUID kRate = MakeGuid(0x772);

// A schedule record holding only a GUID and a name.
ScheduleRecord scheduleRecord(const _GUID& guid, const char* name) {
    ScheduleRecord r = Zeroed<ScheduleRecord>();
    r.guid = guid;
    Put(r.name, name);
    return r;
}

ScheduleTimeSectionRecord sectionRecord(const _GUID& schedule, u8 kind, u32 start, u32 end) {
    ScheduleTimeSectionRecord r = Zeroed<ScheduleTimeSectionRecord>();
    r.scheduleGUID = schedule;
    r.kind = kind;
    r.startTime = start;
    r.endTime = end;
    return r;
}

class ScheduleTest : public testsupport::PackageFixture {};

// ---- creates ----

TEST_F(ScheduleTest, CreateWritesTheScheduleThenItsSectionsInArrayOrder) {
    const SCHE_TIME_SECTION sections[] = {{0x1FF, 100, 200}, {2, 300, 400}};
    const _GUID schedule = ScheduleMathod::Create(&pack, "week", sections, 2);
    ASSERT_NE(schedule, GUID_NULL);
    const std::vector<Item> written = ItemsOf(pack);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(testsupport::IsOneRecord(written[0].h, 517u, 2, 340));
    EXPECT_TRUE(SameBytes(written[0].record<ScheduleRecord>(), scheduleRecord(schedule, "week")));
    const ConfigItemHeader& h = written[1].h;
    EXPECT_EQ(h.type, 516u);
    EXPECT_EQ(h.op, 2);
    EXPECT_EQ(h.count, 2);
    EXPECT_EQ(h.recordSize, 32u);
    EXPECT_EQ(h.dataLen, 64u);
    EXPECT_EQ(h.guid, GUID_NULL);
    // Only the low byte of the kind is kept; the unnamed bytes stay zero.
    EXPECT_TRUE(
        SameBytes(written[1].record<ScheduleTimeSectionRecord>(0), sectionRecord(schedule, 0xFF, 100, 200)));
    EXPECT_TRUE(
        SameBytes(written[1].record<ScheduleTimeSectionRecord>(1), sectionRecord(schedule, 2, 300, 400)));
}

TEST_F(ScheduleTest, CreateWithoutSectionsWritesOnlyTheSchedule) {
    const SCHE_TIME_SECTION one[] = {{1, 2, 3}};
    struct Case {
        const char* label;
        const SCHE_TIME_SECTION* sections;
        int count;
    };
    for (const Case& c :
         {Case{"null array", nullptr, 3}, Case{"count 0", one, 0}, Case{"count -1", one, -1}}) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        EXPECT_NE(ScheduleMathod::Create(&pack, "s", c.sections, c.count), GUID_NULL);
        EXPECT_EQ(testsupport::ItemKeys(items()),
                  (std::vector<testsupport::ItemKey>{{517u, 2}}));
    }
}

TEST_F(ScheduleTest, SectionsPast65535AreDroppedWithoutReadingThem) {
    // The array holds 65535 entries; a wild count must not read past them.
    std::vector<SCHE_TIME_SECTION> sections(65535, SCHE_TIME_SECTION{7, 1, 2});
    sections.back() = {9, 10, 20};
    ASSERT_TRUE(ScheduleMathod::AddTimeSections(&pack, kSchedule, sections.data(), 70000));
    const std::vector<Item> written = ItemsOf(pack);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].h.count, 65535);
    EXPECT_EQ(written[0].h.dataLen, 65535u * 32u);
    EXPECT_TRUE(
        SameBytes(written[0].record<ScheduleTimeSectionRecord>(65534), sectionRecord(kSchedule, 9, 10, 20)));
}

TEST_F(ScheduleTest, TextLimitsOfTheCreates) {
    const std::string longText(1500, 'x');
    const _GUID schedule = ScheduleMathod::Create(&pack, longText.c_str(), nullptr, 0);
    const _GUID rate = TimeSecRateMathod::Create(&pack, longText.c_str(), longText.c_str());
    const std::vector<Item> written = ItemsOf(pack);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(SameBytes(written[0].record<ScheduleRecord>(),
                          scheduleRecord(schedule, longText.substr(0, 209).c_str())));
    EXPECT_TRUE(testsupport::IsOneRecord(written[1].h, 772u, 2, 1296));
    TimeSecRateRecord expected = Zeroed<TimeSecRateRecord>();
    expected.guid = rate;
    Put(expected.name, longText.substr(0, 255).c_str());
    Put(expected.text, longText.substr(0, 1023).c_str());
    EXPECT_TRUE(SameBytes(written[1].record<TimeSecRateRecord>(), expected));
}

TEST_F(ScheduleTest, CreatesTakeNullTextsAsEmptyAndNeedAPackage) {
    const _GUID schedule = ScheduleMathod::Create(&pack, nullptr, nullptr, 0);
    const _GUID rate = TimeSecRateMathod::Create(&pack, nullptr, nullptr);
    const std::vector<Item> written = ItemsOf(pack);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(SameBytes(written[0].record<ScheduleRecord>(), scheduleRecord(schedule, "")));
    TimeSecRateRecord expected = Zeroed<TimeSecRateRecord>();
    expected.guid = rate;
    EXPECT_TRUE(SameBytes(written[1].record<TimeSecRateRecord>(), expected));
    EXPECT_EQ(ScheduleMathod::Create(nullptr, "s", nullptr, 0), GUID_NULL);
    EXPECT_EQ(TimeSecRateMathod::Create(nullptr, "r", "t"), GUID_NULL);
}

// ---- node-tree edits ----

TEST_F(ScheduleTest, RenameCarriesTheStoredGuidTheNewNameAndMaskZero) {
    testsupport::SeedSchedule(kSchedule, "old");
    const std::string longName(300, 'n');
    ASSERT_TRUE(ScheduleMathod::SetName(&pack, kSchedule, longName.c_str()));
    const std::vector<Item> written = ItemsOf(pack);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(testsupport::IsOneRecord(written[0].h, 517u, 4, 340));
    EXPECT_TRUE(SameBytes(written[0].record<ScheduleRecord>(),
                          scheduleRecord(kSchedule, longName.substr(0, 209).c_str())));
}

TEST_F(ScheduleTest, SetTimeSectionsRemovesAllSectionsThenAddsTheNewOnes) {
    testsupport::SeedSchedule(kSchedule, "s");
    const SCHE_TIME_SECTION sections[] = {{3, 5, 6}};
    ASSERT_TRUE(ScheduleMathod::SetTimeSections(&pack, kSchedule, sections, 1));
    std::vector<Item> written = ItemsOf(pack);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(testsupport::IsOneRecord(written[0].h, 516u, 3, 32));
    EXPECT_TRUE(SameBytes(written[0].record<ScheduleTimeSectionRecord>(), sectionRecord(kSchedule, 0, 0, 0)));
    EXPECT_TRUE(testsupport::IsOneRecord(written[1].h, 516u, 2, 32));
    EXPECT_TRUE(SameBytes(written[1].record<ScheduleTimeSectionRecord>(), sectionRecord(kSchedule, 3, 5, 6)));

    pack.Clear();
    ASSERT_TRUE(ScheduleMathod::SetTimeSections(&pack, kSchedule, nullptr, 0));
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{516u, 3, kSchedule}}));
}

TEST_F(ScheduleTest, RateModifyReplacesNameAndTextAndDeleteCarriesTheStoredName) {
    testsupport::SeedTimeSecRate(kRate, "stored");
    ASSERT_TRUE(TimeSecRateMathod::Modify(&pack, kRate, "new", ""));
    ASSERT_TRUE(TimeSecRateMathod::Delete(&pack, kRate));
    const std::vector<Item> written = ItemsOf(pack);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_TRUE(testsupport::IsOneRecord(written[0].h, 772u, 4, 1296));
    TimeSecRateRecord expected = Zeroed<TimeSecRateRecord>();
    expected.guid = kRate;
    Put(expected.name, "new");
    EXPECT_TRUE(SameBytes(written[0].record<TimeSecRateRecord>(), expected));
    EXPECT_TRUE(testsupport::IsOneRecord(written[1].h, 772u, 3, 1296));
    Put(expected.name, "stored");
    EXPECT_TRUE(SameBytes(written[1].record<TimeSecRateRecord>(), expected));
}

// Every node-tree builder refuses, appending nothing, a node the tree does
// not hold (even one created in the same package) and a null text.
TEST_F(ScheduleTest, RefusalsAppendNothing) {
    testsupport::SeedSchedule(kSchedule, "s");
    testsupport::SeedTimeSecRate(kRate, "r");
    CWexlor created;
    const _GUID newSchedule = ScheduleMathod::Create(&created, "n", nullptr, 0);
    const _GUID newRate = TimeSecRateMathod::Create(&created, "n", "t");
    const SCHE_TIME_SECTION one[] = {{1, 2, 3}};
    struct Case {
        const char* label;
        std::function<bool(CWexlor*)> call;
    };
    const std::vector<Case> cases = {
        {"rename unknown", [&](CWexlor* p) { return ScheduleMathod::SetName(p, newSchedule, "x"); }},
        {"rename null", [&](CWexlor* p) { return ScheduleMathod::SetName(p, kSchedule, nullptr); }},
        {"sections unknown",
         [&](CWexlor* p) { return ScheduleMathod::SetTimeSections(p, newSchedule, one, 1); }},
        {"delete unknown", [&](CWexlor* p) { return ScheduleMathod::Delete(p, newSchedule); }},
        {"delete no cleanup unknown",
         [&](CWexlor* p) { return ScheduleMathod::DeleteNoCleanup(p, newSchedule); }},
        {"a rate is no schedule", [&](CWexlor* p) { return ScheduleMathod::Delete(p, kRate); }},
        {"modify unknown", [&](CWexlor* p) { return TimeSecRateMathod::Modify(p, newRate, "a", "b"); }},
        {"modify null name", [&](CWexlor* p) { return TimeSecRateMathod::Modify(p, kRate, nullptr, "b"); }},
        {"modify null text", [&](CWexlor* p) { return TimeSecRateMathod::Modify(p, kRate, "a", nullptr); }},
        {"rate delete unknown", [&](CWexlor* p) { return TimeSecRateMathod::Delete(p, newRate); }},
        {"a schedule is no rate", [&](CWexlor* p) { return TimeSecRateMathod::Delete(p, kSchedule); }},
        {"no package", [&](CWexlor*) { return ScheduleMathod::Delete(nullptr, kSchedule); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        EXPECT_FALSE(c.call(&pack));
        EXPECT_TRUE(items().empty());
    }
}

// ---- deletes ----

TEST_F(ScheduleTest, DeleteOfAnUnusedScheduleWritesSectionsThenSchedule) {
    testsupport::SeedSchedule(kSchedule, "stored");
    for (auto del : {&ScheduleMathod::Delete, &ScheduleMathod::DeleteNoCleanup}) {
        pack.Clear();
        ASSERT_TRUE(del(&pack, kSchedule));
        const std::vector<Item> written = ItemsOf(pack);
        ASSERT_EQ(written.size(), 2u);
        EXPECT_TRUE(testsupport::IsOneRecord(written[0].h, 516u, 3, 32));
        EXPECT_TRUE(
            SameBytes(written[0].record<ScheduleTimeSectionRecord>(), sectionRecord(kSchedule, 0, 0, 0)));
        EXPECT_TRUE(testsupport::IsOneRecord(written[1].h, 517u, 3, 340));
        EXPECT_TRUE(SameBytes(written[1].record<ScheduleRecord>(), scheduleRecord(kSchedule, "stored")));
    }
}

class ScheduleDeleteTest : public ScheduleTest {
protected:
    const _GUID kDevice = MakeGuid(0x101);
    const _GUID kChannelA = MakeGuid(0x81, 1), kChannelB = MakeGuid(0x81, 2), kChannelC = MakeGuid(0x81, 3);
    const _GUID kTask = MakeGuid(0x155, 1), kOtherTask = MakeGuid(0x155, 2);
    const _GUID kUser = MakeGuid(0x134, 1), kOtherUser = MakeGuid(0x134, 2);

    // A tree that uses kSchedule (and, beside it, kOther) in every way.
    void SetUp() override {
        ScheduleTest::SetUp();
        testsupport::SeedSchedule(kSchedule, "stored");
        testsupport::SeedSchedule(kOther, "other");
        testsupport::SeedNode(node::kDevice, kDevice);
        testsupport::SeedNode(node::kChannel.WithLinkType(0x8181), kChannelA, kDevice);
        testsupport::SeedNode(node::kIPChannel, kChannelB, kDevice);
        testsupport::SeedNode(node::kChannel, kChannelC, kDevice);
        NODESTORE_SetGuid(kChannelA, nodekeys::kRecordSchedule, kSchedule);
        NODESTORE_SetGuid(kChannelB, nodekeys::kRecordSchedule, kSchedule);
        NODESTORE_SetGuid(kChannelC, nodekeys::kRecordSchedule, kOther);
        NODESTORE_SetAlarmTypeSchedule(kDevice, 2, kSchedule);
        NODESTORE_SetAlarmTypeSchedule(kDevice, 1, kSchedule);
        NODESTORE_SetAlarmTypeSchedule(kDevice, 3, kOther);
        NODESTORE_SetTaskTypeSchedule(kChannelC, 7, kSchedule);
        taskRecord = Patterned<AlarmTaskRecord>(kTask);
        taskRecord.scheduleGUID = kSchedule;
        testsupport::SeedStored(node::kAlarmTask, taskRecord, "task");
        NODESTORE_SetGuid(kTask, nodekeys::kSchedule, kSchedule);
        AlarmTaskRecord other = Patterned<AlarmTaskRecord>(kOtherTask);
        other.scheduleGUID = kOther;
        testsupport::SeedStored(node::kAlarmTask, other, "other task");
        NODESTORE_SetGuid(kOtherTask, nodekeys::kSchedule, kOther);
        testsupport::SeedNode(node::kUser, kUser);
        NODESTORE_SetGuid(kUser, nodekeys::kSchedule, kSchedule);
        testsupport::SeedNode(node::kUser, kOtherUser);
        NODESTORE_SetGuid(kOtherUser, nodekeys::kSchedule, kOther);
    }

    AlarmTaskRecord taskRecord;
};

TEST_F(ScheduleDeleteTest, RemovesEveryReferenceBeforeTheTasksAndUsers) {
    ASSERT_TRUE(ScheduleMathod::Delete(&pack, kSchedule));
    const std::vector<Item> written = ItemsOf(pack);
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{540u, 3, kDevice},
                                                        {771u, 3, kChannelA},
                                                        {539u, 3, kChannelC},
                                                        {516u, 3, kSchedule},
                                                        {517u, 3, kSchedule},
                                                        {557u, 4, kTask},
                                                        {522u, 3, kUser}}));
    ASSERT_EQ(written.size(), 7u);

    // Alarm-type links in ascending type, with the node type (not the link type).
    ASSERT_EQ(written[0].h.count, 2);
    for (u16 i = 0; i < 2; ++i) {
        const TypeScheduleLinkRecord link = written[0].record<TypeScheduleLinkRecord>(i);
        EXPECT_EQ(link.nodeGUID, kDevice);
        EXPECT_EQ(link.nodeType, 0x101u);
        EXPECT_EQ(link.scheduleGUID, kSchedule);
        EXPECT_EQ(u64{link.scheduleType}, i + 1u);
    }
    ASSERT_EQ(written[1].h.count, 2);
    const NodeLinkRecord a = written[1].record<NodeLinkRecord>(0), b = written[1].record<NodeLinkRecord>(1);
    EXPECT_TRUE(SameBytes(a, NodeRelationMathod::MakeLink(kChannelA, 129, kSchedule, 2)));
    EXPECT_TRUE(SameBytes(b, NodeRelationMathod::MakeLink(kChannelB, 130, kSchedule, 2)));
    ASSERT_EQ(written[2].h.count, 1);
    EXPECT_EQ(u64{written[2].record<TypeScheduleLinkRecord>().scheduleType}, 7u);

    // The task keeps its stored record but for the schedule and the mask.
    AlarmTaskRecord task = taskRecord;
    task.scheduleGUID = GUID_NULL;
    task.fieldMask = 0x8000u;
    EXPECT_TRUE(testsupport::IsOneRecord(written[5].h, 557u, 4, 568));
    EXPECT_TRUE(SameBytes(written[5].record<AlarmTaskRecord>(), task));
    EXPECT_TRUE(SameBytes(written[6].record<NodeLinkRecord>(),
                          NodeRelationMathod::MakeLink(kUser, 134, kSchedule, 164)));
}

TEST_F(ScheduleDeleteTest, WithoutCleanupOnlySectionsAndScheduleGo) {
    ASSERT_TRUE(ScheduleMathod::DeleteNoCleanup(&pack, kSchedule));
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{516u, 3, kSchedule},
                                                        {517u, 3, kSchedule}}));
}

TEST_F(ScheduleDeleteTest, ATaskWhoseRecordCannotBeReadIsSkipped) {
    NODESTORE_SetRecord(kTask, 0, nullptr, 0);
    ASSERT_TRUE(ScheduleMathod::Delete(&pack, kSchedule));
    for (const Written& w : WrittenOf(items())) EXPECT_NE(w.type, static_cast<u32>(557u));
}

}  // namespace

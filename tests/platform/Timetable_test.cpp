// The timetable readers (schedules and rates by GUID and name), the walk
// over every device-tree node and an alarm task's schedule.
#include "Timetable.h"
#include "AccountStore.h"
#include "DeviceTree.h"

#include "NodeStoreSeed.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using testsupport::MakeGuid;
namespace node = testsupport::node;

namespace {

const _GUID kSchedule = MakeGuid(0x5C4), kRate = MakeGuid(0x772), kChannel = MakeGuid(0x81);

class TimetableTest : public ::testing::Test {
protected:
    void SetUp() override {
        NODESTORE_Reset();
        testsupport::SeedSchedule(kSchedule, "weekdays");
        testsupport::SeedTimeSecRate(kRate, "weekdays");
        testsupport::SeedNode(node::kChannel, kChannel, GUID_NULL, "weekdays");
    }
    void TearDown() override { NODESTORE_Reset(); }
};

template <class Iterator, class Key>
std::vector<u32> found(const Key& key) {
    std::vector<u32> out;
    for (Iterator it(key); it.HasNext();) out.push_back(it.GetNext()->GetGUID()->Data1);
    return out;
}

TEST_F(TimetableTest, ReadersFindOnlyTheirOwnKindByGuidAndName) {
    EXPECT_EQ(found<CSchItemIterator>(kSchedule), std::vector<u32>{0x5C4});
    EXPECT_EQ(found<CSchItemIterator>("weekdays"), std::vector<u32>{0x5C4});
    EXPECT_TRUE(found<CSchItemIterator>(kRate).empty());
    EXPECT_TRUE(found<CSchItemIterator>(kChannel).empty());
    EXPECT_EQ(found<CTimeSecRateIterator>(kRate), std::vector<u32>{0x772});
    EXPECT_EQ(found<CTimeSecRateIterator>("weekdays"), std::vector<u32>{0x772});
    EXPECT_TRUE(found<CTimeSecRateIterator>(kSchedule).empty());
    CSchItemIterator none(MakeGuid(1));
    EXPECT_EQ(none.At(), nullptr);
    EXPECT_EQ(none.GetNext(), nullptr);
}

TEST_F(TimetableTest, GetNameCutsToTheBufferAndAlwaysTerminates) {
    CSchItemIterator it(kSchedule);
    ASSERT_NE(it.At(), nullptr);
    struct Case {
        u32 size;
        const char* expected;
    };
    for (const Case& c : {Case{64, "weekdays"}, Case{9, "weekdays"}, Case{5, "week"}, Case{1, ""}}) {
        SCOPED_TRACE(c.size);
        char buffer[64];
        std::memset(buffer, 'Z', sizeof(buffer));
        it.At()->GetName(buffer, c.size);
        EXPECT_STREQ(buffer, c.expected);
    }
    char untouched = 'Z';
    it.At()->GetName(&untouched, 0);
    EXPECT_EQ(untouched, 'Z');
}

TEST_F(TimetableTest, AllNodeIteratorWalksTheDeviceTreeOnly) {
    testsupport::SeedNode(node::kDevice, MakeGuid(0x101));
    testsupport::SeedNode(node::kUser, MakeGuid(0x134));
    std::vector<u32> walked;
    for (CAllNodeIterator it; it.HasNext();) walked.push_back(it.GetNext()->GetGUID().Data1);
    EXPECT_EQ(walked, (std::vector<u32>{0x81, 0x101}));
}

TEST_F(TimetableTest, AlarmTaskScheduleByValueBesideTheUsersOwn) {
    const _GUID task = MakeGuid(0x155), user = MakeGuid(0x134);
    testsupport::SeedNode(node::kAlarmTask, task);
    CAlarmTaskIterator tasks(task);
    EXPECT_EQ(tasks.At()->GetScheduleGUID(), GUID_NULL);
    NODESTORE_SetGuid(task, nodekeys::kSchedule, kSchedule);
    EXPECT_EQ(tasks.At()->GetScheduleGUID(), kSchedule);

    testsupport::SeedNode(node::kUser, user);
    NODESTORE_SetGuid(user, nodekeys::kSchedule, kSchedule);
    CUserIterator users(user);
    _GUID out = GUID_NULL;
    EXPECT_TRUE(users.At()->GetScheduleGUID(&out));
    EXPECT_EQ(out, kSchedule);
    EXPECT_EQ(users.At()->GetScheduleGUID(), kSchedule);
}

}  // namespace

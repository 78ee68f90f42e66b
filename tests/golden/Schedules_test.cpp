// Golden package of the schedule and rate exports: creates, edits of a
// stored schedule and rate, record schedules of a new and a stored node,
// schedules by type, and deletes with and without references.
#include "GoldenPackage.h"

#include "AlarmTaskMethod.h"
#include "TypeCheck.h"

using testsupport::Lettered;
using testsupport::MakeGuid;

namespace {

const _GUID WEEK = MakeGuid(0x5C4, 164, 0, 1), NIGHTS = MakeGuid(0x5C5, 164, 0, 2),
            TARIFF = MakeGuid(0x772, 0, 0, 3), DEVICE = MakeGuid(0xDE, 0x101, 0, 4),
            CAM = MakeGuid(0xCA, 129, 0, 5), TASK = MakeGuid(0x7A5C, 155, 0, 6),
            ERIN = MakeGuid(0xE1, 134, 0, 7);

class SchedulesGolden : public testsupport::GoldenHostSession {
protected:
    void SetUp() override {
        GoldenHostSession::SetUp();
        testsupport::SeedSchedule(WEEK, "week");
        testsupport::SeedSchedule(NIGHTS, "nights");
        testsupport::SeedTimeSecRate(TARIFF, "tariff");
        testsupport::SeedNode(testsupport::node::kDevice, DEVICE);
        testsupport::SeedNode(testsupport::node::kChannel, CAM, DEVICE);
        NODESTORE_SetGuid(CAM, nodekeys::kRecordSchedule, WEEK);
        NODESTORE_SetAlarmTypeSchedule(DEVICE, 1, WEEK);
        AlarmTaskRecord task = Lettered<AlarmTaskRecord>(TASK);
        task.scheduleGUID = WEEK;
        testsupport::SeedStored(testsupport::node::kAlarmTask, task, "task");
        NODESTORE_SetGuid(TASK, nodekeys::kSchedule, WEEK);
        testsupport::SeedNode(testsupport::node::kUser, ERIN);
        NODESTORE_SetGuid(ERIN, nodekeys::kSchedule, WEEK);
    }
};

TEST_F(SchedulesGolden, Session) {
    const SCHE_TIME_SECTION days[] = {{0x101, 8 * 3600, 18 * 3600}, {2, 0, 3600}};
    const _GUID office = WEXLOR_CreateSchedule("office hours", days, 2);
    const _GUID rate = WEXLOR_CreateTimeSecRate("peak", "08:00-18:00=2.5");
    ASSERT_NE(office, GUID_NULL);
    ASSERT_NE(rate, GUID_NULL);

    // Stored schedule and rate.
    EXPECT_TRUE(WEXLOR_SetScheduleName(NIGHTS, "night shift"));
    EXPECT_TRUE(WEXLOR_SetScheduleTimeSect(NIGHTS, days + 1, 1));
    EXPECT_TRUE(WEXLOR_ModifyTimeSecRate(TARIFF, "tariff 2", "00:00-24:00=1"));

    // Record schedules: none for a new node the package does not type, the
    // stored channel's replaced.
    EXPECT_FALSE(WEXLOR_SetRecordSchedule(rate, office));
    EXPECT_TRUE(WEXLOR_SetRecordSchedule(CAM, NIGHTS));
    EXPECT_TRUE(WEXLOR_SetAlarmTypeSchedule(DEVICE, NIGHTS, 2));
    EXPECT_TRUE(WEXLOR_SetTaskTypeSchedule(CAM, NIGHTS, 3));
    EXPECT_TRUE(WEXLOR_SetAlarmTypeSchedule(DEVICE, GUID_NULL, 1));

    // Deletes: a used schedule with its references, a rate.
    EXPECT_TRUE(WEXLOR_DeleteSchedule(WEEK));
    EXPECT_TRUE(WEXLOR_DeleteTimeSecRate(TARIFF));

    const std::vector<u8> package = TakePackage();
    EXPECT_GOLDEN_PACKAGE("schedules", package);
}

}  // namespace

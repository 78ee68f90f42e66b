// Golden package of alarm tasks driven directly on a package: both create
// forms, node-tree edits, members, the delete.
#include "GoldenPackage.h"
#include "TreeBuilder.h"

#include "AlarmTaskMethod.h"

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::SeedNode;
namespace node = testsupport::node;

namespace {

const _GUID TASK = MakeGuid(0x155), CH1 = MakeGuid(0xC1), CH2 = MakeGuid(0xC2), SCH = MakeGuid(0x164);

// Holds one stored task with a schedule and two member channels, so the script can clear, re-add
// and remove links that already exist.
class AlarmTasksGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        testsupport::SeedStored(node::kAlarmTask, Lettered<AlarmTaskRecord>(TASK), "AlarmTask_1");
        // The schedule is linked under type 6. The script passes a null schedule before it changes
        // the alarm type to 9.
        NODESTORE_SetTaskTypeSchedule(TASK, 6, SCH);
        SeedNode(node::kChannel, CH1);
        SeedNode(node::kChannel, CH2);
        NODESTORE_AddMember(TASK, CH1);
        NODESTORE_AddMember(TASK, CH2);
    }
};

TEST_F(AlarmTasksGolden, Session) {
    // Between them the two creates leave out each pointer once: the first has no name but has a
    // schedule, the second has a name but neither description nor schedule, and also passes a
    // trailing -1.
    EXPECT_NE(CAlarmTaskMethod::Create(&pack, nullptr, "night", 7, &SCH, 30), GUID_NULL);
    EXPECT_NE(CAlarmTaskMethod::Create(&pack, "Counter", nullptr, 8, nullptr, 2, -1), GUID_NULL);

    EXPECT_TRUE(CAlarmTaskMethod::SetName(&pack, TASK, "Gate"));
    EXPECT_TRUE(CAlarmTaskMethod::SetDescription(&pack, TASK, nullptr));
    EXPECT_TRUE(CAlarmTaskMethod::SetScheduleID(&pack, TASK, nullptr));
    EXPECT_TRUE(CAlarmTaskMethod::SetAlarmType(&pack, TASK, 9));
    EXPECT_TRUE(CAlarmTaskMethod::SetTriggerTime(&pack, TASK, 45));
    EXPECT_TRUE(CAlarmTaskMethod::SetTargetType(&pack, TASK, 3));
    EXPECT_TRUE(CAlarmTaskMethod::SetMaxCount(&pack, TASK, 10));

    // CH2 is already a member from SetUp, so this covers adding a duplicate, which is expected to
    // succeed. CH1 is then removed while CH2 is not.
    EXPECT_TRUE(CAlarmTaskMethod::AddMember(&pack, TASK, CH2));
    EXPECT_TRUE(CAlarmTaskMethod::RemoveMember(&pack, TASK, CH1));
    // Comes last because every edit above addresses TASK and expects success.
    EXPECT_TRUE(CAlarmTaskMethod::Delete(&pack, TASK));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("alarm_tasks", package);
}

}  // namespace

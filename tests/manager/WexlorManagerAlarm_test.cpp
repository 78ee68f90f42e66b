/*
 * Checks that renaming a combination alarm and setting its flag append modify items for an alarm
 * stored in the node tree. The same setters refuse an alarm that was just created, and refuse
 * everything once the package has ended. The fixture seeds one stored alarm, and the tests read
 * the result back from the package.
 */
#include "ManagerFixture.h"

#include "CombinationAlarmMathod.h"
#include "RecordTestSupport.h"
#include "TreeBuilder.h"

#include <vector>

#include <gtest/gtest.h>

using testsupport::MakeGuid;

namespace {

const _GUID kAlarm = MakeGuid(0xCA, 0x166);

class WexlorManagerAlarmTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        // A zeroed record: the GUID is the node's only.
        testsupport::SeedStored(testsupport::node::kCombinationAlarm, kAlarm,
                                std::vector<u8>(sizeof(CombinationAlarmRecord), 0), "stored");
    }

    CombinationAlarmRecord onlyModify() {
        return testsupport::OnlyRecord<CombinationAlarmRecord>(items(), 4);
    }
};

TEST_F(WexlorManagerAlarmTest, NameAndFlagReachTheStoredAlarm) {
    ASSERT_TRUE(manager.SetCombinationAlarmName(kAlarm, "north gate"));
    EXPECT_STREQ(onlyModify().name, "north gate");
    // Removes the rename, so that the flag's modify item is the single one onlyModify finds.
    manager.CheckPack()->Clear();
    ASSERT_TRUE(manager.SetCombinationAlarmFlag(kAlarm, true));
    EXPECT_EQ(onlyModify().flag, 1);
}

TEST_F(WexlorManagerAlarmTest, NothingWithoutAPackageOrForANewAlarm) {
    // The alarm is created directly in the package, not through the manager, so it has to be
    // registered as a new node by hand.
    const _GUID created = CCombinationAlarmMathod::Create(manager.CheckPack(), MakeGuid(0xD0), 1, 0);
    manager.AddNewNode(created);
    manager.CheckPack()->Clear();
    EXPECT_FALSE(manager.SetCombinationAlarmName(created, "x"));
    EXPECT_FALSE(manager.SetCombinationAlarmFlag(created, true));
    EXPECT_TRUE(items().empty());

    // After End, CheckPack returns null and the setters fail even for the stored alarm.
    manager.End(nullptr);
    EXPECT_FALSE(manager.SetCombinationAlarmName(kAlarm, "x"));
    EXPECT_FALSE(manager.SetCombinationAlarmFlag(kAlarm, true));
    EXPECT_EQ(manager.CheckPack(), nullptr);
}

}  // namespace

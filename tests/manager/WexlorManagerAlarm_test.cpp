#include "ManagerFixture.h"

#include "CombinationAlarmMathod.h"
#include "RecordTestSupport.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

using testsupport::MakeGuid;
using testsupport::ReadHeader;

namespace {

const _GUID kAlarm = MakeGuid(0xCA, 0x166);

class WexlorManagerAlarmTest : public testsupport::ManagerFixture {
protected:
    void SetUp() override {
        ManagerFixture::SetUp();
        NODESTORE_AddNode(MakeNodeSeed(kAlarm, CTypeCheck::NODE_COMBINATION_ALARM, "stored",
                                       ITEM_TYPE_COMBINATION_ALARM,
                                       testsupport::Zeroed<CombinationAlarmRecord>()));
    }

    CombinationAlarmRecord onlyModify() {
        std::list<ConfigItem> all = items();
        EXPECT_EQ(all.size(), 1u);
        CombinationAlarmRecord r = testsupport::Zeroed<CombinationAlarmRecord>();
        if (all.empty()) return r;
        EXPECT_EQ(ReadHeader(all.front().pBuf).type, ITEM_TYPE_COMBINATION_ALARM);
        EXPECT_EQ(ReadHeader(all.front().pBuf).op, ITEM_OP_MODIFY);
        std::memcpy(&r, all.front().pBuf + 32, sizeof(r));
        return r;
    }
};

TEST_F(WexlorManagerAlarmTest, NameAndFlagReachTheStoredAlarm) {
    ASSERT_TRUE(manager.SetCombinationAlarmName(kAlarm, "north gate"));
    EXPECT_STREQ(onlyModify().name, "north gate");
    manager.CheckPack()->Clear();
    ASSERT_TRUE(manager.SetCombinationAlarmFlag(kAlarm, true));
    EXPECT_EQ(onlyModify().flag, 1);
}

TEST_F(WexlorManagerAlarmTest, NothingWithoutAPackageOrForANewAlarm) {
    const _GUID created = CCombinationAlarmMathod::Create(manager.CheckPack(), MakeGuid(0xD0), 1, 0);
    manager.AddNewNode(created);
    manager.CheckPack()->Clear();
    EXPECT_FALSE(manager.SetCombinationAlarmName(created, "x"));
    EXPECT_FALSE(manager.SetCombinationAlarmFlag(created, true));
    EXPECT_TRUE(items().empty());

    manager.End(nullptr);
    EXPECT_FALSE(manager.SetCombinationAlarmName(kAlarm, "x"));
    EXPECT_FALSE(manager.SetCombinationAlarmFlag(kAlarm, true));
    EXPECT_EQ(manager.CheckPack(), nullptr);
}

}  // namespace

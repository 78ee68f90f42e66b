#include "CombinationAlarmMathod.h"

#include "AlarmTestSupport.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::ReadHeader;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SeedLinkage;
using testsupport::Written;
using testsupport::WrittenOf;

namespace {

const _GUID kDevice = {0x12345678, 0xABCD, 0x1111, {1, 2, 3, 4, 5, 6, 7, 8}};
const _GUID kAlarm = MakeGuid(0xCA, 0x166, 2);
const std::pair<std::string, int> kNotInTree{"CombinationAlarmMathod", 103};

class CombinationAlarmMathodTest : public testsupport::PackageFixture {
protected:
    static CombinationAlarmRecord stored() { return Patterned<CombinationAlarmRecord>(kAlarm); }

    static CLocalNode* seedAlarm() {
        return testsupport::SeedStored(testsupport::node::kCombinationAlarm, stored(), "stored", kDevice);
    }

    CombinationAlarmRecord onlyItem(u16 op) {
        return testsupport::OnlyRecord<CombinationAlarmRecord>(items(), op);
    }
};

// ---- create ----

struct CreateCase {
    u8 index;
    const char* name;
};

TEST_F(CombinationAlarmMathodTest, CreateNamesByIndexPlusOneAndDerivesTheGuid) {
    const CreateCase cases[] = {
        {0, "CombinationAlarm01"}, {9, "CombinationAlarm10"}, {254, "CombinationAlarm255"}};
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(c.name);
        pack.Clear();
        const _GUID alarm = CCombinationAlarmMathod::Create(&pack, kDevice, 0xBEEF, c.index);
        ASSERT_NE(alarm, GUID_NULL);
        EXPECT_EQ(alarm.Data1, kDevice.Data1);
        EXPECT_EQ(alarm.Data2, kDevice.Data2);
        EXPECT_EQ(alarm.Data3, c.index);  // bytes 6 and 7

        CombinationAlarmRecord expected = testsupport::Zeroed<CombinationAlarmRecord>();
        expected.guid = alarm;
        expected.index = c.index;
        Put(expected.name, c.name);
        expected.deviceGUID = kDevice;
        expected.alarmValue = 0xBEEF;
        EXPECT_TRUE(SameBytes(onlyItem(2), expected));
    }
}

TEST_F(CombinationAlarmMathodTest, CreateWithoutDeviceOrPackageAppendsNothing) {
    EXPECT_EQ(CCombinationAlarmMathod::Create(&pack, GUID_NULL, 1, 0), GUID_NULL);
    EXPECT_EQ(CCombinationAlarmMathod::Create(nullptr, kDevice, 1, 0), GUID_NULL);
    EXPECT_TRUE(items().empty());
}

// ---- node-tree setters: the whole stored record, one field changed ----

using Case = testsupport::SetterCase<CombinationAlarmRecord>;

std::vector<Case> setterCases(const std::string& longName) {
    return {
        {"name",
         [](CWexlor* p, const _GUID& g) { return CCombinationAlarmMathod::SetName(p, g, "gate alarm"); },
         [](CombinationAlarmRecord& r) { Put(r.name, "gate alarm"); }},
        {"name of 255 characters at most",
         [longName](CWexlor* p, const _GUID& g) {
             return CCombinationAlarmMathod::SetName(p, g, longName.c_str());
         },
         [longName](CombinationAlarmRecord& r) { Put(r.name, longName.substr(0, 255).c_str()); }},
        {"flag on", [](CWexlor* p, const _GUID& g) { return CCombinationAlarmMathod::SetFlag(p, g, true); },
         [](CombinationAlarmRecord& r) { r.flag = 1; }},
        {"flag off", [](CWexlor* p, const _GUID& g) { return CCombinationAlarmMathod::SetFlag(p, g, false); },
         [](CombinationAlarmRecord& r) { r.flag = 0; }},
    };
}

TEST_F(CombinationAlarmMathodTest, SettersChangeOneFieldOfTheStoredRecord) {
    seedAlarm();
    testsupport::RunNodeTreeSetters({581}, CCombinationAlarmMathod::kFamily, pack, kAlarm, stored(),
                                    setterCases(std::string(300, 'n')));
}

TEST_F(CombinationAlarmMathodTest, SettersRefuse) {
    // Not in the tree: absent, or only created in the open package (whose
    // create item stays as it is); a null name; no package.
    const _GUID created = CCombinationAlarmMathod::Create(&pack, kDevice, 1, 3);
    ASSERT_NE(created, GUID_NULL);
    seedAlarm();
    const testsupport::ReportList notInTree = {kNotInTree};
    const std::vector<Case> cases = setterCases("x");
    std::vector<testsupport::Refusal> refusals =
        testsupport::WithoutRecord(cases, MakeGuid(0x999), kAlarm, notInTree);
    for (testsupport::Refusal& r :
         testsupport::RefusedOn(cases, created, "created in the package", notInTree))
        refusals.push_back(std::move(r));
    refusals.push_back(
        {"null name", [](CWexlor* p) { return CCombinationAlarmMathod::SetName(p, kAlarm, nullptr); }});
    testsupport::RunRefusals(pack, refusals);
    EXPECT_STREQ(RecordAt<CombinationAlarmRecord>(items().front()).name, "CombinationAlarm04");
}

TEST_F(CombinationAlarmMathodTest, ReadStoredReadsTheStoredRecord) {
    CombinationAlarmRecord out = testsupport::Zeroed<CombinationAlarmRecord>();
    EXPECT_FALSE(CCombinationAlarmMathod::kFamily.ReadStored(kAlarm, &out));
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, int>>{kNotInTree}));
    seedAlarm();
    ASSERT_TRUE(CCombinationAlarmMathod::kFamily.ReadStored(kAlarm, &out));
    EXPECT_TRUE(SameBytes(out, stored()));
}

// ---- delete ----

TEST_F(CombinationAlarmMathodTest, DeleteTakesAlarmsTriggersAndSchedulesFirst) {
    CLocalNode* node = seedAlarm();
    const _GUID alarm1 = MakeGuid(0xA1), alarm2 = MakeGuid(0xA2), trigger = MakeGuid(0x71);
    SeedLinkage(LinkageRole::Alarm, kAlarm, alarm1);
    SeedLinkage(LinkageRole::Alarm, kAlarm, alarm2);
    SeedLinkage(LinkageRole::Trigger, kAlarm, trigger);
    SeedLinkage(LinkageRole::Trigger, kDevice, MakeGuid(0x79));  // the device's own stays
    NODESTORE_SetAlarmTypeSchedule(kAlarm, 5, MakeGuid(0x164));
    NODESTORE_SetTaskTypeSchedule(kAlarm, 6, MakeGuid(0x165));

    ASSERT_TRUE(CCombinationAlarmMathod::Delete(&pack, node));
    const std::vector<Written> expected = {
        {1537u, 3, alarm1},
        {1537u, 3, alarm2},
        {1537u, 3, trigger},
        {540u, 3, kAlarm},
        {539u, 3, kAlarm},
        {581u, 3, kAlarm},
    };
    EXPECT_EQ(WrittenOf(items()), expected);
    EXPECT_TRUE(SameBytes(RecordAt<CombinationAlarmRecord>(items().back()), stored()));
}

TEST_F(CombinationAlarmMathodTest, DeleteOfANullNodeIsReported) {
    EXPECT_FALSE(CCombinationAlarmMathod::Delete(&pack, nullptr));
    EXPECT_EQ(Reports(), (std::vector<std::pair<std::string, int>>{{"CombinationAlarmMathod", 36}}));
    EXPECT_TRUE(items().empty());
}

}  // namespace

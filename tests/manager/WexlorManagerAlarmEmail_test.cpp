// Alarm inputs and outputs and e-mail recipients behind the exports.
#include "ManagerFixture.h"

#include "AlarmOutMathod.h"
#include "EmailMethod.h"
#include "RecordTestSupport.h"
#include "SensorMathod.h"

#include <gtest/gtest.h>

using testsupport::ItemKey;
using testsupport::ItemKeys;
using testsupport::MakeGuid;
using testsupport::ReportList;
using testsupport::Reports;
namespace node = testsupport::node;

namespace {

// Parent device passed to the creates and to SeedStored; no test in this file seeds a node for it.
const _GUID DEV = MakeGuid(0xD0);

class ManagerAlarmEmailTest : public testsupport::ManagerFixture {};

// Creation succeeds for both system types. The type only decides whether report 1903 goes to the
// journal: 0x1201 gives it, 0x1401 gives none.
TEST_F(ManagerAlarmEmailTest, AlarmInputIsCreatedWithoutALinkAndReportedWhereOneIsDue) {
    struct Case {
        u32 systemType;
        ReportList reports;
    };
    for (const Case& c : {Case{0x1201, {{"WexlorManager", 1903}}}, Case{0x1401, {}}}) {
        SCOPED_TRACE(c.systemType);
        // Package and journal outlive a loop pass, so both are emptied; otherwise the second case
        // would still see the first case's item and report.
        manager.CheckPack()->Clear();
        BASERT_JournalClear();
        host.systemType = c.systemType;
        const _GUID sensor = manager.CreateAlarmIn(DEV, 2);
        ASSERT_NE(sensor, GUID_NULL);
        // An ItemKey pairs the item type with its operation: 521 is the alarm input, 2 a create.
        // The parent device adds no link item here.
        EXPECT_EQ(ItemKeys(items()), (std::vector<ItemKey>{{521u, 2}}));
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_TRUE(manager.IsNewNode(sensor));
    }
    BASERT_JournalClear();
    // A null device is refused quietly: null GUID back, nothing in the journal.
    EXPECT_EQ(manager.CreateAlarmIn(GUID_NULL, 0), GUID_NULL);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ManagerAlarmEmailTest, NewInputsAndOutputsAreEditedInPackage) {
    const _GUID sensor = manager.CreateAlarmIn(DEV, 0);
    const _GUID output = manager.CreateAlarmOut(DEV, 1);
    ASSERT_NE(output, GUID_NULL);
    ASSERT_TRUE(manager.SetAlarmInProperty(sensor, true, true));
    ASSERT_TRUE(manager.SetAlarmOutHoldingTime(output, 30));
    // Two creates and two setters leave two items, because the setters write into the create
    // records already waiting in the package.
    EXPECT_EQ(items().size(), 2u);
    EXPECT_EQ(CSensorMathod::kFamily.FindInPack(manager.CheckPack(), sensor)->propertyMode, 1u);
    EXPECT_EQ(CAlarmOutMathod::kFamily.FindInPack(manager.CheckPack(), output)->holdingTime, 30u);
}

// Nodes known from the tree have no create record to edit, so each call appends an item of its
// own: operation 4 for a change, 3 for a delete. Two changes to one node stay two items, in call
// order.
TEST_F(ManagerAlarmEmailTest, StoredInputsAndOutputsGetModifyItems) {
    const _GUID in = MakeGuid(0x301), out = MakeGuid(0x401), mail = MakeGuid(0xE1);
    testsupport::SeedStored(node::kAlarmIn, testsupport::Patterned<SensorRecord>(in), "in", DEV);
    testsupport::SeedStored(node::kAlarmOut, testsupport::Patterned<AlarmOutRecord>(out), "out", DEV);
    testsupport::SeedStored(node::kEmail, testsupport::Patterned<EmailRecord>(mail), "mail");
    ASSERT_TRUE(manager.SetAlarmInProperty(in, false, true));
    ASSERT_TRUE(manager.SetSensorName(in, "door"));
    ASSERT_TRUE(manager.SetAlarmOutHoldingTime(out, 5));
    ASSERT_TRUE(manager.SetAlarmOutName(out, "siren"));
    ASSERT_TRUE(manager.SetEmailProperty(mail, "ops", "ops@x", "t"));
    ASSERT_TRUE(manager.DeleteEmail(mail));
    const std::vector<ItemKey> expected = {
        {521u, 4},  {521u, 4},
        {520u, 4}, {520u, 4},
        {568u, 4},     {568u, 3}};
    EXPECT_EQ(ItemKeys(items()), expected);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ManagerAlarmEmailTest, NewRecipientCannotBeChangedInItsPackage) {
    const _GUID mail = manager.CreateEmail("ops", "ops@x", nullptr, 9);
    ASSERT_NE(mail, GUID_NULL);
    EXPECT_TRUE(manager.IsNewNode(mail));
    // Unlike inputs and outputs, a recipient is not looked up in the package. The setter fails
    // with report 105 and the create item stays alone.
    EXPECT_FALSE(manager.SetEmailProperty(mail, "a", "b", "c"));
    EXPECT_EQ(items().size(), 1u);
    EXPECT_EQ(Reports(), (ReportList{{"EmailMethod", 105}}));
}

}  // namespace

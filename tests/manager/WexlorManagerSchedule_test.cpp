// The manager's schedule family: record schedules of new and stored nodes,
// schedules by alarm and task type, and the created set of the creates.
#include "WexlorManager.h"

#include "ChannelMathod.h"
#include "ManagerFixture.h"
#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using testsupport::Link;
using testsupport::LinksOf;
using testsupport::MakeGuid;
using testsupport::ReportList;
using testsupport::Reports;
namespace node = testsupport::node;

namespace {

// The stored schedule differs from the one passed in, so a delete item can be told from a create
// item by its schedule as well as by its operation.
const _GUID kDevice = MakeGuid(0x101), kChannel = MakeGuid(0x81), kSchedule = MakeGuid(0x5C4),
            kStoredSchedule = MakeGuid(0x5C5);

class ManagerScheduleTest : public testsupport::ManagerFixture {
protected:
    // A record-schedule link item.
    static Link recordLink(u16 op, const _GUID& node, u32 nodeType, const _GUID& schedule) {
        // The fields are item type, operation, node, node type, schedule and the schedule's own
        // node type. The cases below pass 129 as the type of a channel, new or stored.
        return {771u,  op, node, nodeType, schedule,
                CTypeCheck::NODE_RECORD_SCHEDULE};
    }
};

TEST_F(ManagerScheduleTest, RecordScheduleOfANewNodeIsTypedFromThePackage) {
    // The channel is written straight into the package through CChannelMathod, so the manager does
    // not know of it yet. Without the AddNewNode call below it would be looked up in the node
    // tree, where it does not exist.
    CWexlor* pack = manager.CheckPack();
    const _GUID analogue = CChannelMathod::CreateAnalogChannel(pack, kDevice, 0);
    ASSERT_NE(analogue, GUID_NULL);
    manager.AddNewNode(analogue);
    // CreateSchedule records its node in the created set itself, so no AddNewNode is needed here.
    const _GUID schedule = manager.CreateSchedule("s", nullptr, 0);

    struct Case {
        const char* label;
        _GUID node;
        _GUID schedule;
        bool result;
        ReportList reports;
        std::vector<Link> links;
    };
    const std::vector<Case> cases = {
        {"analogue channel", analogue, kSchedule, true, {}, {recordLink(2, analogue, 129, kSchedule)}},
        {"null schedule: reported, still linked",
         analogue,
         GUID_NULL,
         true,
         {{"WexlorManager", 1812}},
         {recordLink(2, analogue, 129, GUID_NULL)}},
        // A new schedule is not a node the package types: no link of type 0.
        {"untyped new node", schedule, kSchedule, false, {{"./ConfigMathod", 248}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BASERT_JournalClear();
        // The package stays open across the cases, because a new one would lose the analogue
        // channel's create record. Each case therefore notes the item count first and erases that
        // many from the front afterwards, which leaves the links of its own call.
        std::list<ConfigItem> all = items();
        const size_t start = all.size();
        EXPECT_EQ(manager.SetRecordSchedule(c.node, c.schedule), c.result);
        EXPECT_EQ(Reports(), c.reports);
        all = items();
        all.erase(all.begin(), std::next(all.begin(), static_cast<long>(start)));
        EXPECT_EQ(LinksOf(all), c.links);
    }
}

TEST_F(ManagerScheduleTest, RecordScheduleOfAStoredNodeReplacesOrRemovesItsLink) {
    struct Case {
        const char* label;
        bool seeded;
        _GUID stored;
        _GUID schedule;
        bool result;
        std::vector<Link> links;
    };
    // kChannel is never added to the created set, so its type and its old schedule come from the
    // node store. Replacing a link takes two items, the delete of the old one before the create of
    // the new one.
    const std::vector<Case> cases = {
        {"replaced",
         true,
         kStoredSchedule,
         kSchedule,
         true,
         {recordLink(3, kChannel, 129, kStoredSchedule), recordLink(2, kChannel, 129, kSchedule)}},
        {"added", true, GUID_NULL, kSchedule, true, {recordLink(2, kChannel, 129, kSchedule)}},
        {"removed by the null schedule",
         true,
         kStoredSchedule,
         GUID_NULL,
         true,
         {recordLink(3, kChannel, 129, kStoredSchedule)}},
        {"not in the tree", false, GUID_NULL, kSchedule, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The store and the package both start empty in each case, so a schedule seeded for one
        // case cannot cause a delete item in the next.
        NODESTORE_Reset();
        manager.End(nullptr);
        manager.Begin();
        if (c.seeded) {
            testsupport::SeedNode(node::kChannel, kChannel, kDevice);
            // When `stored` is null the key stays unset, so there is no old link and the "added"
            // case expects a create item alone.
            if (c.stored != GUID_NULL) NODESTORE_SetGuid(kChannel, nodekeys::kRecordSchedule, c.stored);
        }
        EXPECT_EQ(manager.SetRecordSchedule(kChannel, c.schedule), c.result);
        EXPECT_EQ(LinksOf(items()), c.links);
    }
}

TEST_F(ManagerScheduleTest, TypeSchedulesRouteTheNullScheduleToTheRemoval) {
    testsupport::SeedNode(node::kChannel, kChannel, kDevice);
    // Type 4 has a stored schedule for alarms but none for tasks. Setting the alarm schedule
    // therefore writes a delete and a create, setting the task schedule a create alone.
    NODESTORE_SetAlarmTypeSchedule(kChannel, 4, kStoredSchedule);
    using Setter = bool (CWexlorManager::*)(const _GUID&, const _GUID&, unsigned int);
    struct Case {
        const char* label;
        Setter set;
        u32 itemType;
        _GUID schedule;
        std::vector<std::pair<u16, _GUID>> written;  // op and schedule of each item
    };
    // The store is not reset between these cases. The setters write to the package only, so the
    // second case still finds kStoredSchedule to remove.
    const std::vector<Case> cases = {
        {"alarm type set",
         &CWexlorManager::SetAlarmTypeSchedule,
         540u,
         kSchedule,
         {{3, kStoredSchedule}, {2, kSchedule}}},
        {"alarm type removed",
         &CWexlorManager::SetAlarmTypeSchedule,
         540u,
         GUID_NULL,
         {{3, kStoredSchedule}}},
        {"task type set",
         &CWexlorManager::SetTaskTypeSchedule,
         539u,
         kSchedule,
         {{2, kSchedule}}},
        {"task type removed, none stored",
         &CWexlorManager::SetTaskTypeSchedule,
         539u,
         GUID_NULL,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        manager.End(nullptr);
        manager.Begin();
        // Both setters share one signature, so a member pointer selects the family. The result is
        // true even in the last case, where there is nothing to remove and no item is written.
        EXPECT_TRUE((manager.*c.set)(kChannel, c.schedule, 4));
        std::vector<std::pair<u16, _GUID>> written;
        for (const testsupport::Item& item : testsupport::CopyItems(items())) {
            EXPECT_EQ(item.h.type, c.itemType);
            written.emplace_back(item.h.op, item.record<TypeScheduleLinkRecord>().scheduleGUID);
        }
        EXPECT_EQ(written, c.written);
    }
}

TEST_F(ManagerScheduleTest, CreatesAreRecordedAndCannotBeEditedInTheirPackage) {
    // Both nodes exist only as create records in the open package. The setters and deletes below
    // refuse such nodes, and the unchanged item count shows that the refusals write nothing.
    const _GUID schedule = manager.CreateSchedule("s", nullptr, 0);
    const _GUID rate = manager.CreateTimeSecRate("r", "t");
    EXPECT_TRUE(manager.IsNewNode(schedule));
    EXPECT_TRUE(manager.IsNewNode(rate));
    const size_t created = items().size();
    EXPECT_FALSE(manager.SetScheduleName(schedule, "n"));
    EXPECT_FALSE(manager.SetScheduleTimeSect(schedule, nullptr, 0));
    EXPECT_FALSE(manager.DeleteSchedule(schedule));
    EXPECT_FALSE(manager.ModifyTimeSecRate(rate, "n", "t"));
    EXPECT_FALSE(manager.DeleteTimeSecRate(rate));
    EXPECT_EQ(items().size(), created);
}

}  // namespace

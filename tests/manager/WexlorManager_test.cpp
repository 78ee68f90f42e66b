/*
 * Checks the life of a configuration package in the manager: opening, filling, serializing and
 * closing it, and the set of created nodes kept beside it. Begin opens an empty package, End
 * closes it and clears the set, and the calls between them work on that one package. Leftovers
 * show up as reports, either at the next Begin or when the manager is destroyed. The GB28181
 * settings are separate and outlive a package.
 */
#include "WexlorManager.h"

#include "ConfigMathod.h"
#include "SessionFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using testsupport::MakeGuid;
using testsupport::Reports;

namespace {

using testsupport::ReportList;

class ManagerTest : public testsupport::StoreFixture {
protected:
    CWexlorManager manager;
};

void addItem(CWexlor* pack) {
    // The record is a 16 byte GUID and a 4 byte value, 20 bytes in all. With the 32 byte item
    // header that makes the 32 + 20 used in the length checks.
    struct {
        _GUID guid;
        u32 value;
    } r{MakeGuid(1), 2};
    ConfigMathod::Append(pack, &r, ITEM_TYPE_AREA, ITEM_OP_CREATE);
}

TEST_F(ManagerTest, NoPackageOpen) {
    EXPECT_EQ(manager.CheckPack(), nullptr);
    EXPECT_TRUE(Reports().empty());
    // Given a line number, CheckPack reports it when no package is open; without one it stays
    // silent.
    EXPECT_EQ(manager.CheckPack(1234), nullptr);
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 1234}}));

    // Starts at a value other than 0, so the check below proves that the call resets the length.
    int length = 77;
    EXPECT_EQ(manager.GetConfigData(length), nullptr);
    EXPECT_EQ(length, 0);

    CWexlor out;
    addItem(&out);
    EXPECT_FALSE(manager.GetConfigData(out));
    EXPECT_EQ(out.GetConfigDataLen(), 32 + 20);  // left unchanged

    EXPECT_FALSE(manager.AddNewNode(MakeGuid(1)));
    EXPECT_FALSE(manager.IsNewNode(MakeGuid(1)));
    EXPECT_TRUE(manager.End(nullptr));
}

TEST_F(ManagerTest, BeginTwiceReportsAndLeavesOneEmptyPackage) {
    EXPECT_TRUE(manager.Begin());
    addItem(manager.CheckPack());
    EXPECT_TRUE(manager.AddNewNode(MakeGuid(1)));
    EXPECT_TRUE(manager.Begin());
    // 81 stands for the package that was still open and 82 for the created set that was not empty.
    // Begin goes on in spite of both, and the item added above is gone.
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 81}, {"WexlorManager", 82}}));
    ASSERT_NE(manager.CheckPack(), nullptr);
    EXPECT_EQ(manager.CheckPack()->GetConfigDataLen(), 0);
    EXPECT_TRUE(manager.IsNewNode(MakeGuid(1)));  // Begin does not clear the set
    manager.End(nullptr);
}

TEST_F(ManagerTest, CreatedNodeSet) {
    manager.Begin();
    EXPECT_TRUE(manager.AddNewNode(MakeGuid(1)));
    // A duplicate is no failure: the call still returns true and only adds a report.
    EXPECT_TRUE(manager.AddNewNode(MakeGuid(1)));
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 2513}}));
    EXPECT_FALSE(manager.AddNewNode(GUID_NULL));  // never recorded
    EXPECT_FALSE(manager.IsNewNode(GUID_NULL));
    EXPECT_TRUE(manager.IsNewNode(MakeGuid(1)));
    EXPECT_FALSE(manager.IsNewNode(MakeGuid(2)));

    manager.End(nullptr);
    manager.Begin();
    EXPECT_FALSE(manager.IsNewNode(MakeGuid(1)));
    EXPECT_EQ(Reports().size(), 1u);  // no report 82: End cleared the set
    manager.End(nullptr);
}

TEST_F(ManagerTest, SerializedPackageBelongsToTheHostUntilEnd) {
    manager.Begin();
    int length = -1;
    // An open package without items also gives null and length 0, so a null result does not prove
    // that no package is open.
    EXPECT_EQ(manager.GetConfigData(length), nullptr);
    EXPECT_EQ(length, 0);
    addItem(manager.CheckPack());
    const char* first = manager.GetConfigData(length);
    ASSERT_NE(first, nullptr);
    // The serialized form puts 12 bytes in front of the items, which GetConfigDataLen does not
    // count.
    EXPECT_EQ(length, 12 + 32 + 20);
    const char* second = manager.GetConfigData(length);
    // Each call returns a new buffer with the same bytes. The test frees the second one itself
    // with delete[] and hands the first to End, so that one must not be deleted here.
    EXPECT_NE(first, second);
    EXPECT_EQ(std::memcmp(first, second, length), 0);
    delete[] second;

    CWexlor copy;
    EXPECT_TRUE(manager.GetConfigData(copy));
    EXPECT_EQ(copy.GetConfigDataLen(), 32 + 20);
    EXPECT_TRUE(manager.End(first));
    EXPECT_EQ(manager.CheckPack(), nullptr);
    // The copy keeps its items after End has closed the package they came from.
    EXPECT_EQ(copy.GetConfigDataLen(), 32 + 20);
}

TEST(ManagerUnload, ReportsWhatIsLeftOpen) {
    // This test uses no fixture, so it sets the runtime to quiet and clears the journal itself.
    BASERT_SetQuiet(true);
    struct Case {
        bool open, newNode;
        ReportList reports;
    };
    const Case cases[] = {
        {false, false, {}},
        {true, false, {{"WexlorManager", 65}}},
        {true, true, {{"WexlorManager", 64}, {"WexlorManager", 65}}},
    };
    for (const Case& c : cases) {
        BASERT_JournalClear();
        {
            // The inner block ends the manager's life before Reports() is read, since the reports
            // come from its destructor. With both left over, the created set is reported before
            // the package.
            auto manager = std::make_unique<CWexlorManager>();
            if (c.open) manager->Begin();
            if (c.newNode) manager->AddNewNode(MakeGuid(3));
        }
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(ManagerTest, GB28181SettingsDefaultsAndReplacement) {
    const tagXmlConfig& defaults = manager.GB28181Config();
    EXPECT_EQ(defaults.codeRule.areaCode, "44030500");
    EXPECT_EQ(defaults.codeRule.streetCode, "04");
    EXPECT_EQ(defaults.sipServer.id, "44030500042030900000");
    EXPECT_EQ(defaults.sipServer.id.size(), 20u);
    EXPECT_EQ(defaults.upper.id, "00000000042030000001");
    EXPECT_EQ(defaults.timing.number, 0u);
    EXPECT_EQ(defaults.number1, 3600000u);
    EXPECT_EQ(defaults.number2, 10000u);
    EXPECT_TRUE(defaults.stream.flag);
    EXPECT_FALSE(defaults.noChannelCodes);
    EXPECT_FALSE(defaults.lastFlag);
    EXPECT_EQ(defaults.transport.protocol, "UDP");
    EXPECT_EQ(defaults.charset, "gb2312");

    tagXmlConfig changed;
    changed.codeRule.areaCode = "11010800";
    changed.noChannelCodes = true;
    changed.login.name = "other";
    manager.SetGB28181XML(changed);
    EXPECT_EQ(manager.GB28181Config().codeRule.areaCode, "11010800");
    EXPECT_TRUE(manager.GB28181Config().noChannelCodes);
    EXPECT_EQ(manager.GB28181Config().login.name, "other");
    // A full Begin and End cycle clears the package and the created set but leaves the settings as
    // they were.
    manager.Begin();
    manager.End(nullptr);
    EXPECT_TRUE(manager.GB28181Config().noChannelCodes);  // kept across packages
}

}  // namespace

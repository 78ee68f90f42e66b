#include "EmailMethod.h"

#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

using namespace CEmailMethod;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::Refusal;
using testsupport::SameBytes;
namespace node = testsupport::node;

namespace {

const _GUID kStored = MakeGuid(0xE0, 162);
const _GUID kMissing = MakeGuid(0xE1, 162);

class EmailMethodTest : public testsupport::PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        stored = Patterned<EmailRecord>(kStored);
        testsupport::SeedStored(node::kEmail, stored, "stored");
    }
    EmailRecord stored;
};

TEST_F(EmailMethodTest, CreateWritesTheRecordWithTextLimits) {
    const std::string address(70, 'a'), name(64, 'n'), text(600, 't');
    const _GUID guid = Create(&pack, name.c_str(), address.c_str(), text.c_str(), 0xCAFE);
    ASSERT_NE(guid, GUID_NULL);
    ASSERT_EQ(items().size(), 1u);
    const std::list<ConfigItem> all = items();
    const ConfigItem& item = all.front();
    EXPECT_TRUE(testsupport::IsOneRecord(testsupport::ReadHeader(item.pBuf), 568u, 2,
                                         sizeof(EmailRecord)));
    EmailRecord expected = testsupport::Zeroed<EmailRecord>();
    expected.guid = guid;
    Put(expected.mailAddress, address.c_str());  // 63 characters
    Put(expected.name, name.c_str());            // 63
    Put(expected.mailText, text.c_str());        // 511
    expected.mailValue = 0xCAFE;
    EXPECT_TRUE(SameBytes(RecordAt<EmailRecord>(item), expected));
    EXPECT_EQ(std::string(expected.mailText).size(), 511u);
}

TEST_F(EmailMethodTest, CreateTakesNullTextsAsEmptyAndNeedsAPackage) {
    const _GUID guid = Create(&pack, nullptr, nullptr, nullptr, 3);
    ASSERT_NE(guid, GUID_NULL);
    EmailRecord expected = testsupport::Zeroed<EmailRecord>();
    expected.guid = guid;
    expected.mailValue = 3;
    EXPECT_TRUE(SameBytes(RecordAt<EmailRecord>(items().front()), expected));
    EXPECT_EQ(Create(nullptr, "a", "b", "c", 1), GUID_NULL);
}

TEST_F(EmailMethodTest, ModifyReplacesTheTextsWithTheWholeMask) {
    testsupport::RunNodeTreeSetters<EmailRecord>(
        {568, 660}, kFamily, pack, kStored, stored,
        {{"texts",
          [](CWexlor* p, const _GUID& g) { return Modify(p, g, "ops", std::string(80, 'x').c_str(), ""); },
          [](EmailRecord& r) {
              Put(r.name, "ops");
              Put(r.mailAddress, std::string(80, 'x').c_str());
              Put(r.mailText, "");
          },
          0xFFFFFFFF}});
}

TEST_F(EmailMethodTest, ModifyRefusals) {
    const _GUID fresh = Create(&pack, "new", "n@x", "", 0);
    const testsupport::ReportList notFound = {{"EmailMethod", 105}};
    testsupport::RunRefusals(
        pack,
        {
            {"null name", [](CWexlor* p) { return Modify(p, kStored, nullptr, "a", "t"); }},
            {"null address", [](CWexlor* p) { return Modify(p, kStored, "n", nullptr, "t"); }},
            {"null text", [](CWexlor* p) { return Modify(p, kStored, "n", "a", nullptr); }},
            {"not in the tree", [](CWexlor* p) { return Modify(p, kMissing, "n", "a", "t"); }, notFound},
            {"created in this package", [fresh](CWexlor* p) { return Modify(p, fresh, "n", "a", "t"); },
             notFound},
            {"no package", [](CWexlor*) { return Modify(nullptr, kStored, "n", "a", "t"); }},
        });
}

TEST_F(EmailMethodTest, DeleteWritesTheRecipientsOwnDeleteItem) {
    EXPECT_FALSE(Delete(&pack, kMissing));
    EXPECT_FALSE(Delete(nullptr, kStored));
    EXPECT_TRUE(items().empty());
    ASSERT_TRUE(Delete(&pack, kStored));
    ASSERT_EQ(items().size(), 1u);
    EXPECT_TRUE(testsupport::IsOneRecord(testsupport::ReadHeader(items().front().pBuf), 568u,
                                         3, sizeof(EmailRecord)));
    EXPECT_TRUE(SameBytes(RecordAt<EmailRecord>(items().front()), stored));
}

}  // namespace

// Golden package of e-mail recipients driven directly on a package: creates
// (with texts past their fields), node-tree edits of a stored recipient,
// the refused edit of a new one, and deletes.
#include "GoldenPackage.h"

#include "EmailMethod.h"
#include "TreeBuilder.h"

#include <string>

using testsupport::Lettered;
using testsupport::MakeGuid;
using testsupport::Put;
namespace node = testsupport::node;

namespace {

const _GUID MAIL = {0xE0E0E0E0, 0xA2, 0x7777, {1, 2, 3, 4, 5, 6, 7, 8}};

class EmailGolden : public testsupport::GoldenPackageFixture {
protected:
    void SetUp() override {
        GoldenPackageFixture::SetUp();
        EmailRecord stored = Lettered<EmailRecord>(MAIL);
        Put(stored.name, "night shift");
        testsupport::SeedStored(node::kEmail, stored, "night shift");
    }
};

TEST_F(EmailGolden, Session) {
    const _GUID created = CEmailMethod::Create(&pack, "ops", "ops@example.com", "camera offline", 3);
    EXPECT_NE(CEmailMethod::Create(&pack, nullptr, std::string(80, 'a').c_str(), nullptr, 0), GUID_NULL);
    EXPECT_FALSE(CEmailMethod::Modify(&pack, created, "x", "y", "z"));

    EXPECT_TRUE(CEmailMethod::Modify(&pack, MAIL, "day shift", "day@example.com", "motion"));
    EXPECT_TRUE(CEmailMethod::Modify(&pack, MAIL, "", "", ""));
    EXPECT_TRUE(CEmailMethod::Delete(&pack, MAIL));

    const std::vector<u8> package = testsupport::Serialized(pack);
    EXPECT_GOLDEN_PACKAGE("email", package);
}

}  // namespace

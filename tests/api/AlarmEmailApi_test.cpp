// Alarm-input/output, e-mail, append-info and delete exports through
// libWexlor.so.
#include "WexlorApi.h"

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::MakeGuid;
namespace node = testsupport::node;

const _GUID DEV = MakeGuid(0xD0), CH = MakeGuid(0xC0), MAIL = MakeGuid(0xE1), IN = MakeGuid(0x301),
            OUT = MakeGuid(0x401);

class AlarmEmailApiTest : public testsupport::HostSession {
protected:
    void SetUp() override {
        HostSession::SetUp();
        testsupport::SeedStored(node::kDevice, DEV, testsupport::RecordBytes(DEV, 8976, 0));
        testsupport::SeedStored(node::kChannel, CH, testsupport::RecordBytes(CH, 4604, 0), "ch", DEV);
        testsupport::SeedStored(node::kEmail, MAIL, testsupport::RecordBytes(MAIL, 664, 0));
        testsupport::SeedStored(node::kAlarmIn, IN, testsupport::RecordBytes(IN, 300, 0), "in", DEV);
        testsupport::SeedStored(node::kAlarmOut, OUT, testsupport::RecordBytes(OUT, 300, 0), "out", DEV);
    }
};

// Every export of the suite, with no package open.
const testsupport::NoPackageTable kWithoutAPackage{
    {{"CreateAlarmIn", [] { return WEXLOR_CreateAlarmIn(DEV, 0); }},
     {"CreateAlarmOut", [] { return WEXLOR_CreateAlarmOut(DEV, 0); }},
     {"CreateEmail", [] { return WEXLOR_CreateEmail("a", "b", "c", 1); }}},
    {
        {"SetAlarmInProperty", [] { return WEXLOR_SetAlarmInProperty(IN, true, true); }},
        {"SetAlarmOutHoldingTime", [] { return WEXLOR_SetAlarmOutHoldingTime(OUT, 1); }},
        {"SetSensorName", [] { return WEXLOR_SetSensorName(IN, "a"); }},
        {"SetAlarmOutName", [] { return WEXLOR_SetAlarmOutName(OUT, "a"); }},
        {"SetEmailProperty", [] { return WEXLOR_SetEmailProperty(MAIL, "a", "b", "c"); }},
        {"DeleteEmail", [] { return WEXLOR_DeleteEmail(MAIL); }},
        {"SetNodeAppendInfo", [] { return WEXLOR_SetNodeAppendInfo(DEV, "<a/>"); }},
        {"DeleteDevice", [] { return WEXLOR_DeleteDevice(DEV); }},
        {"DeleteChannel", [] { return WEXLOR_DeleteChannel(CH); }},
        {"DeleteAreaRelation", [] { return WEXLOR_DeleteAreaRelation(GUID_NULL, CH); }},
    }};

TEST_F(AlarmEmailApiTest, NoPackageOpen) {
    WEXLOR_End(nullptr);
    kWithoutAPackage.Expect();
    WEXLOR_Begin();
}

TEST_F(AlarmEmailApiTest, AHostSession) {
    const _GUID mail = WEXLOR_CreateEmail("ops", "ops@example.com", "alarm", 7);
    const _GUID in = WEXLOR_CreateAlarmIn(DEV, 4);
    ASSERT_NE(mail, GUID_NULL);
    ASSERT_NE(in, GUID_NULL);
    EXPECT_TRUE(WEXLOR_SetAlarmInProperty(in, true, false));
    EXPECT_TRUE(WEXLOR_SetEmailProperty(MAIL, "n", "a", "t"));
    EXPECT_TRUE(WEXLOR_SetNodeAppendInfo(DEV, "<a/>"));
    EXPECT_TRUE(WEXLOR_DeleteEmail(MAIL));
    const std::vector<u8> bytes = TakePackage();
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(testsupport::ReadU32(bytes.data() + 4), 5u);  // items
}

}  // namespace

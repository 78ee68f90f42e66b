// The package lifecycle as a host sees it, through libWexlor.so only.
#include "WexlorApi.h"

#include "SessionFixtures.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using testsupport::ReportList;
using testsupport::Reports;

class LifecycleTest : public testsupport::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        host.localServer = _GUID{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
        host.ipChannelFilePath = "/tmp/ipch.xml";
        ASSERT_TRUE(WEXLOR_Initial(&host));
    }
    void TearDown() override {
        WEXLOR_End(nullptr);
        WEXLOR_Quit();
        StoreFixture::TearDown();
    }
    testsupport::FakeHost host;
};

TEST_F(LifecycleTest, EmptyPackageRound) {
    EXPECT_TRUE(WEXLOR_Begin());
    int length = 5;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
    EXPECT_EQ(length, 0);
    CWexlor copy;
    EXPECT_TRUE(WEXLOR_GetConfigData(copy));
    EXPECT_EQ(copy.GetConfigDataLen(), 0);
    EXPECT_TRUE(WEXLOR_End(nullptr));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(LifecycleTest, NoPackageOpen) {
    int length = 5;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
    EXPECT_EQ(length, 0);

    CWexlor out;
    ConfigItem item{new u8[32](), 32};
    reinterpret_cast<ConfigItemHeader*>(item.pBuf)->type = 518u;
    out.AddItem(518u, item);
    EXPECT_FALSE(WEXLOR_GetConfigData(out));
    EXPECT_EQ(out.GetConfigDataLen(), 32);
    EXPECT_TRUE(WEXLOR_End(nullptr));
}

TEST_F(LifecycleTest, SecondBeginReportsAndReplaces) {
    WEXLOR_Begin();
    WEXLOR_Begin();
    EXPECT_EQ(Reports(), (ReportList{{"WexlorManager", 81}}));
    int length = 0;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
}

TEST_F(LifecycleTest, HostRegistration) {
    WEXLOR_Quit();
    EXPECT_TRUE(WEXLOR_Initial(nullptr));
    EXPECT_EQ(Reports(), (ReportList{{"ConfigProperty", 22}}));
    WEXLOR_Quit();
    EXPECT_TRUE(WEXLOR_Initial(&host));
}

TEST_F(LifecycleTest, GB28181SettingsCanBeSetAnyTime) {
    tagXmlConfig config;
    config.noChannelCodes = true;
    WEXLOR_SetGB28181XML(config);  // no package open
    WEXLOR_Begin();
    WEXLOR_SetGB28181XML(tagXmlConfig());
    EXPECT_TRUE(WEXLOR_End(nullptr));
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

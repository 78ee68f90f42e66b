// A manager with a fake host and an open package, over an empty node store.
#ifndef WEXLOR_MANAGER_FIXTURE_H
#define WEXLOR_MANAGER_FIXTURE_H

#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "WexlorManager.h"

#include <gtest/gtest.h>

#include <list>

namespace testsupport {

class ManagerFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        manager.Initial(&host);
        manager.Begin();
    }
    void TearDown() override {
        manager.End(nullptr);
        manager.Quit();
        StoreFixture::TearDown();
    }

    std::list<ConfigItem> items() {
        std::list<ConfigItem> out;
        if (CWexlor* pack = manager.CheckPack()) pack->GetItemList(out);
        return out;
    }

    FakeHost host;
    CWexlorManager manager;
};

}  // namespace testsupport

#endif

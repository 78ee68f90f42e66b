// The fixtures every suite starts from: a quiet runtime with an empty
// report journal over an empty node store, and a host session through the
// exports. Only public and platform headers: the API tests use them too.
#ifndef WEXLOR_SESSION_FIXTURES_H
#define WEXLOR_SESSION_FIXTURES_H

#include "BaseRuntime.h"
#include "NodeStoreSeed.h"
#include "TestSupport.h"
#include "Wexlor.h"
#include "WexlorApi.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Takes the open package's bytes (closing the package) and reads them back
// with the checked loader.
inline std::vector<Item> TakeItems() {
    int length = 0;
    const char* data = WEXLOR_GetConfigData(length);
    CWexlor pack;
    if (length > 0) {
        EXPECT_EQ(pack.LoadConfigData(reinterpret_cast<const u8*>(data), static_cast<size_t>(length)), 0);
    }
    WEXLOR_End(data);
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    return CopyItems(items);
}

// Reports go to the journal only; the journal and the node store are empty
// when a test starts and when it ends.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        BASERT_SetQuiet(true);
        BASERT_JournalClear();
        NODESTORE_Reset();
    }
    void TearDown() override {
        NODESTORE_Reset();
        BASERT_JournalClear();
    }
};

// A host registered through the exports with an open package. Set `host`
// before SetUp for answers it must give from the start.
class HostSession : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        WEXLOR_Initial(&host);
        WEXLOR_Begin();
    }
    void TearDown() override {
        WEXLOR_End(nullptr);
        WEXLOR_Quit();
        StoreFixture::TearDown();
    }

    // The serialized package as the host takes it; closes the package.
    static std::vector<u8> TakePackage() {
        int length = 0;
        const char* data = WEXLOR_GetConfigData(length);
        const u8* bytes = reinterpret_cast<const u8*>(data);
        std::vector<u8> out(bytes, bytes + (length > 0 ? length : 0));
        WEXLOR_End(data);
        return out;
    }

    // The package taken as above, read back with the checked loader.
    static std::vector<Item> TakeItems() { return testsupport::TakeItems(); }

    FakeHost host;
};

// Exports called with no package open, by name: creators answer GUID_NULL,
// the others false; no package is left to take and nothing is reported.
using NamedCreators = std::vector<std::pair<std::string, std::function<_GUID()>>>;
using NamedCalls = std::vector<std::pair<std::string, std::function<bool()>>>;

inline void ExpectNothingWithoutAPackage(const NamedCreators& creators, const NamedCalls& calls) {
    for (const auto& c : creators) EXPECT_EQ(c.second(), GUID_NULL) << c.first;
    for (const auto& c : calls) EXPECT_FALSE(c.second()) << c.first;
    int length = 0;
    EXPECT_EQ(WEXLOR_GetConfigData(length), nullptr);
    EXPECT_TRUE(Reports().empty());
}

// The row names of every no-package table of the program, gathered while
// it loads: a row is named by its export without "WEXLOR_", optionally
// followed by "_", "," or " " and what sets the row apart.
inline std::vector<std::string>& NoPackageRowNames() {
    static std::vector<std::string> names;
    return names;
}

// `rows` (kept at namespace scope), their names (`nameOf(row)`) listed in
// NoPackageRowNames().
template <class Rows, class NameOf>
Rows ListedWithoutAPackage(Rows rows, NameOf nameOf) {
    for (const auto& row : rows) NoPackageRowNames().push_back(nameOf(row));
    return rows;
}

// A no-package table of creators and other calls, listed as it is made.
struct NoPackageTable {
    NoPackageTable(NamedCreators c, NamedCalls k)
        : creators(ListedWithoutAPackage(std::move(c), [](const auto& row) { return row.first; })),
          calls(ListedWithoutAPackage(std::move(k), [](const auto& row) { return row.first; })) {}

    void Expect() const { ExpectNothingWithoutAPackage(creators, calls); }

    NamedCreators creators;
    NamedCalls calls;
};

}  // namespace testsupport

#endif

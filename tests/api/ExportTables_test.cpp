// The no-package tables of the API tests have a row for every export that
// works on the open package: an export added without its row fails here.
#include "ExportList.h"
#include "SessionFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

TEST(ExportTables, EveryExportOnThePackageHasANoPackageRow) {
    const std::map<std::string, std::string> needNoPackage = {
        {"Initial", "registers the host, before any package"},
        {"Quit", "drops the host, after the last package"},
        {"Begin", "opens the package"},
        {"End", "closes the package (Lifecycle_test)"},
        {"GetConfigData", "hands the package out; none: null, 0 (Lifecycle_test)"},
        {"SetGB28181XML", "settings taken with or without a package (Lifecycle_test)"},
    };
    testsupport::ExpectARowForEvery(
        testsupport::NoPackageRowNames(), [](const testsupport::Export&) { return true; }, needNoPackage);
}

}  // namespace

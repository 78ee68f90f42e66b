// The exports of libWexlor.so as the committed export list names them
// (api/libWexlor.symbols, whose path the build gives as
// WEXLOR_EXPORT_LIST), for the tests that check a table of the API tests
// has a row for every export it is about.
#ifndef WEXLOR_EXPORT_LIST_H
#define WEXLOR_EXPORT_LIST_H

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

// One WEXLOR_ export: its name without "WEXLOR_" and its parameter types as
// the list spells them ("char const*", "_GUID const&").
struct Export {
    std::string name;
    std::vector<std::string> params;
};

// The WEXLOR_ lines of the list, one per overload.
inline std::vector<Export> WexlorExports() {
    std::vector<Export> out;
    std::ifstream in(WEXLOR_EXPORT_LIST);
    EXPECT_TRUE(in.good()) << WEXLOR_EXPORT_LIST;
    const std::string prefix = "WEXLOR_";
    for (std::string line; std::getline(in, line);) {
        const size_t open = line.find('(');
        if (line.compare(0, prefix.size(), prefix) != 0 || open == std::string::npos) continue;
        Export e{line.substr(prefix.size(), open - prefix.size()), {}};
        // Parameters split at the commas outside template brackets.
        int depth = 0;
        std::string param;
        for (size_t i = open + 1; i < line.size(); ++i) {
            const char c = line[i];
            if (depth == 0 && (c == ',' || c == ')')) {
                const size_t first = param.find_first_not_of(' ');
                if (first != std::string::npos) e.params.push_back(param.substr(first));
                param.clear();
                if (c == ')') break;
                continue;
            }
            if (c == '<') ++depth;
            if (c == '>') --depth;
            param += c;
        }
        out.push_back(e);
    }
    EXPECT_FALSE(out.empty());
    return out;
}

inline bool TakesText(const Export& e) {
    for (const std::string& p : e.params)
        if (p == "char const*") return true;
    return false;
}

// The export a row stands for: the longest export name that is the row's
// name, or that starts it followed by "_", "," or " " and what sets the
// row apart ("SetDeviceIPPort_new_ip", "CreateAlarmTask, second form").
inline std::string ExportOfRow(const std::string& row, const std::set<std::string>& names) {
    std::string best;
    for (const std::string& name : names) {
        if (row.compare(0, name.size(), name) != 0 || name.size() <= best.size()) continue;
        if (row.size() == name.size() || row[name.size()] == '_' || row[name.size()] == ',' ||
            row[name.size()] == ' ')
            best = name;
    }
    return best;
}

// Checks that every export that `wanted` selects has a row, apart from
// `exempt` (export name: why it has none); each exemption must name an
// export that `wanted` selects and that has no row, and each row an export.
template <class Wanted>
void ExpectARowForEvery(const std::vector<std::string>& rows, Wanted wanted,
                        const std::map<std::string, std::string>& exempt) {
    std::set<std::string> names, selected;
    for (const Export& e : WexlorExports()) {
        names.insert(e.name);
        if (wanted(e)) selected.insert(e.name);
    }
    std::set<std::string> covered;
    for (const std::string& row : rows) {
        const std::string name = ExportOfRow(row, names);
        EXPECT_FALSE(name.empty()) << "row \"" << row << "\" names no export";
        covered.insert(name);
    }
    for (const std::string& name : selected)
        if (covered.count(name) == 0 && exempt.count(name) == 0)
            ADD_FAILURE() << "no row for WEXLOR_" << name;
    for (const auto& [name, why] : exempt) {
        EXPECT_EQ(selected.count(name), 1u)
            << "exempt WEXLOR_" << name << " is not among the exports (" << why << ")";
        EXPECT_EQ(covered.count(name), 0u) << "exempt WEXLOR_" << name << " has a row";
    }
}

}  // namespace testsupport

#endif

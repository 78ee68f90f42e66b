// Helpers of the parking tests: the parking node families of the stand-in
// tree, a language directory of the test's own, a GUID maker that fails,
// and records stated as bytes at offsets.
#ifndef WEXLOR_PMS_TEST_SUPPORT_H
#define WEXLOR_PMS_TEST_SUPPORT_H

#include "Bytes.h"
#include "CommonFile/TempDir.h"
#include "TestSupport.h"
#include "SystemCall.h"
#include "SystemInfo.h"
#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace testsupport {

namespace node {
// The stand-in's marks of the parking nodes (DeviceTree.h).
inline constexpr NodeFamily kVehicleGroup{NodeKind::Tree, 0xAD, 0xAD, 572};
inline constexpr NodeFamily kGateway{NodeKind::Tree, 0xAC, 0xAC, 576};
inline constexpr NodeFamily kConfig{NodeKind::Tree, 0xAE, 0xAE, 0};
inline constexpr NodeFamily kLed{NodeKind::Tree, 754, 754, 549};
}  // namespace node

// The English texts of the parking ids.
inline const char* const kParkingTexts =
    "[text]\n"
    "IDCS_PMS_PARK=Car park\n"
    "IDCS_VEHICLE_GROUP_TEMP=Temporary vehicles\n"
    "IDCS_PMS_VEHICLE_GROUP_FIX=Fixed vehicles\n"
    "IDCS_PMS_GATEWAY=Gateway\n"
    "IDCS_PMS_LANE_IN=Entry lane\n"
    "IDCS_PMS_LANE_OUT=Exit lane\n";

// While alive, the executable seems to lie in a directory of its own,
// beside a "language" directory that holds the English texts when asked
// to (and nothing otherwise).
class LanguageFiles {
public:
    explicit LanguageFiles(bool withTexts = true) {
        EXPECT_FALSE(temp.dir.empty());
        EXPECT_EQ(mkdir(temp.Path("bin").c_str(), 0755), 0);
        EXPECT_EQ(mkdir(temp.Path("bin/language").c_str(), 0755), 0);
        if (withTexts) {
            WriteFile(temp.Path("bin/language/LanguageIndex.ini"),
                      "[info]\nlanguagesSel=0x0409\n[languages]\n0x0409=English (United States)\n");
            WriteFile(temp.Path("bin/language/English (United States).ini"), kParkingTexts);
        }
        executable = temp.Path("bin/host");
        SetExecutablePathForTest(executable.c_str());
    }
    ~LanguageFiles() { SetExecutablePathForTest(nullptr); }
    LanguageFiles(const LanguageFiles&) = delete;
    LanguageFiles& operator=(const LanguageFiles&) = delete;

private:
    TempDir temp;
    std::string executable;
};

// While alive, the GUID makers fail.
class FailingGuids {
public:
    FailingGuids() { SetGuidFailureForTest(true); }
    ~FailingGuids() { SetGuidFailureForTest(false); }
    FailingGuids(const FailingGuids&) = delete;
    FailingGuids& operator=(const FailingGuids&) = delete;
};

inline _GUID GuidAt(const std::vector<u8>& bytes, size_t offset = 0) {
    _GUID guid = GUID_NULL;
    if (bytes.size() >= offset + sizeof(guid)) std::memcpy(&guid, bytes.data() + offset, sizeof(guid));
    return guid;
}

// Header fields of an item as one value.
struct Head {
    u32 type;
    u16 op;
    u16 count;
    u32 recordSize;
    u32 dataLen;
    _GUID guid = GUID_NULL;
    bool operator==(const Head& o) const {
        return type == o.type && op == o.op && count == o.count && recordSize == o.recordSize &&
               dataLen == o.dataLen && guid == o.guid;
    }
};

inline void PrintTo(const Head& h, std::ostream* os) {
    *os << "{" << h.type << " op" << h.op << " x" << h.count << " " << h.recordSize << "/" << h.dataLen
        << "}";
}

// One record of `size` bytes as item `type` with `op`, null header GUID.
inline Head One(u32 type, u16 op, u32 size) { return {type, op, 1, size, size, GUID_NULL}; }

inline std::vector<Head> HeadsOf(const std::vector<Item>& items) {
    std::vector<Head> out;
    for (const Item& item : items)
        out.push_back({item.h.type, item.h.op, item.h.count, item.h.recordSize, item.h.dataLen, item.h.guid});
    return out;
}

}  // namespace testsupport

#endif

// Golden packages: a serialized package as readable text, compared with
// the committed text beside the test (tests/golden/NAME.hex) or, with
// WEXLOR_UPDATE_GOLDEN=1 in the environment, written there; and the
// deterministic GUID makers the golden scripts run under.
//
// Each family's session calls every node-tree setter once on a stored node
// and every in-package setter once on a new node. A session grows by calls
// that append items only (new nodes after the last GUID the session made),
// so that a re-recorded package keeps every item it held, in order.
#ifndef WEXLOR_GOLDEN_PACKAGE_H
#define WEXLOR_GOLDEN_PACKAGE_H

#include "DeviceMathod.h"
#include "GuidString.h"
#include "NodeStoreSeed.h"
#include "RecordTestSupport.h"
#include "SessionFixtures.h"
#include "SystemCall.h"
#include "TestSupport.h"
#include "WexlorApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// While alive, the GUID makers read a fixed clock and counter-based random
// bytes: the n-th fill (from 1) is zero bytes ending in n, big-endian.
// Restores the wall clock and the kernel source, and forgets the last
// stamp, when it goes out of scope.
class DeterministicGuids {
public:
    static constexpr u64 kClockMs = 1700000000123ULL;  // 2023-11-14 22:13:20.123 UTC

    DeterministicGuids() {
        s_fills = 0;
        ResetGuidClockForTest();
        SetGuidClockForTest(&Clock);
        SetGuidRandomForTest(&Fill);
    }
    ~DeterministicGuids() {
        SetGuidRandomForTest(nullptr);
        SetGuidClockForTest(nullptr);
        ResetGuidClockForTest();
    }
    DeterministicGuids(const DeterministicGuids&) = delete;
    DeterministicGuids& operator=(const DeterministicGuids&) = delete;

private:
    static u64 Clock() { return kClockMs; }
    static void Fill(u8* bytes, size_t count) {
        std::memset(bytes, 0, count);
        u64 n = ++s_fills;
        for (size_t i = count; i > 0 && n != 0; --i, n >>= 8) bytes[i - 1] = static_cast<u8>(n);
    }
    static inline u64 s_fills = 0;
};

// Payload bytes as `hexdump -C` shows them: offset, 16 bytes, printable
// text; a run of lines equal to the one before is shown as one "*"; the
// last line is the length.
inline void HexDump(std::ostream& os, const u8* data, size_t length) {
    char line[96];
    bool folding = false;
    for (size_t at = 0; at < length; at += 16) {
        const size_t n = std::min<size_t>(16, length - at);
        if (at >= 16 && n == 16 && std::memcmp(data + at, data + at - 16, 16) == 0) {
            if (!folding) os << "*\n";
            folding = true;
            continue;
        }
        folding = false;
        int used = std::snprintf(line, sizeof(line), "%08zx ", at);
        for (size_t i = 0; i < 16; ++i) {
            if (i == 8) line[used++] = ' ';
            if (i < n)
                used += std::snprintf(line + used, sizeof(line) - used, " %02x", data[at + i]);
            else
                used += std::snprintf(line + used, sizeof(line) - used, "   ");
        }
        os << line << "  |";
        for (size_t i = 0; i < n; ++i) {
            const u8 c = data[at + i];
            os << (c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '.');
        }
        os << "|\n";
    }
    std::snprintf(line, sizeof(line), "%08zx\n", length);
    os << line;
}

// A serialized package (u32 12, u32 item count, u32 3, the item headers,
// the payloads) as text: the head, then per item a line with its decoded
// header and its payload as a hex dump. A buffer that does not hold what
// its head and headers say ends in a line saying so.
inline std::string PackageText(const u8* data, size_t length) {
    std::ostringstream os;
    if (data == nullptr || length == 0) return "empty package\n";
    if (length < 12) {
        os << "short package head: " << length << " bytes\n";
        return os.str();
    }
    const u32 count = ReadU32(data + 4);
    os << "package head " << ReadU32(data) << ", " << count << " items, " << ReadU32(data + 8) << "\n";
    if ((length - 12) / 32 < count) {
        os << "headers past the end: " << length << " bytes\n";
        return os.str();
    }
    size_t payload = 12 + size_t{count} * 32;
    for (u32 i = 0; i < count; ++i) {
        const ConfigItemHeader h = ReadHeader(data + 12 + size_t{i} * 32);
        os << "\nitem " << i + 1 << ": type " << h.type << " op " << h.op << " count " << h.count
           << " recordSize " << h.recordSize << " dataLen " << h.dataLen << " guid " << GUIDToString(h.guid)
           << "\n";
        if (length - payload < h.dataLen) {
            os << "payload past the end: " << length << " bytes\n";
            return os.str();
        }
        HexDump(os, data + payload, h.dataLen);
        payload += h.dataLen;
    }
    if (payload != length) os << "\n" << length - payload << " bytes after the last payload\n";
    return os.str();
}

// The same of a whole byte container (read once).
template <class Bytes>
std::string PackageText(const Bytes& bytes) {
    return PackageText(bytes.data(), bytes.size());
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream is(text);
    for (std::string line; std::getline(is, line);) out.push_back(line);
    return out;
}

// Compares `actual` with the file at `path`, failing with the first
// differing lines and their numbers; writes the file instead when
// WEXLOR_UPDATE_GOLDEN is set to anything but "" or "0".
inline void CheckGolden(const std::string& path, const std::string& actual) {
    const char* update = std::getenv("WEXLOR_UPDATE_GOLDEN");
    if (update != nullptr && update[0] != '\0' && std::strcmp(update, "0") != 0) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        out.close();
        ASSERT_TRUE(out.good()) << "cannot write " << path;
        std::printf("wrote %s\n", path.c_str());
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "no golden file " << path
                           << " (WEXLOR_UPDATE_GOLDEN=1 writes it; see the README)";
    std::ostringstream committed;
    committed << in.rdbuf();
    if (committed.str() == actual) return;

    const std::vector<std::string> want = Lines(committed.str()), got = Lines(actual);
    std::ostringstream diff;
    size_t shown = 0;
    for (size_t i = 0; i < std::max(want.size(), got.size()) && shown < 8; ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w != nullptr && g != nullptr && *w == *g) continue;
        diff << "line " << i + 1 << "\n  golden:  " << (w ? *w : "(end of file)")
             << "\n  package: " << (g ? *g : "(end of text)") << "\n";
        ++shown;
    }
    ADD_FAILURE() << "package differs from " << path << " (" << want.size() << " lines golden, " << got.size()
                  << " lines now); first differences:\n"
                  << diff.str();
}

// tests/golden/NAME.hex beside the calling test source.
inline std::string GoldenPath(const char* testFile, const char* name) {
    std::string dir(testFile);
    dir.erase(dir.find_last_of('/') == std::string::npos ? 0 : dir.find_last_of('/'));
    return (dir.empty() ? std::string(".") : dir) + "/" + name + ".hex";
}

// A stored record for the node tree: `guid` first, then "abcd...p" in
// every 16-byte line, so that the bytes a modify item keeps from the tree
// show in its dump and fold.
template <class Record>
Record Lettered(const _GUID& guid) {
    Record r;
    u8* bytes = reinterpret_cast<u8*>(&r);
    for (size_t i = 0; i < sizeof(r); ++i) bytes[i] = static_cast<u8>('a' + i % 16);
    std::memcpy(&r, &guid, sizeof(guid));
    return r;
}

// While alive, default names count from 1 (g_defaultNameCounter), whatever
// the tests before used; the counter is restored afterwards.
class DefaultNamesFromOne {
public:
    DefaultNamesFromOne() : m_saved(g_defaultNameCounter) { g_defaultNameCounter = 1; }
    ~DefaultNamesFromOne() { g_defaultNameCounter = m_saved; }
    DefaultNamesFromOne(const DefaultNamesFromOne&) = delete;
    DefaultNamesFromOne& operator=(const DefaultNamesFromOne&) = delete;

private:
    u32 m_saved;
};

// A host session through the exports with deterministic GUIDs.
class GoldenHostSession : public HostSession {
protected:
    DeterministicGuids guids;
};

// Builders driven on a package directly, with deterministic GUIDs.
class GoldenPackageFixture : public PackageFixture {
protected:
    DeterministicGuids guids;
};

}  // namespace testsupport

// Checks a serialized package (a byte vector) against tests/golden/NAME.hex.
#define EXPECT_GOLDEN_PACKAGE(name, bytes)                                                                   \
    ::testsupport::CheckGolden(::testsupport::GoldenPath(__FILE__, name),                                    \
                               ::testsupport::PackageText(bytes))

#endif

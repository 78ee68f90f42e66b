// Small helpers shared by the test suites.
#ifndef WEXLOR_TEST_SUPPORT_H
#define WEXLOR_TEST_SUPPORT_H

#include "BaseRuntime.h"
#include "ConfigItem.h"
#include "WexlorInfoHelp.h"
#include "WexlorTypes.h"

#include <gtest/gtest.h>

#include <list>
#include <ostream>

#include <sys/time.h>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Seconds since 1970 from the clock the library reads (gettimeofday);
// time(nullptr) may lag it by a tick at a second's boundary.
inline time_t WallSeconds() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec;
}

// Pins the process time zone to a POSIX TZ string; the old one comes back
// when the object goes.
class ScopedTz {
public:
    ScopedTz() {
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        if (m_hadTz) m_oldTz = tz;
    }
    explicit ScopedTz(const char* tz) : ScopedTz() { Use(tz); }
    ~ScopedTz() {
        if (m_hadTz)
            setenv("TZ", m_oldTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

    static void Use(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
};

inline u32 ReadU32(const void* p) {
    u32 v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

inline ConfigItemHeader ReadHeader(const void* p) {
    ConfigItemHeader h;
    std::memcpy(&h, p, sizeof(h));
    return h;
}

inline _GUID MakeGuid(u32 d1, u16 d2 = 0, u16 d3 = 0, u8 last = 0) {
    _GUID g{d1, d2, d3, {0, 0, 0, 0, 0, 0, 0, last}};
    return g;
}

// (file, line) of assertion reports.
using ReportList = std::vector<std::pair<std::string, int>>;

// Every assertion report in the runtime journal.
inline ReportList Reports() {
    ReportList out;
    for (const BaseRtRecord& r : BASERT_JournalRecords())
        if (r.call == BaseRtCall::Abnormal) out.emplace_back(r.file, r.line);
    return out;
}

// A record of `size` bytes whose first 16 bytes are `guid` and whose other
// bytes are `fill`.
inline std::vector<u8> RecordBytes(const _GUID& guid, size_t size, u8 fill = 0xAB) {
    std::vector<u8> bytes(size, fill);
    std::memcpy(bytes.data(), &guid, sizeof(guid) < size ? sizeof(guid) : size);
    return bytes;
}

// A host whose answers tests set. The system type may change after the
// first answer (`laterSystemType`), to show which answer the library reads.
class FakeHost : public CWexlorInfoHelp {
public:
    u32 systemType = 0x1201;
    bool changesAfterFirst = false;
    u32 laterSystemType = 0;
    bool flag = false;
    _GUID localServer = GUID_NULL;
    const char* ipChannelFilePath = nullptr;  // null: the host has none

    int systemTypeCalls = 0;
    u32 seenPathSize = 0;

    u32 GetSystemType() override {
        ++systemTypeCalls;
        return changesAfterFirst && systemTypeCalls > 1 ? laterSystemType : systemType;
    }
    bool QueryFlag() override { return flag; }
    _GUID GetLocalServerGUID() override { return localServer; }
    bool GetIPChannelFilePath(char* buffer, u32 size) override {
        seenPathSize = size;
        if (ipChannelFilePath == nullptr) return false;
        std::strcpy(buffer, ipChannelFilePath);
        return true;
    }
};

// A header of one item holding one record of `recordSize` bytes of `type`
// with `op`, and no GUID.
inline ::testing::AssertionResult IsOneRecord(const ConfigItemHeader& h, u32 type, u16 op, u32 recordSize) {
    if (h.type == type && h.count == 1 && h.op == op && h.recordSize == recordSize &&
        h.dataLen == recordSize && h.guid == GUID_NULL)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "type " << h.type << " count " << h.count << " op " << h.op << " recordSize " << h.recordSize
           << " dataLen " << h.dataLen << " guid " << std::hex << h.guid.Data1 << std::dec;
}

// The items of a serialized or open package as (type, op) pairs.
struct ItemKey {
    u32 type;
    u16 op;
    bool operator==(const ItemKey& o) const { return type == o.type && op == o.op; }
};

inline void PrintTo(const ItemKey& k, std::ostream* os) { *os << "{" << k.type << " op" << k.op << "}"; }

inline std::vector<ItemKey> ItemKeys(const std::list<ConfigItem>& items) {
    std::vector<ItemKey> out;
    for (const ConfigItem& item : items) {
        ConfigItemHeader h = ReadHeader(item.pBuf);
        out.push_back({h.type, h.op});
    }
    return out;
}

// An item copied out of a package: its header and its payload.
struct Item {
    ConfigItemHeader h;
    std::vector<u8> data;

    // The i-th record of the payload.
    template <class Record>
    Record record(size_t i = 0) const {
        Record r;
        std::memcpy(&r, data.data() + i * sizeof(Record), sizeof(Record));
        return r;
    }
    // A value, or a NUL-terminated text, at a payload offset.
    template <class T>
    T at(size_t offset) const {
        T v;
        std::memcpy(&v, data.data() + offset, sizeof(T));
        return v;
    }
    std::string textAt(size_t offset) const { return reinterpret_cast<const char*>(data.data() + offset); }
};

inline std::vector<Item> CopyItems(const std::list<ConfigItem>& items) {
    std::vector<Item> out;
    for (const ConfigItem& item : items)
        out.push_back({ReadHeader(item.pBuf),
                       std::vector<u8>(item.pBuf + sizeof(ConfigItemHeader), item.pBuf + item.nLen)});
    return out;
}

}  // namespace testsupport

#endif

// Helpers of the record-builder tests: a fixture with an empty package and
// node store, byte-exact record comparison, link items as values, items as
// (type, op, first GUID of the record) to pin delete sequences, the record
// of a package's one item, and the serialized package.
#ifndef WEXLOR_RECORD_TEST_SUPPORT_H
#define WEXLOR_RECORD_TEST_SUPPORT_H

#include "NodeRelationMathod.h"
#include "NodeStoreSeed.h"
#include "SessionFixtures.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "Wexlor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <list>
#include <ostream>
#include <utility>
#include <vector>

namespace testsupport {

// A record with every byte non-zero (so a stray write or a lost byte shows)
// and `guid` first.
template <class Record>
Record Patterned(const _GUID& guid) {
    Record r;
    u8* bytes = reinterpret_cast<u8*>(&r);
    for (size_t i = 0; i < sizeof(r); ++i) bytes[i] = static_cast<u8>(i % 251 + 1);
    std::memcpy(&r, &guid, sizeof(guid));
    return r;
}

template <class Record>
Record Zeroed() {
    Record r;
    std::memset(&r, 0, sizeof(r));
    return r;
}

// A text field as a builder leaves it: zeroed, then the text cut to N - 1
// characters.
template <size_t N>
void Put(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

template <class Record>
::testing::AssertionResult SameBytes(const Record& actual, const Record& expected) {
    const u8* a = reinterpret_cast<const u8*>(&actual);
    const u8* e = reinterpret_cast<const u8*>(&expected);
    for (size_t i = 0; i < sizeof(Record); ++i)
        if (a[i] != e[i])
            return ::testing::AssertionFailure()
                   << "first difference at +" << i << ": " << int(a[i]) << " != " << int(e[i]);
    return ::testing::AssertionSuccess();
}

// A 40-byte link item: header type, op and GUID, and the link itself.
struct Link {
    u32 type;
    u16 op;
    _GUID first;
    u32 firstType;
    _GUID second;
    u32 secondType;
    _GUID header = GUID_NULL;
};

inline bool operator==(const Link& a, const Link& b) {
    return a.type == b.type && a.op == b.op && a.first == b.first && a.firstType == b.firstType &&
           a.second == b.second && a.secondType == b.secondType && a.header == b.header;
}

inline void PrintTo(const Link& l, std::ostream* os) {
    *os << "{" << l.type << " op" << l.op << " " << std::hex << l.first.Data1 << ":" << std::dec
        << l.firstType << " -> " << std::hex << l.second.Data1 << ":" << std::dec << l.secondType << " hdr "
        << std::hex << l.header.Data1 << std::dec << "}";
}

// The package's items as links (other records leave the link fields null).
inline std::vector<Link> LinksOf(const std::list<ConfigItem>& items) {
    std::vector<Link> out;
    for (const ConfigItem& item : items) {
        const ConfigItemHeader h = ReadHeader(item.pBuf);
        Link l{h.type, h.op, GUID_NULL, 0, GUID_NULL, 0, h.guid};
        if (h.recordSize == sizeof(NodeLinkRecord)) {
            NodeLinkRecord r;
            std::memcpy(&r, item.pBuf + 32, sizeof(r));
            l.first = r.firstGUID;
            l.firstType = r.firstType;
            l.second = r.secondGUID;
            l.secondType = r.secondType;
        }
        out.push_back(l);
    }
    return out;
}

// One item as type, op and the first 16 bytes of its first record.
struct Written {
    u32 type;
    u16 op;
    _GUID first;
    bool operator==(const Written& o) const { return type == o.type && op == o.op && first == o.first; }
};

inline void PrintTo(const Written& w, std::ostream* os) {
    *os << "{" << w.type << " op" << w.op << " " << std::hex << w.first.Data1 << std::dec << "}";
}

inline std::vector<Written> WrittenOf(const std::list<ConfigItem>& items) {
    std::vector<Written> out;
    for (const ConfigItem& item : items) {
        const ConfigItemHeader h = ReadHeader(item.pBuf);
        Written w{h.type, h.op, GUID_NULL};
        if (h.dataLen >= sizeof(_GUID)) std::memcpy(&w.first, item.pBuf + 32, sizeof(w.first));
        out.push_back(w);
    }
    return out;
}

// The record of the one item of `items`, whose header must be that of one
// record of the family with `op` and no header GUID; zeros when there is
// no item.
template <class Record>
Record OnlyRecord(const std::list<ConfigItem>& items, u16 op) {
    Record r = Zeroed<Record>();
    EXPECT_EQ(items.size(), 1u);
    if (items.empty()) return r;
    const ConfigItemHeader h = ReadHeader(items.front().pBuf);
    EXPECT_EQ(h.type, RecordTraits<Record>::kItemType);
    EXPECT_EQ(h.op, op);
    EXPECT_EQ(h.count, 1);
    EXPECT_EQ(h.recordSize, sizeof(Record));
    EXPECT_EQ(h.dataLen, sizeof(Record));
    EXPECT_EQ(h.guid, GUID_NULL);
    std::memcpy(&r, items.front().pBuf + 32, sizeof(r));
    return r;
}

// The package as GetConfigData serializes it (empty for an empty package).
inline std::vector<u8> Serialized(CWexlor& pack) {
    u8* data = nullptr;
    const i32 length = pack.GetConfigData(data);
    std::vector<u8> out(data, data + (length > 0 ? length : 0));
    pack.ReleaseBuffer(data);
    return out;
}

// A node's one stored link (a user's schedule, a group's source area):
// the link items {node, nodeType, target, targetType} of `itemType` that
// calls on `node` write, and how a case seeds the node.
struct StoredLink {
    u32 itemType;
    _GUID node;
    u32 nodeType;
    u32 targetType;
    void (*seed)();          // the node without its link attributes
    const char* acceptsKey;  // whether the node takes such a link
    const char* storedKey;   // the link it holds
};

// One call: whether the node is in the tree, takes the link and holds one
// (GUID_NULL: none); the call's result and the op and target of each link
// item it writes.
struct StoredLinkCase {
    const char* label;
    bool nodeExists;
    bool accepts;
    _GUID stored;
    std::function<bool(CWexlor*)> call;
    bool result;
    std::vector<std::pair<u16, _GUID>> links;
};

// Each case on an empty store and package.
inline void RunStoredLinkCases(CWexlor& pack, const StoredLink& link,
                               const std::vector<StoredLinkCase>& cases) {
    for (const StoredLinkCase& c : cases) {
        SCOPED_TRACE(c.label);
        NODESTORE_Reset();
        pack.Clear();
        if (c.nodeExists) {
            link.seed();
            NODESTORE_SetNumber(link.node, link.acceptsKey, c.accepts ? 1 : 0);
            if (c.stored != GUID_NULL) NODESTORE_SetGuid(link.node, link.storedKey, c.stored);
        }
        EXPECT_EQ(c.call(&pack), c.result);
        std::list<ConfigItem> items;
        pack.GetItemList(items);
        std::vector<Link> expected;
        for (const auto& [op, target] : c.links)
            expected.push_back({link.itemType, op, link.node, link.nodeType, target, link.targetType});
        EXPECT_EQ(LinksOf(items), expected);
        for (const ConfigItem& item : items) EXPECT_EQ(ReadHeader(item.pBuf).count, 1);
    }
}

inline std::vector<Item> ItemsOf(CWexlor& pack) {
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    return CopyItems(items);
}

// An empty package, node store and report journal for each test.
class PackageFixture : public StoreFixture {
protected:
    std::list<ConfigItem> items() {
        std::list<ConfigItem> out;
        pack.GetItemList(out);
        return out;
    }

    std::vector<Link> links() { return LinksOf(items()); }

    // The first record of an item.
    template <class Record>
    static Record RecordAt(const ConfigItem& item) {
        Record r;
        std::memcpy(&r, item.pBuf + 32, sizeof(r));
        return r;
    }

    CWexlor pack;
};

}  // namespace testsupport

#endif

// Tables of setter cases and their runners, for every family built on
// ConfigMathod::Family: node-tree setters (the stored record with one
// change, as one modify item), in-package setters (the create record edited
// in place) and refusals (false, the package unchanged).
#ifndef WEXLOR_SETTER_CASES_H
#define WEXLOR_SETTER_CASES_H

#include "ConfigMathod.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace testsupport {

using Setter = std::function<bool(CWexlor*, const _GUID&)>;

// One setter call and the change it makes to the record.
template <class Record>
struct SetterCase {
    const char* what;
    Setter set;
    std::function<void(Record&)> edit;
    u32 mask = 0;  // node-tree setters of a family whose records carry a mask
};

// A setter whose node-tree and in-package variants make the same change.
template <class Record>
struct SetterPair {
    const char* what;
    Setter tree;
    Setter inPack;
    std::function<void(Record&)> edit;
    u32 mask = 0;
};

enum class Variant { NodeTree, InPack };

// One variant of each pair, as setter cases.
template <class Record>
std::vector<SetterCase<Record>> VariantOf(const std::vector<SetterPair<Record>>& pairs, Variant variant) {
    std::vector<SetterCase<Record>> out;
    for (const SetterPair<Record>& p : pairs)
        out.push_back({p.what, variant == Variant::NodeTree ? p.tree : p.inPack, p.edit, p.mask});
    return out;
}

// A call that must be refused, and what it reports.
struct Refusal {
    std::string what;
    std::function<bool(CWexlor*)> call;
    ReportList reports = {};
};

// A family's modify items as numbers: their item type and the offset of
// the record's field mask (none: the records carry no mask).
struct ModifyItem {
    u32 type;
    size_t maskAt = ConfigMathod::kNoMask;
};

// The package holds one item: a modify item (op 4) of `type` holding
// `expected`.
template <class Record>
void ExpectOneModifyItem(u32 type, CWexlor& pack, const Record& expected) {
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    ASSERT_EQ(items.size(), 1u);
    const ConfigItem& item = items.front();
    const ConfigItemHeader h = ReadHeader(item.pBuf);
    EXPECT_TRUE(IsOneRecord(h, type, 4, sizeof(Record)));
    Record written;
    std::memcpy(&written, item.pBuf + sizeof(ConfigItemHeader), sizeof(written));
    EXPECT_TRUE(SameBytes(written, expected));
}

// Node-tree setters on the node of `guid`, whose stored record is `stored`:
// each alone on an empty package appends one modify item of `item.type`
// holding the stored record with the case's change and, where the records
// carry one, the case's mask at `item.maskAt`. Nothing is reported.
template <class Record, class Iterator>
void RunNodeTreeSetters(const ModifyItem& item, const ConfigMathod::Family<Record, Iterator>& family,
                        CWexlor& pack, const _GUID& guid, const Record& stored,
                        const std::vector<SetterCase<Record>>& cases) {
    EXPECT_EQ(family.maskOffset, item.maskAt) << "offset of the field mask";
    for (const SetterCase<Record>& c : cases) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        ASSERT_TRUE(c.set(&pack, guid));
        Record expected = stored;
        c.edit(expected);
        if (item.maskAt != ConfigMathod::kNoMask)
            std::memcpy(reinterpret_cast<u8*>(&expected) + item.maskAt, &c.mask, sizeof(c.mask));
        ExpectOneModifyItem(item.type, pack, expected);
    }
    EXPECT_TRUE(Reports().empty());
}

// In-package setters on the record of `guid` in the package, set to
// `before` for each case: the record is edited in place by the case's
// change, its item keeps its op and no item is appended. Nothing is
// reported.
template <class Record, class Iterator>
void RunInPackSetters(const ConfigMathod::Family<Record, Iterator>& family, CWexlor& pack, const _GUID& guid,
                      const Record& given, const std::vector<SetterCase<Record>>& cases) {
    const Record before = given;  // a copy: `given` may be the record the setters edit
    Record* inPack = family.FindInPack(&pack, guid);
    ASSERT_NE(inPack, nullptr);
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    const ConfigItem* holder = nullptr;
    for (const ConfigItem& item : items)
        if (item.pBuf + sizeof(ConfigItemHeader) == reinterpret_cast<u8*>(inPack)) holder = &item;
    ASSERT_NE(holder, nullptr) << "the record found is not the first record of an item";
    const u16 op = ReadHeader(holder->pBuf).op;
    for (const SetterCase<Record>& c : cases) {
        SCOPED_TRACE(c.what);
        *inPack = before;
        ASSERT_TRUE(c.set(&pack, guid));
        std::list<ConfigItem> now;
        pack.GetItemList(now);
        EXPECT_EQ(now.size(), items.size());
        EXPECT_EQ(ReadHeader(holder->pBuf).op, op);
        Record expected = before;
        c.edit(expected);
        EXPECT_TRUE(SameBytes(*inPack, expected));
    }
    EXPECT_TRUE(Reports().empty());
}

// Each call refused: false, the package byte for byte as before, and the
// call's own reports.
inline void RunRefusals(CWexlor& pack, const std::vector<Refusal>& refusals) {
    const std::vector<u8> before = Serialized(pack);
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        BASERT_JournalClear();
        EXPECT_FALSE(r.call(&pack));
        EXPECT_EQ(Serialized(pack), before);
        EXPECT_EQ(Reports(), r.reports);
    }
    BASERT_JournalClear();
}

// The setters of `cases` on a node whose record they do not find
// (`missing`, reporting `notFound`), and without a package on the node
// whose record they would find (`present`).
template <class Record>
std::vector<Refusal> WithoutRecord(const std::vector<SetterCase<Record>>& cases, const _GUID& missing,
                                   const _GUID& present, const ReportList& notFound = {}) {
    std::vector<Refusal> out;
    for (const SetterCase<Record>& c : cases) {
        const Setter set = c.set;
        out.push_back({std::string(c.what) + ", no record",
                       [set, missing](CWexlor* p) { return set(p, missing); }, notFound});
        out.push_back({std::string(c.what) + ", no package",
                       [set, present](CWexlor*) { return set(nullptr, present); }});
    }
    return out;
}

// The setters of `cases` on `guid` (a node whose record they must not
// find: one only created in the open package, one of another family),
// each refused with `reports`.
template <class Record>
std::vector<Refusal> RefusedOn(const std::vector<SetterCase<Record>>& cases, const _GUID& guid,
                               const char* where, const ReportList& reports = {}) {
    std::vector<Refusal> out;
    for (const SetterCase<Record>& c : cases) {
        const Setter set = c.set;
        out.push_back(
            {std::string(c.what) + ", " + where, [set, guid](CWexlor* p) { return set(p, guid); }, reports});
    }
    return out;
}

}  // namespace testsupport

#endif

// Vehicle groups, vehicles, charge and period rules and LED screens: the
// host's records wrapped into items, the new GUIDs of the adds, the mask
// rule of every save, the GUID-only deletes and the LED links.
#include "PmsMathod.h"

#include "PmsTestSupport.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

using namespace testsupport;
namespace W = WEXLOR_DEFINE;

namespace {

const _GUID GIVEN = MakeGuid(0x9001), LED = MakeGuid(0x1ED1), OLD = MakeGuid(0x5E01), NEW = MakeGuid(0x5E02);
// The largest size_t, which no record offset can reach; 0 would not do, being a valid offset.
constexpr size_t kNoMask = static_cast<size_t>(-1);

// The record as bytes: every byte non-zero, `guid` first, `mask` at
// `maskOffset`.
std::vector<u8> Pattern(size_t size, const _GUID& guid, size_t maskOffset = kNoMask, u32 mask = 0) {
    Bytes b(size);
    // Values run from 1 to 251 and start again at byte 251. As 251 is odd, bytes that lie 256
    // apart differ, so a block copied from the wrong place is noticed. GUID and mask are written
    // afterwards because this loop would overwrite them.
    for (size_t i = 0; i < size; ++i) b.Data()[i] = static_cast<u8>(i % 251 + 1);
    b.Put(0, guid);
    if (maskOffset != kNoMask) b.Put(maskOffset, mask);
    return b.Get();
}

// A builder over the caller's record, given as bytes that it may change.
using OnBytes = std::function<_GUID(CWexlor*, std::vector<u8>&)>;

// Adapts a builder that takes a record pointer: its bool result becomes
// the record's GUID (null for false).
template <class Record, class Result>
OnBytes Over(Result (*builder)(CWexlor*, Record*)) {
    // Working on bytes lets one table hold builders of different record types. The vector must
    // have at least sizeof(record) bytes, so the size in each table row has to fit its type.
    return [builder](CWexlor* pack, std::vector<u8>& bytes) {
        // A builder that takes a pointer to const makes Record const, and such a local could not
        // be filled by memcpy.
        std::remove_const_t<Record> record;
        std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof(record));
        const Result result = builder(pack, &record);
        // Has to come before the result is formed: for a bool builder the GUID is read from these
        // bytes, and the tests look at them for changes to the caller's record.
        std::memcpy(bytes.data(), static_cast<const void*>(&record), sizeof(record));
        // With a plain if, both returns would take part in deducing the lambda's return type, and
        // for a bool builder they would disagree.
        if constexpr (std::is_same_v<Result, bool>)
            return result ? GuidAt(bytes) : GUID_NULL;
        else
            return result;
    };
}

class PmsRecordTest : public PackageFixture {
protected:
    std::vector<Item> all() { return ItemsOf(pack); }
};

struct AddCase {
    const char* label;
    u32 type;
    u32 size;
    // Returns the new GUID, or null when the builder reports failure.
    OnBytes add;
};

TEST_F(PmsRecordTest, AddsGiveTheCallersRecordANewGuidAndAppendItsCopy) {
    // Builders that return a GUID and builders that return bool stand side by side here; Over
    // gives both the same form.
    const AddCase cases[] = {
        {"vehicle group", 572, 1080, Over(&PmsMathod::AddVehicleGroup)},
        {"device vehicle group", 583, 344, Over(&PmsMathod::AddVehicleDevGroup)},
        {"vehicle", 571, 988, Over(&PmsMathod::AddVehicle)},
        {"temporary charge rule", 580, 4720, Over(&PmsMathod::AddTempChargeRule)},
        {"period rule", 545, 352, Over(&PmsMathod::AddBagPeriodRule)},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        std::vector<u8> record = Pattern(c.size, GIVEN);  // a GUID already set is replaced
        const _GUID guid = c.add(&pack, record);
        EXPECT_NE(guid, GUID_NULL);
        EXPECT_NE(guid, GIVEN);
        // Apart from the GUID, the caller's record must keep each byte of its pattern.
        EXPECT_EQ(record, Pattern(c.size, guid));
        const std::vector<Item> items = all();
        ASSERT_EQ(HeadsOf(items), std::vector<Head>{One(c.type, 2, c.size)});
        EXPECT_EQ(items[0].data, record);

        pack.Clear();
        // Lasts until the end of this pass, so the next case can make GUIDs again.
        FailingGuids failing;
        // The first half left the new GUID in the record, so the pattern is laid down again before
        // the failing call.
        record = Pattern(c.size, GIVEN);
        EXPECT_EQ(c.add(&pack, record), GUID_NULL);
        EXPECT_EQ(record, Pattern(c.size, GIVEN));  // left as it was
        EXPECT_TRUE(all().empty());
    }
}

struct UpdateCreateCase {
    const char* label;
    u32 type;
    u32 size;
    std::function<_GUID(CWexlor*, const std::vector<u8>&)> create;
};

template <class Record>
std::function<_GUID(CWexlor*, const std::vector<u8>&)> AsGiven(_GUID (*create)(CWexlor*, Record&)) {
    // Unlike Over, this does not copy the record back, so the tests that use it check the result
    // and the item but not the caller's bytes.
    return [create](CWexlor* pack, const std::vector<u8>& bytes) {
        std::remove_const_t<Record> record;
        std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof(record));
        return create(pack, record);
    };
}

TEST_F(PmsRecordTest, UpdateCreatesAppendTheRecordAsGivenWhenItHasAGuid) {
    const UpdateCreateCase cases[] = {
        {"vehicle group", 572, 1080, AsGiven(&PmsMathod::UpdateCreateVehicleGroup)},
        {"vehicle", 571, 988, AsGiven(&PmsMathod::UpdateCreateVehicle)},
    };
    for (const UpdateCreateCase& c : cases) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        // The null case runs first on the empty package. Its empty result then also guarantees
        // that the single item found next comes from the second call.
        EXPECT_EQ(c.create(&pack, Pattern(c.size, GUID_NULL)), GUID_NULL);
        EXPECT_TRUE(all().empty());
        EXPECT_EQ(c.create(&pack, Pattern(c.size, GIVEN)), GIVEN);
        ASSERT_EQ(HeadsOf(all()), std::vector<Head>{One(c.type, 2, c.size)});
        EXPECT_EQ(all()[0].data, Pattern(c.size, GIVEN));
    }
}

// Describes a call that keeps the record's GUID, with the mask followed through three places: as
// passed in, in the item, and in the caller's record afterwards.
struct WriteCase {
    const char* label;
    u32 type;
    u32 size;
    u16 op;
    // Near the end of most records, but at 84 in the device vehicle group's 344 bytes.
    size_t maskOffset;  // kNoMask: the record is copied as it stands
    u32 callerMask;
    u32 itemMask;
    u32 callerMaskAfter;
    OnBytes write;
};

TEST_F(PmsRecordTest, SavesEditsAndCopiesWriteTheirMaskRule) {
    // Three rules occur. A park save turns mask 0 into all ones and keeps 0x4. The remaining space
    // update adds 0x10010 to the item alone, so 0x4 becomes 0x10014 there and stays 0x4 for the
    // caller. Gateway, group, vehicle and period rule saves write all ones over any mask, in both
    // places. The other rows copy the record unchanged.
    const WriteCase cases[] = {
        {"park save, mask 0", 575, 972, 4, 968, 0, 0xFFFFFFFF, 0xFFFFFFFF, Over(&PmsMathod::SavePark)},
        {"park save, mask kept", 575, 972, 4, 968, 0x4, 0x4, 0x4, Over(&PmsMathod::SavePark)},
        {"remaining space, mask 0", 575, 972, 4, 968, 0, 0x10010, 0, Over(&PmsMathod::UpdateRemainParkSpace)},
        {"remaining space, all", 575, 972, 4, 968, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
         Over(&PmsMathod::UpdateRemainParkSpace)},
        {"remaining space, mask 0x4", 575, 972, 4, 968, 0x4, 0x10014, 0x4,
         Over(&PmsMathod::UpdateRemainParkSpace)},
        {"gateway save", 576, 612, 4, 608, 0x3, 0xFFFFFFFF, 0xFFFFFFFF, Over(&PmsMathod::SaveGateway)},
        {"vehicle group save", 572, 1080, 4, 1076, 0x2, 0xFFFFFFFF, 0xFFFFFFFF,
         Over(&PmsMathod::SaveVehicleGroup)},
        {"device vehicle group save", 583, 344, 4, 84, 0x2, 0xFFFFFFFF, 0xFFFFFFFF,
         Over(&PmsMathod::SaveVehicleDevGroup)},
        {"vehicle save", 571, 988, 4, 984, 0x2, 0xFFFFFFFF, 0xFFFFFFFF, Over(&PmsMathod::SaveVehicle)},
        {"period rule save", 545, 352, 4, 348, 0x2, 0xFFFFFFFF, 0xFFFFFFFF,
         Over(&PmsMathod::SaveBagPeriodRule)},
        {"charge rule edit", 580, 4720, 4, 4716, 0x5, 0x5, 0x5, Over(&PmsMathod::EditTempChargeRule)},
        {"period rule delete", 545, 352, 3, 348, 0x2, 0x2, 0x2, Over(&PmsMathod::DeleteBagPeriodRule)},
        {"group vehicle add", 573, 312, 2, kNoMask, 0, 0, 0, Over(&PmsMathod::AddBrVehicleGroupVehicle)},
        {"group vehicle delete", 573, 312, 3, kNoMask, 0, 0, 0,
         Over(&PmsMathod::DeleteBrVehicleGroupVehicle)},
        {"group vehicle edit", 573, 312, 4, kNoMask, 0, 0, 0, Over(&PmsMathod::EditBrVehicleGroupVehicle)},
        {"restricted lane add", 574, 288, 2, kNoMask, 0, 0, 0, Over(&PmsMathod::AddBrVehicleGroupRLane)},
        {"restricted lane delete", 574, 288, 3, kNoMask, 0, 0, 0,
         Over(&PmsMathod::DeleteBrVehicleGroupRLane)},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        std::vector<u8> record = Pattern(c.size, GIVEN, c.maskOffset, c.callerMask);
        // For a bool builder, Over reads this GUID from the record, so getting GIVEN back means
        // that it returned true.
        EXPECT_EQ(c.write(&pack, record), GIVEN);
        EXPECT_EQ(record, Pattern(c.size, GIVEN, c.maskOffset, c.callerMaskAfter));
        const std::vector<Item> items = all();
        ASSERT_EQ(HeadsOf(items), std::vector<Head>{One(c.type, c.op, c.size)});
        EXPECT_EQ(items[0].data, Pattern(c.size, GIVEN, c.maskOffset, c.itemMask));
    }
}

struct GuidDeleteCase {
    const char* label;
    bool (*remove)(CWexlor*, const _GUID&);
    u32 type;
    // The full record expected in the item, whose length also gives the size expected in the
    // header.
    std::vector<u8> record;
};

TEST_F(PmsRecordTest, DeletesByGuidWriteTheirBaseRecord) {
    // The caller passes a GUID and no record, so the other fields come from the library. The
    // vehicle group carries type 0 here although a default-made record has 4, while the device
    // group and the charge rule show the same values as their defaults.
    const GuidDeleteCase cases[] = {
        {"vehicle group: type 0", &PmsMathod::DeleteVehicleGroup, 572, Bytes(1080).Put(0, GIVEN).Get()},
        {"device vehicle group: 4 at +80", &PmsMathod::DeleteVehicleDevGroup, 583,
         Bytes(344).Put(0, GIVEN).Put(80, 4u).Get()},
        {"vehicle", &PmsMathod::DeleteVehicle, 571, Bytes(988).Put(0, GIVEN).Get()},
        {"charge rule: all fields", &PmsMathod::DeleteTempChargeRule, 580,
         Bytes(4720).Put(0, GIVEN).Put(4716, 0xFFFFFFFFu).Get()},
    };
    for (const GuidDeleteCase& c : cases) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        EXPECT_TRUE(c.remove(&pack, GIVEN));
        const std::vector<Item> items = all();
        const u32 size = static_cast<u32>(c.record.size());
        ASSERT_EQ(HeadsOf(items), std::vector<Head>{One(c.type, 3, size)});
        EXPECT_EQ(items[0].data, c.record);
    }
}

// Pins what the record constructors set. A changed default would reach any caller that fills in
// just some of the fields.
TEST_F(PmsRecordTest, DefaultRecordsOfTheHost) {
    EXPECT_EQ(Bytes::Of(W::_pms_vehicle_group_info_new()).Get(), Bytes(1080).Put(272, 4u).Get());
    EXPECT_EQ(Bytes::Of(W::_dev_vehicle_group_info()).Get(), Bytes(344).Put(80, 4u).Get());
    EXPECT_EQ(Bytes::Of(W::_pms_temp_charge_rule()).Get(), Bytes(4720).Put(4716, 0xFFFFFFFFu).Get());
}

TEST_F(PmsRecordTest, NullRecordsAppendNothing) {
    // Adds that return a GUID are compared with GUID_NULL so that one table of bool calls can hold
    // them next to the rest.
    const std::function<bool(CWexlor*)> calls[] = {
        [](CWexlor* p) { return PmsMathod::SavePark(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::UpdateRemainParkSpace(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::SaveGateway(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::SaveLane(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::AddVehicleGroup(p, nullptr) != GUID_NULL; },
        [](CWexlor* p) { return PmsMathod::SaveVehicleGroup(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::AddBrVehicleGroupVehicle(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::DeleteBrVehicleGroupVehicle(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::EditBrVehicleGroupVehicle(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::AddBrVehicleGroupRLane(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::DeleteBrVehicleGroupRLane(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::AddVehicleDevGroup(p, nullptr) != GUID_NULL; },
        [](CWexlor* p) { return PmsMathod::SaveVehicleDevGroup(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::AddVehicle(p, nullptr) != GUID_NULL; },
        [](CWexlor* p) { return PmsMathod::SaveVehicle(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::AddTempChargeRule(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::EditTempChargeRule(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::AddBagPeriodRule(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::SaveBagPeriodRule(p, nullptr); },
        [](CWexlor* p) { return PmsMathod::DeleteBagPeriodRule(p, nullptr); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        // The calls have no label, so the index is what points to the failing one.
        SCOPED_TRACE(i);
        EXPECT_FALSE(calls[i](&pack));
    }
    EXPECT_TRUE(all().empty());
}

// ---- LED screens ----

std::vector<u8> LedBytes(const _GUID& led, const std::string& name, const std::string& text1, u32 number1,
                         u16 number2, const std::string& text2, const _GUID& server, u32 mask) {
    // Name and first text have 64 bytes each, at 16 and 80. The second text starts at 150, right
    // behind the 16-bit number, and its 240 bytes end at 390, two before the server GUID.
    return Bytes(412)
        .Put(0, led)
        .Text(16, name)
        .Text(80, text1)
        .Put(144, number1)
        .Put(148, number2)
        .Text(150, text2)
        .Put(392, server)
        .Put(408, mask)
        .Get();
}

TEST_F(PmsRecordTest, LedAddCutsItsTextsAndLinksItsServer) {
    // Each is longer than its field, so the item should hold 63, 63 and 239 characters, which
    // leaves room for a final NUL.
    const std::string name(70, 'n'), text1(100, 'a'), text2(300, 'b');
    for (const _GUID& server : {GUID_NULL, NEW}) {
        SCOPED_TRACE(server.Data1);
        pack.Clear();
        // The second number is stored in 16 bits, so 70000 arrives as 70000 - 65536 = 4464. The
        // argument order also differs from LedBytes, which takes each text before its number.
        EXPECT_TRUE(PmsMathod::AddLED(&pack, name.c_str(), 7, text1.c_str(), 70000, text2.c_str(), server));
        const std::vector<Item> items = all();
        ASSERT_FALSE(items.empty());
        const _GUID led = GuidAt(items[0].data);
        EXPECT_NE(led, GUID_NULL);
        EXPECT_EQ(items[0].data, LedBytes(led, name.substr(0, 63), text1.substr(0, 63), 7, 4464,
                                          text2.substr(0, 239), server, 0));
        // The LED item comes first; a link item that ties the new LED to the server follows only
        // if a server was given.
        std::vector<Link> expected{{549, 2, GUID_NULL, 0, GUID_NULL, 0}};
        if (server != GUID_NULL) expected.push_back({524, 2, NEW, 40, led, 754});
        EXPECT_EQ(links(), expected);
    }
}

TEST_F(PmsRecordTest, LedAddOfNullTextsAndWithoutGuid) {
    // Null texts are taken as empty ones and do not make the add fail.
    EXPECT_TRUE(PmsMathod::AddLED(&pack, nullptr, 1, nullptr, 2, nullptr, GUID_NULL));
    ASSERT_EQ(HeadsOf(all()), std::vector<Head>{One(549, 2, 412)});
    EXPECT_EQ(all()[0].data, LedBytes(GuidAt(all()[0].data), "", "", 1, 2, "", GUID_NULL, 0));

    pack.Clear();
    FailingGuids failing;
    // A server is given on purpose: without a GUID for the LED, the link must be left out along
    // with the LED item.
    EXPECT_FALSE(PmsMathod::AddLED(&pack, "Screen", 1, "a", 2, "b", NEW));
    EXPECT_TRUE(all().empty());
}

struct LedCase {
    const char* label;
    // When false the LED has no node and no owner, but both servers are still seeded.
    bool inTree;  // the LED, owned by OLD; both servers of type 40
    std::function<bool(CWexlor*)> call;
    std::vector<u8> record;
    std::vector<Link> links;
};

TEST_F(PmsRecordTest, LedSaveMovesAndDeleteUnlinks) {
    // The moving save and the save of an unknown LED write the same record; what the tree holds
    // changes just the links behind it.
    const std::vector<u8> saved = LedBytes(LED, "Screen", "t1", 1, 2, "t2", NEW, 0xFFFFFFFF);
    auto save = [](const _GUID& server) {
        return
            [server](CWexlor* p) { return PmsMathod::SaveLED(p, LED, "Screen", 1, "t1", 2, "t2", server); };
    };
    const Link ledSave{549, 4, GUID_NULL, 0, GUID_NULL, 0}, ledDelete{549, 3, GUID_NULL, 0, GUID_NULL, 0};
    // A move takes the LED from OLD with two items and then gives it to NEW with two more; the
    // inner two also carry the server's GUID as a last value. A save with a null server changes no
    // link. A delete writes the server passed in, NEW, into its record but unlinks OLD, the owner
    // found in the tree.
    const std::vector<LedCase> cases = {
        {"moving save",
         true,
         save(NEW),
         saved,
         {ledSave,
          {524, 3, OLD, 40, LED, 754},
          {524, 3, OLD, 40, LED, 754, OLD},
          {524, 2, NEW, 40, LED, 754, NEW},
          {524, 2, NEW, 40, LED, 754}}},
        {"save of an LED not in the tree", false, save(NEW), saved, {ledSave}},
        {"save without a server",
         true,
         save(GUID_NULL),
         LedBytes(LED, "Screen", "t1", 1, 2, "t2", GUID_NULL, 0xFFFFFFFF),
         {ledSave}},
        {"delete",
         true,
         [](CWexlor* p) { return PmsMathod::DeleteLED(p, LED, NEW); },
         Bytes(412).Put(0, LED).Put(392, NEW).Get(),
         {ledDelete, {524, 3, OLD, 40, LED, 754}}},
        {"delete of an unknown LED",
         false,
         [](CWexlor* p) { return PmsMathod::DeleteLED(p, LED, NEW); },
         Bytes(412).Put(0, LED).Put(392, NEW).Get(),
         {ledDelete}},
    };
    for (const LedCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Also drops the owner relation, so an LED seeded by one case cannot give links to a case
        // that expects it to be unknown.
        NODESTORE_Reset();
        pack.Clear();
        SeedServer(OLD, 40);
        SeedServer(NEW, 40);
        if (c.inTree) {
            SeedNode(node::kLed, LED);
            // This relation is where the old server comes from, as no call passes OLD.
            NODESTORE_AddRelation(LED, nodekeys::kOwnerServers, OLD);
        }
        EXPECT_TRUE(c.call(&pack));
        const std::vector<Item> items = all();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items[0].data, c.record);
        // Compares the whole list in order, so an extra link or a bind placed before the unbinds
        // fails as well.
        EXPECT_EQ(links(), c.links);
    }
}

}  // namespace

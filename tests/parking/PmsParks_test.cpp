// Parks, gateways and lanes: the items and record bytes of the creates,
// the update-creates against the tree, the park, gateway and lane deletes
// and the lane save's unbinding.
#include "PmsMathod.h"

#include "PmsTestSupport.h"
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testsupport;
using WEXLOR_DEFINE::_binary_lane_device;
using WEXLOR_DEFINE::_pms_new_gateway_info;
using WEXLOR_DEFINE::_pms_new_lane_info;
using WEXLOR_DEFINE::_pms_new_park_info;
using WEXLOR_DEFINE::_pms_vehicle_group_info_new;

namespace {

// The tests need these values only to differ from each other, except OTHER_SCHED, whose text form
// is also written out in the configuration XML further down.
const _GUID PARENT = MakeGuid(0xAA01), SCHED = MakeGuid(0x5C01), OTHER_SCHED = MakeGuid(0x5C02),
            PARK = MakeGuid(0xBA01), GATEWAY = MakeGuid(0x6A01), LANE = MakeGuid(0x1A01),
            GROUP = MakeGuid(0x6B01);

class PmsParkTest : public PackageFixture {
protected:
    // Reads the package afresh at each call, so a vector taken before a Clear or a builder call
    // does not follow the change.
    std::vector<Item> all() { return ItemsOf(pack); }
};

// The expected records of a park made by the library, stated at the offsets
// of the record layouts.
std::vector<u8> ParkBytes(const _GUID& park, const std::string& name, const _GUID& parent) {
    // The whole 972 bytes get compared, so a field that the library sets and this list lacks fails
    // the test too. The name has the 64 bytes from 16 to 79, which is why a longer one is expected
    // cut to 63 characters.
    return Bytes(972)
        .Put(0, park)
        .Text(16, name)
        .Put(80, parent)
        .Put(96, 100u)
        .Put(100, 100u)
        .Put(104, 0u)
        .Put(108, 15u)
        .Put(112, 5u)
        .Put(116, 0u)
        .Put(120, 720u)
        .Put(124, 900u)
        .Put(448, 1u)
        .Put(452, 0u)
        .Get();
}

std::vector<u8> GroupBytes(const _GUID& group, const std::string& name, u32 type, const _GUID& schedule,
                           const _GUID& park) {
    // Type 4 is the temporary group and type 1 the fixed one. The schedule GUID fills 276 to 291,
    // directly before the park GUID that ties the group to its park.
    return Bytes(1080).Put(0, group).Text(16, name).Put(272, type).Put(276, schedule).Put(292, park).Get();
}

std::vector<u8> GatewayBytes(const _GUID& gateway, const std::string& name, const _GUID& park) {
    return Bytes(612).Put(0, gateway).Text(16, name).Put(80, park).Get();
}

std::vector<u8> LaneBytes(const _GUID& lane, const std::string& name, u32 direction, const _GUID& gateway,
                          const _GUID& park) {
    // Direction is 1 for the entry lane and 2 for the exit lane. A lane names both its gateway
    // (88) and its park (104), so a wrong parent at either level shows up.
    return Bytes(636)
        .Put(0, lane)
        .Text(16, name)
        .Put(80, direction)
        .Put(84, 2u)
        .Put(88, gateway)
        .Put(104, park)
        .Put(628, 1u)
        .Get();
}

// One way to create a park, with the state it starts from and the values that should reach the
// records.
struct ParkCreateCase {
    const char* label;
    // When false, the default names of groups, gateway and lanes are expected to be empty, while a
    // name given by the caller is still written.
    bool languageTexts;
    bool allDaySchedule;  // a schedule "7*24" in the tree
    std::function<_GUID(CWexlor*)> create;
    // The name as stored, after any cut, and not always the one passed in.
    std::string parkName;
    _GUID parent;
    _GUID schedule;  // of both vehicle groups
};

TEST_F(PmsParkTest, ParkCreatesAppendTheParkItsGroupsGatewayAndLanes) {
    // Seven characters more than the name field takes, so the stored name must be the first 63.
    const std::string seventy(70, 'p');
    const std::vector<ParkCreateCase> cases = {
        {"by name, texts and 7*24", true, true,
         [&](CWexlor* p) { return PmsMathod::CreatePark(p, "North", PARENT); }, "North", PARENT, SCHED},
        {"by name, no texts, no 7*24", false, false,
         [&](CWexlor* p) { return PmsMathod::CreatePark(p, seventy.c_str(), PARENT); }, std::string(63, 'p'),
         PARENT, GUID_NULL},
        {"by null name", true, false,
         [&](CWexlor* p) { return PmsMathod::CreatePark(p, nullptr, GUID_NULL); }, "", GUID_NULL, GUID_NULL},
        {"first start", true, true, [&](CWexlor* p) { return PmsMathod::CreateParkInit(p, OTHER_SCHED); },
         "Car park", GUID_NULL, OTHER_SCHED},
        {"first start, no texts", false, true,
         [&](CWexlor* p) { return PmsMathod::CreateParkInit(p, OTHER_SCHED); }, "", GUID_NULL, OTHER_SCHED},
    };
    for (const ParkCreateCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A "7*24" schedule left from an earlier case would be found by a later one that expects a
        // null schedule, so the store starts empty each time.
        NODESTORE_Reset();
        pack.Clear();
        LanguageFiles language(c.languageTexts);
        if (c.allDaySchedule) SeedSchedule(SCHED, "7*24");
        // Present in every case as a decoy: a lookup that took just any schedule, without
        // comparing the name, would return this one where GUID_NULL is expected.
        SeedSchedule(MakeGuid(0x5C09), "7*12");

        const _GUID park = c.create(&pack);
        // Stops here on failure because the expected records below are built from this GUID.
        ASSERT_NE(park, GUID_NULL);
        const std::vector<Item> items = all();
        // The order is part of the check: park, temporary group, fixed group, gateway, entry lane,
        // exit lane. The indexes used below depend on it, hence the ASSERT.
        ASSERT_EQ(HeadsOf(items), (std::vector<Head>{One(575, 2, 972), One(572, 2, 1080), One(572, 2, 1080),
                                                     One(576, 2, 612), One(577, 2, 636), One(577, 2, 636)}));
        // The gateway GUID is made inside the builder and not returned, so it is read back from
        // the gateway item. Both lanes must then carry the same value.
        const _GUID gateway = GuidAt(items[3].data);
        auto text = [&](const char* t) { return c.languageTexts ? std::string(t) : std::string(); };
        EXPECT_EQ(items[0].data, ParkBytes(park, c.parkName, c.parent));
        EXPECT_EQ(items[1].data,
                  GroupBytes(GuidAt(items[1].data), text("Temporary vehicles"), 4, c.schedule, park));
        EXPECT_EQ(items[2].data,
                  GroupBytes(GuidAt(items[2].data), text("Fixed vehicles"), 1, c.schedule, park));
        EXPECT_EQ(items[3].data, GatewayBytes(gateway, text("Gateway"), park));
        EXPECT_EQ(items[4].data, LaneBytes(GuidAt(items[4].data), text("Entry lane"), 1, gateway, park));
        EXPECT_EQ(items[5].data, LaneBytes(GuidAt(items[5].data), text("Exit lane"), 2, gateway, park));
        // The comparisons above take the GUIDs of groups, gateway and lanes from the items
        // themselves, so they would also pass with null ones. This loop closes that gap.
        for (const Item& item : items) EXPECT_NE(GuidAt(item.data), GUID_NULL);
    }
}

TEST_F(PmsParkTest, CreatesWithoutGuidAppendNothing) {
    LanguageFiles language;
    // Stays in force to the end of the test, so each builder below runs while GUID creation fails.
    FailingGuids failing;
    EXPECT_EQ(PmsMathod::CreatePark(&pack, "North", PARENT), GUID_NULL);
    EXPECT_EQ(PmsMathod::CreateParkInit(&pack, SCHED), GUID_NULL);
    EXPECT_EQ(PmsMathod::CreateGateway(&pack, "Gate", PARK), GUID_NULL);
    // No result is looked at here; the empty package at the end is what checks this call.
    PmsMathod::CreateGatewayLanes(&pack, PARK, GATEWAY);

    // Starts with a real GUID so that the null one read back afterwards can only come from the
    // builder.
    _pms_new_lane_info lane = Patterned<_pms_new_lane_info>(LANE);
    EXPECT_EQ(PmsMathod::CreateLane(&pack, lane), GUID_NULL);
    EXPECT_EQ(GuidAt(Bytes::Of(lane).Get()), GUID_NULL);  // the failed maker's GUID is written
    EXPECT_TRUE(items().empty());
}

TEST_F(PmsParkTest, GatewayCreateAppendsItsEntryAndExitLanes) {
    LanguageFiles language;
    // A null name gives an empty gateway name, but the two lanes still get their names from the
    // language texts.
    const _GUID gateway = PmsMathod::CreateGateway(&pack, nullptr, PARK);
    const std::vector<Item> items = all();
    ASSERT_EQ(HeadsOf(items), (std::vector<Head>{One(576, 2, 612), One(577, 2, 636), One(577, 2, 636)}));
    EXPECT_EQ(items[0].data, GatewayBytes(gateway, "", PARK));
    EXPECT_EQ(items[1].data, LaneBytes(GuidAt(items[1].data), "Entry lane", 1, gateway, PARK));
    EXPECT_EQ(items[2].data, LaneBytes(GuidAt(items[2].data), "Exit lane", 2, gateway, PARK));
}

TEST_F(PmsParkTest, LaneCreateGivesTheCallersRecordANewGuid) {
    _pms_new_lane_info lane = Patterned<_pms_new_lane_info>(LANE);
    const _GUID guid = PmsMathod::CreateLane(&pack, lane);
    EXPECT_NE(guid, GUID_NULL);
    EXPECT_NE(guid, LANE);
    // Rebuilds the same pattern around the new GUID, so the comparison allows no change but the
    // GUID, both in the caller's record and in the item.
    Bytes expected = Bytes::Of(Patterned<_pms_new_lane_info>(guid));
    EXPECT_EQ(Bytes::Of(lane).Get(), expected.Get());
    const std::vector<Item> items = all();
    ASSERT_EQ(HeadsOf(items), std::vector<Head>{One(577, 2, 636)});
    EXPECT_EQ(items[0].data, expected.Get());
}

// A tree to start from and the group expected to follow from it. The schedule has a meaning only
// when a group is added.
struct UpdateParkCase {
    const char* label;
    std::function<void()> seed;
    bool groupAdded;
    _GUID schedule;
};

// Two decisions are tested. A group is added unless the tree holds one of type 4 for this very
// park. Its schedule comes from the type 14 configuration if that can be read, else from the
// "7*24" schedule, else it is null.
TEST_F(PmsParkTest, UpdateCreateParkAddsATemporaryGroupWhenTheTreeHasNone) {
    auto group = [](u32 type, const _GUID& park) {
        // The GUID is captured by value because the seed runs long after this call has returned.
        return [type, park] {
            SeedStored(node::kVehicleGroup, GROUP,
                       Bytes(1080).Put(0, GROUP).Put(272, type).Put(292, park).Get());
        };
    };
    auto config = [](u32 configType, const char* text) {
        // Captures the bare pointer, not the characters, so the strings passed in must outlive the
        // case table. That is why withSchedule and longText are named locals declared before it.
        return [configType, text] {
            SeedNode(node::kConfig, MakeGuid(0xC0F1));
            NODESTORE_SetNumber(MakeGuid(0xC0F1), nodekeys::kConfigType, configType);
            NODESTORE_SetText(MakeGuid(0xC0F1), nodekeys::kConfigText, text);
        };
    };
    auto both = [](std::function<void()> a, std::function<void()> b) {
        return [a, b] {
            a();
            b();
        };
    };
    auto allDay = [] { SeedSchedule(SCHED, "7*24"); };
    // The GUID in the text is OTHER_SCHED, different from the "7*24" schedule SCHED, so the result
    // tells which of the two sources was used.
    const std::string withSchedule =
        "<default><tempVehicleSchedule>{00005C02-0000-0000-0000-000000000000}</tempVehicleSchedule></"
        "default>";
    // The 300 spaces alone fill the part that is read, so the element is never seen and the
    // expected schedule falls back to SCHED.
    const std::string longText = std::string(300, ' ') + withSchedule;  // past the 255 bytes read

    const std::vector<UpdateParkCase> cases = {
        {"temporary group of the park in the tree", both(group(4, PARK), allDay), false, GUID_NULL},
        {"only a fixed group", both(group(1, PARK), allDay), true, SCHED},
        {"a temporary group of another park", both(group(4, PARENT), allDay), true, SCHED},
        {"configured schedule", both(config(14, withSchedule.c_str()), allDay), true, OTHER_SCHED},
        {"configuration without the schedule", both(config(14, "<default><x>1</x></default>"), allDay), true,
         SCHED},
        {"configuration that is not XML", both(config(14, "<default>"), allDay), true, SCHED},
        {"configuration of another type", both(config(13, withSchedule.c_str()), allDay), true, SCHED},
        {"configuration text past 255 bytes", both(config(14, longText.c_str()), allDay), true, SCHED},
        {"no configuration, no 7*24", [] {}, true, GUID_NULL},
    };
    const _pms_new_park_info park = Patterned<_pms_new_park_info>(PARK);
    for (const UpdateParkCase& c : cases) {
        SCOPED_TRACE(c.label);
        NODESTORE_Reset();
        pack.Clear();
        LanguageFiles language;
        c.seed();
        EXPECT_EQ(PmsMathod::UpdateCreatePark(&pack, park), PARK);
        const std::vector<Item> items = all();
        // Must stop on a mismatch, since item 1 is read below without another check.
        ASSERT_EQ(items.size(), c.groupAdded ? 2u : 1u);
        EXPECT_EQ(HeadsOf(items)[0], One(575, 2, 972));
        EXPECT_EQ(items[0].data, Bytes::Of(park).Get());
        if (!c.groupAdded) continue;
        EXPECT_EQ(HeadsOf(items)[1], One(572, 2, 1080));
        EXPECT_EQ(items[1].data,
                  GroupBytes(GuidAt(items[1].data), "Temporary vehicles", 4, c.schedule, PARK));
    }
}

TEST_F(PmsParkTest, UpdateCreatesWithNullGuidAppendNothing) {
    // Seeded so that a group wrongly added for the null park would have all it needs; the package
    // must stay empty even so.
    SeedSchedule(SCHED, "7*24");
    const _pms_new_park_info park = Patterned<_pms_new_park_info>(GUID_NULL);
    const _pms_new_gateway_info gateway = Patterned<_pms_new_gateway_info>(GUID_NULL);
    _pms_new_lane_info lane = Patterned<_pms_new_lane_info>(GUID_NULL);
    EXPECT_EQ(PmsMathod::UpdateCreatePark(&pack, park), GUID_NULL);
    EXPECT_EQ(PmsMathod::UpdateCreateGateway(&pack, gateway), GUID_NULL);
    EXPECT_EQ(PmsMathod::UpdateCreateLane(&pack, lane), GUID_NULL);
    EXPECT_TRUE(items().empty());

    // With a real GUID the same call appends the gateway as given and nothing more. The lanes that
    // CreateGateway adds do not appear here.
    const _pms_new_gateway_info given = Patterned<_pms_new_gateway_info>(GATEWAY);
    EXPECT_EQ(PmsMathod::UpdateCreateGateway(&pack, given), GATEWAY);
    ASSERT_EQ(HeadsOf(all()), std::vector<Head>{One(576, 2, 612)});
    EXPECT_EQ(all()[0].data, Bytes::Of(given).Get());
}

struct UpdateLaneCase {
    const char* label;
    _GUID park;      // in the caller's record
    _GUID gateway;   // in the caller's record
    // Equal to the caller's park unless that is null; then it is the park of the lane's gateway,
    // or still null if the gateway is not in the tree.
    _GUID expected;  // park in the record and the item
};

TEST_F(PmsParkTest, UpdateCreateLaneFillsANullParkFromItsGateway) {
    // Two gateways with different parks, so a fill that ignored the lane's gateway GUID and took
    // the wrong stored one would give PARENT instead of PARK.
    SeedStored(node::kGateway, GATEWAY, Bytes(612).Put(0, GATEWAY).Put(80, PARK).Get());
    SeedStored(node::kGateway, MakeGuid(0x6A02), Bytes(612).Put(0, MakeGuid(0x6A02)).Put(80, PARENT).Get());
    const UpdateLaneCase cases[] = {
        {"null park", GUID_NULL, GATEWAY, PARK},
        {"unknown gateway", GUID_NULL, MakeGuid(0x6A09), GUID_NULL},
        {"park given", PARENT, GATEWAY, PARENT},
    };
    for (const UpdateLaneCase& c : cases) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        _pms_new_lane_info lane = Patterned<_pms_new_lane_info>(LANE);
        // Taken before the record is patched, then given the expected park rather than the
        // caller's, so it serves for both the changed record and the item.
        Bytes expected = Bytes::Of(lane);
        expected.Put(88, c.gateway).Put(104, c.expected);
        std::memcpy(reinterpret_cast<u8*>(&lane) + 88, &c.gateway, 16);
        std::memcpy(reinterpret_cast<u8*>(&lane) + 104, &c.park, 16);
        // An unknown gateway does not make the call fail: the lane is still appended and its GUID
        // returned, with the park left null.
        EXPECT_EQ(PmsMathod::UpdateCreateLane(&pack, lane), LANE);
        EXPECT_EQ(Bytes::Of(lane).Get(), expected.Get());
        ASSERT_EQ(HeadsOf(all()), std::vector<Head>{One(577, 2, 636)});
        EXPECT_EQ(all()[0].data, expected.Get());
    }
}

struct DeleteCase {
    const char* label;
    // 1 deletes a park, 2 a gateway and 3 a lane. Other values, tried here as 0, 4 and 7, give
    // false and no item.
    u32 kind;
    bool temporaryGroupInTree;
    bool result;
    std::vector<Head> heads;
    std::vector<std::vector<u8>> records;
};

TEST_F(PmsParkTest, ParkGatewayAndLaneDeletes) {
    // Gateway and lane deletes use shorter records than the creates, 368 bytes against 612 and 376
    // against 636, while a park keeps its 972. A lane delete also appends a 550 and a 574 record,
    // which hold the lane GUID at 0 and at 16.
    const std::vector<DeleteCase> cases = {
        {"park with its temporary group",
         1,
         true,
         true,
         {One(575, 3, 972), One(572, 3, 1080)},
         {Bytes(972).Put(0, PARK).Get(), Bytes(1080).Put(0, GROUP).Get()}},
        {"park without a temporary group",
         1,
         false,
         true,
         {One(575, 3, 972)},
         {Bytes(972).Put(0, PARK).Get()}},
        {"gateway", 2, true, true, {One(576, 3, 368)}, {Bytes(368).Put(0, PARK).Get()}},
        {"lane",
         3,
         true,
         true,
         {One(577, 3, 376), One(550, 3, 36), One(574, 3, 288)},
         {Bytes(376).Put(0, PARK).Get(), Bytes(36).Put(0, PARK).Get(), Bytes(288).Put(16, PARK).Get()}},
        {"kind 0", 0, true, false, {}, {}},
        {"kind 4", 4, true, false, {}, {}},
        {"kind 7", 7, true, false, {}, {}},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.label);
        NODESTORE_Reset();
        pack.Clear();
        // A fixed group of the park, then its temporary group.
        SeedStored(node::kVehicleGroup, MakeGuid(0x6B09), Bytes(1080).Put(272, 1u).Put(292, PARK).Get());
        // The fixed group seeded before it has the same park, so a search that went by park alone
        // would delete the wrong group.
        if (c.temporaryGroupInTree)
            SeedStored(node::kVehicleGroup, GROUP,
                       Bytes(1080).Put(0, GROUP).Put(272, 4u).Put(292, PARK).Get());
        // PARK stands for the deleted object whatever the kind, which is why the gateway and lane
        // records expect it as well.
        EXPECT_EQ(PmsMathod::DeleteParkGatewayLane(&pack, PARK, c.kind), c.result);
        const std::vector<Item> items = all();
        EXPECT_EQ(HeadsOf(items), c.heads);
        // Bounded by both sizes because the EXPECT above does not stop the test when the counts
        // differ.
        for (size_t i = 0; i < items.size() && i < c.records.size(); ++i)
            EXPECT_EQ(items[i].data, c.records[i]);
    }
}

struct LaneSaveCase {
    const char* label;
    std::string text;
    // Devices expected to be unbound, in the order they were added to the lane.
    std::vector<_GUID> unbound;
};

TEST_F(PmsParkTest, LaneSaveUnbindsItsParkingDevicesWhenIs485IsOne) {
    const _GUID D753 = MakeGuid(0xD753), D754 = MakeGuid(0xD754), D766 = MakeGuid(0xD766),
                D767 = MakeGuid(0xD767), MISSING = MakeGuid(0xD000);
    SeedNode(node::kLane, LANE);
    // MISSING is a member with no node of its own. It sits between the two devices that get
    // unbound, so stopping at it instead of passing over it would lose D766.
    for (const _GUID& device : {D753, D754, MISSING, D766, D767}) NODESTORE_AddMember(LANE, device);
    // Types 754 and 766 are unbound while their neighbours 753 and 767 are not, which pins the
    // choice of types from both sides. The tree is seeded once for the whole loop, so the last
    // case needs the members to be there still after the first.
    SeedNode(node::OfType(753), D753);
    SeedNode(node::OfType(754), D754);
    SeedNode(node::OfType(766), D766);
    SeedNode(node::OfType(767), D767);

    // The element must stand at the top level with the value 1. Several top-level elements side by
    // side are accepted, but the same element inside Root is not found.
    const std::vector<LaneSaveCase> cases = {
        {"is485 1", "<is485>1</is485><other>2</other>", {D754, D766}},
        {"is485 0", "<is485>0</is485>", {}},
        {"is485 absent", "<other>1</other>", {}},
        {"is485 2", "<is485>2</is485>", {}},
        {"not XML", "<is485>1</is485", {}},
        {"is485 under another element", "<Root><is485>1</is485></Root>", {}},
        {"all 256 bytes, no NUL", "<is485>1</is485>" + std::string(240, ' '), {D754, D766}},
    };
    for (const LaneSaveCase& c : cases) {
        SCOPED_TRACE(c.label);
        pack.Clear();
        _pms_new_lane_info lane = Patterned<_pms_new_lane_info>(LANE);
        Bytes caller = Bytes::Of(lane);
        // A mask with just two bits set shows that the save replaces it with all ones even when it
        // is not zero.
        caller.Put(632, 0x3u);
        std::vector<u8> text(256, 0);
        // The last case has 16 characters and 240 spaces, exactly 256, so no NUL is left in the
        // field and the reader has to stop at its end.
        std::memcpy(text.data(), c.text.data(), std::min<size_t>(c.text.size(), 256));
        std::memcpy(caller.Data() + 120, text.data(), 256);
        std::memcpy(&lane, caller.Data(), sizeof(lane));

        EXPECT_TRUE(PmsMathod::SaveLane(&pack, &lane));
        caller.Put(632, 0xFFFFFFFFu);
        EXPECT_EQ(Bytes::Of(lane).Get(), caller.Get());
        // The save comes first and the unbinds follow it, one item for each device.
        std::vector<Head> heads{One(577, 4, 636)};
        for (size_t i = 0; i < c.unbound.size(); ++i) heads.push_back(One(550, 3, 36));
        const std::vector<Item> items = all();
        ASSERT_EQ(HeadsOf(items), heads);
        EXPECT_EQ(items[0].data, caller.Get());
        for (size_t i = 0; i < c.unbound.size(); ++i)
            EXPECT_EQ(items[i + 1].data, Bytes(36).Put(0, LANE).Put(16, c.unbound[i]).Get());
    }
}

TEST_F(PmsParkTest, LaneSaveOfALaneNotInTheTreeOnlySaves) {
    _pms_new_lane_info lane = Patterned<_pms_new_lane_info>(LANE);
    // Clears the pattern from the field first. The 16 characters copied next bring no NUL of their
    // own and rely on the zeros behind them.
    std::memset(reinterpret_cast<u8*>(&lane) + 120, 0, 256);
    std::memcpy(reinterpret_cast<u8*>(&lane) + 120, "<is485>1</is485>", 16);
    EXPECT_TRUE(PmsMathod::SaveLane(&pack, &lane));
    EXPECT_EQ(HeadsOf(all()), std::vector<Head>{One(577, 4, 636)});
}

}  // namespace

// The manager's alarm-host methods: creates with their owner link, the
// children SetAlarmHostProperty creates and deletes by count (on a new and
// a stored host, and the fixed layout of type 0x504), the JSU and area
// moves, the subsystem and zone creates and deletes, and the package check.
#include "ManagerFixture.h"

#include "AlarmHostMathod.h"
#include "AlarmOutMathod.h"
#include "RecordTestSupport.h"
#include "SubSystemZoneMathod.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Link;
using testsupport::MakeGuid;
using testsupport::Reports;
namespace node = testsupport::node;

namespace {

const _GUID kHost = {0x0A1B2C3D, 0x4E5F, 0x6071, {1, 2, 3, 4, 5, 6, 7, 8}};
const _GUID kArea = MakeGuid(0xA7EA), kOtherArea = MakeGuid(0xA7EB);
const _GUID kJsu = MakeGuid(0x28, 1), kOtherJsu = MakeGuid(0x28, 2), kLocal = MakeGuid(0x10C);
const _GUID kOutput = MakeGuid(0x401, 1, 0);

// Node types as they appear at the ends of link items. 1281 is 0x501, the type most tests here
// pass for a host, and 1025 is 0x401.
constexpr u32 kHostType = 1281, kSubType = 135, kZoneType = 136, kOutType = 1025;
constexpr u32 kFixedLayout = 0x504;

// Builds the GUID from the child's number, so a test can name subsystem n without reading it back.
// The number is narrowed to 16 bits.
_GUID subGuid(u32 n) { return MakeGuid(0x135, 0, static_cast<u16>(n)); }
_GUID zoneGuid(u32 n) { return MakeGuid(0x136, 0, static_cast<u16>(n)); }

// Expected link create (operation 2). The parent comes first, an area (type 131) or a server (type
// 40), and the child second. Item type 522 ties a child to its area and 524 to its owning server.
Link create(u32 type, const _GUID& first, u32 firstType, const _GUID& second, u32 secondType) {
    return {type, 2, first, firstType, second, secondType};
}
// Expected entry for an item that is no link: both ends are null with type 0. A host create, for
// example, shows up as item(532, 2), so links and records can be compared in one ordered list.
Link item(u32 type, u16 op) { return {type, op, GUID_NULL, 0, GUID_NULL, 0}; }

// Seeds a host with numbered children in the node tree, then reads back what the manager appended
// to the package. Since calls change the package and not the seeded tree, a test can clear the
// package and start again from the same host.
class WexlorManagerAlarmHostTest : public testsupport::ManagerFixture {
protected:
    CWexlor* pack() { return manager.CheckPack(); }
    std::vector<Link> links() { return testsupport::LinksOf(items()); }

    // A host of the tree in `area` owned by kJsu, with subsystems 1..subs,
    // zones 1..zones (in kArea) and outputs 0..outs - 1.
    void SeedHost(const _GUID& area, u32 subs, u32 zones, u32 outs) {
        // Both areas and both servers exist whatever the host uses, so tests can pass the other
        // one as a target that the tree knows.
        testsupport::SeedArea(kArea);
        testsupport::SeedArea(kOtherArea);
        testsupport::SeedServer(kJsu, 40);
        testsupport::SeedServer(kOtherJsu, 40);
        AlarmHostRecord host = testsupport::Zeroed<AlarmHostRecord>();
        host.guid = kHost;
        host.areaGUID = area;
        testsupport::SeedStored(node::kAlarmHost, host, "host");
        // The owner is a relation of the node, not a field set in the record. SetAlarmHostProperty
        // falls back on it when its server argument is null.
        NODESTORE_AddRelation(kHost, nodekeys::kOwnerServers, kJsu);
        // Subsystems and zones are numbered from 1 and outputs from 0. A count of 1 therefore
        // keeps subsystem 1, zone 1 and output 0.
        for (u32 n = 1; n <= subs; ++n) {
            SubSystemRecord r = testsupport::Zeroed<SubSystemRecord>();
            r.guid = subGuid(n);
            r.number = n;
            testsupport::SeedStored(node::kSubSystem, r, "", kHost);
        }
        for (u32 n = 1; n <= zones; ++n) {
            ZoneRecord r = testsupport::Zeroed<ZoneRecord>();
            r.guid = zoneGuid(n);
            r.number = n;
            testsupport::SeedStored(node::kZone, r, "", kHost);
            // Zones sit in kArea even when the host has another area or none. Subsystems and
            // outputs are put in no area, which is why only zone deletes and moves produce an item
            // that removes an old area link.
            testsupport::PutInArea(r.guid, kArea);
        }
        for (u32 n = 0; n < outs; ++n) {
            const _GUID g = MakeGuid(0x401, 0, static_cast<u16>(n));
            AlarmOutRecord r = testsupport::Zeroed<AlarmOutRecord>();
            r.guid = g;
            testsupport::SeedStored(node::kAlarmOut, r, "", kHost);
            // The output's number is kept on the node; the record seeded above stays zero apart
            // from its GUID.
            NODESTORE_SetNumber(g, nodekeys::kAlarmOutNo, n);
        }
    }

    // The records of the family's items with `op`, in package order.
    template <class Record>
    std::vector<const Record*> created(u16 op = 2) {
        // The record starts 32 bytes into the item buffer, behind the header. The result points
        // into the package's own buffers, so copy what is needed before clearing the package.
        std::vector<const Record*> out;
        for (const ConfigItem& i : items()) {
            const ConfigItemHeader h = testsupport::ReadHeader(i.pBuf);
            if (h.type == RecordTraits<Record>::kItemType && h.op == op)
                out.push_back(reinterpret_cast<const Record*>(i.pBuf + 32));
        }
        return out;
    }
    template <class Record>
    Record onlyModify() {
        // Operation 4 is a modify. The record is returned by value, so it outlives a later Clear.
        // A wrong count fails the test without stopping it, and with no modify item the caller
        // gets a zeroed record instead of reading an empty vector.
        const std::vector<const Record*> modified = created<Record>(4);
        EXPECT_EQ(modified.size(), 1u);
        return modified.empty() ? testsupport::Zeroed<Record>() : *modified.front();
    }
};

// ---- hosts ----

TEST_F(WexlorManagerAlarmHostTest, CreateAlarmHostLinksItsOwnerOnlyAndRecordsTheHost) {
    // The host record takes its local server from the host side of the fixture, not from an
    // argument of CreateAlarmHost.
    host.localServer = kLocal;
    const _GUID h = manager.CreateAlarmHost("h", 0x501, 7, nullptr, kArea, kJsu);
    ASSERT_NE(h, GUID_NULL);
    EXPECT_TRUE(manager.IsNewNode(h));
    const AlarmHostRecord* r = AlarmHostMathod::kFamily.FindInPack(pack(), h);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->localServerGUID, kLocal);
    EXPECT_EQ(r->areaGUID, kArea);
    // The area is stored in the record but gets no 522 link; the owner gets a 524 link. Children
    // differ: they are linked to both.
    EXPECT_EQ(links(), (std::vector<Link>{item(532, 2), create(524, kJsu, 40, h, kHostType)}));

    pack()->Clear();
    // With a null owner the 524 link is left out and the host item stands alone.
    ASSERT_NE(manager.CreateAlarmHost("h", 0x501, 7, "", kArea, GUID_NULL), GUID_NULL);
    EXPECT_EQ(links(), (std::vector<Link>{item(532, 2)}));
    EXPECT_FALSE(manager.SetAlarmHostName(h, "x"));  // node tree only
}

// Three subsystems are stored and five are wanted, so numbers 4 and 5 are created with names
// padded to three digits. The counts of -1 leave zones and outputs alone.
TEST_F(WexlorManagerAlarmHostTest, PropertyOnAStoredHostCreatesTheMissingSubsystems) {
    SeedHost(kArea, 3, 0, 0);
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, 5, -1, -1, GUID_NULL, GUID_NULL));
    const std::vector<const SubSystemRecord*> subs = created<SubSystemRecord>();
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_STREQ(subs[0]->name, "SubSystem_004");
    EXPECT_STREQ(subs[1]->name, "SubSystem_005");
    EXPECT_EQ(subs[1]->number, 5u);
    const _GUID s4 = subs[0]->guid, s5 = subs[1]->guid;
    // The host's modify item comes first, then for each child its record, its area link and its
    // owner link. Area and owner come from the stored host because both arguments are null.
    EXPECT_EQ(links(), (std::vector<Link>{
                           item(532, 4),
                           item(533, 2),
                           create(522, kArea, 131, s4, kSubType),
                           create(524, kJsu, 40, s4, kSubType),
                           item(533, 2),
                           create(522, kArea, 131, s5, kSubType),
                           create(524, kJsu, 40, s5, kSubType),
                       }));
    const AlarmHostRecord modified = onlyModify<AlarmHostRecord>();
    // The mask marks the fields the modify item carries; with only the subsystem count given it is
    // 0x40.
    EXPECT_EQ(modified.fieldMask, 0x40u);
    EXPECT_EQ(modified.subSystemCount, 5);
}

TEST_F(WexlorManagerAlarmHostTest, PropertyArgumentsOverrideTheStoredAreaAndOwner) {
    // The host has no area but is owned by kJsu, so finding kOtherJsu in the links shows that the
    // argument wins over the stored owner.
    SeedHost(GUID_NULL, 0, 0, 0);
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, 1, 1, -1, kOtherJsu, kOtherArea));
    const _GUID s1 = created<SubSystemRecord>().at(0)->guid;
    const ZoneRecord* z1 = created<ZoneRecord>().at(0);
    EXPECT_STREQ(z1->name, "Zone_001");
    // Subsystems are created before zones, so the new zone can name the subsystem 1 made in the
    // same call.
    EXPECT_EQ(z1->subSystemGUID, s1);
    EXPECT_EQ(z1->zoneType, 1u);
    const std::vector<Link> all = links();
    // One host modify plus two children with three items each: 1 + 2 * 3 = 7. The subsystem's
    // links are at 2 and 3, the zone's at 5 and 6.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[2], create(522, kOtherArea, 131, s1, kSubType));
    EXPECT_EQ(all[3], create(524, kOtherJsu, 40, s1, kSubType));
    EXPECT_EQ(all[5], create(522, kOtherArea, 131, z1->guid, kZoneType));
    EXPECT_EQ(all[6], create(524, kOtherJsu, 40, z1->guid, kZoneType));

    // Neither an area nor an owner: the children get no links.
    NODESTORE_Reset();
    // Seeded by hand, because SeedHost would give the host an owner.
    AlarmHostRecord bare = testsupport::Zeroed<AlarmHostRecord>();
    bare.guid = kHost;
    testsupport::SeedStored(node::kAlarmHost, bare, "host");
    pack()->Clear();
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, 1, -1, -1, GUID_NULL, GUID_NULL));
    EXPECT_EQ(links(), (std::vector<Link>{item(532, 4), item(533, 2)}));
}

// Deletes follow from the stored children whose number lies beyond the new count. With three
// subsystems and a count of 2, number 3 goes; a count of -1 deletes nothing.
TEST_F(WexlorManagerAlarmHostTest, LowerCountsDeleteTheChildrenAbove) {
    SeedHost(kArea, 3, 2, 2);
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, 2, -1, -1, GUID_NULL, GUID_NULL));
    EXPECT_EQ(
        testsupport::WrittenOf(items()),
        (std::vector<testsupport::Written>{{532, 4, kHost}, {533, 3, subGuid(3)}}));

    // (0, 0, 0): the subsystems stay, every zone and output goes, each
    // from its own area for a null area and from the given one otherwise.
    pack()->Clear();
    // Each zone's area link is removed before the zone itself. The outputs were seeded without an
    // area, so with a null area argument they get a delete item alone.
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, 0, 0, 0, GUID_NULL, GUID_NULL));
    EXPECT_EQ(testsupport::WrittenOf(items()),
              (std::vector<testsupport::Written>{{532, 4, kHost},
                                                 {522, 3, kArea},
                                                 {534, 3, zoneGuid(1)},
                                                 {522, 3, kArea},
                                                 {534, 3, zoneGuid(2)},
                                                 {520, 3, MakeGuid(0x401, 0, 0)},
                                                 {520, 3, MakeGuid(0x401, 0, 1)}}));
    pack()->Clear();
    // The earlier delete items did not touch the tree, so zones 1 and 2 and outputs 0 and 1 are
    // all still counted. A count of 1 deletes zone 2 and output 1, and the given area is named in
    // both link removals, even though the zone sits in kArea.
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, -1, 1, 1, GUID_NULL, kOtherArea));
    EXPECT_EQ(testsupport::WrittenOf(items()), (std::vector<testsupport::Written>{
                                                   {532, 4, kHost},
                                                   {522, 3, kOtherArea},
                                                   {534, 3, zoneGuid(2)},
                                                   {522, 3, kOtherArea},
                                                   {520, 3, MakeGuid(0x401, 0, 1)},
                                               }));
}

// The children of a host that is still in the package are not counted. Repeating the call creates
// the whole set again under the same numbers, so two calls with (2, 3, 1) leave 4 subsystems, 6
// zones and 2 outputs.
TEST_F(WexlorManagerAlarmHostTest, PropertyOnANewHostCountsFromOneEveryCall) {
    const _GUID h = manager.CreateAlarmHost("h", 0x501, 0, "", kArea, GUID_NULL);
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        ASSERT_TRUE(manager.SetAlarmHostProperty(h, 0x501, 2, 3, 1, kJsu, GUID_NULL));
        const std::vector<const SubSystemRecord*> subs = created<SubSystemRecord>();
        const std::vector<const ZoneRecord*> zones = created<ZoneRecord>();
        ASSERT_EQ(subs.size(), 2u * call);
        ASSERT_EQ(zones.size(), 3u * call);
        // Index where this call's children start: in the second call subsystem 4 - 2 = 2 and zone
        // 6 - 3 = 3.
        const size_t firstSub = subs.size() - 2, firstZone = zones.size() - 3;
        EXPECT_EQ(subs[firstSub]->number, 1u);
        // The zones join subsystem 1 of their own call, not the one with the same number from the
        // call before.
        for (size_t z = firstZone; z < zones.size(); ++z)
            EXPECT_EQ(zones[z]->subSystemGUID, subs[firstSub]->guid);
        EXPECT_STREQ(zones[firstZone]->name, "Zone_001");
        EXPECT_STREQ(zones.back()->name, "Zone_003");
        const std::vector<const AlarmOutRecord*> outs = created<AlarmOutRecord>();
        ASSERT_EQ(outs.size(), 1u * call);
        EXPECT_STREQ(outs.back()->name, "AlarmOut1");
        // The output: an area link (system type 0x1201) but no owner link.
        EXPECT_EQ(links().back(), create(522, kArea, 131, outs.back()->guid, kOutType));
        // Each child and its two links, the output and its one; the
        // record in the package took the counts (no modify item).
        EXPECT_EQ(links().size(), 1 + call * (5 * 3 + 2u));
        EXPECT_TRUE(created<AlarmHostRecord>(4).empty());
        EXPECT_EQ(AlarmHostMathod::kFamily.FindInPack(pack(), h)->zoneCount, 3);
    }
}

TEST_F(WexlorManagerAlarmHostTest, OutputAreaLinksFollowTheSystemTypeAndMayNameNoArea) {
    const _GUID h = manager.CreateAlarmHost("h", 0x501, 0, "", GUID_NULL, GUID_NULL);
    ASSERT_TRUE(manager.SetAlarmHostProperty(h, 0x501, -1, -1, 1, GUID_NULL, GUID_NULL));
    const _GUID out = created<AlarmOutRecord>().at(0)->guid;
    // Under this system type the area link of an output is written even when there is no area,
    // with a null GUID as its first end. Subsystems and zones get no link in that case.
    EXPECT_EQ(links().back(), create(522, GUID_NULL, 131, out, kOutType));
    EXPECT_EQ(AlarmHostMathod::kFamily.FindInPack(pack(), h)->alarmOutCount, 1);

    // With system type 0x1401 the output gets no area link, although this host does have an area.
    host.systemType = 0x1401;
    pack()->Clear();
    const _GUID other = manager.CreateAlarmHost("h", 0x501, 0, "", kArea, GUID_NULL);
    ASSERT_TRUE(manager.SetAlarmHostProperty(other, 0x501, -1, -1, 1, GUID_NULL, GUID_NULL));
    EXPECT_EQ(links(), (std::vector<Link>{item(532, 2), item(520, 2)}));
}

TEST_F(WexlorManagerAlarmHostTest, ThresholdsOfTheCounts) {
    SeedHost(GUID_NULL, 1, 0, 0);
    // Subsystems need a count above 0; zones and outputs one of 0 or more.
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, 0, -1, -1, GUID_NULL, GUID_NULL));
    // The one item is the host's modify: a subsystem count of 0 does not delete the stored
    // subsystem.
    EXPECT_EQ(items().size(), 1u);
    pack()->Clear();
    // Zones by count belong to the host's subsystem 1 of the tree.
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, -1, 1, -1, GUID_NULL, GUID_NULL));
    EXPECT_EQ(created<ZoneRecord>().at(0)->subSystemGUID, subGuid(1));
    pack()->Clear();
    ASSERT_TRUE(manager.SetAlarmHostProperty(kHost, 0x501, -1, -1, -1, GUID_NULL, GUID_NULL));
    EXPECT_EQ(links(), (std::vector<Link>{item(532, 4)}));  // still appended
    pack()->Clear();
    // A host known to neither the tree nor the package fails the call before any child or modify
    // item is appended.
    EXPECT_FALSE(manager.SetAlarmHostProperty(MakeGuid(0xDEAD), 0x501, 1, 1, 1, kJsu, kArea));
    EXPECT_TRUE(items().empty());
}

// For type 0x504 the counts act as switches, not amounts. A subsystem count of 1 yields all 256
// subsystems, a zone count of 0 all 2048 zones, and an output count of -1 no outputs.
TEST_F(WexlorManagerAlarmHostTest, TheFixedLayoutCreatesAllChildren) {
    const _GUID h = manager.CreateAlarmHost("h", kFixedLayout, 0, "", GUID_NULL, GUID_NULL);
    ASSERT_TRUE(manager.SetAlarmHostProperty(h, kFixedLayout, 1, 0, -1, GUID_NULL, GUID_NULL));
    const std::vector<const SubSystemRecord*> subs = created<SubSystemRecord>();
    const std::vector<const ZoneRecord*> zones = created<ZoneRecord>();
    ASSERT_EQ(subs.size(), 256u);
    ASSERT_EQ(zones.size(), 2048u);
    EXPECT_EQ(items().size(), 1 + 256u + 2048u);  // and no links
    EXPECT_STREQ(subs.front()->name, "SubSystem_1_000");
    EXPECT_EQ(subs.front()->number, 1u);
    // The names run in two groups of 128 starting at 000, while the numbers run on from 1. Group
    // 2, index 127 is number 128 + 127 + 1 = 256.
    EXPECT_STREQ(subs.back()->name, "SubSystem_2_127");
    EXPECT_EQ(subs.back()->number, 256u);
    EXPECT_STREQ(zones.front()->name, "Zone_100001");
    EXPECT_EQ(zones.front()->number, 1u);
    // The digits are the group, a three-digit subsystem index and a two-digit zone: 2, 127, 08.
    // The number is 1024 + 127 * 8 + 8 = 2048.
    EXPECT_STREQ(zones.back()->name, "Zone_212708");
    EXPECT_EQ(zones.back()->number, 2048u);
    // Eight zones belong to each of the checked subsystems: indexes 0 to 7 to the first and 2040
    // to 2047 to the last.
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(zones[i]->subSystemGUID, subs.front()->guid);
        EXPECT_EQ(zones[2040 + i]->subSystemGUID, subs.back()->guid);
    }
    EXPECT_EQ(zones[1024]->number, 1025u);
    EXPECT_STREQ(zones[1024]->name, "Zone_200001");
    // The second group starts at zone index 1024, and 1024 / 8 = 128 is the index of its first
    // subsystem.
    EXPECT_EQ(zones[1024]->subSystemGUID, subs[128]->guid);

    // Without subsystems the zones name none.
    ASSERT_TRUE(manager.SetAlarmHostProperty(h, kFixedLayout, 0, 0, -1, GUID_NULL, GUID_NULL));
    EXPECT_EQ(created<SubSystemRecord>().size(), 256u);
    ASSERT_EQ(created<ZoneRecord>().size(), 2 * 2048u);
    EXPECT_EQ(created<ZoneRecord>()[2048]->subSystemGUID, GUID_NULL);
    EXPECT_EQ(created<ZoneRecord>().back()->subSystemGUID, GUID_NULL);
}

// SetAlarmHostJSU adds owner links for the subsystems and then the host, passing over zones and
// outputs. ModifyAlarmHostJSU moves the zones too, between the subsystems and the host; outputs
// are left out of both.
TEST_F(WexlorManagerAlarmHostTest, JsuWalksLinkAndMoveSubsystemsZonesThenTheHost) {
    SeedHost(kArea, 2, 1, 1);
    ASSERT_TRUE(manager.SetAlarmHostJSU(kHost, kOtherJsu));
    EXPECT_EQ(links(), (std::vector<Link>{create(524, kOtherJsu, 40, subGuid(1), kSubType),
                                          create(524, kOtherJsu, 40, subGuid(2), kSubType),
                                          create(524, kOtherJsu, 40, kHost, kHostType)}));
    pack()->Clear();
    ASSERT_TRUE(manager.ModifyAlarmHostJSU(kHost, kOtherJsu));
    // Collects the child end of each link create and folds neighbouring repeats into one, so the
    // comparison is about the order of the nodes moved. The name hides the fixture's created() in
    // this test.
    std::vector<_GUID> created;
    for (const Link& l : links())  // each move writes its link twice
        if (l.op == 2 && (created.empty() || created.back() != l.second))
            created.push_back(l.second);
    EXPECT_EQ(created, (std::vector<_GUID>{subGuid(1), subGuid(2), zoneGuid(1), kHost}));
    pack()->Clear();
    // The new server must be in the tree, otherwise nothing is moved and the call returns false.
    EXPECT_FALSE(manager.ModifyAlarmHostJSU(kHost, MakeGuid(0xDEAD)));
}

TEST_F(WexlorManagerAlarmHostTest, AreaMovesAreCheckedBeforeAnythingIsAppended) {
    SeedHost(kArea, 1, 1, 1);
    // An unknown area and an unknown host are both refused up front, so no half-finished move is
    // left in the package.
    EXPECT_FALSE(manager.ModifyAlarmHostArea(kHost, MakeGuid(0xA7EE)));
    EXPECT_FALSE(manager.ModifyAlarmHostArea(MakeGuid(0xDEAD), kOtherArea));
    EXPECT_TRUE(items().empty());
    ASSERT_TRUE(manager.ModifyAlarmHostArea(kHost, kOtherArea));
    std::vector<_GUID> moved;
    // Keeps area link creates alone, leaving out the removal of the zone's old link and the host's
    // modify item.
    for (const Link& l : links())
        if (l.type == 522 && l.op == 2) moved.push_back(l.second);
    EXPECT_EQ(moved, (std::vector<_GUID>{subGuid(1), zoneGuid(1), MakeGuid(0x401, 0, 0)}));
    const AlarmHostRecord modified = onlyModify<AlarmHostRecord>();
    EXPECT_EQ(modified.areaGUID, kOtherArea);
    // The host's own area is changed through its record, marked by mask 0x100, and not through a
    // link.
    EXPECT_EQ(modified.fieldMask, 0x100u);
    // Three new links, one host modify and one removal. Just the zone was seeded into an area, so
    // it alone has an old link to remove.
    EXPECT_EQ(links().size(), 3 + 1 + 1u);  // and the zone's old link removed first
}

// ---- subsystems and zones ----

TEST_F(WexlorManagerAlarmHostTest, ChildCreatesOnlyForAHostOfThePackage) {
    SeedHost(kArea, 0, 0, 0);
    EXPECT_EQ(manager.CreateSubSystem("s", "", kHost, 1), GUID_NULL);
    EXPECT_EQ(manager.CreateZone("z", 1, "", kHost, GUID_NULL, 1), GUID_NULL);
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(manager.CreateSubSystem("s", "", MakeGuid(0xDEAD), 1), GUID_NULL);
    EXPECT_EQ(manager.CreateZone("z", 1, "", MakeGuid(0xDEAD), GUID_NULL, 1), GUID_NULL);
    EXPECT_TRUE(items().empty());
    EXPECT_EQ(Reports(), (testsupport::ReportList{{"WexlorManager", 3663}, {"WexlorManager", 3718}}));

    const _GUID h = manager.CreateAlarmHost("h", 0x501, 0, "", GUID_NULL, GUID_NULL);
    // Drops the host's create item so that the children's items stand alone. The creates below
    // still accept the host, which stays a new node after the clear.
    pack()->Clear();
    const _GUID s = manager.CreateSubSystem(nullptr, nullptr, h, 255);
    const _GUID z = manager.CreateZone("z", 4, nullptr, h, s, 9);
    ASSERT_NE(s, GUID_NULL);
    ASSERT_NE(z, GUID_NULL);
    EXPECT_TRUE(manager.IsNewNode(s));
    EXPECT_TRUE(manager.IsNewNode(z));
    // A null name is replaced by one built from the number, so 255 gives SubSystem_255.
    EXPECT_STREQ(CSubSystemMathod::kFamily.FindInPack(pack(), s)->name, "SubSystem_255");
    EXPECT_EQ(CZoneMathod::kFamily.FindInPack(pack(), z)->subSystemGUID, s);
    EXPECT_EQ(links(),
              (std::vector<Link>{item(533, 2), item(534, 2)}));  // no links
    EXPECT_FALSE(manager.SetZoneName(z, "x"));                                             // node tree only
}

// The numbers are above 127 on purpose. Widened as a signed byte, 200 would become 0xFFFFFFC8
// instead of 200.
TEST_F(WexlorManagerAlarmHostTest, ChildSettersWidenTheirBytesAndDeletesUseTheOwnArea) {
    SeedHost(kArea, 1, 1, 0);
    ASSERT_TRUE(manager.SetSubSystemNo(subGuid(1), 200));
    EXPECT_EQ(onlyModify<SubSystemRecord>().number, 200u);
    pack()->Clear();
    ASSERT_TRUE(manager.ModifyZoneType(zoneGuid(1), 250));
    EXPECT_EQ(onlyModify<ZoneRecord>().zoneType, 250u);
    pack()->Clear();
    ASSERT_TRUE(manager.DeleteZone(zoneGuid(1)));
    // The zone is deleted together with the link to the area it is in, and the link goes first.
    EXPECT_EQ(testsupport::WrittenOf(items()),
              (std::vector<testsupport::Written>{{522, 3, kArea},
                                                 {534, 3, zoneGuid(1)}}));
    pack()->Clear();
    // A GUID of the wrong kind is refused: a subsystem is no zone and a zone no subsystem, even
    // though both are in the tree.
    EXPECT_FALSE(manager.DeleteZone(subGuid(1)));
    EXPECT_FALSE(manager.DeleteSubSystem(zoneGuid(1)));
    EXPECT_TRUE(items().empty());
    ASSERT_TRUE(manager.DeleteSubSystem(subGuid(1)));
}

// The host and its children are in the tree, so the refusals come from the missing package. They
// are quiet: the journal stays empty.
TEST_F(WexlorManagerAlarmHostTest, NothingWithoutAPackage) {
    SeedHost(kArea, 1, 1, 1);
    manager.End(nullptr);
    EXPECT_EQ(manager.CreateAlarmHost("h", 0x501, 0, "", kArea, kJsu), GUID_NULL);
    EXPECT_FALSE(manager.SetAlarmHostProperty(kHost, 0x501, 1, 1, 1, kJsu, kArea));
    EXPECT_FALSE(manager.SetAlarmHostIPPort(kHost, "1.2.3.4", 1));
    EXPECT_FALSE(manager.SetAlarmHostJSU(kHost, kJsu));
    EXPECT_FALSE(manager.ModifyAlarmHostArea(kHost, kOtherArea));
    EXPECT_FALSE(manager.DeleteAlarmHost(kHost));
    EXPECT_EQ(manager.CreateSubSystem("s", "", kHost, 1), GUID_NULL);
    EXPECT_EQ(manager.CreateZone("z", 1, "", kHost, GUID_NULL, 1), GUID_NULL);
    EXPECT_FALSE(manager.SetSubSystemName(subGuid(1), "x"));
    EXPECT_FALSE(manager.DeleteZone(zoneGuid(1)));
    EXPECT_TRUE(Reports().empty());
}

}  // namespace

/*
 * Exercises the node store that the device tree, the accounts and the floor plans share. Nodes go
 * in through NodeSeed and NODESTORE_AddNode, change through the NODESTORE setters and come back
 * through iterators, NODESTORE_Find and the nodestore look-ups. Small hand-made trees pin down
 * single rules, a long pseudo-random run compares the indexed look-ups with a plain list, and a
 * last group covers the node classes of the different libraries. The store is shared state, so the
 * fixtures empty it between tests, and a node pointer is used only while its node stays in place.
 */
#include "DeviceTree.h"
#include "NodeStoreStandIn.h"
#include "VolumeSets.h"

#include "TestSupport.h"
#include "Wexlor.h"

#include "TreeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::ReadHeader;

namespace {

// The predicate sees the node type alone. The macro below turns it into an iterator class that can
// be built from a GUID or a name and that drops nodes failing the test.
bool isArea(u32 type) { return type == 131; }
NODESTORE_FAMILY_ITERATOR(CAreaOnlyIterator, isArea);

// The fixture's tree is area 1 at the root with areas 2 and 4 and channel 3 beneath it. Area 1 and
// channel 3 share the name "north", so look-ups by name depend on the type filter.
class NodeStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        NODESTORE_Reset();
        add(1, 131, "north", GUID_NULL);
        add(2, 131, "south", MakeGuid(1));
        add(3, 129, "north", MakeGuid(1));
        add(4, 131, "east", MakeGuid(1));
    }
    void TearDown() override { NODESTORE_Reset(); }

    static void add(u32 d1, u32 type, const char* name, const _GUID& parent) {
        NodeSeed s;
        s.guid = MakeGuid(d1);
        s.nodeType = type;
        s.name = name;
        s.parent = parent;
        // The offset keeps the two types distinct: channel 3 has node type 129 and link type 1129,
        // so mixing them up would show.
        s.linkNodeType = type + 1000;
        NODESTORE_AddNode(s);
    }
};

TEST_F(NodeStoreTest, IteratorsByGuidNameTypeAndParent) {
    COneNodeIterator one(MakeGuid(3));
    ASSERT_NE(one.At(), nullptr);
    EXPECT_EQ(one->GetNodeType(), 129u);
    EXPECT_EQ(one->GetLinkNodeType(), 1129u);
    // The iterator converts to a pointer to its current node, which the cast asks for by name.
    EXPECT_STREQ(static_cast<CLocalNode*>(one)->GetName(), "north");
    // Steps past the single node. From then on At and GetNext give null, and calling them is still
    // allowed.
    one.GetNext();
    EXPECT_FALSE(one.HasNext());
    EXPECT_EQ(one.At(), nullptr);
    EXPECT_EQ(one.GetNext(), nullptr);

    COneNodeIterator missing(MakeGuid(99));
    EXPECT_FALSE(missing.HasNext());

    COneTypeIterator areas(131);
    EXPECT_EQ(testsupport::Data1Of(areas), (std::vector<u32>{1, 2, 4}));
    COneTypeIterator underOne(131, MakeGuid(1));
    // Area 1 has the right type but no parent, so restricting the look-up to children of 1 removes
    // it.
    EXPECT_EQ(testsupport::Data1Of(underOne), (std::vector<u32>{2, 4}));

    CAreaOnlyIterator byName("north");  // the channel of that name is filtered out
    EXPECT_EQ(testsupport::Data1Of(byName), (std::vector<u32>{1}));
    CAreaOnlyIterator channelByGuid(MakeGuid(3));
    EXPECT_FALSE(channelByGuid.HasNext());
}

TEST_F(NodeStoreTest, ReplaceRenameRemoveKeepIndexesInStep) {
    // The replacement changes type, name and parent at once. Node 2 must leave the list of type
    // 131, and the count stays at 4 because no node was added.
    add(2, 129, "west", GUID_NULL);  // same GUID: replaced
    COneTypeIterator areas(131);
    EXPECT_EQ(testsupport::Data1Of(areas), (std::vector<u32>{1, 4}));
    EXPECT_EQ(NODESTORE_Count(), 4u);

    EXPECT_TRUE(NODESTORE_SetName(MakeGuid(1), "renamed"));
    // Channel 3 is still called "north", but the filter drops it, so nothing is left under the old
    // name.
    CAreaOnlyIterator oldName("north");
    EXPECT_FALSE(oldName.HasNext());
    CAreaOnlyIterator newName("renamed");
    EXPECT_EQ(testsupport::Data1Of(newName), (std::vector<u32>{1}));

    EXPECT_TRUE(NODESTORE_RemoveNode(MakeGuid(4)));
    EXPECT_FALSE(NODESTORE_RemoveNode(MakeGuid(4)));
    // Area 2 became a parentless channel and 4 was removed, so no area remains under 1.
    COneTypeIterator after(131, MakeGuid(1));
    EXPECT_FALSE(after.HasNext());

    // A seed without a GUID can't be indexed; adding it returns null instead of a node.
    NodeSeed nullGuid;
    EXPECT_EQ(NODESTORE_AddNode(nullGuid), nullptr);
}

TEST_F(NodeStoreTest, RelationsNumbersAndTexts) {
    // Node 4 is related before 2, and element 0 below must be 4: a relation keeps the order of
    // adding.
    EXPECT_TRUE(NODESTORE_AddRelation(MakeGuid(1), "members", MakeGuid(4)));
    EXPECT_TRUE(NODESTORE_AddRelation(MakeGuid(1), "members", MakeGuid(2)));
    EXPECT_FALSE(NODESTORE_AddRelation(MakeGuid(77), "members", MakeGuid(2)));
    const CLocalNode* node = NODESTORE_Find(MakeGuid(1));
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(nodestore::Relation(*node, "members").size(), 2u);
    EXPECT_EQ(nodestore::Relation(*node, "members")[0], MakeGuid(4));
    EXPECT_TRUE(nodestore::Relation(*node, "other").empty());

    EXPECT_TRUE(NODESTORE_SetNumber(MakeGuid(1), "channels", 16));
    EXPECT_TRUE(NODESTORE_SetText(MakeGuid(1), "ip", "10.0.0.1"));
    EXPECT_EQ(nodestore::Number(*node, "channels"), 16u);
    // The third argument is returned when the node has no number under that key.
    EXPECT_EQ(nodestore::Number(*node, "absent", 5), 5u);
    EXPECT_EQ(nodestore::Text(*node, "ip"), "10.0.0.1");

    EXPECT_EQ(VOLSET_GetDefaultDisDiskGroup(MakeGuid(1)), GUID_NULL);
    NODESTORE_AddRelation(MakeGuid(1), kRelationDefaultDiskGroup, MakeGuid(50));
    EXPECT_EQ(VOLSET_GetDefaultDisDiskGroup(MakeGuid(1)), MakeGuid(50));
    // A null GUID is the answer both for a node without the relation, as before it was added
    // above, and for a node that doesn't exist.
    EXPECT_EQ(VOLSET_GetDefaultDisDiskGroup(MakeGuid(99)), GUID_NULL);
}

TEST_F(NodeStoreTest, SerializeToPackLayouts) {
    const std::vector<u8> record = testsupport::RecordBytes(MakeGuid(1), 340);
    ASSERT_TRUE(NODESTORE_SetRecord(MakeGuid(1), 518, record.data(), record.size()));
    CLocalNode* withRecord = NODESTORE_Find(MakeGuid(1));
    CLocalNode* without = NODESTORE_Find(MakeGuid(2));

    struct Case {
        CLocalNode* node;
        u32 op;
        bool appends;
        u32 recordSize;
    };
    // A node with a record writes its 340 bytes for the three operations tried. Without one,
    // operation 2 appends nothing, while 3 still sends an item holding just the 16-byte GUID.
    const Case cases[] = {
        {withRecord, 2, true, 340}, {withRecord, 4, true, 340},
        {withRecord, 3, true, 340}, {without, 2, false, 0},
        {without, 3, true, 16},
    };
    for (const Case& c : cases) {
        CWexlor pack;
        c.node->SerializeToPack(&pack, c.op);
        std::list<ConfigItem> items;
        pack.GetItemList(items);
        ASSERT_EQ(items.size(), c.appends ? 1u : 0u) << c.op;
        if (!c.appends) continue;
        ConfigItemHeader h = ReadHeader(items.front().pBuf);
        EXPECT_EQ(h.type, c.node->GetItemType());
        EXPECT_EQ(h.op, c.op);
        EXPECT_EQ(h.count, 1);
        EXPECT_EQ(h.recordSize, c.recordSize);
        EXPECT_EQ(h.dataLen, c.recordSize);
        // The header's own GUID stays null; the node is identified by the first 16 data bytes,
        // behind the 32-byte header, in both layouts.
        EXPECT_EQ(h.guid, GUID_NULL);
        _GUID first;
        std::memcpy(&first, items.front().pBuf + 32, 16);
        EXPECT_EQ(first, c.node->GetGUID());
    }
    withRecord->SerializeToPack(nullptr, 2);  // no package: nothing
}

// The indexed look-ups against a plain model (every node in a list, each
// look-up a filter of it in joining order), after a long run of adds,
// replacements, removals, renames and area moves over a few keys.
class NodeStoreModelTest : public ::testing::Test {
protected:
    // The three stamps record when a node joined the store, its current name and its current area,
    // because each look-up orders by its own kind of joining. The flag tells a node never given an
    // area from one placed in the null area, which is a legal key here.
    struct Modelled {
        _GUID guid;
        NodeKind kind;
        u32 type;
        std::string name;
        _GUID parent;
        bool placed;
        _GUID area;
        u64 added, named, moved;
    };

    void TearDown() override { NODESTORE_Reset(); }

    // A linear congruential generator with a fixed start, so a failure repeats on the next run.
    // The result comes from the high bits, since the low bits of such a generator repeat after
    // short periods. The bound must not be zero.
    u32 next(u32 bound) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<u32>(m_state >> 33) % bound;
    }

    // The pointer goes into the vector, so it holds only until the next insertion or removal.
    Modelled* find(const _GUID& guid) {
        for (Modelled& m : m_nodes)
            if (m.guid == guid) return &m;
        return nullptr;
    }

    void remove(const _GUID& guid) {
        for (auto it = m_nodes.begin(); it != m_nodes.end(); ++it)
            if (it->guid == guid) {
                // Erasing invalidates the loop's iterator, so the function returns at once. GUIDs
                // are unique in the list, and nothing more could match.
                m_nodes.erase(it);
                return;
            }
    }

    // The model's answer: the nodes passing `pass`, ordered by `stamp`.
    template <class Pass>
    std::vector<u32> model(Pass pass, u64 Modelled::*stamp) const {
        std::vector<const Modelled*> out;
        for (const Modelled& m : m_nodes)
            if (pass(m)) out.push_back(&m);
        // Stamps come from a rising clock and don't repeat, which makes the order definite. The
        // one shared value is the 0 in "moved" of nodes without an area, and the area look-ups
        // filter those out before sorting.
        std::sort(out.begin(), out.end(),
                  [&](const Modelled* a, const Modelled* b) { return a->*stamp < b->*stamp; });
        std::vector<u32> data1;
        for (const Modelled* m : out) data1.push_back(m->guid.Data1);
        return data1;
    }

    static std::vector<u32> data1(const std::vector<CLocalNode*>& nodes) {
        std::vector<u32> out;
        for (const CLocalNode* n : nodes) out.push_back(n->GetGUID().Data1);
        return out;
    }

    // One change is applied to store and model alike. With 300 possible GUIDs, later steps often
    // hit existing nodes. Of ten draws, 0 to 4 add or replace, 5 removes, 6 and 7 rename, and 8
    // and 9 set an area.
    void step() {
        const _GUID guid = MakeGuid(1 + next(300));
        const u32 what = next(10);
        if (what < 5) {  // add or replace
            static const u32 kTypes[] = {131, 129, 0x301, 0x401};
            NodeSeed s;
            s.kind = next(6) == 0 ? NodeKind::UserGroup : NodeKind::Tree;
            s.guid = guid;
            // User groups have a fixed type; tree nodes draw one of four, so a further random
            // number is used up only for them.
            s.nodeType = s.kind == NodeKind::UserGroup ? 134 : kTypes[next(4)];
            s.name = m_names[next(3)];
            s.parent = m_keys[next(3)];
            ASSERT_NE(NODESTORE_AddNode(s), nullptr);
            // Replacing counts as joining anew: the old entry goes, and the new one gets fresh
            // stamps and no area. For a GUID not yet present this removal does nothing.
            remove(guid);
            ++m_clock;
            m_nodes.push_back(
                {guid, s.kind, s.nodeType, s.name, s.parent, false, GUID_NULL, m_clock, m_clock, 0});
        } else if (what < 6) {
            // The model is asked before its entry is removed, because the store must report
            // whether the node was there.
            EXPECT_EQ(NODESTORE_RemoveNode(guid), find(guid) != nullptr);
            remove(guid);
        } else if (what < 8) {
            const char* name = m_names[next(3)];
            Modelled* m = find(guid);
            EXPECT_EQ(NODESTORE_SetName(guid, name), m != nullptr);
            // The stamp advances even when the drawn name equals the current one, so the store is
            // expected to move the node to the end of that name's list in that case too.
            if (m) m->name = name, m->named = ++m_clock;
        } else {
            const _GUID area = m_keys[next(3)];
            Modelled* m = find(guid);
            EXPECT_EQ(NODESTORE_SetGuid(guid, nodekeys::kArea, area), m != nullptr);
            // As with names, setting the same area again sends the node to the back. A missing
            // node changes nothing, and the store must return false for it.
            if (m) m->placed = true, m->area = area, m->moved = ++m_clock;
        }
    }

    void compare() {
        // No filter at all, areas alone, and everything but type 129. A null pointer must be
        // accepted as "no filter".
        static bool (*const filters[])(u32) = {nullptr, isArea, [](u32 t) { return t != 129; }};
        for (NodeTypeFilter filter : filters) {
            auto passes = [filter](const Modelled& m) { return filter == nullptr || filter(m.type); };
            EXPECT_EQ(data1(nodestore::AllOf(filter)), model(passes, &Modelled::added));
            for (const _GUID& key : m_keys) {
                // The null key asks for the nodes without a parent, so roots are compared as well.
                EXPECT_EQ(
                    data1(nodestore::Children(key, filter)),
                    model([&](const Modelled& m) { return passes(m) && m.parent == key; }, &Modelled::added));
                // Area members come in the order of their last placement, not of seeding. A node
                // that never got an area must not turn up under the null key.
                EXPECT_EQ(data1(nodestore::InArea(key, filter)),
                          model([&](const Modelled& m) { return passes(m) && m.placed && m.area == key; },
                                &Modelled::moved));
            }
            for (const char* name : m_names)
                EXPECT_EQ(
                    data1(nodestore::ByName(name, filter)),
                    model([&](const Modelled& m) { return passes(m) && m.name == name; }, &Modelled::named));
        }
        EXPECT_EQ(data1(nodestore::OfKind(NodeKind::UserGroup)),
                  model([](const Modelled& m) { return m.kind == NodeKind::UserGroup; }, &Modelled::added));
        // The parent is handed over by address; here it narrows type 0x301 to the children of one
        // key.
        EXPECT_EQ(data1(nodestore::ByType(0x301, &m_keys[1])),
                  model([&](const Modelled& m) { return m.type == 0x301 && m.parent == m_keys[1]; },
                        &Modelled::added));
        EXPECT_EQ(data1(nodestore::ChildrenOfKind(m_keys[2], {NodeKind::Tree})),
                  model([&](const Modelled& m) { return m.kind == NodeKind::Tree && m.parent == m_keys[2]; },
                        &Modelled::added));
        EXPECT_EQ(NODESTORE_Count(), m_nodes.size());
    }

    // The two non-null keys lie far above the GUIDs 1 to 300 that the steps use, so parents and
    // areas are never nodes in the store. Look-ups by parent must work without the parent being
    // there.
    const _GUID m_keys[3] = {GUID_NULL, MakeGuid(0x5001), MakeGuid(0x5002)};
    const char* const m_names[3] = {"", "north", "south"};
    std::vector<Modelled> m_nodes;
    // Raised before each use, so the first stamp is 1 and 0 remains free for "never moved".
    u64 m_clock = 0;
    u64 m_state = 7;
};

TEST_F(NodeStoreModelTest, IndexedLookUpsAnswerAsAFilterOfAllNodesInJoiningOrder) {
    NODESTORE_Reset();
    // Comparing after every 500 of 6000 steps gives twelve checks, so a drift shows near the
    // stretch that caused it without paying for a full comparison at each step.
    for (int i = 1; i <= 6000; ++i) {
        step();
        if (i % 500 == 0) compare();
    }
    // With both sides emptied, one more comparison shows that no index keeps entries past a reset.
    NODESTORE_Reset();
    m_nodes.clear();
    compare();
}

}  // namespace

#include "AccountStore.h"
#include "FloorPlans.h"

namespace {

class TreeFamiliesTest : public ::testing::Test {
protected:
    void SetUp() override { NODESTORE_Reset(); }
    void TearDown() override { NODESTORE_Reset(); }

    // A parent of 0 means none. The kind is passed apart from the type because the store picks the
    // node's class by kind.
    static void add(NodeKind kind, u32 d1, u32 type, const char* name, u32 parent = 0) {
        NodeSeed s;
        s.kind = kind;
        s.guid = MakeGuid(d1);
        s.nodeType = type;
        s.name = name;
        s.parent = parent ? MakeGuid(parent) : GUID_NULL;
        NODESTORE_AddNode(s);
    }
};

TEST_F(TreeFamiliesTest, DeviceChildrenAreaAndServers) {
    // Device 1 gets two channels, a sensor and an alarm output as children, with the second
    // channel seeded last, so the channel iterator has to skip what lies between 2 and 5.
    add(NodeKind::Tree, 1, 0x101, "dev");
    add(NodeKind::Tree, 2, 129, "ch0", 1);
    add(NodeKind::Tree, 3, 0x301, "in0", 1);
    add(NodeKind::Tree, 4, 0x401, "out0", 1);
    add(NodeKind::Tree, 5, 129, "ch1", 1);
    add(NodeKind::Tree, 6, 131, "area");
    add(NodeKind::Tree, 7, 33, "transfer");

    CPUIterator byName("dev");
    EXPECT_TRUE(byName.HasNext());
    CPUIterator channelIsNoDevice(MakeGuid(2));
    EXPECT_FALSE(channelIsNoDevice.HasNext());
    CDevCHIterator channels(MakeGuid(1));
    EXPECT_EQ(testsupport::Data1Of(channels), (std::vector<u32>{2, 5}));
    CDevSensorIterator sensors(MakeGuid(1));
    EXPECT_EQ(testsupport::Data1Of(sensors), (std::vector<u32>{3}));
    CDevAlarmOutIterator outs(MakeGuid(1));
    EXPECT_EQ(testsupport::Data1Of(outs), (std::vector<u32>{4}));
    CAreaIterator area(MakeGuid(6));
    EXPECT_TRUE(area.HasNext());

    // The owner server is a relation, not the parent: the device has no parent and is still found
    // to belong to 7.
    NODESTORE_AddRelation(MakeGuid(1), nodekeys::kOwnerServers, MakeGuid(7));
    CParentServerIterator owners(MakeGuid(1));
    EXPECT_EQ(testsupport::Data1Of(owners), (std::vector<u32>{7}));

    const CLocalNode* dev = NODESTORE_Find(MakeGuid(1));
    // Preset to a recognisable value, to show that a failing getter returns false and leaves its
    // argument as it was.
    _GUID out = MakeGuid(99);
    EXPECT_FALSE(dev->GetAreaGUID(&out));
    EXPECT_EQ(out, MakeGuid(99));
    NODESTORE_SetGuid(MakeGuid(1), nodekeys::kArea, MakeGuid(6));
    NODESTORE_SetGuid(MakeGuid(1), nodekeys::kTransferServer, MakeGuid(7));
    EXPECT_TRUE(dev->GetAreaGUID(&out));
    EXPECT_EQ(out, MakeGuid(6));
    EXPECT_TRUE(dev->GetTransferServerGUID(&out));
    EXPECT_EQ(out, MakeGuid(7));
    EXPECT_FALSE(dev->GetCGUGUID(&out));

    NODESTORE_SetAlarmTypeSchedule(MakeGuid(1), 9, MakeGuid(40));
    // Type 3 is set after 9 but comes first in the result, since a std::map iterates by key.
    NODESTORE_SetAlarmTypeSchedule(MakeGuid(1), 3, MakeGuid(30));
    std::map<u32, _GUID> schedules;
    dev->GetAlarmTypeSchedules(schedules);
    ASSERT_EQ(schedules.size(), 2u);
    EXPECT_EQ(schedules.begin()->first, 3u);
    EXPECT_TRUE(dev->GetAlarmTypeSchedule(9, &out));
    // Alarm-type and task-type schedules are separate: 9 is known to the one and unknown to the
    // other.
    EXPECT_FALSE(dev->GetTaskTypeSchedule(9, &out));
}

TEST_F(TreeFamiliesTest, UsersGroupsAndTheirRights) {
    // User and groups have the same type, 134, so what separates them is the kind given in the
    // seed.
    add(NodeKind::User, 1, 134, "alice");
    add(NodeKind::UserGroup, 2, 134, "ops");
    add(NodeKind::UserGroup, 3, 134, "guests");
    add(NodeKind::Tree, 4, 131, "area");

    CUserIterator user(MakeGuid(1));
    ASSERT_TRUE(user.HasUser());
    EXPECT_FALSE(user->IsGroup());
    CUserIterator notUser(MakeGuid(4));
    EXPECT_FALSE(notUser.HasUser());
    CAllUserGroupIterator groups;
    std::vector<u32> order;
    while (groups.HasUser()) order.push_back(groups.GetNext()->GetGUID().Data1);
    EXPECT_EQ(order, (std::vector<u32>{2, 3}));
    CAllUserIterator users;
    EXPECT_EQ(users.GetNext()->GetGUID(), MakeGuid(1));
    EXPECT_FALSE(users.HasUser());

    // The downcast is valid because nodes of the user-group kind are created as CUserNode, which
    // the test of the registered classes checks with dynamic_cast.
    CUserNode* group = static_cast<CUserNode*>(NODESTORE_Find(MakeGuid(2)));
    EXPECT_TRUE(group->AcceptsSchedule());
    EXPECT_FALSE(group->HasSourceArea());
    NODESTORE_SetGuid(MakeGuid(2), nodekeys::kSourceArea, MakeGuid(4));
    // An explicit 0 turns acceptance off while the source area itself stays readable, so the two
    // settings are independent.
    NODESTORE_SetNumber(MakeGuid(2), nodekeys::kAcceptsSourceArea, 0);
    _GUID area;
    EXPECT_TRUE(group->GetSourceAreaGUID(&area));
    EXPECT_EQ(area, MakeGuid(4));
    EXPECT_FALSE(group->AcceptsSourceArea());

    CWexlor empty;
    // An account without rights appends no item at all, not even an empty one.
    group->SerializeRightsToPack(&empty, 3);
    EXPECT_EQ(empty.GetConfigDataLen(), 0);

    EXPECT_TRUE(NODESTORE_SetRight(MakeGuid(2), MakeGuid(4), 0x11));
    EXPECT_TRUE(NODESTORE_SetRight(MakeGuid(2), MakeGuid(1), 0x22));
    // Node 4 may be the object of a right, as above, but it is an area and can't hold rights
    // itself.
    EXPECT_FALSE(NODESTORE_SetRight(MakeGuid(4), MakeGuid(1), 1));  // not an account
    EXPECT_EQ(group->GetRightMap().at(MakeGuid(4)), 0x11u);

    CWexlor pack;
    group->SerializeRightsToPack(&pack, 3);
    std::list<ConfigItem> items;
    pack.GetItemList(items);
    ASSERT_EQ(items.size(), 1u);
    ConfigItemHeader h = ReadHeader(items.front().pBuf);
    EXPECT_EQ(h.type, 1282u);
    EXPECT_EQ(h.op, 3);
    EXPECT_EQ(h.count, 2);
    // Two 16-byte GUIDs and an 8-byte mask make 40 bytes per record.
    EXPECT_EQ(h.recordSize, 40u);
    // Records in node-GUID order: {group, node, mask}.
    _GUID first[2];
    u64 mask;
    // The first record starts behind the 32-byte header, so its GUIDs fill offsets 32 to 63 and
    // its mask begins at 64. It names node 1 although the right on node 4 was set first.
    std::memcpy(first, items.front().pBuf + 32, 32);
    std::memcpy(&mask, items.front().pBuf + 64, 8);
    EXPECT_EQ(first[0], MakeGuid(2));
    EXPECT_EQ(first[1], MakeGuid(1));
    EXPECT_EQ(mask, 0x22u);
}

TEST_F(TreeFamiliesTest, EachKindIsMadeByTheClassItsLibraryRegistered) {
    struct Case {
        NodeKind kind;
        bool user;
        bool eMap;
    };
    const Case cases[] = {
        {NodeKind::Tree, false, false}, {NodeKind::User, true, false},    {NodeKind::UserGroup, true, false},
        {NodeKind::EMap, false, true},  {NodeKind::HotSpot, false, true}, {NodeKind::HotArea, false, true},
    };
    u32 d1 = 1;
    for (const Case& c : cases) {
        // The type is 131 for each kind, so the class that comes out can depend only on the kind.
        add(c.kind, d1, 131, "node");
        CLocalNode* node = NODESTORE_Find(MakeGuid(d1++));
        ASSERT_NE(node, nullptr) << static_cast<int>(c.kind);
        EXPECT_EQ(dynamic_cast<CUserNode*>(node) != nullptr, c.user) << static_cast<int>(c.kind);
        EXPECT_EQ(dynamic_cast<CEMapNode*>(node) != nullptr, c.eMap) << static_cast<int>(c.kind);
    }
    NodeSeed unknown;
    // Without a registered maker the node can't be created: adding returns null, and the GUID
    // stays unknown to the store.
    unknown.kind = static_cast<NodeKind>(99);  // no library registered it
    unknown.guid = MakeGuid(50);
    EXPECT_EQ(NODESTORE_AddNode(unknown), nullptr);
    EXPECT_EQ(NODESTORE_Find(MakeGuid(50)), nullptr);
}

TEST_F(TreeFamiliesTest, EMapNodes) {
    add(NodeKind::EMap, 1, 0x701, "map");
    add(NodeKind::HotSpot, 2, 137, "spot", 1);
    add(NodeKind::HotArea, 3, 138, "sub", 1);
    add(NodeKind::Tree, 4, 131, "area");
    CEMapOneNodeIterator map(MakeGuid(1));
    ASSERT_TRUE(map.HasNext());
    EXPECT_TRUE(map->IsEMap());
    CEMapOneNodeIterator spot(MakeGuid(2));
    EXPECT_TRUE(spot->IsHotSpot());
    EXPECT_EQ(spot->GetParentGUID(), MakeGuid(1));
    CEMapOneNodeIterator hotArea(MakeGuid(3));
    // Hot areas have no test of their own here; they are recognised by being neither a hot spot
    // nor an e-map.
    EXPECT_FALSE(hotArea->IsHotSpot());
    EXPECT_FALSE(hotArea->IsEMap());
    // The e-map iterator finds nodes of its own library, so a tree node gives nothing even though
    // its GUID is in the store.
    CEMapOneNodeIterator area(MakeGuid(4));
    EXPECT_FALSE(area.HasNext());
}

}  // namespace

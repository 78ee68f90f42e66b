// Decoders and TV walls: creates and their default names, the setters of
// both variants against the shared tables, refusals, and the deletes with
// what they remove.
#include "DecoderMathod.h"
#include "TVWallMathod.h"

#include "AlarmTestSupport.h"
#include "DeviceMathod.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "UserMathod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::Link;
using testsupport::MakeGuid;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SeedNode;
using testsupport::SeedStored;
using testsupport::SetterCase;
using testsupport::SetterPair;
using testsupport::Written;
using testsupport::WrittenOf;

namespace node = testsupport::node;

namespace {

// The first argument differs for each constant, so an item written with the wrong GUID cannot pass
// a comparison by accident. kOtherDecoder is not seeded by the fixture. Some tests rely on it
// having no node, while others seed it themselves.
const _GUID kDecoder = MakeGuid(0x201, 1, 2, 3), kOtherDecoder = MakeGuid(0x202);
const _GUID kWall = MakeGuid(0x84, 1, 2, 3), kWallServer = MakeGuid(0x25);
const _GUID kLocal = MakeGuid(0x10C, 4, 5, 6), kWanted = MakeGuid(0x84AA, 7, 8, 9);
const _GUID kGroup = MakeGuid(0x6C0);

// The shared default-name counter set for a test and restored after it.
class CounterAt {
public:
    // The member initialiser runs before the body, so m_saved holds the old counter before the new
    // value replaces it. Reversing the two would lose it. The destructor restores it even when an
    // ASSERT leaves the test early, so one test's counter does not leak into the next.
    explicit CounterAt(u32 value) : m_saved(g_defaultNameCounter) { g_defaultNameCounter = value; }
    ~CounterAt() { g_defaultNameCounter = m_saved; }

private:
    u32 m_saved;
};

// Fixture for both device kinds. Calls under test append items to the inherited package, read back
// through items(). The seed helpers put nodes in the node store instead, which is where the
// node-tree setters and the deletes look.
class DisplayTest : public testsupport::PackageFixture {
protected:
    // The record of the package's one create item.
    template <class Record>
    Record created() {
        // 2 is the operation of a create item, as 3 is that of the delete items further down. The
        // helper expects a single item, so tests that create repeatedly clear the package in
        // between.
        return testsupport::OnlyRecord<Record>(items(), 2);
    }
    // Returns the record exactly as seeded, giving the caller a baseline to compare a setter's
    // result with.
    static DecoderRecord seedDecoder() {
        const DecoderRecord stored = testsupport::Patterned<DecoderRecord>(kDecoder);
        SeedStored(node::kDecoder, stored, "stored");
        return stored;
    }
    static TVWallRecord seedWall() {
        const TVWallRecord stored = testsupport::Patterned<TVWallRecord>(kWall);
        SeedStored(node::kTVWall, stored, "stored");
        return stored;
    }
    // A user group holding a right on `node`.
    static void seedGroupRight(const _GUID& node) {
        // The group has to be seeded before it is given the right. In the delete tests this right
        // is what leads to the item of type 1282 that names kGroup.
        testsupport::SeedUserGroup(testsupport::Patterned<UserRecord>(kGroup));
        NODESTORE_SetRight(kGroup, node, 0x3);
    }
};

// ---- decoders ----

TEST_F(DisplayTest, DecoderCreateWritesNameTypeAndLocalServer) {
    // Both strings repeat one character, so the 300-character input and its first 255 characters
    // differ in length alone.
    const std::string longName(300, 'd'), kept(255, 'd');
    // Input and expected value sit side by side, because create may shorten a name or replace a
    // null server pointer with GUID_NULL. The type is stored as given: 0x7FF passes here, although
    // SetType refuses 752 and above.
    const struct {
        const char* what;
        const char* name;
        u32 type;
        const _GUID* server;
        const char* storedName;
        _GUID storedServer;
    } cases[] = {
        {"given", "Hall decoder", 0x205, &kLocal, "Hall decoder", kLocal},
        {"long name keeps 255 characters, any type", longName.c_str(), 0x7FF, &kLocal, kept.c_str(), kLocal},
        {"null local server", "D", 0, nullptr, "D", GUID_NULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        const _GUID made = DecoderMathod::Create(&pack, c.name, c.type, c.server);
        ASSERT_NE(made, GUID_NULL);
        // The whole record is compared byte by byte from a zeroed start, so create must leave the
        // fields not set here at zero. The GUID is newly made on each call and can only be taken
        // from the return value.
        DecoderRecord expected = testsupport::Zeroed<DecoderRecord>();
        expected.guid = made;
        Put(expected.name, c.storedName);
        expected.decoderType = c.type;
        expected.localServerGUID = c.storedServer;
        EXPECT_TRUE(SameBytes(created<DecoderRecord>(), expected));
    }
    // Without a package there is nowhere to write, and GUID_NULL is how a create reports failure.
    EXPECT_EQ(DecoderMathod::Create(nullptr, "D", 0x201, &kLocal), GUID_NULL);
}

// Trace: the counter starts at 5, but a decoder in the tree already holds Decoder_5, so the first
// create takes Decoder_6 and leaves 7. The second takes Decoder_7 and leaves 8. A name that is
// already in use therefore still uses up its number.
TEST_F(DisplayTest, DecoderDefaultNamesComeFromTheSharedCounter) {
    CounterAt counter(5);
    SeedNode(node::kDecoder, kOtherDecoder, GUID_NULL, "Decoder_5");
    DecoderMathod::Create(&pack, nullptr, 0x201, &kLocal);
    EXPECT_STREQ(created<DecoderRecord>().name, "Decoder_6");
    pack.Clear();
    DecoderMathod::Create(&pack, "", 0x201, &kLocal);  // an empty name takes one too
    EXPECT_STREQ(created<DecoderRecord>().name, "Decoder_7");
    EXPECT_EQ(g_defaultNameCounter, 8u);
}

// Setters with both variants: the same change, the mask of the node-tree one.
std::vector<SetterPair<DecoderRecord>> decoderPairs() {
    // The helpers here build the expected change to a record. The inner lambda captures by value
    // because it is called long after the helper has returned. A null ip leaves the stored address
    // alone while the port is still written.
    auto ip = [](const char* text, u16 port) {
        return [=](DecoderRecord& r) {
            if (text != nullptr) Put(r.ipAddress, text);
            ConfigMathod::PutField(r, &DecoderRecord::port, port);
        };
    };
    // User and password are handled apart, so a null in one does not stop the other from being
    // changed.
    auto account = [](const char* user, const char* password) {
        return [=](DecoderRecord& r) {
            if (user != nullptr) Put(r.userName, user);
            if (password != nullptr) Put(r.password, password);
        };
    };
    // Takes a u8 because the record keeps one byte: the setter is given 300, and 300 - 256 = 44 is
    // what must be stored.
    auto property = [](u8 value) { return [=](DecoderRecord& r) { r.propertyValue = value; }; };
    // Each row holds a label, the node-tree call, the in-package call, the expected change and the
    // mask. The row with property -1 expects mask 0x40 even though the record itself stays as it
    // was.
    return {
        {"ip and port",
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetIPPort(p, g, "10.1.2.3", 8000); },
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetIPPortInPack(p, g, "10.1.2.3", 8000); },
         ip("10.1.2.3", 8000), 0x2},
        {"null ip keeps it, port written",
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetIPPort(p, g, nullptr, 1); },
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetIPPortInPack(p, g, nullptr, 1); },
         ip(nullptr, 1), 0x2},
        {"user and password",
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetUserPassword(p, g, "admin", "secret"); },
         [](CWexlor* p, const _GUID& g) {
             return DecoderMathod::SetUserPasswordInPack(p, g, "admin", "secret");
         },
         account("admin", "secret"), 0x4},
        {"null user keeps it",
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetUserPassword(p, g, nullptr, "pw"); },
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetUserPasswordInPack(p, g, nullptr, "pw"); },
         account(nullptr, "pw"), 0x4},
        {"property 300 stores 44",
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetProperty(p, g, 300, nullptr); },
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetPropertyInPack(p, g, 300, nullptr); },
         property(44), 0x40},
        {"negative property changes nothing",
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetProperty(p, g, -1, nullptr); },
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetPropertyInPack(p, g, -1, nullptr); },
         [](DecoderRecord&) {}, 0x40},
    };
}

// Setters tested in their node-tree form alone. Types 513 and 751 are the two ends of the accepted
// range; their neighbours 512 and 752 are in the refusal test. A null name or text empties the
// field here, unlike a null ip, user or password, which keeps it.
std::vector<SetterCase<DecoderRecord>> decoderTreeOnly(const std::string& longText) {
    // substr shortens 5000 characters to 4095 and returns a shorter string whole, so the refusal
    // test can pass just "t". The lambdas below copy both strings, since the caller passes a
    // temporary that may be gone when they run.
    const std::string kept = longText.substr(0, 4095);
    return {
        {"name", [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetName(p, g, "Wall feed"); },
         [](DecoderRecord& r) { Put(r.name, "Wall feed"); }, 0x1},
        {"null name is empty",
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetName(p, g, nullptr); },
         [](DecoderRecord& r) { Put(r.name, ""); }, 0x1},
        {"type 513", [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetType(p, g, 513); },
         [](DecoderRecord& r) { ConfigMathod::PutField(r, &DecoderRecord::decoderType, 513u); }, 0x20},
        {"type 751", [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetType(p, g, 751); },
         [](DecoderRecord& r) { ConfigMathod::PutField(r, &DecoderRecord::decoderType, 751u); }, 0x20},
        {"long text keeps 4095 characters",
         [longText](CWexlor* p, const _GUID& g) { return DecoderMathod::SetText(p, g, longText.c_str()); },
         [kept](DecoderRecord& r) { Put(r.text, kept.c_str()); }, 0x10},
        {"null text is empty",
         [](CWexlor* p, const _GUID& g) { return DecoderMathod::SetText(p, g, nullptr); },
         [](DecoderRecord& r) { Put(r.text, ""); }, 0x10},
    };
}

// Each case starts from the seeded record, so a setter that touches a field outside its own shows
// up as a difference.
TEST_F(DisplayTest, DecoderNodeTreeSettersReplaceTheirFieldAndMask) {
    const DecoderRecord stored = seedDecoder();
    std::vector<SetterCase<DecoderRecord>> cases =
        testsupport::VariantOf(decoderPairs(), testsupport::Variant::NodeTree);
    // Adds the setters without an in-package partner to the node-tree half of the pairs, so that
    // one run covers both groups.
    for (const auto& c : decoderTreeOnly(std::string(5000, 't'))) cases.push_back(c);
    // 528 is the item type of a decoder record, the same type its delete item carries in the
    // delete test.
    testsupport::RunNodeTreeSetters({528, 472}, DecoderMathod::kFamily, pack, kDecoder, stored, cases);
}

TEST_F(DisplayTest, DecoderInPackSettersEditTheCreateRecord) {
    // The in-package setters need a create item to edit, so the decoder is made in the package and
    // not seeded in the tree.
    const _GUID made = DecoderMathod::Create(&pack, "new", 0x201, &kLocal);
    // A copy taken before the setters run; they change the record inside the package, so a pointer
    // to it would not keep the starting state.
    const DecoderRecord before = created<DecoderRecord>();
    testsupport::RunInPackSetters(DecoderMathod::kFamily, pack, made, before,
                                  testsupport::VariantOf(decoderPairs(), testsupport::Variant::InPack));
}

// The last argument of the property setters receives the record from before the change, which lets
// a caller see what was replaced. Both variants must fill it.
TEST_F(DisplayTest, DecoderPropertyCopiesTheRecordAsItWas) {
    const DecoderRecord stored = seedDecoder();
    DecoderRecord previous = testsupport::Zeroed<DecoderRecord>();
    ASSERT_TRUE(DecoderMathod::SetProperty(&pack, kDecoder, 7, &previous));
    // previous must still show the seeded property and not 7, so the copy has to be made before
    // the new value is put in.
    EXPECT_TRUE(SameBytes(previous, stored));

    const _GUID made = DecoderMathod::Create(&pack, "new", 0x201, &kLocal);
    // FindInPack gives a pointer to the record in the package. It is dereferenced into a copy here
    // because the next call edits that record in place.
    const DecoderRecord inPack = *DecoderMathod::kFamily.FindInPack(&pack, made);
    ASSERT_TRUE(DecoderMathod::SetPropertyInPack(&pack, made, 9, &previous));
    EXPECT_TRUE(SameBytes(previous, inPack));
    // A fresh lookup of the same record now shows 9, while previous and inPack keep the older
    // value.
    EXPECT_EQ(DecoderMathod::kFamily.FindInPack(&pack, made)->propertyValue, 9);
}

// Collects refusals from several causes into one list: no record, a record that exists only in the
// package, a node of another kind, a stored record given to an in-package setter, and types out of
// range.
TEST_F(DisplayTest, DecoderSettersRefuse) {
    seedDecoder();
    // Create appends to the package and adds no node to the tree, so the node-tree setters must
    // refuse this GUID.
    const _GUID made = DecoderMathod::Create(&pack, "new", 0x201, &kLocal);
    std::vector<SetterCase<DecoderRecord>> tree =
        testsupport::VariantOf(decoderPairs(), testsupport::Variant::NodeTree);
    for (const auto& c : decoderTreeOnly("t")) tree.push_back(c);
    // kOtherDecoder is not seeded in this test, while kDecoder is.
    std::vector<testsupport::Refusal> refusals = testsupport::WithoutRecord(tree, kOtherDecoder, kDecoder);
    for (const auto& r : testsupport::RefusedOn(tree, made, "created in the package")) refusals.push_back(r);
    // A decoder node of another family's GUID: a TV wall is no decoder.
    SeedStored(node::kTVWall, testsupport::Patterned<TVWallRecord>(kWall));
    for (const auto& r : testsupport::RefusedOn(tree, kWall, "a TV wall")) refusals.push_back(r);
    // The reverse case: kDecoder is in the tree but has no create item, and the in-package setters
    // do not fall back to the tree.
    for (const auto& r :
         testsupport::RefusedOn(testsupport::VariantOf(decoderPairs(), testsupport::Variant::InPack),
                                kDecoder, "not in the package"))
        refusals.push_back(r);
    // kDecoder is seeded, so the type value alone can cause these refusals. Together with the
    // accepted 513 and 751 they fix the range as 513 to 751, both ends included.
    refusals.push_back({"type 512", [](CWexlor* p) { return DecoderMathod::SetType(p, kDecoder, 512); }});
    refusals.push_back({"type 752", [](CWexlor* p) { return DecoderMathod::SetType(p, kDecoder, 752); }});
    testsupport::RunRefusals(pack, refusals);
}

// Order matters here: the items about schedules, linkages, rights and the owning wall come before
// the decoder's own item of type 528, which must be last.
TEST_F(DisplayTest, DecoderDeleteRemovesWhatRefersToItThenItself) {
    const testsupport::NodeCleanups c{kWall,           MakeGuid(0x164), MakeGuid(0xA1A),
                                      MakeGuid(0x7A1), MakeGuid(0xE0),  MakeGuid(0x5B0)};
    seedDecoder();
    // 132 is the node type given for the owning wall, and it comes back as the first type of the
    // link item checked below.
    testsupport::SeedNodeCleanups(kDecoder, c, 132);
    seedGroupRight(kDecoder);
    ASSERT_TRUE(DecoderMathod::Delete(&pack, kDecoder));
    // No hot-spot delete: the spot pointing at the decoder stays.
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{540, 3, kDecoder},
                                                        {1537, 3, c.alarm},
                                                        {1537, 3, c.trigger},
                                                        {1282, 3, kGroup},
                                                        {524, 3, kWall},
                                                        {528, 3, kDecoder}}));
    // WrittenOf compares a type, an operation and one GUID, which for a link is the wall alone.
    // Index 4, the fifth item, is therefore checked again in full to prove that the removed link
    // led to this decoder.
    EXPECT_EQ(testsupport::LinksOf(items())[4], (Link{524, 3, kWall, 132, kDecoder, 513}));
    EXPECT_TRUE(Reports().empty());

    // Cleared so that the empty check at the end speaks for the two refused calls and not for the
    // delete above.
    pack.Clear();
    EXPECT_FALSE(DecoderMathod::Delete(&pack, kOtherDecoder));
    EXPECT_FALSE(DecoderMathod::Delete(nullptr, kDecoder));
    EXPECT_TRUE(items().empty());
}

// ---- TV walls ----

TEST_F(DisplayTest, TVWallCreateWritesItsFieldsAndTakesTheWantedGuid) {
    // The counter is set to a known value just to show at the end that creating walls leaves it
    // alone.
    CounterAt counter(40);
    const std::string longText(300, 'w'), kept(255, 'w');
    // An empty wall name is stored as empty, whereas an empty decoder name gets a default. For a
    // wall, a null name pointer asks for the default, as the next test shows.
    const struct {
        const char* what;
        const char* name;
        const char* description;
        const _GUID* server;
        const char* storedName;
        const char* storedDescription;
        _GUID storedServer;
    } cases[] = {
        {"given", "Control room", "north", &kLocal, "Control room", "north", kLocal},
        {"long texts keep 255 characters", longText.c_str(), longText.c_str(), &kLocal, kept.c_str(),
         kept.c_str(), kLocal},
        {"empty name stays empty, null description", "", nullptr, nullptr, "", "", GUID_NULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pack.Clear();
        // GUID_NULL as the last argument asks for a newly made GUID.
        const _GUID made = TVWallMathod::Create(&pack, c.name, c.description, 17, c.server, GUID_NULL);
        ASSERT_NE(made, GUID_NULL);
        TVWallRecord expected = testsupport::Zeroed<TVWallRecord>();
        expected.guid = made;
        Put(expected.name, c.storedName);
        Put(expected.description, c.storedDescription);
        expected.keyboardIndex = 17;
        expected.localServerGUID = c.storedServer;
        EXPECT_TRUE(SameBytes(created<TVWallRecord>(), expected));
    }
    pack.Clear();
    // A GUID given by the caller must be both returned and stored in the record.
    EXPECT_EQ(TVWallMathod::Create(&pack, "W", nullptr, 0, &kLocal, kWanted), kWanted);
    EXPECT_EQ(created<TVWallRecord>().guid, kWanted);
    // A null package wins over the wanted GUID: the result is GUID_NULL and not kWanted, so the
    // caller can still tell that nothing was written.
    EXPECT_EQ(TVWallMathod::Create(nullptr, "W", nullptr, 0, &kLocal, kWanted), GUID_NULL);
    EXPECT_EQ(g_defaultNameCounter, 40u);
}

// Wall names search upwards from 1 on each call and take the first number no wall in the tree
// uses, instead of drawing from the shared counter.
TEST_F(DisplayTest, TVWallDefaultNamesCountFromOneAgainstTheTree) {
    CounterAt counter(40);
    TVWallMathod::Create(&pack, nullptr, nullptr, 0, &kLocal, GUID_NULL);
    EXPECT_STREQ(created<TVWallRecord>().name, "TVWall_1");
    // A wall of the tree holds the first name; a decoder holding the
    // second does not count. The package is not looked at.
    SeedNode(node::kTVWall, kWall, GUID_NULL, "TVWall_1");
    SeedNode(node::kDecoder, kDecoder, GUID_NULL, "TVWall_2");
    // Both rounds give TVWall_2: the first create leaves no trace in the tree or in a counter, so
    // the second search ends at the same number.
    for (int i = 0; i < 2; ++i) {
        pack.Clear();
        TVWallMathod::Create(&pack, nullptr, nullptr, 0, &kLocal, GUID_NULL);
        EXPECT_STREQ(created<TVWallRecord>().name, "TVWall_2");
    }
    EXPECT_EQ(g_defaultNameCounter, 40u);
}

// A null name or description empties the field instead of keeping the stored text. Rows hold a
// single call, because walls are tested here without in-package variants.
std::vector<SetterCase<TVWallRecord>> wallSetters() {
    return {
        {"name", [](CWexlor* p, const _GUID& g) { return TVWallMathod::SetName(p, g, "Lobby"); },
         [](TVWallRecord& r) { Put(r.name, "Lobby"); }, 0x1},
        {"null name is empty",
         [](CWexlor* p, const _GUID& g) { return TVWallMathod::SetName(p, g, nullptr); },
         [](TVWallRecord& r) { Put(r.name, ""); }, 0x1},
        {"description", [](CWexlor* p, const _GUID& g) { return TVWallMathod::SetDescription(p, g, "east"); },
         [](TVWallRecord& r) { Put(r.description, "east"); }, 0x400},
        {"null description is empty",
         [](CWexlor* p, const _GUID& g) { return TVWallMathod::SetDescription(p, g, nullptr); },
         [](TVWallRecord& r) { Put(r.description, ""); }, 0x400},
        {"keyboard index",
         [](CWexlor* p, const _GUID& g) { return TVWallMathod::SetKeyboardIndex(p, g, 0x1234); },
         [](TVWallRecord& r) { ConfigMathod::PutField(r, &TVWallRecord::keyboardIndex, 0x1234u); }, 0x200},
    };
}

TEST_F(DisplayTest, TVWallSettersReplaceTheirFieldAndMask) {
    const TVWallRecord stored = seedWall();
    // 529 is the item type of a wall record, as in the wall's own delete item below.
    testsupport::RunNodeTreeSetters({529, 532}, TVWallMathod::kFamily, pack, kWall, stored, wallSetters());
}

TEST_F(DisplayTest, TVWallSettersRefuseWhatTheTreeLacks) {
    seedWall();
    // Exists as a create item alone, so setters that look in the tree must not find it. kWanted,
    // used next, has no node at all.
    const _GUID made = TVWallMathod::Create(&pack, "new", nullptr, 0, &kLocal, GUID_NULL);
    std::vector<testsupport::Refusal> refusals = testsupport::WithoutRecord(wallSetters(), kWanted, kWall);
    for (const auto& r : testsupport::RefusedOn(wallSetters(), made, "created in the package"))
        refusals.push_back(r);
    testsupport::RunRefusals(pack, refusals);
}

TEST_F(DisplayTest, TVWallDeleteUnlinksItsDecodersButKeepsThem) {
    const _GUID schedule = MakeGuid(0x164), alarm = MakeGuid(0xA1A), trigger = MakeGuid(0x7A1);
    seedWall();
    // 37 is the server's node type; the link check below expects it beside kWallServer.
    testsupport::SeedServer(kWallServer, 37);
    NODESTORE_AddRelation(kWall, nodekeys::kOwnerServers, kWallServer);
    NODESTORE_SetAlarmTypeSchedule(kWall, 5, schedule);
    // Both linkage roles are seeded so the result can tell them apart: the trigger gets a delete
    // item of type 1537, the alarm gets none.
    testsupport::SeedLinkage(LinkageRole::Alarm, kWall, alarm);
    testsupport::SeedLinkage(LinkageRole::Trigger, kWall, trigger);
    seedGroupRight(kWall);
    // The seeding order, kOtherDecoder first, is the order in which the two unlink items are
    // expected.
    for (const _GUID& decoder : {kOtherDecoder, kDecoder}) {
        SeedStored(node::kDecoder, testsupport::Patterned<DecoderRecord>(decoder));
        // The same owner relation that puts the wall under its server puts the decoders under the
        // wall, so the wall is at once a child and an owner in this test.
        NODESTORE_AddRelation(decoder, nodekeys::kOwnerServers, kWall);
    }

    ASSERT_TRUE(TVWallMathod::Delete(&pack, kWall));
    // Its alarms stay; the rights go after its own item.
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{540, 3, kWall},
                                                        {524, 3, kWallServer},
                                                        {524, 3, kWall},
                                                        {524, 3, kWall},
                                                        {1537, 3, trigger},
                                                        {529, 3, kWall},
                                                        {1282, 3, kGroup}}));
    // Two of the items above read the same, {524, 3, kWall}, so the full links are needed to show
    // that each decoder was unlinked once. No item of type 528 appears in the list, which is what
    // keeps the decoders themselves.
    const std::vector<Link> links = testsupport::LinksOf(items());
    EXPECT_EQ(links[1], (Link{524, 3, kWallServer, 37, kWall, 132}));
    EXPECT_EQ(links[2], (Link{524, 3, kWall, 132, kOtherDecoder, 513}));
    EXPECT_EQ(links[3], (Link{524, 3, kWall, 132, kDecoder, 513}));
    EXPECT_TRUE(Reports().empty());

    pack.Clear();
    // The node exists but is of another kind, so the delete must look at the kind as well as the
    // GUID.
    EXPECT_FALSE(TVWallMathod::Delete(&pack, kDecoder));  // a decoder is no wall
    EXPECT_FALSE(TVWallMathod::Delete(nullptr, kWall));
    EXPECT_TRUE(items().empty());
}

}  // namespace

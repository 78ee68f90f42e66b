// Decoders, TV walls, SOPs, albums, resources, algorithms, voice files and
// triggers whose item cannot be allocated: the builder answers GUID_NULL
// or false, and the manager records and links nothing.
#include "AlarmTriggerMathod.h"
#include "AlgorithmMathod.h"
#include "DecoderMathod.h"
#include "ResourceMathod.h"
#include "RsuAlbumMathod.h"
#include "SopMathod.h"
#include "TVWallMathod.h"
#include "VoiceBroadcastMathod.h"

#include "FailingAllocation.h"
#include "RecordTestSupport.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "manager/ManagerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using testsupport::FailingAllocation;
using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::SeedStored;
namespace node = testsupport::node;

namespace {

// The wall, SOP, album and decoder GUIDs are seeded as stored records in the first test. The
// action, server, resource and algorithm GUIDs are plain arguments with no seeded node behind
// them.
const _GUID kDecoder = MakeGuid(0x201, 1), kWall = MakeGuid(0x84, 1), kSop = MakeGuid(0x145, 1),
            kAlbum = MakeGuid(0x160, 1), kAction = MakeGuid(0xAC1), kLocal = MakeGuid(0x10C),
            kResource = MakeGuid(0x554), kFirst = MakeGuid(0xF1);

// One call, the length of the item it would append, and whether it
// answered the refusal (GUID_NULL or false).
struct Unallocated {
    // Label put into the trace, so a failed expectation names its table row.
    const char* what;
    // Whole item: the 32 header bytes, the record and, for a voice file, its data. A 10-byte voice
    // file gives 32 + 532 + 10 = 574.
    size_t itemLength;
    // Must yield true when the call was refused, so the rows compare a creator's result with
    // GUID_NULL and negate a bool result.
    std::function<bool()> refused;
};

// Runs each row against the same package and checks three things: the call refused, exactly one
// allocation failed, and the item count did not move. The counter is passed in because the two
// fixtures each have their own items().
void RunUnallocated(const std::vector<Unallocated>& cases, const std::function<size_t()>& itemCount) {
    for (const Unallocated& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each row, so a row is judged by what it adds itself and not by what the
        // package already held.
        const size_t before = itemCount();
        const FailingAllocation fail(c.itemLength);
        EXPECT_TRUE(c.refused());
        // Ties the refusal to the allocation. A call that gives up earlier, say over an argument,
        // would also answer false or GUID_NULL but leave this at 0, and so would a wrong length in
        // the table.
        EXPECT_EQ(fail.Failed(), 1u);
        EXPECT_EQ(itemCount(), before);
    }
}

class FailedAllocationTest : public testsupport::PackageFixture {};

// The seeded decoder, wall, SOP and album give the setters a stored record to start from. If a
// record changes size, the length in its rows must follow, or the failure no longer hits the item
// under test.
TEST_F(FailedAllocationTest, BuildersAnswerNothingAppended) {
    SeedStored(node::kDecoder, Patterned<DecoderRecord>(kDecoder), "stored");
    SeedStored(node::kTVWall, Patterned<TVWallRecord>(kWall), "stored");
    SeedStored(node::kSop, Patterned<SopRecord>(kSop), "stored");
    SeedStored(node::kAlbum, Patterned<AlbumRecord>(kAlbum), "stored");
    CWexlor* p = &pack;
    // Differs from the seeded wall's GUID, so the row asks for a wall that does not exist yet.
    const _GUID wanted = MakeGuid(0x84AA);
    RunUnallocated(
        {
            {"decoder create", 32 + 4596,
             [&] { return DecoderMathod::Create(p, "d", 0x201, &kLocal) == GUID_NULL; }},
            {"decoder name", 32 + 4596, [&] { return !DecoderMathod::SetName(p, kDecoder, "n"); }},
            {"decoder ip and port", 32 + 4596,
             [&] { return !DecoderMathod::SetIPPort(p, kDecoder, "10.0.0.1", 80); }},
            {"TV-wall create", 32 + 556,
             [&] { return TVWallMathod::Create(p, "w", nullptr, 1, &kLocal, GUID_NULL) == GUID_NULL; }},
            {"TV-wall create with the wanted GUID", 32 + 556,
             [&] { return TVWallMathod::Create(p, "w", nullptr, 1, &kLocal, wanted) == GUID_NULL; }},
            {"TV-wall keyboard index", 32 + 556, [&] { return !TVWallMathod::SetKeyboardIndex(p, kWall, 2); }},
            {"SOP create", 32 + 280, [&] { return CSopMathod::Create(p, "s") == GUID_NULL; }},
            {"SOP name", 32 + 280, [&] { return !CSopMathod::SetName(p, kSop, "n"); }},
            {"SOP action link", 32 + 300, [&] { return !CSopMathod::AddAction(p, kSop, kAction, "a", 1); }},
            {"album create", 32 + 420,
             [&] { return RsuAlbumMathod::Create(p, kAlbum, "a", "", "", &kFirst, &kFirst) == GUID_NULL; }},
            {"album modify", 32 + 420,
             [&] { return !RsuAlbumMathod::Modify(p, kAlbum, "a", "", "", &kFirst, &kFirst); }},
            {"configuration resource create", 32 + 2068,
             [&] { return CConfigResMathod::Create(p, 1, "c") == GUID_NULL; }},
            {"configuration resource modify", 32 + 2068,
             [&] { return !CConfigResMathod::Modify(p, kResource, 1, "c"); }},
            {"configuration resource delete", 32 + 2068, [&] { return !CConfigResMathod::DeleteById(p, 7); }},
            {"custom resource create", 32 + 148,
             [&] { return CCustomResMathod::Create(p, 1, "c") == GUID_NULL; }},
            {"custom resource modify", 32 + 148,
             [&] { return !CCustomResMathod::Modify(p, kResource, 1, "c"); }},
            {"custom resource delete", 32 + 148, [&] { return !CCustomResMathod::DeleteById(p, 7); }},
            {"algorithm create", 32 + 37908,
             [&] { return !AlgorithmMathod::Create(p, &kFirst, 1, "a", "b", "c"); }},
            {"voice file of 10 bytes", 32 + 532 + 10,
             [&] { return VoiceBroadcastMathod::Create(p, "v", "t", nullptr, 10) == GUID_NULL; }},
            {"alarm trigger", 32 + 312,
             [&] { return AlarmTriggerMathod::Create(p, kDecoder, 1, 2, kWall, "t") == GUID_NULL; }},
        },
        [&] { return items().size(); });
}

class FailedAllocationManagerTest : public testsupport::ManagerFixture {};

// The same item lengths as for the builders, now reached through the manager. The unchanged item
// count also covers links: a decoder created on kWall must not leave a link item behind when its
// own item is missing.
TEST_F(FailedAllocationManagerTest, CreatorsRecordAndLinkNothing) {
    const _GUID wanted = MakeGuid(0x84AA);
    RunUnallocated(
        {
            {"decoder on a wall: no wall link", 32 + 4596,
             [&] { return manager.CreateDecoder("d", 0x201, kWall) == GUID_NULL; }},
            {"TV wall: no server link, the wanted GUID not recorded", 32 + 556,
             [&] {
                 // The creation has to run first, and && keeps that order. Only then does
                 // IsNewNode tell whether the refused GUID was recorded all the same.
                 return manager.CreateTVWall("w", nullptr, 1, kWall, wanted) == GUID_NULL &&
                        !manager.IsNewNode(wanted);
             }},
            {"SOP", 32 + 280, [&] { return manager.CreateSop("s") == GUID_NULL; }},
            {"album: not recorded", 32 + 420,
             [&] {
                 // The caller supplies the album's GUID, so it can be looked up after the refusal.
                 // Creators that answer just GUID_NULL leave no GUID to ask about.
                 return manager.CreateAlbum(kAlbum, "a", "", "", kFirst, kFirst) == GUID_NULL &&
                        !manager.IsNewNode(kAlbum);
             }},
            {"alarm trigger", 32 + 312,
             [&] { return !manager.CreateAlarmTrigger(kDecoder, 1, 2, kWall, "t"); }},
            {"configuration resource", 32 + 2068, [&] { return manager.CreateConfig(1, "c") == GUID_NULL; }},
            {"custom resource", 32 + 148, [&] { return manager.CreateCustom(1, "c") == GUID_NULL; }},
            {"algorithm", 32 + 37908, [&] { return !manager.CreateAlgorithm(kFirst, 1, "a", "b", "c"); }},
        },
        [&] { return items().size(); });
}

}  // namespace

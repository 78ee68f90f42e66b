// Cascade platforms: create bytes and default names, the setters of both
// variants, the type range, and the delete with the platform's devices.
#include "CascadePlatformMathod.h"

#include "ChannelMathod.h"
#include "DeviceMathod.h"
#include "RecordTestSupport.h"
#include "SetterCases.h"
#include "TestSupport.h"
#include "TreeBuilder.h"
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::MakeGuid;
using testsupport::Patterned;
using testsupport::Put;
using testsupport::Reports;
using testsupport::SameBytes;
using testsupport::SeedNode;
using testsupport::SeedStored;
using testsupport::SetterCase;
using testsupport::Written;
using testsupport::WrittenOf;
namespace node = testsupport::node;
namespace P = CascadePlatformMathod;

namespace {

const _GUID kPlatform = MakeGuid(0x901, 1, 2, 3);
const _GUID kServer = MakeGuid(0x33), kArea = MakeGuid(0x131), kCGU = MakeGuid(0x2B);
const _GUID kDevA = MakeGuid(0xDA), kDevB = MakeGuid(0xDB), kChannel = MakeGuid(0xC1);
const _GUID kSchedule = MakeGuid(0x164);

class CascadePlatformTest : public testsupport::PackageFixture {
protected:
    CascadePlatformRecord created() {
        EXPECT_EQ(items().size(), 1u);
        EXPECT_TRUE(
            testsupport::IsOneRecord(testsupport::ReadHeader(items().back().pBuf), 551, 2, 572));
        return RecordAt<CascadePlatformRecord>(items().back());
    }
};

TEST_F(CascadePlatformTest, CreateWritesItsFieldsAndTakesAnyType) {
    const std::string longId(70, '3'), keptId(63, '3');
    const _GUID made = P::Create(&pack, "Upper", 0x1234, longId.c_str(), kServer, kArea);
    ASSERT_NE(made, GUID_NULL);
    CascadePlatformRecord expected = testsupport::Zeroed<CascadePlatformRecord>();
    expected.guid = made;
    Put(expected.name, "Upper");
    expected.platformType = 0x1234;
    Put(expected.gb28181ID, keptId.c_str());
    expected.localServerGUID = kServer;
    expected.areaGUID = kArea;
    EXPECT_TRUE(SameBytes(created(), expected));

    pack.Clear();
    ASSERT_NE(P::Create(&pack, "x", 0x901, nullptr, kServer, kArea), GUID_NULL);  // null ID: empty
    EXPECT_STREQ(created().gb28181ID, "");
    EXPECT_EQ(P::Create(nullptr, "x", 0x901, "", kServer, kArea), GUID_NULL);
}

TEST_F(CascadePlatformTest, NullAndEmptyNamesTakeTheSharedCounter) {
    const u32 first = g_defaultNameCounter;
    const std::string taken = "CascadePlatform_" + std::to_string(first + 1);
    SeedNode(node::kCascadePlatform, MakeGuid(7), GUID_NULL, taken.c_str());
    ASSERT_NE(P::Create(&pack, nullptr, 0x901, "", kServer, kArea), GUID_NULL);
    EXPECT_EQ(created().name, "CascadePlatform_" + std::to_string(first));
    pack.Clear();
    // The next number names a platform of the tree: skipped.
    ASSERT_NE(P::Create(&pack, "", 0x901, "", kServer, kArea), GUID_NULL);
    EXPECT_EQ(created().name, "CascadePlatform_" + std::to_string(first + 2));
    EXPECT_EQ(g_defaultNameCounter, first + 3);
}

const std::string kLongId(70, 'g'), kKeptId(63, 'g');

std::vector<testsupport::SetterPair<CascadePlatformRecord>> Pairs() {
    return {
        {"address", [](CWexlor* p, const _GUID& g) { return P::SetIPPort(p, g, "10.0.0.9", 5060); },
         [](CWexlor* p, const _GUID& g) { return P::SetIPPortInPack(p, g, "10.0.0.9", 5060); },
         [](CascadePlatformRecord& r) {
             Put(r.ip, "10.0.0.9");
             r.port = 5060;
         },
         0x2},
        {"null address keeps the field",
         [](CWexlor* p, const _GUID& g) { return P::SetIPPort(p, g, nullptr, 7); },
         [](CWexlor* p, const _GUID& g) { return P::SetIPPortInPack(p, g, nullptr, 7); },
         [](CascadePlatformRecord& r) { r.port = 7; }, 0x2},
        {"account", [](CWexlor* p, const _GUID& g) { return P::SetUserPassword(p, g, "admin", "pw"); },
         [](CWexlor* p, const _GUID& g) { return P::SetUserPasswordInPack(p, g, "admin", "pw"); },
         [](CascadePlatformRecord& r) {
             Put(r.userName, "admin");
             Put(r.password, "pw");
         },
         0x4},
        {"null account texts keep their fields",
         [](CWexlor* p, const _GUID& g) { return P::SetUserPassword(p, g, nullptr, "pw"); },
         [](CWexlor* p, const _GUID& g) { return P::SetUserPasswordInPack(p, g, "u", nullptr); }, nullptr,
         0x4},
    };
}

std::vector<SetterCase<CascadePlatformRecord>> TreeOnly() {
    return {
        {"name", [](CWexlor* p, const _GUID& g) { return P::SetName(p, g, "Renamed"); },
         [](CascadePlatformRecord& r) { Put(r.name, "Renamed"); }, 0x1},
        {"long ID keeps 63 characters, the reserved bytes stay",
         [](CWexlor* p, const _GUID& g) { return P::SetGB28181ID(p, g, kLongId.c_str()); },
         [](CascadePlatformRecord& r) { Put(r.gb28181ID, kKeptId.c_str()); }, 0x80},
        {"lowest type", [](CWexlor* p, const _GUID& g) { return P::SetPlatformType(p, g, 0x901); },
         [](CascadePlatformRecord& r) { r.platformType = 0x901; }, 0x20},
        {"highest type", [](CWexlor* p, const _GUID& g) { return P::SetPlatformType(p, g, 0x92E); },
         [](CascadePlatformRecord& r) { r.platformType = 0x92E; }, 0x20},
        {"area", [](CWexlor* p, const _GUID& g) { return P::SetArea(p, g, kArea); },
         [](CascadePlatformRecord& r) { r.areaGUID = kArea; }, 0x100},
    };
}

TEST_F(CascadePlatformTest, NodeTreeSettersReplaceTheirFieldsAndMask) {
    std::vector<testsupport::SetterPair<CascadePlatformRecord>> pairs = Pairs();
    pairs[3].edit = [](CascadePlatformRecord& r) { Put(r.password, "pw"); };
    std::vector<SetterCase<CascadePlatformRecord>> cases =
        testsupport::VariantOf(pairs, testsupport::Variant::NodeTree);
    for (const auto& c : TreeOnly()) cases.push_back(c);
    const CascadePlatformRecord stored = Patterned<CascadePlatformRecord>(kPlatform);
    SeedStored(node::kCascadePlatform, stored, "stored");
    testsupport::RunNodeTreeSetters({551, 568}, P::kFamily, pack, kPlatform, stored, cases);
}

TEST_F(CascadePlatformTest, InPackSettersEditTheCreateRecord) {
    std::vector<testsupport::SetterPair<CascadePlatformRecord>> pairs = Pairs();
    pairs[3].edit = [](CascadePlatformRecord& r) { Put(r.userName, "u"); };
    const _GUID made = P::Create(&pack, "new", 0x901, "id", kServer, kArea);
    testsupport::RunInPackSetters(P::kFamily, pack, made, *P::kFamily.FindInPack(&pack, made),
                                  testsupport::VariantOf(pairs, testsupport::Variant::InPack));
}

TEST_F(CascadePlatformTest, RefusalsAppendNothing) {
    SeedStored(node::kCascadePlatform, Patterned<CascadePlatformRecord>(kPlatform), "stored");
    const _GUID made = P::Create(&pack, "new", 0x901, "id", kServer, kArea);
    std::vector<testsupport::Refusal> refusals = testsupport::WithoutRecord(TreeOnly(), kDevA, kPlatform);
    for (const auto& r : testsupport::RefusedOn(TreeOnly(), made, "created in the package"))
        refusals.push_back(r);
    for (const auto& r : testsupport::RefusedOn(testsupport::VariantOf(Pairs(), testsupport::Variant::InPack),
                                                kPlatform, "in the tree only"))
        refusals.push_back(r);
    refusals.push_back({"null name", [](CWexlor* p) { return P::SetName(p, kPlatform, nullptr); }});
    refusals.push_back({"null ID", [](CWexlor* p) { return P::SetGB28181ID(p, kPlatform, nullptr); }});
    for (u32 type : {0x900u, 0x92Fu, 0x501u})
        refusals.push_back({"type " + std::to_string(type),
                            [type](CWexlor* p) { return P::SetPlatformType(p, kPlatform, type); }});
    testsupport::RunRefusals(pack, refusals);
}

TEST_F(CascadePlatformTest, DeleteRemovesEachDeviceBetweenSchedulesAndOwners) {
    SeedStored(node::kCascadePlatform, Patterned<CascadePlatformRecord>(kPlatform), "platform");
    NODESTORE_SetAlarmTypeSchedule(kPlatform, 4, kSchedule);
    NODESTORE_AddRelation(kPlatform, nodekeys::kOwnerServers, kCGU);
    testsupport::SeedServer(kCGU, CTypeCheck::NODE_CGU_SERVER);
    SeedStored(node::kDevice, Patterned<DeviceRecord>(kDevA), "a", kPlatform);
    SeedStored(node::kDevice, Patterned<DeviceRecord>(kDevB), "b", kPlatform);
    SeedStored(node::kChannel, Patterned<ChannelRecord>(kChannel), "c", kDevB);
    SeedStored(node::kDevice, Patterned<DeviceRecord>(MakeGuid(0xDC)), "elsewhere");

    ASSERT_TRUE(P::Delete(&pack, kPlatform));
    const u16 del = 3;
    EXPECT_EQ(WrittenOf(items()), (std::vector<Written>{{540, del, kPlatform},
                                                        {513, del, kDevA},
                                                        {514, del, kChannel},
                                                        {513, del, kDevB},
                                                        {524, del, kCGU},
                                                        {551, del, kPlatform}}));
    EXPECT_TRUE(Reports().empty());

    pack.Clear();
    EXPECT_FALSE(P::Delete(&pack, kDevA));  // not a platform
    EXPECT_FALSE(P::Delete(nullptr, kPlatform));
    EXPECT_TRUE(items().empty());
}

}  // namespace

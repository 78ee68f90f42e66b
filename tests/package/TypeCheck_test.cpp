/*
 * Checks the numeric type codes and the predicates that sort a code into a block. Most predicates
 * exist as a static form taking the code and as a member form that tests the code held by a
 * CTypeCheck object; one table drives both through plain function pointers. Further tests cover
 * the optional copy-out pointer, the predicates that are not one contiguous range, and the getters
 * that return fixed codes. The tests share constant tables only, so they can run in any order.
 */
#include "TypeCheck.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The enumeration is what the node iterators take; its values are the codes.
static_assert(std::is_enum_v<CTypeCheck::_pravet_node_type_def_>);
// A changed value stops the build here, before a test runs.
static_assert(CTypeCheck::NODE_DEVICE == 257 && CTypeCheck::NODE_DECODER == 513 &&
              CTypeCheck::NODE_ALARM_IN == 769 && CTypeCheck::NODE_ALARM_OUT == 1025 &&
              CTypeCheck::NODE_EMAP == 1793 && CTypeCheck::NODE_CASCADE_PLATFORM == 2305);
static_assert(CTypeCheck::NODE_AREA == 131 && CTypeCheck::NODE_JSU_SERVER == 40 &&
              CTypeCheck::NODE_SYSTEM_1401 == 0x1401);

using StaticCheck = bool (*)(u32);
using MemberCheck = bool (*)(const CTypeCheck&);

// A block: the codes first..last are inside, every other code is outside.
// Either form may be absent.
struct BlockCase {
    const char* name;
    // Null when the block has no static form; the test then skips that half of the check. The same
    // holds for byMember.
    StaticCheck byStatic;
    MemberCheck byMember;
    u32 first;
    u32 last;
};

// Expands to two initializers with a comma between them, which fill byStatic and byMember in that
// order. The lambdas capture nothing, so they convert to plain function pointers, and the call
// inside them picks the right overload of a predicate that also has a form with a copy-out
// pointer.
#define BOTH(pred) [](u32 t) { return CTypeCheck::pred(t); }, [](const CTypeCheck& c) { return c.pred(); }
#define STATIC_ONLY(pred) [](u32 t) { return CTypeCheck::pred(t); }, nullptr
#define MEMBER_ONLY(pred) nullptr, [](const CTypeCheck& c) { return c.pred(); }

// Both bounds are inclusive. Several blocks stop short of a multiple of 256: device runs from
// 0x101 to 0x1FE, so 0x100 and 0x1FF are outside it, and decoder starts at 0x201.
const BlockCase kBlocks[] = {
    {"device", BOTH(IsDeviceType), 257, 510},
    {"decoder", BOTH(IsDecoderType), 513, 751},
    {"lane device", BOTH(IsParkingLaneDeviceType), 754, 766},
    {"alarm in", BOTH(IsAlarmInType), 769, 1022},
    {"alarm out", BOTH(IsAlarmOutType), 1025, 1278},
    {"alarm host", BOTH(IsAlarmHostType), 1281, 1534},
    {"e-map", BOTH(IsEMapType), 1793, 2046},
    {"access control", BOTH(IsAcsSystemType), 2049, 2302},
    {"cascade platform", BOTH(IsCascadePlatformType), 2305, 2350},
    {"block 0x931", STATIC_ONLY(IsBlock931Type), 2353, 2382},
    {"block 0x1001", MEMBER_ONLY(IsBlock1001Type), 4097, 4350},
    {"0x20 to 0x7E", BOTH(IsRange20To7EType), 32, 126},
    {"1 to 31", STATIC_ONLY(IsLowType), 1, 31},
};

#undef BOTH
#undef STATIC_ONLY
#undef MEMBER_ONLY

TEST(TypeCheckBlocks, InsideExactlyFromFirstToLast) {
    for (const BlockCase& b : kBlocks) {
        std::vector<std::pair<u32, bool>> probes = {{0, false}, {0xFFFFFFFFu, false}};
        // Probes the whole block and one code on either side, for device 256 to 511. A block must
        // start at 1 or higher: with first = 0 the start would wrap to 0xFFFFFFFF and the loop
        // would not run at all.
        for (u32 t = b.first - 1; t <= b.last + 1; ++t) probes.emplace_back(t, b.first <= t && t <= b.last);
        for (const auto& [t, inside] : probes) {
            if (b.byStatic) {
                EXPECT_EQ(b.byStatic(t), inside) << b.name << " static " << t;
            }
            // The lambda receives a temporary CTypeCheck that lives until the end of the full
            // expression, which is long enough for the call.
            if (b.byMember) {
                EXPECT_EQ(b.byMember(CTypeCheck(t)), inside) << b.name << " member " << t;
            }
        }
    }
}

// The blocks whose member form takes a copy-out pointer.
using CopyMember = bool (CTypeCheck::*)(u32*) const;

struct CopyCase {
    const char* name;
    // The declared pointer type selects the member overload that takes u32*, even though the same
    // name also has static forms.
    CopyMember check;
    // One code for which the predicate answers true; the test supplies the code outside.
    u32 inside;
};

const CopyCase kCopyBlocks[] = {
    {"device", &CTypeCheck::IsDeviceType, 300},
    {"decoder", &CTypeCheck::IsDecoderType, 600},
    {"alarm in", &CTypeCheck::IsAlarmInType, 800},
    {"alarm out", &CTypeCheck::IsAlarmOutType, 1100},
    {"alarm host", &CTypeCheck::IsAlarmHostType, 1284},
    {"access control", &CTypeCheck::IsAcsSystemType, 2100},
    {"block 0x1001", &CTypeCheck::IsBlock1001Type, 4098},
};

TEST(TypeCheckBlocks, CopyOutReceivesTheCodeWhateverTheAnswer) {
    for (const CopyCase& c : kCopyBlocks) {
        // 0x12345678 lies outside the blocks of this table, so each predicate is asked once for
        // true and once for false.
        for (u32 t : {c.inside, 0x12345678u}) {
            // The start value equals neither probed code, so a predicate that leaves the pointer's
            // target alone is noticed.
            u32 copy = 0xDEADBEEF;
            // The parentheses around the .* expression are needed, because a function call binds
            // tighter than .* does.
            const bool answer = (CTypeCheck(t).*c.check)(&copy);
            EXPECT_EQ(answer, t == c.inside) << c.name;
            EXPECT_EQ(copy, t) << c.name;
        }
        EXPECT_TRUE((CTypeCheck(c.inside).*c.check)(nullptr)) << c.name;
    }
}

TEST(TypeCheckBlocks, StaticFormsCopyTheirArgument) {
    u32 copy = 0;
    EXPECT_TRUE(CTypeCheck::IsDeviceType(268, &copy));
    EXPECT_EQ(copy, 268u);
    // 2351 is the first code past the block, so the answer is false and the copy still has to
    // arrive.
    EXPECT_FALSE(CTypeCheck::IsCascadePlatformType(2351, &copy));
    EXPECT_EQ(copy, 2351u);
    EXPECT_TRUE(CTypeCheck::IsAcsSystemType(2049, nullptr));
}

TEST(TypeCheckBlocks, OtherDeviceBlockTypeLeavesOutTheCommonModels) {
    // 256 and 511 are the edges that IsDeviceType refuses, yet this predicate accepts them. It
    // spans 256 to 511 and leaves out certain codes in between, such as 257 to 260.
    EXPECT_TRUE(CTypeCheck::IsOtherDeviceBlockType(256));
    EXPECT_TRUE(CTypeCheck::IsOtherDeviceBlockType(511));
    EXPECT_TRUE(CTypeCheck::IsOtherDeviceBlockType(261));
    for (u32 t : {257u, 258u, 259u, 260u, 265u, 266u, 271u, 255u, 512u})
        EXPECT_FALSE(CTypeCheck::IsOtherDeviceBlockType(t)) << t;
}

TEST(TypeCheckBlocks, SystemType1302OrLowType) {
    // 4866 is 0x1302, a single code apart from the low range 1 to 31; its neighbours 4865 and 4867
    // must be refused.
    for (u32 t : {4866u, 1u, 31u}) EXPECT_TRUE(CTypeCheck(t).IsSystemType1302OrLowType()) << t;
    for (u32 t : {0u, 32u, 4865u, 4867u}) EXPECT_FALSE(CTypeCheck(t).IsSystemType1302OrLowType()) << t;
}

// Codes the library writes into links or compares with the host's answer.
TEST(TypeCheckCodes, GettersGiveTheFixedCodes) {
    const struct {
        const char* name;
        u32 got;
        u32 code;
    } cases[] = {
        {"system 0", CTypeCheck::GetSystemType0(), 0},
        {"system 0x20", CTypeCheck::GetSystemType20(), 0x20},
        {"transfer server", CTypeCheck::GetTransferServerType(), 33},
        {"storage server", CTypeCheck::GetStorageServerType(), 34},
        {"TV-wall server", CTypeCheck::GetTVWallServerType(), 37},
        {"JSU server", CTypeCheck::GetJSUServerType(), 40},
        {"CGU server", CTypeCheck::GetCGUServerType(), 43},
        {"analogue channel", CTypeCheck::GetAnalogChannelType(), 129},
        {"IP channel", CTypeCheck::GetIPChannelType(), 130},
        {"area", CTypeCheck::GetAreaType(), 131},
        {"TV wall", CTypeCheck::GetTVWallType(), 132},
        {"user", CTypeCheck::GetUserType(), 134},
        {"zone", CTypeCheck::GetZoneType(), 136},
        {"hot area", CTypeCheck::GetHotAreaType(), 138},
        {"door", CTypeCheck::GetAcsDoorType(), 142},
        {"album", CTypeCheck::GetAlbumType(), 160},
        {"schedule", CTypeCheck::GetScheduleType(), 164},
        {"combination alarm", CTypeCheck::GetCombinationAlarmType(), 166},
        {"system 0x1250", CTypeCheck::GetSystemType1250(), 0x1250},
        {"system 0x1302", CTypeCheck::GetSystemType1302(), 0x1302},
        {"0x1501", CTypeCheck::GetType1501(), 0x1501},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.code) << c.name;
}

TEST(TypeCheckCodes, ChannelPredicatesTellTheTwoKindsApart) {
    EXPECT_TRUE(CTypeCheck::IsAnalogChannel(129));
    EXPECT_FALSE(CTypeCheck::IsAnalogChannel(130));
    EXPECT_TRUE(CTypeCheck::IsIPChannel(130));
    EXPECT_FALSE(CTypeCheck::IsIPChannel(129));
    EXPECT_TRUE(CTypeCheck(129).IsAnalogChannel());
    EXPECT_FALSE(CTypeCheck(129).IsIPChannel());
    EXPECT_TRUE(CTypeCheck(131).IsAreaType());
    EXPECT_FALSE(CTypeCheck(132).IsAreaType());
    EXPECT_TRUE(CTypeCheck::IsSystemType0(0));
    EXPECT_FALSE(CTypeCheck::IsSystemType0(0x20));
}

TEST(TypeCheckCodes, Type9FOrA7AgainstA7Alone) {
    // 159 is 0x9F and 167 is 0xA7. 160 follows the first directly and shows that the pair is not
    // treated as a range.
    EXPECT_TRUE(CTypeCheck(159).IsType9FOrA7());
    EXPECT_TRUE(CTypeCheck(167).IsType9FOrA7());
    EXPECT_FALSE(CTypeCheck(160).IsType9FOrA7());
    EXPECT_TRUE(CTypeCheck(167).IsTypeA7());
    EXPECT_FALSE(CTypeCheck(159).IsTypeA7());
}

TEST(TypeCodeSets, CodesTheManagerReads) {
    // The getter names carry the code in hexadecimal: 0x10C is 268, 0x806 is 2054, 0x504 is 1284,
    // 0x9C is 156 and 0x2F2 is 754.
    EXPECT_EQ(CTypeCodeSet1::GetType10C(), 268u);
    EXPECT_EQ(CTypeCodeSet1::GetType806(), 2054u);
    EXPECT_EQ(CTypeCodeSet2::GetType504(), 1284u);
    EXPECT_EQ(CTypeCodeSet8::GetType9C(), 156u);
    EXPECT_EQ(CTypeCodeSet9::GetType2F2(), 754u);
    // A default-constructed set holds code 0; the constructor with an argument stores that
    // argument.
    EXPECT_EQ(CTypeCodeSet1().m_type, 0u);
    EXPECT_EQ(CTypeCodeSet3(7).m_type, 7u);
}

}  // namespace

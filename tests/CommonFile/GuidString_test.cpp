#include "GuidString.h"

#include "SystemCall.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const char kNullText[] = "{00000000-0000-0000-0000-000000000000}";
const char kSample[] = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";

struct ParseCase {
    const char* text;
    const char* expected;  // GUIDToString of the result
};

class GuidStringParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(GuidStringParse, YieldsExpectedGuid) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(GUIDToString(StringToGUID(c.text)), c.expected) << "input: \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    GuidStringInputs, GuidStringParse,
    ::testing::Values(ParseCase{"", kNullText}, ParseCase{"A", kNullText}, ParseCase{"{", kNullText},
                      ParseCase{"{}", kNullText}, ParseCase{kSample, kSample},
                      ParseCase{"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", kSample},
                      ParseCase{"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}", kSample},
                      ParseCase{"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", kSample},
                      ParseCase{"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", kSample},
                      // Fewer digits before a separator.
                      ParseCase{"{1-2-3-0405-060708090A0B}", "{00000001-0002-0003-0405-060708090A0B}"},
                      // Nothing after the eleventh field is looked at.
                      ParseCase{"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}trailing", kSample},
                      ParseCase{"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9xyz", kSample},
                      // Only ten fields readable: never a partial GUID.
                      ParseCase{"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8}", kNullText},
                      // A field longer than its width breaks the separator that follows.
                      ParseCase{"{123456789-4E5F-6071-8293-A4B5C6D7E8F9}", kNullText},
                      // Wider scanf values are cut to the field's size.
                      ParseCase{"{1--1-3-0405-060708090A0B}", "{00000001-FFFF-0003-0405-060708090A0B}"},
                      ParseCase{"not a guid", kNullText},
                      ParseCase{"{GGGGGGGG-4E5F-6071-8293-A4B5C6D7E8F9}", kNullText}));

TEST(GuidStringParseNull, NullTextIsNullGuid) { EXPECT_EQ(StringToGUID(nullptr), GUID_NULL); }

TEST(GuidStringPrint, FieldsInOrderUpperCase) {
    _GUID g{0x12AB, 0x3, 0xC, {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xFF}};
    EXPECT_EQ(GUIDToString(g), "{000012AB-0003-000C-0001-0203040506FF}");
    EXPECT_EQ(GUIDToString(GUID_NULL), kNullText);
}

TEST(GuidStringPrint, BufferFormWrites38CharsAndTerminatorOnly) {
    _GUID g = StringToGUID(kSample);
    char buffer[48];
    std::memset(buffer, 'x', sizeof(buffer));
    ASSERT_TRUE(GUIDToString(g, buffer));
    EXPECT_STREQ(buffer, kSample);
    EXPECT_EQ(buffer[39], 'x');

    std::memset(buffer, 'x', sizeof(buffer));
    ASSERT_TRUE(GUIDToMaskedString(g, buffer));
    EXPECT_STREQ(buffer, "{0A1B2C3D-4E5F-****-****-A4B5C6D7E8F9}");
    EXPECT_EQ(buffer[39], 'x');

    EXPECT_FALSE(GUIDToString(g, nullptr));
    EXPECT_FALSE(GUIDToMaskedString(g, nullptr));
}

TEST(GuidStringPrint, MaskedHidesData3AndFirstTwoData4Bytes) {
    _GUID g{0xFFFFFFFF, 0x0001, 0xBEEF, {0xDE, 0xAD, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}};
    EXPECT_EQ(GUIDToMaskedString(g), "{FFFFFFFF-0001-****-****-010203040506}");
}

TEST(GuidStringRoundTrip, PrintThenParseGivesSameBytes) {
    _GUID all;
    std::memset(&all, 0xFF, sizeof(all));
    for (const _GUID& g : {GUID_NULL, all}) EXPECT_EQ(StringToGUID(GUIDToString(g).c_str()), g);

    for (int i = 0; i < 500; ++i) {
        _GUID g = GUID_NULL;
        ASSERT_TRUE(CreateGUID(&g));
        char text[39];
        GUIDToString(g, text);
        ASSERT_EQ(StringToGUID(text), g) << text;
    }
}

TEST(GuidStringCreate, RandomAndRefusesNullOut) {
    _GUID a = GUID_NULL, b = GUID_NULL;
    EXPECT_TRUE(CreateGUID(&a));
    EXPECT_TRUE(CreateGUID(&b));
    EXPECT_NE(a, GUID_NULL);
    EXPECT_NE(a, b);
    EXPECT_FALSE(CreateGUID(nullptr));
}

const u8 kMac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

TEST(GuidStringMac, NeedsRoomForTextTerminatorAndOneMore) {
    struct Case {
        u32 size;
        bool ok;
    };
    for (Case c : {Case{64, true}, Case{24, true}, Case{19, true}, Case{18, false}, Case{17, false},
                   Case{1, false}, Case{0, false}}) {
        char buffer[64];
        std::memset(buffer, 'x', sizeof(buffer));
        EXPECT_EQ(MacToString(kMac, buffer, c.size), c.ok) << c.size;
        if (c.ok) {
            EXPECT_STREQ(buffer, "00:1A:2B:3C:4D:5E");
            EXPECT_EQ(buffer[18], 'x');
        } else {
            EXPECT_EQ(std::string(buffer, sizeof(buffer)), std::string(sizeof(buffer), 'x')) << c.size;
        }
    }
}

TEST(GuidStringMac, NullPointersFail) {
    char buffer[24] = {0};
    EXPECT_FALSE(MacToString(nullptr, buffer, sizeof(buffer)));
    EXPECT_FALSE(MacToString(kMac, nullptr, 24));
    u8 out[6] = {0};
    EXPECT_FALSE(StringToMac(nullptr, out));
    EXPECT_FALSE(StringToMac("00:1A:2B:3C:4D:5E", nullptr));
}

TEST(GuidStringMac, ParsesEitherCase) {
    u8 out[6] = {0};
    ASSERT_TRUE(StringToMac("00:1a:2B:3c:4D:5e", out));
    EXPECT_EQ(std::memcmp(out, kMac, 6), 0);
}

TEST(GuidStringMac, PartialTextLeavesBytesUntouched) {
    for (const char* text : {"00:1A:2B", "", "00-1A-2B-3C-4D-5E", "00:1A:2B:3C:4D:"}) {
        u8 out[6] = {9, 9, 9, 9, 9, 9};
        EXPECT_FALSE(StringToMac(text, out)) << text;
        for (u8 b : out) EXPECT_EQ(b, 9) << text;
    }
}

TEST(GuidStringMac, PrintParseRoundTrip) {
    const u8 mac[6] = {0xFF, 0x00, 0x80, 0x7F, 0x01, 0xFE};
    char text[24];
    ASSERT_TRUE(MacToString(mac, text, sizeof(text)));
    u8 back[6] = {0};
    ASSERT_TRUE(StringToMac(text, back));
    EXPECT_EQ(std::memcmp(back, mac, 6), 0);
}

}  // namespace

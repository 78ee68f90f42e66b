#include "BuildInfo.h"
#include "MemInfo.h"
#include "StringUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

using Parts = std::vector<std::string>;

TEST(StringUtil, SplitAppendsEveryPartIncludingEmptyOnes) {
    struct Case {
        const char* text;
        const char* separator;
        Parts parts;
    };
    const Case cases[] = {
        {"1.2.3", ".", {"1", "2", "3"}}, {"a..b", ".", {"a", "", "b"}}, {"a.", ".", {"a", ""}},
        {"", ".", {""}},                 {"a<>b<>", "<>", {"a", "b", ""}}, {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        Parts out = {"held"};
        EXPECT_TRUE(SplitString(c.text, c.separator, &out));
        Parts expected = {"held"};
        expected.insert(expected.end(), c.parts.begin(), c.parts.end());
        EXPECT_EQ(out, expected) << c.text;
        std::list<std::string> list;
        EXPECT_TRUE(SplitString(c.text, c.separator, &list));
        EXPECT_EQ(Parts(list.begin(), list.end()), c.parts);
    }
    EXPECT_FALSE(SplitString("a", ".", static_cast<Parts*>(nullptr)));
}

TEST(StringUtil, ReplaceAllDoesNotSearchWhatItInserted) {
    struct Case {
        const char* text;
        const char* search;
        const char* replacement;
        const char* result;
    };
    const Case cases[] = {
        {"aaa", "a", "aa", "aaaaaa"}, {"a-b-c", "-", "", "abc"}, {"abc", "", "x", "abc"}, {"xyx", "x", "yx", "yxyyx"}};
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(&ReplaceAll(text, c.search, c.replacement), &text);
        EXPECT_EQ(text, c.result);
    }
}

TEST(StringUtil, ParseVersion4ReadsTheFirstFourParts) {
    struct Case {
        const char* text;
        int v[4];
    };
    const Case cases[] = {
        {"10.2", {10, 2, 0, 0}},     {"1.2.3.4.5", {1, 2, 3, 4}}, {"x.2. 3.-4", {0, 2, 3, -4}},
        {"99999999999.1", {0, 1, 0, 0}}, {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int v[4] = {7, 7, 7, 7};
        EXPECT_TRUE(ParseVersion4(c.text, &v[0], &v[1], &v[2], &v[3]));
        EXPECT_EQ(std::vector<int>(v, v + 4), std::vector<int>(c.v, c.v + 4)) << c.text;
    }
    EXPECT_TRUE(ParseVersion4("1.2", nullptr, nullptr, nullptr, nullptr));
}

TEST(StringUtil, ParseVersionFindsTheFirstDottedTriple) {
    struct Case {
        const char* text;
        std::vector<int> version;
        const char* printed;
    };
    const Case cases[] = {
        {"V1.10.0", {1, 10, 0}, "Version: 1.10.0\n"},
        {"a1.2b12.34.5.6", {12, 34, 5}, "Version: 12.34.5\n"},
        {"build 2.0.0-beta", {2, 0, 0}, "Version: 2.0.0\n"},
        {"1.2", {}, "No version found.: \n"},
        {"1..2.3", {}, "No version found.: \n"},
        {"99999999999.1.1", {}, "No version found.: \n"},
        {"007.08.9", {7, 8, 9}, "Version: 007.08.9\n"},
    };
    for (const Case& c : cases) {
        CaptureStdout();
        EXPECT_EQ(ParseVersion(c.text), c.version) << c.text;
        EXPECT_EQ(GetCapturedStdout(), c.printed);
    }
    const std::string digits(100000, '7');
    CaptureStdout();
    EXPECT_TRUE(ParseVersion(digits + "." + digits + "." + digits).empty());
    EXPECT_TRUE(ParseVersion("x" + digits + "x1.2.3").size() == 3);
    GetCapturedStdout();
}

TEST(StringUtil, CompareVersion) {
    struct Case {
        const char* a;
        const char* b;
        int result;
        const char* printed;
    };
    const Case cases[] = {
        {"V1.10.0", "1.9.9", 1, "Version: 1.10.0\nVersion: 1.9.9\n"},
        {"2.0.0", "2.0.0-beta", 0, "Version: 2.0.0\nVersion: 2.0.0\n"},
        {"1.0.0", "1.0.1", -1, "Version: 1.0.0\nVersion: 1.0.1\n"},
        {"1.2", "1.2.3", -2,
         "No version found.: \nVersion: 1.2.3\nstrDevVersion: 1.2; strCompareVersion: 1.2.3 \n"},
        {"", "1.0.0", -2, "strDevVersion is empty And strCompareVersion is empty \n"},
        {"1.0.0", "", -2, "strDevVersion is empty And strCompareVersion is empty \n"},
    };
    for (const Case& c : cases) {
        CaptureStdout();
        EXPECT_EQ(CompareVersion(c.a, c.b), c.result) << c.a << " " << c.b;
        EXPECT_EQ(GetCapturedStdout(), c.printed);
    }
}

TEST(StringUtil, XmlUnescape) {
    const std::string longName = "&" + std::string(20, 'x');
    struct Case {
        std::string in;
        std::string out;
        const char* printed;
    };
    const Case cases[] = {
        {"a&lt;b&gt;&amp;&quot;&nbsp;", "a<b>&\" ", ""},
        {"&foo;", "&foo;", "Unsupported escape character:foo\n"},
        {"a&b", "a&b", ""},
        {"&&lt;", "&<", ""},
        {longName, longName, ""},
        {longName + "&lt;", longName + "<", ""},
        {"tail&am", "tail&am", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        std::memset(out, 'Z', sizeof(out));
        CaptureStdout();
        EXPECT_EQ(XmlUnescape(c.in.c_str(), 0, out, sizeof(out)), 0);
        EXPECT_EQ(GetCapturedStdout(), c.printed);
        EXPECT_EQ(std::string(out), c.out);
    }
}

TEST(StringUtil, XmlUnescapeStaysWithinItsOutput) {
    char out[4] = {'Z', 'Z', 'Z', 'Z'};
    EXPECT_EQ(XmlUnescape("a&lt;bc", 0, out, 4), -1);
    EXPECT_STREQ(out, "a<b");
    EXPECT_EQ(XmlUnescape("a&lt;", 0, out, 3), 0);
    EXPECT_STREQ(out, "a<");
    EXPECT_EQ(XmlUnescape("ab", 0, out, 0), -1);
    EXPECT_EQ(XmlUnescape(nullptr, 0, out, 4), 0);
    EXPECT_EQ(XmlUnescape("", 0, out, 4), 0);
    EXPECT_EQ(XmlUnescape("a", 0, nullptr, 4), 0);
}

TEST(StringUtil, Utf8ToGbkEndsWithANul) {
    char out[8];
    Utf8ToGbk("\xe4\xb8\xad", 3, out, sizeof(out));  // U+4E2D
    EXPECT_STREQ(out, "\xd6\xd0");
    CaptureStdout();
    Utf8ToGbk("\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad\xe4\xb8\xad", 12, out, sizeof(out));
    EXPECT_EQ(GetCapturedStdout(), "iconv error");
    EXPECT_EQ(out[7], '\0');
    CaptureStdout();
    Utf8ToGbk("\xff", 1, out, sizeof(out));
    EXPECT_EQ(GetCapturedStdout(), "iconv error");
}

TEST(StringUtil, SmallConversions) {
    struct Lead {
        unsigned char byte;
        int length;
    };
    for (Lead l : {Lead{0x41, 1}, Lead{0xC3, 2}, Lead{0xE4, 3}, Lead{0xF0, 4}, Lead{0x80, 2}, Lead{0xFF, 2}})
        EXPECT_EQ(Utf8SeqLen(static_cast<char>(l.byte)), l.length) << int(l.byte);

    char text[] = "abz-AZ\xe4";
    EXPECT_EQ(ToUpperInPlace(text), text);
    EXPECT_STREQ(text, "ABZ-AZ\xe4");
    EXPECT_EQ(ToUpperInPlace(nullptr), nullptr);

    char bits[65];
    EXPECT_TRUE(BinaryToString(5, bits));
    EXPECT_EQ(std::string(bits), std::string(61, '0') + "101");
    EXPECT_FALSE(BinaryToString(5, nullptr));
    u64 value = 9;
    EXPECT_TRUE(StringToBinary("101", &value));
    EXPECT_EQ(value, 5u);
    EXPECT_FALSE(StringToBinary("102", &value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(StringToBinary("", &value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(StringToBinary(("1" + std::string(64, '0')).c_str(), &value));  // bit 64 wraps to bit 0
    EXPECT_EQ(value, 1u);

    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(100), 212);
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(-40), -40);
}

TEST(StringUtil, BuildDate) {
    u32 y = 0, m = 0, d = 0, h = 0;
    ParseBuildDate(2024u << 16 | 3u << 10 | 9u << 5 | 17u, &y, &m, &d, &h);
    EXPECT_EQ(std::vector<u32>({y, m, d, h}), std::vector<u32>({2024, 3, 9, 17}));
    ParseBuildDate(1, nullptr, nullptr, nullptr, nullptr);

    struct Case {
        const char* date;
        const char* time;
        u32 packed;
    };
    const Case cases[] = {
        {"Mar  9 2024", "17:05:01", 2024u << 16 | 3u << 10 | 9u << 5 | 17u},
        {"Dec 31 2026", "00:59:59", 2026u << 16 | 12u << 10 | 31u << 5},
        {"Foo 31 2026", "10:00:00", 0},
    };
    for (const Case& c : cases) {
        SetBuildDateTextsForTest(c.date, c.time);
        EXPECT_EQ(GetBuildDate(), c.packed) << c.date;
    }
    SetBuildDateTextsForTest(nullptr, nullptr);
    ParseBuildDate(GetBuildDate(), &y, &m, &d, &h);
    EXPECT_GE(y, 2024u);
    EXPECT_TRUE(m >= 1 && m <= 12);
}

TEST(StringUtil, SwitchesTurnOffOnFirstUseAndTextsStayEmpty) {
    for (bool (*on)() : {IsSwitch1On, IsSwitch2On, IsSwitch3On}) {
        EXPECT_FALSE(on());
        EXPECT_FALSE(on());
    }
    EXPECT_EQ(GetCachedText1(), "");
    EXPECT_EQ(GetCachedText2(), "");
}

TEST(MemInfo, RecordsTheKeyThatBeginsTheText) {
    struct Case {
        const char* line;
        size_t entry;  // 4: none
        u64 value;
    };
    const Case cases[] = {
        {"MemFree:   1234 kB", 1, 1234},   {"MemTotal: 16318000 kB\n", 0, 16318000},
        {"Buffers:5 kB", 2, 5},            {"Cached:   77", 3, 77},
        {"SwapCached:   77 kB", 4, 0},     {"MemFree:", 4, 0},
        {"Foo: 1 kB\nMemFree: 2 kB", 4, 0}, {"MemFree:    ", 1, 0},
    };
    for (const Case& c : cases) {
        MemInfoRecord record;
        std::memset(&record, 0, sizeof(record));
        MemInfoEntry* entries[] = {&record.memTotal, &record.memFree, &record.buffers, &record.cached};
        for (MemInfoEntry* entry : entries) entry->value = 99;  // the other entries keep what they held
        std::string text = c.line;
        EXPECT_EQ(ParseMemInfo(&text[0], 0, &record), 0);
        static const char* const names[] = {"MemTotal", "MemFree", "Buffers", "Cached"};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(entries[i]->value, i == c.entry ? c.value : 99) << c.line;
            EXPECT_STREQ(entries[i]->name, i == c.entry ? names[i] : "") << c.line;
        }
    }
    char line[] = "MemFree: 1 kB";
    EXPECT_EQ(ParseMemInfo(line, 0, nullptr), 0);
    EXPECT_EQ(ParseMemInfo(nullptr, 0, nullptr), 0);
}

}  // namespace

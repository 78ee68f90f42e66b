/*
 * Pins down how ChannelAppendInfoHelp reads, edits and prints the XML fragment that holds a
 * channel's extra settings. Most tests build a helper from text or leave it empty, call setters,
 * compare the whole printed document, and then read the value back. Keys that behave alike share a
 * parameterised suite whose table holds the element name and the setter and getter to call. Tests
 * that expect assertion reports use a fixture that silences them and empties the journal, which is
 * shared between tests.
 */
#include "ChannelAppendInfoHelp.h"

#include "GuidString.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Help = ChannelAppendInfoHelp;
using testsupport::Reports;

// Compared as an exact string with the file part of each journal entry.
const char kAssertFile[] = "../../CommonFile/Common/Layer3_Abstract/ChannelAppendInfoHelp";
// All 32 bits set, which prints as 4294967295 when unsigned and as -1 when signed. The number
// tests use this to tell the two forms apart.
const u32 kMax = 0xFFFFFFFFu;
// Width in the low 16 bits and height in the high 16 bits: 1920 + 1080 * 65536 = 70780800.
const u32 k1080p = 1920 + 1080 * 65536;

// A printed getter's answer, read through a roomy buffer.
std::string Printed(Help& help, bool (Help::*get)(char*, u32)) {
    char buffer[4096];
    std::memset(buffer, 'Z', sizeof(buffer));
    // The marker keeps a failed getter apart from one that succeeds with an empty text.
    if (!(help.*get)(buffer, sizeof(buffer))) return "<missing>";
    return buffer;
}

// For tests that provoke or count assertion reports.
class ChannelAppendInfoReports : public ::testing::Test {
protected:
    void SetUp() override {
        BASERT_SetQuiet(true);
        // Reports left by an earlier test would otherwise be counted in this one.
        BASERT_JournalClear();
    }
    void TearDown() override { BASERT_SetQuiet(false); }

    // Pairs each expected line number with kAssertFile, in the order given. An empty list means
    // that no report is expected.
    static std::vector<std::pair<std::string, int>> At(std::vector<int> lines) {
        std::vector<std::pair<std::string, int>> out;
        for (int line : lines) out.emplace_back(kAssertFile, line);
        return out;
    }
};

// ---- document and printing ----

TEST(ChannelAppendInfoDocument, PrintsFragmentBackWithEntities) {
    // Covers a text with an entity, an attribute and nested children in one document. Top-level
    // elements are parted by a blank line, while nested ones are indented by four spaces without
    // one.
    Help help("<model>A&amp;B</model><win idx=\"3\"/><mainAbility><a>1</a><b/></mainAbility>");
    EXPECT_EQ(help.ToString(),
              "<model>A&amp;B</model>\n"
              "\n"
              "<win idx=\"3\"/>\n"
              "\n"
              "<mainAbility>\n"
              "    <a>1</a>\n"
              "    <b/>\n"
              "</mainAbility>\n");
    char buffer[64];
    // GetTextValue returns the text as printed, with the entity kept; GetModelText below returns
    // it decoded.
    ASSERT_TRUE(help.GetTextValue("model", buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "A&amp;B");
    std::string plain;
    ASSERT_TRUE(help.GetModelText(plain));
    EXPECT_EQ(plain, "A&B");
}

TEST(ChannelAppendInfoDocument, EmptyDocumentPrintsNothing) {
    Help help;
    EXPECT_EQ(help.ToString(), "");
    // A setter creates its element when the document has none.
    help.SetModel("m");
    EXPECT_EQ(help.ToString(), "<model>m</model>\n");
}

TEST(ChannelAppendInfoDocument, UnparsableOrNullTextGivesEmptyRoot) {
    // The inputs are an unclosed element, bare text, no text and a null pointer. The cast is
    // needed because a bare nullptr has another type than the literals and the list could not be
    // deduced.
    for (const char* text : {"<a><b>", "plain", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(text ? text : "(null)");
        Help help(text);
        EXPECT_EQ(help.ToString(), "");
        char buffer[16];
        // The nonzero starting values are only placeholders: this test checks results, which is
        // why one variable can be passed twice to GetAn.
        u32 a = 9, b = 9, c = 9;
        bool audio = false;
        std::string out;
        EXPECT_FALSE(help.GetModel(buffer, sizeof(buffer)));
        EXPECT_FALSE(help.GetModelText(out));
        // GetWin has no separate success result, so -1 stands for a missing element; GetType below
        // uses an empty string in the same way.
        EXPECT_EQ(help.GetWin(), -1);
        EXPECT_FALSE(help.GetSub(&a, &b, &c));
        EXPECT_FALSE(help.GetAn(&a, &b, &c, &audio, &a));
        EXPECT_FALSE(help.GetStream(0, buffer, sizeof(buffer)));
        EXPECT_FALSE(help.GetAlarmOut(buffer, sizeof(buffer)));
        EXPECT_FALSE(help.GetAlarmHoldTime(1, &a));
        EXPECT_FALSE(help.GetRec(&a, &b));
        EXPECT_FALSE(help.GetFtpRec(&a, &audio));
        EXPECT_FALSE(help.GetChls(&a));
        EXPECT_FALSE(help.GetProtocolVersion(&a));
        EXPECT_FALSE(help.GetRecPatchSwitch());
        EXPECT_FALSE(help.GetPelloq());
        EXPECT_EQ(help.GetType(), "");
        EXPECT_FALSE(help.GetSorvinChlGUIDs(out));
        EXPECT_FALSE(help.GetDoorLockInfo(out));
        EXPECT_FALSE(help.HasSceneGuest());
    }
}

// Each element on its own line with four spaces per level, except that an
// element starting with a text (a new element starts with an empty one)
// keeps what follows on its line until a child holding a text closes.
TEST(ChannelAppendInfoDocument, PrintsBuiltDocumentInNonCompactForm) {
    Help help;
    help.SetModel("m");
    // Shows the printing rule at work: the new mainAbility starts with an empty text, so its first
    // child stays on the same line. That child holds the text 1, so after it closes the next child
    // goes on a line of its own.
    help.SetMainAbility("<a>1</a><b/>");
    help.SetStream(0, "<s idx=\"1\"/>");
    // Stream type 7 is outside the known range and is written as "sub".
    help.SetAn(k1080p, 25, 3, true, 7);
    // A new element prints with a separate closing tag because of its empty text, unlike the
    // parsed win element in the first test.
    help.SetWin(2);
    help.SetFaceAttendType(5);
    EXPECT_EQ(help.ToString(),
              "<model>m</model>\n"
              "\n"
              "<mainAbility><a>1</a>\n"
              "    <b/>\n"
              "</mainAbility>\n"
              "\n"
              "<stream><s idx=\"1\"/></stream>\n"
              "\n"
              "<an res=\"1920x1080\" fps=\"25\" QoI=\"3\" audio=\"ON\" type=\"sub\"></an>\n"
              "\n"
              "<win idx=\"2\"></win>\n"
              "\n"
              "<FaceAttendType>5</FaceAttendType>\n");
}

TEST(ChannelAppendInfoDocument, OnlyTheFirstElementOfANameIsUsed) {
    Help help("<model>a</model><model>b</model>");
    // Only the first model changes. The second is neither updated nor removed, so duplicates in
    // the input survive an edit.
    help.SetModel("c");
    EXPECT_EQ(help.ToString(), "<model>c</model>\n\n<model>b</model>\n");
}

TEST(ChannelAppendInfoDocument, NamesArePathsBelowRoot) {
    Help help("<stream><s idx=\"1\">x</s><s idx=\"2\">y</s></stream>");
    char buffer[16];
    // The slash steps down one level, and the first match is taken at each level, which gives x
    // and not y.
    ASSERT_TRUE(help.GetTextValue("stream/s", buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "x");
}

// ---- buffer copies ----

struct CopyCase {
    const char* what;
    // A std::function rather than a member pointer, so that GetStream with its extra index fits
    // the same signature.
    std::function<bool(Help&, char*, u32)> get;
    std::string whole;  // what a roomy buffer receives
};

// The three cases read different parts of one document. The model has 16 characters, so a buffer
// of 10 bytes has to clip it.
class ChannelAppendInfoCopy : public ::testing::TestWithParam<CopyCase> {
protected:
    Help help{
        "<model>ABCDEFGHIJKLMNOP</model>"
        "<alarmOut><item><id>1</id></item></alarmOut>"
        "<stream><s idx=\"1\" res=\"1920x1080\" fps=\"25\"/></stream>"};
};

// Checks the size limit, the terminator and that the rest of the buffer is untouched, then that a
// null buffer is refused.
TEST_P(ChannelAppendInfoCopy, WritesAtMostSizeBytesWithTheNul) {
    const CopyCase& c = GetParam();
    // Size 0 writes nothing, size 1 has room for the NUL alone, size 10 clips and size 4000 holds
    // each whole value. The getter returns true for all four, so success does not mean that the
    // value was complete.
    for (u32 size : {0u, 1u, 10u, 4000u}) {
        SCOPED_TRACE(size);
        // Larger than the biggest size tested, so that writes past the stated size land in the
        // array and are seen.
        char buffer[4100];
        std::memset(buffer, 'Z', sizeof(buffer));
        ASSERT_TRUE(c.get(help, buffer, size));
        // One byte is kept for the NUL: 16 characters with size 10 give min(16, 9) = 9. Size 0 is
        // handled apart because size - 1 would wrap to the largest u32.
        size_t n = size == 0 ? 0 : std::min<size_t>(c.whole.size(), size - 1);
        if (size > 0) {
            EXPECT_EQ(std::string(buffer, n), c.whole.substr(0, n));
            EXPECT_EQ(buffer[n], '\0');
        }
        // The first byte that must still hold the fill: index 10 in the example, just after the
        // NUL at index 9.
        size_t first = size == 0 ? 0 : n + 1;
        // ASSERT stops at the first changed byte, where EXPECT could log thousands of failures.
        for (size_t i = first; i < sizeof(buffer); ++i) ASSERT_EQ(buffer[i], 'Z') << "byte " << i;
    }
    EXPECT_FALSE(c.get(help, nullptr, 10));
}

INSTANTIATE_TEST_SUITE_P(
    ChannelAppendInfo, ChannelAppendInfoCopy,
    ::testing::Values(CopyCase{"printed", [](Help& h, char* b, u32 s) { return h.GetModel(b, s); },
                               "ABCDEFGHIJKLMNOP"},
                      CopyCase{"outer", [](Help& h, char* b, u32 s) { return h.GetAlarmOut(b, s); },
                               "<alarmOut>\n    <item>\n        <id>1</id>\n    </item>\n</alarmOut>\n"},
                      CopyCase{"stream", [](Help& h, char* b, u32 s) { return h.GetStream(0, b, s); },
                               "<s idx=\"1\" res=\"1920x1080\" fps=\"25\"/>\n"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.what); });

// The std::string getters for merging pass values longer than any buffer.
TEST(ChannelAppendInfoWhole, LongValuesPassWhole) {
    std::string big(3000, 'x');
    Help help;
    // The markup characters show that SetModel takes its argument as text and does not parse it.
    // They come back unchanged through GetModelText.
    help.SetModel(("<&>" + big).c_str());
    help.SetMainAbility(("<a>" + big + "</a>").c_str());
    help.SetAlarmOut(("<alarmOut>" + big + "</alarmOut>").c_str());
    // The index counts from 0 and the idx attribute from 1, so index 1 belongs to the entry with
    // idx 2.
    help.SetStream(1, ("<s idx=\"2\">" + big + "</s>").c_str());
    std::string out;
    ASSERT_TRUE(help.GetModelText(out));
    EXPECT_EQ(out, "<&>" + big);
    ASSERT_TRUE(help.GetMainAbilityXml(out));
    EXPECT_EQ(out, "<a>" + big + "</a>\n");
    ASSERT_TRUE(help.GetAlarmOutXml(out));
    EXPECT_EQ(out, "<alarmOut>" + big + "</alarmOut>\n");
    ASSERT_TRUE(help.GetStreamXml(1, out));
    EXPECT_EQ(out, "<s idx=\"2\">" + big + "</s>\n");
    // Only idx 2 was stored, so index 0 finds nothing although the list exists.
    EXPECT_FALSE(help.GetStreamXml(0, out));
}

// ---- resolution ----

TEST(ChannelAppendInfoResolution, ParsesAndFormats) {
    struct Case {
        const char* text;
        u32 packed;
    };
    // A part that is missing or not a number counts as 0, so "1920" has height 0. Each part is cut
    // to 16 bits: 70000 becomes 4464, and with height 2 the result is 4464 + 131072 = 135536. In
    // "-1x-1" both halves become 65535, which gives kMax.
    for (const Case& c : {Case{"1920x1080", k1080p}, Case{"1920", 1920}, Case{"x5", 0}, Case{"big", 0},
                          Case{"", 0}, Case{"70000x2", (70000 & 0xFFFF) | (2 << 16)}, Case{"-1x-1", kMax}}) {
        EXPECT_EQ(ParseResolution(c.text), c.packed) << c.text;
    }
    EXPECT_EQ(ParseResolution(nullptr), 0u);
    EXPECT_EQ(FormatResolution(k1080p), "1920x1080");
    // Both halves are printed as unsigned, so the text differs from the "-1x-1" that packs to the
    // same value.
    EXPECT_EQ(FormatResolution(kMax), "65535x65535");
    EXPECT_EQ(FormatResolution(0), "0x0");
}

TEST(ChannelAppendInfoResolution, UncalledHelpers) {
    EXPECT_EQ(GetResolutionPixels("1920x1080"), 1920u * 1080u);
    // Without a height the product is 1920 * 0.
    EXPECT_EQ(GetResolutionPixels("1920"), 0u);
    u32 width = 0, height = 0;
    EXPECT_TRUE(UnpackResolution(k1080p, &width, &height));
    EXPECT_EQ(width, 1920u);
    EXPECT_EQ(height, 1080u);
    EXPECT_FALSE(UnpackResolution(k1080p, nullptr, &height));
    EXPECT_EQ(GetResolutionGUID(k1080p), GUID_NULL);
    EXPECT_FALSE(IsKnownResolution(k1080p));
}

// ---- stream parameters ----

TEST(ChannelAppendInfoStreamParam, AttributeThatIsNoNumberReadsZero) {
    // The resolution is not a number and QoI is absent. Both read as 0 and the call still
    // succeeds, because the element itself exists.
    Help help("<sub res=\"big\" fps=\"25\"/>");
    // Starting at 9 proves that the zeros below were written by the getter.
    u32 res = 9, fps = 9, QoI = 9;
    ASSERT_TRUE(help.GetSub(&res, &fps, &QoI));
    EXPECT_EQ(res, 0u);
    EXPECT_EQ(fps, 25u);
    EXPECT_EQ(QoI, 0u);
}

TEST(ChannelAppendInfoStreamParam, SetKeepsOtherAttributesAndChildren) {
    Help help("<sub enct=\"H264\" fps=\"1\"><x/></sub>");
    // Existing attributes keep their position and missing ones are added after them: fps changes
    // in place, then res and QoI follow.
    help.SetSub(k1080p, 25, 4);
    EXPECT_EQ(help.ToString(),
              "<sub enct=\"H264\" fps=\"25\" res=\"1920x1080\" QoI=\"4\">\n"
              "    <x/>\n"
              "</sub>\n");
    u32 res = 0, fps = 0, QoI = 0;
    // GetStreamParam receives no size for this buffer, so the caller has to provide enough room;
    // H264 needs five bytes with its NUL.
    char enct[8];
    ASSERT_NE(help.GetStreamParam("sub", &res, &fps, &QoI, enct), nullptr);
    EXPECT_EQ(res, k1080p);
    EXPECT_EQ(fps, 25u);
    EXPECT_EQ(QoI, 4u);
    EXPECT_STREQ(enct, "H264");
    // The result is null when the element is absent.
    EXPECT_EQ(help.GetStreamParam("an", &res, &fps, &QoI, nullptr), nullptr);
}

TEST(ChannelAppendInfoStreamParam, StreamTypeTexts) {
    struct Case {
        u32 written;
        const char* text;
        u32 read;
    };
    // Types 0 to 3 round-trip. Type 7 is written as "sub" and so reads back as 1, which means that
    // the original number is lost.
    for (const Case& c : {Case{0, "main", 0}, Case{1, "sub", 1}, Case{2, "third", 2}, Case{3, "fourth", 3},
                          Case{7, "sub", 1}}) {
        Help help;
        help.SetFtpRec(c.written, true);
        help.SetMe(0, 0, 0, true, c.written);
        EXPECT_EQ(help.ToString(), "<ftpRec type=\"" + std::string(c.text) +
                                       "\" audio=\"ON\"></ftpRec>\n\n<me res=\"0x0\" fps=\"0\" "
                                       "QoI=\"0\" audio=\"ON\" type=\"" +
                                       c.text + "\"></me>\n");
        // 99 is not a value that any case expects, so a getter that left the type alone would fail
        // the checks.
        u32 res, fps, QoI, type = 99, ftpType = 99;
        bool audio;
        ASSERT_TRUE(help.GetMe(&res, &fps, &QoI, &audio, &type));
        ASSERT_TRUE(help.GetFtpRec(&ftpType, &audio));
        EXPECT_EQ(type, c.read) << c.written;
        EXPECT_EQ(ftpType, c.read) << c.written;
    }
    // The comparison is case-sensitive, and a text that is not one of the four known words reads
    // as 1, the sub stream.
    for (const char* text : {"MAIN", "second", ""}) {
        // The an element carries an audio value because GetAn reports an assertion without one,
        // and this test does not silence reports. The ae element has no type at all, which also
        // reads as 1.
        Help help(("<an audio=\"ON\" type=\"" + std::string(text) + "\"/><ae audio=\"ON\"/>").c_str());
        u32 res, fps, QoI, type = 99;
        bool audio;
        ASSERT_TRUE(help.GetAn(&res, &fps, &QoI, &audio, &type));
        EXPECT_EQ(type, 1u) << text;
        ASSERT_TRUE(help.GetAe(&res, &fps, &QoI, &audio, &type));
        EXPECT_EQ(type, 1u);
    }
}

// Every recorded-stream key reads and writes its own element.
struct RecStreamKey {
    // The member pointer types also choose the overload: SetMn and GetMn exist with an extra GUID
    // argument, and the five-argument forms are taken here.
    const char* name;
    bool (Help::*set)(u32, u32, u32, bool, u32);
    bool (Help::*get)(u32*, u32*, u32*, bool*, u32*);
};

// Uses WithParamInterface because the fixture already derives from Test; TestWithParam would bring
// in a second Test base.
class ChannelAppendInfoRecStream : public ChannelAppendInfoReports,
                                   public ::testing::WithParamInterface<RecStreamKey> {};

TEST_P(ChannelAppendInfoRecStream, RoundTripsOnItsElement) {
    const RecStreamKey& key = GetParam();
    Help help;
    ASSERT_TRUE((help.*key.set)(k1080p, 30, 6, false, 2));
    EXPECT_EQ(help.ToString(), "<" + std::string(key.name) +
                                   " res=\"1920x1080\" fps=\"30\" QoI=\"6\" audio=\"OFF\" "
                                   "type=\"third\"></" +
                                   key.name + ">\n");
    u32 res = 0, fps = 0, QoI = 0, type = 0;
    // Starts as true so that the stored OFF has to be written to the variable.
    bool audio = true;
    ASSERT_TRUE((help.*key.get)(&res, &fps, &QoI, &audio, &type));
    EXPECT_EQ(res, k1080p);
    EXPECT_EQ(fps, 30u);
    EXPECT_EQ(QoI, 6u);
    EXPECT_FALSE(audio);
    EXPECT_EQ(type, 2u);
    EXPECT_TRUE(Reports().empty());
    // One null output pointer is enough to make the getter fail, even though the element is there.
    EXPECT_FALSE((help.*key.get)(&res, &fps, nullptr, &audio, &type));
}

INSTANTIATE_TEST_SUITE_P(ChannelAppendInfo, ChannelAppendInfoRecStream,
                         ::testing::Values(RecStreamKey{"an", &Help::SetAn, &Help::GetAn},
                                           RecStreamKey{"ae", &Help::SetAe, &Help::GetAe},
                                           RecStreamKey{"mn", &Help::SetMn, &Help::GetMn},
                                           RecStreamKey{"me", &Help::SetMe, &Help::GetMe}),
                         [](const ::testing::TestParamInfo<RecStreamKey>& info) {
                             // Becomes part of the test name, so the names in the table must be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// The stream keys and ftpRec fall back differently when audio is neither ON nor OFF: the former
// read false, ftpRec reads true. Both still succeed and report an assertion.
TEST_F(ChannelAppendInfoReports, AudioTextsOfStreamKeys) {
    struct Case {
        const char* attribute;  // inserted into the element
        bool audio;             // stream keys
        bool ftpAudio;          // ftpRec
        bool reported;
    };
    // The text "on" in lower case is treated like a missing attribute, since the comparison is
    // case-sensitive.
    for (const Case& c :
         {Case{" audio=\"ON\"", true, true, false}, Case{" audio=\"OFF\"", false, false, false},
          Case{" audio=\"on\"", false, true, true}, Case{"", false, true, true}}) {
        SCOPED_TRACE(c.attribute);
        std::string a(c.attribute);
        Help help(("<an" + a + "/><mn" + a + "/><ftpRec" + a + "/>").c_str());
        u32 res, fps, QoI, type;
        _GUID guid;
        // Starts as the opposite of the expected value, so an output left unwritten is caught.
        bool audio = !c.audio;
        // Cleared before each getter, so that its reports are checked alone.
        BASERT_JournalClear();
        ASSERT_TRUE(help.GetAn(&res, &fps, &QoI, &audio, &type));
        EXPECT_EQ(audio, c.audio);
        // The line number identifies the getter that reported: 658 for GetAn, 724 for GetMn with a
        // GUID and 564 for GetFtpRec.
        EXPECT_EQ(Reports(), At(c.reported ? std::vector<int>{658} : std::vector<int>{}));

        audio = !c.audio;
        BASERT_JournalClear();
        ASSERT_TRUE(help.GetMn(&res, &fps, &QoI, &audio, &type, &guid));
        EXPECT_EQ(audio, c.audio);
        EXPECT_EQ(Reports(), At(c.reported ? std::vector<int>{724} : std::vector<int>{}));

        audio = !c.ftpAudio;
        BASERT_JournalClear();
        ASSERT_TRUE(help.GetFtpRec(&type, &audio));
        EXPECT_EQ(audio, c.ftpAudio);
        EXPECT_EQ(Reports(), At(c.reported ? std::vector<int>{564} : std::vector<int>{}));
    }
}

TEST(ChannelAppendInfoStreamParam, TimeFpsGuid) {
    const _GUID guid = testsupport::MakeGuid(0x0A1B2C3D, 0x4E5F, 0x6071, 0xF9);
    Help help("<mn audio=\"ON\" timeFpsGuid=\"\"/>");
    u32 res, fps, QoI, type;
    bool audio;
    // Starts as a real GUID, so the null GUID expected below must come from the getter.
    _GUID out = guid;
    ASSERT_TRUE(help.GetMn(&res, &fps, &QoI, &audio, &type, &out));
    EXPECT_EQ(out, GUID_NULL);

    // The audio and timeFpsGuid attributes were parsed first and keep their places; the other four
    // are added behind them.
    ASSERT_TRUE(help.SetMn(k1080p, 25, 1, true, 0, guid));
    EXPECT_EQ(help.ToString(), "<mn audio=\"ON\" timeFpsGuid=\"" + GUIDToString(guid) +
                                   "\" res=\"1920x1080\" fps=\"25\" QoI=\"1\" type=\"main\"/>\n");
    ASSERT_TRUE(help.GetMn(&res, &fps, &QoI, &audio, &type, &out));
    EXPECT_EQ(out, guid);

    // An absent timeFpsGuid gives the null GUID and still counts as success; only the null output
    // pointer further down makes the call fail.
    Help plain("<mn audio=\"ON\"/>");
    out = guid;
    ASSERT_TRUE(plain.GetMn(&res, &fps, &QoI, &audio, &type, &out));
    EXPECT_EQ(out, GUID_NULL);
    EXPECT_FALSE(plain.GetMn(&res, &fps, &QoI, &audio, &type, nullptr));
}

// ---- stream list ----

TEST(ChannelAppendInfoStreams, SetReplacesTheEntryAndAppendsAtTheEnd) {
    Help help("<stream><s idx=\"1\" a=\"old\"/><s idx=\"2\"/></stream>");
    // Index 0 addresses idx 1. The old entry is dropped and the new one goes to the end, so the
    // order of entries is not kept across an update.
    ASSERT_TRUE(help.SetStream(0, "<s idx=\"1\" a=\"new\"/>"));
    EXPECT_EQ(help.ToString(),
              "<stream>\n"
              "    <s idx=\"2\"/>\n"
              "    <s idx=\"1\" a=\"new\"/>\n"
              "</stream>\n");
}

TEST(ChannelAppendInfoStreams, SetCreatesTheList) {
    Help help("<model>m</model>");
    ASSERT_TRUE(help.SetStream(2, "<s idx=\"3\"/>"));
    // The result is true even for text that does not parse, so callers cannot use it to learn
    // whether an entry was added.
    ASSERT_TRUE(help.SetStream(3, "<s"));  // does not parse: nothing added
    EXPECT_EQ(help.ToString(), "<model>m</model>\n\n<stream><s idx=\"3\"/></stream>\n");
}

TEST(ChannelAppendInfoStreams, GetClipsToTheBuffer) {
    Help help("<stream><s idx=\"1\" res=\"1920x1080\"/></stream>");
    // Room for nine characters and the NUL. The copy ends inside a tag and is no longer valid XML,
    // yet the call succeeds; GetStreamXml is the form that returns the whole entry.
    char buffer[10];
    ASSERT_TRUE(help.GetStream(0, buffer, sizeof(buffer)));
    EXPECT_STREQ(buffer, "<s idx=\"1");
}

// Entries are the first "s" and the elements after it, whatever their
// names; a missing idx counts as 0.
TEST(ChannelAppendInfoStreams, FindsEntriesByIdx) {
    // The t element stands before the first s and is never found, while u stands after it and
    // answers for index 0.
    Help help(
        "<stream><t idx=\"3\"/><s idx=\"2\" res=\"2x2\" fps=\"2\" QoI=\"2\" enct=\"H265\"/>"
        "<u idx=\"1\"/><s/></stream>");
    std::string out;
    ASSERT_TRUE(help.GetStreamXml(0, out));
    EXPECT_EQ(out, "<u idx=\"1\"/>\n");
    EXPECT_FALSE(help.GetStreamXml(2, out));
    // Adding 1 to this index would wrap to 0, the idx that the bare s element counts as. The
    // lookup must still find nothing.
    EXPECT_FALSE(help.GetStreamXml(kMax, out));

    u32 res = 0, fps = 0, QoI = 0;
    char enct[8];
    ASSERT_TRUE(help.GetStreamEntryEx(1, &res, &fps, &QoI, enct));
    EXPECT_EQ(res, 2u | (2u << 16));
    EXPECT_EQ(fps, 2u);
    EXPECT_EQ(QoI, 2u);
    EXPECT_STREQ(enct, "H265");
    ASSERT_TRUE(help.GetStreamEntry(0, &res, &fps, &QoI));
    // The u entry has no res attribute, so the value 2 left from the call above is overwritten
    // with 0.
    EXPECT_EQ(res, 0u);
    EXPECT_FALSE(help.GetStreamEntry(3, &res, &fps, &QoI));
}

TEST(ChannelAppendInfoStreams, ReplaceAndDeleteAll) {
    Help help("<stream><s idx=\"1\"/></stream><model>m</model>");
    // The whole list is replaced where it stands, so stream stays ahead of model, unlike
    // SetStream, which moves a single entry.
    ASSERT_TRUE(help.SetStreams("<s idx=\"2\"/><s idx=\"3\"/>"));
    EXPECT_EQ(help.ToString(),
              "<stream>\n    <s idx=\"2\"/>\n    <s idx=\"3\"/>\n</stream>\n\n<model>m</model>\n");
    ASSERT_TRUE(help.DeleteStreams());
    // Deleting a list that is already gone also returns true.
    ASSERT_TRUE(help.DeleteStreams());
    EXPECT_EQ(help.ToString(), "<model>m</model>\n");
}

// ---- setter kinds ----

struct TextKey {
    // One row per key that holds a text. The setter and getter are wrapped in std::function so
    // that keys with different signatures share one test body.
    const char* name;
    std::function<bool(Help&, const char*)> set;
    std::function<std::string(Help&)> get;  // "<missing>" when the getter fails
    // Starting from a child c and setting b, a replacing key ends with b alone, while the other
    // kind puts b in front and keeps c.
    bool replaces;                          // replace text, else set text
};

std::function<std::string(Help&)> ByBuffer(bool (Help::*get)(char*, u32)) {
    return [get](Help& h) { return Printed(h, get); };
}

std::function<std::string(Help&)> ByString(bool (Help::*get)(std::string&)) {
    return [get](Help& h) {
        std::string out;
        // The reference getter reports failure through its result, so the same marker as in
        // Printed is used here.
        return (h.*get)(out) ? out : std::string("<missing>");
    };
}

// Turns a setter that takes std::string into a function with the signature TextKey expects. The
// text must not be null, since a std::string cannot be built from a null pointer; the suite that
// tests null therefore lists only setters that take const char*.
template <bool (Help::*Set)(const std::string&)>
bool SetByString(Help& h, const char* text) {
    return (h.*Set)(text);
}

class ChannelAppendInfoTextKeys : public ::testing::TestWithParam<TextKey> {};

TEST_P(ChannelAppendInfoTextKeys, CreatesThenRewritesTheText) {
    const TextKey& key = GetParam();
    const std::string tag(key.name);
    Help help;
    // On an empty document the getter must fail rather than return an empty text.
    EXPECT_EQ(key.get(help), "<missing>");
    ASSERT_TRUE(key.set(help, "a"));
    EXPECT_EQ(help.ToString(), "<" + tag + ">a</" + tag + ">\n");

    // The attribute must survive with both kinds of setter; only the treatment of the child
    // differs.
    Help nested(("<" + tag + " k=\"v\"><c/></" + tag + ">").c_str());
    ASSERT_TRUE(key.set(nested, "b"));
    EXPECT_EQ(nested.ToString(), key.replaces ? "<" + tag + " k=\"v\">b</" + tag + ">\n"
                                              : "<" + tag + " k=\"v\">b<c/></" + tag + ">\n");
    // The printed getters return everything inside the element with its markup, so the kept child
    // shows up in the value.
    EXPECT_EQ(key.get(nested), key.replaces ? "b" : "b<c/>\n");  // printed keys
}

TEST_P(ChannelAppendInfoTextKeys, NullTextIsEmpty) {
    const TextKey& key = GetParam();
    Help help(("<" + std::string(key.name) + ">x</" + key.name + ">").c_str());
    ASSERT_TRUE(key.set(help, nullptr));
    // The element stays and its text becomes empty, so the getter succeeds and does not give the
    // marker.
    EXPECT_EQ(key.get(help), "");
}

INSTANTIATE_TEST_SUITE_P(
    ChannelAppendInfo, ChannelAppendInfoTextKeys,
    ::testing::Values(TextKey{"model", &Help::SetModel, ByBuffer(&Help::GetModel), true},
                      TextKey{"chlFunc", &Help::SetChlFunc, ByBuffer(&Help::GetChlFunc), true},
                      TextKey{"devFunc", &Help::SetDevFunc, ByBuffer(&Help::GetDevFunc), true},
                      TextKey{"sessionID", &Help::SetSessionID, ByBuffer(&Help::GetSessionID), false},
                      TextKey{"productModel", &Help::SetProductModel, ByBuffer(&Help::GetProductModel),
                              false},
                      TextKey{"softwareVer", &Help::SetSoftwareVer, ByBuffer(&Help::GetSoftwareVer), false},
                      TextKey{"producttype", &Help::SetProductType, ByBuffer(&Help::GetProductType), false},
                      TextKey{"mac", &Help::SetMac, ByBuffer(&Help::GetMac), false}),
    [](const ::testing::TestParamInfo<TextKey>& info) { return std::string(info.param.name); });

// Plain-text getters give the first text only, without entities.
class ChannelAppendInfoPlainTextKeys : public ::testing::TestWithParam<TextKey> {};

TEST_P(ChannelAppendInfoPlainTextKeys, CreatesThenRewritesTheText) {
    const TextKey& key = GetParam();
    const std::string tag(key.name);
    Help help;
    EXPECT_EQ(key.get(help), "<missing>");
    // The ampersand is escaped in the document and decoded again by the getter, unlike with the
    // printed getters.
    ASSERT_TRUE(key.set(help, "a&b"));
    EXPECT_EQ(help.ToString(), "<" + tag + ">a&amp;b</" + tag + ">\n");
    EXPECT_EQ(key.get(help), "a&b");

    Help nested(("<" + tag + "><c/></" + tag + ">").c_str());
    ASSERT_TRUE(key.set(nested, "b"));
    EXPECT_EQ(nested.ToString(),
              key.replaces ? "<" + tag + ">b</" + tag + ">\n" : "<" + tag + ">b<c/></" + tag + ">\n");
    // Both kinds give b, because a child that was kept is not part of the first text.
    EXPECT_EQ(key.get(nested), "b");
}

INSTANTIATE_TEST_SUITE_P(
    ChannelAppendInfo, ChannelAppendInfoPlainTextKeys,
    ::testing::Values(
        TextKey{"model", &Help::SetModel, ByString(&Help::GetModelText), true},
        TextKey{"chlFunc", &Help::SetChlFunc, ByString(&Help::GetChlFuncText), true},
        TextKey{"devFunc", &Help::SetDevFunc, ByString(&Help::GetDevFuncText), true},
        TextKey{"type", &Help::SetType,
                [](Help& h) {
                    std::string t = h.GetType();
                    // GetType returns the text directly and cannot signal failure, so an empty
                    // answer is mapped to the marker that the shared test expects.
                    return t.empty() ? "<missing>" : t;
                },
                false},
        TextKey{"IntelligentScene", SetByString<&Help::SetIntelligentScene>,
                ByString(&Help::GetIntelligentScene), false},
        TextKey{"longitude", SetByString<&Help::SetLongitude>, ByString(&Help::GetLongitude), false},
        TextKey{"latitude", SetByString<&Help::SetLatitude>, ByString(&Help::GetLatitude), false},
        TextKey{"placeCode", SetByString<&Help::SetPlaceCode>, ByString(&Help::GetPlaceCode), false},
        TextKey{"networkAddr", SetByString<&Help::SetNetworkAddr>, ByString(&Help::GetNetworkAddr), false}),
    [](const ::testing::TestParamInfo<TextKey>& info) { return std::string(info.param.name); });

// Subtree keys: the element stays in place with its attributes, its
// children become the fragment (none when it does not parse).
struct SubtreeKey {
    // One row per key whose value is a set of child elements. The getter returns these children
    // without the enclosing element.
    const char* name;
    bool (Help::*set)(const char*);
    bool (Help::*get)(char*, u32);
    bool (Help::*getWhole)(std::string&);  // null when the key has none
};

class ChannelAppendInfoSubtreeKeys : public ::testing::TestWithParam<SubtreeKey> {};

TEST_P(ChannelAppendInfoSubtreeKeys, ReplacesTheChildren) {
    const SubtreeKey& key = GetParam();
    const std::string tag(key.name);
    // The old content mixes a text and a child, and both have to disappear. The model behind it
    // shows that the element does not move.
    Help help(("<" + tag + " k=\"v\">t<old/></" + tag + "><model>m</model>").c_str());
    ASSERT_TRUE((help.*key.set)("<a>1</a><b/>"));
    EXPECT_EQ(help.ToString(),
              "<" + tag + " k=\"v\">\n    <a>1</a>\n    <b/>\n</" + tag + ">\n\n<model>m</model>\n");
    // The children are printed like top-level elements, with a blank line between them and no
    // indent.
    EXPECT_EQ(Printed(help, key.get), "<a>1</a>\n\n<b/>\n");
    if (key.getWhole) {
        std::string out;
        ASSERT_TRUE((help.*key.getWhole)(out));
        EXPECT_EQ(out, "<a>1</a>\n\n<b/>\n");
    }
    // The fragment does not parse, yet the setter returns true and the old children are gone. A
    // bad fragment therefore clears the key.
    ASSERT_TRUE((help.*key.set)("<a>"));
    EXPECT_EQ(help.ToString(), "<" + tag + " k=\"v\"/>\n\n<model>m</model>\n");

    Help fresh;
    ASSERT_TRUE((fresh.*key.set)("<a/>"));
    // A newly created element starts with an empty text, so the child stays on its line, unlike in
    // the parsed element above.
    EXPECT_EQ(fresh.ToString(), "<" + tag + "><a/></" + tag + ">\n");
}

INSTANTIATE_TEST_SUITE_P(
    ChannelAppendInfo, ChannelAppendInfoSubtreeKeys,
    ::testing::Values(
        SubtreeKey{"customAIAlgo", &Help::SetCustomAIAlgo, &Help::GetCustomAIAlgo, nullptr},
        SubtreeKey{"mainAbility", &Help::SetMainAbility, &Help::GetMainAbility, &Help::GetMainAbilityXml},
        SubtreeKey{"subAbility", &Help::SetSubAbility, &Help::GetSubAbility, &Help::GetSubAbilityXml},
        SubtreeKey{"aux1Ability", &Help::SetAux1Ability, &Help::GetAux1Ability, &Help::GetAux1AbilityXml}),
    [](const ::testing::TestParamInfo<SubtreeKey>& info) { return std::string(info.param.name); });

// Whole-element keys: the given element replaces the key at the end.
TEST(ChannelAppendInfoWholeElement, MovesTheKeyToTheEnd) {
    using Set = std::function<bool(Help&, const char*)>;
    struct Case {
        const char* name;
        // One setter takes const char* and the other std::string, so the table holds a wrapper and
        // not a member pointer.
        Set set;
        bool (Help::*get)(std::string&);
    };
    for (const Case& c :
         {Case{"alarmOut", &Help::SetAlarmOut, &Help::GetAlarmOutXml},
          Case{"doorLockInfo", SetByString<&Help::SetDoorLockInfo>, &Help::GetDoorLockInfo}}) {
        const std::string tag(c.name);
        Help help(("<" + tag + "><old/></" + tag + "><model>m</model>").c_str());
        // The argument includes the key's own element, so its attributes come from the new text
        // and none are carried over.
        ASSERT_TRUE(c.set(help, ("<" + tag + " n=\"1\"/>").c_str()));
        EXPECT_EQ(help.ToString(), "<model>m</model>\n\n<" + tag + " n=\"1\"/>\n");
        std::string out;
        ASSERT_TRUE((help.*c.get)(out));
        EXPECT_EQ(out, "<" + tag + " n=\"1\"/>\n");

        // The old element is removed although the new text does not parse, and the setter still
        // returns true. Afterwards the getter fails, because the key is missing and not just
        // empty.
        ASSERT_TRUE(c.set(help, "<unclosed>"));
        EXPECT_EQ(help.ToString(), "<model>m</model>\n");
        EXPECT_FALSE((help.*c.get)(out));
    }
}

// Fresh-subtree keys: a new element at the end; the old one with its
// attributes is gone.
TEST(ChannelAppendInfoFreshSubtree, RecreatesTheKeyAtTheEnd) {
    struct Case {
        const char* name;
        bool (Help::*set)(const std::string&);
        bool (Help::*get)(std::string&);
        bool (Help::*drop)();
    };
    for (const Case& c :
         {Case{"sorvinChlGUIDs", &Help::SetSorvinChlGUIDs, &Help::GetSorvinChlGUIDs,
               &Help::DeleteSorvinChlGUIDs},
          Case{"gbChlGBIDs", &Help::SetGbChlGBIDs, &Help::GetGbChlGBIDs, &Help::DeleteGbChlGBIDs}}) {
        const std::string tag(c.name);
        Help help(("<" + tag + " k=\"v\"><old/></" + tag + "><model>m</model>").c_str());
        // The argument holds only the children; the setter makes the enclosing element itself,
        // which is why the old attribute k is lost.
        ASSERT_TRUE((help.*c.set)("<g>1</g>"));
        EXPECT_EQ(help.ToString(), "<model>m</model>\n\n<" + tag + "><g>1</g>\n</" + tag + ">\n");
        std::string out;
        ASSERT_TRUE((help.*c.get)(out));
        EXPECT_EQ(out, "<g>1</g>\n");
        // A fragment that does not parse leaves an empty element here, where the whole-element
        // keys end up with no element.
        ASSERT_TRUE((help.*c.set)("<g>"));
        EXPECT_EQ(help.ToString(), "<model>m</model>\n\n<" + tag + "></" + tag + ">\n");
        ASSERT_TRUE((help.*c.drop)());
        // The second call finds nothing to delete and returns true as well.
        ASSERT_TRUE((help.*c.drop)());
        EXPECT_EQ(help.ToString(), "<model>m</model>\n");
    }
}

// Number keys: the create form writes a new element, the update form an
// existing one; 2^32 - 1 tells the forms apart.
struct NumberKey {
    // The two expected texts differ for keys that print unsigned when they create the element and
    // signed when they update it.
    const char* name;
    bool (Help::*set)(u32);
    bool (Help::*get)(u32*);
    const char* created;  // 2^32 - 1 on a new element
    const char* updated;  // the same value on the existing element
};

class ChannelAppendInfoNumberKeys : public ::testing::TestWithParam<NumberKey> {};

// Writes the same value twice: the first call creates the element, the second one updates it.
TEST_P(ChannelAppendInfoNumberKeys, WritesCreateThenUpdateForm) {
    const NumberKey& key = GetParam();
    const std::string tag(key.name);
    Help help;
    u32 out = 7;
    EXPECT_FALSE((help.*key.get)(&out));
    // A failed read sets the output to 0, so a default that the caller stored beforehand does not
    // survive.
    EXPECT_EQ(out, 0u);

    ASSERT_TRUE((help.*key.set)(kMax));
    EXPECT_EQ(help.ToString(), "<" + tag + ">" + key.created + "</" + tag + ">\n");
    ASSERT_TRUE((help.*key.get)(&out));
    // Whichever text was written, 4294967295 or -1, it has to read back as the same 32-bit value.
    EXPECT_EQ(out, kMax);

    ASSERT_TRUE((help.*key.set)(kMax));
    EXPECT_EQ(help.ToString(), "<" + tag + ">" + key.updated + "</" + tag + ">\n");
    // Reset so that the value of the previous read cannot satisfy the next check.
    out = 0;
    ASSERT_TRUE((help.*key.get)(&out));
    EXPECT_EQ(out, kMax);

    ASSERT_TRUE((help.*key.set)(42));
    ASSERT_TRUE((help.*key.get)(&out));
    EXPECT_EQ(out, 42u);
    EXPECT_FALSE((help.*key.get)(nullptr));

    Help nested(("<" + tag + "><c/></" + tag + ">").c_str());
    ASSERT_TRUE((nested.*key.set)(5));
    // The number is placed as text before the existing child, which stays.
    EXPECT_EQ(nested.ToString(), "<" + tag + ">5<c/></" + tag + ">\n");
}

// The unsigned and the signed decimal text of kMax.
const char kU[] = "4294967295";
const char kS[] = "-1";

INSTANTIATE_TEST_SUITE_P(
    ChannelAppendInfo, ChannelAppendInfoNumberKeys,
    ::testing::Values(
        NumberKey{"RecordExpireTime", &Help::SetRecordExpireTime, &Help::GetRecordExpireTime, kS, kS},
        NumberKey{"chls", &Help::SetChls, &Help::GetChls, kU, kU},
        NumberKey{"sensors", &Help::SetSensors, &Help::GetSensors, kU, kU},
        NumberKey{"alarmOuts", &Help::SetAlarmOuts, &Help::GetAlarmOuts, kU, kU},
        NumberKey{"protocolVersion", &Help::SetProtocolVersion, &Help::GetProtocolVersion, kU, kS},
        NumberKey{"httpPort", &Help::SetHttpPort, &Help::GetHttpPort, kU, kS},
        NumberKey{"outputs", &Help::SetOutputs, &Help::GetOutputs, kU, kU},
        NumberKey{"presetNum", &Help::SetPresetNum, &Help::GetPresetNum, kU, kU},
        NumberKey{"cruiseNum", &Help::SetCruiseNum, &Help::GetCruiseNum, kU, kU},
        NumberKey{"traceNum", &Help::SetTraceNum, &Help::GetTraceNum, kU, kU},
        NumberKey{"nCustomerID", &Help::SetCustomerID, &Help::GetCustomerID, kU, kU},
        NumberKey{"FaceAttendType", &Help::SetFaceAttendType, &Help::GetFaceAttendType, kU, kS},
        NumberKey{"ChnIsEnableCrossLine", &Help::SetChnIsEnableCrossLine, &Help::GetChnIsEnableCrossLine, kU,
                  kS},
        NumberKey{"CrossLineType", &Help::SetCrossLineType, &Help::GetCrossLineType, kU, kS},
        NumberKey{"IsIASrvFaceMatch", &Help::SetIsIASrvFaceMatch, &Help::GetIsIASrvFaceMatch, kU, kU},
        NumberKey{"doorLockNum", &Help::SetDoorLockNum, &Help::GetDoorLockNum, kU, kU}),
    [](const ::testing::TestParamInfo<NumberKey>& info) { return std::string(info.param.name); });

// The printed-number getters read the printed text with atoi.
TEST(ChannelAppendInfoNumbers, PrintedNumbersStopAtTheFirstNonDigit) {
    // Leading blanks are skipped and reading stops at the first other character: " 12abc" gives 12
    // and "8x" gives 8. Content that starts with an element has no digits and gives 0, still with
    // success.
    Help help("<protocolVersion> 12abc</protocolVersion><httpPort><x/></httpPort><chls>8x</chls>");
    u32 out = 0;
    ASSERT_TRUE(help.GetProtocolVersion(&out));
    EXPECT_EQ(out, 12u);
    ASSERT_TRUE(help.GetHttpPort(&out));
    EXPECT_EQ(out, 0u);
    ASSERT_TRUE(help.GetChls(&out));
    EXPECT_EQ(out, 8u);
}

TEST(ChannelAppendInfoNumbers, RecPatchSwitch) {
    struct Case {
        const char* text;
        bool on;
    };
    // Any nonzero number counts as on, as the 2 shows. A missing element, an empty one and a 0 all
    // read as off and cannot be told apart through this getter.
    for (const Case& c :
         {Case{"<RecPatchSwitch></RecPatchSwitch>", false}, Case{"<RecPatchSwitch/>", false},
          Case{"<RecPatchSwitch>0</RecPatchSwitch>", false}, Case{"<RecPatchSwitch>1</RecPatchSwitch>", true},
          Case{"<RecPatchSwitch>2</RecPatchSwitch>", true}, Case{"<model/>", false}}) {
        Help help(c.text);
        EXPECT_EQ(help.GetRecPatchSwitch(), c.on) << c.text;
    }
    Help help;
    ASSERT_TRUE(help.SetRecPatchSwitch(true));
    EXPECT_EQ(help.ToString(), "<RecPatchSwitch>1</RecPatchSwitch>\n");
    ASSERT_TRUE(help.SetRecPatchSwitch(false));
    EXPECT_EQ(help.ToString(), "<RecPatchSwitch>0</RecPatchSwitch>\n");
    EXPECT_FALSE(help.GetRecPatchSwitch());
}

// ---- attribute keys ----

TEST(ChannelAppendInfoAttributes, Win) {
    EXPECT_EQ(Help("<model/>").GetWin(), -1);
    // The element exists without idx, which gives 0, while a missing element gives -1.
    EXPECT_EQ(Help("<win/>").GetWin(), 0);
    EXPECT_EQ(Help("<win idx=\"-4\"/>").GetWin(), -4);
    Help help("<win k=\"v\"/>");
    ASSERT_TRUE(help.SetWin(5));
    // The new attribute goes behind the existing one, which is kept.
    EXPECT_EQ(help.ToString(), "<win k=\"v\" idx=\"5\"/>\n");
    EXPECT_EQ(help.GetWin(), 5);
}

TEST(ChannelAppendInfoAttributes, Rec) {
    Help help("<rec post=\"9\"/>");
    u32 per = 7, post = 7;
    ASSERT_TRUE(help.GetRec(&per, &post));
    // A missing attribute reads as 0 and does not make the call fail.
    EXPECT_EQ(per, 0u);
    EXPECT_EQ(post, 9u);
    ASSERT_TRUE(help.SetRec(kMax, 3));
    // The order follows the existing element: post is updated in place and per is added after it.
    // A new element below gets per first.
    EXPECT_EQ(help.ToString(), "<rec post=\"3\" per=\"4294967295\"/>\n");
    ASSERT_TRUE(help.GetRec(&per, &post));
    EXPECT_EQ(per, kMax);
    EXPECT_EQ(post, 3u);

    Help fresh;
    ASSERT_TRUE(fresh.SetRec(1, 2));
    EXPECT_EQ(fresh.ToString(), "<rec per=\"1\" post=\"2\"></rec>\n");
}

TEST(ChannelAppendInfoAttributes, FtpRecOrder) {
    Help help;
    ASSERT_TRUE(help.SetFtpRec(2, false));
    // On a new element type is written before audio, and the exact comparison fixes that order.
    EXPECT_EQ(help.ToString(), "<ftpRec type=\"third\" audio=\"OFF\"></ftpRec>\n");
}

// ---- other keys ----

TEST(ChannelAppendInfoKeys, Pelloq) {
    Help help;
    // On an empty document, switching off returns false and creates no element; the document stays
    // empty.
    EXPECT_FALSE(help.SetPelloq(false));
    EXPECT_EQ(help.ToString(), "");
    EXPECT_FALSE(help.GetPelloq());
    ASSERT_TRUE(help.SetPelloq(true));
    EXPECT_EQ(help.ToString(), "<Pelloq>true</Pelloq>\n");
    EXPECT_TRUE(help.GetPelloq());
    // Only the exact lower-case text counts. A child element after the word is enough to make the
    // answer false.
    for (const char* text : {"<Pelloq>True</Pelloq>", "<Pelloq>true<x/></Pelloq>", "<Pelloq/>"})
        EXPECT_FALSE(Help(text).GetPelloq()) << text;
}

TEST(ChannelAppendInfoKeys, Scenes) {
    struct Case {
        const char* text;
        bool access, attend, guest, vehicle;
    };
    // The words are searched as parts of the text: "attendance" contains "attend" and "vehicles"
    // contains "vehicle", so the separator does not matter. Case does matter, and the same words
    // inside model are not looked at.
    for (const Case& c :
         {Case{"<IntelligentScene>access,guest</IntelligentScene>", true, false, true, false},
          Case{"<IntelligentScene>attendance;vehicles</IntelligentScene>", false, true, false, true},
          Case{"<IntelligentScene>ACCESS</IntelligentScene>", false, false, false, false},
          Case{"<model>access,attend,guest,vehicle</model>", false, false, false, false}}) {
        Help help(c.text);
        EXPECT_EQ(help.HasSceneAccess(), c.access) << c.text;
        EXPECT_EQ(help.HasSceneAttend(), c.attend) << c.text;
        EXPECT_EQ(help.HasSceneGuest(), c.guest) << c.text;
        EXPECT_EQ(help.HasSceneVehicle(), c.vehicle) << c.text;
    }
}

TEST(ChannelAppendInfoKeys, AlarmHoldTime) {
    // The search begins at the first item and then accepts elements of other names, so id 3 is
    // found in an other element. Id 2 occurs twice and the earlier entry wins, giving 20 and not
    // 30.
    Help help(
        "<alarmOut><first/><item><id>1</id><alarmHoldTime>10</alarmHoldTime></item>"
        "<item><id>2</id><alarmHoldTime>20</alarmHoldTime></item>"
        "<other><id>2</id><alarmHoldTime>30</alarmHoldTime></other>"
        "<other><id>3</id><alarmHoldTime>30</alarmHoldTime></other>"
        "<item><id>4</id></item></alarmOut>");
    struct Case {
        u32 id;
        u32 holdTime;  // 99: left as it was
    };
    // Id 4 exists without a hold time and gives 0. Ids 0 and 5 are not found and leave the 99
    // untouched.
    for (const Case& c : {Case{0, 99}, Case{1, 10}, Case{2, 20}, Case{3, 30}, Case{4, 0}, Case{5, 99}}) {
        u32 holdTime = 99;
        // True only says that the alarmOut element exists, not that the id was found. Callers have
        // to set a default before the call to notice a missing id.
        EXPECT_TRUE(help.GetAlarmHoldTime(c.id, &holdTime));
        EXPECT_EQ(holdTime, c.holdTime) << c.id;
    }
    u32 holdTime = 99;
    EXPECT_FALSE(help.GetAlarmHoldTime(1, nullptr));
    EXPECT_FALSE(Help("<model/>").GetAlarmHoldTime(1, &holdTime));
    // The failed call on a document without alarmOut leaves the output as it was, unlike the
    // number getters, which set it to 0.
    EXPECT_EQ(holdTime, 99u);
}

TEST(ChannelAppendInfoKeys, GenericNullArguments) {
    Help help("<model>m</model><sub/>");
    EXPECT_FALSE(help.GetTextValue(nullptr, nullptr, 0));
    EXPECT_FALSE(help.GetModel(nullptr, 10));
    EXPECT_FALSE(help.SetXmlValue(nullptr, "<a/>"));
    // A null value counts as an empty one where the key is given, while the null key above is
    // refused.
    EXPECT_TRUE(help.SetXmlValue("sub", nullptr));
    // No entry is added, but the empty stream list is created, as the final comparison shows.
    EXPECT_TRUE(help.SetStream(0, nullptr));
    EXPECT_TRUE(help.SetAlarmOut(nullptr));
    // GetStreamParam accepts null for each output and can serve as a test for the element; GetSub
    // below refuses a single null.
    EXPECT_NE(help.GetStreamParam("sub", nullptr, nullptr, nullptr, nullptr), nullptr);
    u32 a = 0;
    EXPECT_FALSE(help.GetSub(&a, nullptr, &a));
    EXPECT_FALSE(help.GetStreamEntry(0, nullptr, &a, &a));
    // Confirms that the calls above left model and sub as they were and that SetAlarmOut with null
    // added no element.
    EXPECT_EQ(help.ToString(), "<model>m</model>\n\n<sub/>\n\n<stream></stream>\n");
}

}  // namespace

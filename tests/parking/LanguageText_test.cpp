// Language texts: the index file, the selected language's file and the
// English fallback, in a directory of the test's own beside a pretended
// executable.
#include "PmsMathod.h"

#include "CommonFile/TempDir.h"
#include "SystemInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// This name plus ".ini" is the file used as the fallback. The index names it too, under code
// 0x0409.
const char* const kEnglish = "English (United States)";
// Holds both ids, while the French text has only the first. IDCS_PMS_GATEWAY can therefore be
// answered from the fallback alone.
const std::string kEnglishText = "[text]\nIDCS_PMS_PARK=Park\nIDCS_PMS_GATEWAY=Gateway\n";
// The index works in two steps: languagesSel gives a code, and the languages section turns the
// code into a name. Here 0x040C leads to French and so to French.ini.
const std::string kIndex =
    "[info]\nlanguagesSel=0x040C\n[languages]\n0x040C=French\n0x0409=English (United States)\n";
const std::string kFrenchText = "[text]\nIDCS_PMS_PARK=Parc\n";

// Files of the language directory by name; an absent name is no file.
using Files = std::map<std::string, std::string>;

struct LanguageCase {
    const char* label;
    Files files;
    const char* id;
    // The expected text; an empty string means that the lookup finds nothing.
    const char* text;
};

class LanguageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp.dir.empty());
        // mkdir creates one level at a time, so bin has to come before bin/language. The host file
        // itself is not created; only its path is needed.
        ASSERT_EQ(mkdir(temp.Path("bin").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(languageDir().c_str(), 0755), 0);
        executable = temp.Path("bin/host");
        // The string is a member, so the pointer passed here stays valid for the whole test.
        SetExecutablePathForTest(executable.c_str());
    }
    // Takes the override back before the fixture's string is destroyed, so later tests do not
    // inherit this path.
    void TearDown() override { SetExecutablePathForTest(nullptr); }

    std::string languageDir() const { return temp.Path("bin/language"); }

    // Empties the directory first. Without that, files of an earlier case would remain and the
    // cases about a missing file would find them.
    void Write(const Files& files) {
        std::filesystem::remove_all(languageDir());
        std::filesystem::create_directory(languageDir());
        for (const auto& [name, text] : files) testsupport::WriteFile(languageDir() + "/" + name, text);
    }

    testsupport::TempDir temp;
    std::string executable;
};

TEST_F(LanguageTextTest, LooksUpTheSelectedLanguageThenEnglish) {
    const std::string index = "LanguageIndex.ini", french = "French.ini",
                      english = std::string(kEnglish) + ".ini";
    // Two kinds of failure differ. A code that the index does not list, such as 0x0411, leads to
    // the English file, but a listed language whose file is missing gives an empty text even
    // though English is there. Without an info section the code is 0x0409, and the name still
    // comes from the index: those cases map it to French, so "Parc" shows that the English file
    // name is not simply assumed.
    const LanguageCase cases[] = {
        {"selected language",
         {{index, kIndex}, {french, kFrenchText}, {english, kEnglishText}},
         "IDCS_PMS_PARK",
         "Parc"},
        {"id only in English",
         {{index, kIndex}, {french, kFrenchText}, {english, kEnglishText}},
         "IDCS_PMS_GATEWAY",
         "Gateway"},
        {"id in no file",
         {{index, kIndex}, {french, kFrenchText}, {english, kEnglishText}},
         "IDCS_PMS_LANE_IN",
         ""},
        {"selected code not listed",
         {{index, "[info]\nlanguagesSel=0x0411\n[languages]\n0x040C=French\n"},
          {french, kFrenchText},
          {english, kEnglishText}},
         "IDCS_PMS_PARK",
         "Park"},
        {"no info section: code 0x0409, named by the index",
         {{index, "[languages]\n0x0409=French\n"}, {french, kFrenchText}, {english, kEnglishText}},
         "IDCS_PMS_PARK",
         "Parc"},
        {"no info section, per-id fallback",
         {{index, "[languages]\n0x0409=French\n"}, {french, kFrenchText}, {english, kEnglishText}},
         "IDCS_PMS_GATEWAY",
         "Gateway"},
        {"no languages section: English",
         {{index, "[info]\nlanguagesSel=0x040C\n"}, {english, kEnglishText}},
         "IDCS_PMS_PARK",
         "Park"},
        {"no index file", {{french, kFrenchText}, {english, kEnglishText}}, "IDCS_PMS_PARK", ""},
        {"index that does not load", {{index, "[info\n"}, {english, kEnglishText}}, "IDCS_PMS_PARK", ""},
        {"selected file missing: no fallback",
         {{index, kIndex}, {english, kEnglishText}},
         "IDCS_PMS_PARK",
         ""},
        {"fallback file missing", {{index, kIndex}, {french, kFrenchText}}, "IDCS_PMS_GATEWAY", ""},
        {"duplicates: the first languagesSel, the last name and text",
         {{index,
           "[info]\nlanguagesSel=0x040C\nlanguagesSel=0x0409\n[languages]\n0x040C=Wrong\n0x040C=French\n"},
          {french, "[text]\nIDCS_PMS_PARK=first\nIDCS_PMS_PARK=second\n"},
          {english, kEnglishText}},
         "IDCS_PMS_PARK",
         "second"},
        {"blanks around = keep the key from matching",
         {{index, kIndex}, {french, "[text]\nIDCS_PMS_PARK = Parc\n"}, {english, kEnglishText}},
         "IDCS_PMS_PARK",
         "Park"},
        {"blanks in the index",
         {{index, "[info]\nlanguagesSel = 0x040C\n"}, {english, kEnglishText}},
         "IDCS_PMS_PARK",
         "Park"},
    };
    for (const LanguageCase& c : cases) {
        // Names the case in a failure message; EXPECT lets the loop go on, so several cases can
        // fail in one run.
        SCOPED_TRACE(c.label);
        Write(c.files);
        EXPECT_EQ(GetLanguageText(c.id), c.text);
    }
}

TEST_F(LanguageTextTest, ReadsTheFilesOnEveryCall) {
    Write({{"LanguageIndex.ini", kIndex}, {"French.ini", kFrenchText}});
    EXPECT_EQ(GetLanguageText("IDCS_PMS_PARK"), "Parc");
    // Replaces the file with no other call in between, so a text kept from the first lookup would
    // still read "Parc".
    testsupport::WriteFile(languageDir() + "/French.ini", "[text]\nIDCS_PMS_PARK=Parking\n");
    EXPECT_EQ(GetLanguageText("IDCS_PMS_PARK"), "Parking");
}

TEST_F(LanguageTextTest, PathsThatGiveNoDirectory) {
    Write({{"LanguageIndex.ini", kIndex}, {"French.ini", kFrenchText}});
    // Shows that the files answer under the normal path, so the empty texts below come from the
    // path and not from the setup.
    EXPECT_EQ(GetLanguageText("IDCS_PMS_PARK"), "Parc");
    const std::string tooLong = "/" + std::string(480, 'd') + "/host";  // the index path passes 511 bytes
    // "host" has no slash and so no directory part, and "" is an empty path, which is not the same
    // as the null that TearDown passes to end the override.
    for (const char* path : {"host", tooLong.c_str(), ""}) {
        SCOPED_TRACE(path);
        SetExecutablePathForTest(path);
        EXPECT_EQ(GetLanguageText("IDCS_PMS_PARK"), "");
    }
}

}  // namespace

#include "inifile.h"

#include "BaseRuntime.h"
#include "SysFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

// Loads text with LoadFromString; result and what went to standard error.
struct Loaded {
    int result;
    std::string errors;
};

Loaded LoadText(IniFile& ini, const std::string& text) {
    testing::internal::CaptureStderr();
    const int result = ini.LoadFromString(text);
    return {result, testing::internal::GetCapturedStderr()};
}

TEST(IniFileLoad, ParsesAndSavesWhatTheModelHolds) {
    struct Case {
        const char* name;
        const char* text;
        int result;
        const char* errors;
        const char* saved;
    } cases[] = {
        {"sections saved by name", "[b]\nk=1\n[a]\nk=2\n", 0, "", "[a]\nk=2\n[b]\nk=1\n"},
        {"blanks next to = stay", "[s]\nkey = value\n", 0, "", "[s]\nkey = value\n"},
        {"split at the first =", "[s]\nk=a=b\n", 0, "", "[s]\nk=a=b\n"},
        {"comment lines join, blank lines do not count", "# one\n\n; two\nk=v\n", 0, "", "# one\n; two\nk=v\n"},
        {"keys before the first header", "k=v\n[a]\nx=1\n", 0, "", "k=v\n[a]\nx=1\n"},
        {"layout, CR and trailing comments are lost", "  [a]  \r\n\n  x = 1 \r\r\n;end\n", 0, "",
         "[a]\nx = 1\n"},
        {"text after ] is ignored", "[a] tail\nk=v", 0, "", "[a]\nk=v\n"},
        {"header comment", "#c\n[a]\nk=v\n", 0, "", "#c\n[a]\nk=v\n"},
        {"no ]", "[a]\nk=v\n[b\nx=1\n", -1, "没有找到匹配的]\n", "[a]\nk=v\n"},
        {"second header of a name", "[a]\nk=v\n[a]\n", -1, "此段已存在:a\n", "[a]\nk=v\n"},
        {"empty name: its keys are dropped up to the next header", "[]\nk=v\n[b]\nx=1\n", 0,
         "段为空\nparameter error [k=v]\n", "[b]\nx=1\n"},
        {"line without =", "[a]\nnovalue\nk=v\n", 0, "parameter error [novalue]\n", "[a]\nk=v\n"},
        {"a dropped line takes its comment", "#c\nnovalue\nk=v\n", 0, "parameter error [novalue]\n", "k=v\n"},
        {"no mark removal from a string", "\xEF\xBB\xBF[a]\nk=v\n", 0, "parameter error [\xEF\xBB\xBF[a]]\n",
         "k=v\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini;
        const Loaded loaded = LoadText(ini, c.text);
        EXPECT_EQ(loaded.result, c.result);
        EXPECT_EQ(loaded.errors, c.errors);
        EXPECT_EQ(ini.SavedText(), c.saved);
    }
}

TEST(IniFileLoad, KeysAndValuesAsTheyStand) {
    IniFile ini;
    ASSERT_EQ(LoadText(ini, "# one\n; two\n[s]\nkey = value\nk=1\nk=2\n").result, 0);
    std::string value = "stale", comment = "stale";
    EXPECT_EQ(ini.GetValue("s", "key ", &value, &comment), 0);
    EXPECT_EQ(value, " value");
    EXPECT_EQ(comment, "");
    EXPECT_EQ(ini.GetComment("s", &comment), 0);
    EXPECT_EQ(comment, "# one\n; two");
    // The first item of a key, the last for GetSection.
    EXPECT_EQ(ini.GetValue("s", "k", &value), 0);
    EXPECT_EQ(value, "1");
    std::map<std::string, std::string> all{{"stale", "x"}};
    EXPECT_EQ(ini.GetSection("s", all), 0);
    EXPECT_EQ(all, (std::map<std::string, std::string>{{"key ", " value"}, {"k", "2"}}));
    std::vector<std::string> values{"stale"}, comments{"stale"};
    EXPECT_EQ(ini.GetValues("s", "k", &values, &comments), 0);
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(comments, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(ini.HasSection(""));
    EXPECT_TRUE(ini.HasKey("s", "k"));
    EXPECT_FALSE(ini.HasKey("s", "key"));
}

TEST(IniFileLoad, EmptyTextFails) {
    IniFile ini;
    ASSERT_EQ(ini.SetValue("a", "k", "v"), 0);
    EXPECT_EQ(ini.LoadFromString(""), -1);
    EXPECT_FALSE(ini.HasSection("a"));
    EXPECT_FALSE(ini.HasSection(""));
}

TEST(IniFileLoad, FileWithByteOrderMarkAndLongLine) {
    TempDir dir;
    const std::string path = dir.Path("lang.ini");
    const std::string longValue(6000, 'v');
    WriteFile(path, "\xEF\xBB\xBF[a]\r\nk=" + longValue + "\r\nlast=1");
    IniFile ini;
    ASSERT_EQ(ini.Load(path), 0);
    EXPECT_TRUE(ini.HasSection("a"));
    EXPECT_EQ(ini.GetStringValue("a", "k", nullptr), longValue);
    EXPECT_EQ(ini.GetStringValue("a", "last", nullptr), "1");
    // Save writes back to the loaded path.
    ASSERT_EQ(ini.SetValue("a", "k", "short"), 0);
    ASSERT_EQ(ini.Save(), 0);
    EXPECT_EQ(ReadFile(path), "[a]\nk=short\nlast=1\n");
}

TEST(IniFileLoad, MissingFileFailsButIsRemembered) {
    TempDir dir;
    const std::string path = dir.Path("missing.ini");
    IniFile ini;
    EXPECT_EQ(ini.Load(path), -1);
    ASSERT_EQ(ini.SetValue("a", "k", "v"), 0);
    ASSERT_EQ(ini.Save(), 0);
    EXPECT_EQ(ReadFile(path), "[a]\nk=v\n");
}

TEST(IniFileLoad, GetLineReadsWholeLines) {
    TempDir dir;
    const std::string path = dir.Path("lines");
    const std::string longLine(2047 + 2048 + 5, 'x');
    WriteFile(path, longLine + "\nshort\nend");
    IniFile ini;
    std::FILE* file = std::fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    std::string line;
    EXPECT_EQ(ini.GetLine(line, file), static_cast<int>(longLine.size() + 1));
    EXPECT_EQ(line, longLine + "\n");
    EXPECT_EQ(ini.GetLine(line, file), 6);
    EXPECT_EQ(line, "short\n");
    EXPECT_EQ(ini.GetLine(line, file), 3);
    EXPECT_EQ(line, "end");
    EXPECT_EQ(ini.GetLine(line, file), 0);
    std::fclose(file);
}

TEST(IniFileLookup, MissingSectionOrKeyLeavesOutputs) {
    IniFile ini;
    ASSERT_EQ(ini.SetValue("s", "n", "42abc"), 0);
    ASSERT_EQ(ini.SetValue("s", "d", "2.5e1x"), 0);
    std::string value = "stale", comment = "stale";
    EXPECT_EQ(ini.GetValue("s", "missing", &value, &comment), -1);
    EXPECT_EQ(ini.GetValue("missing", "n", &value, &comment), -1);
    EXPECT_EQ(value, "stale");
    EXPECT_EQ(comment, "stale");
    EXPECT_EQ(ini.GetValue("s", "n", nullptr, nullptr), 0);
    EXPECT_EQ(ini.GetComment("missing", &comment), -1);
    EXPECT_EQ(comment, "");

    int ret = 7;
    EXPECT_EQ(ini.GetIntValue("s", "n", &ret), 42);
    EXPECT_EQ(ret, 0);
    EXPECT_EQ(ini.GetDoubleValue("s", "d", &ret), 25.0);
    EXPECT_EQ(ini.GetIntValue("s", "missing", &ret), 0);
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(ini.GetDoubleValue("s", "missing", &ret), 0.0);
    EXPECT_EQ(ini.GetStringValue("s", "missing", &ret), "");
    EXPECT_EQ(ret, -1);

    std::vector<std::string> values{"stale"};
    EXPECT_EQ(ini.GetValues("s", "missing", &values), -1);
    EXPECT_TRUE(values.empty());
    std::map<std::string, std::string> all{{"stale", "x"}};
    EXPECT_EQ(ini.GetSection("missing", all), -1);
    EXPECT_TRUE(all.empty());
    ASSERT_EQ(ini.SetValue("empty", "k", "v"), 0);
    ini.DeleteKey("empty", "k");
    EXPECT_EQ(ini.GetSection("empty", all), -1);
}

TEST(IniFileEdit, SetValueCommentsAndDeletes) {
    IniFile ini;
    ASSERT_EQ(ini.SetValue("a", "k", "1", "note"), 0);
    ASSERT_EQ(ini.SetValue("a", "j", "2", "#already\n;second"), 0);
    EXPECT_EQ(ini.SavedText(), "[a]\n#note\nk=1\n##already\n;second\nj=2\n");
    // An existing key: value and comment replaced, an empty comment erases.
    ASSERT_EQ(ini.SetValue("a", "k", "3"), 0);
    EXPECT_EQ(ini.SavedText(), "[a]\nk=3\n##already\n;second\nj=2\n");

    ini.SetCommentFlags({";"});
    ASSERT_EQ(ini.SetValue("a", "k", "4", "x"), 0);
    ini.SetCommentFlags({});
    ASSERT_EQ(ini.SetValue("b", "k", "5", "y"), 0);
    std::vector<std::string> flags{"stale"};
    ini.GetCommentFlags(&flags);
    EXPECT_TRUE(flags.empty());
    EXPECT_EQ(ini.SavedText(), "[a]\n;x\nk=4\n##already\n;second\nj=2\n[b]\ny\nk=5\n");

    ini.SetCommentFlags({"#", ";"});
    ASSERT_EQ(ini.SetValue("a", "k", "dup"), 0);
    ASSERT_EQ(ini.SetComment("a", "# head\n; more"), 0);
    ini.DeleteKey("a", "k");
    ini.DeleteKey("a", "missing");
    ini.DeleteSection("b");
    ini.DeleteSection("missing");
    EXPECT_EQ(ini.SavedText(), "# head\n; more\n[a]\n##already\n;second\nj=2\n");
    EXPECT_EQ(ini.SetComment("missing", "#x"), -1);
    ASSERT_EQ(ini.SetComment("a", ""), 0);
    EXPECT_EQ(ini.SavedText(), "[a]\n##already\n;second\nj=2\n");
}

TEST(IniFileEdit, RefusesWhatWouldNotLoadBack) {
    using namespace std::string_literals;
    struct Case {
        std::string section;
        std::string key;
        std::string value;
        std::string comment;
    } cases[] = {
        {"a]b", "k", "v", ""},      {"a", "k=x", "v", ""},  {"a\nb", "k", "v", ""},
        {"a", "k\r", "v", ""},      {"a", "k", "v\nw", ""}, {"a", "k", "v\r", ""},
        {"a", "k", "v", "x\ny"},    {"a", "k", "v", "x\n"}, {"a", "k", "v", "x\n#y\n z"},
        // a header or a comment line on reload
        {"a", "[k]", "v", ""},      {"a", "#k", "v", ""},   {"a", ";k", "v", ""},
        // white space a load trims
        {"a", " k", "v", ""},       {"a", "\tk", "v", ""},  {"a", "k", "v ", ""},
        {"a", "", " ", ""},         {"a", "k", "v", "x "},  {"a", "k", "v", "x\n#y\t"},
        // a NUL ends the line the file reader reads
        {"a\0b"s, "k", "v", ""},    {"a", "k\0"s, "v", ""}, {"a", "k", "v\0w"s, ""},
        {"a", "k", "v", "x\0y"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.section + "|" + c.key + "|" + c.value + "|" + c.comment));
        IniFile ini;
        ASSERT_EQ(ini.SetValue("a", "k", "old", "keep"), 0);
        EXPECT_EQ(ini.SetValue(c.section, c.key, c.value, c.comment), -1);
        EXPECT_EQ(ini.SavedText(), "[a]\n#keep\nk=old\n");
    }
    IniFile ini;
    ASSERT_EQ(ini.SetValue("a", "k", "v", "x\n;y\n#z"), 0);
    for (const std::string& comment : {"x"s, "#x\ny"s, "#x\n"s, "\n#x"s, "#x "s, "#x\r"s, "#x\0"s}) {
        SCOPED_TRACE(testing::PrintToString(comment));
        EXPECT_EQ(ini.SetComment("a", comment), -1);
    }
    EXPECT_EQ(ini.SavedText(), "[a]\n#x\n;y\n#z\nk=v\n");
    // What it accepts loads back as held: blanks inside the line, an empty
    // key and value, brackets and comment starts not at the line's start.
    ASSERT_EQ(ini.SetValue("a", "k ", " v", ""), 0);
    ASSERT_EQ(ini.SetValue("a", "", "", ""), 0);
    ASSERT_EQ(ini.SetValue(" [b", "x[#]", ";y ;", "note"), 0);
    EXPECT_EQ(ini.SavedText(), "[ [b]\n#note\nx[#]=;y ;\n[a]\n#x\n;y\n#z\nk=v\nk = v\n=\n");
    IniFile again;
    ASSERT_EQ(again.LoadFromString(ini.SavedText()), 0);
    EXPECT_EQ(again.SavedText(), ini.SavedText());
    std::string value;
    EXPECT_EQ(again.GetValue(" [b", "x[#]", &value), 0);
    EXPECT_EQ(value, ";y ;");
}

TEST(IniFileSave, FailedSaveLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir.Path("keep.ini");
    WriteFile(path, "[old]\nk=v\n");
    // A file-size limit makes the write of the new content fail.
    const int code = testsupport::ExitCodeInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {4, 4};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        IniFile ini;
        if (ini.SetValue("new", "k", std::string(100, 'x')) != 0) return 3;
        return ini.SaveAs(path) == -1 ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile(path), "[old]\nk=v\n");
    EXPECT_EQ(dir.Listing(), "keep.ini ");

    IniFile ini;
    EXPECT_EQ(ini.Save(), -1);  // no file name
    EXPECT_EQ(ini.SaveAs(dir.dir), -1);  // a directory
}

#ifndef __SANITIZE_ADDRESS__  // the sanitizer's shadow memory does not fit an address-space limit
// An endless line read under a limit of the address space: the grown
// buffer cannot be had, and the process ends with the message and report.
TEST(IniFileLine, AGrowthThatCannotBeHadEndsTheProcess) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(fds[1], STDERR_FILENO);
        BASERT_SetQuiet(false);
        cookie_io_functions_t endless{};
        endless.read = [](void*, char* buffer, size_t size) -> ssize_t {
            std::memset(buffer, 'x', size);
            return static_cast<ssize_t>(size);
        };
        std::FILE* file = fopencookie(nullptr, "r", endless);
        long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (64u << 20);
        const struct rlimit space = {limit, limit};
        if (file == nullptr || pages == 0 || setrlimit(RLIMIT_AS, &space) != 0) _exit(3);
        IniFile ini;
        std::string line;
        ini.GetLine(line, file);
        _exit(4);
    }
    close(fds[1]);
    std::string errors;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof(buffer))) > 0;) errors.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 255);
    EXPECT_EQ(errors, "no enough memory!exit!\n_exit(-1) (../../CommonFile/Common/Layer3_Abstract/inifile:68)\n");
}
#endif

TEST(IniFilePrint, DumpsEverySection) {
    IniFile ini;
    ASSERT_EQ(LoadText(ini, "k=v\n#c\n[a]\n;n\nx=1\n").result, 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ini.Print(), 0);
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "filename:[]\n"
              "flags_:[ #  ; ]\n"
              "section:[]\n"
              "comment:[]\n"
              "    comment:\n"
              "    parm   :k=v\n"
              "section:[a]\n"
              "comment:[#c]\n"
              "    comment:;n\n"
              "    parm   :x=1\n");
}

TEST(IniFileTrim, RemovesAsciiBlanksAndGivenCharacters) {
    struct Case {
        const char* text;
        const char* trimmed;
    } cases[] = {{" \t\n\v\f\rab c\r\n ", "ab c"}, {"", ""}, {"   ", ""}, {"\xA0x\xA0", "\xA0x\xA0"}};
    for (const Case& c : cases) {
        std::string text = c.text;
        Trim(text);
        EXPECT_EQ(text, c.trimmed);
    }
    std::string text = "xxaxx";
    TrimRight(text, 'x');
    EXPECT_EQ(text, "xxa");
    TrimLeft(text, 'x');
    EXPECT_EQ(text, "a");
    text = "xx";
    TrimRight(text, 'x');
    EXPECT_EQ(text, "");
}

}  // namespace

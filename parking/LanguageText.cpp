// Language texts from the INI files of the "language" directory beside the
// executable: "LanguageIndex.ini" names the selected language and its file,
// whose section "text" maps text ids to texts; "English (United States).ini"
// answers the ids the selected file lacks. Nothing is cached.
#include "PmsMathod.h"

#include "SystemInfo.h"
#include "inifile.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr u32 kPathSize = 512;
constexpr const char* kDefaultLanguageCode = "0x0409";
constexpr const char* kDefaultLanguageName = "English (United States)";

// `format` over the arguments into a path buffer; false when the path does
// not fit.
template <class... Args>
bool FormatPath(char (&out)[kPathSize], const char* format, Args... args) {
    const int n = std::snprintf(out, sizeof(out), format, args...);
    return n >= 0 && static_cast<u32>(n) < sizeof(out);
}

// The language directory, with its trailing "/"; false without one.
bool LanguageDir(char (&dir)[kPathSize]) {
    char path[kPathSize] = {};
    if (GetExecutablePath(nullptr, path, sizeof(path)) == 0) return false;
    char* slash = std::strrchr(path, '/');
    if (slash == nullptr) return false;
    *slash = '\0';
    return FormatPath(dir, "%s/language/", path);
}

// The value of `key` in `section` of the loaded file; the last of
// duplicate keys.
bool SectionValue(IniFile& ini, const char* section, const std::string& key, std::string* value) {
    std::map<std::string, std::string> items;
    ini.GetSection(section, items);
    const auto found = items.find(key);
    if (found == items.end()) return false;
    *value = found->second;
    return true;
}

// Loads the file at `path` and looks `id` up in its section "text"; false
// when the file does not load (`*loaded` false) or lacks the id.
bool TextFromFile(const char* path, const std::string& id, bool* loaded, std::string* text) {
    IniFile ini;
    *loaded = ini.Load(path) == 0;
    return *loaded && SectionValue(ini, "text", id, text);
}

}  // namespace

std::string GetLanguageText(const std::string& id) {
    char dir[kPathSize] = {};
    if (!LanguageDir(dir)) return std::string();

    char path[kPathSize] = {};
    std::string name = kDefaultLanguageName;
    {
        IniFile index;
        if (!FormatPath(path, "%sLanguageIndex.ini", dir) || index.Load(path) != 0) return std::string();
        std::string code;
        if (index.GetValue("info", "languagesSel", &code) != 0) code = kDefaultLanguageCode;
        SectionValue(index, "languages", code, &name);
    }

    std::string text;
    bool loaded = false;
    if (!FormatPath(path, "%s%s.ini", dir, name.c_str())) return std::string();
    if (TextFromFile(path, id, &loaded, &text)) return text;
    if (!loaded) return std::string();
    if (!FormatPath(path, "%sEnglish (United States).ini", dir)) return std::string();
    TextFromFile(path, id, &loaded, &text);
    return text;
}

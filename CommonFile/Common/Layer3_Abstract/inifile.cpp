#include "inifile.h"

#include "BaseRuntime.h"
#include "SysFile.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <locale.h>
#include <unistd.h>

namespace {

// Growth step of the line buffer of GetLine.
int g_lineBufferStep = 2048;

const char kReportFile[] = "../../CommonFile/Common/Layer3_Abstract/inifile";

[[noreturn]] void OutOfMemory(const char* message, int line) {
    std::fputs(message, stderr);
    BASERT_NormalOutput("_exit(-1)", kReportFile, line);
    _exit(-1);
}

bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Where the second line of text starts; npos for a single line.
std::string::size_type LaterLines(const std::string& text) {
    const std::string::size_type lineFeed = text.find('\n');
    return lineFeed == std::string::npos ? lineFeed : lineFeed + 1;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// A NUL ends a line as the file reader reads it.
bool HasNul(const std::string& text) { return text.find('\0') != std::string::npos; }

bool EndsInSpace(const std::string& text) { return !text.empty() && IsAsciiSpace(text.back()); }

// The "C" locale, for number conversions that must not follow the
// process's locale.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

using Sections = std::map<std::string, IniSection*>;

IniSection* Find(const Sections& sections, const std::string& section) {
    auto it = sections.find(section);
    return it == sections.end() ? nullptr : it->second;
}

bool IsCommentLine(const std::vector<std::string>& flags, const std::string& line) {
    for (const std::string& flag : flags) {
        if (StartsWith(line, flag)) return true;
    }
    return false;
}

// The lines of text from the one that starts at from to the end (none
// when from is npos) each begin with a comment-start string and end in no
// white space (a load trims it).
bool AreCommentLines(const std::vector<std::string>& flags, const std::string& text, std::string::size_type from) {
    while (from != std::string::npos) {
        const std::string::size_type end = text.find('\n', from);
        const std::string line = text.substr(from, end - from);
        if (!IsCommentLine(flags, line) || EndsInSpace(line)) return false;
        from = end == std::string::npos ? end : end + 1;
    }
    return true;
}

template <typename T>
void Put(T* out, const T& value) {
    if (out != nullptr) *out = value;
}

}  // namespace

void TrimRight(std::string& text, char c) {
    const std::string::size_type last = text.find_last_not_of(c);
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void TrimLeft(std::string& text, char c) { text.erase(0, text.find_first_not_of(c)); }

void Trim(std::string& text) {
    std::string::size_type begin = 0, end = text.size();
    while (begin < end && IsAsciiSpace(text[begin])) ++begin;
    while (end > begin && IsAsciiSpace(text[end - 1])) --end;
    text = text.substr(begin, end - begin);
}

IniFile::IniFile() : flags_{"#", ";"} {}

IniFile::~IniFile() { Release(); }

void IniFile::Release() {
    fileName_.clear();
    for (auto& entry : sections_) delete entry.second;
    sections_.clear();
}

int IniFile::GetLine(std::string& out, std::FILE* file) {
    size_t capacity = static_cast<size_t>(g_lineBufferStep);
    char* buffer = static_cast<char*>(std::calloc(capacity, 1));
    if (buffer == nullptr) OutOfMemory("no enough memory!exit!\n", 51);
    size_t length = 0;
    for (;;) {
        if (std::fgets(buffer + length, static_cast<int>(capacity - length), file) == nullptr) break;
        const size_t read = std::strlen(buffer + length);
        length += read;
        if (read == 0 || buffer[length - 1] == '\n' || std::feof(file)) break;
        capacity = length + static_cast<size_t>(g_lineBufferStep);
        char* grown = static_cast<char*>(std::realloc(buffer, capacity));
        if (grown == nullptr) {
            std::free(buffer);
            OutOfMemory("no enough memory!exit!\n", 68);
        }
        buffer = grown;
    }
    out.assign(buffer, length);
    std::free(buffer);
    return static_cast<int>(length);
}

// nextLine(line) gives the next line, false at the end of the input.
template <typename NextLine>
int IniFile::Parse(NextLine nextLine, bool skipByteOrderMark) {
    IniSection* current = new IniSection();
    sections_[""] = current;
    std::string comment;
    std::string line;
    bool first = true;
    while (nextLine(line)) {
        TrimRight(line, '\n');
        TrimRight(line, '\r');
        Trim(line);
        if (line.empty()) continue;
        if (first && skipByteOrderMark && line.size() >= 4 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            line.erase(0, 3);
        }
        first = false;
        if (line[0] == '[') {
            current = nullptr;
            const std::string::size_type close = line.find(']');
            if (close == std::string::npos) {
                std::fputs("没有找到匹配的]\n", stderr);
                return -1;
            }
            const std::string name = line.substr(1, close - 1);
            if (name.empty()) {
                std::fputs("段为空\n", stderr);
                continue;
            }
            if (sections_.count(name) != 0) {
                std::fprintf(stderr, "此段已存在:%s\n", name.c_str());
                return -1;
            }
            current = new IniSection();
            current->name = name;
            current->comment = comment;
            comment.clear();
            sections_[name] = current;
        } else if (IsCommentLine(flags_, line)) {
            comment += comment.empty() ? line : "\n" + line;
        } else {
            const std::string::size_type equals = line.find('=');
            if (equals == std::string::npos || current == nullptr) {
                std::fprintf(stderr, "parameter error [%s]\n", line.c_str());
            } else {
                current->items.push_back(IniItem{line.substr(0, equals), line.substr(equals + 1), comment});
            }
            comment.clear();
        }
    }
    return 0;
}

int IniFile::Load(const std::string& path) {
    Release();
    fileName_ = path;
    std::FILE* file = std::fopen(path.c_str(), "re");
    if (file == nullptr) return -1;
    const int result = Parse([&](std::string& line) { return GetLine(line, file) > 0; }, true);
    std::fclose(file);
    return result;
}

int IniFile::LoadFromString(const std::string& text) {
    Release();
    if (text.empty()) return -1;
    std::string::size_type pos = 0;
    return Parse(
        [&](std::string& line) {
            if (pos >= text.size()) return false;
            std::string::size_type end = text.find('\n', pos);
            end = end == std::string::npos ? text.size() : end + 1;
            line.assign(text, pos, end - pos);
            pos = end;
            return true;
        },
        false);
}

std::string IniFile::SavedText() const {
    std::string text;
    for (const auto& entry : sections_) {
        const IniSection& section = *entry.second;
        if (!section.comment.empty()) text += section.comment + "\n";
        if (!section.name.empty()) text += "[" + section.name + "]\n";
        for (const IniItem& item : section.items) {
            if (!item.comment.empty()) text += item.comment + "\n";
            text += item.key + "=" + item.value + "\n";
        }
    }
    return text;
}

int IniFile::SaveAs(const std::string& path) { return ReplaceFile(path, SavedText()) ? 0 : -1; }

int IniFile::Save() { return SaveAs(fileName_); }

int IniFile::GetValue(const std::string& section, const std::string& key, std::string* value,
                      std::string* comment) {
    if (const IniSection* s = Find(sections_, section)) {
        for (const IniItem& item : s->items) {
            if (item.key != key) continue;
            Put(value, item.value);
            Put(comment, item.comment);
            return 0;
        }
    }
    return -1;
}

int IniFile::GetValue(const std::string& section, const std::string& key, std::string* value) {
    return GetValue(section, key, value, nullptr);
}

std::string IniFile::GetStringValue(const std::string& section, const std::string& key, int* ret) {
    std::string value;
    Put(ret, GetValue(section, key, &value));
    return value;
}

int IniFile::GetIntValue(const std::string& section, const std::string& key, int* ret) {
    const std::string value = GetStringValue(section, key, ret);
    return static_cast<int>(strtol_l(value.c_str(), nullptr, 10, CLocale()));
}

double IniFile::GetDoubleValue(const std::string& section, const std::string& key, int* ret) {
    const std::string value = GetStringValue(section, key, ret);
    return strtod_l(value.c_str(), nullptr, CLocale());
}

int IniFile::GetValues(const std::string& section, const std::string& key, std::vector<std::string>* values) {
    return GetValues(section, key, values, nullptr);
}

int IniFile::GetValues(const std::string& section, const std::string& key, std::vector<std::string>* values,
                       std::vector<std::string>* comments) {
    if (values != nullptr) values->clear();
    if (comments != nullptr) comments->clear();
    bool found = false;
    if (const IniSection* s = Find(sections_, section)) {
        for (const IniItem& item : s->items) {
            if (item.key != key) continue;
            found = true;
            if (values != nullptr) values->push_back(item.value);
            if (comments != nullptr) comments->push_back(item.comment);
        }
    }
    return found ? 0 : -1;
}

int IniFile::GetSection(const std::string& section, std::map<std::string, std::string>& out) {
    out.clear();
    if (const IniSection* s = Find(sections_, section)) {
        for (const IniItem& item : s->items) out[item.key] = item.value;
    }
    return out.empty() ? -1 : 0;
}

bool IniFile::HasSection(const std::string& section) { return Find(sections_, section) != nullptr; }

bool IniFile::HasKey(const std::string& section, const std::string& key) {
    return GetValue(section, key, nullptr, nullptr) == 0;
}

int IniFile::GetComment(const std::string& section, std::string* comment) {
    Put(comment, std::string());
    const IniSection* s = Find(sections_, section);
    if (s == nullptr) return -1;
    Put(comment, s->comment);
    return 0;
}

int IniFile::SetComment(const std::string& section, const std::string& comment) {
    IniSection* s = Find(sections_, section);
    if (s == nullptr) return -1;
    if (!comment.empty() && (HasNul(comment) || !AreCommentLines(flags_, comment, 0))) return -1;
    s->comment = comment;
    return 0;
}

int IniFile::SetValue(const std::string& section, const std::string& key, const std::string& value,
                      const std::string& comment) {
    const std::string stored = comment.empty() || flags_.empty() ? comment : flags_.front() + comment;
    // The key line as saved must load back as this key and value: not a
    // header or a comment line, nothing a load trims at its ends.
    const std::string line = key + "=" + value;
    if (section.find(']') != std::string::npos || key.find('=') != std::string::npos || HasLineBreak(section) ||
        HasLineBreak(key) || HasLineBreak(value) || HasNul(section) || HasNul(line) || HasNul(stored) ||
        line[0] == '[' || IsAsciiSpace(line[0]) || IsCommentLine(flags_, line) || EndsInSpace(line) ||
        (!stored.empty() && !AreCommentLines(flags_, stored, flags_.empty() ? LaterLines(stored) : 0))) {
        return -1;
    }

    IniSection* s = Find(sections_, section);
    if (s == nullptr) {
        s = new (std::nothrow) IniSection();
        if (s == nullptr) OutOfMemory("no enough memory!\n", 382);
        s->name = section;
        sections_[section] = s;
    }
    for (IniItem& item : s->items) {
        if (item.key != key) continue;
        item.value = value;
        item.comment = stored;
        return 0;
    }
    s->items.push_back(IniItem{key, value, stored});
    return 0;
}

void IniFile::DeleteSection(const std::string& section) {
    auto it = sections_.find(section);
    if (it == sections_.end()) return;
    delete it->second;
    sections_.erase(it);
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
    IniSection* s = Find(sections_, section);
    if (s == nullptr) return;
    for (auto it = s->items.begin(); it != s->items.end(); ++it) {
        if (it->key == key) {
            s->items.erase(it);
            return;
        }
    }
}

void IniFile::GetCommentFlags(std::vector<std::string>* flags) { Put(flags, flags_); }

void IniFile::SetCommentFlags(const std::vector<std::string>& flags) { flags_ = flags; }

int IniFile::Print() {
    std::printf("filename:[%s]\n", fileName_.c_str());
    std::printf("flags_:[");
    for (const std::string& flag : flags_) std::printf(" %s ", flag.c_str());
    std::printf("]\n");
    for (const auto& entry : sections_) {
        const IniSection& section = *entry.second;
        std::printf("section:[%s]\n", section.name.c_str());
        std::printf("comment:[%s]\n", section.comment.c_str());
        for (const IniItem& item : section.items) {
            std::printf("    comment:%s\n", item.comment.c_str());
            std::printf("    parm   :%s=%s\n", item.key.c_str(), item.value.c_str());
        }
    }
    return 0;
}

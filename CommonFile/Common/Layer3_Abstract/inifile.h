// INI files: named sections of "key=value" lines; comment lines (beginning
// with one of the comment-start strings, "#" and ";" by default) belong to
// the section header or key line that follows them.
//
// Results are 0 for success and -1 for failure unless stated otherwise.
// Format errors of a load are reported on standard error with fixed
// messages. A null out pointer is never written.
#ifndef WEXLOR_INIFILE_H
#define WEXLOR_INIFILE_H

#include "WexlorCommonApi.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct WEXLOR_COMMON_API IniItem {
    std::string key;
    std::string value;
    std::string comment;  // comment lines before the key, joined with "\n"
};

struct WEXLOR_COMMON_API IniSection {
    std::string name;
    std::string comment;  // comment lines before the header, joined with "\n"
    std::vector<IniItem> items;  // in file order, duplicate keys allowed
};

class WEXLOR_COMMON_API IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Forgets what was held, remembers the path and reads the file. Key
    // lines before the first header go to the section with the empty name.
    // A byte-order mark at the start is skipped. -1 when the file cannot be
    // opened, for a header without "]" and for a second header of a name;
    // the sections read so far stay.
    int Load(const std::string& path);
    // As Load, from a text whose lines end at "\n"; the file name becomes
    // empty, no byte-order mark is removed; -1 for an empty text.
    int LoadFromString(const std::string& text);
    // Empties the file name and deletes every section.
    void Release();

    // Writes every section (the unnamed one first, without a header, then
    // by name) to the path of the last Load / to path, replacing the file
    // atomically; -1 when it cannot be written (the old file stays whole).
    int Save();
    int SaveAs(const std::string& path);
    // The text that SaveAs writes.
    std::string SavedText() const;

    // The first item of the key; -1 when the section or the key is missing.
    int GetValue(const std::string& section, const std::string& key, std::string* value,
                 std::string* comment);
    int GetValue(const std::string& section, const std::string& key, std::string* value);
    // The value, or empty; *ret = 0 or -1.
    std::string GetStringValue(const std::string& section, const std::string& key, int* ret);
    // strtol / strtod of the value in the "C" locale, 0 when missing.
    int GetIntValue(const std::string& section, const std::string& key, int* ret);
    double GetDoubleValue(const std::string& section, const std::string& key, int* ret);
    // Clears the vectors, then the value (and comment) of every item of the
    // key, in order; 0 when there was one.
    int GetValues(const std::string& section, const std::string& key, std::vector<std::string>* values);
    int GetValues(const std::string& section, const std::string& key, std::vector<std::string>* values,
                  std::vector<std::string>* comments);
    // Clears out, then key to value of every item (a later duplicate key
    // wins); 0 when out is not empty.
    int GetSection(const std::string& section, std::map<std::string, std::string>& out);
    bool HasSection(const std::string& section);
    bool HasKey(const std::string& section, const std::string& key);

    // Empties *comment, then the section's comment; -1 for a missing section.
    int GetComment(const std::string& section, std::string* comment);
    // Replaces the section's comment as given; -1 for a missing section and
    // for a non-empty comment with a NUL or a line that does not begin with
    // a comment-start string or ends in white space (it would not load back
    // as given).
    int SetComment(const std::string& section, const std::string& comment);
    // Sets the first item of the key, or appends one, creating the section
    // when missing. A non-empty comment gets the first comment-start string
    // put in front (none with an empty list); an empty one erases the old.
    // -1, nothing changed, for what would not load back as given: a section
    // name with "]", a key with "=", CR, LF or NUL in the section, key or
    // value, a key that begins with "[", with white space or so that its
    // line begins with a comment-start string, a value that ends in white
    // space, and a comment with a NUL, a line that ends in white space or a
    // later line that does not begin with a comment-start string.
    int SetValue(const std::string& section, const std::string& key, const std::string& value,
                 const std::string& comment = std::string());
    // Nothing when missing.
    void DeleteSection(const std::string& section);
    // Removes the first item of the key; nothing when missing.
    void DeleteKey(const std::string& section, const std::string& key);

    void GetCommentFlags(std::vector<std::string>* flags);
    void SetCommentFlags(const std::vector<std::string>& flags);

    // Dumps the file name, the comment-start strings and every section and
    // item to standard output; 0.
    int Print();

    // Reads one whole line of any length, its "\n" kept; its length, 0 at
    // the end of the file.
    int GetLine(std::string& out, std::FILE* file);

private:
    template <typename NextLine>
    int Parse(NextLine nextLine, bool skipByteOrderMark);

    std::map<std::string, IniSection*> sections_;
    std::string fileName_;
    std::vector<std::string> flags_;
};

// Removes every trailing / leading c.
WEXLOR_COMMON_API void TrimRight(std::string& text, char c);
WEXLOR_COMMON_API void TrimLeft(std::string& text, char c);
// Removes leading and trailing space, "\t", "\n", "\v", "\f" and "\r".
WEXLOR_COMMON_API void Trim(std::string& text);

#endif

#include "StringUtil.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include <iconv.h>

namespace {

template <class Container>
bool Split(const std::string& text, const std::string& separator, Container* out) {
    if (out == nullptr) return false;
    if (separator.empty()) {
        out->push_back(text);
        return true;
    }
    std::string::size_type p = 0;
    for (;;) {
        const std::string::size_type q = text.find(separator, p);
        if (q == std::string::npos) {
            out->push_back(text.substr(p));
            return true;
        }
        out->push_back(text.substr(p, q - p));
        p = q + separator.size();
    }
}

// The digits [begin, end) as an int; false beyond INT_MAX.
bool RunToInt(const std::string& text, size_t begin, size_t end, int* value) {
    long long v = 0;
    for (size_t i = begin; i < end; ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > INT_MAX) return false;
    }
    *value = static_cast<int>(v);
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t RunEnd(const std::string& text, size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// The first "digits.digits.digits": each run is taken whole, so a match can
// only start at the beginning of a run of digits.
bool FindVersion(const std::string& text, size_t* begin, size_t ends[3]) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsDigit(text[i]) || (i > 0 && IsDigit(text[i - 1]))) continue;
        size_t at = i;
        bool ok = true;
        for (int part = 0; part < 3 && ok; ++part) {
            if (part > 0) {
                if (at >= text.size() || text[at] != '.' || at + 1 >= text.size() || !IsDigit(text[at + 1]))
                    ok = false;
                else
                    ++at;
            }
            if (ok) {
                at = RunEnd(text, at);
                ends[part] = at;
            }
        }
        if (ok) {
            *begin = i;
            return true;
        }
    }
    return false;
}

const std::map<std::string, std::string>& Entities() {
    static const std::map<std::string, std::string> table = {
        {"quot", "\""}, {"lt", "<"}, {"gt", ">"}, {"nbsp", " "}, {"amp", "&"}};
    return table;
}

// Output of XmlUnescape: at most size - 1 bytes, then a NUL.
class BoundedOut {
public:
    BoundedOut(char* out, u64 size) : m_out(out), m_room(size == 0 ? 0 : size - 1) {}
    void Put(const std::string& text) {
        for (char c : text) Put(c);
    }
    void Put(char c) {
        if (m_used < m_room)
            m_out[m_used++] = c;
        else
            m_cut = true;
    }
    int Finish(u64 size) {
        if (size == 0) return -1;
        m_out[m_used] = '\0';
        return m_cut ? -1 : 0;
    }

private:
    char* m_out;
    u64 m_room;
    u64 m_used = 0;
    bool m_cut = false;
};

}  // namespace

bool ReadDecimalInt(const char* text, int* value, const char** end) {
    char* stop = nullptr;
    errno = 0;
    const long v = std::strtol(text, &stop, 10);
    if (end != nullptr) *end = stop;
    if (stop == text || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

bool SplitString(const std::string& text, const std::string& separator, std::vector<std::string>* out) {
    return Split(text, separator, out);
}

bool SplitString(const std::string& text, const std::string& separator, std::list<std::string>* out) {
    return Split(text, separator, out);
}

std::string& ReplaceAll(std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty()) return text;
    std::string::size_type p = 0;
    while ((p = text.find(search, p)) != std::string::npos) {
        text.replace(p, search.size(), replacement);
        p += replacement.size();
    }
    return text;
}

bool ParseVersion4(const std::string& text, int* major, int* minor, int* patch, int* build) {
    int* outs[4] = {major, minor, patch, build};
    for (int* out : outs)
        if (out != nullptr) *out = 0;
    std::vector<std::string> parts;
    SplitString(text, ".", &parts);
    for (size_t i = 0; i < parts.size() && i < 4; ++i) {
        int value = 0;
        if (outs[i] != nullptr && ReadDecimalInt(parts[i].c_str(), &value, nullptr)) *outs[i] = value;
    }
    return true;
}

std::vector<int> ParseVersion(const std::string& text) {
    size_t begin = 0;
    size_t ends[3] = {0, 0, 0};
    std::vector<int> version;
    if (FindVersion(text, &begin, ends)) {
        int numbers[3];
        const size_t starts[3] = {begin, ends[0] + 1, ends[1] + 1};
        bool fits = true;
        for (int i = 0; i < 3 && fits; ++i) fits = RunToInt(text, starts[i], ends[i], &numbers[i]);
        if (fits) {
            std::printf("Version: %s\n", text.substr(begin, ends[2] - begin).c_str());
            version.assign(numbers, numbers + 3);
            return version;
        }
    }
    std::printf("No version found.: %s\n", "");
    return version;
}

int CompareVersion(const std::string& version, const std::string& other) {
    if (version.empty() || other.empty()) {
        std::printf("strDevVersion is empty And strCompareVersion is empty \n");
        return -2;
    }
    const std::vector<int> a = ParseVersion(version);
    const std::vector<int> b = ParseVersion(other);
    if (a.empty() || b.empty()) {
        std::printf("strDevVersion: %s; strCompareVersion: %s \n", version.c_str(), other.c_str());
        return -2;
    }
    if (a > b) return 1;
    if (a < b) return -1;
    return 0;
}

int XmlUnescape(const char* in, u64 /*inSize*/, char* out, u64 outSize) {
    if (in == nullptr || *in == '\0' || out == nullptr) return 0;
    BoundedOut put(out, outSize);
    bool inEntity = false;
    std::string name;
    for (const char* p = in; *p != '\0'; ++p) {
        const char c = *p;
        if (!inEntity) {
            if (c == '&')
                inEntity = true;
            else
                put.Put(c);
        } else if (c == ';') {
            const auto found = Entities().find(name);
            if (found != Entities().end()) {
                put.Put(found->second);
            } else {
                put.Put('&');
                put.Put(name);
                put.Put(';');
                std::printf("Unsupported escape character:%s\n", name.c_str());
            }
            inEntity = false;
            name.clear();
        } else if (c == '&') {
            put.Put('&');
            put.Put(name);
            name.clear();
        } else if (name.size() == 15) {
            put.Put('&');
            put.Put(name);
            put.Put(c);
            name.clear();
            inEntity = false;
        } else {
            name += c;
        }
    }
    if (inEntity) {
        put.Put('&');
        put.Put(name);
    }
    return put.Finish(outSize);
}

void Utf8ToGbk(const char* in, u64 inLength, char* out, u64 outSize) {
    if (out == nullptr || outSize == 0) return;
    std::memset(out, 0, outSize);
    if (in == nullptr) return;
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::printf("iconv_open error");
        return;
    }
    char* from = const_cast<char*>(in);
    size_t fromLeft = inLength;
    char* to = out;
    size_t toLeft = outSize - 1;
    if (iconv(cd, &from, &fromLeft, &to, &toLeft) == static_cast<size_t>(-1))
        std::printf("iconv error");
    else if (fromLeft != 0)
        std::printf("pMbyte=%s\n", to);
    iconv_close(cd);
}

int Utf8SeqLen(char lead) {
    const unsigned char b = static_cast<unsigned char>(lead);
    if (b <= 0x7F) return 1;
    if ((b & 0xF0) == 0xE0) return 3;
    if ((b & 0xF8) == 0xF0) return 4;
    return 2;
}

char* ToUpperInPlace(char* text) {
    if (text == nullptr) return text;
    for (char* p = text; *p != '\0'; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    return text;
}

bool BinaryToString(u64 value, char* out) {
    if (out == nullptr) return false;
    for (int i = 0; i < 64; ++i) out[i] = (value >> (63 - i)) & 1 ? '1' : '0';
    out[64] = '\0';
    return true;
}

bool StringToBinary(const char* text, u64* out) {
    if (out == nullptr) return false;
    *out = 0;
    if (text == nullptr) return false;
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < n; ++i) {
        if (text[i] == '1')
            *out |= u64{1} << ((n - 1 - i) % 64);
        else if (text[i] != '0') {
            *out = 0;
            return false;
        }
    }
    return true;
}

double CelsiusToFahrenheit(double celsius) { return 9 * celsius / 5 + 32; }

double FahrenheitToCelsius(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }

// Text helpers: splitting and replacing, decimal ints, dotted versions, XML
// entities, UTF-8 to GBK, 64-bit texts of zeros and ones, temperatures. No
// lock; the entity table is process-wide and filled on first use.
#ifndef WEXLOR_STRING_UTIL_H
#define WEXLOR_STRING_UTIL_H

#include "WexlorCommonApi.h"
#include "WexlorTypes.h"

#include <list>
#include <string>
#include <vector>

// Appends the parts of text between separators to out (not cleared), empty
// parts included; an empty separator appends the whole text as one part.
// False only for a null out.
WEXLOR_COMMON_API bool SplitString(const std::string& text, const std::string& separator,
                                   std::vector<std::string>* out);
WEXLOR_COMMON_API bool SplitString(const std::string& text, const std::string& separator,
                                   std::list<std::string>* out);

// Replaces every occurrence left to right; inserted text is not searched
// again. An empty search text changes nothing.
WEXLOR_COMMON_API std::string& ReplaceAll(std::string& text, const std::string& search,
                                          const std::string& replacement);

// A decimal int as "%d" reads it at text (leading blanks, a sign,
// digits); false when nothing reads or the number does not fit an int. *end
// (when given) is where the reading stopped. Inside the support library.
bool ReadDecimalInt(const char* text, int* value, const char** end);

// The first four "."-separated parts read as "%d" would (a part that does
// not read, or does not fit an int, gives 0); null outputs are skipped.
WEXLOR_COMMON_API bool ParseVersion4(const std::string& text, int* major, int* minor, int* patch, int* build);

// The three numbers of the first "digits.digits.digits" in the text, after
// printing "Version: <match>"; without one (or with a number beyond int),
// prints "No version found.: " and gives an empty vector.
WEXLOR_COMMON_API std::vector<int> ParseVersion(const std::string& text);

// 1, 0 or -1 as version is greater, equal or less; -2 when either text is
// empty or has no version, after printing a line that says which.
WEXLOR_COMMON_API int CompareVersion(const std::string& version, const std::string& other);

// Unescapes quot, lt, gt, nbsp (a plain space) and amp; unknown entities
// are copied and printed. Writes at most outSize - 1 bytes and a NUL;
// -1 when the text was cut, else 0. Nothing for a null or empty input or a
// null output.
WEXLOR_COMMON_API int XmlUnescape(const char* in, u64 inSize, char* out, u64 outSize);

// UTF-8 to GBK through iconv into a zero-filled out; at most outSize - 1
// bytes, so the output always ends with a NUL.
WEXLOR_COMMON_API void Utf8ToGbk(const char* in, u64 inLength, char* out, u64 outSize);

// Length of the UTF-8 sequence a lead byte starts: 1, 2, 3 or 4.
WEXLOR_COMMON_API int Utf8SeqLen(char lead);

// a..z to A..Z in place; returns text (null stays null).
WEXLOR_COMMON_API char* ToUpperInPlace(char* text);

// 64 characters "0"/"1", most significant bit first, and a NUL (out holds
// 65 bytes). False for a null out.
WEXLOR_COMMON_API bool BinaryToString(u64 value, char* out);
// Character i of a text of length n sets bit (n - 1 - i) modulo 64 when it
// is "1"; any character but "0" and "1" gives 0 and false.
WEXLOR_COMMON_API bool StringToBinary(const char* text, u64* out);

WEXLOR_COMMON_API double CelsiusToFahrenheit(double celsius);
WEXLOR_COMMON_API double FahrenheitToCelsius(double fahrenheit);

#endif

// Runtime services of the management system: assertion and normal reports
// and the log wrapper.
//
// Contract a runtime must meet:
//  - BASERT_AbnormalOutput(kind, file, line) reports an inconsistency; it
//    never stops the caller. `file` is a source file name without extension.
//  - BASERT_NormalOutput(text) reports a plain message;
//    BASERT_NormalOutput(text, file, line) one from a source file and line.
//  - CLogWrapper::GetLevel() gives the current threshold; callers log a text
//    only when the threshold is at most the text's level.
//  - CLogWrapper::Log(level, text, path, function, line) writes one log line.
//  - None of them throws, also when memory runs out: libraries report from
//    code that answers failure values.
//
// This implementation prints every report to stderr and also keeps the last
// few thousand in an in-process journal that tests read and clear
// (BASERT_Journal*). A report without memory for its journal entry is only
// printed, when it can be.
#ifndef BASERUNTIME_H
#define BASERUNTIME_H

#include <cstddef>
#include <string>
#include <vector>

#define BASERT_API __attribute__((visibility("default")))

BASERT_API void BASERT_AbnormalOutput(const char* kind, const char* file, int line);
BASERT_API void BASERT_NormalOutput(const char* text);
BASERT_API void BASERT_NormalOutput(const char* text, const char* file, int line);

class BASERT_API CLogWrapper {
public:
    static int GetLevel();
    static void Log(int level, const char* text, const char* path, const char* function, int line);
};

// ---- journal (test and tooling side, not part of the runtime contract) ----

enum class BaseRtCall { Abnormal, Normal, Log };

struct BaseRtRecord {
    BaseRtCall call;
    std::string kind;                      // Abnormal: the kind ("ASSERT")
    std::string text;                      // Normal and Log: the text
    std::string file;                      // Abnormal and Normal with a site: file; Log: path
    int line;                              // Abnormal, Normal with a site, and Log
    int level;                             // Log only
    std::string function = std::string();  // Log only
};

// The journal keeps the newest reports only, at most its capacity; an older
// one is dropped for every new one past it.
constexpr size_t kBaseRtJournalDefaultCapacity = 4096;

// Oldest first.
BASERT_API std::vector<BaseRtRecord> BASERT_JournalRecords();
BASERT_API void BASERT_JournalClear();
// 0 turns the journal off (reports still go to stderr); a smaller capacity
// drops the oldest reports at once.
BASERT_API void BASERT_SetJournalCapacity(size_t capacity);
// The threshold that CLogWrapper::GetLevel answers (default 0: log all).
BASERT_API void BASERT_SetLogLevel(int level);
// Silence the stderr echo (the journal still records).
BASERT_API void BASERT_SetQuiet(bool quiet);

#endif

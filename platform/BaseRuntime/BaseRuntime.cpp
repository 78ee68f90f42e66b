#include "BaseRuntime.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <new>

namespace {

struct Journal {
    std::mutex mu;
    std::deque<BaseRtRecord> records;  // the last `capacity` reports
    size_t capacity = kBaseRtJournalDefaultCapacity;
    int level = 0;
    bool quiet = false;
};

// Never destroyed: libraries report from their own static destructors.
Journal& journal() {
    static Journal* j = new Journal;
    return *j;
}

void add(BaseRtRecord rec, const char* echo) {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mu);
    if (!j.quiet && echo) std::fputs(echo, stderr);
    if (j.capacity == 0) return;
    if (j.records.size() == j.capacity) j.records.pop_front();
    j.records.push_back(std::move(rec));
}

const char* orEmpty(const char* s) { return s ? s : ""; }

// Runs a report; one that cannot get its memory prints `echo` (when given)
// and is dropped.
template <class Report>
void Unfailing(Report report, const char* echo = nullptr) noexcept {
    try {
        report();
    } catch (const std::bad_alloc&) {
        if (echo) std::fputs(echo, stderr);
    }
}

}  // namespace

void BASERT_AbnormalOutput(const char* kind, const char* file, int line) {
    char echo[512];
    std::snprintf(echo, sizeof(echo), "[%s] %s:%d\n", orEmpty(kind), orEmpty(file), line);
    Unfailing([&] { add({BaseRtCall::Abnormal, orEmpty(kind), "", orEmpty(file), line, 0}, echo); }, echo);
}

void BASERT_NormalOutput(const char* text) {
    Unfailing([&] {
        std::string echo = std::string(orEmpty(text)) + "\n";
        add({BaseRtCall::Normal, "", orEmpty(text), "", 0, 0}, echo.c_str());
    });
}

void BASERT_NormalOutput(const char* text, const char* file, int line) {
    Unfailing([&] {
        std::string echo = std::string(orEmpty(text)) + " (" + orEmpty(file) + ":" + std::to_string(line) + ")\n";
        add({BaseRtCall::Normal, "", orEmpty(text), orEmpty(file), line, 0}, echo.c_str());
    });
}

int CLogWrapper::GetLevel() {
    int level = 0;
    Unfailing([&] {
        Journal& j = journal();
        std::lock_guard<std::mutex> lock(j.mu);
        level = j.level;
    });
    return level;
}

void CLogWrapper::Log(int level, const char* text, const char* path, const char* function, int line) {
    Unfailing([&] {
        std::string echo =
            "[log " + std::to_string(level) + "] " + orEmpty(function) + ": " + orEmpty(text) + "\n";
        add({BaseRtCall::Log, "", orEmpty(text), orEmpty(path), line, level, orEmpty(function)}, echo.c_str());
    });
}

std::vector<BaseRtRecord> BASERT_JournalRecords() {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mu);
    return std::vector<BaseRtRecord>(j.records.begin(), j.records.end());
}

void BASERT_JournalClear() {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mu);
    j.records.clear();
}

void BASERT_SetJournalCapacity(size_t capacity) {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mu);
    j.capacity = capacity;
    while (j.records.size() > capacity) j.records.pop_front();
}

void BASERT_SetLogLevel(int level) {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mu);
    j.level = level;
}

void BASERT_SetQuiet(bool quiet) {
    Journal& j = journal();
    std::lock_guard<std::mutex> lock(j.mu);
    j.quiet = quiet;
}

// Where an inconsistency is reported: the source file's text (no extension)
// and a line, as the runtime's ("ASSERT", file, line) report names them.
#ifndef WEXLOR_REPORT_SITE_H
#define WEXLOR_REPORT_SITE_H

#include "BaseRuntime.h"

struct ReportSite {
    const char* file;  // null: nothing is reported
    int line;

    void Report() const {
        if (file != nullptr) BASERT_AbnormalOutput("ASSERT", file, line);
    }
};

// A site that reports nothing.
constexpr ReportSite kNoReport{nullptr, 0};

#endif

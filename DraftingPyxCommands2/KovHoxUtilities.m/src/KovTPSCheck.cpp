// Formatting and reporting of the library's internal checks.
#include "KovTPSCheck.h"

#include <cstdio>

#include "KovSysLog.h"

namespace kovlib {

std::string FormatCheck(const char* kind, const char* detail, const char* file, int line) {
  // 287 characters at most, and the terminating zero.
  char text[288];
  std::snprintf(text, sizeof text, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n",
                kind ? kind : "", detail ? detail : "", file ? file : "", line);
  return text;
}

void ReportCheck(const char* kind, const char* detail, const char* file, int line) {
  std::string text = FormatCheck(kind, detail, file, line);
  if (KovDevelopmentStage()) {
    std::printf("%s", text.c_str());
    std::fflush(stdout);
    KovSysLogAbend(text.c_str());
  } else {
    KovSysLogError(text.c_str());
  }
}

}  // namespace kovlib

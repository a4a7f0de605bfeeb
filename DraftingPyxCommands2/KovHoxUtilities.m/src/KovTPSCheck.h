// The library's internal checks. A failed pointer or boolean check is reported with the text
// ">> ASSERTION FAILED <kind>: <detail> [File: <file>:<line>].<<", cut to 287 characters; in the
// host's development stage it is also printed and logged as fatal, otherwise logged as an error.
// A check never stops the library: the caller takes its failure path.
#pragma once

#include <string>

namespace kovlib {

// The report text, as the host's log receives it.
std::string FormatCheck(const char* kind, const char* detail, const char* file, int line);
void ReportCheck(const char* kind, const char* detail, const char* file, int line);

// True when the pointer is set; otherwise reports the failed check.
inline bool CheckPointer(const void* p, const char* detail, const char* file, int line) {
  if (p) return true;
  ReportCheck("ON POINTER ", detail, file, line);
  return false;
}
inline bool CheckBool(bool condition, const char* detail, const char* file, int line) {
  if (condition) return true;
  ReportCheck("BOOL IS FALSE", detail, file, line);
  return false;
}

}  // namespace kovlib

// KOV_CHECK_PTR(p): pointer check with the detail "NULL handler"; KOV_CHECK_PTR_D(p, detail) with
// another detail ("" for none). KOV_CHECK(b) / KOV_CHECK_D(b, detail): boolean checks.
#define KOV_CHECK_PTR(p) ::kovlib::CheckPointer((p), "NULL handler", __FILE_NAME__, __LINE__)
#define KOV_CHECK_PTR_D(p, detail) ::kovlib::CheckPointer((p), (detail), __FILE_NAME__, __LINE__)
#define KOV_CHECK(b) ::kovlib::CheckBool(static_cast<bool>(b), "", __FILE_NAME__, __LINE__)
#define KOV_CHECK_D(b, detail) \
  ::kovlib::CheckBool(static_cast<bool>(b), (detail), __FILE_NAME__, __LINE__)

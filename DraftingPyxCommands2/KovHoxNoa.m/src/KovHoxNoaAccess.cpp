// The NOA module's helpers: wide strings from the host, numbers from the designer.
#include "KovHoxNoaAccess.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kovlib {

namespace {

KovUnicodeString Take(wchar_t* wide) {
  KovUnicodeString text(wide);
  delete[] wide;
  return text;
}

}  // namespace

KovUnicodeString NoaType(KovITPSNoa* noa) {
  wchar_t* type = nullptr;
  if (!noa || FAILED(noa->GetType(&type))) {
    delete[] type;
    return KovUnicodeString();
  }
  return Take(type);
}

KovUnicodeString NoaText(KovITPSNoa* noa) {
  wchar_t* text = nullptr;
  if (!noa || FAILED(noa->GetText(&text))) {
    delete[] text;
    return KovUnicodeString();
  }
  return Take(text);
}

std::optional<double> ReadWholeFiniteNumber(const KovUnicodeString& text) {
  // The whole UTF-8 form: a NUL typed inside the text must not end it before what follows.
  const std::string narrow(text.ConvertToChar(), static_cast<std::size_t>(text.GetLengthInByte()));
  const char* begin = narrow.c_str();
  const char* const last = begin + narrow.size();
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(begin, &end);
  if (end == begin || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  while (end != last && (*end == ' ' || *end == '\t')) ++end;
  if (end != last) return std::nullopt;
  return value;
}

}  // namespace kovlib

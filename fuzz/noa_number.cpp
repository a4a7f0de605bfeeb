// Fuzzes the reading of the numbers a designer types into the NOA window's size and angle
// editors: whatever the bytes, a number is taken only when the whole text is one finite number
// with blanks around it (a NUL or anything after it refuses the text), and the value taken reads
// again from its own shortest form; a refused text changes nothing.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "KovHoxNoaAccess.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const KovUnicodeString text(bytes.data(), static_cast<int>(bytes.size()));
  const std::optional<double> value = kovlib::ReadWholeFiniteNumber(text);
  if (!value) return 0;
  if (!std::isfinite(*value)) std::abort();
  // What the conversion made of the bytes holds no NUL when the text was taken whole.
  const std::string narrow(text.ConvertToChar(), static_cast<std::size_t>(text.GetLengthInByte()));
  if (narrow.find('\0') != std::string::npos) std::abort();
  // Something typed after the number refuses the text.
  if (kovlib::ReadWholeFiniteNumber(text + KovUnicodeString("x"))) std::abort();
  char shortest[64];
  std::snprintf(shortest, sizeof shortest, "%.17g", *value);
  const std::optional<double> again = kovlib::ReadWholeFiniteNumber(KovUnicodeString(shortest));
  if (!again || std::memcmp(&*again, &*value, sizeof(double)) != 0) std::abort();
  return 0;
}

// Fuzzes the catalog store's reading of its file: whatever bytes the file holds, the read is all
// or nothing (a refused file gives no entry and names a line of the file), and what it accepts
// is written back to a text that reads again to the same entries and schema descriptions.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "KovCatalogStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  kovhost::catalog::Contents contents;
  int line = 0;
  std::string reason;
  if (!kovhost::catalog::Parse(text, contents, line, reason)) {
    if (!contents.entries.empty() || !contents.descriptions.empty() || reason.empty() || line < 1)
      std::abort();
    return 0;
  }
  const std::string written = kovhost::catalog::Format(contents);
  kovhost::catalog::Contents again;
  if (!kovhost::catalog::Parse(written, again, line, reason)) std::abort();
  if (kovhost::catalog::Format(again) != written) std::abort();
  // The entries-only reading agrees with the whole one.
  std::vector<kovhost::catalog::Entry> entries;
  if (!kovhost::catalog::Parse(written, entries, line, reason) ||
      entries.size() != again.entries.size())
    std::abort();
  return 0;
}

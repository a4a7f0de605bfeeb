// Fuzzes the hyperlink services' reading of a text file into a comment: whatever bytes the file
// holds, the read succeeds and gives exactly what the host's UTF-8 conversion makes of them (an
// empty file leaves the content as it was); a file over the cap is refused and changes nothing.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "KovPyxHyperlinkUIServices.h"

namespace {

// One file for the whole run, rewritten for each input and removed at its end. A plain buffer:
// the removal at exit must not outlive the file's name.
const char* FilePath() {
  static char name[] = "/tmp/kov-fuzz-text-XXXXXX";
  static const bool made = [] {
    int fd = ::mkstemp(name);
    if (fd < 0) std::abort();
    ::close(fd);
    std::atexit([] { ::unlink(name); });
    return true;
  }();
  (void)made;
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* path = FilePath();
  int fd = ::open(path, O_WRONLY | O_TRUNC);
  if (fd < 0) std::abort();
  for (std::size_t done = 0; done < size;) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);

  KovUnicodeString before("unchanged");
  KovUnicodeString content = before;
  long status = KovPyxHyperlinkUIServices::ReadTextFile(KovUnicodeString(path), content);
  if (size > static_cast<std::size_t>(KovPyxHyperlinkUIServices::kMaxTextFileBytes)) {
    if (status == 0 || !(content == before)) std::abort();
    return 0;
  }
  if (status != 0) std::abort();

  KovUnicodeString expected = before;
  if (size > 0) expected.BuildFromChar(reinterpret_cast<const char*>(data), static_cast<int>(size));
  if (!(content == expected)) std::abort();
  return 0;
}

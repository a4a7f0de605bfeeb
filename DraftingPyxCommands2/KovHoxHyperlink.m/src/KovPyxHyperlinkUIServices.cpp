// Opening hyperlink targets and reading text files. A failed check goes to the host's own
// assertion routine with this file and line, and the service answers 0x8000FFFF.
#include "KovPyxHyperlinkUIServices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "KovIPLMComponent.h"
#include "KovIPLMDmtDocument.h"
#include "KovIReqEntity.h"
#include "KovNuqTooltipItemDmtDoc.h"
#include "KovNuqTooltipItemPLMDoc.h"
#include "KovNuqTooltipItemRequirement.h"
#include "KovNuqTooltipItemURL.h"
#include "KovSysLog.h"

namespace {

constexpr long kFailed = static_cast<long>(E_UNEXPECTED);

// True when the condition holds; otherwise reports it where it failed.
#define KOV_SERVICE_CHECK(condition) \
  ((condition) ? true : (KovHostAssert(0, __FILE_NAME__, __LINE__), false))

// Makes the tooltip item that opens a PLM target (null when it could not be allocated); false
// when the hyperlink has no target that can be opened.
bool MakePLMItem(KovIPyxHyperlink* hyperlink, const KovUnicodeString& title,
                 KovNuqTooltipItem*& item) {
  KovBaseUnknown* raw = nullptr;
  hyperlink->GetPLMTarget(&raw);
  KovBaseUnknown_var target(raw);
  if (raw) raw->Release();
  if (!KOV_SERVICE_CHECK(target)) return false;

  KovIPLMDmtDocument_var document(target.Get());
  KovIPLMComponent_var component(target.Get());
  if (!KOV_SERVICE_CHECK(document || component)) return false;

  KovUnicodeString address;
  hyperlink->GetAddress(address);
  if (document) {
    item = new KovNuqTooltipItemDmtDoc(title, document, address, KovUnicodeString());
    return true;
  }
  void* requirement = nullptr;
  if (SUCCEEDED(component->QueryInterface(KovIReqEntity::ClassId(), &requirement)) && requirement) {
    static_cast<KovIReqEntity*>(requirement)->Release();
    item = new KovNuqTooltipItemRequirement(title, component, address, KovUnicodeString());
  } else {
    item = new KovNuqTooltipItemPLMDoc(title, component, address, KovUnicodeString());
  }
  return true;
}

}  // namespace

long KovPyxHyperlinkUIServices::OpenHyperlink(KovIPyxHyperlink* hyperlink) {
  if (!KOV_SERVICE_CHECK(hyperlink)) return kFailed;

  KovUnicodeString title, url;
  hyperlink->GetTitle(title);
  hyperlink->GetURL(url);
  KovNuqTooltipItem* item = nullptr;
  if (!hyperlink->IsPLMLink() && !url.IsNull()) {
    item = new KovNuqTooltipItemURL(title, url, KovUnicodeString(), true);
  } else if (!MakePLMItem(hyperlink, title, item)) {
    return kFailed;
  }
  if (!KOV_SERVICE_CHECK(item)) return kFailed;

  KovINuqTooltipItemLink_var link(static_cast<KovBaseUnknown*>(item));
  item->Release();
  if (!KOV_SERVICE_CHECK(link)) return kFailed;
  if (!link->IsLinkSelectable()) return 1;
  return link->OpenLink();
}

long KovPyxHyperlinkUIServices::ReadTextFile(const KovUnicodeString& path,
                                             KovUnicodeString& content) {
  const char* narrow = path.ConvertToChar();
  if (!KOV_SERVICE_CHECK(narrow && *narrow)) return kFailed;

  // Opened without waiting for a writer, and refused unless it is a regular file: a FIFO would
  // block the designer's session and a directory or device has no text to give.
  int fd = ::open(narrow, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  bool regular = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (regular) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* file = regular ? ::fdopen(fd, "r") : nullptr;
  if (!file && fd >= 0) ::close(fd);
  if (!KOV_SERVICE_CHECK(file)) return kFailed;

  // A file over the cap is refused before anything is allocated, and so is one that grew past it
  // while it was counted (the cap also keeps it inside one host string's INT_MAX bytes).
  static_assert(kMaxTextFileBytes <= INT_MAX);
  if (!KOV_SERVICE_CHECK(info.st_size <= kMaxTextFileBytes)) {
    std::fclose(file);
    return kFailed;
  }
  long count = 0;
  while (count <= kMaxTextFileBytes && std::getc(file) != EOF) ++count;
  if (!KOV_SERVICE_CHECK(count <= kMaxTextFileBytes)) {
    std::fclose(file);
    return kFailed;
  }
  if (count > 0) {
    char* bytes = static_cast<char*>(std::malloc(static_cast<std::size_t>(count)));
    if (!KOV_SERVICE_CHECK(bytes)) {
      std::fclose(file);
      return kFailed;
    }
    std::rewind(file);
    // The file may have changed since it was counted: only what was read now is content.
    std::size_t read = std::fread(bytes, 1, static_cast<std::size_t>(count), file);
    if (read > 0) content.BuildFromChar(bytes, static_cast<int>(read));
    std::free(bytes);
  }
  std::fclose(file);
  return 0;
}

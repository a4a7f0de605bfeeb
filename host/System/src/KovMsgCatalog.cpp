// Message texts are derived from their catalog, key and parameters; the only state is the set
// of catalogs made absent, kept behind a lock because catalogs are process-wide.
#include "KovMsgCatalog.h"

#include <mutex>
#include <set>
#include <string>

namespace {

struct AbsentCatalogs {
  std::mutex lock;
  std::set<std::string> names;
};

// Built on first use, so that strings made while libraries load may already ask for messages.
AbsentCatalogs& Absent() {
  static AbsentCatalogs absent;
  return absent;
}

}  // namespace

KovUnicodeString KovMsgCatalog::BuildMessage(const KovString& catalog, const KovString& key,
                                             const KovListValKovUnicodeString& parameters,
                                             const KovUnicodeString& defaultText) {
  if (!LoadMsgCatalog(catalog)) return defaultText;
  KovUnicodeString message(catalog + ":" + key);
  if (parameters.Size() == 0) return message;
  message += "[";
  for (int i = 1; i <= parameters.Size(); ++i) {
    if (i > 1) message += ",";
    message += parameters[i];
  }
  return message += "]";
}

bool KovMsgCatalog::LoadMsgCatalog(const KovString& catalog) {
  AbsentCatalogs& absent = Absent();
  std::lock_guard guard(absent.lock);
  return absent.names.count(catalog.CastToCharPtr()) == 0;
}

namespace kovhost {

void SetCatalogAvailable(const KovString& catalog, bool available) {
  AbsentCatalogs& absent = Absent();
  std::lock_guard guard(absent.lock);
  if (available) {
    absent.names.erase(catalog.CastToCharPtr());
  } else {
    absent.names.insert(catalog.CastToCharPtr());
  }
}

void ResetMessageCatalogs() {
  AbsentCatalogs& absent = Absent();
  std::lock_guard guard(absent.lock);
  absent.names.clear();
}

}  // namespace kovhost

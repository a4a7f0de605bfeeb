// Message texts are derived from their catalog, key and parameters; whether a catalog is there is
// the one thing a script may change.
#include "KovMsgCatalog.h"

#include <map>
#include <string>

#include "KovHostInstance.h"

// Message texts are put together here, with the texts set by SetMessageText kept per instance.
// BuildMessage first asks LoadMsgCatalog, then picks the given text or "Catalog:Key", and last
// appends the parameters.
KOV_HOST_STATICS_DEFINE(KovMsgCatalog)

namespace {
struct MessageTexts : kovhost::InstanceState {
  std::map<std::string, KovUnicodeString> texts;  // by "Catalog:Key"
};
}  // namespace

void kovhost::SetMessageText(const std::string& catalog, const std::string& key,
                             const KovUnicodeString& text) {
  if (HostInstance* instance = HostInstance::Current())
    instance->State<MessageTexts>().texts[catalog + ":" + key] = text;
}

KovUnicodeString KovMsgCatalog::BuildMessage(const KovString& catalog, const KovString& key,
                                             const KovListValKovUnicodeString& parameters,
                                             const KovUnicodeString& defaultText) {
  // An absent catalog wins over a text set for its key, and the default text gets no parameters.
  if (!LoadMsgCatalog(catalog)) return defaultText;
  KovUnicodeString message(catalog + ":" + key);
  if (kovhost::HostInstance* instance = kovhost::HostInstance::Current())
    if (auto* given = instance->FindState<MessageTexts>()) {
      auto it = given->texts.find(std::string(catalog.CastToCharPtr()) + ":" + key.CastToCharPtr());
      if (it != given->texts.end()) message = it->second;
    }
  // With parameters a and b, "Cat:Err" becomes "Cat:Err[a,b]", and a given text "Bad" becomes
  // "Bad[a,b]".
  if (parameters.Size() == 0) return message;
  message += "[";
  for (int i = 1; i <= parameters.Size(); ++i) {
    if (i > 1) message += ",";
    message += parameters[i];
  }
  return message += "]";
}

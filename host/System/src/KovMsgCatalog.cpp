// Message texts are derived from their catalog, key and parameters; whether a catalog is there is
// the one thing a script may change.
#include "KovMsgCatalog.h"

KOV_HOST_STATICS_DEFINE(KovMsgCatalog)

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

// Message catalogs: the texts the designer is shown, found by catalog name and key. The
// stand-in holds no message files; a message is a text made from its catalog, key and
// parameters, so what a command asked for can be read back from what it shows. A test may give a
// key the text a message file would hold (kovhost::SetMessageText), parameters then following it.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovListValKovUnicodeString.h"
#include "KovString.h"
#include "KovUnicodeString.h"

// LoadMsgCatalog answers whether the catalog can be loaded: every catalog is there, unless a
// script makes it absent ("KovMsgCatalog::LoadMsgCatalog" answering false).
#define KovMsgCatalog_STATICS(X, C) X(C, bool, LoadMsgCatalog, (const KovString&), true)

class KOVHOST_API KovMsgCatalog {
 public:
  KOV_HOST_STATICS(KovMsgCatalog)
  // "Catalog:Key" without parameters, "Catalog:Key[p1,p2]" with them, in their order. When
  // the catalog is absent (LoadMsgCatalog) the default text is answered instead (empty if none
  // is given).
  static KovUnicodeString BuildMessage(const KovString& catalog, const KovString& key,
                                       const KovListValKovUnicodeString& parameters = {},
                                       const KovUnicodeString& defaultText = {});
};

namespace kovhost {
// For tests: the text of a catalog's key in the open instance, in place of "Catalog:Key".
KOVHOST_API void SetMessageText(const std::string& catalog, const std::string& key,
                                const KovUnicodeString& text);
}  // namespace kovhost

// Message catalogs: the texts the designer is shown, found by catalog name and key. The
// stand-in holds no message files; a message is a text made from its catalog, key and
// parameters, so what a command asked for can be read back from what it shows.
#pragma once

#include "KovHostExport.h"
#include "KovListValKovUnicodeString.h"
#include "KovString.h"
#include "KovUnicodeString.h"

class KOVHOST_API KovMsgCatalog {
 public:
  // "Catalog:Key" without parameters, "Catalog:Key[p1,p2]" with them, in their order. When
  // the catalog is absent the default text is answered instead (empty if none is given).
  static KovUnicodeString BuildMessage(const KovString& catalog, const KovString& key,
                                       const KovListValKovUnicodeString& parameters = {},
                                       const KovUnicodeString& defaultText = {});

  // Whether the catalog can be loaded: true unless it was made absent.
  static bool LoadMsgCatalog(const KovString& catalog);
};

namespace kovhost {

// Makes a catalog absent (false) or present again (true). Catalogs are process-wide, like
// the message files they stand for; whoever makes one absent restores it.
KOVHOST_API void SetCatalogAvailable(const KovString& catalog, bool available);
// Every catalog present again.
KOVHOST_API void ResetMessageCatalogs();

}  // namespace kovhost

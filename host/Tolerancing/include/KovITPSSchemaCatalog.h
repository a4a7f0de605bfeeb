// The catalog of tolerancing schemas: the object that names it (KovIAlias), a new description of
// a linkable object (the schema), and the commit that writes the catalog's file whole.
#pragma once

#include "KovHostInterface.h"

class KovILinkableObject;
class PLMICLGDescription;

#define KovITPSSchemaCatalog_OPS(X)                                          \
  X(HRESULT, GetCatalogObject, (KovBaseUnknown**))                           \
  X(HRESULT, CreateDescription, (PLMICLGDescription**, KovILinkableObject*)) \
  X(HRESULT, Commit, ())
KOV_HOST_INTERFACE(KovITPSSchemaCatalog, KovBaseUnknown)

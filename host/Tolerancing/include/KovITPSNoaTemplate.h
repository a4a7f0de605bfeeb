// What a NOA reference offers to catalogs and instances: whether its instances may edit their
// comments, and what a catalog records of it (its kind: 1 when it is described by a ditto, and
// the object that describes it).
#pragma once

#include "KovHostInterface.h"

#define KovITPSNoaTemplate_OPS(X)             \
  X(HRESULT, GetInstCommentsEditable, (int&)) \
  X(HRESULT, SetInstCommentsEditable, (int))
KOV_HOST_INTERFACE(KovITPSNoaTemplate, KovBaseUnknown)

#define KovITPSNoaCatalogData_OPS(X) \
  X(HRESULT, GetKind, (int&))        \
  X(HRESULT, GetObject, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovITPSNoaCatalogData, KovBaseUnknown)

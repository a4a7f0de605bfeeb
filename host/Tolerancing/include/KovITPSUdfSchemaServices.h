// The tolerancing-schema services (host component "KovETPSUdfSchemaServices"): the user-feature
// instance owning an element, the identifier stamped on its faces, re-rooting, instantiation of a
// schema on an instance, and the catalog of schemas. Statuses are tested before out-arguments.
#pragma once

#include "KovHostInterface.h"
#include "KovIMfGeometryAccess.h"
#include "KovISpecObject.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovTPSLists.h"
#include "KovUnicodeString.h"

// Declares one host interface as a table of operations that a macro turns into the interface.
// Calls chain through their arguments: a reference element leads to its user-feature instance,
// which schema instantiation then takes together with an annotation set, and the catalog that one
// operation hands out is what the description search is given.
class KovIRGE;
class KovIPyxSet;
class KovITPSReferenceFrame;
class KovITPSSchemaCatalog;
class KovOmbLifeCycleRootsBag;

// Each row is X(return type, name, (parameters)), with an optional fourth value as in
// CreateSchema. The parentheses around the parameters keep their commas from splitting the macro
// argument. Every row but the last needs its trailing backslash, and a // comment inside the table
// would swallow the rows after it, since lines are joined before comments are removed.
#define KovITPSUdfSchemaServices_OPS(X)                                                     \
  X(HRESULT, GetUdfInstance, (KovIRGE*, KovISpecObject_var&))                               \
  X(HRESULT, GetIdentifier,                                                                 \
    (const KovIMfGeometryAccess_var&, KovUnicodeString**, KovBaseUnknown*))                 \
  X(HRESULT, GetRerootReferenceFrame, (KovIPyxSet*, KovBaseUnknown**))                      \
  X(HRESULT, GetFaces, (const KovIMfGeometryAccess_var&, KovIUnknownList**, int))           \
  X(HRESULT, InstantiateSchema,                                                             \
    (KovIPyxSet*, const KovISpecObject_var&, KovBaseUnknown*, KovITPSReferenceFrame*, bool, \
     KovITPSList**))                                                                        \
  X(HRESULT, GetUdfInstanceAndContext, (KovIRGE*, KovBaseUnknown**, KovISpecObject_var&))   \
  X(HRESULT, GetSchemaCatalog, (KovITPSSchemaCatalog**, KovOmbLifeCycleRootsBag*, int))     \
  X(HRESULT, FindSchemaDescriptions,                                                        \
    (KovITPSSchemaCatalog*, const KovUnicodeString&, KovListValKovBaseUnknown_var&))        \
  X(HRESULT, CreateSchema,                                                                  \
    (KovIPyxSet*, int&, KovUnicodeString&, KovUnicodeString**, KovBaseUnknown**), E_FAIL)
// The identifier is given explicitly here; code that asks for the interface by these bytes finds
// it only while they stay unchanged.
KOV_HOST_INTERFACE_IID(KovITPSUdfSchemaServices, KovBaseUnknown,
                       KOV_IID(0xD8127B8E, 0x9CE1, 0x401C, 0x88, 0x75, 0xEA, 0x36, 0xCE, 0xD5, 0xBC,
                               0x2B))

// The connection engine's navigation of the annotation model: a plain object, made and destroyed
// by its user. The relations it answers:
// - the parent TTRS of a TTRS are the TTRS it is a component of (mode 0), or those and all their
//   own parents, nearest first (mode 1);
// - the TTRS that represent a TTRS are those given as its representations (mode bit 0), and with
//   bit 1 theirs too (3: all of them);
// - the TTRS that point to an RGE are those it is a component of;
// - the annotations that use a TTRS are those whose surfaces include it (impact by geometry, 1);
// - an annotation referencing a datum of the list (its "datum-references") is impacted by
//   reference (2), or by material condition (3) when that datum is also in its
//   "material-condition";
// - the objects referencing an element are the TTRS it is a component of and the annotations
//   whose surfaces include it, those answering the interface asked for.
// Lists are appended to, each TTRS or annotation once: one already in the list is not added again.
// SearchImpactedTTRSOrRGE answers the element of a list whose object or node is the key, or null.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovIID.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovTPSImpactedAnnotation.h"
#include "KovTPSImpactedTTRSAndRGE.h"

class KovIRGE;
class KovITTRS;
class KovITTRSList;

#define KovTPSConnectionUtility_METHODS(X, C)                                                      \
  X(C, PLAIN, HRESULT, AddTTRS, (KovITTRSList*, KovITTRS*))                                        \
  X(C, PLAIN, HRESULT, RetrieveRepresentingTTRS, (KovITTRS*, int, KovITTRSList*))                  \
  X(C, PLAIN, HRESULT, RetrieveParentTTRS, (KovITTRS*, int, KovITTRSList*))                        \
  X(C, PLAIN, HRESULT, GetPointingTTRS, (KovIRGE*, KovITTRSList*))                                 \
  X(C, PLAIN, HRESULT, GetAnnotationsPointingTTRS, (KovITTRS*, KovTPSImpactedAnnotationList&))     \
  X(C, PLAIN, HRESULT, GetImpactedAnnotationsByMaterialCondition, (KovTPSImpactedAnnotationList&)) \
  X(C, PLAIN, HRESULT, GetImpactedAnnotationsByReference, (KovTPSImpactedAnnotationList&))         \
  X(C, PLAIN, KovTPSImpactedTTRSAndRGE*, SearchImpactedTTRSOrRGE,                                  \
    (const KovTPSImpactedTTRSAndRGEList&, KovBaseUnknown*))                                        \
  X(C, PLAIN, HRESULT, GetReferencingObjects,                                                      \
    (KovBaseUnknown*, const IID&, KovListValKovBaseUnknown_var&))

class KOVHOST_API KovTPSConnectionUtility {
 public:
  KOV_HOST_METHODS(KovTPSConnectionUtility)
  KovTPSConnectionUtility() = default;
  virtual ~KovTPSConnectionUtility() = default;
};

// The stateless helpers of the connection management command: what counts as a broken link, the
// broken RGEs of an annotation or a TTRS, the TTRS of an annotation, and the TTRS the command
// works on instead of an annotation's own in two special cases. Every failure is an internal
// check and E_UNEXPECTED; S_FALSE means that the case does not apply, never a failure.
#pragma once

#include "KovIRGE.h"
#include "KovITTRS.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovVar.h"

class KovTPSConnectionMgtServices {
 public:
  // Appends the object's broken RGEs (the object is an annotation or a TTRS) to the 1-based list,
  // in the order the TTRS services list them. S_OK when the list holds an element afterwards
  // (whoever put it there), S_FALSE when it is empty.
  static HRESULT GetRGEsWithBrokenLink(const KovBaseUnknown_var& object,
                                       KovListValKovBaseUnknown_var& rges);
  // S_OK when the object has a broken RGE, S_FALSE when not.
  static HRESULT HasBrokenLinks(const KovBaseUnknown_var& object);
  // 1 when the RGE reaches no geometry, 0 when it does (the geometry is given back); a failing
  // fallback query counts as broken.
  static HRESULT IsRGELinkBroken(const KovIRGE_var& rge, KovBaseUnknown_var& geometry);
  // The annotation's first TTRS (only that one is ever searched).
  static HRESULT GetTTRSOfTPS(const KovBaseUnknown_var& annotation, KovITTRS_var& ttrs);
  // For the two kinds whose TTRS is a component of a larger one: that parent TTRS (S_OK);
  // otherwise S_FALSE and the TTRS untouched.
  static HRESULT GetRelatedTTRS(const KovBaseUnknown_var& annotation, KovITTRS_var& ttrs);
  // For a dimension of type 3 between constructed geometries: its own TTRS (S_OK); otherwise
  // S_FALSE and the TTRS untouched.
  static HRESULT GetDimensionTTRS(const KovBaseUnknown_var& annotation, KovITTRS_var& ttrs);
};

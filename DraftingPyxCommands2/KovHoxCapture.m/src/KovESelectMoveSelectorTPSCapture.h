// What the 3D compass moves when the designer picks a capture with it: the capture itself. A
// code extension of captures, made through the host's BOA creation.
#pragma once

#include "KovISelectMoveSelector.h"

class KovESelectMoveSelectorTPSCapture : public KovISelectMoveSelector {
  KOV_DECLARE_CLASS(KovESelectMoveSelectorTPSCapture)
 public:
  KovESelectMoveSelectorTPSCapture();
  ~KovESelectMoveSelectorTPSCapture() override;

  // The leaf of the path, as the path holds it: the answer is borrowed (no reference added).
  // E_FAIL for a null argument or an empty path, which leaves null in `object`.
  HRESULT GetObjectToMove(KovPathElement* path, KovBaseUnknown** object) override;
};

// The BOA creator the registration installs.
KovBaseUnknown* CreateBOAKovISelectMoveSelectorKovESelectMoveSelectorTPSCapture(
    KovBaseUnknown* object);

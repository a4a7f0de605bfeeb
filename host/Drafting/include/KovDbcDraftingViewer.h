// A viewer that shows drafting handles in its own 2D frame: it converts handle positions and
// transformations between that frame and the handle's plane. In the stand-in the frame is the
// handle's plane itself, so every conversion keeps its values; what matters is that it is asked.
#pragma once

#include "Kov3DViewer.h"
#include "KovIDbcHandleConvertTransfo.h"

#ifdef KOVHOST_HOST_SIDE
#include "KovHostDispatch.h"

class KOVHOST_API KovDbcDraftingViewer : public Kov3DViewer,
                                         public kovhost::Host<KovIDbcHandleConvertTransfo> {
  KOV_DECLARE_CLASS(KovDbcDraftingViewer)
 public:
  KovDbcDraftingViewer();
  ~KovDbcDraftingViewer() override;

 protected:
  HRESULT Host_ConvertTransformation(KovMathTransformation&, KovBaseUnknown*) override;
  HRESULT Host_StartHandleConversion(KovBaseUnknown*) override;
  HRESULT Host_ConvertPoint2D(KovBaseUnknown*, KovMathPoint2D&, int) override;
  HRESULT Host_ConvertPosition(KovBaseUnknown*, KovMathPoint&) override;
};
#endif

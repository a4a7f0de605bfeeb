// The drafting viewer: conversions between its frame and a handle's plane.
#include "KovDbcDraftingViewer.h"

// Answers conversion requests without changing their values: the transformation, point or position
// passed in keeps what the caller put there, so viewer coordinates and the handle's plane
// coordinates count as the same. The calls made for a handle refuse a null one with E_INVALIDARG.
KOV_IMPLEMENT_CLASS(KovDbcDraftingViewer, Kov3DViewer)

KovDbcDraftingViewer::KovDbcDraftingViewer() = default;
KovDbcDraftingViewer::~KovDbcDraftingViewer() = default;

HRESULT KovDbcDraftingViewer::Host_ConvertTransformation(KovMathTransformation&, KovBaseUnknown*) {
  return S_OK;
}
HRESULT KovDbcDraftingViewer::Host_StartHandleConversion(KovBaseUnknown* handle) {
  return handle ? S_OK : E_INVALIDARG;
}
HRESULT KovDbcDraftingViewer::Host_ConvertPoint2D(KovBaseUnknown* handle, KovMathPoint2D&, int) {
  return handle ? S_OK : E_INVALIDARG;
}
HRESULT KovDbcDraftingViewer::Host_ConvertPosition(KovBaseUnknown* handle, KovMathPoint&) {
  return handle ? S_OK : E_INVALIDARG;
}

// The list creators of the annotation model: an empty list, or a copy sharing the items.
#include "KovTPSLists.h"

#include "KovITPS.h"
#include "KovITPSCapture.h"
#include "KovITPSView.h"
#include "KovITTRS.h"
#include "KovObjectList.h"

namespace {
template <class List, class ListI>
HRESULT Create(ListI* from, ListI** list) {
  if (!list) return E_INVALIDARG;
  auto* made = new List();
  *list = made;
  if (!made) return E_OUTOFMEMORY;
  if (auto* source = dynamic_cast<List*>(kovhost::AsObject(from)))
    for (const auto& item : source->Items()) made->Append(item.Get());
  return S_OK;
}
}  // namespace

HRESULT KovCreateKovITPSList(KovITPSList* from, KovITPSList** list) { return Create<kovhost::TPSList>(from, list); }
HRESULT KovCreateKovITTRSList(KovITTRSList* from, KovITTRSList** list) { return Create<kovhost::TTRSList>(from, list); }
HRESULT KovCreateKovITPSViewList(KovITPSViewList* from, KovITPSViewList** list) {
  return Create<kovhost::ViewList>(from, list);
}
HRESULT KovCreateKovITPSCaptureList(KovITPSCaptureList* from, KovITPSCaptureList** list) {
  return Create<kovhost::CaptureList>(from, list);
}
HRESULT KovCreateKovIUnknownList(KovIUnknownList* from, KovIUnknownList** list) {
  return Create<kovhost::UnknownList>(from, list);
}

// The list constructors of the annotation model: an empty list, or a copy sharing the items.
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSCapture.h"
#include "KovITPSView.h"
#include "KovITTRS.h"
#include "KovObjectList.h"

namespace {
// Gives each list kind of the annotation model the same constructor: Create makes a list of the
// concrete class and, given a source, appends its items in order, so the two lists hold the same
// objects. An item the source cannot give is passed over, which leaves the copy shorter; a null
// source gives an empty list.
template <class List, class ListI>
HRESULT Create(ListI* from, ListI** list) {
  kovhost::CallScope scope;
  if (!list) return E_INVALIDARG;
  auto* made = new List();
  if (!made) return E_OUTOFMEMORY;
  if (from) {
    int count = 0;
    from->GetCount(&count);
    for (int i = 0; i < count; ++i) {
      decltype(made->Items().front().Get()) item = nullptr;
      if (SUCCEEDED(from->GetItem(i, &item))) {
        made->Append(item);
        // GetItem handed out a reference of its own; it is dropped once the list has the item.
        if (item) item->Release();
      }
    }
  }
  *list = made;
  return S_OK;
}
}  // namespace

HRESULT KovCreateKovITPSList(KovITPSList* from, KovITPSList** list) {
  return Create<kovhost::TPSList>(from, list);
}
HRESULT KovCreateKovITTRSList(KovITTRSList* from, KovITTRSList** list) {
  return Create<kovhost::TTRSList>(from, list);
}
HRESULT KovCreateKovITPSViewList(KovITPSViewList* from, KovITPSViewList** list) {
  return Create<kovhost::ViewList>(from, list);
}
HRESULT KovCreateKovITPSCaptureList(KovITPSCaptureList* from, KovITPSCaptureList** list) {
  return Create<kovhost::CaptureList>(from, list);
}
HRESULT KovCreateKovIPyxCaptureList(KovIPyxCaptureList* from, KovIPyxCaptureList** list) {
  return Create<kovhost::PyxCaptureList>(from, list);
}
HRESULT KovCreateKovIUnknownList(KovIUnknownList* from, KovIUnknownList** list) {
  return Create<kovhost::UnknownList>(from, list);
}

// The view and capture creation toolboxes: views added to a set, a capture for a new view when the
// set works with captures, activation of a view from its path, and the captures showing a view.
#include "KovZuhViewCreationToolbox.h"

#include "KovAnnotationSet.h"
#include "KovCapture.h"
#include "KovHostInterface.h"
#include "KovObjectList.h"
#include "KovPathElement.h"
#include "KovView.h"

namespace kovhost {

View* CreateSetView(AnnotationSet* set, const KovMathPlane& plane, int viewType) {
  if (!set) return nullptr;
  auto* view = new View("View." + std::to_string(set->GetViews().size() + 1), plane, viewType);
  if (!view) return nullptr;
  set->AddChild(view);
  view->Release();
  return view;
}

}  // namespace kovhost

namespace {

kovhost::AnnotationSet* SetOfView(kovhost::View* view) {
  return view ? dynamic_cast<kovhost::AnnotationSet*>(view->Owner()) : nullptr;
}

}  // namespace

HRESULT KovZuhViewCreationToolbox::CreateCaptureIfNeeded(KovFrmEditor* editor, int viewType, KovITPSView* view) {
  kovhost::HostCall call(nullptr, "KovZuhViewCreationToolbox", "CreateCaptureIfNeeded", editor ? "editor" : "null",
                         viewType, view);
  if (call.Answer()) return call.Return<HRESULT>();
  auto* v = dynamic_cast<kovhost::View*>(kovhost::AsObject(view));
  kovhost::AnnotationSet* set = SetOfView(v);
  if (!set) return E_INVALIDARG;
  std::vector<kovhost::Capture*> captures = kovhost::CapturesOf(set);
  if (captures.empty()) return S_FALSE;
  for (kovhost::Capture* capture : captures)
    if (capture->Shows(v->Name())) return S_FALSE;
  kovhost::AddCapture(set, "Capture." + std::to_string(captures.size() + 1), {v->Name()}, true);
  return S_OK;
}

HRESULT KovZuhViewCreationToolbox::ActivateView(KovPathElement* viewPath) {
  kovhost::HostCall call(nullptr, "KovZuhViewCreationToolbox", "ActivateView", viewPath);
  if (call.Answer()) return call.Return<HRESULT>();
  auto* view = viewPath ? dynamic_cast<kovhost::View*>(viewPath->GetLeaf()) : nullptr;
  kovhost::AnnotationSet* set = SetOfView(view);
  if (!set) return E_INVALIDARG;
  set->SetActiveView(view);
  return S_OK;
}

HRESULT KovZuhViewCreationToolbox::CreateView(KovIPyxSet* set, const KovMathPlane& plane, int viewType,
                                              KovITPSView** view) {
  kovhost::HostCall call(nullptr, "KovZuhViewCreationToolbox", "CreateView", set, plane, viewType, "&");
  if (view) *view = nullptr;
  if (call.Answer()) return call.Return<HRESULT>();
  kovhost::View* made = kovhost::CreateSetView(dynamic_cast<kovhost::AnnotationSet*>(kovhost::AsObject(set)), plane,
                                               viewType);
  if (!made) return E_FAIL;
  if (view) {
    *view = made;
    made->AddRef();
  }
  return S_OK;
}

HRESULT KovZuhCaptureCreationToolbox::GetCapturesFromView(KovITPSView* view, KovITPSCaptureList** captures) {
  kovhost::HostCall call(nullptr, "KovZuhCaptureCreationToolbox", "GetCapturesFromView", view, "&");
  if (!captures) return E_INVALIDARG;
  *captures = nullptr;
  if (call.Answer()) return call.Return<HRESULT>();
  auto* v = dynamic_cast<kovhost::View*>(kovhost::AsObject(view));
  kovhost::AnnotationSet* set = SetOfView(v);
  if (!set) return E_INVALIDARG;
  auto* list = new kovhost::CaptureList();
  if (!list) return E_OUTOFMEMORY;
  for (kovhost::Capture* capture : kovhost::CapturesOf(set))
    if (capture->Shows(v->Name())) list->Append(capture);
  *captures = list;
  return S_OK;
}

// The view and capture creation toolboxes: views added to a set, a capture for a new view when the
// set works with captures, activation of a view from its path, the captures showing a view, and
// the editor's annotation set.
#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovCapture.h"
#include "KovFrmEditor.h"
#include "KovHostInterface.h"
#include "KovITPSViewTextCreation.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovPathElement.h"
#include "KovProduct.h"
#include "KovTTRS.h"
#include "KovView.h"
#include "KovZuhEditorToolbox.h"
#include "KovZuhViewCreationToolbox.h"

namespace kovhost {

// Creates views and captures in an annotation set, activates views and finds the captures that
// show one. The set is reached in two ways: from a view through its owner, or from an editor
// through its context, where the first child that is a set is taken. Captures are matched to views
// by name, so a view must be named and in its set before it is looked up. CreateSetView drops its
// creation reference once the set holds the view and returns a borrowed pointer; a caller that
// passes it on must add a reference.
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

// The context of the editor's annotation set: its UI-active object (a product instance stands for
// its reference), else the model's root.
kovhost::ModelObject* EditorContext(KovFrmEditor* editor) {
  kovhost::ModelObject* found = nullptr;
  if (editor && editor->GetUIActiveObject().GetSize() > 0)
    found = dynamic_cast<kovhost::ModelObject*>(editor->GetUIActiveObject().GetLeaf());
  if (auto* instance = dynamic_cast<kovhost::ProductInstance*>(found))
    found = instance->GetReference();
  // Also reached when the active object is not a model object. The current model is asked for only
  // when a host instance exists; otherwise the context stays null.
  if (!found && kovhost::HostInstance::Current()) found = kovhost::Model::Current().Root();
  return found;
}

// Looks at direct children only, so a set further down the tree is not found.
kovhost::AnnotationSet* EditorSet(KovFrmEditor* editor) {
  kovhost::ModelObject* context = EditorContext(editor);
  if (!context) return nullptr;
  for (kovhost::ModelObject* child : context->Children())
    if (auto* set = dynamic_cast<kovhost::AnnotationSet*>(child)) return set;
  return nullptr;
}

// Takes only a direct owner and answers null for a null view, so callers can check the view and
// its set with one test.
kovhost::AnnotationSet* SetOfView(kovhost::View* view) {
  return view ? dynamic_cast<kovhost::AnnotationSet*>(view->Owner()) : nullptr;
}

}  // namespace

KOV_HOST_STATICS_DEFINE(KovZuhViewCreationToolbox)
KOV_HOST_STATICS_DEFINE(KovZuhCaptureCreationToolbox)
KOV_HOST_STATICS_DEFINE(KovZuhEditorToolbox)

HRESULT KovZuhViewCreationToolbox::Host_CreateCaptureIfNeeded(KovFrmEditor*, int,
                                                              KovITPSView* view) {
  auto* v = dynamic_cast<kovhost::View*>(kovhost::AsObject(view));
  kovhost::AnnotationSet* set = SetOfView(v);
  if (!set) return E_INVALIDARG;
  std::vector<kovhost::Capture*> captures = kovhost::CapturesOf(set);
  // A set with no captures does not work with them, so none is started here. S_FALSE tells the
  // caller that nothing was made, as it does when a capture already shows the view.
  if (captures.empty()) return S_FALSE;
  for (kovhost::Capture* capture : captures)
    if (capture->Shows(v->Name())) return S_FALSE;
  kovhost::AddCapture(set, "Capture." + std::to_string(captures.size() + 1), {v->Name()}, true);
  return S_OK;
}

// The view is the deepest one of the path: a path picked on an annotation ends below its view.
HRESULT KovZuhViewCreationToolbox::Host_ActivateView(KovPathElement* viewPath) {
  kovhost::View* view = nullptr;
  // A null path starts at -1 and skips the loop, which ends in E_INVALIDARG below. For a path of
  // set, view and annotation, index 2 fails the cast and index 1 gives the view.
  for (int i = viewPath ? viewPath->GetSize() - 1 : -1; i >= 0 && !view; --i)
    view = dynamic_cast<kovhost::View*>((*viewPath)[i]);
  kovhost::AnnotationSet* set = SetOfView(view);
  if (!set) return E_INVALIDARG;
  set->SetActiveView(view);
  return S_OK;
}

HRESULT KovZuhViewCreationToolbox::Host_CreateView(KovIPyxSet* set, const KovMathPlane& plane,
                                                   int viewType, KovITPSView** view) {
  if (view) *view = nullptr;
  kovhost::View* made = kovhost::CreateSetView(
      dynamic_cast<kovhost::AnnotationSet*>(kovhost::AsObject(set)), plane, viewType);
  if (!made) return E_FAIL;
  if (view) {
    *view = made;
    // CreateSetView returns a pointer held by the set, so the caller's reference is added here.
    made->AddRef();
  }
  return S_OK;
}

HRESULT KovZuhCaptureCreationToolbox::Host_GetCapturesFromView(KovITPSView* view,
                                                               KovITPSCaptureList** captures) {
  if (!captures) return E_INVALIDARG;
  *captures = nullptr;
  auto* v = dynamic_cast<kovhost::View*>(kovhost::AsObject(view));
  kovhost::AnnotationSet* set = SetOfView(v);
  if (!set) return E_INVALIDARG;
  auto* list = new kovhost::CaptureList();
  if (!list) return E_OUTOFMEMORY;
  // When no capture shows the view, the caller gets an empty list and S_OK.
  for (kovhost::Capture* capture : kovhost::CapturesOf(set))
    if (capture->Shows(v->Name())) list->Append(capture);
  *captures = list;
  return S_OK;
}

HRESULT KovZuhCaptureCreationToolbox::Host_CreateCaptureInCurrentShape(
    KovFrmEditor* editor, KovIPyxCapture_var& capture) {
  capture = nullptr;
  kovhost::AnnotationSet* set = EditorSet(editor);
  if (!set) return E_FAIL;
  // Takes the first free number: with Capture.1 and Capture.3 in the set, the new one is
  // Capture.2.
  int n = 1;
  while (set->FindChild("Capture." + std::to_string(n))) ++n;
  kovhost::View* active = set->GetActiveView();
  std::vector<std::string> views, annotations;
  // Without an active view the capture is still made, with empty lists of views and annotations.
  if (active) {
    views.push_back(active->Name());
    for (kovhost::ModelObject* child : active->Children())
      if (dynamic_cast<kovhost::Annotation*>(child)) annotations.push_back(child->Name());
  }
  kovhost::Capture* made = kovhost::AddCapture(set, "Capture." + std::to_string(n), views, false);
  if (!made) return E_OUTOFMEMORY;
  made->SetShown(kovhost::keys::Components, annotations);
  capture = static_cast<KovIPyxCapture*>(made);
  return S_OK;
}

HRESULT KovZuhCaptureCreationToolbox::Host_UpdateCapture(KovIPyxCapture* capture) {
  return capture ? S_OK : E_INVALIDARG;
}

HRESULT KovZuhViewCreationToolbox::Host_CreateView(KovFrmEditor* editor, const KovMathPlane& plane,
                                                   int creationType, int, KovITTRSList* reference,
                                                   KovITPSView_var& view) {
  view = nullptr;
  struct Kind {
    int creation;
    int stored;
    const char* name;
  };
  // Pairs the creation code passed by callers with the stored view type and the start of the name.
  // A code outside the table is refused before the editor is looked at.
  static const Kind kinds[] = {{7, kovhost::View::Front, "Front View."},
                               {8, kovhost::View::Section, "Section View."},
                               {9, kovhost::View::SectionCut, "Section Cut."},
                               {6, kovhost::View::Axonometric, "Axonometric View."}};
  const Kind* kind = nullptr;
  for (const Kind& k : kinds)
    if (k.creation == creationType) kind = &k;
  if (!kind) return E_INVALIDARG;
  kovhost::AnnotationSet* set = EditorSet(editor ? editor : KovFrmEditor::GetCurrentEditor());
  if (!set) return E_FAIL;
  // Numbers run per type: in a set with two section views and one front view, the next section
  // view is "Section View.3".
  int sameType = 0;
  for (kovhost::View* v : set->GetViews())
    if (v->GetViewType() == kind->stored) ++sameType;
  KovVar<kovhost::View> made;
  // The KovVar takes over the creation reference and keeps the view alive to the end of the
  // method, beside the reference handed to the caller.
  made.Attach(new kovhost::View(kind->name + std::to_string(sameType + 1), plane, kind->stored));
  if (!made) return E_OUTOFMEMORY;
  // Set before the view joins the set. A list that is absent or of another class leaves the view
  // without a reference and does not fail the creation.
  if (auto* list = dynamic_cast<kovhost::TTRSList*>(kovhost::AsObject(reference))) {
    std::vector<KovVar<kovhost::TTRS>> items;
    for (const KovVar<KovITTRS>& item : list->Items())
      if (auto* ttrs = dynamic_cast<kovhost::TTRS*>(kovhost::AsObject(item.Get())))
        items.emplace_back(ttrs);
    made->SetReference(items);
  }
  set->AddChild(made.Get());
  view = static_cast<KovITPSView*>(made.Get());
  // A new view gets its text from the view's own text extension, when it has one.
  KovVar<KovITPSViewTextCreation> texts;
  made->QueryInterface(IID_KovITPSViewTextCreation, reinterpret_cast<void**>(texts.Out()));
  if (texts) {
    // The scope object lives just for the call that follows. The result of that call is not looked
    // at, so the view is returned with S_OK whatever becomes of its text.
    kovhost::IntoLibrary into;
    texts->CreateViewText(1, 0);
  }
  return S_OK;
}

// Looks for an existing set first, and sets created to 1 only when a new one was made. The new set
// goes under the same context that EditorSet searches, so the next call with that context finds it
// instead of making another.
HRESULT KovZuhEditorToolbox::Host_RetrieveOrCreateSet(KovFrmEditor* editor, KovIPyxSet_var& set,
                                                      unsigned char* created) {
  set = nullptr;
  if (created) *created = 0;
  if (kovhost::AnnotationSet* found = EditorSet(editor)) {
    set = static_cast<KovIPyxSet*>(found);
    return S_OK;
  }
  kovhost::ModelObject* context = EditorContext(editor);
  if (!context) return E_FAIL;
  KovVar<kovhost::AnnotationSet> made;
  made.Attach(new kovhost::AnnotationSet("Annotation Set.1"));
  if (!made) return E_OUTOFMEMORY;
  context->AddChild(made.Get());
  set = static_cast<KovIPyxSet*>(made.Get());
  if (created) *created = 1;
  return S_OK;
}

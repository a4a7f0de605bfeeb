// The copy-and-paste actor: what it copies are annotations reached by the selected paths; what it
// pastes are their copies in the working set of the editor's context, on the geometry selected
// for them. Pasted copies are model changes of the running command, undone with it.
#include "KovCCP_Actor.h"

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovBuildPathByOwner.h"
#include "KovFrmEditor.h"
#include "KovHostDispatch.h"
#include "KovModel.h"
#include "KovPathElement.h"
#include "KovPresentation.h"
#include "KovSO.h"
#include "KovTPSServices.h"
#include "KovView.h"

// Runs copy and paste as steps over shared state: SetCCPType chooses the direction, Init takes the
// editor, ReadCSO snapshots its selection, then the Can and do steps work on that. The copied list
// outlives Init, so one actor can copy, be switched to paste and started again. UpgradeCSO comes
// after Paste and selects what it made.
KOV_IMPLEMENT_CLASS(KovCCP_Actor, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovCCP_Actor)

namespace {

// The annotation a path leads to: its element nearest the leaf that is one.
kovhost::Annotation* AnnotationOf(KovBaseUnknown* element) {
  auto* path = dynamic_cast<KovPathElement*>(element);
  if (!path) return nullptr;
  // Walks from the leaf up, so picking a part of an annotation, such as its leader, still leads to
  // the annotation that owns it.
  for (int i = path->GetSize() - 1; i >= 0; --i)
    if (auto* annotation = dynamic_cast<kovhost::Annotation*>((*path)[i])) return annotation;
  return nullptr;
}

// A null editor gives a null set, which TargetView passes on as a null view, so callers test the
// view alone.
kovhost::AnnotationSet* TargetSet(KovFrmEditor* editor) {
  return editor ? kovhost::WorkingSetOf(kovhost::EditorContextObject(editor), false) : nullptr;
}

// Prefers the active view and falls back on the set's first; null means there is nowhere to paste.
kovhost::View* TargetView(kovhost::AnnotationSet* set) {
  if (!set) return nullptr;
  if (kovhost::View* active = set->GetActiveView()) return active;
  std::vector<kovhost::View*> views = set->GetViews();
  return views.empty() ? nullptr : views.front();
}

}  // namespace

KovCCP_Actor::KovCCP_Actor(int clipboardType, KovFrmEditor* editor)
    : _clipboardType(clipboardType), _given(editor) {
  kovhost::JournalConstruction(this, "KovCCP_Actor", clipboardType, editor);
}

KovCCP_Actor::~KovCCP_Actor() = default;

// Every step's body does its work, then answers what a script says, else its own answer.

HRESULT KovCCP_Actor::Host_SetCCPType(int type) {
  return kovhost::ScriptedOr(SwitchTo(type));
}
HRESULT KovCCP_Actor::Host_Init() {
  return kovhost::ScriptedOr(TakeEditor());
}
HRESULT KovCCP_Actor::Host_ReadCSO(int) {
  return kovhost::ScriptedOr(ReadSelection());
}
int KovCCP_Actor::Host_CanCopy() {
  return kovhost::ScriptedOr(CopyPossible() ? 1 : 0);
}
HRESULT KovCCP_Actor::Host_Copy() {
  return kovhost::ScriptedOr(CopySelected());
}
int KovCCP_Actor::Host_CanPaste() {
  return kovhost::ScriptedOr(PastePossible() ? 1 : 0);
}
// Borrowed pointer to the snapshot; null after Init until ReadCSO has run.
KovSO* KovCCP_Actor::Host_GetObjectCSO() {
  return _objects.Get();
}
HRESULT KovCCP_Actor::Host_Paste(KovSO* targets) {
  return kovhost::ScriptedOr(PasteOn(targets));
}
int KovCCP_Actor::Host_FatalErrorIssued() {
  return kovhost::ScriptedOr(0);
}
// Dropping the list releases the copied annotations, and pasting is refused until the next
// successful copy.
HRESULT KovCCP_Actor::Host_CloseClipboard(int) {
  _copied.clear();
  return kovhost::ScriptedOr<HRESULT>(S_OK);
}

HRESULT KovCCP_Actor::SwitchTo(int type) {
  if (type != CopyType && type != PasteType) return E_INVALIDARG;
  _type = type;
  return S_OK;
}

// An editor given at construction wins over the current one. The old snapshot and pasted list are
// cleared, but not the copied list, which the paste run still needs.
HRESULT KovCCP_Actor::TakeEditor() {
  _editor = _given ? _given.Get() : KovFrmEditor::GetCurrentEditor();
  _objects = nullptr;
  _pasted.clear();
  return _editor ? S_OK : E_FAIL;
}

HRESULT KovCCP_Actor::ReadSelection() {
  if (!_editor) return E_FAIL;
  // A copy of the selection, so later changes to the editor's own, including those of UpgradeCSO,
  // do not alter what this run works on.
  _objects.Attach(new KovSO(*_editor->GetCSO()));
  return _objects ? S_OK : E_OUTOFMEMORY;
}

bool KovCCP_Actor::CopyPossible() const {
  if (_type != CopyType || !_objects) return false;
  for (int i = 0; i < _objects->GetSize(); ++i)
    if (AnnotationOf((*_objects)[i])) return true;
  return false;
}

// Holds references to the source annotations; the duplicates are made in PasteOn, which therefore
// sees the sources as they are then. A refused copy leaves the former list in place.
HRESULT KovCCP_Actor::CopySelected() {
  if (!CopyPossible()) return E_FAIL;
  _copied.clear();
  for (int i = 0; i < _objects->GetSize(); ++i)
    if (kovhost::Annotation* annotation = AnnotationOf((*_objects)[i]))
      _copied.emplace_back(static_cast<kovhost::ModelObject*>(annotation));
  return S_OK;
}

bool KovCCP_Actor::PastePossible() const {
  // Asks for a selection as well, though PasteOn itself also runs with no targets and then passes
  // no geometry to the copies.
  if (_type != PasteType || _copied.empty() || !_objects || _objects->GetSize() == 0) return false;
  return TargetView(TargetSet(_editor.Get())) != nullptr;
}

HRESULT KovCCP_Actor::PasteOn(KovSO* targets) {
  if (_type != PasteType || _copied.empty()) return E_FAIL;
  kovhost::View* view = TargetView(TargetSet(_editor.Get()));
  if (!view) return E_FAIL;
  // The copies lie on the geometry the objects lead to, reached as they were selected.
  std::vector<kovhost::ModelObject*> geometry;
  // Runs parallel to geometry: a target without a model leaf is skipped in both, so index k names
  // the same object in each.
  std::vector<KovPathElement*> paths;
  for (int i = 0; targets && i < targets->GetSize(); ++i) {
    auto* path = dynamic_cast<KovPathElement*>((*targets)[i]);
    auto* leaf = path ? dynamic_cast<kovhost::ModelObject*>(path->GetLeaf()) : nullptr;
    if (!leaf) continue;
    geometry.push_back(leaf);
    paths.push_back(path);
  }
  _pasted.clear();
  for (const KovBaseUnknown_var& copied : _copied) {
    auto* source = dynamic_cast<kovhost::Annotation*>(copied.Get());
    if (!source) return E_FAIL;
    // Built anew for each annotation, so that no two copies share one.
    std::vector<KovVar<kovhost::TTRS>> ttrs;
    if (!geometry.empty()) {
      KovVar<kovhost::TTRS> on;
      on.Attach(kovhost::MakeTTRS("TTRS:" + geometry.front()->Name(), geometry));
      if (!on) return E_OUTOFMEMORY;
      std::vector<kovhost::RGE*> rges = on->GetRGEs();
      // Gives the k-th element the path by which the k-th geometry was selected; the double bound
      // covers lists of different length.
      for (std::size_t k = 0; k < rges.size() && k < paths.size(); ++k)
        rges[k]->SetContextPath(*paths[k]);
      ttrs.push_back(on);
    }
    kovhost::Annotation* made = kovhost::PasteAnnotationCopy(*source, view, std::move(ttrs));
    if (!made) return E_FAIL;
    _pasted.emplace_back(static_cast<kovhost::ModelObject*>(made));
  }
  return S_OK;
}

HRESULT KovCCP_Actor::Host_UpgradeCSO() {
  if (!_editor) return E_FAIL;
  for (const KovBaseUnknown_var& pasted : _pasted) {
    auto* object = dynamic_cast<kovhost::ModelObject*>(pasted.Get());
    if (!object) continue;
    KovVar<KovPathElement> path;
    path.Attach(kovhost::BuildPathBelow(object, &_editor->GetUIActiveObject()));
    // An object that cannot be reached below the active one gets the full chain of its owners
    // instead. Inserting at the front puts the root first: part, set, view, annotation.
    if (!path) {
      std::vector<kovhost::ModelObject*> chain;
      for (kovhost::ModelObject* o = object; o; o = o->Owner()) chain.insert(chain.begin(), o);
      path.Attach(kovhost::Model::NewPath(chain));
    }
    if (path) _editor->GetCSO()->AddElement(path.Get());
  }
  return S_OK;
}

// The instance's current editor and its sets.
#include "KovFrmEditor.h"

#include "KovFrameState.h"
#include "KovHostInterface.h"

// The default implementation of KovIDrwPropTBManager, a base of classes the library sees.
#define KOV_BASE_HOST kovhost::Host<KovIDrwPropTBManager>
// Hands out one editor per document, and through it that document's sets, active paths and
// remembered object. Editors sit in the frame state, in a vector indexed by document number. An
// editor, its sets and its paths are made on first request, so asking for one is enough to bring
// it into being. Once the frame is shutting down no editor is made any more, and callers must
// expect null.
KOV_HOST_INTERFACE_BASE_DEFINE(KovIDrwPropTBManager)
#undef KOV_BASE_HOST
#define KOV_BASE_HOST kovhost::Host<KovIPyxWorkshopContext>
KOV_HOST_INTERFACE_BASE_DEFINE(KovIPyxWorkshopContext)
#undef KOV_BASE_HOST

KOV_IMPLEMENT_CLASS(KovFrmEditor, KovBaseUnknown)

namespace {
// The slot keeps the object, and no reference is added for the caller, so the pointer is borrowed.
template <class T>
T* Make(KovVar<T>& slot) {
  if (!slot) slot.Attach(new T());
  return slot.Get();
}
}  // namespace

KovFrmEditor::KovFrmEditor() = default;
KovFrmEditor::~KovFrmEditor() = default;

KOV_HOST_STATICS_DEFINE(KovFrmEditor)
KOV_HOST_METHODS_DEFINE(KovFrmEditor)

KovFrmEditor* KovFrmEditor::Host_GetCurrentEditor() {
  return kovhost::DocumentEditor(kovhost::CurrentDocument());
}

namespace kovhost {

// Grows the vector to reach the number asked for: with one slot, document 3 resizes it to four,
// and slots 1 and 2 stay null until they are asked for. A negative number, or no frame, answers
// null.
KovFrmEditor* DocumentEditor(int document) {
  FrameState* f = FindFrame();
  if (!f || document < 0) return nullptr;
  auto at = static_cast<std::size_t>(document);
  if (at >= f->editors.size()) {
    if (f->shuttingDown) return nullptr;
    f->editors.resize(at + 1);
  }
  if (!f->editors[at] && !f->shuttingDown) f->editors[at].Attach(new KovFrmEditor());
  return f->editors[at].Get();
}

int CurrentDocument() {
  FrameState* f = FindFrame();
  return f ? static_cast<int>(f->currentDocument) : 0;
}

void SetCurrentDocument(int document) {
  FrameState* f = FindFrame();
  if (!f || document < 0 || f->shuttingDown) return;
  f->currentDocument = static_cast<std::size_t>(document);
}

void ResetDocuments() {
  FrameState* f = FindFrame();
  if (!f) return;
  // The first document's editor stays (what it holds goes with the model it points into).
  if (f->editors.size() > 1) {
    // Clearing comes before the resize so that an editor someone else still holds is emptied too.
    for (std::size_t i = 1; i < f->editors.size(); ++i)
      if (f->editors[i]) f->editors[i]->Clear();
    f->editors.resize(1);
  }
  // Left as it was, the number could name a dropped slot, which DocumentEditor would then grow
  // again.
  f->currentDocument = 0;
}

}  // namespace kovhost

KovCSO* KovFrmEditor::GetCSO() {
  return Make(_cso);
}
KovHSO* KovFrmEditor::GetHSO() {
  return Make(_hso);
}
KovISO* KovFrmEditor::GetISO() {
  return Make(_iso);
}
KovSO* KovFrmEditor::GetSDO() {
  return Make(_sdo);
}
KovPSO* KovFrmEditor::GetPSO() {
  return Make(_pso);
}

// The reference is to the editor's own path, not a copy; Clear lets go of that path, so don't keep
// the reference across it.
KovPathElement& KovFrmEditor::GetUIActiveObject() {
  return *Make(_uiActive);
}
void KovFrmEditor::Host_SetUIActiveObject(const KovPathElement& path) {
  *Make(_uiActive) = path;
}
void KovFrmEditor::Host_SetUIActivePath(const KovPathElement& path, int) {
  *Make(_uiActive) = path;
}
KovPathElement& KovFrmEditor::GetActiveObject() {
  return *Make(_active);
}
void KovFrmEditor::Host_SetActiveObject(const KovPathElement& path) {
  *Make(_active) = path;
}

HRESULT KovFrmEditor::Host_RememberObject(KovBaseUnknown* object) {
  _remembered = object;
  return S_OK;
}
// On success the caller owns a reference and must release it; with nothing remembered, the out
// pointer is set to null.
HRESULT KovFrmEditor::Host_GetRememberedObject(KovBaseUnknown** object) {
  if (!object) return E_INVALIDARG;
  *object = _remembered.Get();
  if (!*object) return E_FAIL;
  (*object)->AddRef();
  return S_OK;
}

// The editor stays usable: the next getter makes a fresh, empty object.
void KovFrmEditor::Clear() {
  _cso = nullptr;
  _hso = nullptr;
  _iso = nullptr;
  _sdo = nullptr;
  _pso = nullptr;
  _uiActive = nullptr;
  _active = nullptr;
  _remembered = nullptr;
}

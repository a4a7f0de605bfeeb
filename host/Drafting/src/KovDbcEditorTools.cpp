// The plane of a drafting support, and the drafting and sketcher editors' helpers on the
// editor's sets.
#include "KovDbcMath.h"
#include "KovDbuEditorToolbox.h"
#include "KovFrmEditor.h"
#include "KovIDbcPlane.h"
#include "KovIGSMPlane.h"
#include "KovIMfPlane.h"
#include "KovSO.h"
#include "KovSketch.h"
#include "KovSktEditorToolbox.h"
#include "KovSurface.h"

// Finds the plane of a support by trying one interface after another, and fills, empties or reads
// what the current editor holds. The set helpers go through SetOfKind, which gives null without an
// editor or for a kind other than the two it tests; the public calls turn that null into E_FAIL.
KOV_HOST_STATICS_DEFINE(KovDbcMath)
KOV_HOST_STATICS_DEFINE(KovDbuEditorToolbox)
KOV_HOST_STATICS_DEFINE(KovSktEditorToolbox)

namespace {
template <class I>
bool PlaneOf(KovBaseUnknown* support, KovMathPlane& plane) {
  // The plane is read into a local first, so the caller's plane changes only when the support has
  // the interface and GetPlane succeeds.
  KovVar<I> answer(support);
  if (!answer) return false;
  KovMathPlane found;
  if (FAILED(answer->GetPlane(found))) return false;
  plane = found;
  return true;
}

KovSO* SetOfKind(KovFrmEditor* editor, int kind) {
  if (!editor) return nullptr;
  if (kind == KovDbuCSO) return editor->GetCSO();
  if (kind == KovDbuHSO) return editor->GetHSO();
  return nullptr;
}
}  // namespace

HRESULT KovDbcMath::Host_GetPlaneFromSupport(KovBaseUnknown* support, KovMathPlane& plane) {
  if (!support) return E_INVALIDARG;
  // The order decides who answers when a support has several of these interfaces. One that is
  // there but fails to give its plane lets the next one try.
  if (PlaneOf<KovPlane>(support, plane) || PlaneOf<KovIMeasurablePlane>(support, plane) ||
      PlaneOf<KovIDbcPlane>(support, plane) || PlaneOf<KovIMfPlane>(support, plane))
    return S_OK;
  // Reached when none of the four interfaces gave a plane.
  if (auto* sketch = dynamic_cast<kovhost::Sketch*>(support)) {
    plane = sketch->GetPlane();
    return S_OK;
  }
  return E_FAIL;
}

HRESULT KovDbuEditorToolbox::Host_EmptySO() {
  KovSO* set = SetOfKind(KovFrmEditor::GetCurrentEditor(), KovDbuHSO);
  if (!set) return E_FAIL;
  set->Empty();
  return S_OK;
}

HRESULT KovDbuEditorToolbox::Host_PutElemInEditorSO(KovBaseUnknown* element, int kind, int mode) {
  KovSO* set = SetOfKind(KovFrmEditor::GetCurrentEditor(), kind);
  if (!set || !element) return E_FAIL;
  // A non-zero mode replaces the set's content, zero adds to it. The null tests come first, so a
  // refused call leaves the set as it was.
  if (mode != 0) set->Empty();
  set->AddElement(element);
  return S_OK;
}

HRESULT KovDbuEditorToolbox::Host_GetUIActiveObject(const IID& iid, void** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!editor) return E_FAIL;
  KovPathElement& path = editor->GetUIActiveObject();
  KovBaseUnknown* active = path.GetSize() > 0 ? path.GetLeaf() : nullptr;
  if (!active) return E_FAIL;
  return active->QueryInterface(iid, object);
}

HRESULT KovSktEditorToolbox::Host_EmptySO() {
  KovSO* set = SetOfKind(KovFrmEditor::GetCurrentEditor(), KovDbuHSO);
  if (!set) return E_FAIL;
  set->Empty();
  return S_OK;
}

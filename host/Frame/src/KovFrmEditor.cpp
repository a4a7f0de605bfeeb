// The instance's current editor and its sets.
#include "KovFrmEditor.h"

#include "KovFrameState.h"
#include "KovHostInterface.h"

// The default implementation of KovIDrwPropTBManager, a base of classes the library sees.
#define KOV_BASE_HOST kovhost::Host<KovIDrwPropTBManager>
KOV_HOST_INTERFACE_BASE_DEFINE(KovIDrwPropTBManager)
#undef KOV_BASE_HOST

KOV_IMPLEMENT_CLASS(KovFrmEditor, KovBaseUnknown)

namespace {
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
  kovhost::FrameState& f = kovhost::Frame();
  if (!f.editor && !f.shuttingDown) f.editor.Attach(new KovFrmEditor());
  return f.editor.Get();
}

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

void KovFrmEditor::Clear() {
  _cso = nullptr;
  _hso = nullptr;
  _iso = nullptr;
  _sdo = nullptr;
  _pso = nullptr;
  _uiActive = nullptr;
  _active = nullptr;
}

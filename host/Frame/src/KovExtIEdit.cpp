// The default edition of an object.
#include "KovExtIEdit.h"

#include "KovCommand.h"
#include "KovPathElement.h"

KOV_IMPLEMENT_CLASS(KovExtIEdit, KovBaseUnknown)

KovExtIEdit::KovExtIEdit() = default;
KovExtIEdit::~KovExtIEdit() = default;

KovCommand* KovExtIEdit::Activate(KovPathElement* path) {
  kovhost::HostCall call(this, "KovExtIEdit", "Activate", path);
  return nullptr;
}
KovBaseUnknown* KovExtIEdit::GetInPanelEditor(KovPathElement* path) {
  kovhost::HostCall call(this, "KovExtIEdit", "GetInPanelEditor", path);
  return nullptr;
}
KovBaseUnknown* KovExtIEdit::GetPanelItem(KovPathElement* path) {
  kovhost::HostCall call(this, "KovExtIEdit", "GetPanelItem", path);
  return nullptr;
}
HRESULT KovExtIEdit::Deactivate(KovPathElement* path) {
  kovhost::HostCall call(this, "KovExtIEdit", "Deactivate", path);
  return S_OK;
}
int KovExtIEdit::IsActive(KovPathElement* path) {
  kovhost::HostCall call(this, "KovExtIEdit", "IsActive", path);
  return 0;
}

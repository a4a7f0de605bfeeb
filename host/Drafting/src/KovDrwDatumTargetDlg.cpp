// The datum target dialog: its editor is the target's text.
#include "KovDrwDatumTargetDlg.h"

#include "KovFrmLayout.h"
#include "KovHostInterface.h"
#include "KovIDftDatumTarget.h"
#include "KovISpecObject.h"

// Ties a text window to a datum target: the base class does the building and binding, and the two
// overrides at the end move the string between the window and the bound object.
KOV_IMPLEMENT_CLASS(KovDrwDatumTargetDlg, kovhost::BoundTextWindow)
KOV_HOST_METHODS_DEFINE(KovDrwDatumTargetDlg)

KovDrwDatumTargetDlg::KovDrwDatumTargetDlg(KovFrmWindow* window, KovIDftStandard* standard,
                                           const KovString& name)
    : BoundTextWindow(name), _standard(standard) {
  EndConstruction();
  kovhost::JournalConstruction(this, "KovDrwDatumTargetDlg", static_cast<KovBaseUnknown*>(window),
                               static_cast<KovBaseUnknown*>(standard), name);
}

KovDrwDatumTargetDlg::~KovDrwDatumTargetDlg() = default;

void KovDrwDatumTargetDlg::Host_Build(int mode) {
  BuildIn(mode);
}

// The object's kind is not checked here; ReadBound and WriteBound each convert it themselves.
void KovDrwDatumTargetDlg::Host_SetText(KovISpecObject* object) {
  BindTo(object);
}

// False means the object is no datum target or its GetText failed; the conversion is tested first,
// so no call goes through an empty handle.
bool KovDrwDatumTargetDlg::ReadBound(KovBaseUnknown* object, KovUnicodeString& text) {
  KovIDftDatumTarget_var target(object);
  return target && SUCCEEDED(target->GetText(text));
}

bool KovDrwDatumTargetDlg::WriteBound(KovBaseUnknown* object, const KovUnicodeString& text) {
  KovIDftDatumTarget_var target(object);
  return target && SUCCEEDED(target->SetText(text));
}

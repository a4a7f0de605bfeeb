// The datum target dialog: its editor is the target's text.
#include "KovDrwDatumTargetDlg.h"

#include "KovIDftDatumTarget.h"
#include "KovISpecObject.h"

KOV_IMPLEMENT_CLASS(KovDrwDatumTargetDlg, kovhost::BoundTextWindow)
KOV_HOST_METHODS_DEFINE(KovDrwDatumTargetDlg)

KovDrwDatumTargetDlg::KovDrwDatumTargetDlg(KovFrmWindow*, KovIDftStandard* standard,
                                           const KovString& name)
    : BoundTextWindow(name, "KovDrwDatumTargetDlg"), _standard(standard) {}

KovDrwDatumTargetDlg::~KovDrwDatumTargetDlg() = default;

void KovDrwDatumTargetDlg::Host_Build(int mode) {
  BuildIn(mode);
}

void KovDrwDatumTargetDlg::Host_SetText(KovISpecObject* object) {
  BindTo(object);
}

bool KovDrwDatumTargetDlg::ReadBound(KovBaseUnknown* object, KovUnicodeString& text) {
  KovIDftDatumTarget_var target(object);
  return target && SUCCEEDED(target->GetText(text));
}

bool KovDrwDatumTargetDlg::WriteBound(KovBaseUnknown* object, const KovUnicodeString& text) {
  KovIDftDatumTarget_var target(object);
  return target && SUCCEEDED(target->SetText(text));
}

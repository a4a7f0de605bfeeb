// Dialogs of the application frame: a classic window with a close button of its own.
#include "KovFrmDialog.h"

#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovDlgDiaCLOSENotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovFrmDialog, KovDlgDialog)

KovFrmDialog::KovFrmDialog(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDlgDialog(parent, name, style, "KovFrmDialog") {}

KovFrmDialog::~KovFrmDialog() = default;

KovNotification* KovFrmDialog::GetDiaCLOSENotification() {
  if (!_closeButtonNotification) _closeButtonNotification.Attach(new KovDlgDiaCLOSENotification);
  return _closeButtonNotification.Get();
}

bool KovFrmDialog::HostPushClose() {
  if (!IsShown()) return false;
  HostNotify(GetDiaCLOSENotification());
  return true;
}

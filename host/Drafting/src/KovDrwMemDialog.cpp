// The remembering drafting dialog of the stand-in: it counts its applies and keeps the style it
// was given, which `dump ui` shows.
#include "KovDrwMemDialog.h"

#include "KovDescribe.h"
#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovDrwMemDialog, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovDrwMemDialog)

KovDrwMemDialog::KovDrwMemDialog(KovDialog* parent, const KovString& name, KovDlgStyle style,
                                 const char* hostClass)
    : KovDlgDialog(parent, name, style, hostClass) {}

KovDrwMemDialog::~KovDrwMemDialog() = default;

void KovDrwMemDialog::Host_Apply() {
  ++_applied;
}

void KovDrwMemDialog::Host_SetCurrentStyle(const KovUnicodeString& type,
                                           const KovUnicodeString& name) {
  _styleType = type;
  _styleName = name;
}

std::string KovDrwMemDialog::HostState() {
  std::string state = KovDlgDialog::HostState();
  if (_styleType.GetLengthInChar() > 0 || _styleName.GetLengthInChar() > 0)
    state += " style-of " + kovhost::Quote(kovhost::Utf8Of(_styleType)) + " " +
             kovhost::Quote(kovhost::Utf8Of(_styleName));
  return state;
}

// The roughness dialog of the stand-in: one editor per value of the symbol it is given; typing in
// an editor writes that value into the symbol at once and announces the input, as the real
// dialog redraws the symbol while the designer types.
#include "KovDftRoughDialog.h"

#include <cstdlib>

#include "KovDescribe.h"
#include "KovDlgEditor.h"
#include "KovDrwTextEditDlg.h"
#include "KovHostInterface.h"
#include "KovIDftStandard.h"

KOV_IMPLEMENT_CLASS(KovDftRoughDialog, KovDrwMemDialog)
KOV_HOST_METHODS_DEFINE(KovDftRoughDialog)

KovDftRoughDialog::KovDftRoughDialog(KovFrmWindow*, KovDlgStyle style, KovIDftStandard* standard,
                                     const KovString& name)
    : KovDrwMemDialog(nullptr, name, style, "KovDftRoughDialog"), _standard(standard) {}

KovDftRoughDialog::~KovDftRoughDialog() = default;

void KovDftRoughDialog::Host_Build() {
  if (_built) return;
  _built = true;
  for (int i = 1; i <= KovDftRoughValueCount; ++i)
    new KovDlgEditor(this, KovString(("Value." + std::to_string(i)).c_str()));
}

void KovDftRoughDialog::Host_Open(int mode) {
  _openMode = mode;
  // The editors show the symbol's values.
  for (int i = 1; i <= KovDftRoughValueCount; ++i) {
    auto* editor =
        dynamic_cast<KovDlgEditor*>(FindChild(KovString(("Value." + std::to_string(i)).c_str())));
    if (!editor) continue;
    KovUnicodeString value;
    if (_roughness) _roughness->GetRoughValue(i, value);
    editor->SetText(value);
  }
  SetVisibility(KovDlgShow);
}

void KovDftRoughDialog::Host_Close() {
  SetVisibility(KovDlgHide);
}

void KovDftRoughDialog::Host_SetRoughness(KovIDftRough* roughness) {
  _roughness = roughness;
}

bool KovDftRoughDialog::HostOffer(KovCommand* sender, KovNotification* notification) {
  auto* editor = dynamic_cast<KovDlgEditor*>(sender);
  if (!editor || !dynamic_cast<KovDlgEditorModifyNotification*>(notification) ||
      editor->GetFather() != this)
    return KovDrwMemDialog::HostOffer(sender, notification);
  const std::string name = editor->GetName().CastToCharPtr();
  const int index = std::atoi(name.c_str() + std::string("Value.").size());
  if (_roughness) _roughness->SetRoughValue(index, editor->GetText());
  KovVar<KovNotification> input;
  input.Attach(new KovDrwTextInputNotification());
  GetCallbackManager()->DispatchCallbacks(input.Get());
  return true;
}

std::string KovDftRoughDialog::HostState() {
  std::string state = KovDrwMemDialog::HostState();
  if (_openMode >= 0) state += " open-mode " + std::to_string(_openMode);
  if (!_roughness) state += " no-roughness";
  return state;
}

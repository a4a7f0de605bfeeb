// The weld panels of the stand-in: the declarative weld-symbol panel in its window and the older
// classic dialog, both with editors that write the symbol type and size into the weld they show.
#include "KovDbcWeldSymbolPanel.h"

#include <cstdlib>

#include "KovDescribe.h"
#include "KovDfsLinksToolbox.h"
#include "KovDlgEditor.h"
#include "KovHostDispatch.h"
#include "KovHostInstance.h"
#include "KovPathElement.h"
#include "KovVidFraDialog.h"
#include "KovWeldingDlgWindow.h"

// Routes what is typed in a weld window into the weld being shown. Both kinds of window, the
// declarative WeldWindow and the classic KovWeldingDlgWindow, take their editors from
// AddWeldEditors and pass modify notifications to WriteWeldEditor. The weld arrives later through
// Host_Build, called on the panel for the first kind and on the window itself for the second.
// Which panel a new declarative window carries is a setting kept per host instance.
KOV_IMPLEMENT_CLASS(KovDbcMemCtl, KovVidCtl)
KOV_IMPLEMENT_CLASS(KovDbcWeldSymbolPanel, KovDbcMemCtl)
KOV_IMPLEMENT_CLASS(KovWeldingDlgWindow, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovDbcMemCtl)
KOV_HOST_METHODS_DEFINE(KovDbcWeldSymbolPanel)
KOV_HOST_STATICS_DEFINE(KovDbcWeldSymbolPanel)
KOV_HOST_METHODS_DEFINE(KovWeldingDlgWindow)
KOV_HOST_STATICS_DEFINE(KovDfsLinksToolbox)

namespace kovhost {

namespace {
// What the next weld window is given as panel, per host instance.
struct WeldPanelState : InstanceState {
  // A word other than "weld" or "other" makes Host_CreatePanel leave the window without a panel.
  std::string widget = "weld";
};
WeldPanelState& WeldPanels() {
  return HostInstance::Current()->State<WeldPanelState>();
}

// A declarative window of a weld panel: its editors write into the weld its panel shows.
class WeldWindow : public KovVidFraDialog {
 public:
  WeldWindow(KovCommand* father) : KovVidFraDialog(father, "WeldSymbol") { AddWeldEditors(this); }
  bool HostOffer(KovCommand* sender, KovNotification* notification) override {
    auto* editor = dynamic_cast<KovDlgEditor*>(sender);
    auto* panel = dynamic_cast<KovDbcWeldSymbolPanel*>(Host_GetApplicativeWidget());
    // A modify from one of this window's own editors ends here whatever WriteWeldEditor answers,
    // whereas the classic dialog hands an unknown editor on to its base.
    if (editor && editor->GetFather() == this &&
        dynamic_cast<KovDlgEditorModifyNotification*>(notification))
      return WriteWeldEditor(editor, panel ? panel->GetWeld() : nullptr) || true;
    return KovVidFraDialog::HostOffer(sender, notification);
  }
};
}  // namespace

void SetWeldPanelWidget(const std::string& kind) {
  WeldPanels().widget = kind;
}

void AddWeldEditors(KovDialog* window) {
  new KovDlgEditor(window, "SymbolType");
  new KovDlgEditor(window, "Size");
}

// The result tells whether the editor is one of the weld's fields, not whether something was
// written: with a null weld the edit is still claimed and its text goes nowhere.
bool WriteWeldEditor(KovDlgEditor* editor, KovIDftWelding* weld) {
  if (!editor) return false;
  const std::string name = editor->GetName().CastToCharPtr();
  if (name != "SymbolType" && name != "Size") return false;
  if (!weld) return true;
  // atoi turns "3" into 3 and text that does not start with a number into 0; the size is passed on
  // as typed.
  if (name == "SymbolType")
    weld->SetSymbolType(std::atoi(Utf8Of(editor->GetText()).c_str()));
  else
    weld->SetSize(editor->GetText());
  return true;
}

}  // namespace kovhost

KovDbcMemCtl::KovDbcMemCtl() = default;
KovDbcMemCtl::~KovDbcMemCtl() = default;

KovSYPEvent* KovDbcMemCtl::SendOkEvent() {
  // A function static, so every call returns the same event object and callers must not delete it.
  static KovSYPEvent ok("SendOkEvent", KovSYPPropagationDirect, KovSYPEventArgs::MetaObject(),
                        KovDbcMemCtl::MetaObject());
  return &ok;
}
KovSYPEvent* KovDbcMemCtl::SendCancelEvent() {
  static KovSYPEvent cancel("SendCancelEvent", KovSYPPropagationDirect,
                            KovSYPEventArgs::MetaObject(), KovDbcMemCtl::MetaObject());
  return &cancel;
}

void KovDbcMemCtl::Host_Display(bool editFlag) {
  _display = editFlag ? 1 : 0;
}

KovDbcWeldSymbolPanel::KovDbcWeldSymbolPanel() = default;
KovDbcWeldSymbolPanel::~KovDbcWeldSymbolPanel() = default;

void KovDbcWeldSymbolPanel::Host_Build(KovIDftWelding* weld) {
  _weld = weld;
}

KovVidFraDialog* KovDbcWeldSymbolPanel::Host_CreatePanel(KovCommand* command, const char*) {
  auto* window = new kovhost::WeldWindow(command);
  // Read once, when the window is made: a later SetWeldPanelWidget does not touch windows that
  // already exist.
  const std::string& kind = kovhost::WeldPanels().widget;
  if (kind == "weld")
    window->HostSetApplicativeWidget(new KovDbcWeldSymbolPanel());
  else if (kind == "other")
    window->HostSetApplicativeWidget(new KovDbcMemCtl());
  return window;
}

KovWeldingDlgWindow::KovWeldingDlgWindow(const KovString& name)
    : KovDlgDialog(nullptr, name, 0, "KovWeldingDlgWindow") {
  kovhost::AddWeldEditors(this);
}

KovWeldingDlgWindow::~KovWeldingDlgWindow() = default;

void KovWeldingDlgWindow::Host_Build(KovIDftWelding* weld, bool) {
  _weld = weld;
}

bool KovWeldingDlgWindow::HostOffer(KovCommand* sender, KovNotification* notification) {
  auto* editor = dynamic_cast<KovDlgEditor*>(sender);
  // The write comes last in this chain because it has an effect; the tests before it keep foreign
  // senders and other notifications from reaching the weld.
  if (editor && editor->GetFather() == this &&
      dynamic_cast<KovDlgEditorModifyNotification*>(notification) &&
      kovhost::WriteWeldEditor(editor, _weld.Get()))
    return true;
  return KovDlgDialog::HostOffer(sender, notification);
}

HRESULT KovDfsLinksToolbox::Host_PathElementToDftLinkable(KovPathElement* path,
                                                          KovBaseUnknown** linkable) {
  if (!linkable) return E_INVALIDARG;
  *linkable = nullptr;
  KovBaseUnknown* leaf = path ? path->GetLeaf() : nullptr;
  if (!leaf) return E_FAIL;
  // The caller receives its own reference and has to release it; on failure the pointer is null.
  leaf->AddRef();
  *linkable = leaf;
  return S_OK;
}

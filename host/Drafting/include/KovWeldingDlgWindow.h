// The older, classic weld dialog: Build shows one 2D weld (for a new one or an existing one);
// its editors ("SymbolType", "Size") write through; OK and Cancel send their notifications.
#pragma once

#include "KovDlgDialog.h"
#include "KovIDftWelding.h"
#include "KovVar.h"

class KovDlgEditor;

#define KovWeldingDlgWindow_METHODS(X, C) X(C, PLAIN, void, Build, (KovIDftWelding*, bool))

class KOVHOST_API KovWeldingDlgWindow : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovWeldingDlgWindow)
 public:
  KOV_HOST_METHODS(KovWeldingDlgWindow)
  explicit KovWeldingDlgWindow(const KovString& name);
  ~KovWeldingDlgWindow() override;
  const char* HostKind() const override { return "weld-dialog"; }
  bool HostOffer(KovCommand* sender, KovNotification* notification) override;

 private:
  KovVar<KovIDftWelding> _weld;
};

namespace kovhost {
// The weld editors of a window ("SymbolType", "Size"), and what one of them writes into a weld:
// true when the editor is one of them.
KOVHOST_API void AddWeldEditors(KovDialog* window);
KOVHOST_API bool WriteWeldEditor(KovDlgEditor* editor, KovIDftWelding* weld);
}  // namespace kovhost

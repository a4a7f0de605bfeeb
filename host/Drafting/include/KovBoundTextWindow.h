// What the host's one-line text windows share (KovTextDialogWindow, KovDrwDatumTargetDlg): a
// window holding one editor, "Editor", built in a mode, and bound to the text of a model object
// (a datum feature's label, a datum target's text): what the designer types in the editor reaches
// that text at once. `type` types into the one shown window of this kind, `panel` and `ui` reach
// its buttons and editor, and `dump ui` shows its mode and the editor's text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "KovCallDepth.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovUnicodeString.h"
#include "KovVar.h"

class KovISpecObject;

namespace kovhost {

// Holds a host call scope while the window's bases are built, so that the window's construction
// is journaled once, with its own arguments.
struct KOVHOST_API ConstructionScope {
  ConstructionScope() { scope.emplace(); }
  std::optional<CallScope> scope;
};

class KOVHOST_API BoundTextWindow : private ConstructionScope, public KovDlgDialog {
  KOV_DECLARE_CLASS(BoundTextWindow)
 public:
  ~BoundTextWindow() override;

  // Null until the window is built.
  KovDlgEditor* GetEditor() const { return _editor; }
  // The mode it was built in, -1 before.
  int GetBuildMode() const { return _mode; }
  // The object its editor is bound to, or null.
  KovBaseUnknown* BoundObject() const { return _bound.Get(); }

  // ---- for the host ----------------------------------------------------------------------
  std::string HostState() override;

 protected:
  // The derived window journals its construction once the bases are built (EndConstruction).
  explicit BoundTextWindow(const KovString& name);
  void EndConstruction() { scope.reset(); }
  // Makes the editor (once) and records the mode.
  void BuildIn(int mode);
  // Binds the editor to the object's text: the editor shows it, typing writes it.
  void BindTo(KovISpecObject* object);
  // The bound object's text, and how a typed one is written to it; false when the object has no
  // text of the window's kind.
  virtual bool ReadBound(KovBaseUnknown* object, KovUnicodeString& text) = 0;
  virtual bool WriteBound(KovBaseUnknown* object, const KovUnicodeString& text) = 0;

 private:
  void OnEditorModified(KovCommand* command, KovNotification* notification,
                        KovCommandClientData data);
  KovDlgEditor* _editor = nullptr;  // a child: destroyed with the window
  KovBaseUnknown_var _bound;
  int _mode = -1;
};

// The one shown bound text window, or null (with how many are shown).
KOVHOST_API BoundTextWindow* ShownBoundTextWindow(int& shown);

}  // namespace kovhost

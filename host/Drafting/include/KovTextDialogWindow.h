// The host's one-line text window, opened under an application window: built in mode 0 (a new
// text) or 1 (a modification), its editor bound by SetText to the text of a model object: a datum
// feature's label, else a 2D text's string.
#pragma once

#include "KovBoundTextWindow.h"

class KovFrmWindow;
class KovISpecObject;

#define KovTextDialogWindow_METHODS(X, C) \
  X(C, PLAIN, void, Build, (int))         \
  X(C, PLAIN, void, SetText, (KovISpecObject*))

class KOVHOST_API KovTextDialogWindow : public kovhost::BoundTextWindow {
  KOV_DECLARE_CLASS(KovTextDialogWindow)
 public:
  KOV_HOST_METHODS(KovTextDialogWindow)
  // The stand-in's application windows are not dialogs: the window is one of its own.
  KovTextDialogWindow(KovFrmWindow* window, const KovString& name);
  ~KovTextDialogWindow() override;

  const char* HostKind() const override { return "text-window"; }

 protected:
  bool ReadBound(KovBaseUnknown* object, KovUnicodeString& text) override;
  bool WriteBound(KovBaseUnknown* object, const KovUnicodeString& text) override;
};

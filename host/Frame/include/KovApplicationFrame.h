// The application frame: the busy cursor, and the main window that parents dialogs and notices.
// Either may be missing: scripts make GetFrame answer null, and kovhost::SetMainWindowPresent
// takes the main window away.
#pragma once

#include "KovCommand.h"
#include "KovHostExport.h"

class KOVHOST_API KovFrmMainWindow : public KovCommand {
  KOV_DECLARE_CLASS(KovFrmMainWindow)
 public:
  KovFrmMainWindow();
};

class KOVHOST_API KovApplicationFrame : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovApplicationFrame)
 public:
  static KovApplicationFrame* GetFrame();
  void SetBusyCursor();
  int BusyCursorCount() const { return _busy; }
  KovFrmMainWindow* GetMainWindow();
  // The application's document window (the parent of document notices); the main window here.
  KovFrmMainWindow* GetDocumentWindow() { return GetMainWindow(); }

  KovApplicationFrame();
  ~KovApplicationFrame() override;

 private:
  int _busy = 0;
};

namespace kovhost {
KOVHOST_API void SetMainWindowPresent(bool present);
}

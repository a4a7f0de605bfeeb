// The application frame: the busy cursor, and the main window that parents dialogs and notices.
// Either may be missing: scripts make GetFrame or GetMainWindow answer null. The main window is
// the classic toolkit's top-level window ("MainWindow"), a widget that is no dialog window of its
// own: `dump ui` does not list it, and what it holds is listed as the windows they are.
#pragma once

#include "KovDialog.h"
#include "KovHostExport.h"

class KovApplicationFrame;
class KovDialog;

#define KovApplicationFrame_STATICS(X, C) X(C, KovApplicationFrame*, GetFrame, ())
#define KovApplicationFrame_METHODS(X, C) \
  X(C, PLAIN, void, SetBusyCursor, ())    \
  X(C, PLAIN, KovDialog*, GetMainWindow, ())

class KOVHOST_API KovApplicationFrame : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovApplicationFrame)
 public:
  KOV_HOST_STATICS(KovApplicationFrame)
  KOV_HOST_METHODS(KovApplicationFrame)
  int BusyCursorCount() const { return _busy; }
  // The application's document window (the parent of document notices); the main window here.
  KovDialog* GetDocumentWindow() { return GetMainWindow(); }

  KovApplicationFrame();
  ~KovApplicationFrame() override;

 private:
  int _busy = 0;
};

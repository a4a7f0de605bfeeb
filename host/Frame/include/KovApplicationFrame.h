// The application frame: the busy cursor, and the main window that parents dialogs and notices
// (a window of the dialog toolkit, never shown by `dump ui`: it is the application itself).
// Either may be missing: scripts make GetFrame or GetMainWindow answer null.
#pragma once

#include "KovCommand.h"
#include "KovDialog.h"
#include "KovHostExport.h"

class KOVHOST_API KovFrmMainWindow : public KovDialog {
  KOV_DECLARE_CLASS(KovFrmMainWindow)
 public:
  KovFrmMainWindow();
};

class KovApplicationFrame;

#define KovApplicationFrame_STATICS(X, C) X(C, KovApplicationFrame*, GetFrame, ())
#define KovApplicationFrame_METHODS(X, C) \
  X(C, PLAIN, void, SetBusyCursor, ())    \
  X(C, PLAIN, KovFrmMainWindow*, GetMainWindow, ())

class KOVHOST_API KovApplicationFrame : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovApplicationFrame)
 public:
  KOV_HOST_STATICS(KovApplicationFrame)
  KOV_HOST_METHODS(KovApplicationFrame)
  int BusyCursorCount() const { return _busy; }
  // The application's document window (the parent of document notices); the main window here.
  KovFrmMainWindow* GetDocumentWindow() { return GetMainWindow(); }

  KovApplicationFrame();
  ~KovApplicationFrame() override;

 private:
  int _busy = 0;
};

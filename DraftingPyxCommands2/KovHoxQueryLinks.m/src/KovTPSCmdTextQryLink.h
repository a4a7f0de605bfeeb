// The text-link query for 3D annotations: the host's query of a selected text's attribute links,
// run in the library's own window, made once under the main window. Without a main window the
// command ends itself.
#pragma once

#include "KovDrwTextQryLinkCmd.h"

class KovTPSCmdTextQryLink : public KovDrwTextQryLinkCmd {
  KOV_DECLARE_CLASS(KovTPSCmdTextQryLink)
 public:
  KovTPSCmdTextQryLink();
  ~KovTPSCmdTextQryLink() override;

  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;
  // 0 once the window exists (made now, or before); 0x80004005 without the application frame or
  // its main window (the command then ends itself); E_FAIL when the window cannot be made.
  HRESULT CreateLinkWindow() override;
};

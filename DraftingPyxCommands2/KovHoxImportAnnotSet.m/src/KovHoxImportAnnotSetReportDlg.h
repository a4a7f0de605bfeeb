// The report of an import of an annotation set: a dialog under the main window with a label on
// top and the report, read only and whole, in a multi-line editor that takes the rest. Each import
// with a report opens its own; it outlives the import command and destroys itself when the
// designer closes it (by its close box or its close button).
#pragma once

#include "KovFrmDialog.h"
#include "KovUnicodeString.h"

class KovHoxImportAnnotSetReportDlg : public KovFrmDialog {
  KOV_DECLARE_CLASS(KovHoxImportAnnotSetReportDlg)
 public:
  KovHoxImportAnnotSetReportDlg();
  ~KovHoxImportAnnotSetReportDlg() override;

  KovString GetResourceFilename(int level) override;

  // Builds the widgets, puts the report in the editor and shows the dialog.
  void SetReport(const KovUnicodeString& report);
  void OnClose(KovCommand* sender, KovNotification* notification, KovCommandClientData data);
};

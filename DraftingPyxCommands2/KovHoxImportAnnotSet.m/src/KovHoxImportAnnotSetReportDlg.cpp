// The import report dialog: its name from the count of report dialogs made since the library was
// loaded, its two widgets on the grid, and its end when it is closed.
#include "KovHoxImportAnnotSetReportDlg.h"

#include "KovApplicationFrame.h"
#include "KovDlgEditor.h"
#include "KovDlgLabel.h"
#include "KovHoxResources.h"
#include "KovTPSCheck.h"

KOV_IMPLEMENT_CLASS(KovHoxImportAnnotSetReportDlg, KovFrmDialog)

namespace {

constexpr KovDlgStyle kDialogStyle = 0x10400001;
constexpr KovDlgStyle kReportEditorStyle = 0x4080000;  // multi-line, read only
constexpr int kLabelFlags = 26;
constexpr int kEditorFlags = 30;

KovDialog* MainWindow() {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

// Every dialog has a name of its own; the first one is the class's name (the count starts at 0),
// and all of them take their texts from the class's resources.
KovString NextName() {
  static int made = 0;
  KovString name("KovHoxImportAnnotSetReportDlg");
  if (made > 0) {
    KovString count;
    count.BuildFromNum(made, "%d");
    name = name + count;
  }
  ++made;
  return name;
}

}  // namespace

KovHoxImportAnnotSetReportDlg::KovHoxImportAnnotSetReportDlg()
    : KovFrmDialog(MainWindow(), NextName(), kDialogStyle) {
  KOV_CHECK_PTR_D(GetParent(), "main window");
}

KovHoxImportAnnotSetReportDlg::~KovHoxImportAnnotSetReportDlg() = default;

KOV_WINDOW_RESOURCE_FILE(KovHoxImportAnnotSetReportDlg, KovFrmDialog)

void KovHoxImportAnnotSetReportDlg::SetReport(const KovUnicodeString& report) {
  // Without the main window nothing would ever close it: it goes at once.
  if (!KOV_CHECK_PTR(GetParent())) {
    RequestDelayedDestruction();
    return;
  }
  SetGridRowResizable(1, 1);
  SetGridColumnResizable(0, 1);
  SetVisibility(KovDlgShow);

  auto* label = new KovDlgLabel(this, "lblReport", 0);
  if (!KOV_CHECK_PTR(label)) return;
  label->SetGridConstraints(0, 0, 1, 1, kLabelFlags);

  auto* editor = new KovDlgEditor(this, "KovHoxImportAnnotSetReportEdt", kReportEditorStyle);
  if (!KOV_CHECK_PTR(editor)) return;
  editor->SetGridConstraints(1, 0, 1, 1, kEditorFlags);
  editor->SetText(report);

  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           &KovHoxImportAnnotSetReportDlg::OnClose);
  AddAnalyseNotificationCB(this, GetDiaCLOSENotification()->IsA(),
                           &KovHoxImportAnnotSetReportDlg::OnClose);
}

void KovHoxImportAnnotSetReportDlg::OnClose(KovCommand*, KovNotification*, KovCommandClientData) {
  RequestDelayedDestruction();
}

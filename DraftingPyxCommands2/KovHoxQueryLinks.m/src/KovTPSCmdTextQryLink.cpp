// The text-link query: the host's command with the library's window.
#include "KovTPSCmdTextQryLink.h"

#include "KovApplicationFrame.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovTPSCheck.h"
#include "KovTPSTextQryLinkWnd.h"

KOV_IMPLEMENT_CLASS(KovTPSCmdTextQryLink, KovDrwTextQryLinkCmd)

// The command takes no variant: its argument is ignored.
KovBaseUnknown* fctCreateKovTPSCmdTextQryLink(void*) {
  return new KovTPSCmdTextQryLink();
}
KOV_COMMAND_ENTRY(CmdTextQryLink, KovTPSCmdTextQryLink);

namespace {
constexpr HRESULT kNoWindow = static_cast<HRESULT>(0x80004005);
}  // namespace

KovTPSCmdTextQryLink::KovTPSCmdTextQryLink() = default;
KovTPSCmdTextQryLink::~KovTPSCmdTextQryLink() = default;

KovString KovTPSCmdTextQryLink::GetResourceClass(int level) {
  static constexpr const char* names[] = {"KovTPSCmdTextQryLink"};
  return kovlib::ResourceClass<KovDrwTextQryLinkCmd>(this, names, level);
}

KovString KovTPSCmdTextQryLink::GetResourceFilename(int level) {
  static constexpr const char* names[] = {"KovTPSCmdTextQryLink"};
  return kovlib::ResourceFilename<KovDrwTextQryLinkCmd>(this, names, level);
}

int KovTPSCmdTextQryLink::IsOtherResourceFile(int level) {
  return kovlib::IsOtherResourceFile(this, level, 2);
}

HRESULT KovTPSCmdTextQryLink::CreateLinkWindow() {
  if (_dlg) return S_OK;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  if (!frame) return kNoWindow;
  KovDialog* mainWindow = frame->GetMainWindow();
  if (!mainWindow) {
    RequestDelayedDestruction();
    return kNoWindow;
  }
  _dlg = new KovTPSTextQryLinkWnd(mainWindow);
  // A window that cannot be made leaves the query nothing to show: the command ends.
  return KOV_CHECK_PTR_D(_dlg, "no link window") ? S_OK : E_FAIL;
}

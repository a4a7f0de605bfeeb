// The connection command's automatic mode: the broken RGEs of the picked object are collected in a
// work list and offered one after the other, the last found first; each pick of geometry repairs
// the one offered. Skip, delete and stop come from the window's menu; after the last one a setting
// says whether the window is validated or checked.
#include "KovDialogAgent.h"
#include "KovPathElementAgent.h"
#include "KovSettingRepository.h"
#include "KovTPSCheck.h"
#include "KovTPSConnectionMgtCmd.h"
#include "KovTPSConnectionMgtServices.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSConnectionNotifications.h"
#include "KovTPSTTRSAgent.h"

namespace {

constexpr const char* kRepository = "KovTPSEditor";

// Built once, on first use, and destroyed when the library is unloaded.
KovTPSStartConnectionNotification* StartNotification() {
  static KovVar<KovTPSStartConnectionNotification> notification = [] {
    KovVar<KovTPSStartConnectionNotification> made;
    made.Attach(new KovTPSStartConnectionNotification);
    return made;
  }();
  return notification.Get();
}

KovTPSEndLastConnectionNotification* EndLastNotification() {
  static KovVar<KovTPSEndLastConnectionNotification> notification = [] {
    KovVar<KovTPSEndLastConnectionNotification> made;
    made.Attach(new KovTPSEndLastConnectionNotification);
    return made;
  }();
  return notification.Get();
}

// First used when the library is loaded, before any host instance opens: like the library's
// other statics they belong to the process, not to the instance that happens to be open.
[[maybe_unused]] KovNotification* const kLoadedStart = StartNotification();
[[maybe_unused]] KovNotification* const kLoadedEndLast = EndLastNotification();

// The setting read now (never cached); false when the repository or the value cannot be had.
bool ReadSetting(const char* name, int& value) {
  KovSettingRepository* settings = KovSettingRepository::GetRepository(kRepository);
  if (!settings) return false;
  return settings->ReadSetting(name, &value) == 1;
}

}  // namespace

HRESULT KovTPSConnectionMgtCmd::AutoModeAllowed() {
  int allowed = 1;
  if (!KOV_CHECK(ReadSetting("BrokenLinksAutoReconnectionSetting", allowed))) return S_OK;
  return allowed == 1 ? S_OK : S_FALSE;
}

// ---- entering the mode ------------------------------------------------------------------------

namespace {
// The verdict of the broken-link search on an object: a failure is an internal check and no.
unsigned char HasBrokenLinks(KovBaseUnknown* object) {
  if (!KOV_CHECK_PTR(object)) return 0;
  const HRESULT found = KovTPSConnectionMgtServices::HasBrokenLinks(KovBaseUnknown_var(object));
  if (!KOV_CHECK(SUCCEEDED(found))) return 0;
  return found == S_OK ? 1 : 0;
}
}  // namespace

unsigned char KovTPSConnectionMgtCmd::Condition_AutoMode_TPSWithBrokenLinkSelected(void*) {
  if (AutoModeAllowed() != S_OK || !_tpsAgent || !_tpsAgent->IsOutputSet()) return 0;
  KovBaseUnknown_var tps;
  KovITTRS_var ttrs;
  if (FAILED(GetSelectedTPSAndAssociatedTTRS(tps, ttrs))) return 0;
  return HasBrokenLinks(ttrs ? static_cast<KovBaseUnknown*>(ttrs.Get()) : tps.Get());
}

unsigned char KovTPSConnectionMgtCmd::Condition_AutoMode_CGWithBrokenLinkSelected(void*) {
  if (AutoModeAllowed() != S_OK || !_cgAgent || !_cgAgent->IsOutputSet()) return 0;
  KovITTRS_var ttrs;
  if (FAILED(GetAssociatedTTRSFromCGAgent(ttrs))) return 0;
  return HasBrokenLinks(ttrs.Get());
}

unsigned char KovTPSConnectionMgtCmd::Condition_AutoMode_TTRSWithBrokenLinkSelected(void*) {
  if (AutoModeAllowed() != S_OK || !_ttrsAgent || !_ttrsAgent->IsOutputSet()) return 0;
  KovBaseUnknown_var value;
  if (FAILED(GetFirstElementValue(_ttrsAgent, value))) return 0;
  return HasBrokenLinks(value.Get());
}

unsigned char KovTPSConnectionMgtCmd::Condition_AutoMode_TTRSWithBrokenLinkValuated(void*) {
  if (AutoModeAllowed() != S_OK || !_handedIn) return 0;
  return HasBrokenLinks(_ttrs);
}

unsigned char KovTPSConnectionMgtCmd::StartAutoMode() {
  return KOV_CHECK(SUCCEEDED(InitializeAutoMode())) ? 1 : 0;
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_StoreTPSWithBrokenLink(void*) {
  KovBaseUnknown_var tps;
  KovITTRS_var ttrs;
  if (FAILED(GetSelectedTPSAndAssociatedTTRS(tps, ttrs))) return 0;
  HoldAnnotation(tps.Get());
  if (ttrs) HoldTTRS(ttrs.Get());
  if (!KOV_CHECK(SUCCEEDED(AuthorizeFeatureAndOccurrenceSelection()))) return 0;
  return StartAutoMode();
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_StoreCGWithBrokenLink(void*) {
  KovITTRS_var ttrs;
  if (FAILED(GetAssociatedTTRSFromCGAgent(ttrs))) return 0;
  HoldTTRS(ttrs.Get());
  return StartAutoMode();
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_StoreTTRSWithBrokenLink(void*) {
  KovBaseUnknown_var value;
  if (FAILED(GetFirstElementValue(_ttrsAgent, value))) return 0;
  KovITTRS_var ttrs(value.Get());
  if (!KOV_CHECK_PTR(ttrs.Get())) return 0;
  HoldTTRS(ttrs.Get());
  return StartAutoMode();
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_ValuateTTRSWithBrokenLink(void*) {
  return StartAutoMode();
}

HRESULT KovTPSConnectionMgtCmd::InitializeAutoMode() {
  _autoMode = 1;
  if (!KOV_CHECK(SUCCEEDED(ManageWorkingModeAndCreatePanel()))) return E_UNEXPECTED;
  if (!KOV_CHECK_PTR(_window) || !KOV_CHECK(SUCCEEDED(_window->SetAutoMode(true))))
    return E_UNEXPECTED;
  // The mode starts at most once per command, from the first state: the list is empty here.
  KOV_CHECK(SUCCEEDED(KovTPSConnectionMgtServices::GetRGEsWithBrokenLink(
      KovBaseUnknown_var(Object()), _brokenRGEs)));
  return S_OK;
}

// ---- the walk -------------------------------------------------------------------------------

unsigned char KovTPSConnectionMgtCmd::EnterAction_AutoMode(void*) {
  if (WindowEnded()) return 1;
  if (!KOV_CHECK_PTR(_startAgent) || !KOV_CHECK_PTR(_panelAgent)) return 0;
  if (_brokenRGEs.Size() > 0) {
    SendNotification(this, StartNotification());
    _startAgent->Accept();
    return 1;
  }
  return KOV_CHECK(SUCCEEDED(ExitAutoMode())) ? 1 : 0;
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_StartConnection(void*) {
  if (WindowEnded()) return 1;
  const int n = _brokenRGEs.Size();
  if (!KOV_CHECK_PTR(_window) || !KOV_CHECK(n > 0)) return 0;
  KovIRGE_var rge(_brokenRGEs[n].Get());
  // F4: a node the window cannot find is no connection started.
  if (!KOV_CHECK(SUCCEEDED(_window->SelectRGEForConnection(rge.Get())))) return 0;
  return 1;
}

unsigned char KovTPSConnectionMgtCmd::Condition_AutoMode_GeometrySelected(void*) {
  if (!_autoMode) return 0;
  if (!KOV_CHECK_PTR(_geometryAgent)) return 0;
  return _geometryAgent->IsOutputSet() ? 1 : 0;
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_CompleteConnection(void* data) {
  if (WindowEnded()) return 1;
  // A failed connection keeps the RGE at the end of the list: it is offered again.
  if (!KOV_CHECK(Action_GeometrySelected(data))) return 0;
  return KOV_CHECK(SUCCEEDED(RemoveLastBrokenLink())) ? 1 : 0;
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_SkipConnection(void*) {
  if (!KOV_CHECK_PTR(_skipAgent)) return 0;
  _skipAgent->InitializeAcquisition();
  const int n = _brokenRGEs.Size();
  if (!KOV_CHECK(n > 0)) return 0;
  _skipped = 1;
  _brokenRGEs.RemovePosition(n);
  // F13: a skip of the last one ends the walk as a completion does, so that the command does not
  // stay in the automatic state with nothing to offer; the skipped flag keeps OK and the check
  // from running.
  if (n == 1 && !KOV_CHECK(SUCCEEDED(EndLastConnection()))) return 0;
  return 1;
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_DeleteConnection(void*) {
  if (!KOV_CHECK_PTR(_deleteAgent)) return 0;
  _deleteAgent->InitializeAcquisition();
  if (!_autoMode) return 0;
  return KOV_CHECK(SUCCEEDED(RemoveLastBrokenLink())) ? 1 : 0;
}

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_StopAutoMode(void*) {
  if (!KOV_CHECK_PTR(_stopAgent)) return 0;
  _stopAgent->InitializeAcquisition();
  return KOV_CHECK(SUCCEEDED(ExitAutoMode())) ? 1 : 0;
}

HRESULT KovTPSConnectionMgtCmd::EndLastConnection() {
  if (!KOV_CHECK_PTR(_endLastAgent)) return E_UNEXPECTED;
  SendNotification(this, EndLastNotification());
  _endLastAgent->Accept();
  return S_OK;
}

HRESULT KovTPSConnectionMgtCmd::RemoveLastBrokenLink() {
  const int n = _brokenRGEs.Size();
  if (!KOV_CHECK(n > 0)) return E_UNEXPECTED;
  _brokenRGEs.RemovePosition(n);
  if (n == 1) return EndLastConnection();
  return S_OK;
}

// ---- the end of the walk --------------------------------------------------------------------

unsigned char KovTPSConnectionMgtCmd::Action_AutoMode_CompleteAutoMode(void*) {
  if (WindowEnded()) return 1;
  if (!KOV_CHECK(SUCCEEDED(ExitAutoMode()))) return 0;
  int next = 1;
  if (!KOV_CHECK(ReadSetting("BrokenLinksAutoReconnectionModeSetting", next))) return 0;
  if (_skipped) return 1;
  if (!KOV_CHECK_PTR(_window)) return 0;
  if (next == 0) {
    _window->ValidateDialog();
  } else if (next == 1) {
    if (!KOV_CHECK(SUCCEEDED(_window->PressCheckValidity()))) return 0;
  }
  return 1;
}

HRESULT KovTPSConnectionMgtCmd::ExitAutoMode() {
  _autoMode = 0;
  if (WindowEnded()) return S_OK;
  if (!KOV_CHECK_PTR(_window) || !KOV_CHECK(SUCCEEDED(_window->SetAutoMode(false))))
    return E_UNEXPECTED;
  return S_OK;
}

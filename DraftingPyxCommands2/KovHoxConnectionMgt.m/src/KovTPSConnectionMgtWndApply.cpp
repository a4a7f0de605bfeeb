// How the connection window's graph reaches the model: ApplyModifications writes it through the
// graph's impact model and brings the impacted annotations up to date; the check does so inside
// the command's transaction to learn the statuses, OK for good, inside a transaction of its own
// that is undone when the application fails, so the model is never left half-written.
#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovError.h"
#include "KovFrmEditor.h"
#include "KovGraphViewer.h"
#include "KovHoxReferences.h"
#include "KovISpecObject.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSLinkedAnnotations.h"
#include "KovITPSReferenceFrame.h"
#include "KovITPSTTRSUpdateServices.h"
#include "KovITTRSFactory.h"
#include "KovMsgCatalog.h"
#include "KovTPSCheck.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSConnectionUtility.h"
#include "KovTPSTTRSGraphNode.h"
#include "KovUndo.h"

namespace {
// Carries the edited graph into the model and reads back what that does to the impacted
// annotations. CheckValidity and the OK branch of OnDialogOKCancelClose both go through
// ApplyModifications, which needs a viewer with a root node and works on the list in _impacted.
// The check then reads the statuses, copies the entries into _snapshot and restores their initial
// TTRS, in that order. OK sets _applied, updates the parent TTRSs and hands the notification to
// the father.
constexpr char kCatalog[] = "KovTPSConnectionMgtWnd";
constexpr KovDlgStyle kCheckNoticeStyle = 0x8100000;
constexpr KovDlgStyle kUpdateNoticeStyle = 0x2800000;
constexpr int kKeepOpenReply = 4;
}  // namespace

// The result becomes S_OK once UpdateImpactModel succeeds; an annotation that cannot be fetched
// afterwards is passed over without changing it.
HRESULT KovTPSConnectionMgtWnd::ApplyModifications(bool final) {
  if (!KOV_CHECK_PTR(_viewer)) return E_UNEXPECTED;
  KovTPSTTRSGraphNode* root = GetRootNode();
  if (!root) return E_FAIL;
  HRESULT result = E_FAIL;
  KovVar<KovITTRSFactory> ttrsFactory;
  KovVar<KovIRGEFactory> rgeFactory;
  KovVar<KovBaseUnknown> product;
  int flag = 1;
  if (_services &&
      SUCCEEDED(_services->GetTTRSFactory(KovFrmEditor::GetCurrentEditor(), 0, ttrsFactory.Out(),
                                          rgeFactory.Out(), product.Out(), flag)) &&
      SUCCEEDED(
          root->UpdateImpactModel(ttrsFactory, rgeFactory, product, _impacted, final ? 1 : 0))) {
    result = S_OK;
    // A host error of one annotation's update leaves it as the update left it; the others go on.
    auto refresh = [](KovISpecObject* spec) {
      spec->SetUpToDate(0);
      KovRunInErrorFrame([&] { spec->RefreshSpec(KovBaseUnknown_var()); });
    };
    // First pass: the links are refreshed before the annotation's own spec. An entry without the
    // linked-annotations interface is skipped here, but the second pass can still reach it.
    for (auto& entry : _impacted) {
      KovVar<KovITPS> annotation;
      if (FAILED(entry->GetAnnotation(annotation.Out())) || !annotation) continue;
      KovITPSLinkedAnnotations_var links(annotation.Get());
      if (!links) continue;
      links->Refresh();
      if (KovISpecObject_var spec{annotation.Get()}) {
        refresh(spec);
        if (KovITPSAssociativeVisu_var visu{annotation.Get()}) visu->SetUpdateFlag(1);
      }
    }
    // Second pass, after the first has gone through the whole list. An entry with links that is
    // not impacted by geometry is thus refreshed twice, one impacted by geometry at most once.
    for (auto& entry : _impacted) {
      if (entry->GetImpactType() == KovTPSImpactByGeometry) continue;
      KovVar<KovITPS> annotation;
      if (FAILED(entry->GetAnnotation(annotation.Out())) || !annotation) continue;
      if (KovITPSReferenceFrame_var frame{annotation.Get()}) {
        KovListValKovUnicodeString labels;
        if (SUCCEEDED(frame->GetDatumLabels(labels))) frame->SetDatumLabels(labels);
      }
      if (KovISpecObject_var spec{annotation.Get()}) refresh(spec);
    }
  }
  root->SetVisitMarks(false, true);
  return result;
}

// Clearing _snapshot first means that a failed check leaves it empty instead of holding entries of
// an earlier check.
void KovTPSConnectionMgtWnd::CheckValidity() {
  _snapshot.clear();
  if (FAILED(ApplyModifications(false))) {
    ShowNotice("InvalidDataPanel.CheckValidityTitle", "InvalidDataPanel.CheckValidityMessage",
               kCheckNoticeStyle);
    return;
  }
  bool needsGeometry = false;
  for (auto& entry : _impacted) {
    // The status is updated before the copy is taken, so the snapshot carries it. One entry with
    // status 100 or ten of them give a single notice after the loop.
    if (entry->UpdateActualStatus() == 100) needsGeometry = true;
    _snapshot.emplace_back().Attach(new KovTPSImpactedAnnotation(*entry.Get()));
  }
  // A loop of its own: all statuses are read while the model still holds the changes, before the
  // first entry is restored.
  for (auto& entry : _impacted) entry->RestoreInitialTTRS();
  if (needsGeometry)
    ShowNotice("InvalidDataPanel.AddGeometryTitle", "InvalidDataPanel.AddGeometryMessage",
               kCheckNoticeStyle);
  UpdateActualStatusColumn();
}

// _applied starts at false, so it ends up true only for an OK whose changes went in.
void KovTPSConnectionMgtWnd::OnDialogOKCancelClose(KovCommand*, KovNotification* notification,
                                                   KovCommandClientData) {
  _applied = false;
  if (notification && notification->IsA() == std::string(GetDiaOKNotification()->IsA())) {
    if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) frame->SetBusyCursor();
    const unsigned transaction = KovAfrNewTransaction("KovTPSConnectionMgtWnd");
    const HRESULT applied = ApplyModifications(true);
    KovAfrCommitTransaction(transaction);
    if (SUCCEEDED(applied)) {
      _applied = true;
      UpdateParentTTRS();
    } else {
      // Whatever the impact model wrote before it failed is taken back before the designer is
      // asked: the model stays as it was before OK.
      if (KovAfrIsEmptyTransaction(transaction)) KovAfrExecuteUndo(1);
      // On the keep-open reply the window stays visible and the father hears nothing. After
      // another reply the father does receive the OK notification, and IsApplied() returning false
      // tells it that the application failed.
      if (ShowNotice("InvalidDataPanel.TTRSUpdateTitle", "InvalidDataPanel.TTRSUpdateMessage",
                     kUpdateNoticeStyle) == kKeepOpenReply)
        return;
    }
  }
  SetVisibility(KovDlgHide);
  if (KovCommand* father = GetFather()) SendNotification(father, notification);
}

// Only a missing viewer is an error. Without a root, a TTRS, the update service or a parent list
// the answer is S_OK and nothing is updated.
HRESULT KovTPSConnectionMgtWnd::UpdateParentTTRS() {
  if (!KOV_CHECK_PTR(_viewer)) return E_UNEXPECTED;
  KovTPSTTRSGraphNode* root = GetRootNode();
  KovVar<KovITTRS> ttrs;
  if (!root || FAILED(root->GetTTRS(ttrs.Out())) || !ttrs) return S_OK;
  KovVar<KovITPSTTRSUpdateServices> services;
  services.Attach(kovlib::Instantiate<KovITPSTTRSUpdateServices>(KovTPSComponent_TTRSUpdate));
  if (!services) return S_OK;
  KovVar<KovITTRSList> parents;
  if (FAILED(KovCreateKovITTRSList(nullptr, parents.Out())) || !parents) return S_OK;
  KovTPSConnectionUtility utility;
  utility.RetrieveParentTTRS(ttrs, 1, parents);
  int count = 0;
  parents->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    KovVar<KovITTRS> parent;
    if (SUCCEEDED(parents->GetItem(i, parent.Out())) && parent) services->UpdateTTRS(parent);
  }
  return S_OK;
}

int KovTPSConnectionMgtWnd::ShowNotice(const char* titleKey, const char* messageKey,
                                       KovDlgStyle style) {
  auto* notice = new KovDlgNotify(this, "ConnectionDataInvalid", style);
  if (!KOV_CHECK_PTR(notice)) return 0;
  // The message comes before the title here, the reverse of this method's own parameters. The
  // notice has been answered when the call returns, so it can be released right after.
  const int reply = notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, messageKey),
                                           KovMsgCatalog::BuildMessage(kCatalog, titleKey));
  notice->RequestDelayedDestruction();
  return reply;
}

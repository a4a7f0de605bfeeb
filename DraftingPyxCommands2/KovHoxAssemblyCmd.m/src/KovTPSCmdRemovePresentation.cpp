// Cutting a presentation's link. The change is made outside any state graph, so it goes into a
// named transaction registered as one undo step of its own ("NoUndoTitle"), as every such
// command of the library does.
#include "KovTPSCmdRemovePresentation.h"

#include "KovHoxAssemblySelection.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovIPyxMCXProxy.h"
#include "KovITPSAnnotationPlaneOperator.h"
#include "KovUndo.h"

// Cuts the link of the first selected presentation during Activate, then has the command destroyed
// whatever Remove found. Remove takes the proxy from the current selection and changes its link
// state and the annotation inside one transaction. The tests that end it without a change come
// before that transaction is opened.
KOV_IMPLEMENT_CLASS(KovTPSCmdRemovePresentation, KovCommand)

KovBaseUnknown* fctCreateKovTPSCmdRemovePresentation(void*) {
  return new KovTPSCmdRemovePresentation();
}
KOV_COMMAND_ENTRY(CmdRemovePresentation, KovTPSCmdRemovePresentation);

KovTPSCmdRemovePresentation::KovTPSCmdRemovePresentation()
    : KovCommand("KovTPSCmdRemovePresentation", KovCommandModeExclusive) {}

KovTPSCmdRemovePresentation::~KovTPSCmdRemovePresentation() = default;

KovStatusChangeRC KovTPSCmdRemovePresentation::Activate(KovCommand*, KovNotification*) {
  Remove();
  RequestDelayedDestruction();
  return KovStatusChangeRCCompleted;
}

void KovTPSCmdRemovePresentation::Remove() {
  KovVar<KovIPyxMCXProxy> proxy = kovlib::FirstSelected<KovIPyxMCXProxy>(kovlib::LayoutSelection());
  if (!proxy || !proxy->HasLinkedObject()) return;
  KovITPSAnnotationPlaneOperator* planeOperator =
      kovlib::Instantiate<KovITPSAnnotationPlaneOperator>(KovTPSComponent_AnnotationPlaneOperator);
  KovBaseUnknown_var object;
  // The operator takes the annotation as a KovBaseUnknown, so that view of the proxy is fetched
  // before the transaction starts.
  proxy->QueryInterface(KovBaseUnknown::ClassId(), reinterpret_cast<void**>(object.Out()));

  const unsigned int transaction = KovAfrNewTransaction("KovTPSCmdRemovePresentation");
  // The link state changes before the update, so the operator works on the annotation as it is
  // after the cut. A missing operator skips only the update.
  proxy->SetLinkState(0);
  if (planeOperator) planeOperator->UpdateAnnotation(object.Get());
  KovAfrCommitTransaction(transaction);
  if (KovAfrIsEmptyTransaction(transaction)) {
    KovUndoCommand* undo =
        KovUndoCommand::Create("NoUndoTitle", nullptr, OmbUndoRedoContext(), true);
    if (undo) {
      undo->SetExclusive(0);
      undo->AddTransaction(transaction);
    }
  }
  kovlib::ReleaseAndClear(planeOperator);
}

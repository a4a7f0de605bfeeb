// The position and orientation link commands: their graphs (the add-leader command's, with their
// own link action), the links they make through the position-link services, and the entry
// commands that start them or remove links, each removal one undo step of its own.
#include "KovTPSCmdLinks.h"

#include "KovDbcAnnotPositionMng.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwProperties.h"
#include "KovIDrwText.h"
#include "KovIPyxDrawable.h"
#include "KovIRepeatableCommand.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSubscriber.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSO.h"
#include "KovSettingRepository.h"
#include "KovTPSCheck.h"
#include "KovUndo.h"

// Links an annotation's position or orientation to geometry or to another annotation, and removes
// such links. An entry command either creates the matching add command and waits for it, or in
// delete mode handles the selection on activation and ends. In an add command the annotation is
// picked before the reference, and the link action then works from the base's fields: a geometry
// context is looked at before an annotation reference, and with neither it answers 1 without
// linking. Linking to an annotation moves slaves in depth beforehand, so a failed link has to put
// them back.
KOV_IMPLEMENT_CLASS(KovTPSCmdAddPosLink, KovTPSCmdAddLeader)
KOV_IMPLEMENT_CLASS(KovTPSCmdAddOriLink, KovTPSCmdAddLeader)
KOV_IMPLEMENT_CLASS(KovTPSCmdLinkEntry, KovCommand)
KOV_IMPLEMENT_CLASS(KovTPSCmdPosLink, KovTPSCmdLinkEntry)
KOV_IMPLEMENT_CLASS(KovTPSCmdOriLink, KovTPSCmdLinkEntry)

KovBaseUnknown* fctCreateKovTPSCmdAddOriLink(void*) {
  return new KovTPSCmdAddOriLink();
}
// The add commands take no argument, so what the host passes is ignored.
KovBaseUnknown* fctCreateKovTPSCmdAddPosLink(void*) {
  return new KovTPSCmdAddPosLink();
}
// The argument must point to a KovString or be null, since the cast from void* checks nothing.
// Null leaves the entry command in its starting mode, as does a string other than "Delete".
KovBaseUnknown* fctCreateKovTPSCmdOriLink(void* argument) {
  return new KovTPSCmdOriLink(static_cast<const KovString*>(argument));
}
KovBaseUnknown* fctCreateKovTPSCmdPosLink(void* argument) {
  return new KovTPSCmdPosLink(static_cast<const KovString*>(argument));
}
KOV_TIE_CREATOR(KovIRepeatableCommand, KovTPSCmdAddOriLink)
KOV_TIE_CREATOR(KovIRepeatableCommand, KovTPSCmdAddPosLink)
KOV_INTERFACE_ENTRY(TieRepeatableAddOriLink, KovTPSCmdAddOriLink::MetaObject(),
                    KovIRepeatableCommand, CreateTIEKovIRepeatableCommandKovTPSCmdAddOriLink);
KOV_COMMAND_ENTRY(CmdAddOriLink, KovTPSCmdAddOriLink);
KOV_INTERFACE_ENTRY(TieRepeatableAddPosLink, KovTPSCmdAddPosLink::MetaObject(),
                    KovIRepeatableCommand, CreateTIEKovIRepeatableCommandKovTPSCmdAddPosLink);
KOV_COMMAND_ENTRY(CmdAddPosLink, KovTPSCmdAddPosLink);
KOV_COMMAND_ENTRY(CmdOriLink, KovTPSCmdOriLink);
KOV_COMMAND_ENTRY(CmdPosLink, KovTPSCmdPosLink);

namespace {
constexpr int kPositionLink = 1;
constexpr int kOrientationLink = 0;
constexpr unsigned int kAttachmentPoints = 0x8000;
constexpr int kAttachmentReference = 2;

// The value starts at 1, so the restriction holds when there is no settings repository. Only an
// exact 1 counts as yes: a stored 0 or 2 lifts it.
bool TextOnAttachmentPointsOnly() {
  KovSettingRepository* settings = KovSettingRepository::GetRepository("KovTPSEditor");
  int value = 1;
  if (settings) settings->ReadSetting("DrwTextOnAttachmentPtsOnly", &value, 1);
  return value == 1;
}

// Answers 0 when the annotation has no properties interface, which the link actions pass on as
// their own failure.
unsigned char RefreshProperties(KovBaseUnknown* annotation) {
  KovIDrwProperties_var properties(annotation);
  if (!KOV_CHECK_PTR(properties.Get())) return 0;
  properties->UpdateProperties();
  return 1;
}
}  // namespace

// ---- the position command ------------------------------------------------------------------

KovTPSCmdAddPosLink::~KovTPSCmdAddPosLink() = default;
KOV_RESOURCE_CHAIN(KovTPSCmdAddPosLink, "KovTPSCmdAddLeader", "KovTPSCmdCreationBase")

void KovTPSCmdAddPosLink::BuildGraph() {
  // The base builds the states and agents; only the action run on the link transition is this
  // command's own.
  BuildLinkGraph(Action(&KovTPSCmdAddPosLink::Action_CreatePosLink));
}

// Runs the base first because that is what records _annotation, which the test for text needs. The
// answer is 1 whenever an annotation is recorded, whatever the base answered.
unsigned char KovTPSCmdAddPosLink::Action_AnnotationSelected(void* data) {
  KovTPSCmdAddLeader::Action_AnnotationSelected(data);
  if (!KOV_CHECK_PTR(_annotation)) return 0;
  KovIDrwText_var text(_annotation);
  if (text && TextOnAttachmentPointsOnly()) {
    if (!KOV_CHECK_PTR(_extremityAgent)) return 0;
    // The bit is added to the behavior already set: 0x0001 would become 0x8001. Assigning
    // kAttachmentPoints alone would drop the agent's other options.
    _extremityAgent->SetDbcEngBehavior(_extremityAgent->GetDbcEngBehavior() | kAttachmentPoints);
    _extremityAgent->SetAssocRefType(kAttachmentReference);
  }
  return 1;
}

unsigned char KovTPSCmdAddPosLink::Action_CreatePosLink(void*) {
  // 1.
  if (!KOV_CHECK_PTR(_extremityAgent)) return 0;
  // 2.
  int projectingMode = 0;
  // The mode and the associativity infos belong to the current pick, so both are read before
  // InitializeAcquisition readies the agent for another one. In repeat mode the annotation agent
  // is reset too, so that the next round can start with a new annotation.
  _extremityAgent->GetProjectModFromSel(projectingMode);
  KovBaseUnknown_var infos(_extremityAgent->GetAssociativityInfos());
  _extremityAgent->InitializeAcquisition();
  if (_repeatMode && _annotationAgent) _annotationAgent->InitializeAcquisition();
  // 3.
  KovITPS_var tps(_annotation);
  if (!KOV_CHECK_PTR(tps.Get()) || !KOV_CHECK_PTR(_positionLinkServices)) return 0;
  int linkKind = kPositionLink, second = 0;
  // 4. Geometry: a roughness symbol is projected, anything else not.
  if (_markupableContext) {
    // For geometry the mode read from the selection is replaced: 0 for a roughness symbol, 1 for
    // any other annotation.
    projectingMode = KovITPSRoughness_var(tps.Get()) ? 0 : 1;
    if (!KOV_CHECK(SUCCEEDED(_positionLinkServices->CreateAssociativePosition(
            tps.Get(), projectingMode, 0, 0, nullptr, _markupableContext, linkKind, second, 1))))
      return 0;
    return 1;
  }
  // 5.
  if (_markupableReference) {
    // The count is kept because the warning comes only after the link has succeeded, in
    // LinkToReference.
    const int moved = PropagateZToSlaves();
    // Mode 2 with infos is handled by the position manager, and the link is then made with mode 0.
    // Mode 2 without infos, or mode 1 with them, goes to the link unchanged.
    if (infos && projectingMode == 2) {
      KovDbcAnnotPositionMng manager;
      KovVar<KovPathElement> reference;
      reference.Attach(new KovPathElement(_annotation));
      manager.AddReferenceElement(reference.Get());
      manager.AddAssociativeInfos(infos.Get());
      manager.Run();
      projectingMode = 0;
    }
    return LinkToReference(tps.Get(), projectingMode, linkKind, moved);
  }
  // 6.
  return 1;
}

// Shared by both link actions, which must call PropagateZToSlaves just before it: the restore
// relies on the depths noted there. With 3 slaves moved, a failed link puts the 3 back, answers 0
// and gives no warning; a successful one drops the noted depths and warns with 3.
unsigned char KovTPSCmdAddLeader::LinkToReference(KovITPS* annotation, int projectingMode,
                                                  int linkKind, int moved) {
  int second = 0;
  // The annotation reference is passed and the geometry context left null; the calls for geometry
  // do the reverse, and the third argument is 1 here and 0 there.
  if (!KOV_CHECK(SUCCEEDED(_positionLinkServices->CreateAssociativePosition(
          annotation, projectingMode, 1, 0, _markupableReference, nullptr, linkKind, second, 1)))) {
    RestoreSlaveDepths();
    return 0;
  }
  // From here on the link exists, so the slaves keep their new depth and the noted ones are
  // dropped before anything else can return.
  ForgetMovedSlaves();
  if (!RefreshProperties(annotation)) return 0;
  WarnZSlavesModified(moved);
  return 1;
}

// ---- the orientation command ---------------------------------------------------------------

KovTPSCmdAddOriLink::~KovTPSCmdAddOriLink() = default;
KOV_RESOURCE_CHAIN(KovTPSCmdAddOriLink, "KovTPSCmdAddLeader", "KovTPSCmdCreationBase")

void KovTPSCmdAddOriLink::BuildGraph() {
  BuildLinkGraph(Action(&KovTPSCmdAddOriLink::Action_CreateOriLink));
}

unsigned char KovTPSCmdAddOriLink::Action_CreateOriLink(void*) {
  // 1.
  if (!KOV_CHECK_PTR(_extremityAgent)) return 0;
  // 2.
  int projectingMode = 1;
  // Unlike in the position command, the mode read from the selection is used for geometry as well
  // as for an annotation. It starts at 1 here, against 0 there.
  _extremityAgent->GetProjectModFromSel(projectingMode);
  _extremityAgent->InitializeAcquisition();
  if (_repeatMode && _annotationAgent) _annotationAgent->InitializeAcquisition();
  // 3.
  KovITPS_var tps(_annotation);
  if (!KOV_CHECK_PTR(tps.Get()) || !KOV_CHECK_PTR(_positionLinkServices)) return 0;
  int linkKind = kOrientationLink, second = 0;
  // 4.
  if (_markupableContext) {
    if (!KOV_CHECK(SUCCEEDED(_positionLinkServices->CreateAssociativePosition(
            tps.Get(), projectingMode, 0, 0, nullptr, _markupableContext, linkKind, second, 1))))
      return 0;
    // A roughness symbol linked to geometry also has its properties refreshed, and the action
    // answers 0 if it has none.
    if (KovITPSRoughness_var(tps.Get()) && !RefreshProperties(tps.Get())) return 0;
    return 1;
  }
  // 5.
  if (_markupableReference) {
    const int moved = PropagateZToSlaves();
    return LinkToReference(tps.Get(), projectingMode, linkKind, moved);
  }
  // 6.
  return 1;
}

// ---- the entry commands --------------------------------------------------------------------

KovTPSCmdLinkEntry::KovTPSCmdLinkEntry(const char* name, const KovString* argument)
    : KovCommand(name, KovCommandModeExclusive), _name(name) {
  // The comparison is with the exact word; a null argument is tested first and means starting the
  // add command.
  if (argument && *argument == KovString("Delete")) _deleteMode = 1;
}

// Ending the entry command also ends a running add command. The handle gives null once that
// command is gone, and one already on its way out is not asked again.
KovTPSCmdLinkEntry::~KovTPSCmdLinkEntry() {
  // The add command is the host's once started: it is ended only while it lives.
  if (auto* add = dynamic_cast<KovCommand*>(_addCommand.Get());
      add && !add->IsDestructionRequested() && !add->IsDestroyed())
    add->RequestDelayedDestruction();
  // Only the pointer is dropped; the undo command is not deleted here.
  _undoCommand = nullptr;
}

KovCommand* KovTPSCmdLinkEntry::GetAddCommand() const {
  return dynamic_cast<KovCommand*>(_addCommand.Get());
}

// The handle is cleared first, so the destructor finds no add command and does not ask the one
// that is ending to end again.
void KovTPSCmdLinkEntry::AddCommandEnded() {
  _addCommand = nullptr;
  if (!IsDestructionRequested() && !IsDestroyed()) RequestDelayedDestruction();
}

// May be called again while the add command lives, and then does nothing, so no second one is
// created. After starting it, this command stays alive until AddCommandEnded; in delete mode it
// ends at once.
KovStatusChangeRC KovTPSCmdLinkEntry::Activate(KovCommand*, KovNotification*) {
  // 1.
  if (_addCommand.Get()) return 0;
  // 2. Constructed, the add command is started by the host.
  if (!_deleteMode) {
    KovTPSCmdAddLeader* add = MakeAddCommand();
    if (!KOV_CHECK_PTR(add)) {
      RequestDelayedDestruction();
      return 0;
    }
    // The add command gets its way back to this one before it is handed over, so that it can
    // report its end.
    add->SetEntryCommand(this);
    _addCommand = add;
    return 0;
  }
  // 3.
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (KovCSO* cso = editor ? editor->GetCSO() : nullptr) {
    cso->InitElementList();
    while (KovBaseUnknown* element = cso->NextElement()) {
      auto* path = dynamic_cast<KovPathElement*>(element);
      // A selected element may be a path, which is searched for an annotation, or the object
      // itself, which is asked directly. Dimensions are passed over even though they answer as
      // annotations.
      KovVar<KovIDrwAnnotation> annotation =
          path ? path->Search<KovIDrwAnnotation>() : KovVar<KovIDrwAnnotation>(element);
      if (!annotation || KovIDrwDimDimension_var(annotation.Get())) continue;
      RemoveLink(annotation.Get());
    }
  }
  // Reached without an editor or a selection as well, so the delete form does not linger.
  RequestDelayedDestruction();
  return 0;
}

// Each call opens its own transaction, so three selected annotations with links give three of
// them. The transaction bears _name, a pointer that is kept without a copy: derived constructors
// must pass a string that outlives the command, as the literals below do.
void KovTPSCmdLinkEntry::RemoveLinkWith(KovIDrwAnnotation* annotation, bool orientation) {
  // 1.
  if (!KOV_CHECK_PTR(annotation)) return;
  // 3. Before the transaction: an annotation without link opens none.
  KovBaseUnknown* link = nullptr;
  if (orientation)
    annotation->GetOrientationLink(&link);
  else
    annotation->GetPositionLink(&link);
  KovBaseUnknown_var heldLink;
  // Attach takes over the reference handed out by the getter, so the link is released on each
  // return and stays valid through the unsubscribe and a possible new subscribe.
  heldLink.Attach(link);
  if (!link) return;
  // 2.
  const unsigned int transaction = KovAfrNewTransaction(_name);
  // 4.
  KovITPSSubscriber_var subscriber(link);
  // The link stops following its reference before it is removed; if the removal fails, the same
  // subscriber is used to subscribe it again.
  if (subscriber) subscriber->Unsubscribe();
  if (orientation && KovITPSRoughness_var(annotation)) {
    if (KovIDrwProperties_var properties{annotation}) properties->UpdateProperties();
  }
  // 5.
  const HRESULT removed =
      orientation ? annotation->RemoveOrientationLink() : annotation->RemovePositionLink();
  if (!KOV_CHECK_D(SUCCEEDED(removed), "the link could not be removed: subscribed again")) {
    // The link stays: it follows its reference again.
    if (subscriber) subscriber->Subscribe();
    // The transaction is closed on failure too, or it would stay open after the return.
    KovAfrCommitTransaction(transaction);
    return;
  }
  KovAfrCommitTransaction(transaction);
  // 6.
  if (KovAfrIsEmptyTransaction(transaction)) {
    KovUndoCommand* undo =
        KovUndoCommand::Create("NoUndoTitle", nullptr, OmbUndoRedoContext(), true);
    if (undo) {
      undo->SetExclusive(0);
      undo->AddTransaction(transaction);
      // With several annotations, a later undo step replaces the earlier one here, so
      // GetUndoCommand answers the last one registered.
      _undoCommand = undo;
    }
  }
}

KovTPSCmdPosLink::KovTPSCmdPosLink(const KovString* argument)
    : KovTPSCmdLinkEntry("KovTPSCmdPosLink", argument) {}

KovTPSCmdAddLeader* KovTPSCmdPosLink::MakeAddCommand() {
  return new KovTPSCmdAddPosLink();
}

KovTPSCmdOriLink::KovTPSCmdOriLink(const KovString* argument)
    : KovTPSCmdLinkEntry("KovTPSCmdOriLink", argument) {}

KovTPSCmdAddLeader* KovTPSCmdOriLink::MakeAddCommand() {
  return new KovTPSCmdAddOriLink();
}

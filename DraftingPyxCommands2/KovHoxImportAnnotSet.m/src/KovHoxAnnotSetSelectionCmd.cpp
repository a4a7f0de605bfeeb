// The choice of the annotation set to import, by a pick of the set, of its part or of an
// instance of that part; and the library-wide answer of IsOtherResourceFile.
#include "KovHoxAnnotSetSelectionCmd.h"

#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovDocument.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovIBuildPath.h"
#include "KovIPLMNavRepOccurrence.h"
#include "KovIPrtContainer.h"
#include "KovIPsiRepRefDataAccess.h"
#include "KovIPsiRepresentationReference.h"
#include "KovIPyxResultSet.h"
#include "KovIPyxSet.h"
#include "KovITPSLightSet.h"
#include "KovITPSSetManager.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgentForPyx.h"
#include "KovTPSCheck.h"

// Lets the designer pick in one state with two agents: _setAgent takes sets and parts,
// _instanceAgent takes representation instances. The filters do more than accept or refuse: for a
// part or an instance they look up its one ordinary set and put that set's path into _setAgent,
// which holds the command's result. A valued _setAgent ends the command; a valued _instanceAgent
// loops through SelectSetOfInstance, which values _setAgent in turn. GetSelectedSet then hands out
// the result.
KOV_IMPLEMENT_CLASS(KovHoxAnnotSetSelectionCmd, KovStateCommand)

namespace {

constexpr KovDlgEngBehavior kSubCommandBehavior = 16;
constexpr KovCommandMode kSubCommandMode = static_cast<KovCommandMode>(3);
constexpr KovDlgEngBehavior kPickBehavior = 0x801010;
constexpr unsigned int kSetAgentOptions = 0;
constexpr unsigned int kInstanceAgentOptions = 1024;
constexpr const char* kPartRepType = "KovPart";
constexpr const char* kPartContainer = "KovPrtCont";
constexpr const char* kCatalog = "KovHoxAnnotSetSelectionCmd";
constexpr const char* kNoSetNotice = "NoAnnotSetInsidePart";
constexpr KovDlgStyle kNoticeStyle = 0x4004000;

// The leaf object of a path.
KovBaseUnknown* LeafOf(KovPathElement* path) {
  if (!path) return nullptr;
  // The iteration starts on the leaf, so the first NextFatherElement gives the leaf itself and not
  // its father. This moves the path's own iteration position.
  path->InitToLeafElement();
  return path->NextFatherElement();
}

// The part a representation's document holds, through its part container; null when there is
// none.
KovIPrtPart_var PartInDocument(KovDocument* document) {
  KovBaseUnknown_var container;
  // A null document is accepted and gives a null part, which lets SelectSetOfInstance pass the
  // result of its dynamic_cast untested.
  if (document)
    KovGetApplicativeContainer(container.Out(), document, KovBaseUnknown::ClassId(),
                               kPartContainer);
  KovVar<KovIPrtContainer> parts(container.Get());
  KovIPrtPart_var part;
  if (parts) parts->GetPart(part.Out());
  return part;
}

}  // namespace

// Levels below libraryNames are the library's own and answer 0; higher ones are shifted so that
// the base class counts from 0. With libraryNames 2, level 1 answers 0 and level 3 asks the base
// about level 1. The qualified call avoids virtual dispatch, which could lead back into an
// override that calls this function.
int kovlib::IsOtherResourceFile(KovDialogAgent* command, int level, int libraryNames) {
  if (level < libraryNames) return 0;
  return command->KovDialogAgent::IsOtherResourceFile(level - libraryNames);
}

KovHoxAnnotSetSelectionCmd::KovHoxAnnotSetSelectionCmd(const KovBaseUnknown_var& targetPart)
    : KovStateCommand("KovHoxAnnotSetSelectionCmd", kSubCommandBehavior, kSubCommandMode),
      _targetPart(targetPart) {}

KovHoxAnnotSetSelectionCmd::~KovHoxAnnotSetSelectionCmd() {
  kovlib::DestroyAgents(_setAgent, _instanceAgent);
}

KOV_RESOURCE_CHAIN(KovHoxAnnotSetSelectionCmd)

void KovHoxAnnotSetSelectionCmd::InitializeAcquisition() {
  KovStateCommand::InitializeAcquisition();
  if (!KOV_CHECK_PTR(_setAgent) || !KOV_CHECK_PTR(_instanceAgent)) return;
  // Both agents are reset with the command, so that a value kept from an earlier run does not
  // count as a new pick.
  _setAgent->InitializeAcquisition();
  _instanceAgent->InitializeAcquisition();
}

void KovHoxAnnotSetSelectionCmd::BuildGraph() {
  _setAgent = new KovPathElementAgentForPyx("PyxSetAgent", "", kSetAgentOptions, kPickBehavior);
  if (!KOV_CHECK_PTR(_setAgent)) return;
  _setAgent->AddElementType(IID_KovIPyxSet);
  _setAgent->AddElementType(IID_KovIPrtPart);
  _setAgent->SetFilter(Filter(&KovHoxAnnotSetSelectionCmd::FilterSet));
  // A set or part selected before the start can value it.
  AddCSOClient(_setAgent);

  _instanceAgent =
      new KovPathElementAgentForPyx("RepInstanceAgent", "", kInstanceAgentOptions, kPickBehavior);
  if (!KOV_CHECK_PTR(_instanceAgent)) return;
  _instanceAgent->AddElementType(IID_KovIPLMNavRepOccurrence);
  _instanceAgent->SetFilter(Filter(&KovHoxAnnotSetSelectionCmd::FilterInstance));
  AddCSOClient(_instanceAgent);

  KovDialogState* state = GetInitialState("InitStateGetAnnotSet");
  if (!KOV_CHECK_PTR(state)) return;
  state->AddDialogAgent(_setAgent);
  state->AddDialogAgent(_instanceAgent);
  AddTransition(state, nullptr, IsOutputSetCondition(_setAgent));
  // Coming back to the same state leaves the designer free to pick again when the action finds no
  // set. When it does value _setAgent, the transition above ends the command.
  AddTransition(state, state, IsOutputSetCondition(_instanceAgent),
                Action(&KovHoxAnnotSetSelectionCmd::SelectSetOfInstance));
}

// After a pick of a part or an instance this is the path of its set, not of the element that was
// picked.
KovPathElement* KovHoxAnnotSetSelectionCmd::GetSelectedSet() {
  if (!KOV_CHECK_PTR(_setAgent)) return nullptr;
  return _setAgent->GetValue();
}

bool KovHoxAnnotSetSelectionCmd::IsAcceptableSet(const KovBaseUnknown_var& set) {
  if (!KOV_CHECK_PTR(set)) return false;
  KovVar<KovIPyxResultSet> result(set.Get());
  KovVar<KovITPSLightSet> light(set.Get());
  return !result && !light;
}

// Answers S_OK with the set, S_FALSE with null when the part has no ordinary set, and E_UNEXPECTED
// with null otherwise. S_FALSE passes SUCCEEDED, so callers test `set` as well. One ordinary set
// beside a result set counts 1 and is found; two ordinary sets count 2 and are refused.
HRESULT KovHoxAnnotSetSelectionCmd::FindAnnotSetOfPart(const KovIPrtPart_var& part,
                                                       KovBaseUnknown_var& set) {
  set = nullptr;
  if (!KOV_CHECK_PTR(part)) return E_UNEXPECTED;
  KovVar<KovITPSSetManager> manager(part.Get());
  if (!KOV_CHECK_PTR(manager)) return E_UNEXPECTED;
  KovVar<KovIUnknownList> list;
  manager->GetSets(list.Out(), 0, 0, 0, 0);
  if (!KOV_CHECK_PTR(list)) return E_UNEXPECTED;
  int acceptable = 0;
  KovBaseUnknown_var last;
  for (KovVar<IUnknown> item : kovlib::Items(list)) {
    KovBaseUnknown_var object(dynamic_cast<KovBaseUnknown*>(item.Get()));
    KovVar<KovIPyxSet> candidate(object.Get());
    // An item that is not a KovIPyxSet is reported and passed over, without failing the whole
    // search.
    if (!KOV_CHECK_PTR(candidate)) continue;
    if (!IsAcceptableSet(object)) continue;
    ++acceptable;
    last = object;
  }
  if (acceptable == 0) return S_FALSE;
  // Which of two ordinary sets the designer meant cannot be told: the pick is refused.
  if (!KOV_CHECK(acceptable == 1)) return E_UNEXPECTED;
  set = last;
  return S_OK;
}

// Builds the set's path within `context`, the path that was picked, and stores it in _setAgent.
// When no path can be built, the agent keeps the value it had.
bool KovHoxAnnotSetSelectionCmd::TakeSetPath(const KovBaseUnknown_var& set,
                                             KovPathElement* context) {
  KovVar<KovIBuildPath> builder(set.Get());
  KovPathElement_var path;
  if (builder) builder->BuildPath(context, path.Out());
  if (!KOV_CHECK_PTR(path)) return false;
  _setAgent->SetValue(path);
  return true;
}

unsigned char KovHoxAnnotSetSelectionCmd::FilterSet(KovDialogAgent*, void*) {
  if (!KOV_CHECK_PTR(_setAgent) || !KOV_CHECK_PTR(_targetPart)) return 0;
  // During filtering the agent's value is the element under test. It is held here because
  // TakeSetPath replaces that value while still using this path as context.
  KovPathElement_var candidate(_setAgent->GetValue());
  if (!candidate) return 0;
  // Never a set of the part being edited.
  KovIPrtPart_var part = candidate->Search<KovIPrtPart>();
  // The search covers the path, not just its leaf, so a picked set is judged by the part it lies
  // in. A path without a part is refused too.
  if (!part || part->IsEqual(_targetPart)) return 0;
  KovBaseUnknown_var leaf(LeafOf(candidate));
  KovIPrtPart_var leafPart(leaf.Get());
  if (leafPart) {
    // A part stands for its one ordinary set: the sub-command's value is that set's path.
    if (!KOV_CHECK(!KovVar<KovIPyxSet>(leaf.Get()))) return 0;
    KovBaseUnknown_var set;
    const HRESULT hr = FindAnnotSetOfPart(leafPart, set);
    // A part with several ordinary sets is reported and refused; one with none passes this check
    // and is refused quietly by the next line.
    if (!KOV_CHECK(SUCCEEDED(hr))) return 0;
    if (!set) return 0;
    return TakeSetPath(set, candidate) ? 1 : 0;
  }
  if (!KovVar<KovIPyxSet>(leaf.Get())) return 0;
  return IsAcceptableSet(leaf) ? 1 : 0;
}

unsigned char KovHoxAnnotSetSelectionCmd::FilterInstance(KovDialogAgent*, void*) {
  if (!KOV_CHECK_PTR(_setAgent) || !KOV_CHECK_PTR(_instanceAgent)) return 0;
  KovPathElement_var candidate(_instanceAgent->GetValue());
  KovVar<KovIPLMNavRepOccurrence> occurrence(LeafOf(candidate));
  KovVar<KovIPsiRepresentationReference> reference;
  if (occurrence) occurrence->GetRepReference(reference.Out());
  if (!KOV_CHECK_PTR(reference)) return 0;
  KovString type;
  reference->GetRepType(type);
  // Tested before the document is asked for, so representations of other types are refused
  // quietly.
  if (!(type == KovString(kPartRepType))) return 0;
  KovVar<KovIPsiRepRefDataAccess> access(reference.Get());
  KovBaseUnknown_var document;
  if (access) access->GetDocument(document.Out());
  auto* partDocument = dynamic_cast<KovDocument*>(document.Get());
  if (!KOV_CHECK_PTR(partDocument)) return 0;
  KovIPrtPart_var part = PartInDocument(partDocument);
  // Nothing to judge by: the action takes it from here.
  if (!part) return 1;
  if (part->IsEqual(_targetPart)) return 0;
  KovBaseUnknown_var set;
  const HRESULT hr = FindAnnotSetOfPart(part, set);
  if (!KOV_CHECK(SUCCEEDED(hr))) return 0;
  if (!set) return 0;
  // The value goes to _setAgent, not to the agent being filtered. Accepting the pick values
  // _instanceAgent, and its transition runs SelectSetOfInstance, which looks the set up again.
  return TakeSetPath(set, candidate) ? 1 : 0;
}

unsigned char KovHoxAnnotSetSelectionCmd::SelectSetOfInstance(void*) {
  if (!KOV_CHECK_PTR(_setAgent) || !KOV_CHECK_PTR(_instanceAgent)) return 0;
  KovPathElement_var instance(_instanceAgent->GetValue());
  if (!KOV_CHECK_PTR(instance)) return 0;
  KovVar<KovIPLMNavRepOccurrence> occurrence(LeafOf(instance));
  // Reset before the later exits: the transition returns to the state that waits on this agent,
  // and a value left in it could fire the transition again. The path and its leaf have been read
  // by now.
  _instanceAgent->InitializeAcquisition();
  if (!KOV_CHECK_PTR(occurrence)) return 0;
  // The part, whatever the reference's type: the filter judged that.
  KovVar<KovIPsiRepresentationReference> reference;
  occurrence->GetRepReference(reference.Out());
  KovVar<KovIPsiRepRefDataAccess> access(reference.Get());
  if (!KOV_CHECK_PTR(access)) return 0;
  KovBaseUnknown_var document;
  access->GetDocument(document.Out());
  KovIPrtPart_var part = PartInDocument(dynamic_cast<KovDocument*>(document.Get()));
  KovBaseUnknown_var set;
  // A null part gives E_UNEXPECTED, so an instance that the filter let through without a part
  // stops here.
  if (!KOV_CHECK(SUCCEEDED(FindAnnotSetOfPart(part, set)))) return 0;
  if (set) {
    if (!TakeSetPath(set, instance)) return 0;
    // SetValue only stored the path; this marks the agent as valued, which the ending transition
    // waits for. In the filters, returning 1 does that for the agent being filtered.
    _setAgent->SetValuation();
    return 1;
  }
  // The part lost its set since the pick: the designer is told, and may pick again.
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  if (!KOV_CHECK_PTR(frame)) return 0;
  auto* notice = new KovDlgNotify(frame->GetDocumentWindow(), kNoSetNotice, kNoticeStyle);
  if (!KOV_CHECK_PTR(notice)) return 0;
  notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, kNoSetNotice), "Information");
  notice->RequestDelayedDestruction();
  return 1;
}

// The command base's state graph: its pick agents by utilisation mode, their filters and
// transitions, the exit by a click in empty space, and giving the viewer back.
#include "Kov3DViewer.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovHoxLists.h"
#include "KovHoxPicks.h"
#include "KovHoxReferences.h"
#include "KovIDrwAnnotation.h"
#include "KovIPLMNavOccurrence.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetServices.h"
#include "KovIRGE.h"
#include "KovITPS.h"
#include "KovITPSContextServices.h"
#include "KovITPSDefaultAnnotation.h"
#include "KovITPSHotPointStatus.h"
#include "KovITPSModificationAccess.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSet.h"
#include "KovITPSTTRSServices.h"
#include "KovITPSView.h"
#include "KovITTRS.h"
#include "KovIndicationAgent.h"
#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovMathTransformation.h"
#include "KovPathElementAgentForPyx.h"
#include "KovSettingRepository.h"
#include "KovTPSAssemblyToolbox.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSLists.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"

namespace {

constexpr KovDlgEngBehavior kGraphBehavior = 0x20000000010000ull;
constexpr KovDlgEngBehavior kPickBehavior = 0x800800;
constexpr KovDlgEngBehavior kBodyBehavior = 0x808820;
constexpr KovDlgEngBehavior kDModeBehavior = 0x800000;
constexpr KovDlgEngBehavior kIndicationBehavior = 0x800024;
constexpr KovDlgEngBehavior kClickBehavior = 0x10;
// FilterTPS sets or clears this bit on the live agent, while the other bits of its behaviour stay
// as they are.
constexpr unsigned int kHotPoints = 0x8000;

using kovlib::ReleaseAndClear;

// The father of the picked leaf of an agent: its value, or else the first of its values.
KovBaseUnknown* FatherOfPickedLeaf(KovDialogAgent* agent) {
  // Returns null when the agent is not a path agent, when it has neither a value nor a first
  // listed value, or when the path has no picked leaf. A leaf without a father is returned itself,
  // so callers may receive the leaf where they expect its father.
  auto* pathAgent = dynamic_cast<KovPathElementAgent*>(agent);
  if (!pathAgent) return nullptr;
  KovPathElement* path = pathAgent->GetValue();
  if (!path) {
    KovSO* values = pathAgent->GetListOfValues();
    if (values && values->GetSize() > 0) path = dynamic_cast<KovPathElement*>((*values)[0]);
  }
  if (!path || kovlib::PickedLeafPosition(path) < 0) return nullptr;
  if (KovBaseUnknown* father = kovlib::PickedLeafFather(path)) return father;
  return kovlib::PickedLeaf(path);
}

// The current context's annotation set, created on demand (one reference).
KovIPyxSet* CurrentSet(KovIPyxSetServices* services) {
  // The returned reference belongs to the caller, who has to release it even when the set was
  // fetched just to have it created. Without services or a context the result is null.
  if (!services) return nullptr;
  KovBaseUnknown* context = nullptr;
  KovIPyxSet* set = nullptr;
  if (SUCCEEDED(services->GetCurrentSet(&context, KovFrmEditor::GetCurrentEditor())))
    services->GetActiveSet(context, 1, &set, nullptr);
  // The context serves just to find the set, so its reference is given up here whether or not a
  // set was found.
  ReleaseAndClear(context);
  return set;
}

}  // namespace

void KovTPSCmdCreationBase::BuildGraph() {
  // An abandoned command gets no state, agent or transition at all.
  if (_abandoned) return;
  SetBehavior(kGraphBehavior);
  const int mode = _modeUtilisation;
  // The three flags nest: geometry modes imply picking, and picking implies mouse tracking. Adding
  // a leader, for example, turns on all three, creating from a given annotation turns on picking
  // and tracking, and editing turns on tracking alone.
  const bool geometryAgents =
      mode == KovTPSCmdModeCreateFromGeometry || mode == KovTPSCmdModeAddLeader;
  const bool pickAgents = geometryAgents || mode == KovTPSCmdModeCreateFromGiven;
  const bool mouseTracking = pickAgents || mode == KovTPSCmdModeEdit;

  _initialState = GetInitialState(mode == KovTPSCmdModeEdit ? "InitialEditState" : "InitialState");

  // This needs _initialState to be set already, because it hangs its agents and transitions on
  // that state.
  if (pickAgents) InitializeTPSSelectionAgentAndTransition();

  if (geometryAgents && _initialState) {
    _dModeAgent = new KovPathElementAgent("DModeAgent", "KovIPLMNavRepOccurrence", kDModeBehavior);
    _prsModeFilter = new KovTPSPrsModeFilter(0);
    if (_dModeAgent) {
      if (_prsModeFilter) _dModeAgent->SetFilter(_prsModeFilter);
      _initialState->AddDialogAgent(_dModeAgent);
      AddCSOClient(_dModeAgent);
    }
    KovTPSTTRSAgent::CreateTTRSAgent(_ttrsAgent, 0, nullptr);
    if (KOV_CHECK_PTR(_ttrsAgent)) {
      // The creation mode is a sum of 16 and the options in _flags: flags 0 give 16, flag 1 alone
      // gives 24, flag 2 alone gives 80, and both give 16 + 8 + 64 = 88.
      int creationMode = 16;
      if (_flags & 1u) creationMode += 8;
      if (_flags & 2u) creationMode += 64;
      _ttrsAgent->SetCreationMode(creationMode);
      AddCSOClient(_ttrsAgent);
      _initialState->AddDialogAgent(_ttrsAgent);
      // The creation step and the panel are tied into one action so that they are undone and
      // redone together: undo hides the panel again and redo shows it.
      KovAction* action = AndAction(
          Action(&KovTPSCmdCreationBase::DoAction, &KovTPSCmdCreationBase::AfterUndoAction,
                 &KovTPSCmdCreationBase::AfterRedoAction),
          Action(&KovTPSCmdCreationBase::ActShowPanel, &KovTPSCmdCreationBase::ActHidePanel,
                 &KovTPSCmdCreationBase::ActShowPanel));
      // The transition leads back to the same state, so the command goes on accepting picks after
      // this one.
      AddTransition(_initialState, _initialState, IsOutputSetCondition(_ttrsAgent), action);
    }
  }

  if (pickAgents && _initialState) {
    _selectViewAgent = new KovPathElementAgent("SelectTPSView", "KovITPSView", kPickBehavior);
    if (_selectViewAgent) {
      // The agent goes through a void pointer and the filter casts it back to KovDialogAgent, so
      // it must be converted to exactly that type here. Passing the derived pointer directly could
      // yield a wrong address after the cast.
      _selectViewAgent->SetFilter(Filter(&KovTPSCmdCreationBase::FilterSameTPSSet,
                                         static_cast<KovDialogAgent*>(_selectViewAgent)));
      _initialState->AddDialogAgent(_selectViewAgent);
      AddTransition(_initialState, _initialState, IsOutputSetCondition(_selectViewAgent),
                    Action(&KovTPSCmdCreationBase::DoActionTransferToDestinationView));
    }
  }

  if (mouseTracking && _initialState) {
    _indicationAgent = new KovIndicationAgent("IndicationPt");
    if (_indicationAgent) {
      KovMathPlane plane;
      // The reference from CurrentSet is kept in the member. FilterSameTPSSet compares picks with
      // this set and accepts every pick it is asked about while the member is null.
      if (!_annotationSet) _annotationSet = CurrentSet(_setServices);
      if (_annotationSet) {
        KovITPSView* view = nullptr;
        if (SUCCEEDED(_annotationSet->GetActiveView(&view)) && view) {
          // Without a set or an active view the plane keeps its default-constructed value, and
          // tracking still gets a plane.
          view->GetPlane(plane);
          view->Release();
        }
      }
      // By the context transformation: the inverse of the inverse kept.
      if (_invTransformation) plane = _invTransformation->Inverse() * plane;
      _indicationAgent->SetMathPlane(plane);
      _indicationAgent->SetBehavior(kIndicationBehavior);
      // Tracking is hooked in as the agent's filter, and no transition is added for this agent
      // here, so following the mouse does not by itself change the state.
      _indicationAgent->SetFilter(Filter(&KovTPSCmdCreationBase::MouseTrackingAction,
                                         static_cast<KovDialogAgent*>(_indicationAgent)));
      _initialState->AddDialogAgent(_indicationAgent);
    }
  }

  // An annotation that already has an orientation link counts as positioned by a master, and
  // SetMaster is then not called. It is tried just when no link is found, and if it fails too the
  // flag is left as it was.
  if (_tps) {
    KovIDrwAnnotation_var drawing(_tps);
    KovBaseUnknown* link = nullptr;
    if (drawing && SUCCEEDED(drawing->GetOrientationLink(&link)) && link) {
      _positionedByMaster = true;
    } else if (_positionLinkServices && SUCCEEDED(_positionLinkServices->SetMaster(_tps))) {
      _positionedByMaster = true;
    }
    ReleaseAndClear(link);
  }

  EnableExitByClickInEmptySpace(_initialState, 0);
}

void KovTPSCmdCreationBase::InitializeTPSSelectionAgentAndTransition() {
  // The behaviour must be settled before the agent is built, since it decides the hot point
  // argument, the association type and whether the body agent exists. A setting read as 0
  // overrides it with HotPointDefault; without the repository the initial 1 leaves it alone.
  _hotPointBehavior = GetHotPointBehavior();
  unsigned char attachmentPointsOnly = 1;
  if (KovSysSettingRepository* editorSettings =
          KovSysSettingRepository::GetRepository("KovTPSEditor"))
    editorSettings->ReadAttr("DrwTextOnAttachmentPtsOnly", &attachmentPointsOnly, 1);
  if (attachmentPointsOnly == 0) _hotPointBehavior = HotPointDefault;

  if (!KOV_CHECK_PTR(_initialState)) return;
  _selectTPSAgent = new KovPathElementAgentForPyx(
      "SelectTPS", "KovITPSDrawable", _hotPointBehavior != HotPointDefault ? kHotPoints : 0,
      kPickBehavior);
  if (!KOV_CHECK_PTR(_selectTPSAgent)) return;
  if (_hotPointBehavior == HotPointOnAttachmentPoints) _selectTPSAgent->SetAssocRefType(1);
  _selectTPSAgent->SetFilter(
      Filter(&KovTPSCmdCreationBase::FilterTPS, static_cast<KovDialogAgent*>(_selectTPSAgent)));
  _initialState->AddDialogAgent(_selectTPSAgent);
  KovAction* action = AndAction(
      Action(&KovTPSCmdCreationBase::DoActionWithTPS, &KovTPSCmdCreationBase::AfterUndoAction,
             &KovTPSCmdCreationBase::AfterRedoAction),
      Action(&KovTPSCmdCreationBase::ActShowPanel, &KovTPSCmdCreationBase::ActHidePanel,
             &KovTPSCmdCreationBase::ActShowPanel));
  if (!KOV_CHECK_PTR(action)) return;
  AddTransition(_initialState, _initialState, IsOutputSetCondition(_selectTPSAgent), action);

  // With the default behaviour there are no hot points to attach to, so the body agent and its
  // transition are left out.
  if (_hotPointBehavior == HotPointDefault) return;
  _selectBodyAgent = new KovPathElementAgentForPyx("SelectTPS", "KovIDuiElementAssociation",
                                                   kHotPoints, kBodyBehavior);
  if (!KOV_CHECK_PTR(_selectBodyAgent)) return;
  _selectBodyAgent->SetAssocRefType(1);
  _selectBodyAgent->SetFilter(Filter(&KovTPSCmdCreationBase::Filter_BodySelection,
                                     static_cast<KovDialogAgent*>(_selectBodyAgent)));
  _initialState->AddDialogAgent(_selectBodyAgent);
  _selectBodyAgent->SetBehavior(2);
  // Both conditions must hold: the body agent was the last one modified, and the position
  // condition agrees. An older value left in this agent therefore does not fire the transition
  // when another agent changes.
  AddTransition(_initialState, _initialState,
                AndCondition(IsLastModifiedAgentCondition(_selectBodyAgent),
                             Condition(&KovTPSCmdCreationBase::Condition_PositionAnnotationBody)),
                Action(&KovTPSCmdCreationBase::Action_FinishPositionAnnotationBody));
}

void KovTPSCmdCreationBase::EnableExitByClickInEmptySpace(KovDialogState* state,
                                                          unsigned char keepLine) {
  if (!state) return;
  if (_clickInEmptySpaceAgent) {
    // The earlier agent goes, and its transition with it.
    if (_clickInEmptySpaceTransition) RemoveTransition(_clickInEmptySpaceTransition);
    _clickInEmptySpaceTransition = nullptr;
    if (KovDialogState* owner = state) owner->RemoveDialogAgent(_clickInEmptySpaceAgent);
    kovlib::DestroyAgent(_clickInEmptySpaceAgent);
  }
  _clickInEmptySpaceAgent = new KovDialogAgent("TPSClickVide", kClickBehavior);
  if (!_clickInEmptySpaceAgent) return;
  state->AddDialogAgent(_clickInEmptySpaceAgent);
  // The null target state ends the command once the agent's output is set. OnClickInEmptySpace
  // decides whether that happens, by accepting the agent or starting its acquisition again.
  _clickInEmptySpaceTransition =
      AddTransition(state, nullptr, IsOutputSetCondition(_clickInEmptySpaceAgent));
  // The flag is raised here but not lowered, so a later call with 0 does not cancel an earlier
  // request to keep the line.
  if (keepLine) _keepClickLine = true;
}

void KovTPSCmdCreationBase::OnClickInEmptySpace(KovCommand* from, KovNotification* notification,
                                                void*) {
  if (!from) return;
  if (_keepClickLine) {
    if (auto* segment = static_cast<KovIndicationSegment*>(
            from->SendCommandSpecificObject("KovIndicationSegment", notification))) {
      // The command owns the line, so the one from the previous click is deleted before it is
      // replaced.
      delete _clickLine;
      _clickLine = new KovMathLine(segment->GetOrigin(), segment->GetDirection());
    }
  }
  // With no annotation yet, the click creates one instead of ending the command. No transition
  // fires on this path, so DoAction and ActShowPanel are called by hand, in the same order as in
  // the graph's combined actions.
  if (!_tps && _modeUtilisation != KovTPSCmdModeAddLeader &&
      _modeUtilisation != KovTPSCmdModeNoPick) {
    _modeUtilisation = KovTPSCmdModeCreateInEmptySpace;
    DoAction(nullptr);
    ActShowPanel(nullptr);
    return;
  }
  if (!_clickInEmptySpaceAgent) return;
  // Accepting sets the output and lets the exit transition fire. If the annotation fails the
  // check, the agent is made ready for another click and the command stays open.
  if (SUCCEEDED(CheckTPSForInput()))
    _clickInEmptySpaceAgent->Accept();
  else
    _clickInEmptySpaceAgent->InitializeAcquisition();
}

void KovTPSCmdCreationBase::RestoreManipViewer(const char*, void*, KovNotification*, void*, int) {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  // The indicator's manipulations are no longer analysed.
  if (_endManipulateCB) RemoveAnalyseNotificationCB(_endManipulateCB);
  // Identifiers are zeroed once their callbacks are removed, so a second call does not remove them
  // twice.
  _endManipulateCB = 0;
  if (window && _clickIndicator) {
    if (auto* viewer = dynamic_cast<Kov3DViewer*>(window->GetViewer())) {
      // The viewer gets its earlier indicator back before ours is destroyed; otherwise it would be
      // left pointing at a deleted object. Our indicator is also detached from its father first.
      viewer->SetIndicator(_previousIndicator);
      _previousIndicator = nullptr;
      _clickIndicator->SetFather(nullptr);
      kovlib::DestroyAgent(_clickIndicator);
    }
  }
  if (layout && (_windowDeactivatedCB || _workbenchCloseCB)) {
    if (_windowDeactivatedCB) RemoveCallback(layout, _windowDeactivatedCB);
    if (_workbenchCloseCB) RemoveCallback(layout, _workbenchCloseCB);
    _windowDeactivatedCB = _workbenchCloseCB = 0;
  }
}

void KovTPSCmdCreationBase::CancelInCloseWorbenchContext(const char*, void*,
                                                         KovNotification* notification, void*,
                                                         int) {
  Cancel(this, notification);
}

// ---- filters
// -------------------------------------------------------------------------------------

unsigned char KovTPSCmdCreationBase::FilterTPS(KovDialogAgent* agent, void*) {
  // Decides in stages: the annotation must belong to the current set, then the agent's hot points
  // are adjusted to it, and last its geometry may rule it out. Both set references are released
  // before the first verdict that depends on them.
  auto* pyxAgent = dynamic_cast<KovPathElementAgentForPyx*>(agent);
  if (!KOV_CHECK_PTR(_setServices) || !KOV_CHECK_PTR(pyxAgent)) return 0;
  KovITPS_var annotation(pyxAgent->GetElementValue());
  if (!annotation) return 0;
  KovITPSSet* annotationSet = nullptr;
  annotation->GetSet(&annotationSet);
  KovIPyxSet* current = CurrentSet(_setServices);
  bool bothSets = KOV_CHECK_PTR(annotationSet) && KOV_CHECK_PTR(current);
  // The two sets are held through different interfaces, so they are compared with KovComCmp and
  // not by pointer value.
  bool same = bothSets && KovComCmp(annotationSet, current);
  ReleaseAndClear(annotationSet);
  ReleaseAndClear(current);
  if (!same) return 0;

  if (_hotPointBehavior != HotPointDefault) {
    KovITPSHotPointStatus_var hotPoints(annotation.Get());
    // The bit is recomputed for every candidate that gets this far, because the previous one may
    // have cleared it. An annotation that does not offer the status interface is treated as having
    // hot points enabled.
    unsigned int behavior = pyxAgent->GetDbcEngBehavior();
    if (hotPoints && hotPoints->IsHotPointDisabled())
      behavior &= ~kHotPoints;
    else
      behavior |= kHotPoints;
    pyxAgent->SetDbcEngBehavior(behavior);
  }

  // A valid path already held by the agent, or flag 2 below, skips the geometry check.
  if (_selectTPSAgent && _selectTPSAgent->GetValue() &&
      KovTPSAssemblyToolbox::IsPathValid(KovFrmEditor::GetCurrentEditor(),
                                         _selectTPSAgent->GetValue()) == S_OK)
    return 1;
  if (_flags & 2u) return 1;

  KovITTRSList* list = nullptr;
  if (FAILED(annotation->GetTTRS(&list)) || !list) return 1;
  KovVar<KovITTRS> ttrs = kovlib::FirstItem(list);
  list->Release();
  if (!ttrs) return 1;
  // Acceptance is the default: a missing list, an empty one or a failed query does not reject the
  // pick. One geometry that is a navigation occurrence is enough to refuse it, and just the first
  // TTRS is examined.
  unsigned char accept = 1;
  KovIUnknownList* rges = nullptr;
  if (_ttrsServices && SUCCEEDED(_ttrsServices->GetRGEsOfTTRS(ttrs, 3, &rges, 0)) && rges) {
    for (KovVar<IUnknown> item : kovlib::Items(rges)) {
      KovIRGE* rge = nullptr;
      if (item) item->QueryInterface(IID_KovIRGE, reinterpret_cast<void**>(&rge));
      if (KOV_CHECK_PTR(rge)) {
        KovBaseUnknown* geometry = nullptr;
        if (SUCCEEDED(rge->GetGeometry(&geometry)) && geometry) {
          if (KovIPLMNavOccurrence_var(geometry)) accept = 0;
          geometry->Release();
        }
      }
      ReleaseAndClear(rge);
      // Leaving the loop comes after the release of the current item, and the list itself is
      // released below on both ways out.
      if (!accept) break;
    }
    rges->Release();
  }
  return accept;
}

unsigned char KovTPSCmdCreationBase::Filter_BodySelection(KovDialogAgent*, void*) {
  // The arguments are ignored and the member agent is read instead. A picked body passes when its
  // annotation has hot points enabled, lies in the same view as _tps and shares its first TTRS.
  if (!KOV_CHECK_PTR(_selectBodyAgent) || !KOV_CHECK_PTR(_selectBodyAgent->GetValue())) return 0;
  KovIPyxDrawable_var picked(FatherOfPickedLeaf(_selectBodyAgent));
  if (!KOV_CHECK_PTR(picked.Get())) return 0;
  KovITPSHotPointStatus_var hotPoints(picked.Get());
  if (hotPoints && hotPoints->IsHotPointDisabled()) return 0;
  KovIPyxDrawable_var mine(_tps);
  KovITPS_var pickedTPS(picked.Get());
  // A null _tps yields a null drawable, so this test also protects the use of _tps further down.
  if (!KOV_CHECK_PTR(mine.Get()) || !KOV_CHECK_PTR(pickedTPS.Get())) return 0;
  KovITPSView* myView = nullptr;
  KovITPSView* pickedView = nullptr;
  mine->GetView(&myView);
  picked->GetView(&pickedView);
  bool views = KOV_CHECK_PTR(myView) && KOV_CHECK_PTR(pickedView);
  bool sameView = views && myView->IsEqual(pickedView);
  ReleaseAndClear(myView);
  ReleaseAndClear(pickedView);
  if (!views || !sameView) return 0;

  auto firstTTRS = [](KovITPS* annotation, bool& ok) -> KovVar<KovITTRS> {
    KovITTRSList* list = nullptr;
    // The flag separates a failed query from an empty list: both give a null item, but an empty
    // list still counts as a valid answer.
    ok = SUCCEEDED(annotation->GetTTRS(&list)) && list;
    if (!KOV_CHECK_PTR(list)) return nullptr;
    KovVar<KovITTRS> first = kovlib::FirstItem(list);
    list->Release();
    return first;
  };
  bool okMine = false, okPicked = false;
  KovVar<KovITTRS> a = firstTTRS(_tps, okMine);
  KovVar<KovITTRS> b = firstTTRS(pickedTPS, okPicked);
  // Two annotations without any TTRS match, two with the same first one match, and one with
  // against one without do not.
  return okMine && okPicked && ((!a && !b) || (a && b && KovComCmp(a, b))) ? 1 : 0;
}

unsigned char KovTPSCmdCreationBase::FilterSameTPSSet(KovDialogAgent* agent, void* data) {
  // The agent passed as filter data takes precedence over the calling agent, which is used when no
  // data was given.
  auto* examined = static_cast<KovDialogAgent*>(data);
  if (!examined) examined = agent;
  if (!examined) return 0;
  if (!_annotationSet) return 1;
  // The father of the picked leaf is the annotation or the view; a pick that ends on the view
  // itself names it as its leaf.
  KovITPSSet* set = nullptr;
  auto setOf = [&set](KovBaseUnknown* object) {
    // The first set found wins. Skipping later objects also avoids overwriting a reference that is
    // still to be released.
    if (!object || set) return;
    if (KovITPS_var annotation{object})
      annotation->GetSet(&set);
    else if (KovITPSView_var view{object})
      view->GetSet(&set);
  };
  setOf(FatherOfPickedLeaf(examined));
  if (auto* pathAgent = dynamic_cast<KovPathElementAgent*>(examined);
      pathAgent && pathAgent->GetValue())
    setOf(pathAgent->GetValue()->GetLeaf());
  // A pick whose set cannot be determined is accepted; just a known, different set is refused.
  if (!set) return 1;
  unsigned char same = KovComCmp(set, _annotationSet) ? 1 : 0;
  set->Release();
  return same;
}

unsigned char KovTPSCmdCreationBase::FilterUIActiveObject(KovDialogAgent*, void* data) {
  if (!data || !_setServices) return 0;
  // First the current context gets its annotation set.
  KovIPyxSet* set = CurrentSet(_setServices);
  // The set is wanted for its creation alone, so the reference is dropped at once. This happens
  // before the agent is checked, so it takes effect even when the pick is then refused.
  ReleaseAndClear(set);
  auto* agent = dynamic_cast<KovPathElementAgent*>(static_cast<KovDialogAgent*>(data));
  if (!_contextServices || !agent || !agent->GetValue()) return 0;
  return SUCCEEDED(_contextServices->CheckUIActiveObject(agent->GetValue())) ? 1 : 0;
}

unsigned char KovTPSCmdCreationBase::FilterDefAnnotAuto(KovDialogAgent*, void* data) {
  if (!data) return 0;
  KovITPSDefaultAnnotation_var annotation(FatherOfPickedLeaf(static_cast<KovDialogAgent*>(data)));
  // Starting from -1 makes a pick without a default annotation fail the comparison with 1.
  int mode = -1;
  if (annotation) annotation->GetMode(mode);
  return mode == 1 ? 1 : 0;
}

unsigned char KovTPSCmdCreationBase::FilterModifiable(KovDialogAgent*, void* data) {
  if (!data) return 0;
  KovITPSModificationAccess_var access(FatherOfPickedLeaf(static_cast<KovDialogAgent*>(data)));
  // A pick that does not offer the modification interface is refused, as if it were not
  // modifiable.
  return access && access->IsModifiable() ? 1 : 0;
}

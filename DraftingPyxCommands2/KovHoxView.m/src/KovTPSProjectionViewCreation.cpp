// The unified view creation: the type toggles and their radio behaviour, the view made from a pick
// or the viewpoint, the nested associativity command, and the "ViewType" preference kept on OK.
#include "KovTPSProjectionViewCreation.h"

#include <cstdint>

#include "KovDbcDisplayAreaToolbox.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovITPSContextServices.h"
#include "KovITPSView.h"
#include "KovITTRS.h"
#include "KovPathElementAgent.h"
#include "KovSO.h"
#include "KovSettingRepository.h"
#include "KovSktCheckAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSViewAssocCmd.h"
#include "KovTPSViewTypeTable.h"
#include "KovTPSViewpointAgent.h"
#include "KovZuhEditorToolbox.h"

// The heir of the single-type creation in code; the creation base's in the class hierarchy.
KOV_IMPLEMENT_CLASS(KovTPSProjectionViewCreation, KovTPSCmdCreationBase)

KovBaseUnknown* fctCreateKovTPSProjectionViewCreation(void*) {
  return new KovTPSProjectionViewCreation();
}
KOV_COMMAND_ENTRY(CmdProjectionViewCreation, KovTPSProjectionViewCreation);

using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kDModeBehavior = 0x800000;
constexpr KovDlgEngBehavior kToggleBehavior = 16;
// This value needs more than 32 bits, so it must not pass through a plain int.
constexpr KovDlgEngBehavior kNestedBehavior = 0x8000000000;
constexpr int kSupportPickMode = 9;
constexpr int kViewpointMode = 25;
constexpr int kAxonometricPreference = 4;
constexpr const char* kSession = "KovPyxSession";
constexpr const char* kViewTypePreference = "ViewType";

// Toggle names, their "ViewType" preference and stored type, in the radio order.
struct ToggleRow {
  const char* name;
  // The value read and written under "ViewType". It is the row's position plus one, which
  // BuildGraph relies on when it turns a preference into a toggle.
  int preference;
  // The value put into _viewType when the toggle is turned on; it is unrelated to the row's
  // position.
  int stored;
};
// The order matters: rows are indexed by Toggle, by preference minus one and, for the first three,
// by the view kind in LeaveEditionState. A row moved alone would pair a toggle with another type.
constexpr ToggleRow kToggleRows[] = {
    {"FrontView", 1, 1}, {"SectionView", 2, 9}, {"SectionCut", 3, 10}, {"AxonometricView", 4, 16}};
}  // namespace

KovTPSProjectionViewCreation::KovTPSProjectionViewCreation()
    : KovTPSCmdCreateView(kovlib::kStoredFrontView) {
  // Without a session repository _preference keeps its initial value. The front view given to the
  // base is a starting value that BuildGraph replaces when the preference is 1 to 4.
  if (KovSysPreferenceRepository* session =
          KovSysPreferenceRepository::GetPreferenceRepository(kSession))
    session->ReadPreference(kViewTypePreference, &_preference, 1);
  SetResourceID("KovTPSProjectionViewCreation");
}

KovTPSProjectionViewCreation::~KovTPSProjectionViewCreation() {
  // The nested command is asked to end later instead of being deleted on the spot, here as in
  // EnterEditionState.
  if (_assocCmd) _assocCmd->RequestDelayedDestruction();
  _assocCmd = nullptr;
  for (KovSktCheckAgent*& toggle : _toggles) {
    if (toggle) KovSktAgentFactory::DestroyAgent(toggle);
    toggle = nullptr;
  }
}

KOV_RESOURCE_CHAIN(KovTPSProjectionViewCreation, "KovTPSCmdCreationBase")

void KovTPSProjectionViewCreation::BuildGraph() {
  _dModeAgent = new KovPathElementAgent("DModeAgent", "KovIPLMNavRepOccurrence", kDModeBehavior);
  _prsModeFilter = new KovTPSPrsModeFilter(0);
  // The agent is optional: if it or its filter could not be made, the graph is still built.
  if (_dModeAgent && _prsModeFilter) _dModeAgent->SetFilter(_prsModeFilter);

  KovDialogState* select = GetInitialState("SelectGeometryView");
  // Kept in a member because EnterEditionState adds the nested command to this state while the
  // graph is already running.
  _editionState = AddDialogState("EditionState");
  KovDialogState* axonometric = AddDialogState("AxonometricState");
  if (!KOV_CHECK_PTR(select) || !KOV_CHECK_PTR(_editionState) || !KOV_CHECK_PTR(axonometric))
    return;

  if (!CreateGeometryAgent()) return;
  for (int i = 0; i < ToggleCount; ++i) {
    _toggles[i] = new KovSktCheckAgent(kToggleRows[i].name, kToggleBehavior);
    if (!KOV_CHECK_PTR(_toggles[i])) return;
  }
  // A preference of 2 selects row 1, "SectionView", with stored type 9. A value outside 1 to 4
  // turns no toggle on, and FilterGeometry then refuses picks until a type is checked.
  if (_preference >= 1 && _preference <= 3) {
    TurnOn(static_cast<Toggle>(_preference - 1));
  } else if (_preference == kAxonometricPreference) {
    // Chosen but left off: the first radio pass, on the way to the viewpoint, turns it on.
    _viewType = kovlib::kStoredAxonometricView;
    _on[AxonometricToggle] = 1;
    _toggles[AxonometricToggle]->Accept();
  }
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
    if (KovSO* sdo = editor->GetSDO()) {
      // The toggles replace whatever the editor's list held, in the order of the rows.
      sdo->Empty(0);
      for (KovSktCheckAgent* toggle : _toggles) sdo->AddElement(toggle, 1);
    }

  _viewpointAgent = new KovTPSViewpointAgent();
  if (!KOV_CHECK_PTR(_viewpointAgent)) return;
  axonometric->AddDialogAgent(_viewpointAgent);
  _editionState->SetEnterAction(Action(&KovTPSProjectionViewCreation::EnterEditionState));
  _editionState->SetLeaveAction(Action(&KovTPSProjectionViewCreation::LeaveEditionState));

  if (_dModeAgent) select->AddDialogAgent(_dModeAgent);
  select->AddDialogAgent(_geometryAgent);
  // The same toggles serve both selection states, so the type can be changed while waiting for
  // geometry or for a viewpoint.
  for (KovSktCheckAgent* toggle : _toggles) select->AddDialogAgent(toggle);
  for (KovSktCheckAgent* toggle : _toggles) axonometric->AddDialogAgent(toggle);

  // Builds a fresh condition at each call; two transitions use it, one leaving the viewpoint state
  // and one staying in the geometry state.
  auto geometryToggles = [this] {
    return OrCondition(OrCondition(IsOutputSetCondition(_toggles[FrontToggle]),
                                   IsOutputSetCondition(_toggles[SectionToggle])),
                       IsOutputSetCondition(_toggles[CutToggle]));
  };
  AddTransition(select, axonometric, IsOutputSetCondition(_toggles[AxonometricToggle]),
                Action(&KovTPSProjectionViewCreation::OnViewTypeChecked));
  // Clicking the axonometric toggle again comes back to the same state, so that OnViewTypeChecked
  // can check it again.
  AddTransition(axonometric, axonometric, IsOutputSetCondition(_toggles[AxonometricToggle]),
                Action(&KovTPSProjectionViewCreation::OnViewTypeChecked));
  AddTransition(axonometric, select, geometryToggles(),
                Action(&KovTPSProjectionViewCreation::OnViewTypeChecked));
  AddTransition(select, select, geometryToggles(),
                Action(&KovTPSProjectionViewCreation::OnViewTypeChecked));
  // Output from the geometry agent is not enough: a front, section or cut type must be on as well.
  // The viewpoint transition below has the matching guard for the axonometric type.
  AddTransition(select, _editionState,
                AndCondition(IsOutputSetCondition(_geometryAgent),
                             Condition(&KovTPSProjectionViewCreation::IsGeometryTypeChosen)),
                Action(&KovTPSProjectionViewCreation::CreateViewFromGeometry));
  AddTransition(axonometric, _editionState,
                AndCondition(IsOutputSetCondition(_viewpointAgent),
                             Condition(&KovTPSProjectionViewCreation::IsAxonometricChosen)),
                Action(&KovTPSProjectionViewCreation::CreateViewFromViewpoint));
  // Both ways out start without a condition, since the nested command they depend on does not
  // exist yet. EnterEditionState sets the conditions.
  _okTransition = AddTransition(_editionState, nullptr, nullptr,
                                Action(&KovTPSProjectionViewCreation::SaveViewType));
  _cancelTransition = AddTransition(_editionState, nullptr, nullptr,
                                    Action(&KovTPSProjectionViewCreation::CancelEdition));
}

// Sets preference, flag, stored type and button together so that they agree. It does not clear the
// other toggles, so the caller must have done that if one was on.
void KovTPSProjectionViewCreation::TurnOn(Toggle toggle) {
  _preference = kToggleRows[toggle].preference;
  _on[toggle] = 1;
  _viewType = kToggleRows[toggle].stored;
  if (_toggles[toggle]) _toggles[toggle]->SetState(1);
}

unsigned char KovTPSProjectionViewCreation::IsGeometryTypeChosen(void*) {
  return _on[FrontToggle] || _on[SectionToggle] || _on[CutToggle] ? 1 : 0;
}

unsigned char KovTPSProjectionViewCreation::IsAxonometricChosen(void*) {
  return _on[AxonometricToggle];
}

// Refuses geometry while no geometry type is on, then leaves the decision to the base filter.
unsigned char KovTPSProjectionViewCreation::FilterGeometry(KovDialogAgent* agent, void* data) {
  if (!IsGeometryTypeChosen(nullptr)) return 0;
  return KovTPSCmdCreateView::FilterGeometry(agent, data);
}

// A condition that does not hold, used to shut the OK transition when there is no view to edit.
unsigned char KovTPSProjectionViewCreation::Never(void*) {
  return 0;
}

// Compares _on, the choice last recorded, with the button states the designer has just changed.
// With front on and section clicked, front is still checked and is turned off; section is then
// found as the checked one, giving preference 2 and stored type 9. With front clicked again, front
// is found unchecked and is checked again, and the choice stays.
unsigned char KovTPSProjectionViewCreation::OnViewTypeChecked(void*) {
  bool repeat = false;
  for (int i = FrontToggle; i <= CutToggle; ++i) {
    KovSktCheckAgent* toggle = _toggles[i];
    if (!_on[i] || !toggle) continue;
    if (toggle->GetState()) {
      // Another type was checked: this one goes off.
      _on[i] = 0;
      toggle->SetState(0);
    } else {
      // The chosen type was unchecked: it stays the choice.
      repeat = true;
      toggle->SetState(1);
    }
    // The agent is reset in both cases, so its output does not fire a transition again and the
    // next click is seen.
    toggle->InitializeAcquisition();
  }
  if (_on[AxonometricToggle] && _toggles[AxonometricToggle]) {
    KovSktCheckAgent* toggle = _toggles[AxonometricToggle];
    // The recorded axonometric type with its button off is either the first pass after BuildGraph
    // or an uncheck by the designer. Both end with the button on and the choice unchanged.
    if (!toggle->GetState()) {
      toggle->SetState(1);
      toggle->InitializeAcquisition();
      return 1;
    }
    _on[AxonometricToggle] = 0;
    toggle->SetState(0);
    toggle->InitializeAcquisition();
  }
  // An unchecked choice has been restored, so there is no new type to look for.
  if (repeat) return 1;

  int chosen = -1;
  for (int i = 0; i < ToggleCount && chosen < 0; ++i)
    if (_toggles[i] && _toggles[i]->GetState()) chosen = i;
  if (chosen < 0) return 1;
  // Flags and buttons are cleared before TurnOn, which leaves exactly one type on.
  for (int i = 0; i < ToggleCount; ++i) {
    _on[i] = 0;
    if (!_toggles[i]) continue;
    _toggles[i]->SetState(0);
    _toggles[i]->InitializeAcquisition();
  }
  TurnOn(static_cast<Toggle>(chosen));
  return 1;
}

HRESULT KovTPSProjectionViewCreation::BuildTTRSList() {
  if (!_geometryAgent) return E_FAIL;
  KovSO* values = _geometryAgent->GetListOfValues();
  KovPathElement* path = _geometryAgent->GetValue();
  if (!values || values->GetSize() == 0 || !path) return E_FAIL;
  // The list is built anew for each pick, so references from an earlier one do not pile up.
  ReleaseAndClear(_ttrsList);
  if (FAILED(KovCreateKovITTRSList(nullptr, &_ttrsList)) || !_ttrsList) return E_FAIL;
  // The alias of the picked leaf becomes the view name, which EnterEditionState passes to the
  // nested command. A leaf without an alias leaves the name as it was.
  if (path->GetSize() > 0)
    if (KovIAlias_var alias{path->GetLeaf()}) _viewName = alias->GetAlias();
  // Search covers the path, so the reference may sit above the leaf. Without one the method fails
  // with an empty list.
  KovITTRS_var ttrs = path->Search<KovITTRS>();
  if (!ttrs) return E_FAIL;
  return _ttrsList->Add(0, ttrs.Get());
}

unsigned char KovTPSProjectionViewCreation::CreateViewFromGeometry(void* data) {
  const unsigned char result = KovTPSCmdCreateView::CreateViewFromGeometry(data);
  // A set that could not be had fails the action with nothing to show.
  if (!result) return 0;
  if (_createdView && _contextServices) _contextServices->HighlightObject(_createdView, 0);
  return result;
}

// The viewpoint counterpart of CreateViewFromGeometry: it finds or makes the set, creates the view
// on the viewpoint's plane, and frames it by the two corner points. A missing set fails the
// action.
unsigned char KovTPSProjectionViewCreation::CreateViewFromViewpoint(void*) {
  if (!_setServices || !_viewpointAgent) return 1;
  if (_geometryAgent) _geometryAgent->InitializeAcquisition();
  unsigned char created = 0;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  const HRESULT setFound = KovZuhEditorToolbox::RetrieveOrCreateSet(editor, _set, &created);
  if (FAILED(setFound) || !_set) return 0;

  KovMathPlane plane;
  KovMathPoint eye(0.0, 0.0, 0.0), corner1(0.0, 0.0, 0.0), corner2(0.0, 0.0, 0.0);
  KovString name;
  // The data is read before InitializeAcquisition resets the agent.
  _viewpointAgent->RetrieveViewpointData(plane, eye, name, corner1, corner2);
  _viewName = KovUnicodeString(name.CastToCharPtr());
  _viewpointAgent->InitializeAcquisition();
  ReleaseAndClear(_ttrsList);  // an axonometric view has no reference
  // A failed check does not leave the method. With no view in _createdView, EnterEditionState
  // closes the OK way and opens the cancelling one.
  KOV_CHECK(SUCCEEDED(CreateView(plane, created)));
  KovBaseUnknown_var view(_createdView);
  KOV_CHECK(KovDbcDisplayAreaToolbox::SetReframeAreaFromTwoPoints(view, corner1, corner2) == 0);
  if (_createdView && _contextServices) _contextServices->HighlightObject(_createdView, 0);
  return 1;
}

unsigned char KovTPSProjectionViewCreation::EnterEditionState(void*) {
  if (!KOV_CHECK_PTR(_editionState) || !KOV_CHECK_PTR(_okTransition) ||
      !KOV_CHECK_PTR(_cancelTransition))
    return 0;
  // On a new entry the earlier nested command is taken out of the state before its destruction is
  // requested, so the state does not keep an agent about to go.
  if (_assocCmd) {
    _editionState->RemoveDialogAgent(_assocCmd);
    _assocCmd->RequestDelayedDestruction();
    _assocCmd = nullptr;
  }
  // Without a new view the associativity command would work on whatever the host has: the
  // command ends instead, everything undone.
  if (!KOV_CHECK_PTR_D(_createdView, "no view was created")) {
    _okTransition->SetCondition(Condition(&KovTPSProjectionViewCreation::Never));
    _cancelTransition->SetCondition(nullptr);
    return 0;
  }
  const int mode = _preference == kAxonometricPreference ? kViewpointMode : kSupportPickMode;
  // The mode travels as a number inside the pointer argument, 25 for a viewpoint and 9 for a
  // support pick; it must not be dereferenced.
  _assocCmd = new KovTPSViewAssocCmd(reinterpret_cast<void*>(std::intptr_t{mode}), _viewName);
  if (!KOV_CHECK_PTR(_assocCmd)) return 0;
  _assocCmd->SetFather(this);
  _assocCmd->SetBehavior(kNestedBehavior);
  _editionState->AddDialogAgent(_assocCmd);
  // The two conditions are opposites, so they cannot both hold: output from the nested command
  // leads to SaveViewType, its absence to CancelEdition.
  _okTransition->SetCondition(IsOutputSetCondition(_assocCmd));
  _cancelTransition->SetCondition(NotCondition(IsOutputSetCondition(_assocCmd)));
  return 1;
}

unsigned char KovTPSProjectionViewCreation::LeaveEditionState(void*) {
  if (!KOV_CHECK_PTR(_assocCmd)) return 0;
  KovBaseUnknown_var result;
  if (!KOV_CHECK(SUCCEEDED(_assocCmd->GetResultView(result))) || !KOV_CHECK_PTR(result.Get()))
    return 0;
  // The result is held by its own smart pointer, so releasing the old view first does no harm even
  // if both are the same object.
  ReleaseAndClear(_createdView);
  if (FAILED(result->QueryInterface(IID_KovITPSView, reinterpret_cast<void**>(&_createdView))) ||
      !_createdView)
    return 0;
  // The axonometric preference is kept as it is; the view kind is consulted for the other types.
  if (_preference == kAxonometricPreference) return 1;
  int kind = -1;
  if (!KOV_CHECK(SUCCEEDED(_createdView->GetViewKind(kind)))) return 0;
  // Kinds 0 to 2 index the table: kind 1 gives preference 2, the section view. Another kind leaves
  // the preference unchanged.
  if (kind >= 0 && kind <= 2) _preference = kToggleRows[kind].preference;
  return 1;
}

unsigned char KovTPSProjectionViewCreation::SaveViewType(void*) {
  // The engine runs a transition's action before the state's leave action: the type of the
  // resulting view is taken here first, so that OK saves it.
  LeaveEditionState(nullptr);
  if (KovSysPreferenceRepository* session =
          KovSysPreferenceRepository::GetPreferenceRepository(kSession)) {
    // WritePreference sets the value in the session's repository, and SaveRepository then stores
    // it, so the order matters.
    session->WritePreference(kViewTypePreference, &_preference, 1);
    session->SaveRepository(nullptr);
  }
  if (_assocCmd) _assocCmd->InitializeAcquisition();
  return 1;
}

unsigned char KovTPSProjectionViewCreation::CancelEdition(void*) {
  // The nested agent is reset before the command ends, as on OK, but the preference is not written
  // and the work is undone.
  if (_assocCmd) _assocCmd->InitializeAcquisition();
  ExecuteUndoAtEnd();
  return 1;
}

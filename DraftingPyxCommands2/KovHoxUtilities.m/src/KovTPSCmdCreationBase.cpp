// The annotation command base: construction and set-up of the host services, destruction,
// resources, the start (Activate) and the end (Cancel) of a command, the manipulation agent, the
// undo and redo hooks of the creation actions, and update management.
#include "KovTPSCmdCreationBase.h"

#include "Kov3DViewer.h"
#include "KovDbcAnnotPositionMng.h"
#include "KovDfsVisuEventsToolbox.h"
#include "KovDftVisPropertiesToolbox.h"
#include "KovDrwAnnotationServices.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovHoxLeaderSnapPreview.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnLockAccess.h"
#include "KovIBuildPath.h"
#include "KovIDftElementWithStandard.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwMarkupable.h"
#include "KovIModelEvents.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetServices.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSAnnotationGenerator.h"
#include "KovITPSAnnotationPlaneOperator.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSContextServices.h"
#include "KovITPSCreationServices.h"
#include "KovITPSEditorUIPyxInfraSettingAtt.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSSet.h"
#include "KovITPSTTRSServices.h"
#include "KovITPSUpdateServices.h"
#include "KovITPSView.h"
#include "KovITPSViewRefresh.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovIndicationAgent.h"
#include "KovInstantiateComponent.h"
#include "KovMathLine.h"
#include "KovMathLine2D.h"
#include "KovMathPoint2D.h"
#include "KovMathTransformation.h"
#include "KovPathElementAgentForPyx.h"
#include "KovTPSAnnotManipAgentAccess.h"
#include "KovTPSCheck.h"
#include "KovTPSKindIdentifiers.h"
#include "KovTPSLists.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSUIResourcesServices.h"

using kovlib::Instantiate;
using kovlib::ReleaseAndClear;

// Carries an annotation command from construction to its end. InitCommand collects the host
// services, Activate creates the annotation from given input or prepares an edit, and Cancel
// either undoes everything or finalises and updates the result. The methods share _tps, the
// annotation being worked on, together with _ttrs and _selectedTPS, the surface and support
// annotation it is made on; all three are owned references. The undo and redo hooks move these
// references to and from the _undone members instead of copying them. Much of the set-up may fail
// and leave a null pointer, so services are tested before use.
KOV_IMPLEMENT_CLASS(KovTPSCmdCreationBase, KovStateCommand)

namespace {

constexpr KovDlgEngBehavior kCommandBehavior = 0x20000000000000ull;

}  // namespace

// ---- construction and set-up ---------------------------------------------------------------

KovTPSCmdCreationBase::KovTPSCmdCreationBase(KovTPSCmdModeUtilisation mode,
                                             KovCommandMode commandMode, unsigned int flags)
    : KovStateCommand("BaseCreation", commandMode), _modeUtilisation(mode) {
  // A constructor cannot hand back the result, so a failed set-up is only reported. The command
  // object still exists, possibly with null services, and its later calls have to cope with that.
  if (FAILED(InitCommand(mode, flags))) KOV_CHECK_D(false, "InitCommand");
}

KovTPSCmdCreationBase::KovTPSCmdCreationBase(KovBaseUnknown* edited, KovCommandMode commandMode)
    : KovStateCommand("BaseCreation", commandMode), _modeUtilisation(KovTPSCmdModeEdit) {
  // Edit mode is fixed here and no flags are passed. After a failed set-up the lock of the edited
  // object is not looked at.
  if (FAILED(InitCommand(KovTPSCmdModeEdit, 0))) {
    KOV_CHECK_D(false, "InitCommand");
    return;
  }
  // An edited object that does not offer this interface counts as not locked, and the edit goes
  // on.
  KovIAnnLockAccess_var lockAccess(edited);
  if (lockAccess && KovDrwAnnotationServices::IsAnnotationLocked(lockAccess)) {
    // The host still builds and activates the command it was handed; it then does nothing.
    _abandoned = true;
    // The object cannot be deleted inside its own constructor, as the caller is about to receive
    // the pointer. Destruction is only requested, and Activate and Cancel return at once when they
    // see _abandoned.
    RequestDelayedDestruction();
  }
}

// Resets the state, then fetches the services, and only then checks the ones it cannot do without:
// the inverse transformation, the context services and the infrastructure settings. Any of these
// being null gives E_UNEXPECTED; another service that fails just stays null. What was obtained
// before a failure is kept and released by the destructor.
HRESULT KovTPSCmdCreationBase::InitCommand(KovTPSCmdModeUtilisation mode, unsigned int flags) {
  _modeUtilisation = mode;
  _flags = flags;
  _annotationSetFlag = 0;
  _windowDeactivatedCB = 0;
  _pickInsideAnnot = _assocLeaderDone = _assocPositionDone = _onGivenTTRS = false;
  _mouseTrackingOn = false;
  _mouseTrackingModifier = 0;
  _keepClickLine = _positionedByMaster = _panelCancelled = false;
  // Stays at -1 until SetPointAndVector stores a type.
  _refVectorType = -1;
  _dimOffsetPending = true;
  SetResourceID("KovTPSCmdCreationBase");
  SetBehavior(kCommandBehavior);

  // Each Instantiate gives an owned reference or null, and a null is not reported here.
  _ttrsServices = Instantiate<KovITPSTTRSServices>(KovTPSComponent_TTRSServices);
  _updateServices = Instantiate<KovITPSUpdateServices>(KovTPSComponent_UpdateServices);
  _annotPlaneOperator =
      Instantiate<KovITPSAnnotationPlaneOperator>(KovTPSComponent_AnnotationPlaneOperator);
  _contextServices = Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices);
  _creationService15 = Instantiate<KovITPSCreationServices>(KovTPSComponent_Held15);
  // This component comes from a different creation function, so the Instantiate helper does not
  // fit. The pointer is forced to null on failure because the destructor would otherwise release
  // whatever the failed call left in it.
  if (FAILED(KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                                        reinterpret_cast<void**>(&_setServices))))
    _setServices = nullptr;
  _leaderBuilder = Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder);
  _positionLinkServices =
      Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices);
  // Not released like the others: the destructor returns it through FreeEditorUIServices.
  _editorUIServices = KovTPSUIResourcesServices::GetEditorUIServices();

  _invTransformation = new KovMathTransformation();
  if (!KOV_CHECK_PTR(_invTransformation)) return E_UNEXPECTED;
  if (!KOV_CHECK_PTR(_contextServices)) return E_UNEXPECTED;
  // Fills the matrix with the direct transformation, which the next statement replaces by its
  // inverse. From then on the member holds only the inverse.
  _contextServices->GetTransformation(*_invTransformation);
  *_invTransformation = _invTransformation->Inverse();

  if (FAILED(KovInstantiateComponent("KovTPSEditorUIPyxInfraSettingCtrl",
                                     IID_KovITPSEditorUIPyxInfraSettingAtt,
                                     reinterpret_cast<void**>(&_infraSettings))))
    _infraSettings = nullptr;
  // Checked last, so on this failure the other services are already in place and the mouse
  // tracking modifier keeps its 0.
  if (!KOV_CHECK_PTR(_infraSettings)) return E_UNEXPECTED;
  _infraSettings->GetMouseTrackingModifier(_mouseTrackingModifier);
  return S_OK;
}

// Ends the agents first, then gives back what the command owns, each kind in its own way: Release
// for interfaces, delete for the plain math objects, a dedicated call for the editor services.
// Every step accepts null, so it also works after an InitCommand that stopped halfway.
KovTPSCmdCreationBase::~KovTPSCmdCreationBase() {
  // Agents end by delayed destruction; the engine still holds them in their states until then.
  kovlib::DestroyAgents(_clickInEmptySpaceAgent, _dModeAgent, _ttrsAgent, _selectTPSAgent,
                        _selectBodyAgent, _selectViewAgent, _indicationAgent);

  ReleaseAndClear(_prsModeFilter);
  ReleaseAndClear(_tps);
  // Set when a creation was undone and never redone; the put-aside annotation and its support are
  // let go here.
  ReleaseAndClear(_undoneTPS);
  ReleaseAndClear(_selectedTPS);
  ReleaseAndClear(_undoneSelectedTPS);
  ReleaseAndClear(_referenceTPS);
  ReleaseAndClear(_rootMasterTPS);
  ReleaseAndClear(_ttrs);
  ReleaseAndClear(_givenTTRS);
  ReleaseAndClear(_ttrsServices);
  ReleaseAndClear(_creationService15);
  ReleaseAndClear(_setServices);
  ReleaseAndClear(_annotPlaneOperator);
  ReleaseAndClear(_updateServices);
  ReleaseAndClear(_contextServices);
  ReleaseAndClear(_leaderBuilder);
  ReleaseAndClear(_positionLinkServices);
  ReleaseAndClear(_annotationSet);
  ReleaseAndClear(_leader);
  ReleaseAndClear(_dimVisu);
  ReleaseAndClear(_infraSettings);
  ReleaseAndClear(_snapPreview);

  // These objects are not reference counted; the command is their single owner. Deleting null does
  // nothing.
  delete _clickLine;
  _clickLine = nullptr;
  delete _anchor2D;
  _anchor2D = nullptr;
  delete _invTransformation;
  _invTransformation = nullptr;
  delete _positionManager;
  _positionManager = nullptr;
  delete _snapLine;
  _snapLine = nullptr;

  if (_editorUIServices) KovTPSUIResourcesServices::FreeEditorUIServices(_editorUIServices);
  _editorUIServices = nullptr;
  if (_clickIndicator) {
    // The indicator was built with this command as father and lives on until its delayed
    // destruction takes place. The link is cut first, so that it does not point to a command that
    // is gone.
    _clickIndicator->SetFather(nullptr);
    kovlib::DestroyAgent(_clickIndicator);
  }
  // Both visualisations get their last update while the pointers are still held; the releases
  // follow.
  if (_clashVisu) _clashVisu->Update();
  if (_assocVisu) _assocVisu->Update();
  ReleaseAndClear(_clashVisu);
  ReleaseAndClear(_assocVisu);
  // Only forgotten, not released: the previous indicator was read from the viewer and no reference
  // was added for it.
  _previousIndicator = nullptr;
  _clickInEmptySpaceTransition = nullptr;
  _initialState = nullptr;
  RemoveAnnotManipAgent();
}

// ---- resources ---------------------------------------------------------------------------------

KOV_RESOURCE_CHAIN(KovTPSCmdCreationBase)

// ---- virtual operations: the base's answers ----------------------------------------------------

unsigned char KovTPSCmdCreationBase::ActShowPanel(void*) {
  // The base has no panel, so showing one counts as done. Activate calls this after a creation and
  // does not look at the answer.
  return 1;
}
unsigned char KovTPSCmdCreationBase::ActHidePanel(void*) {
  return 1;
}
HRESULT KovTPSCmdCreationBase::GetProjectModFromSel(KovPathElement*, KovAssProjectingMode&,
                                                    const int&) {
  // Failure means no mode was determined; the mode argument is left untouched.
  return E_FAIL;
}
KovTPSCmdCreationBase::HotPointBehavior KovTPSCmdCreationBase::GetHotPointBehavior() {
  return HotPointDefault;
}
unsigned char KovTPSCmdCreationBase::IsDeltaModificationAllowed() {
  return 0;
}
unsigned char KovTPSCmdCreationBase::IsOrientBodyModificationAllowed() {
  return 0;
}
unsigned char KovTPSCmdCreationBase::IsSnapOnReferenceAllowed() {
  return 0;
}
KovITPS* KovTPSCmdCreationBase::CreateTPS(KovITPSFactory*) {
  // The base creates no annotation itself, so a caller must expect null.
  return nullptr;
}
KovIDftAnnotation* KovTPSCmdCreationBase::CreateDftAnnot(KovIAnnFactory*, KovMathPoint2D&,
                                                         KovMathPoint2D&) {
  return nullptr;
}
HRESULT KovTPSCmdCreationBase::CreatePanel() {
  // Succeeds without doing anything, as does DeletePanel. The pair is called by the hooks:
  // AfterUndoAction deletes the panel of an undone creation and AfterRedoAction creates it again.
  return S_OK;
}
HRESULT KovTPSCmdCreationBase::DeletePanel() {
  return S_OK;
}
HRESULT KovTPSCmdCreationBase::OverloadToolbar() {
  return S_OK;
}
HRESULT KovTPSCmdCreationBase::CheckTPSForInput() {
  return S_OK;
}
HRESULT KovTPSCmdCreationBase::CreateDimVisuWitDimUI(KovIPyxSet*, IUnknown*, KovTPSDimensionType,
                                                     KovTPSLinearDimensionSubType, KovITPS**) {
  return E_FAIL;
}
HRESULT KovTPSCmdCreationBase::GetStyleType(KovListValKovUnicodeString&) {
  // Leaves the list as it was. Activate ignores the failure and hands its then empty list to the
  // toolbar.
  return E_FAIL;
}

// Clears the up-to-date mark of the annotation. It fails when there is no annotation yet or when
// it offers no KovISpecObject.
HRESULT KovTPSCmdCreationBase::SetTPSNotUpToDate() {
  if (!_tps) return E_FAIL;
  KovISpecObject_var spec(_tps);
  if (!spec) return E_FAIL;
  return spec->SetUpToDate(0);
}

// The caller receives its own reference and must release it. Without an annotation nothing is
// written, so the caller has to start from a null pointer, as UpdateManagement does.
void KovTPSCmdCreationBase::GetFeatureToUpdate(IUnknown** feature) {
  if (!feature || !_tps) return;
  _tps->AddRef();
  *feature = _tps;
}

// The argument is read as well as written: a set already in it is released and replaced, so it
// must be null or a valid owned reference, never uninitialised. Without an annotation it is left
// as it was; when the annotation has no set it ends up null.
void KovTPSCmdCreationBase::GetSetOfFeatureToUpdate(KovIPyxSet** set) {
  if (!set || !_tps) return;
  if (*set) (*set)->Release();
  *set = nullptr;
  KovITPSSet* tpsSet = nullptr;
  if (FAILED(_tps->GetSet(&tpsSet)) || !tpsSet) return;
  // The query adds a reference of its own for the caller, which is why the one from GetSet can be
  // dropped right after.
  tpsSet->QueryInterface(IID_KovIPyxSet, reinterpret_cast<void**>(set));
  tpsSet->Release();
}

void KovTPSCmdCreationBase::SetPointAndVector(const KovMathPoint& point,
                                              const KovTPSAnnotRefVectorType& type,
                                              const KovMathVector& vector) {
  _anchorPoint = point;
  _refVectorType = type;
  _refVector = vector;
}

// ---- start
// ---------------------------------------------------------------------------------------

KovStatusChangeRC KovTPSCmdCreationBase::Activate(KovCommand*, KovNotification*) {
  if (_abandoned) return 0;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  // The toolbar is prepared for creating modes only; an edit leaves it alone here.
  if (editor && _modeUtilisation != KovTPSCmdModeEdit) {
    KovListValKovUnicodeString styles;
    GetStyleType(styles);
    KovTPSPropTBToolbox::ActivateCmdUpdateTB(editor, styles, 1);
  }
  if (_modeUtilisation == KovTPSCmdModeCreateFromGiven) {
    // The input of this mode is already held in _ttrs or _selectedTPS, so emptying the selection
    // does not lose it.
    if (editor) editor->GetCSO()->Empty();
    // Once an annotation exists, a further activation does not create a second one.
    if (!_tps) {
      // With a surface alone DoAction creates on it. With a selected annotation, whether or not a
      // surface is also set, the annotation wins and the surface is dropped first. With neither,
      // nothing is created.
      if (_ttrs && !_selectedTPS) {
        DoAction(nullptr);
        ActShowPanel(nullptr);
      } else if (_selectedTPS) {
        ReleaseAndClear(_ttrs);
        DoActionWithTPS(nullptr);
        ActShowPanel(nullptr);
      }
    }
    InsertTTRSInHSOForEditContext();
  } else if (_modeUtilisation == KovTPSCmdModeEdit) {
    SetMathPlaneMouseTracking(_tps);
    _mouseTrackingOn = true;
    PostDoActionForAnnotationWithLeader();
  }
  // Done in every mode, after the creation or edit set-up.
  InstallClickIndicator();
  return 0;
}

void KovTPSCmdCreationBase::InstallClickIndicator() {
  // Makes repeated activation harmless: a second indicator would be saved over the viewer's own
  // one.
  if (_clickIndicator) return;
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  auto* viewer = window ? dynamic_cast<Kov3DViewer*>(window->GetViewer()) : nullptr;
  // Without a window showing a 3D viewer there is no indicator, and none of the callbacks below is
  // registered either.
  if (!viewer) return;
  _clickIndicator = new Kov3DIndicator("ClickDansLeVide", this, viewer->GetMain3DViewpoint());
  if (!_clickIndicator) return;
  // Must be read before SetIndicator; afterwards the viewer would answer with the command's own
  // indicator and the original could not be given back.
  _previousIndicator = viewer->GetIndicator();
  viewer->SetIndicator(_clickIndicator);
  _endManipulateCB = AddAnalyseNotificationCB(_clickIndicator, "KovEndManipulate",
                                              &KovTPSCmdCreationBase::OnClickInEmptySpace);
  _windowDeactivatedCB = AddCallback(layout, KovFrmWindow::WINDOW_DEACTIVATED,
                                     &KovTPSCmdCreationBase::RestoreManipViewer);
  _workbenchCloseCB = AddCallback(layout, KovTPSWorkbenchCloseEvent,
                                  &KovTPSCmdCreationBase::CancelInCloseWorbenchContext);
}

// ---- end
// -------------------------------------------------------------------------------------------

KovStatusChangeRC KovTPSCmdCreationBase::Cancel(KovCommand* command,
                                                KovNotification* notification) {
  // An abandoned command never ran Activate's work, so it has nothing to give back.
  if (_abandoned) return 0;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  // 1. The pick mode the creation changed.
  if (_pickModeChanged) KovDftVisPropertiesToolbox::SetPickMode(_tps, 1, 1);
  // 2. Any leader positioning.
  FinishPositionAnnotationWithLeader();
  // 3. The snap preview leaves the interactive set.
  if (_snapPreview) {
    KovISO* iso = editor ? editor->GetISO() : nullptr;
    KovIModelEvents_var events(iso);
    // The checks stop at the first null and report it. With no editor, for example, one failure is
    // reported, the preview is not removed here, and its reference is dropped by the destructor.
    if (KOV_CHECK_PTR(editor) && KOV_CHECK_PTR(iso) && KOV_CHECK_PTR(events.Get())) {
      iso->RemoveElement(_snapPreview);
      events->DispatchDelete(_snapPreview);
    }
  }
  // 4.
  if (!_positionLinkServices) return 0;
  // 5. The toolbar and the viewer are given back.
  if (editor) KovTPSPropTBToolbox::CancelCmdUpdateTB(editor);
  // The method has a callback's signature; called directly it gets empty arguments. The test skips
  // it when no earlier indicator was saved.
  if (_previousIndicator) RestoreManipViewer(nullptr, nullptr, nullptr, nullptr, 0);
  // 6. A workbench close (no state cancel) stops here: nothing undone, nothing finalised.
  auto* stateCancel = dynamic_cast<KovStateCancelNotification*>(notification);
  // The cast also gives null for a null notification, which then ends here like a workbench close.
  if (!stateCancel) return 0;
  (void)command;
  // 7. A cancellation, or a cancelled panel, undoes the whole command.
  if (stateCancel->GetType() == 1 || _panelCancelled) {
    // Returns straight after the undo: finalising or updating would work on an annotation that has
    // just been rolled back.
    ExecuteUndoAtEnd();
    return 0;
  }
  // 8. Finalisation of the annotation.
  FinalizeAnnotation();
  // 9.
  if (_contextServices) _contextServices->HighlightObject(_tps, 0);
  UpdateManagement();
  // Tested again because the finalisation above may have replaced or undone the annotation.
  if (_tps) {
    KovITPSVisuUpdate_var visu(_tps);
    if (visu) {
      visu->Update();
      visu->RefreshVisu(0);
    }
  }
  return 0;
}

// Completes the annotation, adds the associative position and leader in the creating modes, then
// refreshes its view and set. Cancel calls it only after checking _positionLinkServices, which is
// used below without a test.
void KovTPSCmdCreationBase::FinalizeAnnotation() {
  if (_annotPlaneOperator && _tps) {
    KovITPS* before = _tps;
    // FinalizeTPS receives the address of _tps and can put another annotation there. The extra
    // reference keeps the earlier one alive for the comparison that follows.
    before->AddRef();
    if (FAILED(_annotPlaneOperator->FinalizeTPS(&_tps, _modeUtilisation))) ExecuteUndoAtEnd();
    if (_tps && !KovComCmp(_tps, before)) {
      if (FAILED(CreateDimVisu())) ReconnectAfterUpGrade();
    }
    before->Release();
  }
  KovIPyxDrawable_var drawable(_tps);
  // Stays true even when the annotation has no drawable interface; only the undo further down
  // clears it.
  bool refreshSet = true;
  if (drawable) {
    // An edit skips this block, so its existing position and leader links are not built a second
    // time.
    if (_modeUtilisation == KovTPSCmdModeCreateFromGeometry ||
        _modeUtilisation == KovTPSCmdModeCreateFromGiven ||
        _modeUtilisation == KovTPSCmdModeAddLeader) {
      KovIDrwMarkupable_var markupable(_selectedTPS);
      if (!_assocPositionDone) {
        KovITTRSList* list = nullptr;
        if (SUCCEEDED(_tps->GetTTRS(&list)) && list) {
          // Detach hands the item's reference over to _ttrs, so no AddRef is needed. An empty list
          // leaves the current surface in place.
          if (KovVar<KovITTRS> first = kovlib::FirstItem(list)) {
            ReleaseAndClear(_ttrs);
            _ttrs = first.Detach();
          }
          list->Release();
        }
        // Without a dimension as support the mode stays 1 and the flag 0. With one the flag is 1,
        // and a pick inside the annotation gives mode 5; otherwise a failed offset analysis gives
        // 4, and a successful one keeps what AnalyseDrwDimensionForProjMode left.
        int projectingMode = 1, dimensionFlag = 0;
        KovIDrwDimDimension_var dimension(_selectedTPS);
        if (dimension) {
          dimensionFlag = 1;
          AnalyseDrwDimensionForProjMode(projectingMode);
          if (_pickInsideAnnot)
            projectingMode = 5;
          else if (FAILED(AnalyseTPSSelectedForOffset()))
            projectingMode = 4;
        }
        int linkKind = 1, flag2 = 0;
        _positionLinkServices->CreateAssociativePosition(_tps, projectingMode, dimensionFlag, 0,
                                                         markupable, nullptr, linkKind, flag2, 1);
      }
      // _markupableDisabled withholds the support from the leader only; the position link above
      // has already received it.
      if (!_assocLeaderDone)
        CreateAssociativeLeader(drawable, _markupableDisabled ? nullptr : markupable.Get(),
                                nullptr);
      if (_contextServices) _contextServices->AnnotationCreated(_tps);
    }
    // Applies in every mode, edits included, but only to annotations whose type identifier is
    // kSemanticKindA. The identifier pointer starts null, so it is compared only when the call
    // filled it in.
    KovITPSSemanticStatus_var status(_tps);
    const IID* kind = nullptr;
    if (status && SUCCEEDED(status->GetTypeId(&kind)) && kind &&
        IsEqualIID(*kind, kovlib::kSemanticKindA) && _leaderBuilder)
      _leaderBuilder->UpdateAfterChange(drawable, 1);
    double z = 0.0;
    drawable->GetZ(z);
    drawable->SetZ(z);
    KovITPSView* view = nullptr;
    if (SUCCEEDED(drawable->GetView(&view)) && view) {
      KovITPSViewRefresh_var refresh(view);
      if (refresh) refresh->Refresh(0);
      view->Release();
    }
    // Fetched only as a test. An annotation with no drafting object behind it is undone, and the
    // set refresh is then skipped.
    KovBaseUnknown* drafting = nullptr;
    if (FAILED(drawable->GetDftAnnotation(&drafting)) || !drafting) {
      ExecuteUndoAtEnd();
      refreshSet = false;
    }
    ReleaseAndClear(drafting);
  }
  if (!refreshSet) return;
  KovIPyxSet* set = _annotationSet;
  if (set) {
    // The held set gets an extra reference so that both branches end with one owned by this
    // method, and the single Release at the end fits either.
    set->AddRef();
  } else if (_setServices) {
    KovBaseUnknown* context = nullptr;
    if (SUCCEEDED(_setServices->GetCurrentSet(&context, KovFrmEditor::GetCurrentEditor())))
      _setServices->GetActiveSet(context, 1, &set, nullptr);
    ReleaseAndClear(context);
  }
  if (set) {
    KovBaseUnknown* display = nullptr;
    if (SUCCEEDED(set->GetDisplayObject(&display)) && display) {
      KovITPSVisuUpdate_var displayUpdate(display);
      if (displayUpdate) displayUpdate->Update();
      display->Release();
    }
    set->Refresh();
    set->Release();
  }
}

// ---- manipulation agent
// --------------------------------------------------------------------------

void KovTPSCmdCreationBase::AddAnnotManipAgent() {
  if (_annotManipAgent) return;
  if (!KOV_CHECK_PTR(_tps)) return;
  KovIBuildPath_var buildPath(_tps);
  if (!KOV_CHECK_PTR(buildPath.Get())) return;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK_PTR(editor)) return;
  // The path is extracted starting from the active object of the editor.
  KovPathElement father(editor->GetUIActiveObject());
  KovPathElement* path = nullptr;
  if (FAILED(buildPath->ExtractPathElement(&father, &path)) || !path || path->GetSize() == 0) {
    // Not a test: the null argument makes the check always fail, which writes the report. The path
    // may exist and be empty, hence the release after it.
    KOV_CHECK_PTR_D(nullptr, "");
    ReleaseAndClear(path);
    return;
  }
  _annotManipAgent = kovlib::MakeAnnotManipAgent(path, _tps);
  path->Release();
}

void KovTPSCmdCreationBase::RemoveAnnotManipAgent() {
  if (!_annotManipAgent) return;
  kovlib::EndAnnotManipAgent(_annotManipAgent);
  // Clearing the pointer makes a second call, such as the destructor's, do nothing.
  _annotManipAgent = nullptr;
}

// ---- undo and redo hooks
// -------------------------------------------------------------------------

unsigned char KovTPSCmdCreationBase::AfterUndoAction(void*) {
  // Comes first because the decision below reads _ttrs, which has to match the agent after the
  // undo.
  UpdateTTRSDataFromAgent();
  // Lets FinalizeAnnotation build the leader again.
  _assocLeaderDone = false;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!editor) return 1;
  editor->GetHSO()->Empty();
  // The surface of a picked support annotation stays with it: that its annotation left the set
  // tells that the creation on it was undone as well.
  const bool createdOnSupport = _selectedTPS && _tps && !IsInASet(_tps);
  // Two cases count as an undone creation: the surface is gone, or the surface remains because it
  // came with the support but the annotation is no longer in a set. In any other case the
  // annotation stands, and only its surface is highlighted again.
  if (!_ttrs || createdOnSupport) {
    // The creation itself was undone: the annotation is put aside, with the support it was
    // created on, and the next pick is a new creation, against nothing yet.
    if (_tps) KovTPSPropTBToolbox::RemoveFromTB(_tps);
    // One undone annotation is remembered at a time. The reference then moves from _tps to
    // _undoneTPS with no AddRef or Release, so the counts stay right.
    ReleaseAndClear(_undoneTPS);
    _undoneTPS = _tps;
    _tps = nullptr;
    if (createdOnSupport) {
      ReleaseAndClear(_undoneSelectedTPS);
      _undoneSelectedTPS = _selectedTPS;
      _selectedTPS = nullptr;
      ReleaseAndClear(_ttrs);
    }
    ReleaseAndClear(_referenceTPS);
    ReleaseAndClear(_rootMasterTPS);
    _annotDistance = 0.0;
    DeletePanel();
  } else if (_contextServices) {
    _contextServices->HighlightTTRS(_ttrs, nullptr);
  }
  return 1;
}

unsigned char KovTPSCmdCreationBase::AfterRedoAction(void*) {
  // Either one being null means the creation itself was undone before. When both are set, a later
  // step is being redone and the annotation is left as it is.
  if (!_tps || !_ttrs) {
    if (_undoneTPS) {
      ReleaseAndClear(_tps);
      _tps = _undoneTPS;
      _undoneTPS = nullptr;
    }
    // A creation on a support annotation comes back with its support and its surface.
    if (_undoneSelectedTPS && _tps) {
      ReleaseAndClear(_selectedTPS);
      _selectedTPS = _undoneSelectedTPS;
      _undoneSelectedTPS = nullptr;
      // The undo dropped the surface, so it is taken again from the restored annotation: the first
      // item of its list, or nothing if the list is empty.
      KovITTRSList* list = nullptr;
      if (SUCCEEDED(_tps->GetTTRS(&list)) && list) {
        if (KovVar<KovITTRS> first = kovlib::FirstItem(list)) {
          ReleaseAndClear(_ttrs);
          _ttrs = first.Detach();
        }
        list->Release();
      }
    }
    CreatePanel();
  }
  UpdateTTRSDataFromAgent();
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor()) editor->GetHSO()->Empty();
  if (_contextServices && _ttrs) _contextServices->HighlightTTRS(_ttrs, nullptr);
  // Readies the agent for another pick in the creating modes.
  if ((_modeUtilisation == KovTPSCmdModeCreateFromGeometry ||
       _modeUtilisation == KovTPSCmdModeCreateFromGiven ||
       _modeUtilisation == KovTPSCmdModeAddLeader) &&
      _ttrsAgent)
    _ttrsAgent->InitializeAcquisition();
  return 1;
}

// A null annotation, a failed call and a null set all answer false. The set is needed only for the
// test, so its reference is given back at once.
bool KovTPSCmdCreationBase::IsInASet(KovITPS* annotation) {
  KovITPSSet* set = nullptr;
  const bool inSet = annotation && SUCCEEDED(annotation->GetSet(&set)) && set;
  ReleaseAndClear(set);
  return inSet;
}

// ---- update management
// -----------------------------------------------------------------------------

void KovTPSCmdCreationBase::UpdateManagement() {
  // Depends on the order of the mode enumeration: modes declared after KovTPSCmdModeAddLeader get
  // no update.
  if (_modeUtilisation > KovTPSCmdModeAddLeader) return;
  IUnknown* feature = nullptr;
  GetFeatureToUpdate(&feature);
  if (!feature) return;
  if (_updateServices) _updateServices->UpdateFeature(feature);
  if (_editorUIServices) {
    KovIPyxSet* set = nullptr;
    // The pointer must be null going in, since GetSetOfFeatureToUpdate releases what it finds
    // there. The feature itself is updated before, even when no set is found.
    GetSetOfFeatureToUpdate(&set);
    if (set) {
      KovTPSUIResourcesServices::UpdateManagement(_editorUIServices, feature, set);
      set->Release();
    }
  }
  feature->Release();
}

void KovTPSCmdCreationBase::GenerateAnnotationAndUpdateVisu() {
  // Generation comes before the display update, so that the display is refreshed from the new
  // content. Either step is skipped when the annotation lacks its interface.
  if (KovITPSAnnotationGenerator_var generator{_tps}) generator->Generate();
  if (KovITPSVisuUpdate_var visu{_tps}) visu->Update();
}

// Takes the standard from the annotation when there is one, otherwise from the active set. An
// annotation that gives no standard means failure; the set is not tried as a fallback.
HRESULT KovTPSCmdCreationBase::GetStandard(KovIDftStandard*& standard) {
  standard = nullptr;
  if (_tps) {
    KovIDftElementWithStandard_var element(_tps);
    if (element && SUCCEEDED(element->GetStandard(&standard)) && standard) return S_OK;
    return E_FAIL;
  }
  if (!_setServices) return E_FAIL;
  KovBaseUnknown* context = nullptr;
  KovIPyxSet* set = nullptr;
  if (SUCCEEDED(_setServices->GetCurrentSet(&context, KovFrmEditor::GetCurrentEditor())))
    _setServices->GetActiveSet(context, 0, &set, nullptr);
  ReleaseAndClear(context);
  if (!set) return E_FAIL;
  KovIDftElementWithStandard_var element(set);
  // The element variable keeps its own reference to the set, so this one can go before the
  // standard is asked for.
  set->Release();
  if (element && SUCCEEDED(element->GetStandard(&standard)) && standard) return S_OK;
  return E_FAIL;
}

void KovTPSCmdCreationBase::HideSnapLeaderPreview() {
  if (!_snapPreview) return;
  // Hiding only clears the flag and announces the change; the preview object stays for reuse until
  // Cancel removes it.
  _snapPreview->SetSnapFlag(false);
  KovDfsVisuEventsToolbox::DispatchModify(_snapPreview);
}

// The quick 3D dimension command: what the drafting base's quick dimension command asks of it,
// the making of each dimension as a 3D annotation with its offset from the annotation plane, the
// annotation plane made when the set has none, the line-up settings and the plane-rule warning.
#include "KovTPSQuickDimCmd.h"

#include <string>

#include "KovApplicationFrame.h"
#include "KovDbcSettingsToolbox.h"
#include "KovDlgNotify.h"
#include "KovError.h"
#include "KovFrmEditor.h"
#include "KovGetEnv.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIBuildPath.h"
#include "KovIDftView.h"
#include "KovIDrwDimValue.h"
#include "KovIDrwProperties.h"
#include "KovILineicGraphicProperties.h"
#include "KovIModelEvents.h"
#include "KovIPrtPart.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxFactoryTTRS.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetServices.h"
#include "KovISpecAttrAccess.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSContextServices.h"
#include "KovITPSDimensionSemantics.h"
#include "KovITPSEditorUIPyxSettingAtt.h"
#include "KovITPSExpertValuateFromAnnot.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSSet.h"
#include "KovITPSSetServices.h"
#include "KovITPSView.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovListValKovUnicodeString.h"
#include "KovMsgCatalog.h"
#include "KovSO.h"
#include "KovStateCommand.h"
#include "KovTPSAnn3D2DSelection.h"
#include "KovTPSCheck.h"
#include "KovTPSDimAgent.h"
#include "KovTPSDisplayError.h"
#include "KovTPSLists.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTPSQuickDimSelectionEngine.h"
#include "KovTPSUIResourcesServices.h"

// Runs the quick dimension command on 3D annotations, with the drafting base calling into the
// overrides here. Activate first makes sure an annotation plane exists. DimensionFactory then
// turns the engine's current picks into an annotation through the dimension semantics service, and
// DimensionCreated keeps a counted pointer to it, which DestroyDimension uses to carry a name
// over. Cancel closes the run: it either undoes it, or upgrades or registers the collected
// dimensions and refreshes their set. The drafting type and view ratio stored during creation are
// read later by the type, finishing and line-up methods.
KOV_IMPLEMENT_CLASS(KovTPSQuickDimCmd, KovQuickDimCmdExtNew)
KOV_RESOURCE_CHAIN(KovTPSQuickDimCmd)

KovBaseUnknown* fctCreateKovTPSQuickDimCmd(void* argument) {
  // The final 1 makes the constructor read the settings that decide whether a semantic upgrade is
  // needed.
  return new KovTPSQuickDimCmd(static_cast<KovDrwDimMode*>(argument), KovCommandModeExclusive, 1);
}
KOV_COMMAND_ENTRY_ARGUMENT(CmdQuickDim, KovTPSQuickDimCmd, Int);

using kovlib::ReleaseAndClear;

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 0x20000000000000ULL;
constexpr unsigned long long kManipAgentStyle = 0x20000000ULL;
constexpr unsigned long kSelEngineStyle = 0x43e;
constexpr unsigned int kNoSetError = 0x10000000;
constexpr unsigned long kWarningStyle = 0x8000000;
// The one rule number for which CheckAndShowWarningMessage opens its dialog.
constexpr int kRuleAnnotationPlane = 7;
constexpr const char* kCatalog = "KovTPSQuickDimCmd";

// The HRESULT is not looked at: a component that cannot be made shows as an empty handle, so
// callers test the handle before using it.
KovVar<KovITPSEditorUIPyxSettingAtt> Settings() {
  KovVar<KovITPSEditorUIPyxSettingAtt> settings;
  KovInstantiateComponent("KovTPSEditorUIPyxSettingCtrl", IID_KovITPSEditorUIPyxSettingAtt,
                          reinterpret_cast<void**>(settings.Out()));
  return settings;
}

// Attach takes over the reference that Instantiate hands back, so the handle's end releases it.
// The result can be empty and has to be tested.
KovVar<KovITPSContextServices> ContextServices() {
  KovVar<KovITPSContextServices> services;
  services.Attach(kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices));
  return services;
}

// A feature's update under the host's error handling: a host error is flushed.
void UpdateFeature(KovISpecObject* feature) {
  try {
    // Only KovError is caught, so any other exception still reaches the caller. A failed update is
    // not reported, and callers carry on with their next step.
    feature->Update(nullptr);
  } catch (KovError& error) {
    (void)error;
  }
}

// The component holding the texts around a dimension's value (reached through its value and the
// value's text), or null.
KovVar<KovIDrwDimTextComponent> ValueTextComponent(KovIDrwDimDimension* dimension) {
  KovVar<KovIDrwDimValue> value;
  KovVar<KovIDrwDimValueText> text;
  KovVar<KovIDrwDimTextComponent> component;
  // Each link is asked only when the one before it was obtained, so a dimension without a value or
  // a value text yields the empty component.
  if (SUCCEEDED(dimension->GetValue(value.Out())) && value &&
      SUCCEEDED(value->GetValueText(text.Out())) && text)
    text->GetTextComponent(component.Out());
  return component;
}

// The first TTRS of a dimension annotation (one reference for the caller), or null.
KovITTRS* TTRSOf(KovITPS* annotation) {
  KovITTRS* ttrs = nullptr;
  // The direct access wins when the annotation offers it: its answer is returned even when null,
  // and the list is not tried after it.
  if (KovVar<KovITPSDimensionTTRSAccess> access(annotation); access) {
    access->GetTTRS(&ttrs);
    return ttrs;
  }
  KovITTRSList* list = nullptr;
  if (FAILED(annotation->GetTTRS(&list)) || !list) return nullptr;
  // The first item is held in its own handle before the list is released, and Detach then passes
  // that reference on. Callers Attach the result, or they would leak it.
  KovVar<KovITTRS> first = kovlib::FirstItem(list);
  list->Release();
  return first.Detach();
}
}  // namespace

KovTPSQuickDimCmd::KovTPSQuickDimCmd(KovDrwDimMode* mode, KovCommandMode commandMode,
                                     unsigned char readSettings)
    : KovTPSQuickDimCmd("KovTPSQuickDimCmd", mode, commandMode, readSettings) {}

KovTPSQuickDimCmd::KovTPSQuickDimCmd(const KovString& name, KovDrwDimMode* mode,
                                     KovCommandMode commandMode, unsigned char readSettings)
    : KovQuickDimCmdExtNew(name, mode, commandMode) {
  // Both services are fetched before readSettings is tested, so they are requested even when the
  // settings are not to be read. In that case _upgradeNeeded keeps its initial value.
  KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                             reinterpret_cast<void**>(&_setServices));
  SetBehavior(kCommandBehavior);
  KovTPSInstantiateComponent(KovTPSComponent_DimensionSemantics, IID_KovITPSDimensionSemantics,
                             reinterpret_cast<void**>(&_semantics));
  if (!readSettings) return;
  KovVar<KovITPSEditorUIPyxSettingAtt> settings = Settings();
  if (!settings) return;
  // Both start at 1, so a setting that cannot be read leaves semanticCreation == 1 and the upgrade
  // is needed. Of the 0/1 combinations, only nonSemanticAllowed 1 with semanticCreation 0 gives
  // _upgradeNeeded 0.
  unsigned char nonSemanticAllowed = 1;
  unsigned char semanticCreation = 1;
  settings->GetNonSemanticAllowed(nonSemanticAllowed);
  settings->GetSemanticCreation(semanticCreation);
  _upgradeNeeded = semanticCreation == 1 || nonSemanticAllowed == 0 ? 1 : 0;
}

KovTPSQuickDimCmd::~KovTPSQuickDimCmd() {
  // These are raw pointers that own one reference each: two come from the constructor's
  // instantiations, the third from the AddRef in DimensionCreated.
  ReleaseAndClear(_setServices);
  ReleaseAndClear(_semantics);
  ReleaseAndClear(_lastCreated);
}

KovStatusChangeRC KovTPSQuickDimCmd::Activate(KovCommand* from, KovNotification* notification) {
  // A nonzero answer from the base ends the method before the plane is checked or the toolbar
  // touched.
  if (KovStatusChangeRC answer = KovQuickDimCmdExtNew::Activate(from, notification)) return answer;
  // A failed plane check becomes the answer 1, but the toolbar is still set up below before that
  // answer is returned.
  KovStatusChangeRC answer = FAILED(CheckAnnotationPlane()) ? 1 : 0;
  if (KovFrmEditor* editor = GetEditor())
    KovTPSPropTBToolbox::ActivateCmdUpdateTB(editor, KovListValKovUnicodeString(), 1);
  return answer;
}

// The end of the run: the semantic upgrade of its dimensions, or the run undone.
KovStatusChangeRC KovTPSQuickDimCmd::Cancel(KovCommand* from, KovNotification* notification) {
  // Without the dimension services nothing can be upgraded or registered, but the host's end,
  // the toolbar's and the creation mode still run so that the host command is not left half
  // ended.
  const bool semantics = KOV_CHECK_PTR(_semantics);
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
    KovTPSPropTBToolbox::CancelCmdUpdateTB(editor);
  // The run counts as cancelled when the notification is a state cancel of type 1 and the start
  // mode is not 3. In the remaining cases IsCmdCanceled decides, and it answers 0 in this class.
  auto* stateCancel = dynamic_cast<KovStateCancelNotification*>(notification);
  bool cancelled = false;
  if (GetStartMode() != 3 && stateCancel && stateCancel->GetType() == 1)
    cancelled = true;
  else
    cancelled = IsCmdCanceled() != 0;
  // Counted handles are copied before the base's Cancel runs, so the steps after it do not depend
  // on what the base still keeps in its own list. Null entries are left out here, which is why the
  // later loops test only for the interface they need.
  std::vector<KovBaseUnknown_var> dimensions;
  if (!cancelled) {
    dimensions.reserve(GetCreatedDimensions().size());
    for (const KovIDrwDimDimension_var& dimension : GetCreatedDimensions())
      if (dimension) dimensions.emplace_back(dimension.Get());
  }
  // The base's answer is what the method returns, whatever the undo, the upgrade or the part
  // update does afterwards.
  const KovStatusChangeRC answer = KovQuickDimCmdExtNew::Cancel(from, notification);
  if (cancelled) {
    ExecuteUndoAtEnd();
  } else if (semantics) {
    if (IsInCreation() && !dimensions.empty()) {
      // Stays true unless UpgradeDimensions has undone the run. FinishDimensions then skips the
      // steps on the dimensions themselves but still refreshes the set.
      bool standing = true;
      if (!IsCreatingSemanticDimension()) {
        if (IsUpgradeNeeded()) {
          standing = UpgradeDimensions(dimensions);
        } else {
          // With no upgrade needed, the dimensions are registered just as they were made. Entries
          // that are not annotations are passed over.
          for (const KovBaseUnknown_var& entry : dimensions)
            if (KovVar<KovITPS> annotation(entry.Get()); annotation)
              _semantics->RegisterDimension(annotation.Get(), 0);
        }
      }
      FinishDimensions(dimensions, standing);
    }
    // Reached on an uncancelled run even when no dimension was made. A failure only trips the
    // check and does not change the answer.
    KOV_CHECK_D(SUCCEEDED(UpdatePart()), "BOOL IS FALSE");
  }
  // DimensionFactory sets this mode to 1 at each creation. It is put back here on both the
  // cancelled and the normal path, or it would stay on after the command ends.
  if (_setServices) _setServices->SetDimensionCreationMode(0);
  return answer;
}

// Tries to replace each dimension by its upgrade candidate. A successful candidate takes the
// original's place in the vector, so the caller's next steps work on the new annotation. False
// means that one dimension could be neither upgraded nor kept and that the run has been undone;
// the entries after it are then not looked at.
bool KovTPSQuickDimCmd::UpgradeDimensions(std::vector<KovBaseUnknown_var>& dimensions) {
  // Without settings these values hold: non-semantic dimensions are allowed and general tolerances
  // are off, so a dimension that cannot be upgraded is kept as it is.
  unsigned char nonSemanticAllowed = 1, generalSwitch = 0, index = 0, indexType2 = 0;
  if (KovVar<KovITPSEditorUIPyxSettingAtt> settings = Settings(); settings) {
    settings->GetNonSemanticAllowed(nonSemanticAllowed);
    settings->GetGeneralToleranceSwitch(generalSwitch);
    settings->GetGeneralToleranceIndex(index);
    settings->GetGeneralToleranceIndexType2(indexType2);
  }
  KovVar<KovITPSExpertValuateFromAnnot> expert;
  KovTPSInstantiateComponent(KovTPSComponent_Expert, IID_KovITPSExpertValuateFromAnnot,
                             reinterpret_cast<void**>(expert.Out()));
  // Answers true so that a missing expert does not make the caller treat the run as undone.
  if (!expert) return true;
  for (KovBaseUnknown_var& entry : dimensions) {
    KovVar<KovITPS> annotation(entry.Get());
    if (!annotation) continue;
    KovVar<KovITPS> candidate;
    // Without a candidate there is nothing to judge, and the entry keeps its original annotation.
    if (FAILED(_semantics->GetUpgradeCandidate(annotation.Get(), candidate.Out())) || !candidate)
      continue;
    unsigned char valid = 0, upgradable = 0;
    if (SUCCEEDED(expert->SetTPS(candidate.Get()))) {
      // Three outcomes: a valid candidate is registered at once; one that is upgradable, or any
      // other while the general tolerance switch is on, is worked on further; the rest fall
      // through to the removal below.
      const HRESULT evaluated = expert->Evaluate(&valid, &upgradable);
      if (SUCCEEDED(evaluated) && valid) {
        _semantics->RegisterDimension(candidate.Get(), 0);
      } else if (SUCCEEDED(evaluated) && (upgradable || generalSwitch)) {
        if (!upgradable) {
          // Example: valid 0, upgradable 0 and the switch at 1 lead here. The tolerance is added
          // and upgradable becomes 1 whatever AddGeneralTol returned, since the status computed
          // afterwards decides whether the candidate is good enough.
          AddGeneralTol(candidate.Get(), &indexType2, &index);
          upgradable = 1;
        }
        // A status of 1 means the candidate needs no change of its oriented kind; any other value
        // that can be read sends it to OrientedUpgrade.
        int status = 0;
        if (SUCCEEDED(ComputeTPSStatus(candidate.Get(), &status)) && status != 1)
          OrientedUpgrade(expert.Get(), candidate.Get(), &valid);
      }
    }
    // Computed afresh, because the tolerance and the oriented kind may have changed since the
    // first reading. Only a status of 1 together with upgradable lets the candidate replace the
    // original.
    int status = 0;
    if (SUCCEEDED(ComputeTPSStatus(candidate.Get(), &status)) && status == 1 && upgradable &&
        SUCCEEDED(SemanticUpgrade(candidate.Get(), annotation.Get()))) {
      // The entry now holds the candidate, as SemanticUpgrade has removed the original from its
      // set.
      entry = KovBaseUnknown_var(candidate.Get());
      continue;
    }
    // The failed candidate goes first on both paths below, so it does not remain beside the
    // original.
    _semantics->RemoveDimension(candidate.Get());
    if (nonSemanticAllowed == 1) {
      _semantics->RegisterDimension(annotation.Get(), 0);
      continue;
    }
    // The candidate has left its set: the dimension it stood for lies in the same one.
    unsigned char asme = 0;
    // When neither annotation gives a standard, asme stays 0 and the message takes its ISO
    // wording.
    if (FAILED(GetStdInfoFromTPS(candidate.Get(), &asme)))
      GetStdInfoFromTPS(annotation.Get(), &asme);
    SendUpgradeErrorMsg(&asme);
    // Undoes the whole run, including dimensions that were upgraded earlier in this loop.
    ExecuteUndoAtEnd();
    return false;
  }
  return true;
}

void KovTPSQuickDimCmd::FinishDimensions(const std::vector<KovBaseUnknown_var>& dimensions,
                                         bool standing) {
  // front() needs a non-empty list; Cancel tests for that before calling.
  if (standing && dimensions.front()) {
    if (KovVar<KovITPSContextServices> services = ContextServices(); services)
      for (const KovBaseUnknown_var& entry : dimensions)
        if (KovVar<KovITPS> annotation(entry.Get()); annotation)
          services->AnnotationCreated(annotation.Get());
    // _draftingType is the type of the last dimension made, while the feature updated is the first
    // of the run. The mark has to come before the update: set afterwards, it would leave the
    // feature out of date.
    if (_draftingType == 3)
      if (KovVar<KovISpecObject> feature(dimensions.front().Get()); feature) {
        feature->SetUpToDate(0);
        UpdateFeature(feature.Get());
      }
  }
  // From here on the steps concern the set and not the dimensions, so they also run after an
  // undone upgrade.
  KovBaseUnknown_var context;
  if (!_setServices || FAILED(_setServices->GetCurrentSet(context.Out(), nullptr))) return;
  KovVar<KovIPyxSet> set;
  _setServices->GetActiveSet(context.Get(), 1, set.Out(), nullptr);
  if (!set) return;
  KovBaseUnknown_var display;
  if (SUCCEEDED(set->GetDisplayObject(display.Out())) && display)
    if (KovVar<KovITPSVisuUpdate> visu(display.Get()); visu) visu->Update();
  set->Refresh();
}

// Gives the annotation a general tolerance class. S_OK is returned only when a class was applied,
// yet the annotation is registered either way once the arguments are accepted.
HRESULT KovTPSQuickDimCmd::AddGeneralTol(KovITPS* annotation, unsigned char* indexType2,
                                         unsigned char* index) {
  if (!annotation || !indexType2 || !index || !_semantics) return E_FAIL;
  HRESULT hr = E_FAIL;
  unsigned char chosen = 0;
  if (KovVar<KovISpecAttrAccess> attributes(annotation); attributes) {
    // The key is fetched only to learn whether the attribute exists; the value is written when it
    // does, and the reference GetKey returned is released.
    if (KovSpecAttrKey* key = attributes->GetKey("ValueType")) {
      attributes->SetInteger("ValueType", 4);
      key->Release();
    }
    // Dimension types 2 and 6 have their own class index, the others share the second one. If the
    // type cannot be read, chosen stays 0, which stands for the first class.
    if (int type = 0; SUCCEEDED(attributes->GetInteger("DimensionType", type)))
      chosen = type == 2 || type == 6 ? *indexType2 : *index;
  }
  KovVar<KovITPSSet> set;
  if (SUCCEEDED(annotation->GetSet(set.Out())) && set)
    if (KovVar<KovITPSSetServices> services(set.Get()); services)
      services->AttachGeneralTolerance(annotation);
  if (KovVar<KovITPSGeneralTolerance> tolerance(annotation); tolerance) {
    KovListValKovUnicodeString classes;
    tolerance->GetClasses(classes);
    // The list is 1-based; an index beyond it chooses no class.
    if (chosen + 1 <= classes.Size()) {
      // chosen counts from 0. With three classes, 2 takes classes[3], whereas 3 makes the test 4
      // <= 3, which is false, and hr stays E_FAIL.
      tolerance->SetClass(classes[chosen + 1]);
      tolerance->Apply(-1);
      hr = S_OK;
    }
  }
  _semantics->RegisterDimension(annotation, 0);
  return hr;
}

// Moves a dimension of oriented kind 1 or 2 to the kind 4 higher and has it judged again. S_OK
// alone does not mean success, because it is also returned when the kind is another one or cannot
// be changed: callers have to read *valid, which starts at 0. The expert must already hold this
// annotation through SetTPS.
HRESULT KovTPSQuickDimCmd::OrientedUpgrade(KovITPSExpertValuateFromAnnot* expert,
                                           KovITPS* annotation, unsigned char* valid) {
  if (!expert || !annotation || !valid || !_semantics) return E_FAIL;
  *valid = 0;
  KovVar<KovITPSOrientedDimension> oriented(annotation);
  if (!oriented) return E_FAIL;
  int kind = 0;
  if (FAILED(oriented->GetOrientedKind(kind)) || (kind != 1 && kind != 2)) return S_OK;
  // Kind 1 becomes 5 and kind 2 becomes 6. A dimension already moved is therefore stopped by the
  // test above and not shifted twice.
  if (FAILED(oriented->SetOrientedKind(kind + 4))) return S_OK;
  // The refresh stands between the change of kind and the evaluation, so that the expert judges
  // the annotation after its change.
  KovVar<KovITPSSet> set;
  if (SUCCEEDED(annotation->GetSet(set.Out())) && set)
    if (KovVar<KovITPSSetServices> services(set.Get()); services)
      services->RefreshAnnotation(annotation, 100);
  unsigned char second = 0;
  const HRESULT evaluated = expert->Evaluate(valid, &second);
  if (SUCCEEDED(evaluated) && *valid) _semantics->RegisterDimension(annotation, 0);
  return evaluated;
}

// Puts the upgraded annotation in the place of the replaced one: looks, highlight, toolbar, then
// removal and redraw. The result is that of removing the old dimension, so the caller swaps its
// entry only when that removal succeeded.
HRESULT KovTPSQuickDimCmd::SemanticUpgrade(KovITPS* upgraded, KovITPS* replaced) {
  if (!upgraded || !replaced || !_semantics) return E_FAIL;
  if (GetLineicPropertiesSwitch())
    if (KovVar<KovILineicGraphicProperties> lineic(upgraded); lineic) {
      lineic->SetLineicMode(1);
      // Its observers learn that its lines changed.
      if (KovVar<KovIModelEvents> events(lineic.Get()); events) {
        KovVar<KovModifyAttribut> changed;
        changed.Attach(new KovModifyAttribut(upgraded, IID_KovILineicGraphicProperties));
        if (changed) events->Dispatch(changed.Get());
      }
    }
  if (KovVar<KovITPSContextServices> services = ContextServices(); services) {
    services->HighlightObject(upgraded, 0);
    services->UnhighlightObject(replaced, 0);
  }
  ApplyToolbarStatusToDimension(upgraded);
  // Taken out of the toolbar before it is removed from the set, so that the toolbar does not keep
  // an object that is gone.
  if (KovVar<KovIDrwProperties> properties(replaced); properties)
    KovTPSPropTBToolbox::RemoveFromTB(properties.Get());
  const HRESULT removed = _semantics->RemoveDimension(replaced);
  // The feature is updated before its display is refreshed, so that the redraw follows the new
  // state.
  if (KovVar<KovISpecObject> feature(upgraded); feature) UpdateFeature(feature.Get());
  if (KovVar<KovITPSVisuUpdate> visu(upgraded); visu) visu->RefreshVisu(0);
  return removed;
}

// Evaluates whatever the expert last received through SetTPS; annotation is only what gets
// registered when the answer is valid. Callers must therefore give the expert this same annotation
// first.
HRESULT KovTPSQuickDimCmd::AnalyzeSemanticUpgrade(KovITPSExpertValuateFromAnnot* expert,
                                                  KovITPS* annotation, unsigned char* valid,
                                                  unsigned char* upgradable) {
  if (!expert || !annotation || !valid || !upgradable || !_semantics) return E_FAIL;
  *valid = 0;
  *upgradable = 0;
  const HRESULT evaluated = expert->Evaluate(valid, upgradable);
  if (SUCCEEDED(evaluated) && *valid) _semantics->RegisterDimension(annotation, 0);
  return evaluated;
}

// *status is cleared before the query, so when the annotation has no semantic status it reads 0.
// UpgradeDimensions looks for the value 1 and also tests the result.
HRESULT KovTPSQuickDimCmd::ComputeTPSStatus(KovITPS* annotation, int* status) {
  if (!annotation || !status) return E_FAIL;
  *status = 0;
  KovVar<KovITPSSemanticStatus> semantic(annotation);
  if (!semantic) return E_FAIL;
  return semantic->GetTPSStatus(0, *status, 0);
}

HRESULT KovTPSQuickDimCmd::ApplyToolbarStatusToDimension(IUnknown* object) {
  auto* unknown = dynamic_cast<KovBaseUnknown*>(object);
  KovVar<KovIDrwDimDimension> dimension(unknown);
  KovVar<KovIDrwProperties> properties(unknown);
  if (!dimension || !properties) return E_FAIL;
  // What the dimension shows survives the toolbar's properties: the two texts of its value and
  // its frame.
  KovVar<KovIDrwDimTextComponent> component = ValueTextComponent(dimension.Get());
  KovUnicodeString before, after;
  // The texts are written back only if they were read here. Otherwise the empty strings would wipe
  // what the toolbar step left.
  const bool texts = component && SUCCEEDED(component->GetTexts(before, after));
  KovUnicodeString frame("NoFrame");
  KovVar<KovIDrwTextProperties> text(unknown);
  if (text) text->GetFrameName(frame);
  // Must stay between the reading above and the writing below, because it may overwrite the texts
  // and the frame.
  KovTPSPropTBToolbox::ApplyTBOnObject(KovFrmEditor::GetCurrentEditor(), dimension.Get(), 5);
  if (texts) component->SetTexts(before, after);
  if (text) text->SetFrameName(frame);
  return S_OK;
}

// Sets *asme to 1 for the names ASME and ANSI and to 0 for any other. The comparison is exact, so
// a name in lower case gives 0. A successful read with a null name also gives 0.
HRESULT KovTPSQuickDimCmd::GetStdInfoFromTPS(KovITPS* annotation, unsigned char* asme) {
  if (!annotation || !asme) return E_FAIL;
  *asme = 0;
  KovVar<KovITPSSet> set;
  if (FAILED(annotation->GetSet(set.Out())) || !set) return E_FAIL;
  wchar_t* standard = nullptr;
  const HRESULT read = set->GetStandardName(&standard);
  if (SUCCEEDED(read) && standard) {
    const std::wstring name(standard);
    *asme = name == L"ASME" || name == L"ANSI" ? 1 : 0;
  }
  // The name belongs to this method once it has been read. delete[] accepts null, so no test is
  // needed when none was given.
  delete[] standard;
  return read;
}

// Shows one message put together from a start, a part that depends on the standard, and an end. A
// null asme counts as ISO.
HRESULT KovTPSQuickDimCmd::SendUpgradeErrorMsg(unsigned char* asme) {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  if (!frame) return E_FAIL;
  constexpr const char* kUpgradeCatalog = "KovTPSMsgUpgrade";
  auto* notice = new KovDlgNotify(frame->GetMainWindow(), "NonSemanticDisabled", kWarningStyle);
  if (!KOV_CHECK_PTR(notice)) return E_FAIL;
  KovUnicodeString text =
      KovMsgCatalog::BuildMessage(kUpgradeCatalog, "KovTPS.UpgradeFailedMsgStart");
  text.Append(KovMsgCatalog::BuildMessage(kUpgradeCatalog, asme && *asme
                                                               ? "KovTPS.UpgradeFailedMsgASME"
                                                               : "KovTPS.UpgradeFailedMsgISO"));
  text.Append(KovMsgCatalog::BuildMessage(kUpgradeCatalog, "KovTPS.UpgradeFailedMsgEnd"));
  notice->DisplayBlocked(text,
                         KovMsgCatalog::BuildMessage(kUpgradeCatalog, "KovTPS.UpgradeFailedTitle"));
  // The notice is not deleted directly: it is asked to go later, once the blocking display has
  // returned.
  notice->RequestDelayedDestruction();
  return S_OK;
}

// Each missing piece gives E_UNEXPECTED before anything is updated. The outcome of the update
// itself is not reported.
HRESULT KovTPSQuickDimCmd::UpdatePart() {
  if (!KOV_CHECK_PTR(_setServices)) return E_UNEXPECTED;
  KovVar<KovIPrtPart> part;
  if (!KOV_CHECK(SUCCEEDED(_setServices->GetPartToUpdate(part.Out())) && part)) return E_UNEXPECTED;
  KovTPSUIResourcesServices* ui = KovTPSUIResourcesServices::GetEditorUIServices();
  if (!KOV_CHECK_PTR(ui)) return E_UNEXPECTED;
  KovTPSUIResourcesServices::UpdateManagement(ui, part.Get(), nullptr);
  // The editor services obtained above are handed back here. A return added between the two calls
  // would have to do the same.
  KovTPSUIResourcesServices::FreeEditorUIServices(ui);
  return S_OK;
}

// Succeeds at once when the set has an active view; otherwise it creates one from a default plane,
// activates it and redraws it. Activate turns a failure into its answer 1.
HRESULT KovTPSQuickDimCmd::CheckAnnotationPlane() {
  KovBaseUnknown_var context;
  if (!_setServices || FAILED(_setServices->GetCurrentSet(context.Out(), nullptr))) return E_FAIL;
  KovVar<KovIPyxSet> set;
  _setServices->GetActiveSet(context.Get(), 0, set.Out(), nullptr);
  if (!set) {
    // Without a set the command cannot work: the user is told, and the command asks for its own
    // destruction before the failure is returned.
    KovTPSDisplayError::Display(nullptr, kNoSetError);
    RequestDelayedDestruction();
    return E_FAIL;
  }
  KovVar<KovITPSView> active;
  if (SUCCEEDED(set->GetActiveView(active.Out())) && active) return S_OK;
  KovVar<KovIPyxSetViewFactory> factory(set.Get());
  KovVar<KovITPSView> view;
  if (!factory || FAILED(factory->CreateView(KovMathPlane(), 1, view.Out())) || !view)
    return E_FAIL;
  set->SetActiveView(view.Get(), 1);
  // For a new view, success is returned only when its display could be invalidated and redrawn.
  // The toolbar descriptions are updated in both cases.
  HRESULT hr = E_FAIL;
  if (KovVar<KovITPSVisuUpdate> visu(view.Get()); visu) {
    visu->Invalidate(0, 0);
    visu->Redraw();
    hr = S_OK;
  }
  KovTPSPropTBToolbox::UpdateTBDescriptions(GetEditor());
  return hr;
}

// DimensionFactory casts the base's engine back to KovTPSQuickDimSelectionEngine, so an override
// has to return that class or one derived from it, or no dimension can be made.
KovQuickDimSelectionEngineExt* KovTPSQuickDimCmd::CreateSelectionEngine(KovCommand* father,
                                                                        const KovString& name,
                                                                        unsigned long style) {
  return new KovTPSQuickDimSelectionEngine(father, name, style, nullptr);
}

KovDialogAgent* KovTPSQuickDimCmd::Create3PtsAmbiguityAgent() {
  return new KovHox3PtsAmbiguityAgent("_lineUpAgent", 1);
}

void KovTPSQuickDimCmd::FillBodyList() {}

// Makes one dimension: it takes the TTRS from the engine, fills a definition with modes,
// orientation and position, has the semantics service create the annotation, then sets its offset.
// A failure on the way gives an empty handle. location may be null; otherwise it must point to two
// doubles.
KovIDrwDimDimension_var KovTPSQuickDimCmd::DimensionFactory(double* location, KovDrwDimType type) {
  if (!KOV_CHECK_PTR_D(_semantics, "") || !KOV_CHECK_PTR_D(_selectionEngine, ""))
    return KovIDrwDimDimension_var();
  // Stays on after the method returns, on failure too, until Cancel switches it off.
  if (_setServices) _setServices->SetDimensionCreationMode(1);
  // Stored before GetDimensionType is called below, because that method derives its answer from
  // it.
  _draftingType = type;
  auto* engine = dynamic_cast<KovTPSQuickDimSelectionEngine*>(_selectionEngine);
  if (!KOV_CHECK_PTR_D(engine, "")) return KovIDrwDimDimension_var();
  engine->SetDimensionFirstSelIndex(DimensionFirstSelIndex(0));
  // The key asks for a TTRS, but the answer comes as a bare void pointer, so the interface is
  // queried again before it is used.
  auto* asked =
      static_cast<KovBaseUnknown*>(engine->SendCommandSpecificObject("KovITTRS", nullptr));
  if (!KOV_CHECK_PTR_D(asked, "")) return KovIDrwDimDimension_var();
  KovVar<KovITTRS> ttrs(asked);
  if (!KOV_CHECK_D(ttrs, "")) return KovIDrwDimDimension_var();

  KovDimensionDefinition definition(type);
  // Half mode is dropped for types 5 to 8 and for certain linear subtypes. With the subtype 0 that
  // this class returns, linear is false, so only types 5 to 8 matter: type 6 turns half into 0,
  // type 0 leaves it as it was.
  int half = _halfDimMode;
  if (half) {
    const KovTPSDimensionType dimensionType = GetDimensionType();
    const int subType = GetLinearDimensionSubType();
    const bool special = type >= 5 && type <= 8;
    const bool linear = (dimensionType == 1 || dimensionType == 3) &&
                        (subType == 2 || subType == 3 || (subType == 1 && type == 0));
    if (special || linear) half = 0;
  }
  definition.SetHalfDimMode(half);
  definition.SetCumulateMode(_cumulateMode == 1 ? 1 : 0);
  KovBaseUnknown_var orientationElement;
  double angle = 0.0;
  // A raw pointer that must live until CreateDimension has used it; it is released right after
  // that call, before the result is tested.
  KovITTRS* orientationTTRS = nullptr;
  if (_orientationReference) {
    if (KOV_CHECK_D(SUCCEEDED(_orientationReference->GetOrientation(
                        _view.Get(), orientationElement.Out(), angle)),
                    "")) {
      KovVar<KovIPyxFactoryTTRS> factory;
      KovPyxInstantiateComponentBase(KovPyxComponent_TTRSFactory, IID_KovIPyxFactoryTTRS,
                                     reinterpret_cast<void**>(factory.Out()));
      // A selection holding just the current element, from which the factory builds the TTRS of
      // the orientation reference.
      KovVar<KovSO> alone;
      alone.Attach(new KovSO());
      if (alone && _currentElement) alone->AddElement(_currentElement.Get());
      if (KOV_CHECK_PTR_D(factory.Get(), "") && alone)
        KOV_CHECK_D(
            SUCCEEDED(factory->CreateTTRS(alone.Get(), &orientationTTRS, 0, nullptr, 1, 1, 0, 0)),
            "");
    } else {
      // The failed call may have written to either output, so both are reset and the definition
      // gets no orientation.
      orientationElement = nullptr;
      angle = 0.0;
    }
  }
  // Types 3 and 22 pass the representation mode as the second value; the other types repeat the
  // measuring mode there.
  const bool alongCurve = type == 3 || type == 22;
  definition.SetDimLineOrientation(_measuringMode,
                                   alongCurve ? _representationMode : _measuringMode,
                                   orientationElement.Get(), angle);
  if (location) definition.SetLocationPoint(KovMathPoint2D(location[0], location[1]));

  KovAnnSelectionList selections;
  const std::vector<KovAnn3D2DSelection*>& first = GetFirstDimSelections();
  const std::vector<KovAnn3D2DSelection*>& second = GetSecondDimSelections();
  // The two lists run in parallel and only the last entries count. With three in each, first[2]
  // and second[2] are passed; with one in each, only first[0]. Lists of different length pass no
  // selection at all.
  if (first.size() == second.size()) {
    const std::size_t n = first.size();
    if (n >= 1) selections.push_back(first[n - 1]);
    if (n >= 2) selections.push_back(second[n - 1]);
  }
  KovITPS* annotation = nullptr;
  const HRESULT made = _semantics->CreateDimension(
      _view.Get(), selections, ttrs.Get(), IsCreatingSemanticDimension(), GetDimensionType(),
      GetLinearDimensionSubType(), &definition, type, &annotation, IsCreatingSemanticDimension(), 0,
      orientationTTRS);
  ReleaseAndClear(orientationTTRS);
  if (FAILED(made) || !annotation) {
    // A failing call may still have set the pointer, so it is released here; ReleaseAndClear also
    // covers the null case.
    ReleaseAndClear(annotation);
    return KovIDrwDimDimension_var();
  }
  KovVar<KovITPS> created;
  // From here the handle owns the annotation's reference, so the returns below need no release of
  // their own.
  created.Attach(annotation);
  KovIDrwDimDimension_var dimension(created.Get());
  KovVar<KovIPyxDrawable> drawable(created.Get());
  KovVar<KovITPSView> view;
  if (!KOV_CHECK_PTR(drawable.Get()) ||
      !KOV_CHECK_PTR(SUCCEEDED(drawable->GetView(view.Out())) ? view.Get() : nullptr)) {
    // A dimension that cannot be placed in a view does not stay in the set.
    _semantics->RemoveDimension(created.Get());
    return KovIDrwDimDimension_var();
  }
  // Kept for the line-up code, which scales the stacking offset by it.
  view->GetScale(_viewRatio);

  KovVar<KovITTRS> own;
  own.Attach(TTRSOf(created.Get()));
  KovMathVector normal;
  // The offset needs both a TTRS and the normal of the view's plane. If either is missing, the
  // dimension keeps the Z it was created with.
  if (own && SUCCEEDED(GetNormalTPSView(created.Get(), normal))) {
    KovVar<KovITPSLeaderBuilder> builder;
    KovTPSInstantiateComponent(KovTPSComponent_LeaderBuilder, IID_KovITPSLeaderBuilder,
                               reinterpret_cast<void**>(builder.Out()));
    unsigned char needed = 0;
    if (builder &&
        SUCCEEDED(builder->IsZOffsetNeeded(created.Get(), own.Get(), normal, type, needed)) &&
        needed) {
      double z = 0.0;
      unsigned char computed = 0;
      // The engine's offset is preferred, and the drawable's default serves only when the engine
      // computed none. The environment variable suppresses just the writing of the value.
      engine->AnnotationOffset(z, computed);
      if (!computed) drawable->GetDefaultZ(z);
      if (!KovGetEnv("Wox_Disable_Set_Dim_Z")) drawable->SetZ(z);
    }
  }
  DimensionCreated(created.Get());
  // Comes after the offset step on purpose of order: an annotation whose Z control is on ends at Z
  // 0, whatever was set above, and the control is then switched off.
  if (KovVar<KovIPyxDimControlZ> control(created.Get()); control) {
    unsigned char controlled = 0;
    if (SUCCEEDED(control->GetControlZ(controlled)) && controlled) {
      drawable->SetZ(0.0);
      control->SetControlZ(0);
    }
  }
  CheckAndShowWarningMessage(created.Get());
  return dimension;
}

// Goes from the annotation to its view, then to the view's generating plane. If a link is missing
// it returns E_FAIL and leaves normal untouched, and DimensionFactory then skips the offset.
HRESULT KovTPSQuickDimCmd::GetNormalTPSView(KovITPS* annotation, KovMathVector& normal) {
  KovVar<KovIPyxDrawable> drawable(annotation);
  KovVar<KovITPSView> view;
  if (!drawable || FAILED(drawable->GetView(view.Out())) || !view) return E_FAIL;
  KovBaseUnknown_var access;
  if (FAILED(view->GetViewTypeAccess(access.Out())) || !access) return E_FAIL;
  KovVar<KovIGenerSpec> generating(access.Get());
  KovMathPlane plane;
  if (!generating || FAILED(generating->GetPlane(plane))) return E_FAIL;
  normal = KovMathVector(plane.GetNormal());
  return S_OK;
}

HRESULT KovTPSQuickDimCmd::DimensionCreated(KovITPS* annotation) {
  if (KovVar<KovITPSContextServices> services = ContextServices(); services)
    services->HighlightElement(annotation, nullptr);
  // The new reference is taken before the old one is released. If the same annotation is passed
  // again, the release cannot drop its last reference.
  if (annotation) annotation->AddRef();
  ReleaseAndClear(_lastCreated);
  _lastCreated = annotation;
  if (!annotation) return E_FAIL;
  // The expert is consulted only when an upgrade is due at the end of the run. The upgrade itself
  // waits for Cancel.
  if (IsCreatingSemanticDimension() || !IsUpgradeNeeded()) return S_OK;
  KovVar<KovITPSExpertValuateFromAnnot> expert;
  KovTPSInstantiateComponent(KovTPSComponent_Expert, IID_KovITPSExpertValuateFromAnnot,
                             reinterpret_cast<void**>(expert.Out()));
  if (!expert) return E_FAIL;
  expert->SetTPS(annotation);
  expert->Evaluate(1);
  return S_OK;
}

// S_OK means that the warning was shown. The usual case, with no broken annotation plane rule,
// gives E_FAIL, and DimensionFactory does not look at the result.
HRESULT KovTPSQuickDimCmd::CheckAndShowWarningMessage(KovITPS* annotation) {
  if (!annotation) return E_INVALIDARG;
  KovVar<KovITPSSemanticStatus> status(annotation);
  int rule = 0;
  if (!status || FAILED(status->GetRuleStatus(rule)) || rule != kRuleAnnotationPlane) return E_FAIL;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  if (!frame) return E_FAIL;
  auto* notice = new KovDlgNotify(frame->GetMainWindow(), "ViewCreatedOrChanged", kWarningStyle);
  if (!KOV_CHECK_PTR(notice)) return E_FAIL;
  notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, "TPSRuleAnnotationPlane.Message"),
                         KovMsgCatalog::BuildMessage(kCatalog, "TPSRuleAnnotationPlane.Title"));
  notice->RequestDelayedDestruction();
  return S_OK;
}

// The dimension passed in is not used; the agent works on the command's current dimension.
KovDimAgentExt* KovTPSQuickDimCmd::ManipAgent_Create(KovIDrwDimDimension_var,
                                                     unsigned long long style) {
  return new KovTPSDimAgent(nullptr, GetCurrentDimension(), style,
                            KovDimAgentExt::ManipulationContext(0));
}

KovDimAgentExt* KovTPSQuickDimCmd::ManipAgentSystem_Create(KovIDrwDimSystem_var) {
  return nullptr;
}

void KovTPSQuickDimCmd::RebuildDimension(KovIDrwDimDimension_var dimension) {
  if (KovVar<KovISpecObject> feature(dimension.Get()); feature) UpdateFeature(feature.Get());
}

void KovTPSQuickDimCmd::DestroyDimension(KovIDrwDimDimension_var dimension) {
  // When a newer dimension is held, it takes over the name of the one being destroyed. This works
  // only if the replacement was made before this call, and not after SelectionProcessed has
  // cleared the pointer.
  if (_lastCreated) {
    KovVar<KovISpecObject> destroyed(dimension.Get());
    KovVar<KovISpecObject> kept(_lastCreated);
    if (KOV_CHECK_PTR_D(destroyed.Get(), "") && KOV_CHECK_PTR(kept.Get())) {
      KovUnicodeString name;
      destroyed->GetName(name);
      kept->SetName(name);
    }
  }
  // The toolbar lets go of the dimension before the semantics service removes it.
  KovTPSPropTBToolbox::RemoveFromTB(dimension.Get());
  if (KovVar<KovITPS> annotation(dimension.Get()); annotation && _semantics)
    _semantics->RemoveDimension(annotation.Get());
}

int KovTPSQuickDimCmd::SelectionProcessed() {
  // Once the selection is processed, the last dimension is forgotten, so a later DestroyDimension
  // passes no name on to it.
  PutSelectedObjectsInHSO();
  ReleaseAndClear(_lastCreated);
  return 0;
}

HRESULT KovTPSQuickDimCmd::PutSelectedObjectsInHSO() {
  KovFrmEditor* editor = GetEditor();
  if (!editor) return E_FAIL;
  // Emptied before the services are tested, so old highlights go even when no new ones can be set.
  if (KovHSO* hso = editor->GetHSO()) hso->Empty();
  KovVar<KovITPSContextServices> services = ContextServices();
  if (!services) return E_FAIL;
  for (KovAnn3D2DSelection* record : GetSelections()) {
    if (!record) continue;
    // Only this library's records carry a TTRS.
    if (!KOV_CHECK_D(record->IsAKindOf(KovTPSAnn3D2DSelection::ClassName()), "")) continue;
    KovITTRS* ttrs = nullptr;
    // The kind check above is what makes this static_cast valid, so it must stay ahead of it. The
    // reference received is released on every turn of the loop.
    if (SUCCEEDED(static_cast<KovTPSAnn3D2DSelection*>(record)->GetSelectedElement(&ttrs)) && ttrs)
      services->HighlightTTRS(ttrs, nullptr);
    ReleaseAndClear(ttrs);
  }
  return S_OK;
}

HRESULT KovTPSQuickDimCmd::PutTTRSFaceInHSO(KovITPS* annotation) {
  if (!annotation) return E_FAIL;
  KovVar<KovITTRS> ttrs;
  // TTRSOf returns a reference that belongs to the caller, hence Attach and not a plain
  // assignment.
  ttrs.Attach(TTRSOf(annotation));
  KovVar<KovITPSContextServices> services = ContextServices();
  if (!ttrs || !services) return E_FAIL;
  return services->HighlightTTRS(ttrs.Get(), nullptr);
}

void KovTPSQuickDimCmd::PutElemIntoCSO(KovBaseUnknown* element) {
  KovFrmEditor* editor = GetEditor();
  KovVar<KovIBuildPath> builder(element);
  if (!editor || !builder) return;
  // The path is built downwards from the object active in the editor. If none can be built, the
  // current selection stays as it is.
  KovPathElement_var root;
  root.Attach(new KovPathElement(editor->GetUIActiveObject()));
  KovPathElement* path = nullptr;
  if (FAILED(builder->BuildPath(root.Get(), &path)) || !path) return;
  if (KovCSO* cso = editor->GetCSO()) cso->AddElement(path, 1);
  path->Release();
}

KovString KovTPSQuickDimCmd::GetPreferenceName() {
  return "KovTPSEditor";
}

KovString KovTPSQuickDimCmd::GetRepositoryName() {
  return "KovTPSEditor";
}

// value changes only on success, so callers can preset a default. It travels as an unsigned char:
// a preset of 256 would go in as 0, and results lie between 0 and 255.
HRESULT KovTPSQuickDimCmd::ReadSetting(const char* name, int& value) {
  KovVar<KovITPSEditorUIPyxSettingAtt> settings = Settings();
  if (!settings) return E_FAIL;
  unsigned char read = static_cast<unsigned char>(value);
  if (FAILED(settings->GetBoolAttribute(name, read))) return E_FAIL;
  value = read;
  return S_OK;
}

// As with the integer form, value is left alone on failure, so a preset default survives.
HRESULT KovTPSQuickDimCmd::ReadSetting(const char* name, double& value) {
  KovVar<KovITPSEditorUIPyxSettingAtt> settings = Settings();
  if (!settings) return E_FAIL;
  double read = value;
  if (FAILED(settings->GetDoubleAttribute(name, read))) return E_FAIL;
  value = read;
  return S_OK;
}

// This reader and those below each bind one setting name. The type of value picks the overload: an
// int reads a boolean attribute, a double reads a double one.
HRESULT KovTPSQuickDimCmd::ReadAlignAutoFunnel(int& value) {
  return ReadSetting("DrwLineUpAutoFunnel", value);
}

HRESULT KovTPSQuickDimCmd::ReadAlignCumulValues(int& value) {
  return ReadSetting("DrwLineUpCumulVal", value);
}

HRESULT KovTPSQuickDimCmd::ReadAlignStackValues(int& value) {
  return ReadSetting("DrwLineUpStackVal", value);
}

HRESULT KovTPSQuickDimCmd::ReadDimLinePosAssoc(int& value) {
  return ReadSetting("DimLinePosRelative", value);
}

HRESULT KovTPSQuickDimCmd::ReadDimLinePosDist(double& value) {
  return ReadSetting("DimLinePosValue", value);
}

HRESULT KovTPSQuickDimCmd::ReadLineUpEnds(int& value) {
  return ReadSetting("DimLineUpEnds", value);
}

HRESULT KovTPSQuickDimCmd::ReadSketcherMode(int& value) {
  return ReadSetting("DimSketch", value);
}

HRESULT KovTPSQuickDimCmd::AlignOldStackedDimension(
    KovDrwDimMode mode, const std::vector<KovIDrwDimDimension_var>& list) {
  // Another mode is not an error: nothing is aligned and S_OK is returned.
  if (mode != KovDrwDimMode_Stacked) return S_OK;
  const auto location = static_cast<KovDbcSettingsLocation>(GetSettingsLocation());
  int stacked = 0;
  double length = 0.0, angle = 0.0;
  KovDbcSettingsToolbox::ReadLineUpStackValue(location, stacked);
  KovDbcSettingsToolbox::ReadLineUpOffsetLength(location, length);
  KovDbcSettingsToolbox::ReadLineUpOffsetAngle(location, angle);
  KovDbcLineUpEngine engine;
  // A nonzero stack setting gives mode 7, otherwise 3.
  engine.SetLineUpMode(stacked ? 7 : 3);
  // The length is scaled by the ratio of the view of the last dimension made, the angle is not: 10
  // with a ratio of 2 gives an offset of 20.
  engine.SetOffsetLength(length * GetViewRatio());
  engine.SetOffsetAngle(angle);
  for (const KovIDrwDimDimension_var& dimension : list) engine.AppendDimToAlign(dimension.Get());
  return engine.AlignDim();
}

HRESULT KovTPSQuickDimCmd::AlignOldCumulatedDimension(
    KovDrwDimMode mode, const std::vector<KovIDrwDimDimension_var>& list) {
  if (mode != KovDrwDimMode_Cumulated) return S_OK;
  const auto location = static_cast<KovDbcSettingsLocation>(GetSettingsLocation());
  // funnel starts at 1, so it stays on if the toolbox leaves the variable unchanged.
  int cumulated = 0, funnel = 1;
  KovDbcSettingsToolbox::ReadLineUpCumulValue(location, cumulated);
  KovDbcSettingsToolbox::ReadLineUpAutoFunnel(location, funnel);
  KovDbcLineUpEngine engine;
  // The funnel adds 16 to the base mode: both settings on give 11 + 16 = 27, both off give 3, and
  // cumulation alone gives 11.
  engine.SetLineUpMode((cumulated ? 11 : 3) + (funnel ? 16 : 0));
  for (const KovIDrwDimDimension_var& dimension : list) engine.AppendDimToAlign(dimension.Get());
  return engine.AlignDim();
}

void KovTPSQuickDimCmd::Virtual_ManipAgentStyle(unsigned long long& style) {
  // The bits are added to those already in style, so the base's own choices stay; the engine style
  // below works the same way.
  style |= kManipAgentStyle;
}

void KovTPSQuickDimCmd::Virtual_SelEngineStyle(unsigned long& style) {
  style |= kSelEngineStyle;
}

void KovTPSQuickDimCmd::Virtual_InitMeasuringMode(KovDrwDimMeasuringMode& mode,
                                                  KovDrwDimMeasuringMode& second) {
  mode = Default_LastSelectedSwitch;
  // Modes 1, 2 and 5 are repeated as the second mode, and any other falls back to 3: mode 4 gives
  // 4 and 3.
  second = mode == 1 || mode == 2 || mode == 5 ? mode : 3;
}

void KovTPSQuickDimCmd::Virtual_FilterDimensionDefinition(KovRawCollint&, int&) {}

double KovTPSQuickDimCmd::GetViewRatio() {
  return _viewRatio;
}

int KovTPSQuickDimCmd::GetSettingsLocation() {
  return 2;
}

unsigned char KovTPSQuickDimCmd::Action_ApplyMove(void*) {
  if (!_selectionEngine) return 0;
  // The point comes from the engine, in sheet coordinates by its key, and not from the argument.
  // The base receives a local copy, so changes it makes do not reach the engine's point.
  auto* point = static_cast<KovMathPoint2D*>(
      _selectionEngine->SendCommandSpecificObject("KovMathPoint2DInSheet", nullptr));
  if (!point) return 0;
  KovMathPoint2D copy = *point;
  return KovQuickDimCmdExtNew::Action_ApplyMove(&copy);
}

unsigned char KovTPSQuickDimCmd::IsUpgradeNeeded() {
  return _upgradeNeeded;
}

KovTPSDimensionType KovTPSQuickDimCmd::GetDimensionType() {
  // Depends on the type stored by DimensionFactory: 4 and 21 give 2, the rest give 1. Before the
  // first dimension is made it reflects the initial value.
  return _draftingType == 4 || _draftingType == 21 ? 2 : 1;
}

int KovTPSQuickDimCmd::GetLinearDimensionSubType() {
  return 0;
}

unsigned char KovTPSQuickDimCmd::IsInCreation() {
  // Cancel upgrades or registers the collected dimensions only while this is nonzero.
  return 1;
}

unsigned char KovTPSQuickDimCmd::IsPositionPointUsed() {
  return 1;
}

unsigned char KovTPSQuickDimCmd::Virtual_CoordDimAutorized() {
  return 1;
}

unsigned char KovTPSQuickDimCmd::Condition_WarningDlgBox(void*) {
  return 0;
}

unsigned char KovTPSQuickDimCmd::WorkWithTrueSystem() {
  return 0;
}

unsigned char KovTPSQuickDimCmd::IsCreatingSemanticDimension() {
  // With 0, Cancel goes through the upgrade or the plain registration; a nonzero answer would
  // bypass both.
  return 0;
}

unsigned char KovTPSQuickDimCmd::IsCmdCanceled() {
  return 0;
}

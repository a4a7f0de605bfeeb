// The geometrical tolerance command: its kind-specific creation steps (3D tolerance, 2D frame by
// support), its panel with the set's datum labels and frames, the copy of a picked tolerance, the
// save and restore of an edited one, and its end.
#include "KovTPSCmdNonSemanticGDTCreation.h"

#include <vector>

#include "KovDbcGeometricalTolerancePanelBox.h"
#include "KovDbcReferenceItemData.h"
#include "KovDialogAgent.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIAnnIndicatorSet.h"
#include "KovIDftAnnotation.h"
#include "KovIDftGDT.h"
#include "KovIDftStandard.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwGDT.h"
#include "KovIDrwProperties.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSFactory.h"
#include "KovITPSGraphicAccess.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSReferenceFrame.h"
#include "KovITPSSet.h"
#include "KovITPSVisuUpdate.h"
#include "KovPathElement.h"
#include "KovPathElementAgent.h"
#include "KovStateCommand.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"

// Creates a tolerance frame, or edits an existing one, while its panel stays open. The base class
// calls CreateTPS, CreateDftAnnot and CreatePanel in creation; the edit constructor saves the rows
// and opens the panel itself. Two agents share the initial state: a picked tolerance is copied
// into `_tps` and the state is entered again, while the panel's end values `_panelAgent` and
// leaves the graph. A cancelled edit writes the saved rows back, whereas a cancelled creation is
// undone in Cancel, which relies on the `_panelCancelled` flag set by the panel's handler.
KOV_IMPLEMENT_CLASS(KovTPSCmdNonSemanticGDTCreation, KovTPSCmdCreationBaseForPropagationSel)

KovBaseUnknown* fctCreateKovTPSCmdNonSemanticGDTCreation(void*) {
  return new KovTPSCmdNonSemanticGDTCreation();
}
KOV_COMMAND_ENTRY(CmdNonSemanticGDTCreation, KovTPSCmdNonSemanticGDTCreation);

namespace {
constexpr KovDlgEngBehavior kGDTAgentBehavior = 0x801030;
constexpr int kTextMode = 2;
constexpr int kDimensionLeaderMode = 5;
// These two must agree with the array sizes written as 2 and 3 in the class declaration; raising
// one here alone would run past the arrays.
constexpr int kSavedRows = 2;
constexpr int kSavedReferences = 3;

// The 2D representation of an annotation (one reference), or null.
KovBaseUnknown* DraftingOf(KovBaseUnknown* annotation) {
  KovITPSGraphicAccess_var access(annotation);
  KovBaseUnknown* drafting = nullptr;
  if (!access || FAILED(access->GetDftAnnotation(&drafting))) return nullptr;
  return drafting;
}
}  // namespace

KovTPSCmdNonSemanticGDTCreation::KovTPSCmdNonSemanticGDTCreation()
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGeometry,
                                             KovCommandModeExclusive, 0) {
  SetResourceID("KovTPSCmdNonSemanticGDTCreation");
}

KovTPSCmdNonSemanticGDTCreation::KovTPSCmdNonSemanticGDTCreation(KovBaseUnknown* annotation)
    : KovTPSCmdCreationBaseForPropagationSel(annotation, KovCommandModeExclusive) {
  SetResourceID("KovTPSCmdNonSemanticGDTCreation");
  if (IsAbandoned() || !annotation) return;
  KovITPS_var tps(annotation);
  if (!KOV_CHECK_PTR(tps.Get())) return;
  // The local `tps` keeps the object alive through this release, even if the base had stored the
  // same one.
  kovlib::ReleaseAndClear(_tps);
  _tps = tps.Get();
  _tps->AddRef();
  // Must come before CreatePanel: once the panel is open the tolerance can change, and the saved
  // rows would no longer be the original ones.
  SaveContent();
  InsertTTRSInHSOForEditContext();
  CreatePanel();
}

KovTPSCmdNonSemanticGDTCreation::~KovTPSCmdNonSemanticGDTCreation() {
  RemoveAnnotManipAgent();
  // Hidden before it is destroyed, as in DeletePanel and CreatePanel.
  if (_panel) _panel->SetVisibleFlag(false);
  kovlib::DestroyAgents(_panel, _panelAgent, _gdtAgent);
}

KOV_RESOURCE_CHAIN(KovTPSCmdNonSemanticGDTCreation, "KovTPSCmdCreationBaseForPropagationSel")

unsigned char KovTPSCmdNonSemanticGDTCreation::IsDeltaModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdNonSemanticGDTCreation::IsOrientBodyModificationAllowed() {
  return 1;
}
unsigned char KovTPSCmdNonSemanticGDTCreation::IsSnapOnReferenceAllowed() {
  return 1;
}

HRESULT KovTPSCmdNonSemanticGDTCreation::GetStyleType(KovListValKovUnicodeString& styles) {
  styles.Append(KovUnicodeString("Tolerance"));
  return S_OK;
}

HRESULT KovTPSCmdNonSemanticGDTCreation::OverloadToolbar() {
  if (!_tps) return E_FAIL;
  KovIDrwTextProperties_var properties(_tps);
  // An annotation without text properties is not an error here; only a missing `_tps` is.
  if (!properties) return S_OK;
  properties->SetTextMode(kTextMode);
  return S_OK;
}

void KovTPSCmdNonSemanticGDTCreation::BuildGraph() {
  if (IsAbandoned()) return;
  KovTPSCmdCreationBaseForPropagationSel::BuildGraph();
  if (!KOV_CHECK_PTR(_initialState)) return;
  _gdtAgent = new KovPathElementAgent("GDTAgent", "KovIDrwGDT", kGDTAgentBehavior);
  // The filter receives the agent as its first argument and reads the picked path from it.
  _gdtAgent->SetFilter(Filter(&KovTPSCmdNonSemanticGDTCreation::FilterGDTPick,
                              static_cast<KovDialogAgent*>(_gdtAgent)));
  _panelAgent = new KovDialogAgent("AgentPanel", 0, KovCommandModeUndefined);
  // A pick of another tolerance is this agent's before the view agent's, which takes any pick in
  // the set's views: the view agent goes after it.
  if (_selectViewAgent) _initialState->RemoveDialogAgent(_selectViewAgent);
  _initialState->AddDialogAgent(_gdtAgent);
  _initialState->AddDialogAgent(_panelAgent);
  if (_selectViewAgent) _initialState->AddDialogAgent(_selectViewAgent);
  // Leads back to the same state, so several tolerances can be copied one after the other before
  // the panel is closed.
  AddTransition(_initialState, _initialState, IsOutputSetCondition(_gdtAgent),
                Action(&KovTPSCmdNonSemanticGDTCreation::OnGDTPicked));
  // A null target state ends the command.
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

KovITPS* KovTPSCmdNonSemanticGDTCreation::CreateTPS(KovITPSFactory* factory) {
  if (!factory) return nullptr;
  KovITPS* gdt = nullptr;
  // A success that hands out no object is treated like a failure, so the caller has to test only
  // for null.
  if (FAILED(factory->CreateNonSemanticGDT(&gdt)) || !gdt) return nullptr;
  return gdt;
}

KovIDftAnnotation* KovTPSCmdNonSemanticGDTCreation::CreateDftAnnot(KovIAnnFactory* factory,
                                                                   KovMathPoint2D& anchor,
                                                                   KovMathPoint2D& position) {
  if (!factory || !_leaderBuilder) return nullptr;
  KovBaseUnknown* first = nullptr;
  KovBaseUnknown* object = nullptr;
  bool onDimension = false;
  // Looks for a dimension only when the pick was not inside the annotation. With
  // `_pickInsideAnnot` set, `onDimension` stays false and the frame is made without a leader from
  // the anchor, even on a dimension.
  if (_selectedTPS && !_pickInsideAnnot) {
    KovBaseUnknown* support = DraftingOf(_selectedTPS);
    KovIDrwDimDimension_var dimension(support);
    onDimension = dimension.Get() != nullptr;
    // `dimension` holds its own reference, so the one from DraftingOf can go. The flag has already
    // been taken.
    kovlib::ReleaseAndClear(support);
  }
  // From the anchor with a leader, unless it stands on another annotation than a dimension.
  if (!_selectedTPS || onDimension)
    factory->CreateGDT(-1, anchor, position, &first, &object);
  else
    factory->CreateGDT(-2, position, position, &first, &object);
  if (first && onDimension) {
    KovIAnnGDTLeader_var leader(first);
    if (KOV_CHECK_PTR(leader.Get())) leader->SetDimensionMode(kDimensionLeaderMode);
  }
  kovlib::ReleaseAndClear(first);
  if (!KOV_CHECK_PTR(object)) return nullptr;
  KovIDftAnnotation* annotation = nullptr;
  // The annotation's reference passes to the caller, while the one on `object` ends here. If the
  // query fails, the check reports it and null is returned.
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  object->Release();
  KOV_CHECK_PTR(annotation);
  return annotation;
}

// ---- the panel -----------------------------------------------------------------------------

void KovTPSCmdNonSemanticGDTCreation::CollectReferenceItems(
    std::vector<KovDbcReferenceItemData>& labels, std::vector<KovDbcReferenceItemData>& frames) {
  KovITPSSet* set = nullptr;
  KovITPSList* components = nullptr;
  // The calls are chained so that each runs only if the one before gave an object. Whatever was
  // obtained is released before leaving, and both lists stay as they were.
  if (!_tps || FAILED(_tps->GetSet(&set)) || !set || FAILED(set->GetComponents(&components)) ||
      !components) {
    kovlib::ReleaseAndClear(set);
    kovlib::ReleaseAndClear(components);
    return;
  }
  const KovUnicodeString none;
  for (KovVar<KovITPS> item : kovlib::Items(components)) {
    if (!item) continue;
    if (KovIDftDatumFeature_var datum{item.Get()}) {
      KovUnicodeString label;
      datum->GetLabel(label);
      // An empty label is reported and the whole item is skipped, so the tests below are not
      // reached for it.
      if (!KOV_CHECK_D(label.GetLengthInChar() > 0, "datum without label")) continue;
      labels.emplace_back(label, none, none);
    }
    if (KovITPSReferenceFrame_var frame{item.Get()}) {
      KovUnicodeString first, second, third;
      frame->GetDatums(first, second, third);
      if (!KOV_CHECK_D(first.GetLengthInChar() > 0, "reference frame without first datum"))
        continue;
      frames.emplace_back(first, second, third);
    }
    // Rows and reference cells count from 1. Cell 0 is not read here because it lies before the
    // references.
    if (KovIDftGDT_var gdt{item.Get()}) {
      int rows = 0;
      gdt->GetRowCount(rows);
      for (int row = 1; row <= rows; ++row) {
        int references = 0;
        if (FAILED(gdt->GetReferenceCount(row, references)) || references <= 0) continue;
        KovUnicodeString cells[3];
        for (int cell = 1; cell <= references; ++cell) {
          KovUnicodeString text;
          gdt->GetText(row, cell, text);
          // A frame entry has three places, so further cells are read but dropped: with four
          // references, cells 1 to 3 are kept. With two, "A" and "B", the entry is (A, B, empty).
          if (cell <= 3) cells[cell - 1] = text;
        }
        // A row whose first reference is empty gives no entry, even when a later cell has text.
        if (cells[0].GetLengthInChar() > 0) frames.emplace_back(cells[0], cells[1], cells[2]);
      }
    }
  }
  components->Release();
  set->Release();
}

HRESULT KovTPSCmdNonSemanticGDTCreation::CreatePanel() {
  if (!_tps) return E_FAIL;
  AddAnnotManipAgent();
  KovIDftGDT_var gdt(_tps);
  // Without the frame interface no panel is made, yet the result is a success. Other methods
  // therefore test `_panel` before they use it.
  if (!gdt) return S_OK;
  KovIDftStandard* standard = nullptr;
  GetStandard(standard);
  if (_panel) {
    _panel->SetVisibleFlag(false);
    kovlib::DestroyAgent(_panel);
  }
  _panel = new KovDbcGeometricalTolerancePanelBox(this, standard, false);
  // The panel received the standard in its constructor; this drops the reference that GetStandard
  // handed to this method.
  kovlib::ReleaseAndClear(standard);
  if (KovCommand* manager = _panel->GetNotificationManager()) manager->SetFather(this);
  _panel->Build();
  std::vector<KovDbcReferenceItemData> labels, frames;
  // Collected anew for each panel, so the lists match the set at the moment of opening.
  CollectReferenceItems(labels, frames);
  _panel->SetGDTObject(gdt.Get(), labels, frames);
  _panel->UpdatePanel();
  // The two creation modes that Cancel also tests. Other modes, the edit among them, take the
  // second form.
  if (_modeUtilisation == KovTPSCmdModeCreateFromGeometry ||
      _modeUtilisation == KovTPSCmdModeCreateInEmptySpace) {
    _panel->Open(true);
    _panel->Display(0, 1);
  } else {
    _panel->Open(false);
    _panel->Display(1, 0);
  }
  for (const char* notification :
       {"KovDlgDiaOKNotification", "KovDlgDiaCANCELNotification", "KovDlgWindCloseNotification"})
    AddAnalyseNotificationCB(_panel, notification,
                             &KovTPSCmdNonSemanticGDTCreation::OnPanelNotification);
  return S_OK;
}

HRESULT KovTPSCmdNonSemanticGDTCreation::DeletePanel() {
  RemoveAnnotManipAgent();
  if (_panel) {
    _panel->SetVisibleFlag(false);
    kovlib::DestroyAgent(_panel);
  }
  return S_OK;
}

void KovTPSCmdNonSemanticGDTCreation::OnPanelNotification(KovCommand*,
                                                          KovNotification* notification,
                                                          KovCommandClientData) {
  // OK is recognised by comparison with the panel's own notification, so without a panel or a
  // notification the ending counts as a cancel.
  const bool ok = _panel && notification && notification->IsEqual(_panel->GetDiaOKNotification());
  // `_panelCancelled` guards against a second ending: if a Close follows a Cancel, the saved rows
  // are not written back twice.
  if (!ok && !_panelCancelled) {
    _panelCancelled = true;
    if (_modeUtilisation == KovTPSCmdModeEdit) RestoreContent();
  } else if (_modeUtilisation == KovTPSCmdModeEdit) {
    SetTPSNotUpToDate();
  }
  // Comes last, after the flag is set and the rows are restored, because it fires the transition
  // that ends the command.
  if (_panelAgent) _panelAgent->Accept();
}

// ---- the copy of a picked tolerance --------------------------------------------------------

unsigned char KovTPSCmdNonSemanticGDTCreation::FilterGDTPick(KovDialogAgent* agent, void*) {
  auto* pathAgent = dynamic_cast<KovPathElementAgent*>(agent);
  // Answers 0 to refuse and 1 to accept. With no `_tps` there is nothing to copy into, so each
  // pick is refused.
  if (!pathAgent || !_tps) return 0;
  KovPathElement* path = pathAgent->GetValue();
  if (!path) return 1;
  KovVar<KovITPS> picked = path->Search<KovITPS>();
  // The objects are compared with KovComCmp, not by pointer, since one object may be reached
  // through different interface pointers. A pick that holds no KovITPS is accepted here;
  // OnGDTPicked then copies only if it finds a frame.
  return picked && KovComCmp(picked.Get(), _tps) ? 0 : 1;
}

unsigned char KovTPSCmdNonSemanticGDTCreation::OnGDTPicked(void*) {
  if (!_gdtAgent || !_tps) return 0;
  if (KovPathElement* path = _gdtAgent->GetValue()) {
    KovVar<KovITPSGraphicAccess> access = path->Search<KovITPSGraphicAccess>();
    KovBaseUnknown* drafting = nullptr;
    // The content is read from the 2D representation of the picked annotation, while CopyContent
    // writes through the interface on `_tps`.
    if (access) access->GetDftAnnotation(&drafting);
    KovIDftGDT_var source(drafting);
    kovlib::ReleaseAndClear(drafting);
    if (source) CopyContent(source.Get());
  }
  // Done even when nothing was copied or the copy stopped early, so that the panel and the display
  // show what the tolerance now holds.
  if (_panel) _panel->UpdatePanel();
  if (KovITPSVisuUpdate_var visu{_tps}) visu->Update();
  // Resets the agent; without this it would stay valued after the transition back to the same
  // state.
  _gdtAgent->InitializeAcquisition();
  return 1;
}

void KovTPSCmdNonSemanticGDTCreation::CopyIndicators(KovIDftGDT* source, KovIDftGDT* target,
                                                     int row) {
  KovIAnnIndicatorSet_var from(source);
  KovIAnnIndicatorSet_var to(target);
  if (!KOV_CHECK_PTR(to.Get())) return;
  int count = 0;
  to->GetAdjacentIndicatorCount(row, count);
  // Removed from the last to the first, so that no removal shifts the index of one still to go:
  // with three, the order is 3, 2, 1.
  for (int k = count; k >= 1; --k) to->RemoveAdjacentIndicator(row, k);
  KovIAnnInlineIndication* inlined = nullptr;
  // The indication is fetched only to learn whether there is one; its reference is released at
  // once and then the row's indication is removed.
  if (SUCCEEDED(to->GetInlineIndication(row, &inlined)) && inlined) {
    inlined->Release();
    to->RemoveInlineIndication(row);
  }
  // The target row has been cleared by now, so a source without indicators leaves it with none.
  if (!KOV_CHECK_PTR(from.Get())) return;
  count = 0;
  from->GetAdjacentIndicatorCount(row, count);
  for (int k = 1; k <= count; ++k) {
    KovIAnnAdjacentIndicator* original = nullptr;
    if (FAILED(from->GetAdjacentIndicator(row, k, &original)) || !original) continue;
    int kind = 0;
    original->GetKind(kind);
    KovIAnnAdjacentIndicator* made = nullptr;
    // The kinds are single bits, 1, 2, 4 and 8, not a running number. For another value nothing is
    // made, and the loop goes on with the next indicator.
    switch (kind) {
      case 1:
        KovAnnIndicatorFactory::CreateIntersectionPlaneIndicator(&made);
        break;
      case 2:
        KovAnnIndicatorFactory::CreateOrientationPlaneIndicator(&made);
        break;
      case 4:
        KovAnnIndicatorFactory::CreateIndicationPlaneIndicator(&made);
        break;
      case 8:
        KovAnnIndicatorFactory::CreateDirectionFeatureIndicator(&made);
        break;
      default:
        KOV_CHECK_D(false, "indicator of an unknown kind");
        break;
    }
    if (made) {
      KovUnicodeString first, second;
      original->GetFirstText(first);
      original->GetSecondText(second);
      made->SetFirstText(first);
      // The second text is optional and is set only when the original has one.
      if (second.GetLengthInChar() > 0) made->SetSecondText(second);
      to->AddAdjacentIndicator(row, k, made);
      // Each copy is a new object, so source and target share no indicator. The reference from the
      // factory is dropped once the copy has been added.
      made->Release();
    }
    original->Release();
  }
  inlined = nullptr;
  if (SUCCEEDED(from->GetInlineIndication(row, &inlined)) && inlined) {
    KovUnicodeString text;
    inlined->GetText(text);
    inlined->Release();
    KovIAnnInlineIndication* made = nullptr;
    // An inline indication with an empty text is not carried over, and the target row stays
    // without one.
    if (text.GetLengthInChar() > 0 &&
        SUCCEEDED(KovAnnIndicatorFactory::CreateInlineIndication(text, &made)) && made) {
      to->SetInlineIndication(row, made);
      made->Release();
    }
  }
}

HRESULT KovTPSCmdNonSemanticGDTCreation::CopyContent(KovIDftGDT* source) {
  KovIDftGDT_var target(_tps);
  // The panel is required as well: without one the copy is refused before anything is written.
  if (!source || !_tps || !_panel || !target) return E_FAIL;
  // Row 1 is set to type 0 before the source is read. A source with no rows leaves it so, and only
  // the row 0 texts below are copied.
  target->SetRowType(1, 0);
  int rows = 0;
  source->GetRowCount(rows);
  for (int row = 1; row <= rows; ++row) {
    int type = 0;
    // A failing read or write stops the copy, which then answers that it did not finish.
    if (FAILED(source->GetRowType(row, type)) || FAILED(target->SetRowType(row, type)))
      return E_FAIL;
    int references = 0;
    if (FAILED(source->GetReferenceCount(row, references))) return E_FAIL;
    // Starts at 0 because that cell precedes the references: a row with two references has cells
    // 0, 1 and 2. Rows already copied stay in place if a later call fails.
    for (int cell = 0; cell <= references; ++cell) {
      KovUnicodeString text;
      if (FAILED(source->GetText(row, cell, text)) || FAILED(target->SetText(row, cell, text)))
        return E_FAIL;
    }
    CopyIndicators(source, target.Get(), row);
  }
  // Row 0 is outside the counted rows; its two texts, at 0 and 1, belong to the frame as a whole.
  for (int index = 0; index <= 1; ++index) {
    KovUnicodeString text;
    if (FAILED(source->GetText(0, index, text)) || FAILED(target->SetText(0, index, text)))
      return E_FAIL;
  }
  return S_OK;
}

// ---- the edit's saved rows -----------------------------------------------------------------

void KovTPSCmdNonSemanticGDTCreation::SaveContent() {
  _saved = false;
  for (int r = 0; r < kSavedRows; ++r) {
    _savedRowTypes[r] = _savedValueFirst[r] = _savedValueSecond[r] = 0;
    _savedValueTexts[r] = KovUnicodeString();
    for (int j = 0; j < kSavedReferences; ++j) {
      // Indexed by reference first and row second, both from 0: the second reference of row 1 is
      // at [1][0].
      _savedReferenceTexts[j][r] = KovUnicodeString();
      _savedReferenceValues[j][r] = 0;
    }
  }
  KovBaseUnknown* drafting = DraftingOf(_tps);
  KovIDrwGDT_var gdt(drafting);
  KovIDftGDT_var frame(drafting);
  kovlib::ReleaseAndClear(drafting);
  // Rows are saved only for a representation that has KovIDrwGDT and lacks KovIDftGDT. For others
  // `_saved` stays false, and RestoreContent then leaves the tolerance alone.
  if (!gdt || frame) return;
  int rows = 0;
  gdt->GetRowCount(rows);
  // Rows count from 1 in the interface but from 0 in the arrays, hence `r`. Reading stops after
  // the second row, the last one the arrays can hold.
  for (int row = 1; row <= rows && row <= kSavedRows; ++row) {
    const int r = row - 1;
    gdt->GetRowType(row, _savedRowTypes[r]);
    gdt->GetToleranceValue(row, _savedValueFirst[r], _savedValueTexts[r], _savedValueSecond[r]);
    int references = 0;
    gdt->GetReferenceCount(row, references);
    if (references >= 1 && references <= kSavedReferences)
      for (int j = 1; j <= references; ++j)
        gdt->GetReference(row, j, _savedReferenceTexts[j - 1][r], _savedReferenceValues[j - 1][r]);
  }
  // Stays false for a tolerance with no rows, so a restore has nothing to do.
  _saved = rows > 0;
}

void KovTPSCmdNonSemanticGDTCreation::RestoreContent() {
  // Nothing saved, nothing to write back: the edit's own undo gives the tolerance back.
  if (!_saved) return;
  KovBaseUnknown* drafting = DraftingOf(_tps);
  KovIDrwGDT_var gdt(drafting);
  kovlib::ReleaseAndClear(drafting);
  if (!KOV_CHECK_PTR(gdt.Get())) return;
  int rows = 0;
  gdt->GetRowCount(rows);
  for (int row = 1; row <= rows; ++row) {
    int references = 0;
    gdt->GetReferenceCount(row, references);
    // The present references go first, because AddReference below adds to what is there and would
    // otherwise double them. Going down from the last keeps the remaining indexes valid.
    for (int j = references; j >= 1; --j) gdt->RemoveReference(row, j);
  }
  // Bounded by the present row count too, since the edit may have left fewer rows than were saved.
  for (int row = 1; row <= kSavedRows && row <= rows; ++row) {
    const int r = row - 1;
    gdt->SetRowType(row, _savedRowTypes[r]);
    gdt->SetToleranceValue(row, _savedValueFirst[r], _savedValueTexts[r], _savedValueSecond[r]);
    // SaveContent cleared each slot, so an empty text marks one without a reference. Going upward
    // adds the references back in their saved order.
    for (int j = 0; j < kSavedReferences; ++j)
      if (_savedReferenceTexts[j][r].GetLengthInChar() > 0)
        gdt->AddReference(row, _savedReferenceTexts[j][r], _savedReferenceValues[j][r]);
  }
  // The 2D frame is refreshed before the annotation's display is updated from it.
  gdt->Refresh();
  if (KovITPSVisuUpdate_var visu{_tps}) visu->Update();
}

// ---- end -----------------------------------------------------------------------------------

KovStatusChangeRC KovTPSCmdNonSemanticGDTCreation::Cancel(KovCommand* command,
                                                          KovNotification* notification) {
  // The base handles the cancel first; the steps below are only the extra end of a creation. The
  // answer is 0 on each path.
  KovTPSCmdCreationBaseForPropagationSel::Cancel(command, notification);
  if (IsAbandoned()) return 0;
  auto* stateCancel = dynamic_cast<KovStateCancelNotification*>(notification);
  if (!stateCancel || stateCancel->GetType() != 0 || !_tps) return 0;
  // An edit stops here: its cancel was already handled by RestoreContent in OnPanelNotification,
  // so it asks for no undo.
  if (_modeUtilisation != KovTPSCmdModeCreateFromGeometry &&
      _modeUtilisation != KovTPSCmdModeCreateInEmptySpace)
    return 0;
  // Reads the flag left by the panel's handler. After an OK it is false, and only the leader
  // builder's creation is ended.
  if (_panelCancelled) ExecuteUndoAtEnd();
  if (_leaderBuilder) _leaderBuilder->EndCreation(_tps);
  return 0;
}

// The connection window: construction, layout, the impacted-annotation list and its scopes, the
// highlighting, the diagnostic reports and the sensitivity of its buttons. The graph editing is in
// KovTPSConnectionMgtWndEdit.cpp, the check and the application in KovTPSConnectionMgtWndApply.cpp.
#include "KovTPSConnectionMgtWnd.h"

#include <string>

#include "KovApplicationFrame.h"
#include "KovDlgContextualMenu.h"
#include "KovDlgEditor.h"
#include "KovDlgFrame.h"
#include "KovDlgLabel.h"
#include "KovDlgMultiList.h"
#include "KovDlgPushButton.h"
#include "KovDlgRadioButton.h"
#include "KovDlgSeparator.h"
#include "KovFrmEditor.h"
#include "KovGraph.h"
#include "KovGraphViewer.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovISpecAttrAccess.h"
#include "KovITPSDimVisu.h"
#include "KovITPSTTRSServices.h"
#include "KovMsgCatalog.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSConnectionUtility.h"
#include "KovTPSTTRSGraphNode.h"
#include "KovTPSWndDiagnosticReport.h"

KOV_IMPLEMENT_CLASS(KovTPSConnectionMgtWnd, KovDlgDialog)

namespace {

constexpr char kCatalog[] = "KovTPSConnectionMgtWnd";
constexpr KovDlgStyle kWindowStyle = 0x1000c00;
constexpr KovDlgStyle kViewerStyle = 0x40000;
constexpr KovDlgStyle kListStyle = 0x40000;
constexpr KovDlgStyle kMenuStyle = 0x20000;
// Shared by the grid cells of both windows in this source, so a change here moves the whole
// layout.
constexpr int kCellFlags = 30;

// Gives null when there is no application frame; the constructors pass the result on as the
// dialog's parent.
KovDialog* MainWindow() {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  return frame ? frame->GetMainWindow() : nullptr;
}

// The owner of a dimension visualisation, or its own dimension visualisation, as a KovITPS.
KovVar<KovITPS> FirstAsTPS(KovIUnknownList* list) {
  // Stays null when the list has no first item or when that item is not a KovITPS, so callers test
  // the result instead of an error code.
  KovVar<KovITPS> tps;
  KovVar<IUnknown> first = kovlib::FirstItem(list);
  if (first) tps = KovITPS_var(dynamic_cast<KovBaseUnknown*>(first.Get()));
  return tps;
}
// Goes from a visualisation to its owner by asking which KovITPS objects point at it and taking
// the first. DimVisuOf goes the opposite way, through the attached visualisations.
KovVar<KovITPS> OwnerOfDimVisu(KovITPS* annotation) {
  KovISpecAttrAccess_var access(annotation);
  if (!access) return {};
  KovVar<KovIUnknownList> pointing;
  pointing.Attach(access->ListPointingObjects(IID_KovITPS, 0, 0));
  return FirstAsTPS(pointing);
}
KovVar<KovITPS> DimVisuOf(KovITPS* annotation) {
  KovISpecAttrAccess_var access(annotation);
  if (!access) return {};
  KovVar<KovIUnknownList> attached;
  attached.Attach(access->ListAttachedVisualizations());
  return FirstAsTPS(attached);
}

}  // namespace

KovTPSConnectionMgtWnd::KovTPSConnectionMgtWnd(KovITPS* annotation)
    : KovDlgDialog(MainWindow(), "KovTPSConnectionMgtWnd", kWindowStyle) {
  // The scope has to be set before Construct, which reads it to decide whether the object is
  // stored as an annotation or as a TTRS.
  _scope = 0;
  Construct(annotation);
}

KovTPSConnectionMgtWnd::KovTPSConnectionMgtWnd(KovITTRS* ttrs)
    : KovDlgDialog(MainWindow(), "KovTPSConnectionMgtWnd", kWindowStyle) {
  // A window opened on a TTRS starts in the widest scope, since scope 0 works from an annotation
  // and there is none here.
  _scope = 2;
  Construct(ttrs);
}

// Shared tail of both constructors. The notifications are created once and sent again and again
// through Send, so they are made before anything can return. With a null object the method stops
// there, and the window gets neither widgets nor callbacks.
void KovTPSConnectionMgtWnd::Construct(KovBaseUnknown* object) {
  _startNotification.Attach(new KovTPSStartConnectionNotification);
  _endNotification.Attach(new KovTPSEndConnectionNotification);
  _checkNotification.Attach(new KovTPSCheckValidityNotification);
  _stopNotification.Attach(new KovTPSStopAutoModeNotification);
  _skipNotification.Attach(new KovTPSSkipConnectionNotification);
  _deleteNotification.Attach(new KovTPSDeleteConnectionNotification);
  if (!object) return;
  if (_scope == 0)
    _annotation = KovITPS_var(object);
  else
    _ttrs = KovITTRS_var(object);
  Initialize();
}

KovTPSConnectionMgtWnd::~KovTPSConnectionMgtWnd() {
  // The entries, the queue and the selected node are let go first, while the services and the
  // edited objects are still held; the graph nodes go last.
  _impacted.clear();
  _snapshot.clear();
  _queue.clear();
  _selected = nullptr;
  // HighlightGeometry clears this same set before each redraw; clearing it here keeps the window's
  // highlighting from outliving it. There may be no current editor any more, hence the tests.
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
    if (KovISO* iso = editor->GetISO()) iso->Empty();
  _services = nullptr;
  _annotation = nullptr;
  _ttrs = nullptr;
  if (_viewer) _viewer->DeleteAllNodes();
}

KovString KovTPSConnectionMgtWnd::GetResourceFilename(int level) {
  static constexpr const char* names[] = {"KovTPSConnectionMgtWnd"};
  return kovlib::ResourceFilename<KovDlgDialog>(this, names, level);
}

void KovTPSConnectionMgtWnd::Initialize() {
  _services.Attach(kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices));
  SetTitle(KovMsgCatalog::BuildMessage(kCatalog, "TitleNoAutoMode"));
  Build();
  // The viewer is created inside Build, so its callbacks can be registered no earlier than this.
  // Build may also have returned early without one, in which case the graph callbacks are left
  // out.
  if (KOV_CHECK_PTR(_viewer)) {
    AddAnalyseNotificationCB(_viewer, _viewer->GetGraphSelectNotification()->IsA(),
                             (KovCommandMethod)&KovTPSConnectionMgtWnd::OnGraphSelect);
    AddAnalyseNotificationCB(_viewer, _viewer->GetGraphContextNotification()->IsA(),
                             (KovCommandMethod)&KovTPSConnectionMgtWnd::OnGraphContext);
  }
  // OK, Cancel and the window's close button share one handler, so none of the ways to leave the
  // dialog bypasses it.
  for (KovNotification* n :
       {GetDiaOKNotification(), GetDiaCANCELNotification(), GetWindCloseNotification()})
    AddAnalyseNotificationCB(this, n->IsA(),
                             (KovCommandMethod)&KovTPSConnectionMgtWnd::OnDialogOKCancelClose);
}

// Lays out three columns: the graph on the left, a separator, and on the right the scope, the list
// and the highlighting, stacked in rows 0 to 5. A missing frame or viewer ends the method at once,
// so the widgets after it stay unbuilt and the graph is not filled. Callbacks and initial states
// come after the layout because they need the widgets.
void KovTPSConnectionMgtWnd::Build() {
  auto* left = new KovDlgFrame(this, "LeftFrame", 0);
  if (!KOV_CHECK_PTR(left)) return;
  left->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  if (auto* label = new KovDlgLabel(left, "GraphLabel", 0))
    label->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  auto* graphFrame = new KovDlgFrame(left, "GraphFrame", 0);
  if (!KOV_CHECK_PTR(graphFrame)) return;
  graphFrame->SetGridConstraints(1, 0, 1, 1, kCellFlags);
  _viewer = new KovGraphViewer(graphFrame, "KovQelMeasureGraphViewer", kViewerStyle, 375, 160, 8);
  if (!KOV_CHECK_PTR(_viewer)) return;
  // Attaching the viewer on all four sides ties its size to the frame around it.
  for (int side = 0; side < 4; ++side) graphFrame->SetAttachment(side, _viewer);
  if (KovGraph* graph = _viewer->GetGraph()) graph->setLayoutStyle(KovGraphHorizontalIndented);

  if (auto* separator = new KovDlgSeparator(this, "SeparatorLeftRight", 0))
    separator->SetGridConstraints(0, 1, 1, 1, kCellFlags);

  auto* right = new KovDlgFrame(this, "RightFrame", 0);
  if (!KOV_CHECK_PTR(right)) return;
  right->SetGridConstraints(0, 2, 1, 1, kCellFlags);
  auto* scopeFrame = new KovDlgFrame(right, "ScopeFrame", 0);
  if (!KOV_CHECK_PTR(scopeFrame)) return;
  scopeFrame->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  if (auto* label = new KovDlgLabel(scopeFrame, "ScopeLabel", 0))
    label->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _uniqueScope = new KovDlgRadioButton(scopeFrame, "UniqueScopeButton", 0);
  _localScope = new KovDlgRadioButton(scopeFrame, "LocalScopeButton", 0);
  _globalScope = new KovDlgRadioButton(scopeFrame, "GlobalScopeButton", 0);
  // Column 0 holds the label, so the buttons take columns 1, 2 and 3. The column advances for a
  // button that exists, so a missing one leaves no gap.
  int column = 1;
  for (KovDlgRadioButton* radio : {_uniqueScope, _localScope, _globalScope})
    if (KOV_CHECK_PTR(radio)) radio->SetGridConstraints(0, column++, 1, 1, kCellFlags);
  if (auto* separator = new KovDlgSeparator(right, "SeparatorScopeAndListLabelFrame", 0))
    separator->SetGridConstraints(1, 0, 1, 1, kCellFlags);
  auto* listLabelFrame = new KovDlgFrame(right, "ListLabelFrame", 0);
  if (!KOV_CHECK_PTR(listLabelFrame)) return;
  listLabelFrame->SetGridConstraints(2, 0, 1, 1, kCellFlags);
  listLabelFrame->SetGridColumnResizable(0, 1);
  if (auto* label = new KovDlgLabel(listLabelFrame, "ImpactAnnotLabel", 0))
    label->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _checkValidity = new KovDlgPushButton(listLabelFrame, "CheckValidityButton", 0);
  if (KOV_CHECK_PTR(_checkValidity)) _checkValidity->SetGridConstraints(0, 1, 1, 1, kCellFlags);
  _list = new KovDlgMultiList(right, "ImpactAnnotList", kListStyle);
  if (KOV_CHECK_PTR(_list)) {
    _list->SetGridConstraints(3, 0, 1, 1, kCellFlags);
    _list->SetVisibleLineCount(6);
  }
  if (auto* separator = new KovDlgSeparator(right, "SeparatorListAndHighLightingFrame", 0))
    separator->SetGridConstraints(4, 0, 1, 1, kCellFlags);
  auto* highlightFrame = new KovDlgFrame(right, "HighLightingFrame", 0);
  if (!KOV_CHECK_PTR(highlightFrame)) return;
  highlightFrame->SetGridConstraints(5, 0, 1, 1, kCellFlags);
  if (auto* label = new KovDlgLabel(highlightFrame, "HighLightingLabel", 0))
    label->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _initialGeom = new KovDlgRadioButton(highlightFrame, "InitialGeomButton", 0);
  _actualGeom = new KovDlgRadioButton(highlightFrame, "ActualGeomButton", 0);
  if (KOV_CHECK_PTR(_initialGeom)) _initialGeom->SetGridConstraints(0, 1, 1, 1, kCellFlags);
  if (KOV_CHECK_PTR(_actualGeom)) _actualGeom->SetGridConstraints(0, 2, 1, 1, kCellFlags);

  // Opened on a TTRS, the window has no annotation for the unique scope to start from, so that
  // button is disabled. The local scope stays available if the root TTRS has at least one user.
  if (_ttrs && KOV_CHECK_PTR(_uniqueScope) && KOV_CHECK_PTR(_localScope)) {
    _uniqueScope->SetSensitivity(KovDlgDisable);
    // Starting from false means that a missing service, a missing root or a failing count disables
    // the local scope just as a count of 0 does.
    bool users = false;
    KovVar<KovITTRS> root;
    KovVar<KovITPSTTRSServices> services;
    services.Attach(kovlib::Instantiate<KovITPSTTRSServices>(KovTPSComponent_TTRSServices));
    // The root can be the parent of the TTRS the window was opened on, so the users counted are
    // those of the parent when there is one.
    if (services && SUCCEEDED(GetRootTTRS(root.Out())) && root) {
      KovVar<KovITPSList> list;
      int count = 0;
      if (SUCCEEDED(services->GetTTRSUsers(root, list.Out(), 0)) && list &&
          SUCCEEDED(list->GetCount(&count)))
        users = count > 0;
    }
    if (!users) _localScope->SetSensitivity(KovDlgDisable);
  }

  if (KOV_CHECK_PTR(_list)) {
    // Keys, default titles and widths are parallel arrays. Their order must match the column
    // numbers 0 to 3 that FillImpactedAnnotationList and UpdateActualStatusColumn write to.
    static constexpr const char* keys[] = {"Annotation", "ImpactType", "InitialValidity",
                                           "ActualValidity"};
    static constexpr const char* defaults[] = {"Annotation", "Impact type", "Initial validity",
                                               "Actual validity"};
    static constexpr int widths[] = {8, 6, 6, 6};
    KovUnicodeString titles[4];
    for (int i = 0; i < 4; ++i) titles[i] = ResourceText(keys[i], defaults[i]);
    _list->SetColumnTitles(4, titles);
    for (int i = 0; i < 4; ++i) _list->SetColumnTextWidth(i, widths[i]);
    _list->SetVisibleColumnCount(4);
    // The menu is created without items; OnListContextMenu adds them when the menu's visibility
    // changes, because they depend on the selected row.
    auto* menu = new KovDlgContextualMenu(_list, "ImpactedAnnotListMenu", kMenuStyle);
    if (KOV_CHECK_PTR(menu))
      AddAnalyseNotificationCB(menu, menu->GetMenuVisibilityNotification()->IsA(),
                               (KovCommandMethod)&KovTPSConnectionMgtWnd::OnListContextMenu);
    AddAnalyseNotificationCB(_list, _list->GetListSelectNotification()->IsA(),
                             (KovCommandMethod)&KovTPSConnectionMgtWnd::OnHighlightGeometry);
  }
  for (KovDlgRadioButton* radio : {_uniqueScope, _localScope, _globalScope})
    if (radio)
      AddAnalyseNotificationCB(radio, radio->GetRadBModifyNotification()->IsA(),
                               (KovCommandMethod)&KovTPSConnectionMgtWnd::OnScopeChanged);
  if (_checkValidity)
    AddAnalyseNotificationCB(_checkValidity, _checkValidity->GetPushBActivateNotification()->IsA(),
                             (KovCommandMethod)&KovTPSConnectionMgtWnd::OnCheckValidityButton);
  for (KovDlgRadioButton* radio : {_initialGeom, _actualGeom})
    if (radio)
      AddAnalyseNotificationCB(radio, radio->GetRadBModifyNotification()->IsA(),
                               (KovCommandMethod)&KovTPSConnectionMgtWnd::OnHighlightModeChanged);

  // This mapping must agree with the one in OnScopeChanged: 0 is unique, 1 is local and any other
  // value falls to global.
  KovDlgRadioButton* scopeRadio = _scope == 0   ? _uniqueScope
                                  : _scope == 1 ? _localScope
                                                : _globalScope;
  // The callbacks are already registered, but a notification from this change would do no harm:
  // OnScopeChanged returns when the button's scope equals the current one, and
  // OnHighlightModeChanged does the same for the mode.
  if (scopeRadio) scopeRadio->SetState(KovDlgCheck, 0);
  if (_highlightMode == 0 && _actualGeom) _actualGeom->SetState(KovDlgCheck, 0);
  // Comes last so that the graph is filled when the widgets and the initial scope are in place.
  RebuildGraph();
}

KovUnicodeString KovTPSConnectionMgtWnd::ResourceText(const char* key, const char* defaultText) {
  KovUnicodeString value;
  // An empty resource value is treated like a missing one, so a blank entry in the resources
  // cannot hide the default text.
  if (FAILED(GetResourceValueFromKey(key, value)) || value.GetLengthInChar() == 0)
    value = KovUnicodeString(defaultText ? defaultText : "");
  return value;
}

// On success the caller owns one reference to the TTRS; the output is cleared first, so a failure
// before the lookup leaves null. The annotation has priority: its first TTRS is the root, and
// _ttrs is consulted when there is no annotation.
HRESULT KovTPSConnectionMgtWnd::GetRootTTRS(KovITTRS** ttrs) {
  if (!ttrs) return E_INVALIDARG;
  *ttrs = nullptr;
  if (_annotation) {
    KovVar<KovITTRSList> list;
    int count = 0;
    if (FAILED(_annotation->GetTTRS(list.Out())) || !list || FAILED(list->GetCount(&count)) ||
        count <= 0)
      return E_FAIL;
    return list->GetItem(0, ttrs);
  }
  if (_ttrs) {
    // The climb is one level. If T has the parent P the result is P, even if P has a parent of its
    // own; if T has none, the result is T.
    if (SUCCEEDED(_ttrs->GetParentTTRS(ttrs)) && *ttrs) return S_OK;
    *ttrs = _ttrs;
    // The member keeps its own reference, so the caller, who releases what it gets, needs a second
    // one.
    _ttrs->AddRef();
    return S_OK;
  }
  // A check on a constant null always fails; it serves to report that the window holds neither an
  // annotation nor a TTRS.
  KOV_CHECK_PTR(static_cast<KovBaseUnknown*>(nullptr));
  return E_UNEXPECTED;
}

// The graph's first node is taken as the root. Null covers a missing viewer, a missing graph, an
// empty graph and a node of another class, so callers have this one test to make.
KovTPSTTRSGraphNode* KovTPSConnectionMgtWnd::GetRootNode() const {
  KovGraph* graph = _viewer ? _viewer->GetGraph() : nullptr;
  return graph ? dynamic_cast<KovTPSTTRSGraphNode*>(graph->GetFirstNode()) : nullptr;
}

// Reads the edited outcome from the root node's actual object, whereas GetRootTTRS reads the
// starting point from the edited document object. The caller owns the reference it receives, and a
// root without an actual TTRS gives E_FAIL.
HRESULT KovTPSConnectionMgtWnd::GetResultTTRS(KovITTRS** ttrs) {
  if (!ttrs) return E_INVALIDARG;
  *ttrs = nullptr;
  if (!KOV_CHECK_PTR(_viewer)) return E_UNEXPECTED;
  KovTPSTTRSGraphNode* root = GetRootNode();
  KovVar<IUnknown> actual;
  if (!root || FAILED(root->GetActualObject(actual.Out())) || !actual) return E_FAIL;
  // This local pointer drops its reference on return, which is why the output gets a reference of
  // its own below.
  KovITTRS_var result(dynamic_cast<KovBaseUnknown*>(actual.Get()));
  if (!result) return E_FAIL;
  *ttrs = result;
  (*ttrs)->AddRef();
  return S_OK;
}

// Rebuilds _impacted from the graph and the current scope. The displayed list is not touched, so a
// caller has to refill it afterwards, or its rows no longer correspond to the entries.
void KovTPSConnectionMgtWnd::ComputeImpactedAnnotations(bool keepStatuses) {
  _impacted.clear();
  KovTPSTTRSGraphNode* root = GetRootNode();
  // As long as the root is unmodified nothing is impacted: the list stays empty, and the snapshot
  // is kept even if the statuses were not asked for.
  if (!root || !root->IsModified()) return;
  if (_scope == 0) {
    if (_annotation) {
      _impacted.emplace_back().Attach(
          new KovTPSImpactedAnnotation(_annotation, KovTPSImpactByGeometry));
      // An annotation and its dimension visualisation are impacted together, whichever of the two
      // the window was opened on. For an annotation A with a visualisation V, the entries are A
      // and V, while IsShown keeps V out of the list if it finds A as its owner.
      KovVar<KovITPS> companion = DimVisuOf(_annotation);
      if (!companion && KovITPSDimVisu_var(_annotation.Get()))
        companion = OwnerOfDimVisu(_annotation);
      if (companion)
        _impacted.emplace_back().Attach(
            new KovTPSImpactedAnnotation(companion, KovTPSImpactByGeometry));
    }
  } else {
    root->GetImpactedAnnotations(_scope, _impacted);
  }
  KovTPSConnectionUtility utility;
  // Both passes are given the entries collected so far, so they have to follow the scope's own
  // collection.
  utility.GetImpactedAnnotationsByMaterialCondition(_impacted);
  utility.GetImpactedAnnotationsByReference(_impacted);
  // -1 is the unknown status. Setting it before the copy below means that an entry with no
  // counterpart in the snapshot reads as unknown instead of carrying a result nobody computed.
  for (auto& entry : _impacted) entry->SetActualStatus(-1);
  if (keepStatuses) {
    // The first matching snapshot entry supplies the status. With A checked in the snapshot and a
    // new list of A and B, A takes its status back and B stays at -1.
    for (auto& entry : _impacted)
      for (auto& kept : _snapshot)
        if (entry->IsSame(kept)) {
          entry->CopyStatus(kept);
          break;
        }
  } else {
    // Without kept statuses the earlier results no longer count, so they are dropped and a later
    // scope change cannot bring them back.
    _snapshot.clear();
  }
}

// Hides a dimension visualisation that has an owner, since the owner stands for both. A
// visualisation without an owner is still shown, and an entry whose annotation cannot be obtained
// is hidden.
bool KovTPSConnectionMgtWnd::IsShown(KovTPSImpactedAnnotation* entry) {
  KovVar<KovITPS> annotation;
  if (!entry || FAILED(entry->GetAnnotation(annotation.Out())) || !annotation) return false;
  if (!KovITPSDimVisu_var(annotation.Get())) return true;
  return !OwnerOfDimVisu(annotation);
}

// Translates a list row into an entry by counting the shown ones: with A, a hidden V and B, row 1
// is B although its index is 2. A row outside the list gives null. The pointer is borrowed from
// _impacted and must not be kept across a recomputation.
KovTPSImpactedAnnotation* KovTPSConnectionMgtWnd::EntryOfRow(int row) {
  int shown = 0;
  for (auto& entry : _impacted)
    if (IsShown(entry)) {
      if (shown == row) return entry;
      ++shown;
    }
  return nullptr;
}

// 1 is OK and -1 is unknown; any other value, 0 included, reads as KO.
KovUnicodeString KovTPSConnectionMgtWnd::StatusText(int status) {
  if (status == 1) return ResourceText("StatusOK", "");
  if (status == -1) return ResourceText("StatusUnknown", "");
  return ResourceText("StatusKO", "");
}

void KovTPSConnectionMgtWnd::FillImpactedAnnotationList() {
  if (!KOV_CHECK_PTR(_list)) return;
  _list->ClearLine();
  // The three texts are looked up once, ahead of the loop, because they are the same for each row.
  const KovUnicodeString byGeometry = ResourceText("ByGeometry", "");
  const KovUnicodeString byReference = ResourceText("ByReference", "");
  const KovUnicodeString byMaterial = ResourceText("ByMaterial", "");
  for (auto& entry : _impacted) {
    // The same filter and the same order as in EntryOfRow and UpdateActualStatusColumn; if one of
    // them differed, clicks and statuses would land on the wrong rows.
    if (!IsShown(entry)) continue;
    const int type = entry->GetImpactType();
    const KovUnicodeString typeText = type == 1   ? byGeometry
                                      : type == 2 ? byReference
                                      : type == 3 ? byMaterial
                                                  : KovUnicodeString("?");
    // Row -1 together with the add mode appends to a column. The four columns grow separately, so
    // each shown entry must add to all of them to keep the rows aligned.
    _list->SetColumnItem(0, entry->GetLabel(), -1, KovDlgDataAdd);
    _list->SetColumnItem(1, typeText, -1, KovDlgDataAdd);
    _list->SetColumnItem(2, StatusText(entry->GetInitialStatus()), -1, KovDlgDataAdd);
    _list->SetColumnItem(3, StatusText(entry->GetActualStatus()), -1, KovDlgDataAdd);
  }
}

// Rewrites the last column in place instead of refilling the list, so the rows themselves are not
// rebuilt.
void KovTPSConnectionMgtWnd::UpdateActualStatusColumn() {
  if (!KOV_CHECK_PTR(_list)) return;
  int row = 0;
  for (auto& entry : _impacted) {
    KovVar<KovITPS> annotation;
    if (!KOV_CHECK(SUCCEEDED(entry->GetAnnotation(annotation.Out())) && annotation)) continue;
    if (!IsShown(entry)) continue;
    // The list may hold fewer lines than there are shown entries if it was not refilled after a
    // recomputation; the excess entries are then reported and not written.
    if (KOV_CHECK(row < _list->GetLineCount()))
      _list->SetColumnItem(3, StatusText(entry->GetActualStatus()), row, KovDlgDataModify);
    ++row;
  }
}

void KovTPSConnectionMgtWnd::OnScopeChanged(KovCommand* sender, KovNotification*,
                                            KovCommandClientData) {
  int scope = -1;
  auto* radio = dynamic_cast<KovDlgRadioButton*>(sender);
  // A radio group also notifies for the button that loses its check; reacting to the checked one
  // alone makes a switch cost one update.
  if (!radio || radio->GetState() != KovDlgCheck) return;
  if (radio == _uniqueScope) scope = 0;
  if (radio == _localScope) scope = 1;
  if (radio == _globalScope) scope = 2;
  if (scope < 0 || scope == _scope) return;
  if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) frame->SetBusyCursor();
  _scope = scope;
  // True keeps the validity results already in the snapshot, so changing the scope does not throw
  // away a check that has been made.
  ComputeImpactedAnnotations(true);
  // Follows the recomputation directly, because HighlightGeometry below resolves the selected rows
  // through EntryOfRow and needs list and entries to agree.
  FillImpactedAnnotationList();
  if (KovTPSTTRSGraphNode* root = GetRootNode()) UpdateReplacedMarks(root, false);
  RefreshGraph();
  HighlightGeometry();
}

void KovTPSConnectionMgtWnd::OnHighlightModeChanged(KovCommand* sender, KovNotification*,
                                                    KovCommandClientData) {
  auto* radio = dynamic_cast<KovDlgRadioButton*>(sender);
  if (!radio || radio->GetState() != KovDlgCheck) return;
  // 1 highlights the initial geometry and 0 the actual one. Another sender keeps the current mode
  // and so returns on the next line.
  const int mode = radio == _initialGeom ? 1 : radio == _actualGeom ? 0 : _highlightMode;
  if (mode == _highlightMode) return;
  _highlightMode = mode;
  if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) frame->SetBusyCursor();
  HighlightGeometry();
}

void KovTPSConnectionMgtWnd::OnHighlightGeometry(KovCommand*, KovNotification*,
                                                 KovCommandClientData) {
  HighlightGeometry();
}

// Redraws the highlighting from nothing: both sets are emptied, then the selected graph node and
// the selected list rows are added. It can therefore be called after any change of selection,
// scope or mode without undoing the previous state.
void KovTPSConnectionMgtWnd::HighlightGeometry() {
  if (!KOV_CHECK_PTR(_services.Get())) return;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovHSO* hso = editor ? editor->GetHSO() : nullptr;
  KovISO* iso = editor ? editor->GetISO() : nullptr;
  if (!hso || !iso) return;
  hso->Empty();
  iso->Empty();
  if (_selected) _selected->Highlight(_highlightMode, editor, _services);
  if (!_list) return;
  const int count = _list->GetSelectCount();
  // Sized by the selection count, so GetSelect has room for each selected row; with no selection
  // the loop does not run.
  std::vector<int> rows(static_cast<std::size_t>(count));
  _list->GetSelect(rows.data(), count);
  for (int row : rows) {
    KovTPSImpactedAnnotation* entry = EntryOfRow(row);
    KovVar<KovITPS> annotation;
    if (!entry || FAILED(entry->GetAnnotation(annotation.Out())) || !annotation) continue;
    _services->HighlightElement(annotation, editor);
    // The visualisation usually has no row of its own, so it is highlighted along with the
    // annotation that represents it.
    if (KovVar<KovITPS> visu = DimVisuOf(annotation)) _services->HighlightElement(visu, editor);
  }
}

void KovTPSConnectionMgtWnd::OnListContextMenu(KovCommand* sender, KovNotification*,
                                               KovCommandClientData) {
  auto* menu = dynamic_cast<KovDlgContextualMenu*>(sender);
  if (!KOV_CHECK_PTR(menu) || !KOV_CHECK_PTR(_list)) return;
  const int pointed = _list->GetLineUnderPointer();
  // The line under the pointer becomes the selection, so the menu speaks about the line that was
  // clicked. Away from any line the existing selection is used.
  if (pointed >= 0) _list->SetSelect(&pointed, 1);
  // The diagnostics belong to one entry and ShowDiagnostic reads a single row, so a multiple
  // selection gets no items.
  if (_list->GetSelectCount() == 1) {
    int row = -1;
    _list->GetSelect(&row, 1);
    if (KovTPSImpactedAnnotation* entry = EntryOfRow(row)) {
      // An item is offered only for a diagnostic that has text, matching ShowDiagnostic, which
      // opens no report for an empty one.
      if (entry->GetInitialDiagnostic().GetLengthInChar() > 0)
        if (auto* item = new KovDlgPushItem(menu, "InitialDiagnostic")) {
          item->SetTitle(KovMsgCatalog::BuildMessage(kCatalog, "Menu.InitialDiagnostic"));
          AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                                   (KovCommandMethod)&KovTPSConnectionMgtWnd::OnInitialDiagnostic);
        }
      if (entry->GetActualDiagnostic().GetLengthInChar() > 0)
        if (auto* item = new KovDlgPushItem(menu, "ActualDiagnostic")) {
          item->SetTitle(KovMsgCatalog::BuildMessage(kCatalog, "Menu.ActualDiagnostic"));
          AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                                   (KovCommandMethod)&KovTPSConnectionMgtWnd::OnActualDiagnostic);
        }
      // The selection may have been changed from code above, so the highlighting is brought in
      // line with it here.
      HighlightGeometry();
    }
  }
}

void KovTPSConnectionMgtWnd::OnInitialDiagnostic(KovCommand*, KovNotification*,
                                                 KovCommandClientData) {
  ShowDiagnostic(1);
}
void KovTPSConnectionMgtWnd::OnActualDiagnostic(KovCommand*, KovNotification*,
                                                KovCommandClientData) {
  ShowDiagnostic(2);
}

// Kind 1 shows the initial diagnostic and any other value the actual one. The row is read again
// from the list instead of being passed by the menu, so the selection must still be the one the
// menu was opened for.
void KovTPSConnectionMgtWnd::ShowDiagnostic(int kind) {
  EndConnection(true);
  if (!KOV_CHECK_PTR(_list)) return;
  int row = -1;
  if (_list->GetSelect(&row, 1) < 1) return;
  KovTPSImpactedAnnotation* entry = EntryOfRow(row);
  if (!entry) return;
  const KovUnicodeString& diagnostic =
      kind == 1 ? entry->GetInitialDiagnostic() : entry->GetActualDiagnostic();
  if (diagnostic.GetLengthInChar() == 0) return;
  // An owned, null-terminated copy, whatever the text's length.
  std::wstring text(static_cast<std::size_t>(diagnostic.GetLengthInChar()) + 1, L'\0');
  diagnostic.ConvertToWChar(text.data());
  // The window keeps no pointer to the report; OnReportClosed disposes of it, whichever of its
  // three closing notifications arrives.
  auto* report = new KovTPSWndDiagnosticReport(this, 1);
  if (!KOV_CHECK_PTR(report)) return;
  report->BuildWindow(text.c_str());
  for (KovNotification* n : {report->GetDiaOKNotification(), report->GetDiaCANCELNotification(),
                             report->GetWindCloseNotification()})
    AddAnalyseNotificationCB(report, n->IsA(),
                             (KovCommandMethod)&KovTPSConnectionMgtWnd::OnReportClosed);
}

void KovTPSConnectionMgtWnd::OnReportClosed(KovCommand* sender, KovNotification*,
                                            KovCommandClientData) {
  // The report is still delivering its own notification at this point, so its destruction is
  // requested for later instead of being done inside the call.
  if (sender) sender->RequestDelayedDestruction();
}

// Must be called again after a change to the graph or to the list, since it derives both buttons
// from their present state. If the root, the button or the list is missing, the sensitivities stay
// as they are.
void KovTPSConnectionMgtWnd::UpdateSensitivity() {
  KovTPSTTRSGraphNode* root = GetRootNode();
  if (!root || !_checkValidity || !_list) return;
  const int edit = root->IsModified() && root->IsComplete() ? KovDlgEnable : KovDlgDisable;
  // A named root is enough for OK, even without an edit. The check still needs an edit: a root
  // that is named but unmodified enables OK and disables the check button.
  SetOKSensitivity(root->IsNamed() ? KovDlgEnable : edit);
  _checkValidity->SetSensitivity(_list->GetLineCount() > 0 ? edit : KovDlgDisable);
}

void KovTPSConnectionMgtWnd::OnCheckValidityButton(KovCommand*, KovNotification*,
                                                   KovCommandClientData) {
  EndConnection(true);
  // The window does not compute the validity here; it passes the request to its father command.
  Send(_checkNotification);
}

// Simulates a click by sending the button's own notification, so the request takes the same path
// through OnCheckValidityButton. S_OK means that the button exists and was pressed, and says
// nothing about the validity found.
HRESULT KovTPSConnectionMgtWnd::PressCheckValidity() {
  if (!KOV_CHECK_PTR(_checkValidity)) return E_UNEXPECTED;
  _checkValidity->SendNotification(_checkValidity, _checkValidity->GetPushBActivateNotification());
  return S_OK;
}

void KovTPSConnectionMgtWnd::ValidateDialog() {
  KovDlgDialog::ValidateDialog();
}

// The notifications go to the father command, which drives the window. Without a father the
// notification is dropped after an internal check.
void KovTPSConnectionMgtWnd::Send(KovNotification* notification) {
  KovCommand* father = GetFather();
  if (!KOV_CHECK_PTR(father)) return;
  SendNotification(father, notification);
}

// ---- the rename window ----------------------------------------------------------------------

KOV_IMPLEMENT_CLASS(KovTPSRenameWnd, KovDlgDialog)

KovTPSRenameWnd::KovTPSRenameWnd(const KovUnicodeString& name, KovDialog* father)
    : KovDlgDialog(father ? father : MainWindow(), "KovTPSRenameWnd", 0x1000e00), _name(name) {
  // The main window serves as a fallback parent for display; the father command is set explicitly
  // only if one was given.
  if (father) SetFather(father);
  auto* label = new KovDlgLabel(this, "RenameLabel", 0);
  auto* editor = new KovDlgEditor(this, "RenameEditor", 0);
  if (KOV_CHECK_PTR(label)) label->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  if (KOV_CHECK_PTR(editor)) {
    editor->SetGridConstraints(0, 1, 1, 1, kCellFlags);
    // The text is set before the callback is registered, so filling in the old name does not count
    // as user input.
    editor->SetText(_name);
    AddAnalyseNotificationCB(editor, editor->GetEditModifyNotification()->IsA(),
                             (KovCommandMethod)&KovTPSRenameWnd::OnInput);
  }
  // The window shows itself at the end of its construction, so its creator does not have to.
  SetVisibility(KovDlgShow);
}

KovTPSRenameWnd::~KovTPSRenameWnd() = default;

KovString KovTPSRenameWnd::GetResourceFilename(int level) {
  static constexpr const char* names[] = {"KovTPSRenameWnd"};
  return kovlib::ResourceFilename<KovDlgDialog>(this, names, level);
}

// Returns the text as last edited, or the name given at construction if nothing was typed. It does
// not tell whether the dialog was confirmed; the caller has to know that from the notification.
HRESULT KovTPSRenameWnd::GetNewName(KovUnicodeString& name) {
  name = _name;
  return S_OK;
}

void KovTPSRenameWnd::OnInput(KovCommand* sender, KovNotification*, KovCommandClientData) {
  auto* editor = dynamic_cast<KovDlgEditor*>(sender);
  if (!editor) return;
  _name = editor->GetText();
  // An empty name cannot be confirmed: deleting the last character disables OK, and typing one
  // enables it again.
  SetOKSensitivity(_name.GetLengthInChar() > 0 ? KovDlgEnable : KovDlgDisable);
}

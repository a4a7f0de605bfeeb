// The schema instantiation window. Line i of "SchemaCombo" is description i + 1 of the list, line
// i of "DatumList" item i of the frame list (the set's frames alone, the lines filled from its
// end). The fitness flags describe the schema last chosen and are reset at each choice, so that a
// description whose object is gone never inherits the previous schema's fitness.
#include "KovTPSInstanciateSchemaWindow.h"

#include <vector>

#include "KovApplicationFrame.h"
#include "KovDlgCombo.h"
#include "KovDlgFrame.h"
#include "KovDlgLabel.h"
#include "KovDlgMultiList.h"
#include "KovDlgNotify.h"
#include "KovDlgRadioButton.h"
#include "KovHoxLists.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIMfGeometryAccess.h"
#include "KovIPyxSchemaVisuMode.h"
#include "KovIPyxSet.h"
#include "KovIShapeFeatureBody.h"
#include "KovITPSReferenceFrame.h"
#include "KovITPSSchemaCatalog.h"
#include "KovITPSUdfSchema.h"
#include "KovITPSUdfSchemaServices.h"
#include "KovInstantiateComponent.h"
#include "KovMsgCatalog.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "PLMICLGDescription.h"

KOV_IMPLEMENT_CLASS(KovTPSInstanciateSchemaWindow, KovDlgDialog)

namespace {

constexpr KovDlgStyle kWindowStyle = 0x2440201;
constexpr KovDlgStyle kOuterFrameStyle = 0x80001;
constexpr KovDlgStyle kInnerFrameStyle = 1;
constexpr KovDlgStyle kComboStyle = 0x40000;
constexpr KovDlgStyle kListStyle = 0x80000;
constexpr KovDlgStyle kNoticeStyle = 0x8000000;
constexpr int kCellFlags = 30;
constexpr const char* kWindowCatalog = "KovTPSInstanciateSchemaWindow";
constexpr const char* kCatalog = "KovTPSCmdTolSchema";

// The caller's pointer is nulled too, so the failure paths and the destructor can both call this
// on one member without a double release.
template <class T>
void ReleaseAndClear(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

// The wide text a set gives as its drafting standard (freed here), empty when it gives none.
KovUnicodeString StandardOf(KovIPyxSet* set) {
  wchar_t* name = nullptr;
  if (!set || FAILED(set->GetStandardName(&name)) || !name) return KovUnicodeString();
  KovUnicodeString text(name);
  delete[] name;
  return text;
}

// An object without an alias, or a null one, gives an empty text, so a frame can still get its
// line in the list.
KovUnicodeString AliasOf(KovBaseUnknown* object) {
  KovIAlias_var alias(object);
  return alias ? alias->GetAlias() : KovUnicodeString();
}

}  // namespace

// The outcome is not tested here. FillSchemaList and OnSchemaSelected each check the services
// pointer before they use it.
KovTPSInstanciateSchemaWindow::KovTPSInstanciateSchemaWindow(KovDialog* parent)
    : KovDlgDialog(parent, "KovTPSInstanciateSchemaWindow", kWindowStyle) {
  KovInstantiateComponent("KovETPSUdfSchemaServices", IID_KovITPSUdfSchemaServices,
                          reinterpret_cast<void**>(&_services));
}

KovTPSInstanciateSchemaWindow::~KovTPSInstanciateSchemaWindow() {
  DetachPreview();
  _rootsBag.Empty();
  // The widgets belong to the dialog.
  _globalFrame = _schemaFrame = _datumViewFrame = _datumFrame = _viewFrame = nullptr;
  _schemaCombo = nullptr;
  _datumList = nullptr;
  _viewIcon = nullptr;
  _existingView = _schemaView = nullptr;
  ReleaseAndClear(_catalog);
  ReleaseAndClear(_services);
  ReleaseAndClear(_target);
  ReleaseAndClear(_frames);
}

KOV_WINDOW_RESOURCE_FILE(KovTPSInstanciateSchemaWindow, KovDlgDialog)

void KovTPSInstanciateSchemaWindow::Build(KovIPyxSet* target, const KovISpecObject_var& instance,
                                          KovBaseUnknown* context) {
  // The window keeps its own reference to the target until its destructor. A null target is
  // accepted: no frames are then listed, and no drafting standard is compared.
  if (target) {
    _target = target;
    _target->AddRef();
  }
  // The descriptions are gathered before any widget exists, because the combo is filled from them
  // further down. The result is not tested: a failure shows as an empty list, which the end of
  // Build deals with.
  FillSchemaList(instance, context);

  _globalFrame = new KovDlgFrame(this, "GlobalFrame", kOuterFrameStyle);
  if (!KOV_CHECK_PTR(_globalFrame)) return;
  _globalFrame->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _schemaFrame = new KovDlgFrame(_globalFrame, "SchemaFrame", kInnerFrameStyle);
  _datumViewFrame = new KovDlgFrame(_globalFrame, "DatumViewFrame", kOuterFrameStyle);
  if (!KOV_CHECK_PTR(_schemaFrame) || !KOV_CHECK_PTR(_datumViewFrame)) return;
  _schemaFrame->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _datumViewFrame->SetGridConstraints(1, 0, 1, 1, kCellFlags);
  // The datum list has a frame of its own beside the view choice, so that UpdateOK can hide it
  // alone when the schema needs no re-rooting.
  _datumFrame = new KovDlgFrame(_datumViewFrame, "DatumFrame", kInnerFrameStyle);
  _viewFrame = new KovDlgFrame(_datumViewFrame, "ViewFrame", kInnerFrameStyle);
  if (!KOV_CHECK_PTR(_datumFrame) || !KOV_CHECK_PTR(_viewFrame)) return;
  _datumFrame->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _viewFrame->SetGridConstraints(0, 1, 1, 1, kCellFlags);
  _viewFrame->SetGridColumnResizable(2);

  _schemaCombo = new KovDlgCombo(_schemaFrame, "SchemaCombo", kComboStyle);
  if (!KOV_CHECK_PTR(_schemaCombo)) return;
  _schemaCombo->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _schemaCombo->SetVisibleTextWidth(16);

  _datumList = new KovDlgMultiList(_datumFrame, "DatumList", kListStyle);
  if (!KOV_CHECK_PTR(_datumList)) return;
  _datumList->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _datumList->SetVisibleColumnCount(2);
  // The first column takes the joined datums and the second the frame's alias, in the order
  // FillReferenceFrames writes them.
  const KovUnicodeString titles[2] = {KovMsgCatalog::BuildMessage(kWindowCatalog, "Column1"),
                                      KovMsgCatalog::BuildMessage(kWindowCatalog, "Column2")};
  _datumList->SetColumnTitles(2, titles);
  _datumList->SetColumnTextWidth(0, 6);
  _datumList->SetColumnTextWidth(1, 16);
  _datumList->SetVisibleLineCount(4);

  _viewIcon = new KovDlgLabel(_viewFrame, "ViewIcon", 0);
  _existingView = new KovDlgRadioButton(_viewFrame, "ExistingViewRdBtn", 0);
  _schemaView = new KovDlgRadioButton(_viewFrame, "SchemaViewRdBtn", 0);
  if (!KOV_CHECK_PTR(_viewIcon) || !KOV_CHECK_PTR(_existingView) || !KOV_CHECK_PTR(_schemaView))
    return;
  _viewIcon->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _viewIcon->SetIconName("I_Vmr_TPSProjectionView");
  _existingView->SetGridConstraints(0, 1, 1, 1, kCellFlags);
  _schemaView->SetGridConstraints(1, 1, 1, 1, kCellFlags);

  // The callbacks must be in place before the first line is selected below, since that selection
  // is what first runs OnSchemaSelected.
  AddAnalyseNotificationCB(_schemaCombo, _schemaCombo->GetComboSelectNotification()->IsA(),
                           &KovTPSInstanciateSchemaWindow::OnSchemaSelected);
  AddAnalyseNotificationCB(_datumList, _datumList->GetListSelectNotification()->IsA(),
                           &KovTPSInstanciateSchemaWindow::OnReferenceFrameSelected);

  for (KovBaseUnknown_var& element : _descriptions) {
    PLMICLGDescription_var description(element.Get());
    if (!KOV_CHECK_PTR_D(description.Get(), "schema list element is no description")) return;
    KovUnicodeString name;
    // A description whose name cannot be read still gets a line, with empty text. Skipping it
    // would shift every later line away from its description.
    if (FAILED(description->GetName(name))) name = KovUnicodeString();
    _schemaCombo->SetLine(name, -1, KovDlgDataAdd);
  }
  // The frames are listed before a schema is selected, because OnSchemaSelected looks at the
  // number of lines to decide whether a re-rooted schema can be placed at all.
  FillReferenceFrames();
  _existingView->SetState(KovDlgUncheck, 0);
  _schemaView->SetState(KovDlgCheck, 0);
  // OK starts disabled: only a usable schema's choice enables it.
  _okEnabled = false;
  SetOKSensitivity(KovDlgDisable);
  _schemaCombo->SetSelect(0, 1);
  // An empty combo selects nothing and tells nobody: the choice is handled as the designer's
  // would be, so that the report says there is no schema.
  if (_schemaCombo->GetLineCount() == 0) OnSchemaSelected(nullptr, nullptr, nullptr);
}

// The path runs from the instance's body to its result geometry, then to an identifier, and from
// there to the descriptions filed under it. An instance without a body or a result is no error: it
// gives S_OK and leaves the list empty.
HRESULT KovTPSInstanciateSchemaWindow::FillSchemaList(const KovISpecObject_var& instance,
                                                      KovBaseUnknown* context) {
  if (!KOV_CHECK_PTR_D(_services, "no schema services")) return E_UNEXPECTED;
  KovIShapeFeatureBody_var body(instance.Get());
  if (!body) return S_OK;
  KovBaseUnknown_var result;
  if (FAILED(body->GetResult(result.Out())) || !result) return S_OK;
  KovIMfGeometryAccess_var geometry(result.Get());
  KovUnicodeString* identifier = nullptr;
  const HRESULT read = _services->GetIdentifier(geometry, &identifier, context);
  if (SUCCEEDED(read) && identifier) {
    // The catalog is fetched only once an identifier is known. Without one it stays null, and
    // Report then names no catalog.
    const HRESULT fetched = _services->GetSchemaCatalog(&_catalog, &_rootsBag, 1);
    if (!KOV_CHECK_D(SUCCEEDED(fetched) && _catalog, "no catalog of schemas")) {
      ReleaseAndClear(_catalog);
      // The identifier belongs to this method, so this early exit has to delete it just as the
      // normal one does.
      delete identifier;
      return E_UNEXPECTED;
    }
    // A failed search may leave the list partly filled; emptying it makes the failure count as no
    // schema.
    if (FAILED(_services->FindSchemaDescriptions(_catalog, *identifier, _descriptions)))
      _descriptions.RemoveAll();
  }
  delete identifier;
  return S_OK;
}

// Fills the visible list and _frames together, so that a selected line number can be used directly
// as an index in _frames by GetSelection.
HRESULT KovTPSInstanciateSchemaWindow::FillReferenceFrames() {
  if (!_target) return E_FAIL;
  if (!KOV_CHECK_PTR_D(_datumList, "no DatumList")) return E_UNEXPECTED;
  // The previous list is released first, since the creation call below writes a new pointer into
  // the member.
  ReleaseAndClear(_frames);
  KovIUnknownList* objects = nullptr;
  if (FAILED(_target->GetObjects(&objects)) || !objects) {
    ReleaseAndClear(objects);
    return E_FAIL;
  }
  // The frames are kept in a list of their own, filled once: taking each non-frame out of the
  // set's list by value would cost a search per annotation.
  if (FAILED(KovCreateKovIUnknownList(nullptr, &_frames)) || !_frames) {
    ReleaseAndClear(objects);
    ReleaseAndClear(_frames);
    return E_FAIL;
  }
  int count = 0;
  objects->GetCount(&count);
  std::vector<KovVar<IUnknown>> kept;  // the frames, last first
  for (int i = count - 1; i >= 0; --i) {
    KovVar<IUnknown> item;
    objects->GetItem(i, item.Out());
    KovITPSReferenceFrame_var frame(dynamic_cast<KovBaseUnknown*>(item.Get()));
    if (!frame) continue;
    kept.push_back(item);
    KovUnicodeString first, second, third;
    // Unreadable datums are blanked rather than the frame skipped, so its line and its item in
    // _frames still match.
    if (FAILED(frame->GetDatums(first, second, third))) first = second = third = KovUnicodeString();
    KovUnicodeString datums = first;
    // A datum is shown only when the one before it is present: "A", "B", "C" gives "A|B|C", but
    // "A", "", "C" gives just "A".
    if (first.GetLengthInChar() > 0 && second.GetLengthInChar() > 0) {
      datums += KovUnicodeString("|") + second;
      if (third.GetLengthInChar() > 0) datums += KovUnicodeString("|") + third;
    }
    _datumList->SetColumnItem(0, datums, 0, KovDlgDataAdd);
    _datumList->SetColumnItem(1, AliasOf(frame.Get()), 0, KovDlgDataAdd);
  }
  ReleaseAndClear(objects);
  int at = 0;
  // The frames were kept last first, so reading them in reverse restores the set's order: in the
  // example above A gets index 0 and C index 1, the same as their lines.
  for (auto frame = kept.rbegin(); frame != kept.rend(); ++frame) _frames->Add(at++, frame->Get());
  return S_OK;
}

// Judges the chosen schema, sets the OK button to match and reports what prevents its use. The
// arguments are not used, which is why Build can call it with nulls for an empty combo.
void KovTPSInstanciateSchemaWindow::OnSchemaSelected(KovCommand*, KovNotification*,
                                                     KovCommandClientData) {
  if (!KOV_CHECK_PTR_D(_datumList, "no DatumList") ||
      !KOV_CHECK_PTR_D(_services, "no schema services"))
    return;
  // The preview of the former choice is given back before _previewed can take the new object,
  // whose pointer would otherwise overwrite a held reference.
  DetachPreview();
  // Each choice starts from an unusable schema.
  _upToDate = _rerootNeeded = _standardCompatible = false;
  const int line = _schemaCombo ? _schemaCombo->GetSelect() : -1;
  if (line >= 0 && line < _descriptions.Size()) {
    PLMICLGDescription_var description(_descriptions[line + 1].Get());
    if (!KOV_CHECK_PTR_D(description.Get(), "schema list element is no description")) return;
    KovBaseUnknown_var object;
    // When the object cannot be fetched the three flags stay false, so OK is disabled and the
    // report gives both the update and the standard messages.
    if (SUCCEEDED(description->GetObject(object.Out())) && object) {
      if (KovIPyxSchemaVisuMode_var visu{object.Get()}) {
        int mode = 0;
        // The mode is read first so that it can be put back once the object is held: the object
        // ends with the mode it had, and only the reference in _previewed remains.
        visu->GetMode(mode);
        visu->SetMode(1);
        _previewed = object.Get();
        _previewed->AddRef();
        visu->SetMode(mode);
      }
      KovITPSUdfSchema_var schema(object.Get());
      if (!KOV_CHECK_PTR_D(schema.Get(), "schema object is no schema")) return;
      _upToDate = schema->NeedsUpdate() == 0;
      KovIPyxSet_var set(object.Get());
      if (!KOV_CHECK_PTR_D(set.Get(), "schema object is no set")) return;
      KovBaseUnknown_var frame;
      // The success of the call is itself the answer that re-rooting is needed; the frame it
      // returns is dropped, as the designer picks one from the target's list.
      _rerootNeeded = SUCCEEDED(_services->GetRerootReferenceFrame(set.Get(), frame.Out()));
      // Two sets that both give no standard compare as equal, since each yields an empty text.
      _standardCompatible = !_target || StandardOf(set.Get()) == StandardOf(_target);
    }
  }
  // OK is brought up to date before Report, whose notice blocks, so the window already shows the
  // right state behind it.
  UpdateOK();
  // A re-rooted schema with frames to pick from is no problem to report: OK just waits for the
  // pick. With no frame listed it can never be placed, so the designer is told even though the
  // schema is usable.
  if (Usable() && (!_rerootNeeded || _datumList->GetLineCount() > 0)) return;
  Report();
}

void KovTPSInstanciateSchemaWindow::OnReferenceFrameSelected(KovCommand*, KovNotification*,
                                                             KovCommandClientData) {
  UpdateOK();
}

// The frame choice is left out on purpose here: it can still change after the schema is chosen,
// and UpdateOK adds it.
bool KovTPSInstanciateSchemaWindow::Usable() const {
  return _descriptions.Size() > 0 && _upToDate && _standardCompatible;
}

void KovTPSInstanciateSchemaWindow::UpdateOK() {
  // Exactly one frame must be selected when re-rooting is needed: none or two leave OK disabled.
  // Otherwise the selection is ignored.
  const bool frameChosen = !_rerootNeeded || (_datumList && _datumList->GetSelectCount() == 1);
  // The state is kept in a member as well as on the button, because GetSelection relies on it to
  // decide whether there is anything to hand out.
  _okEnabled = Usable() && frameChosen;
  SetOKSensitivity(_okEnabled ? KovDlgEnable : KovDlgDisable);
  if (_datumFrame) _datumFrame->SetVisibility(_rerootNeeded ? KovDlgShow : KovDlgHide);
}

void KovTPSInstanciateSchemaWindow::Report() {
  KovUnicodeString text;
  // The messages add up, so a schema that is both outdated and of another standard gets both in
  // one notice.
  if (!_upToDate) text += KovMsgCatalog::BuildMessage(kCatalog, "InstanciateSchemaNoUpToDate");
  if (!_standardCompatible)
    text += KovMsgCatalog::BuildMessage(kCatalog, "InstanciateSchemaNoCompatibleStd");
  if (_rerootNeeded && _datumList && _datumList->GetLineCount() == 0)
    text += KovMsgCatalog::BuildMessage(kCatalog, "InstanciateSchemaNoDRFForReroot");
  if (_descriptions.Size() == 0) {
    // Assigned, not appended: with no description the flags are false too, and their messages
    // about a schema that does not exist must be replaced.
    text = KovMsgCatalog::BuildMessage(kCatalog, "InstanciateSchemaNoSchema");
    if (_catalog) {
      KovBaseUnknown_var named;
      if (FAILED(_catalog->GetCatalogObject(named.Out()))) named = KovBaseUnknown_var();
      KovIAlias_var alias(named.Get());
      if (!KOV_CHECK_PTR_D(alias.Get(), "catalog without name")) return;
      text += alias->GetAlias();
    }
  }
  auto* notice = new KovDlgNotify(this, "InstanciateSchemaReport", kNoticeStyle);
  if (!KOV_CHECK_PTR(notice)) return;
  notice->DisplayBlocked(text, KovMsgCatalog::BuildMessage(kCatalog, "InstanciateSchemaReport"));
  // The notice is requested to go only after the blocking display has returned, so it exists for
  // as long as the designer reads it.
  notice->RequestDelayedDestruction();
}

// Hands out the chosen set and, for a re-rooted schema, the chosen frame, each with a reference
// the caller must release. While OK is disabled no new set or frame is handed out, only the view
// choice.
void KovTPSInstanciateSchemaWindow::GetSelection(KovIPyxSet** schema, KovITPSReferenceFrame** frame,
                                                 bool& useSchemaViews) {
  if (!KOV_CHECK_PTR_D(_datumList, "no DatumList") ||
      !KOV_CHECK_PTR_D(_schemaView, "no SchemaViewRdBtn") || !schema || !frame)
    return;
  useSchemaViews = _schemaView->GetState() == KovDlgCheck;
  *frame = nullptr;
  const int line = _schemaCombo ? _schemaCombo->GetSelect() : -1;
  if (_okEnabled && line >= 0 && line < _descriptions.Size()) {
    PLMICLGDescription_var description(_descriptions[line + 1].Get());
    KovBaseUnknown_var object;
    if (description && SUCCEEDED(description->GetObject(object.Out())) && object) {
      KovIPyxSet_var set(object.Get());
      if (set) {
        *schema = set.Get();
        // The local holder drops its reference at the end of the block, so the caller needs one of
        // its own.
        set->AddRef();
      }
    }
    if (_rerootNeeded && *schema) {
      // The order of the tests below matters: the selected line must be known before it can index
      // _frames, and the item must be fetched before it is converted. The first failure stops the
      // rest.
      int chosen = -1;
      KovVar<IUnknown> item;
      KovITPSReferenceFrame_var typed;
      // Without its frame a re-rooted schema is not instantiated: the set is given back.
      if (!KOV_CHECK_PTR_D(_frames, "no frame list") ||
          !KOV_CHECK_D(_datumList->GetSelect(&chosen, 1) == 1, "not one frame selected") ||
          !KOV_CHECK_D(SUCCEEDED(_frames->GetItem(chosen, item.Out())) && item, "no frame item") ||
          !KOV_CHECK_PTR_D(
              (typed = KovITPSReferenceFrame_var(dynamic_cast<KovBaseUnknown*>(item.Get()))).Get(),
              "frame item is no frame")) {
        ReleaseAndClear(*schema);
        DetachPreview();
        return;
      }
      *frame = typed.Get();
      // As for the set, this reference is the caller's; the local holder releases its own on
      // leaving the block.
      typed->AddRef();
    }
  }
  DetachPreview();
}

// Because the pointer is nulled, this can run at each new choice, after GetSelection and again in
// the destructor, and releases the object once.
void KovTPSInstanciateSchemaWindow::DetachPreview() {
  ReleaseAndClear(_previewed);
}

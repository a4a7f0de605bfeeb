// The import panel: its properties as the style sheet shows and sets them, its focus, its list
// of reroute objects, its preferences and the notifications it sends its father.
#include "KovHoxImportAnnotSetVID.h"

#include "KovCleaner.h"
#include "KovHoxLogObjItem.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovMsgCatalog.h"
#include "KovSYPIntrospectableAdapter.h"
#include "KovTPSCheck.h"

// Keeps the panel's state and passes each change two ways: Announce tells the style sheet that a
// property changed, and Notify sends a notification to the father command. Setters and handlers
// store the new value first, so both listeners read the current state. The rows live in
// _listModel, which exists from construction, while _listView is found only in
// TemplateDataUpdated; selecting a row needs both. Notification objects are made on first use,
// sent again for later events and handed to a delayed deletion by the destructor.
KOV_IMPLEMENT_CLASS(KovHoxImportAnnotSetVID, KovVidCtl)

namespace {
constexpr HRESULT kUnexpected = static_cast<HRESULT>(0x8000FFFF);
constexpr const char* kCatalog = "KovHoxImportAnnotSetVID";
constexpr const char* kRepository = "KovTPSEditor";
constexpr const char* kRerouteOptionPreference = "ImportAnnotationSet_RerouteOption";
constexpr const char* kImportOncePreference = "ImportAnnotationSet_LogRerouteImportOnce";
constexpr int kTooltipType = 3;

// The slot is taken by reference, so the new object lands in the panel's own member and later
// calls return that same one. A caller still has to allow for null.
template <class N>
N* Made(N*& slot) {
  if (!slot) slot = new N();
  KOV_CHECK_PTR(slot);
  return slot;
}
}  // namespace

KovHoxImportAnnotSetVID::KovHoxImportAnnotSetVID() {
  _listModel.Attach(new KovVidMdlStandardList());
  if (!KOV_CHECK_PTR(_listModel.Get())) return;
  _repository = KovSysPreferenceRepository::GetPreferenceRepository(kRepository);
  if (!KOV_CHECK_PTR(_repository)) return;
  // The preferences come before the default text, because DefaultObjectText picks its message by
  // _importOnce.
  ReadPreferences();
  _defaultLogObjName = DefaultObjectText();
}

KovHoxImportAnnotSetVID::~KovHoxImportAnnotSetVID() {
  // A notification may still wait in the host's queue: it goes when the transaction ends.
  for (KovNotification* notification :
       {static_cast<KovNotification*>(_clearNotif), static_cast<KovNotification*>(_focusNotif),
        static_cast<KovNotification*>(_removalNotif),
        static_cast<KovNotification*>(_routeOptionNotif),
        static_cast<KovNotification*>(_selectNotif)})
    if (notification) KovCleaner::DeleteOnTransactionEnd(notification);
  // The pointers are cleared but not deleted here: the notifications are already in the cleaner's
  // hands, and a second deletion would free them twice.
  _clearNotif = nullptr;
  _focusNotif = nullptr;
  _removalNotif = nullptr;
  _routeOptionNotif = nullptr;
  _selectNotif = nullptr;
  _listModel = nullptr;
  _listView = nullptr;
  _repository = nullptr;
}

KOV_WINDOW_RESOURCE_FILE(KovHoxImportAnnotSetVID, KovVidCtl)

KovUnicodeString KovHoxImportAnnotSetVID::DefaultObjectText() const {
  return KovMsgCatalog::BuildMessage(kCatalog, _importOnce
                                                   ? "KovHoxImportAnnotSetVID.WithImportOnce"
                                                   : "KovHoxImportAnnotSetVID.WithoutImportOnce");
}

void KovHoxImportAnnotSetVID::TemplateDataUpdated() {
  // The view belongs to the applied template, so it can be looked up only now. Rows put in the
  // model earlier are not lost, since the model is attached to the view here.
  _listView = dynamic_cast<KovVidCtlListView*>(RetrieveSypNamedObject("LogicalObjectList"));
  if (!KOV_CHECK_PTR_D(_listView, "LogicalObjectList")) return;
  _listView->SetItemTemplate("KovHoxLogObjItem", "KovHoxLogObjItem.sypstyle");
  _listView->SetSourceModel(_listModel.Get());
  _listView->SetTooltipType(kTooltipType);
}

void KovHoxImportAnnotSetVID::Announce(const char* property) {
  // Asked of the panel as of any object, since a host may hand its implementation out apart.
  KovSYPIntrospectableAdapter* adapter = nullptr;
  if (FAILED(QueryInterface(IID_KovSYPIntrospectableAdapter, reinterpret_cast<void**>(&adapter))))
    adapter = nullptr;
  // The value stays changed: only the style sheet does not learn of it.
  if (!KOV_CHECK_PTR_D(adapter, "Bad Introspectable implementation!")) return;
  adapter->DispatchModifyProperty(property);
  // QueryInterface gave a reference along with the adapter, and it is given back once the property
  // has been announced.
  adapter->Release();
}

void KovHoxImportAnnotSetVID::Notify(KovNotification* notification) {
  if (!KOV_CHECK_PTR(notification)) return;
  SendNotification(GetFather(), notification);
}

// ---- properties --------------------------------------------------------------------------------

void KovHoxImportAnnotSetVID::SetRerouteOption(int option) {
  // An unchanged value ends here, so a style sheet that writes back what it was just told causes
  // neither another announcement nor another notification to the command.
  if (option == _rerouteOption) return;
  _rerouteOption = option;
  Announce("RerouteOption");
  Notify(GetChangeRouteOptionNotif());
}

void KovHoxImportAnnotSetVID::SetImportOnce(bool importOnce) {
  if (importOnce == _importOnce) return;
  _importOnce = importOnce;
  // The default text says what an import will do, for as long as no object is listed.
  if (!_isAnyLogObjSelected) {
    _defaultLogObjName = DefaultObjectText();
    Announce("DefaultLogObjName");
  }
  Announce("ImportOnce");
}

void KovHoxImportAnnotSetVID::SetIsAnyLogObjSelected(bool listed) {
  if (listed == _isAnyLogObjSelected) return;
  _isAnyLogObjSelected = listed;
  Announce("IsAnyLogObjSelected");
}

void KovHoxImportAnnotSetVID::SetAnnotSetName(const KovUnicodeString& name) {
  if (!KOV_CHECK_D(!name.IsNull(), "empty set name")) return;
  _annotSetName = name;
  Announce("AnnotSetName");
  // The next field depends on the import kind: with option 0 the focus goes to the symmetry plane
  // (1), with any other value to the object list (2).
  _focus = _rerouteOption != 0 ? FocusObjectList : FocusSymPlaneName;
  Announce("Focus");
  // The command swaps its pick agent for the field that now has the focus, even the same one.
  Notify(GetFocusChangeNotif());
}

void KovHoxImportAnnotSetVID::SetSymPlaneName(const KovUnicodeString& name) {
  // This setter cannot empty the name. ClearSymmetryPlane does that by writing the member
  // directly.
  if (!KOV_CHECK_D(!name.IsNull(), "empty plane name")) return;
  _symPlaneName = name;
  Announce("SymPlaneName");
}

// ---- handlers ----------------------------------------------------------------------------------

void KovHoxImportAnnotSetVID::StoreFocus(int focus) {
  const bool changed = focus != _focus;
  // Stored before the command hears of it, so that it reads the new field whenever it is told.
  _focus = focus;
  // The command is told only of a real move, while the style sheet is told each time. Clicking the
  // field that already has the focus therefore leaves the command's pick agent alone.
  if (changed) Notify(GetFocusChangeNotif());
  Announce("Focus");
}

void KovHoxImportAnnotSetVID::ImportFromEditorActivated(KovSYPEventArgs*) {
  StoreFocus(FocusSetName);
}

void KovHoxImportAnnotSetVID::SymPlaneEditorActivated(KovSYPEventArgs*) {
  StoreFocus(FocusSymPlaneName);
}

void KovHoxImportAnnotSetVID::LogObjListActivated(KovSYPEventArgs*) {
  StoreFocus(FocusObjectList);
}

void KovHoxImportAnnotSetVID::ClearSymmetryPlane(KovSYPEventArgs*) {
  _symPlaneName = KovUnicodeString();
  Announce("SymPlaneName");
  Notify(GetClearSymPlaneNotif());
}

void KovHoxImportAnnotSetVID::CB_EltObjListSelectionChange(KovSYPEventArgs* args) {
  auto* changed = dynamic_cast<KovVidMdlSelectionChangedEventArgs*>(args);
  if (!KOV_CHECK_PTR(changed)) return;
  // Only a single selected row names one object to the command; an empty or multiple selection
  // sends nothing.
  if (changed->GetSelectedRowCount() != 1 || !KOV_CHECK_PTR(_listModel.Get())) return;
  auto* item =
      dynamic_cast<KovHoxLogObjItem*>(_listModel->GetRowElement(changed->GetSelectedRow(0)));
  KovHoxLogObjSelectNotif* notification = GetLogObjSelectNotif();
  if (!KOV_CHECK_PTR(item) || !KOV_CHECK_PTR(notification)) return;
  KovPathElement* path = item->GetPathElement();
  // The notification clones the path, so the reference that GetPathElement added for this method
  // can be released straight away.
  notification->SetPathElement(path);
  kovlib::ReleaseAndClear(path);
  Notify(notification);
}

void KovHoxImportAnnotSetVID::OnRemoveLogObj(KovBaseUnknown*, KovSYPEventArgs* args) {
  if (!KOV_CHECK_PTR(args) || !KOV_CHECK_PTR(args->GetOrigin())) return;
  if (!KOV_CHECK_PTR(_listModel.Get())) return;
  int row = -1;
  // The event's origin is the row itself, as RemoveClicked sets it. The search stops at the first
  // match, and an origin that is not in the list leaves row at -1, which ends the handler quietly.
  for (int i = 0; i < _listModel->GetRowCount() && row < 0; ++i)
    if (KovComCmp(_listModel->GetRowElement(i), args->GetOrigin())) row = i;
  if (row < 0) return;
  auto* item = dynamic_cast<KovHoxLogObjItem*>(_listModel->GetRowElement(row));
  KovHoxLogObjRemovalNotif* notification = GetLogObjRemovalNotif();
  if (!KOV_CHECK_PTR(item) || !KOV_CHECK_PTR(notification)) return;
  KovPathElement* path = item->GetPathElement();
  // The path is copied into the notification before the row is removed, because the row may be
  // destroyed with its path once the list lets go of it.
  notification->SetPathElement(path);
  kovlib::ReleaseAndClear(path);
  args->Consume();
  const HRESULT removed = _listModel->RemoveList(row);
  // The flag is updated before the command is notified, so the command sees the panel's final
  // state. If the removal failed, the command hears nothing and keeps its object.
  if (_listModel->GetRowCount() == 0) SetIsAnyLogObjSelected(false);
  if (SUCCEEDED(removed)) Notify(notification);
}

// ---- the list
// -------------------------------------------------------------------------------------

HRESULT KovHoxImportAnnotSetVID::FillLogicalObjectList(KovSO* objects) {
  if (!KOV_CHECK_PTR(objects)) return kUnexpected;
  // The new rows are gathered apart and the model is reset only afterwards. A member that is not a
  // path is skipped, so the list can be shorter than the set it was given.
  KovListValKovBaseUnknown_var items;
  objects->InitElementList();
  while (KovBaseUnknown* member = objects->NextElement()) {
    auto* path = dynamic_cast<KovPathElement*>(member);
    if (!KOV_CHECK_PTR(path)) continue;
    auto* item = new KovHoxLogObjItem(path);
    if (!KOV_CHECK_PTR(item)) continue;
    KovSYPEventHandler* handler =
        KovCreateClassEventHandler(this, &KovHoxImportAnnotSetVID::OnRemoveLogObj);
    if (KOV_CHECK_PTR(handler)) {
      item->AddHandler(KovHoxLogObjItem::GetRemoveEvent(), handler);
      handler->Release();
    }
    items.Append(KovBaseUnknown_var(item));
    // The list holds the row from here on, so the reference from its creation is given back, as
    // was done for the handler above.
    item->Release();
  }
  if (items.Size() > 0) SetIsAnyLogObjSelected(true);
  if (!KOV_CHECK_PTR(_listModel.Get())) return kUnexpected;
  _listModel->Reset();
  _listModel->AppendList(items);
  return 0;
}

void KovHoxImportAnnotSetVID::SelectLogicalObject(KovPathElement* path) {
  KovVidMdlSelectionModel* selection = _listView ? _listView->GetSelectionModel() : nullptr;
  if (!KOV_CHECK_PTR(selection)) return;
  // The old selection goes first, so a path that matches no row leaves nothing selected.
  selection->Clear();
  if (!path || !KOV_CHECK_PTR(_listModel.Get())) return;
  for (int row = 0; row < _listModel->GetRowCount(); ++row) {
    auto* item = dynamic_cast<KovHoxLogObjItem*>(_listModel->GetRowElement(row));
    if (!KOV_CHECK_PTR(item)) continue;
    KovPathElement* listed = item->GetPathElement();
    // Rows hold clones, so the paths are compared by content; comparing pointers would never find
    // a match.
    const bool same = listed && listed->IsSamePath(*path);
    kovlib::ReleaseAndClear(listed);
    if (!same) continue;
    selection->Select(row, 0);
    return;
  }
}

// ---- preferences -------------------------------------------------------------------------------

HRESULT KovHoxImportAnnotSetVID::ReadPreferences() {
  if (!KOV_CHECK_PTR(_repository)) return kUnexpected;
  _repository->ReadPreference(kRerouteOptionPreference, &_rerouteOption);
  // Import-once starts as 1, so it stays on when the read leaves the variable untouched. By the
  // cast below, a stored 256 reads as off, since its low byte is 0, and 257 as on.
  int importOnce = 1;
  _repository->ReadPreference(kImportOncePreference, &importOnce);
  // The flag is one byte of the stored integer.
  _importOnce = static_cast<unsigned char>(importOnce) != 0;
  return 0;
}

HRESULT KovHoxImportAnnotSetVID::WritePreferences() {
  if (!KOV_CHECK_PTR(_repository)) return kUnexpected;
  const int importOnce = _importOnce ? 1 : 0;
  // The three steps form a chain: the first failure skips the rest, so the repository is not saved
  // after a failed write, and that failure's code is returned.
  HRESULT hr = _repository->WritePreference(kRerouteOptionPreference, &_rerouteOption);
  if (SUCCEEDED(hr)) hr = _repository->WritePreference(kImportOncePreference, &importOnce);
  if (SUCCEEDED(hr)) hr = _repository->SaveRepository();
  // A preference that was not kept is a failure the command must see, not a success.
  return SUCCEEDED(hr) ? 0 : hr;
}

// ---- notifications -----------------------------------------------------------------------------

KovHoxClearSymPlanelNotif* KovHoxImportAnnotSetVID::GetClearSymPlaneNotif() {
  return Made(_clearNotif);
}
KovHoxFocusChangeNotif* KovHoxImportAnnotSetVID::GetFocusChangeNotif() {
  return Made(_focusNotif);
}
KovHoxLogObjRemovalNotif* KovHoxImportAnnotSetVID::GetLogObjRemovalNotif() {
  return Made(_removalNotif);
}
KovHoxChangeRouteOptionNotif* KovHoxImportAnnotSetVID::GetChangeRouteOptionNotif() {
  return Made(_routeOptionNotif);
}
KovHoxLogObjSelectNotif* KovHoxImportAnnotSetVID::GetLogObjSelectNotif() {
  return Made(_selectNotif);
}

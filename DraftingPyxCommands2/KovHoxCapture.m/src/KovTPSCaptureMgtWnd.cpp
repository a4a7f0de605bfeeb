// The capture management window. Objects are compared by identity through hash tables of the
// selection, so that the tests, the partition and the application grow with the sizes of the
// lists, not with their products. The widget rows mirror the lists: row i of "AvailableList"
// shows item i of the left list, row i of "DisplayingList" item i of the right one.
#include "KovTPSCaptureMgtWnd.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "KovDlgFrame.h"
#include "KovDlgLabel.h"
#include "KovDlgMultiList.h"
#include "KovDlgPushButton.h"
#include "KovHoxLists.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIPrtPart.h"
#include "KovIPyxCaptureContainer.h"
#include "KovIPyxFireUpdateFromCapture.h"
#include "KovIPyxGeometryServices.h"
#include "KovITPS.h"
#include "KovITPSCapture.h"
#include "KovITPSEditorUIPyxSettingAtt.h"
#include "KovITPSLinkedAnnotations.h"
#include "KovITPSSet.h"
#include "KovITPSSetManager.h"
#include "KovITPSView.h"
#include "KovInstantiateComponent.h"
#include "KovMsgCatalog.h"
#include "KovTPSCheck.h"

// Works out which captures can show the selection, splits them into a left and a right list, lets
// the designer move captures between the two and writes the outcome back to the captures. The
// calls have an order: Build makes the widgets, SetSelection and SetCaptures bring the data,
// ComputeLists filters, partitions and fills the rows, and Apply comes last. Moves change only the
// two lists, so no capture is edited before Apply. The four kinds of selected object go through
// the same templates, which count matches in tables keyed by object identity.
KOV_IMPLEMENT_CLASS(KovTPSCaptureMgtWnd, KovDlgDialog)

namespace {

constexpr KovDlgStyle kWindowStyle = 0x1440c01;
constexpr KovDlgStyle kFrameStyle = 0xc0001;
constexpr KovDlgStyle kButtonStyle = 0x80000;
constexpr KovDlgStyle kListStyle = 0x40000;
constexpr int kCellFlags = 30;
constexpr int kButtonFlags = 126;
// The values are indexes into the tables and counts built in CountInPart and Partition, and the
// loop in Apply runs over them. Those initializers must keep this order, and kKinds must stay the
// number of kinds.
enum Kind { kAnnotations = 0, kViews = 1, kGeometries = 2, kCaptures = 3, kKinds = 4 };

// The identity of an item, whatever interface the list hands it out as.
const KovBaseUnknown* IdentityOf(const KovBaseUnknown* item) {
  return item ? item->IdentityObject() : nullptr;
}
// Items of an IUnknown list need a cast before their identity can be asked; an item that fails it
// gets a null identity and so matches nothing.
const KovBaseUnknown* IdentityOf(IUnknown* item) {
  return IdentityOf(dynamic_cast<const KovBaseUnknown*>(item));
}

// How many times each object appears in a list.
using Multiplicity = std::unordered_map<const KovBaseUnknown*, int>;
// Duplicates are counted, not merged: a list A, A, B gives 2 for A and 1 for B. Items without
// identity are left out, so null is never a key and a later lookup of null finds nothing.
template <class List>
Multiplicity MultiplicityOf(List* list) {
  Multiplicity counts;
  for (auto item : kovlib::Items(list))
    if (const KovBaseUnknown* identity = IdentityOf(item.Get())) ++counts[identity];
  return counts;
}
// The pairs (object of `list`, selected object) that are the same object.
template <class List>
int SamePairs(List* list, const Multiplicity& selected) {
  // Each list item adds the number of times it was selected. With A selected twice, a list A, B
  // gives 2, which equals the size of the selection A, A, so duplicates in the selection do not
  // spoil the comparison with the wanted count.
  int pairs = 0;
  if (selected.empty()) return 0;
  for (auto item : kovlib::Items(list))
    if (auto it = selected.find(IdentityOf(item.Get())); it != selected.end()) pairs += it->second;
  return pairs;
}
template <class List>
int CountOf(List* list) {
  return kovlib::Items(list).size();
}

// A list of a kind as the capture shows it, and given back.
template <class List>
struct KindAccess;
// Each specialization ties a list type to the capture's getter and setter and to the copy function
// for that type. ApplyToCapture is written once on top of them; a further list type would need its
// own specialization.
template <>
struct KindAccess<KovITPSList> {
  static HRESULT Get(KovIPyxCapture* c, KovITPSList** l) { return c->GetAnnotations(l); }
  static HRESULT Set(KovIPyxCapture* c, KovITPSList* l) { return c->SetAnnotations(l); }
  static HRESULT Copy(KovITPSList* from, KovITPSList** l) { return KovCreateKovITPSList(from, l); }
};
template <>
struct KindAccess<KovITPSViewList> {
  static HRESULT Get(KovIPyxCapture* c, KovITPSViewList** l) { return c->GetViews(l); }
  static HRESULT Set(KovIPyxCapture* c, KovITPSViewList* l) { return c->SetViews(l); }
  static HRESULT Copy(KovITPSViewList* from, KovITPSViewList** l) {
    return KovCreateKovITPSViewList(from, l);
  }
};
template <>
struct KindAccess<KovIUnknownList> {
  static HRESULT Get(KovIPyxCapture* c, KovIUnknownList** l) { return c->GetGeometries(l); }
  static HRESULT Set(KovIPyxCapture* c, KovIUnknownList* l) { return c->SetGeometries(l); }
  static HRESULT Copy(KovIUnknownList* from, KovIUnknownList** l) {
    return KovCreateKovIUnknownList(from, l);
  }
};
template <>
struct KindAccess<KovITPSCaptureList> {
  static HRESULT Get(KovIPyxCapture* c, KovITPSCaptureList** l) { return c->GetCaptures(l); }
  static HRESULT Set(KovIPyxCapture* c, KovITPSCaptureList* l) { return c->SetCaptures(l); }
  static HRESULT Copy(KovITPSCaptureList* from, KovITPSCaptureList** l) {
    return KovCreateKovITPSCaptureList(from, l);
  }
};

// The linked annotations of an annotation that are not in the capture's list yet, appended
// before it (they go with it; already shown, they stay where they are).
void AppendLinked(KovITPS* annotation, KovITPSList* list, Multiplicity& present) {
  KovITPSLinkedAnnotations_var links(annotation);
  if (!links) return;
  KovVar<KovITPSList> linked;
  if (FAILED(links->GetLinkedAnnotations(linked.Out())) || !linked) return;
  for (KovVar<KovITPS> item : kovlib::Items(linked)) {
    const KovBaseUnknown* identity = IdentityOf(item.Get());
    // An object added by this loop is entered in the table too, so one that appears twice among
    // the linked annotations goes in once.
    if (!identity || present.count(identity)) continue;
    int count = 0;
    list->GetCount(&count);
    if (SUCCEEDED(list->Add(count, item))) ++present[identity];
  }
}

// One kind on one capture. Remove mode takes out each selected object the capture shows; add
// mode gives it each one it does not show yet (an annotation after its linked annotations), or,
// when it shows nothing of the kind, a copy of the selection. What is already as asked is no
// failure; only a list the capture cannot read or take back is.
template <class List>
HRESULT ApplyToCapture(KovIPyxCapture* capture, List* selected, bool add, bool annotations,
                       bool& changed) {
  changed = false;
  using Access = KindAccess<List>;
  KovVar<List> shown;
  // A capture that cannot give its list counts as a failure only if something of this kind is
  // selected; otherwise there was nothing to apply to it.
  if (FAILED(Access::Get(capture, shown.Out())) || !shown) return CountOf(selected) ? E_FAIL : S_OK;
  if (CountOf(selected) == 0) return S_OK;
  if (CountOf(shown.Get()) == 0) {
    if (!add) return S_OK;
    // A copy: the capture never shares the window's list, nor another capture's.
    KovVar<List> copy;
    if (FAILED(Access::Copy(selected, copy.Out())) || !copy) return E_FAIL;
    if (FAILED(Access::Set(capture, copy))) return E_FAIL;
    changed = true;
    return S_OK;
  }
  // The table follows each edit of the list, so the list is not searched again for each object.
  // With A and B selected and B, C shown, remove mode leaves C; add mode gives B, C, A when A
  // brings no linked annotations.
  Multiplicity present = MultiplicityOf(shown.Get());
  bool edited = false;
  for (auto object : kovlib::Items(selected)) {
    const KovBaseUnknown* identity = IdentityOf(object.Get());
    if (!identity) continue;
    auto it = present.find(identity);
    const bool there = it != present.end() && it->second > 0;
    if (!add) {
      if (!there) continue;
      if (FAILED(shown->Remove(object))) return E_FAIL;
      // Lowering the count keeps a repeated selection from removing too much: with A selected
      // twice and shown once, the second pass finds 0 and goes on.
      --it->second;
      edited = true;
    } else {
      if (there) continue;
      // The compile-time test is needed because AppendLinked takes an annotation list; for the
      // other list types the call would not compile.
      if constexpr (std::is_same_v<List, KovITPSList>)
        if (annotations) AppendLinked(object, shown, present);
      // The count is read after the linked annotations were appended, so the object lands behind
      // them.
      int count = 0;
      shown->GetCount(&count);
      if (FAILED(shown->Add(count, object))) return E_FAIL;
      ++present[identity];
      edited = true;
    }
  }
  // Without an edit the list is not set again and `changed` stays false, which spares the capture
  // an update in Apply.
  if (!edited) return S_OK;
  if (FAILED(Access::Set(capture, shown))) return E_FAIL;
  changed = true;
  return S_OK;
}

template <class T>
void ReleaseAndClear(T*& p) {
  if (p) p->Release();
  p = nullptr;
}
// The new value gets its reference before the old one is released. If both are the same list, the
// other order could destroy it in between.
template <class T>
void Hold(T*& field, T* value) {
  if (value) value->AddRef();
  ReleaseAndClear(field);
  field = value;
}

// The part of a capture, through its container.
KovVar<KovIPrtPart> PartOf(KovIPyxCapture* capture) {
  // Any step that fails gives a null part. CanManage then has no key to store its count under, and
  // GetRowTexts reports the row as unreadable.
  KovVar<KovIPyxCaptureContainer> container;
  if (!capture || FAILED(capture->GetContainer(container.Out())) || !container) return nullptr;
  KovVar<KovIPrtPart> part;
  if (FAILED(container->GetPart(part.Out()))) return nullptr;
  return part;
}

}  // namespace

// The lists start out empty so that Partition and the moves can append to them. The methods that
// use them test for null first, so a failed creation shows up there and not here.
KovTPSCaptureMgtWnd::KovTPSCaptureMgtWnd(KovDialog* parent)
    : KovDlgDialog(parent, "KovTPSConnectionMgtWnd", kWindowStyle) {
  KovCreateKovIPyxCaptureList(nullptr, &_availableCaptures);
  KovCreateKovIPyxCaptureList(nullptr, &_displayingCaptures);
  KovCreateKovITPSList(nullptr, &_selectedAnnotations);
  KovCreateKovITPSViewList(nullptr, &_selectedViews);
  KovCreateKovITPSCaptureList(nullptr, &_selectedCaptures);
  KovCreateKovIUnknownList(nullptr, &_selectedGeometries);
  KovPyxInstantiateComponent(KovPyxComponent_GeometryServices, IID_KovIPyxGeometryServices,
                             reinterpret_cast<void**>(&_geometryServices));
}

KovTPSCaptureMgtWnd::~KovTPSCaptureMgtWnd() {
  // The widgets belong to the dialog.
  _availableList = nullptr;
  _displayingList = nullptr;
  ReleaseAndClear(_documentCaptures);
  ReleaseAndClear(_availableCaptures);
  ReleaseAndClear(_displayingCaptures);
  ReleaseAndClear(_selectedAnnotations);
  ReleaseAndClear(_selectedViews);
  ReleaseAndClear(_selectedCaptures);
  ReleaseAndClear(_selectedGeometries);
  ReleaseAndClear(_geometryServices);
}

KOV_WINDOW_RESOURCE_FILE(KovTPSCaptureMgtWnd, KovDlgDialog)

void KovTPSCaptureMgtWnd::Build() {
  // The three frames fill columns 0, 1 and 2 of the dialog's single row. The widgets below are
  // placed in the grid of their own frame, which is why the same positions come back in several
  // frames.
  auto* left = new KovDlgFrame(this, "LeftFrame", kFrameStyle);
  auto* middle = new KovDlgFrame(this, "MiddleFrame", kFrameStyle);
  auto* right = new KovDlgFrame(this, "RightFrame", kFrameStyle);
  if (!KOV_CHECK_PTR(left) || !KOV_CHECK_PTR(middle) || !KOV_CHECK_PTR(right)) return;
  left->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  middle->SetGridConstraints(0, 1, 1, 1, kCellFlags);
  right->SetGridConstraints(0, 2, 1, 1, kCellFlags);

  if (auto* label = new KovDlgLabel(middle, "MidTopLabel", 0); KOV_CHECK_PTR(label))
    label->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  auto* add = new KovDlgPushButton(middle, "pAddPb", kButtonStyle);
  auto* remove = new KovDlgPushButton(middle, "pRemPb", kButtonStyle);
  if (!KOV_CHECK_PTR(add) || !KOV_CHECK_PTR(remove)) return;
  add->SetGridConstraints(1, 0, 1, 1, kButtonFlags);
  add->SetTitle("   --->   ");
  add->SetIconName("I_ToRight");
  // The buttons only start a move; the callbacks choose the direction, and the captures to move
  // come from the rows selected in the source list.
  AddAnalyseNotificationCB(add, add->GetPushBActivateNotification()->IsA(),
                           &KovTPSCaptureMgtWnd::MoveToDisplaying);
  remove->SetGridConstraints(2, 0, 1, 1, kButtonFlags);
  remove->SetTitle("   <---   ");
  remove->SetIconName("I_ToLeft");
  AddAnalyseNotificationCB(remove, remove->GetPushBActivateNotification()->IsA(),
                           &KovTPSCaptureMgtWnd::MoveToAvailable);
  if (auto* label = new KovDlgLabel(middle, "MidBotLabel", 0); KOV_CHECK_PTR(label))
    label->SetGridConstraints(3, 0, 1, 1, kCellFlags);

  if (auto* label = new KovDlgLabel(left, "LeftLabel", 0); KOV_CHECK_PTR(label))
    label->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _availableList = new KovDlgMultiList(left, "AvailableList", kListStyle);
  if (auto* label = new KovDlgLabel(right, "RightLabel", 0); KOV_CHECK_PTR(label))
    label->SetGridConstraints(0, 0, 1, 1, kCellFlags);
  _displayingList = new KovDlgMultiList(right, "DisplayingList", kListStyle);
  if (!KOV_CHECK_PTR(_availableList) || !KOV_CHECK_PTR(_displayingList)) return;

  // The column titles are read once, for both lists.
  static const KovUnicodeString titles[] = {
      KovMsgCatalog::BuildMessage("KovTPSCaptureMgtWnd", "CaptureName", {}, "Capture Name"),
      KovMsgCatalog::BuildMessage("KovTPSCaptureMgtWnd", "PartName", {}, "Part Name")};
  // Both lists get the same layout, capture name in column 0 and part name in column 1, which are
  // the columns Refresh writes to.
  for (KovDlgMultiList* list : {_availableList, _displayingList}) {
    list->SetGridConstraints(1, 0, 1, 1, kCellFlags);
    list->SetVisibleColumnCount(2);
    list->SetColumnTextWidth(0, 8);
    list->SetColumnTextWidth(1, 10);
    list->SetColumnTitles(2, titles);
  }
}

HRESULT KovTPSCaptureMgtWnd::SetSelection(KovITPSList* annotations, KovITPSViewList* views,
                                          KovITPSCaptureList* captures,
                                          KovIUnknownList* geometries) {
  // One null argument refuses the whole call before anything is replaced, so the four lists always
  // come from the same selection.
  if (!annotations || !views || !captures || !geometries) return E_FAIL;
  Hold(_selectedAnnotations, annotations);
  Hold(_selectedViews, views);
  Hold(_selectedCaptures, captures);
  Hold(_selectedGeometries, geometries);
  // The cached counts were made against the previous selection; kept, they would let CanManage
  // judge the new one by old matches.
  _partCounts.clear();
  return S_OK;
}

bool KovTPSCaptureMgtWnd::CaptureListNormalized() {
  KovITPSEditorUIPyxSettingAtt* settings = nullptr;
  if (FAILED(KovInstantiateComponent("KovTPSEditorUIPyxSettingCtrl",
                                     IID_KovITPSEditorUIPyxSettingAtt,
                                     reinterpret_cast<void**>(&settings))) ||
      !settings)
    return false;
  unsigned char normalized = 0;
  const bool read = SUCCEEDED(settings->GetCaptureListNormalized(normalized));
  settings->Release();
  // A setting that cannot be read counts as off, and the captures then keep the order they came
  // in.
  return read && normalized;
}

HRESULT KovTPSCaptureMgtWnd::SetCaptures(KovIPyxCaptureList* captures) {
  if (!captures) return E_FAIL;
  ReleaseAndClear(_documentCaptures);
  _documentCaptures = captures;
  _documentCaptures->AddRef();
  // Sorting replaces the held list with a new one, so the caller's list keeps its order. Without
  // sorting the window holds the caller's own list, and FilterManageable removes captures from
  // that one.
  if (CaptureListNormalized()) SortByName(_documentCaptures);
  return S_OK;
}

HRESULT KovTPSCaptureMgtWnd::ComputeLists() {
  // The rows are refreshed even when the filter fails, and the result returned is the filter's,
  // not that of the refresh.
  const HRESULT status = FilterManageable();
  Refresh();
  return status;
}

HRESULT KovTPSCaptureMgtWnd::FilterManageable() {
  if (!_documentCaptures || CountOf(_documentCaptures) == 0) return E_FAIL;
  // The loop runs from the end because a removal shifts the items behind it: taking out item 2 of
  // four moves item 3 to place 2, but that one was already tested.
  for (int i = CountOf(_documentCaptures) - 1; i >= 0; --i) {
    KovVar<KovIPyxCapture> capture = kovlib::Items(_documentCaptures).Item(i);
    bool manageable = true;
    // A capture whose test fails stays.
    if (SUCCEEDED(CanManage(capture, manageable)) && !manageable)
      _documentCaptures->Remove(capture);
  }
  // The list may have been emptied by the loop; the caller then learns that nothing can be managed
  // instead of getting two empty lists.
  if (CountOf(_documentCaptures) == 0) return E_FAIL;
  return Partition();
}

HRESULT KovTPSCaptureMgtWnd::CanManage(KovIPyxCapture* capture, bool& manageable) {
  manageable = false;
  if (!_selectedAnnotations || !_selectedViews || !_selectedGeometries || !_selectedCaptures ||
      !_geometryServices || !capture)
    return E_FAIL;
  KovVar<KovIPrtPart> part = PartOf(capture);
  // A capture whose part cannot be found has no key, so its count is worked out each time and not
  // stored.
  const KovBaseUnknown* identity = IdentityOf(part.Get());
  // The captures of one part share its sets: they are compared with the selection once.
  auto cached = identity ? _partCounts.find(identity) : _partCounts.end();
  PartCount count = cached != _partCounts.end() ? cached->second : CountInPart(part);
  if (identity && cached == _partCounts.end()) _partCounts.emplace(identity, count);
  // The kinds are added up: two annotations and one view make 3, so a part with only two of them
  // is refused. The found count may be higher than the wanted one, as an object that lies in two
  // sets is counted in both, hence the comparison with >=.
  const int wanted = CountOf(_selectedAnnotations) + CountOf(_selectedViews) +
                     CountOf(_selectedGeometries) + CountOf(_selectedCaptures);
  // Nothing compared is no proof that the selection lies in this part: not manageable.
  manageable = count.compared && count.found >= wanted;
  return S_OK;
}

KovTPSCaptureMgtWnd::PartCount KovTPSCaptureMgtWnd::CountInPart(KovIPrtPart* part) {
  PartCount count;
  // The tables are built once, before the loop over the sets, and serve for each set of the part.
  const Multiplicity selected[kKinds] = {
      MultiplicityOf(_selectedAnnotations), MultiplicityOf(_selectedViews),
      MultiplicityOf(_selectedGeometries), MultiplicityOf(_selectedCaptures)};
  KovVar<KovITPSSetManager> manager(part);
  KovVar<KovIUnknownList> sets;
  if (!manager || FAILED(manager->GetSets(sets.Out(), 1, 0, 0, 0)) || !sets) return count;
  for (KovVar<IUnknown> item : kovlib::Items(sets)) {
    KovITPSSet_var set(dynamic_cast<KovBaseUnknown*>(item.Get()));
    if (!set) continue;
    // One generic lambda takes the four list types. `compared` needs items on both sides, and it
    // matters for an empty selection: 0 found against 0 wanted would pass the count test, but
    // nothing was compared, so the capture is refused.
    auto add = [&](auto list, const Multiplicity& chosen) {
      if (!list) return;
      if (CountOf(list.Get()) > 0 && !chosen.empty()) count.compared = true;
      count.found += SamePairs(list.Get(), chosen);
    };
    KovVar<KovITPSList> annotations;
    // A kind the set cannot give adds nothing to the count; the other kinds are still compared.
    if (SUCCEEDED(set->GetComponents(annotations.Out()))) add(annotations, selected[0]);
    KovVar<KovITPSViewList> views;
    if (SUCCEEDED(set->GetViews(views.Out()))) add(views, selected[1]);
    KovVar<KovIUnknownList> geometries;
    if (SUCCEEDED(set->GetGeometries(geometries.Out()))) add(geometries, selected[2]);
    KovVar<KovITPSCaptureList> captures;
    if (SUCCEEDED(set->GetCaptures(captures.Out()))) add(captures, selected[3]);
  }
  return count;
}

HRESULT KovTPSCaptureMgtWnd::Partition() {
  // Captures are appended to the two lists, which are expected to be empty on entry, as the
  // constructor makes them.
  if (!_documentCaptures || !_availableCaptures || !_displayingCaptures) return E_FAIL;
  const Multiplicity selected[kKinds] = {
      MultiplicityOf(_selectedAnnotations), MultiplicityOf(_selectedViews),
      MultiplicityOf(_selectedGeometries), MultiplicityOf(_selectedCaptures)};
  const int wanted[kKinds] = {CountOf(_selectedAnnotations), CountOf(_selectedViews),
                              CountOf(_selectedGeometries), CountOf(_selectedCaptures)};
  bool all = true;
  for (KovVar<KovIPyxCapture> capture : kovlib::Items(_documentCaptures)) {
    // A null item makes the result a failure but does not stop the loop, so the remaining captures
    // still get their side.
    if (!capture) {
      all = false;
      continue;
    }
    int counts[kKinds] = {0, 0, 0, 0};
    KovVar<KovITPSList> annotations;
    if (SUCCEEDED(capture->GetAnnotations(annotations.Out())))
      counts[0] = SamePairs(annotations.Get(), selected[0]);
    KovVar<KovITPSViewList> views;
    if (SUCCEEDED(capture->GetViews(views.Out()))) counts[1] = SamePairs(views.Get(), selected[1]);
    KovVar<KovIUnknownList> geometries;
    if (SUCCEEDED(capture->GetGeometries(geometries.Out())))
      counts[2] = SamePairs(geometries.Get(), selected[2]);
    KovVar<KovITPSCaptureList> captures;
    if (SUCCEEDED(capture->GetCaptures(captures.Out())))
      counts[3] = SamePairs(captures.Get(), selected[3]);
    // With two annotations and one view selected, a capture with counts 2, 1, 0, 0 goes right, and
    // one with 1, 1, 0, 0 goes left. The second flag sends captures left when nothing is selected,
    // where all counts would equal the wanted zeros.
    bool showsAll = false, complete = true;
    for (int k = 0; k < kKinds; ++k) {
      complete = complete && counts[k] == wanted[k];
      showsAll = showsAll || counts[k] != 0;
    }
    KovIPyxCaptureList* target = complete && showsAll ? _displayingCaptures : _availableCaptures;
    // Appending keeps the order of the document list in both halves, so a list sorted by name
    // gives two sorted lists.
    if (FAILED(target->Add(CountOf(target), capture))) all = false;
  }
  return all ? S_OK : E_FAIL;
}

HRESULT KovTPSCaptureMgtWnd::GetRowTexts(KovIPyxCapture* capture, KovUnicodeString& captureName,
                                         KovUnicodeString& partName) {
  KovIAlias_var alias(capture);
  if (!alias) return E_FAIL;
  captureName = alias->GetAlias();
  // The capture name is already written if the part name fails; Refresh uses the texts only when
  // both were read.
  KovIAlias_var partAlias(PartOf(capture).Get());
  if (!partAlias) return E_FAIL;
  partName = partAlias->GetAlias();
  return S_OK;
}

HRESULT KovTPSCaptureMgtWnd::Refresh() {
  if (!_availableList || !_displayingList || !_documentCaptures || !_availableCaptures ||
      !_displayingCaptures)
    return E_FAIL;
  // Only rows with both names are counted. With five captures of which one has no readable part
  // name, five rows appear but the count is 4, and the result is E_FAIL.
  int filled = 0;
  auto fill = [&](KovDlgMultiList* widget, KovIPyxCaptureList* captures) {
    // The rows are rebuilt from nothing on each call, which also drops the selection; no row
    // number from before a refresh may be used after it.
    widget->ClearSelect();
    widget->ClearLine();
    int row = 0;
    for (KovVar<KovIPyxCapture> capture : kovlib::Items(captures)) {
      KovUnicodeString name, part;
      // A capture whose names cannot be read keeps its row, without texts.
      if (SUCCEEDED(GetRowTexts(capture, name, part))) {
        widget->SetColumnItem(0, name, row, KovDlgDataAdd);
        widget->SetColumnItem(1, part, row, KovDlgDataAdd);
        ++filled;
      } else {
        widget->SetColumnItem(0, KovUnicodeString(), row, KovDlgDataAdd);
        widget->SetColumnItem(1, KovUnicodeString(), row, KovDlgDataAdd);
      }
      // The row moves on for captures without texts too. MoveCaptures uses row numbers as list
      // indexes, and a skipped row would make it move the wrong capture.
      ++row;
    }
  };
  fill(_displayingList, _displayingCaptures);
  fill(_availableList, _availableCaptures);
  return filled == CountOf(_documentCaptures) ? S_OK : E_FAIL;
}

void KovTPSCaptureMgtWnd::MoveCaptures(KovDlgMultiList* source, KovDlgMultiList* destination,
                                       int direction) {
  // Direction 0 goes from left to right, any other value from right to left. It must agree with
  // the widgets passed in, since the row numbers of `source` are used as indexes into `from`.
  KovIPyxCaptureList* from = direction == 0 ? _availableCaptures : _displayingCaptures;
  KovIPyxCaptureList* to = direction == 0 ? _displayingCaptures : _availableCaptures;
  if (!source || !destination || !from || !to) return;
  destination->ClearSelect();
  const int selectedCount = source->GetSelectCount();
  if (selectedCount > 0) {
    std::vector<int> lines(static_cast<std::size_t>(selectedCount));
    const int got = source->GetSelect(lines.data(), selectedCount);
    // GetSelect may give fewer lines than asked for, or a negative number; the array is cut to
    // what it really filled.
    lines.resize(static_cast<std::size_t>(std::max(got, 0)));
    // From the last line up, so that the lines still to move keep their numbers.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
      KovVar<KovIPyxCapture> capture = kovlib::Items(from).Item(*it);
      // A capture that could not be taken out is not added on the other side, so a failed removal
      // does not put it in both lists.
      if (!capture || FAILED(from->Remove(capture))) continue;
      to->Add(CountOf(to), capture);
    }
    // The right list keeps the order of the moves; the left one is kept by name when asked.
    if (direction == 1 && CaptureListNormalized()) SortByName(_availableCaptures);
  }
  // The rows of both lists are written anew, so that they match the lists again after the move.
  Refresh();
}

void KovTPSCaptureMgtWnd::MoveToDisplaying(KovCommand*, KovNotification*, KovCommandClientData) {
  MoveCaptures(_availableList, _displayingList, 0);
}

void KovTPSCaptureMgtWnd::MoveToAvailable(KovCommand*, KovNotification*, KovCommandClientData) {
  MoveCaptures(_displayingList, _availableList, 1);
}

HRESULT KovTPSCaptureMgtWnd::SortByName(KovIPyxCaptureList*& captures) {
  if (!captures) return E_FAIL;
  std::vector<KovVar<KovIPyxCapture>> items;
  std::vector<KovUnicodeString> names;
  for (KovVar<KovIPyxCapture> capture : kovlib::Items(captures)) {
    KovUnicodeString name;
    // A capture without name sorts as the empty name: the names stay aligned with the captures.
    if (KovIAlias_var alias{capture.Get()}) name = alias->GetAlias();
    // The lower-case copy serves for the comparison alone, so case does not affect the order and
    // the names shown are not changed.
    name.ToLower();
    items.push_back(capture);
    names.push_back(name);
  }
  // Indexes are sorted, not captures, so names and captures stay paired. The names b, A, a give
  // the order 1, 2, 0: the stable sort leaves A before a because they are equal in lower case.
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return names[a].Compare(names[b]) < 0; });
  KovIPyxCaptureList* sorted = nullptr;
  // If the new list cannot be made, the function returns with the old one still in place and
  // unchanged.
  if (FAILED(KovCreateKovIPyxCaptureList(nullptr, &sorted)) || !sorted) return E_FAIL;
  for (std::size_t i : order) sorted->Add(CountOf(sorted), items[i]);
  // The parameter is a reference to the window's own field. The old list's reference is given up
  // here and the field takes over the one on the new list.
  captures->Release();
  captures = sorted;
  return S_OK;
}

// Annotations alone pass true for the linked objects, so adding one brings its linked annotations
// along. Any kind not named in the switch is treated as captures.
HRESULT KovTPSCaptureMgtWnd::ApplyKind(KovIPyxCapture* capture, int kind, bool add, bool& changed) {
  switch (kind) {
    case kAnnotations:
      return ApplyToCapture(capture, _selectedAnnotations, add, true, changed);
    case kViews:
      return ApplyToCapture(capture, _selectedViews, add, false, changed);
    case kGeometries:
      return ApplyToCapture(capture, _selectedGeometries, add, false, changed);
    default:
      return ApplyToCapture(capture, _selectedCaptures, add, false, changed);
  }
}

HRESULT KovTPSCaptureMgtWnd::Apply() {
  if (!_documentCaptures || !_availableCaptures || !_displayingCaptures) return E_FAIL;
  bool all = true;
  // The left list is handled first, in remove mode, then the right one in add mode. This covers
  // captures that were not moved as well: one that shows one of two selected annotations starts on
  // the left, and OK takes that annotation out of it.
  for (KovIPyxCaptureList* captures : {_availableCaptures, _displayingCaptures}) {
    const bool add = captures == _displayingCaptures;
    for (KovVar<KovIPyxCapture> capture : kovlib::Items(captures)) {
      if (!capture) {
        all = false;
        continue;
      }
      // Every kind is applied, whatever the others gave: a capture is never left half-edited.
      bool anyChange = false;
      for (int kind = 0; kind < kKinds; ++kind) {
        bool changed = false;
        // A failure is remembered for the result, but the loops go on with the other kinds and
        // captures.
        if (FAILED(ApplyKind(capture, kind, add, changed))) all = false;
        anyChange = anyChange || changed;
      }
      // The update is fired once per capture, after its four kinds are done, and not at all for a
      // capture that was already as asked.
      if (anyChange)
        if (KovIPyxFireUpdateFromCapture_var fire{capture.Get()}) fire->FireUpdate(capture);
    }
  }
  return all ? S_OK : E_FAIL;
}

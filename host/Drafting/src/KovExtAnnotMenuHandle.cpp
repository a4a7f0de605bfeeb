// The leader menu handle of the drafting base: which items a leader's menu offers, where, and the
// one undo step each in-place item makes.
#include "KovExtAnnotMenuHandle.h"

#include "KovHostDispatch.h"
#include "KovIDrwEltWithLeader.h"
#include "KovTransactionLog.h"

// Fills the contextual menu of a leader and carries out the item chosen from it. HostFill asks the
// permission operations what the leader allows and makes items under fixed names; activating one
// brings control to OnItem, which compares the same names to pick the operation. The spelling must
// therefore match in both places. Each activation runs in one transaction, and an undo step is
// registered only if the operation asked for it through RegisterUndo.
KOV_IMPLEMENT_CLASS(KovDlgCheckItem, KovDlgPushItem)
KOV_IMPLEMENT_CLASS(KovExtAnnotMenuHandle, KovCommand)
KOV_HOST_METHODS_DEFINE(KovExtAnnotMenuHandle)

KovDlgCheckItem::KovDlgCheckItem(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDlgPushItem(parent, name, style) {}

bool KovDlgCheckItem::HostChoose() {
  if (!IsEnabled()) return false;
  // The state changes before the activation, so the callback already reads the new value. A
  // disabled item returns earlier and keeps its state.
  _state = _state == kChecked ? 0 : kChecked;
  return HostActivate();
}

KovExtAnnotMenuHandle::KovExtAnnotMenuHandle(KovCommand* father, const KovString& name,
                                             KovDlgContextualMenu* menu, KovPathElement* path,
                                             KovIDrwAnnotationComponent_var& annotation,
                                             const KovIDrwLeader_var& leader, int pointIndex,
                                             unsigned char modification)
    : KovCommand(name),
      _father(father),
      _menu(menu),
      _path(path),
      _annotation(annotation),
      _leader(leader),
      _pointIndex(pointIndex),
      _modification(modification) {
  if (father) SetFather(father);
}

KovExtAnnotMenuHandle::~KovExtAnnotMenuHandle() = default;

namespace {
int InnerPoints(KovIDrwLeader* leader) {
  int count = 0;
  if (leader) leader->GetPointCount(count);
  return count > 1 ? count - 1 : 0;
}
}  // namespace

// The name serves as both the item's identity and its title. The item itself is passed as client
// data, from which OnItem reads the name back.
void KovExtAnnotMenuHandle::AddItem(KovDialog* parent, const char* name) {
  auto* item = new KovDlgPushItem(parent, name);
  if (!item) return;
  item->SetTitle(KovUnicodeString(name));
  AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                           &KovExtAnnotMenuHandle::OnItem, static_cast<KovDialog*>(item));
}

void KovExtAnnotMenuHandle::HostFill() {
  // The menu is filled once; later calls, or one without a menu, do nothing. Setting _filled
  // before the heirs are called also stops a nested call from adding the items twice.
  if (_filled || !_menu) return;
  _filled = true;
  KovVar<KovExtAnnotMenuHandle> self(this);
  kovhost::IntoLibrary into;  // the permissions and the specific items are the heirs'
  KovBaseUnknown* object = _annotation.Get();
  KovIDrwLeader* leader = _leader.Get();
  if (AllowPointEdition(object, leader, _pointIndex)) {
    AddItem(_menu, "AddPoint");
    if (InnerPoints(leader) > 0) AddItem(_menu, "RemovePoint");
  }
  AddItem(_menu, "AddLeader");
  AddItem(_menu, "AddInterruption");
  AddItem(_menu, "RemoveInterruption");
  if (AllowBreak(object, leader, _pointIndex)) AddItem(_menu, "AddBreak");
  KovIDrwEltWithLeader_var leaders(object);
  int count = 0;
  if (!!leaders) leaders->GetLeaderCount(count);
  if (count > 0) AddItem(_menu, "RemoveLeaderMultiLead");
  int shapes = 0;
  if (AllowSymbolShape(object, leader, _pointIndex, &shapes)) AddItem(_menu, "ChangeSymbol");
  // Zeroed because an override may leave some of them unset; an answer not given then counts as
  // not offered.
  unsigned char add = 0, second = 0, remove = 0, change = 0, checked = 0;
  if (AllowExtremityLink(object, leader, _pointIndex, &add, &second, &remove, &change, &checked) &&
      (add || second || remove || change)) {
    new KovDlgSeparator(_menu, "LinkSeparator");
    if (add) AddItem(_menu, "AddExtremityLink");
    if (remove) AddItem(_menu, "RemoveExtremityLink");
    if (change) {
      auto* item = new KovDlgCheckItem(_menu, "SwitchAssocPosOrient");
      if (item) {
        item->SetTitle(KovUnicodeString("SwitchAssocPosOrient"));
        // The box starts from the leader's present link state; a later choice toggles it from
        // there.
        item->SetState(checked ? KovDlgCheckItem::kChecked : 0);
        AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                                 &KovExtAnnotMenuHandle::OnItem, static_cast<KovDialog*>(item));
      }
    }
  }
  // Comes last, so the heirs' items are added after the standard ones.
  AddSpecificItems(_menu, 1);
}

std::string KovExtAnnotMenuHandle::HostChoose(const std::string& name) {
  KovDialog* found = _menu ? _menu->FindChild(KovString(name.c_str())) : nullptr;
  // The check item is tried first because it is also a push item: the second cast would match it
  // and activate it without toggling. An empty string means success, otherwise the text tells why
  // nothing was done.
  if (auto* check = dynamic_cast<KovDlgCheckItem*>(found))
    return check->HostChoose() ? "" : "item \"" + name + "\" is not enabled";
  if (auto* item = dynamic_cast<KovDlgPushItem*>(found))
    return item->HostActivate() ? "" : "item \"" + name + "\" is not enabled";
  return "no item \"" + name + "\"";
}

std::vector<std::string> KovExtAnnotMenuHandle::HostItems() const {
  std::vector<std::string> names;
  if (!_menu) return names;
  for (int i = 0; i < _menu->GetChildCount(); ++i)
    if (KovDialog* child = _menu->GetChild(i); dynamic_cast<KovDlgPushItem*>(child))
      names.push_back(child->GetName().CastToCharPtr());
  return names;
}

void KovExtAnnotMenuHandle::OnItem(KovCommand*, KovNotification*, KovCommandClientData data) {
  auto* item = static_cast<KovDialog*>(data);
  if (!item) return;
  const std::string name = item->GetName().CastToCharPtr();
  KovVar<KovExtAnnotMenuHandle> self(this);
  kovhost::TransactionLog& log = kovhost::TransactionLog::Current();
  const unsigned int transaction = log.NewTransaction("DrwAnnotationMenuHandle");
  // Reset for each activation, so a request made by an earlier item cannot register a step for
  // this one.
  _undoAsked = false;
  {
    kovhost::IntoLibrary into;  // the items are the heirs'
    if (name == "AddPoint")
      AddPoint();
    else if (name == "RemovePoint")
      RemovePoint();
    else if (name == "AddLeader")
      AddLeader();
    else if (name == "AddInterruption")
      AddInterruption();
    else if (name == "RemoveInterruption")
      RemoveInterruption();
    else if (name == "AddBreak")
      AddBreak();
    else if (name == "RemoveLeaderMultiLead")
      RemoveLeaderMultiLead();
    else if (name == "ChangeSymbol")
      ChangeSymbol();
    else if (name == "AddExtremityLink")
      AddExtremityLink();
    else if (name == "RemoveExtremityLink")
      RemoveExtremityLink();
    else if (name == "SwitchAssocPosOrient")
      SwitchAssocPosOrient(this, nullptr, dynamic_cast<KovDlgCheckItem*>(item));
  }
  // The transaction is committed whether or not undo was asked for. The step is registered only
  // afterwards, under the title that RegisterUndo stored.
  log.CommitTransaction(transaction);
  if (_undoAsked) log.RegisterTransactionStep(transaction, _undoTitle);
}

// ---- the host's answers -------------------------------------------------------------------

unsigned char KovExtAnnotMenuHandle::Host_AllowSymbolShape(KovBaseUnknown*, KovIDrwLeader*, int,
                                                           int* shapes) {
  if (shapes) *shapes = 0;  // the stand-in's leaders have one end symbol each
  // Refusing here keeps ChangeSymbol out of the menu unless an override allows it.
  return 0;
}

unsigned char KovExtAnnotMenuHandle::Host_AllowExtremityLink(
    KovBaseUnknown*, KovIDrwLeader* leader, int, unsigned char* add, unsigned char* second,
    unsigned char* remove, unsigned char* change, unsigned char* checked) {
  // Without a leader the outputs are left as they were, so the caller must have initialised them.
  if (!leader) return 0;
  KovVar<KovIDrwLeaderExtremityInfo> end;
  KovVar<KovBaseUnknown> link;
  // Both S_OK and a non-null result are required, so a success code such as S_FALSE counts as not
  // linked.
  const bool linked = leader->GetExtremityInfo(end.Out()) == S_OK && end;
  const bool secondLinked = leader->GetSecondLink(link.Out()) == S_OK && link;
  // With an extremity link and no second link, for example, add is 0, second is 1, remove and
  // change are 1, and checked is 0.
  if (add) *add = !linked && !secondLinked;
  if (second) *second = !secondLinked;
  if (remove) *remove = linked || secondLinked;
  if (change) *change = linked || secondLinked;
  if (checked) *checked = secondLinked;
  return 1;
}

KovMathPoint2D KovExtAnnotMenuHandle::Host_ComputeNewPoint() {
  KovMathPoint2D start, end;
  if (!_leader || FAILED(_leader->GetPoints(start, end))) return KovMathPoint2D();
  // The new point lies halfway between the leader's two ends: (0, 0) and (10, 4) give (5, 2).
  // Without a leader or its points a default point is returned, which the caller cannot tell from
  // a computed one.
  return KovMathPoint2D((start.GetX() + end.GetX()) / 2.0, (start.GetY() + end.GetY()) / 2.0);
}

void KovExtAnnotMenuHandle::Host_RegisterUndo(const KovString& title) {
  // Only notes the wish and the title; OnItem does the registering once the transaction is
  // committed. A second call within one operation replaces the title.
  _undoAsked = true;
  _undoTitle = title.CastToCharPtr();
}

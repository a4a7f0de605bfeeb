// The row of a logical reroute object: its path, its name and icon from the object, and the
// remove button's event.
#include "KovHoxLogObjItem.h"

#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIIcon.h"
#include "KovMsgCatalog.h"
#include "KovTPSCheck.h"

KOV_IMPLEMENT_CLASS(KovHoxLogObjItem, KovVidCtl)

KovHoxLogObjItem::KovHoxLogObjItem(KovPathElement* pathElement) {
  if (KOV_CHECK_PTR(pathElement)) _pathElement = pathElement->Clone();
}

KovHoxLogObjItem::KovHoxLogObjItem() = default;

KovHoxLogObjItem::~KovHoxLogObjItem() {
  kovlib::ReleaseAndClear(_pathElement);
}

KOV_WINDOW_RESOURCE_FILE(KovHoxLogObjItem, KovVidCtl)

KovPathElement* KovHoxLogObjItem::GetPathElement() {
  if (!KOV_CHECK_PTR(_pathElement)) return nullptr;
  _pathElement->AddRef();
  return _pathElement;
}

KovBaseUnknown* KovHoxLogObjItem::Leaf() {
  if (!_pathElement) return nullptr;
  _pathElement->InitToLeafElement();
  return _pathElement->NextFatherElement();
}

KovUnicodeString KovHoxLogObjItem::GetName() {
  KovVar<KovIAlias> alias(Leaf());
  if (!KOV_CHECK_PTR(alias)) return KovUnicodeString();
  return alias->GetAlias();
}

KovUnicodeString KovHoxLogObjItem::GetIconName() {
  KovVar<KovIIcon> icon(Leaf());
  if (!KOV_CHECK_PTR(icon)) return KovUnicodeString();
  KovString name;
  icon->GetIconName(name);
  return KovUnicodeString(name.CastToCharPtr());
}

KovUnicodeString KovHoxLogObjItem::GetRemoveItemBtnTooltip() {
  return KovMsgCatalog::BuildMessage("KovHoxImportAnnotSetVID", "RemoveItemBtnTooltip");
}

KovSYPEvent* KovHoxLogObjItem::GetRemoveEvent() {
  // One event for every row of every list, as long as the process lives.
  static KovSYPEvent* removeEvent = nullptr;
  if (removeEvent) return removeEvent;
  KovSYPEventFactory* pEventFactory = KovVidWidget::GetEventFactory();
  if (!KOV_CHECK_PTR_D(pEventFactory, "pEventFactory")) return nullptr;
  removeEvent =
      pEventFactory->NewEvent("RemoveEvent", KovSYPPropagationBubble, KovSYPEventArgs::MetaObject(),
                              KovHoxLogObjItem::MetaObject());
  return removeEvent;
}

void KovHoxLogObjItem::RemoveClicked(KovSYPEventArgs*) {
  auto* args = new KovSYPEventArgs(GetRemoveEvent());
  if (!KOV_CHECK_PTR(args)) return;
  args->SetOrigin(this);
  const HRESULT hr = Dispatch(args);
  // The handlers may have let go of this row: only the arguments are touched from here on.
  args->Release();
  KOV_CHECK(SUCCEEDED(hr));
}

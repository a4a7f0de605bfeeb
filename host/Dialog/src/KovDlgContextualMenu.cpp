// Contextual menus and their push items.
#include "KovDlgContextualMenu.h"

#include <vector>

#include "KovHostInterface.h"

// Gives contextual menus and push items the notifications through which they talk to listeners.
// Each notification is created on first request and then kept, so a listener that asked for it
// earlier and the host call that sends it later use the same object. A menu can be emptied and
// filled again without being replaced.
KOV_IMPLEMENT_CLASS(KovDlgPushItemActivateNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgContextualMenu, KovDialog)
KOV_IMPLEMENT_CLASS(KovDlgMenuVisibilityNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgPushItem, KovDialog)
KOV_IMPLEMENT_CLASS(KovContext, KovNotification)

KovDlgContextualMenu::KovDlgContextualMenu(KovDialog* parent, const KovString& name,
                                           KovDlgStyle style)
    : KovDialog(parent, name, style) {}

KovNotification* KovDlgContextualMenu::GetMenuVisibilityNotification() {
  if (!_visibility) _visibility.Attach(new KovDlgMenuVisibilityNotification);
  return _visibility.Get();
}

// The child pointers are collected before anything is detached, because detaching changes the list
// that GetChild indexes. Destruction is only requested, after the items have left the menu.
void KovDlgContextualMenu::HostEmpty() {
  std::vector<KovDialog*> items;
  for (int i = 0; i < GetChildCount(); ++i) items.push_back(GetChild(i));
  HostDetachChildren(items);
  for (KovDialog* item : items) item->RequestDelayedDestruction();
}

KovDlgPushItem::KovDlgPushItem(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgPushItem", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

KovNotification* KovDlgPushItem::GetMenuIActivateNotification() {
  if (!_activate) _activate.Attach(new KovDlgPushItemActivateNotification);
  return _activate.Get();
}

// A disabled item sends nothing and returns false.
bool KovDlgPushItem::HostActivate() {
  if (!IsEnabled()) return false;
  HostNotify(GetMenuIActivateNotification());
  return true;
}

// Contextual menus and their push items.
#include "KovDlgContextualMenu.h"

#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovDlgPushItemActivateNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgContextualMenu, KovDialog)
KOV_IMPLEMENT_CLASS(KovDlgPushItem, KovDialog)
KOV_IMPLEMENT_CLASS(KovContext, KovNotification)

KovDlgContextualMenu::KovDlgContextualMenu(KovDialog* parent, const KovString& name,
                                           KovDlgStyle style)
    : KovDialog(parent, name, style) {}

KovDlgPushItem::KovDlgPushItem(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgPushItem", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

KovNotification* KovDlgPushItem::GetMenuIActivateNotification() {
  if (!_activate) _activate.Attach(new KovDlgPushItemActivateNotification);
  return _activate.Get();
}

bool KovDlgPushItem::HostActivate() {
  if (!IsEnabled()) return false;
  HostNotify(GetMenuIActivateNotification());
  return true;
}

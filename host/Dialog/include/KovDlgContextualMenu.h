// Contextual menus of the classic toolkit: a menu the host builds when the designer asks for it
// on a widget (KovContext carries it to the command), and its push items, each sending its
// activation notification to the commands that listen to it.
#pragma once

#include "KovDialog.h"
#include "KovNotification.h"
#include "KovVar.h"

class KovDlgContextualMenu;

class KOVHOST_API KovDlgPushItemActivateNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgPushItemActivateNotification)
};

// The menu is about to show: its owner may fill it now.
class KOVHOST_API KovDlgMenuVisibilityNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgMenuVisibilityNotification)
};

class KOVHOST_API KovDlgContextualMenu : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgContextualMenu)
 public:
  KovDlgContextualMenu(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  KovNotification* GetMenuVisibilityNotification();
  // Takes the items out (each destroyed later), so that the owner fills the menu anew.
  void HostEmpty();
  const char* HostKind() const override { return "menu"; }

 private:
  KovVar<KovNotification> _visibility;
};

class KOVHOST_API KovDlgPushItem : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgPushItem)
 public:
  KovDlgPushItem(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  KovNotification* GetMenuIActivateNotification();

  // ---- for the host ----------------------------------------------------------------------
  // The designer chooses the item: false when it cannot be reached.
  bool HostActivate();
  const char* HostKind() const override { return "item"; }

 private:
  KovVar<KovNotification> _activate;
};

// The designer asked for the contextual menu of a widget: the notification carries the menu the
// commands may add items to.
class KOVHOST_API KovContext : public KovNotification {
  KOV_DECLARE_CLASS(KovContext)
 public:
  explicit KovContext(KovDlgContextualMenu* menu = nullptr) : _menu(menu) {}
  KovDlgContextualMenu* GetContextualMenu() const { return _menu; }

 private:
  KovDlgContextualMenu* _menu;  // never owns: the menu belongs to its widget
};

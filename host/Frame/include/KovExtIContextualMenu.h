// The base of contextual-menu extensions of a late type, offered through a TIE object for
// KovIContextualMenu. The base makes the menu container, holding the host's own entry
// "AnnotSetDisplay"; an extension adds its starters to it and hands it out.
#pragma once

#include "KovCmdContainer.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovVar.h"

// The base hands out its container as it stands (0), E_FAIL without one.
#define KovExtIContextualMenu_METHODS(X, C) \
  X(C, VIRTUAL, long, GetContextualMenu, (KovCmdContainer*&))

class KOVHOST_API KovExtIContextualMenu : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovExtIContextualMenu)
 public:
  KOV_HOST_METHODS(KovExtIContextualMenu)
  KovExtIContextualMenu();
  ~KovExtIContextualMenu() override;

  // The menu container; null when the host could not make one.
  KovCmdContainer* GetMenuContainer() const { return _container.Get(); }
  // The object whose menu this is (null outside the runtime's extension mechanism).
  KovBaseUnknown* GetExtendedObject() const { return ExtendedObject(); }

 private:
  KovVar<KovCmdContainer> _container;
};

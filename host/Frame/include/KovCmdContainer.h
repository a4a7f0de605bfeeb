// A command container: the ordered, named starters of one contextual menu (or toolbar) that the
// host shows. The container holds a reference on each child; children are found and removed by
// their names.
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovCmdStarter.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovString.h"
#include "KovVar.h"

// AddChild appends (a child of a name already there replaces nothing: both are kept, the first
// found); GetChild answers the first child of that name, or null; RemoveChild drops it (nothing
// when there is none).
#define KovCmdContainer_METHODS(X, C)                       \
  X(C, PLAIN, void, AddChild, (KovCmdStarter*))             \
  X(C, PLAIN, KovCmdStarter*, GetChild, (const KovString&)) \
  X(C, PLAIN, void, RemoveChild, (const KovString&))

class KOVHOST_API KovCmdContainer : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovCmdContainer)
 public:
  KOV_HOST_METHODS(KovCmdContainer)
  explicit KovCmdContainer(const KovString& name);
  ~KovCmdContainer() override;

  const KovString& GetName() const { return _name; }
  const char* GetObjectName() const override { return _name.CastToCharPtr(); }
  // The children in their order.
  std::vector<KovCmdStarter*> Children() const;

 private:
  KovString _name;
  std::vector<KovVar<KovCmdStarter>> _children;
};

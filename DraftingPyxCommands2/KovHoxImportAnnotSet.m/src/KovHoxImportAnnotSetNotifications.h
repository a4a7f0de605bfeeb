// What the import panel tells its command: the focus moved to another field (or a set name was
// shown), the symmetry plane was cleared, the import kind changed, a reroute object's row was
// removed, one row was selected. The last two carry the object's path, a clone the notification
// owns.
#pragma once

#include "KovNotification.h"
#include "KovPathElement.h"

class KovHoxFocusChangeNotif : public KovNotification {
  KOV_DECLARE_CLASS(KovHoxFocusChangeNotif)
 public:
  ~KovHoxFocusChangeNotif() override;
};

class KovHoxClearSymPlanelNotif : public KovNotification {
  KOV_DECLARE_CLASS(KovHoxClearSymPlanelNotif)
 public:
  ~KovHoxClearSymPlanelNotif() override;
};

class KovHoxChangeRouteOptionNotif : public KovNotification {
  KOV_DECLARE_CLASS(KovHoxChangeRouteOptionNotif)
 public:
  ~KovHoxChangeRouteOptionNotif() override;
};

// The two notifications that carry a reroute object's path.
class KovHoxLogObjPathNotif : public KovNotification {
 public:
  ~KovHoxLogObjPathNotif() override;
  // Keeps a clone of the path (the one held before is released); a null path is a failed check
  // and leaves none.
  void SetPathElement(KovPathElement* path);
  // The path with a reference for the caller; null (a failed check) when none is held.
  KovPathElement* GetPathElement();

 private:
  KovPathElement* _pathElement = nullptr;
};

class KovHoxLogObjRemovalNotif : public KovHoxLogObjPathNotif {
  KOV_DECLARE_CLASS(KovHoxLogObjRemovalNotif)
 public:
  ~KovHoxLogObjRemovalNotif() override;
};

class KovHoxLogObjSelectNotif : public KovHoxLogObjPathNotif {
  KOV_DECLARE_CLASS(KovHoxLogObjSelectNotif)
 public:
  ~KovHoxLogObjSelectNotif() override;
};

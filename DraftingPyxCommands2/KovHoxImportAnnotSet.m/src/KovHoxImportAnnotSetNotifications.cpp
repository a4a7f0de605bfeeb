// The import panel's notifications, each with its meta-object; the reroute-object ones own a
// clone of the object's path.
#include "KovHoxImportAnnotSetNotifications.h"

#include "KovHoxReferences.h"
#include "KovTPSCheck.h"

// Gives the two path-carrying notifications a path of their own: a sender's path is cloned on the
// way in, and the receiver gets the clone with an added reference that it must release.
KOV_IMPLEMENT_CLASS(KovHoxFocusChangeNotif, KovNotification)
KOV_IMPLEMENT_CLASS(KovHoxClearSymPlanelNotif, KovNotification)
KOV_IMPLEMENT_CLASS(KovHoxChangeRouteOptionNotif, KovNotification)
KOV_IMPLEMENT_CLASS(KovHoxLogObjRemovalNotif, KovNotification)
KOV_IMPLEMENT_CLASS(KovHoxLogObjSelectNotif, KovNotification)

KovHoxFocusChangeNotif::~KovHoxFocusChangeNotif() = default;
KovHoxClearSymPlanelNotif::~KovHoxClearSymPlanelNotif() = default;
KovHoxChangeRouteOptionNotif::~KovHoxChangeRouteOptionNotif() = default;
KovHoxLogObjRemovalNotif::~KovHoxLogObjRemovalNotif() = default;
KovHoxLogObjSelectNotif::~KovHoxLogObjSelectNotif() = default;

KovHoxLogObjPathNotif::~KovHoxLogObjPathNotif() {
  kovlib::ReleaseAndClear(_pathElement);
}

void KovHoxLogObjPathNotif::SetPathElement(KovPathElement* path) {
  // The old path goes before the check, so a failed call cannot leave the path of an earlier event
  // in a notification that the panel uses again.
  kovlib::ReleaseAndClear(_pathElement);
  if (!KOV_CHECK_PTR(path)) return;
  _pathElement = path->Clone();
}

KovPathElement* KovHoxLogObjPathNotif::GetPathElement() {
  if (!KOV_CHECK_PTR(_pathElement)) return nullptr;
  _pathElement->AddRef();
  return _pathElement;
}

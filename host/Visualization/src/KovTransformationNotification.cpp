// The compass's transformation notifications.
#include "KovTransformationNotification.h"

#include "Kov3DViewer.h"

// Pairs notifications with their context: a viewer, or a transformation and a basic notification;
// GetViewer casts what is held, giving null if it is not a KovViewer.
KOV_IMPLEMENT_CLASS(KovViewerEvent, KovNotification)
KOV_IMPLEMENT_CLASS(KovTransformationNotification, KovNotification)

KovViewerEvent::KovViewerEvent(KovViewer* viewer) : _viewer(viewer) {}
KovViewer* KovViewerEvent::GetViewer() const {
  return dynamic_cast<KovViewer*>(_viewer.Get());
}

KovTransformationNotification::KovTransformationNotification(
    const KovMathTransformation& transformation, KovNotification* basic)
    : _transformation(transformation), _basic(basic) {}

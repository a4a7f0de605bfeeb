// What a 3D compass handle sends while it moves an object: a transformation step, with the viewer
// event it came from (which names the viewer).
#pragma once

#include "KovMathTransformation.h"
#include "KovNotification.h"
#include "KovVar.h"

class KovViewer;

class KOVHOST_API KovViewerEvent : public KovNotification {
  KOV_DECLARE_CLASS(KovViewerEvent)
 public:
  explicit KovViewerEvent(KovViewer* viewer = nullptr);
  KovViewer* GetViewer() const;

 private:
  KovBaseUnknown_WR _viewer;
};

class KOVHOST_API KovTransformationNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovTransformationNotification)
 public:
  KovTransformationNotification(const KovMathTransformation& transformation,
                                KovNotification* basic);
  const KovMathTransformation& GetTransformation() const { return _transformation; }
  KovNotification* GetBasicNotification() const { return _basic; }

 private:
  KovMathTransformation _transformation;
  KovVar<KovNotification> _basic;
};

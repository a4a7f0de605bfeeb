// A toleranced surface: a tree of component surfaces ending in reference geometric elements.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"

// The reference geometry of a TTRS: a plain object (the caller deletes it) whose plane query
// fills a plane when the geometry is planar.
class KOVHOST_API KovTPSReferenceGeometry {
 public:
  KovTPSReferenceGeometry() = default;
  explicit KovTPSReferenceGeometry(const KovMathPlane& plane) : _plane(plane), _planar(true) {}
  virtual ~KovTPSReferenceGeometry();
  // S_OK with the plane, E_FAIL when the geometry gives none.
  virtual HRESULT GetPlane(KovMathPlane& plane) const;

 private:
  KovMathPlane _plane;
  bool _planar = false;
};

#define KovITTRS_OPS(X) \
  X(HRESULT, GetParentTTRS, (KovITTRS**)) \
  X(HRESULT, GetGeometryType, (int&), S_OK) \
  X(HRESULT, GetReferenceGeometry, (KovTPSReferenceGeometry**))
KOV_HOST_INTERFACE(KovITTRS, KovBaseUnknown)

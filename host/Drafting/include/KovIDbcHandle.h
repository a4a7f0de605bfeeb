// What the drafting framework asks of a handle: its action flags (how it reacts to the
// observable's callbacks), its visibility limit, the path of the object whose plane it lives in
// (Get gives a new reference to the caller), and how it is dragged.
#pragma once

#include "KovDbcHdlVisibilityLimits.h"
#include "KovHostInterface.h"
#include "KovPathElement.h"

// The manipulation modes a handle answers, on the interface's base so that they read
// KovIDbcHandle::ManipulationMode.
class KOVHOST_API KovIDbcHandleModes : public virtual KovBaseUnknown {
 public:
  enum ManipulationMode : int {
    NoManipulation = 0,
    PlaneTranslation = 1,
    DirectionTranslation = 2,
    LineRotation = 3,
  };
};

#define KovIDbcHandle_OPS(X)                                             \
  X(HRESULT, SetHandleActionOnCB, (unsigned int))                        \
  X(HRESULT, GetHandleActionOnCB, (unsigned int&))                       \
  X(HRESULT, SetVisibilitySizeLimit, (const KovDbcHdlVisibilityLimits&)) \
  X(HRESULT, SetPlaneTransfoPathElement, (KovPathElement*))              \
  X(HRESULT, GetPlaneTransfoPathElement, (KovPathElement**))             \
  X(KovIDbcHandleModes::ManipulationMode, GetManipulationMode, ())
KOV_HOST_INTERFACE(KovIDbcHandle, KovIDbcHandleModes)

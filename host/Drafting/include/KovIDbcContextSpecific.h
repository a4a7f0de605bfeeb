// The factory a drafting object's context (its view) offers for the objects that edit and
// manipulate it: the drafting code asks it before falling back to its own defaults. The stand-in
// names the operations whose roles the drafting code keeps to itself; their order is the
// interface's.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostInterface.h"
#include "KovString.h"
#include "KovVar.h"

class KovCommand;
class KovPathElement;
class KovDbc2DBoxManipAgent;
class KovDimAgentExt;
class KovIDbcHandleObservable;
class KovDbc2DBoxManipulatableProxy;
using KovI2DBoxManipulatable = KovDbc2DBoxManipulatableProxy;

// How a handle the factory makes moves: free, along a direction, in a plane, or turning.
enum KovDbcHdlMdlType : int {
  KovDbcHdlMdlType_Free = 0,
  KovDbcHdlMdlType_Direction = 1,
  KovDbcHdlMdlType_Plane = 2,
  KovDbcHdlMdlType_Rotation = 3,
};

// Where a dimension agent works: for a dimension being created, or one already there.
struct KovDimAgentExtTypes {
  enum ManipulationContext : int { CreationContext = 0, ModificationContext = 1 };
};

// Every operation answers null (false for the context questions, true for Is3DContext) unless
// the factory says otherwise.
#define KovIDbcContextSpecific_OPS(X)                                            \
  X(KovCommand*, CreateEditionCommand, (KovPathElement*, int))                   \
  X(KovBaseUnknown*, CreateSheetEditionCommand, ())                              \
  X(KovDbc2DBoxManipAgent*, Create2DBoxManipAgent,                               \
    (KovPathElement*, KovI2DBoxManipulatable*, unsigned int, unsigned char))     \
  X(KovBaseUnknown*, CreateAnnotationAgent, ())                                  \
  X(KovBaseUnknown*, CreateLeaderAgent, ())                                      \
  X(KovDimAgentExt*, CreateDimAgent,                                             \
    (KovPathElement*, KovBaseUnknown_var, unsigned long long,                    \
     KovDimAgentExtTypes::ManipulationContext))                                  \
  X(KovBaseUnknown*, AdoptDimensionSystem, (KovBaseUnknown_var))                 \
  X(KovBaseUnknown*, CreateDimensionCommand, ())                                 \
  X(KovBaseUnknown*, CreateDimensionPreview, ())                                 \
  X(KovBaseUnknown*, GetSnapService, ())                                         \
  X(KovBaseUnknown*, GetDimensionSystemBuilder, ())                              \
  X(bool, IsDrawingContext, ())                                                  \
  X(bool, IsLayoutContext, ())                                                   \
  X(bool, Is3DContext, (), true)                                                 \
  X(KovBaseUnknown*, CreateViewAgent, ())                                        \
  X(KovCommand*, CreateHandle,                                                   \
    (KovCommand*, const KovString&, KovIDbcHandleObservable*, KovDbcHdlMdlType)) \
  X(KovBaseUnknown*, CreateSheetAgent, ())                                       \
  X(HRESULT, ReadAutoSnapRotationValue, (KovDimAgentExt*, double&))              \
  X(KovBaseUnknown*, CreateCalloutCommand, ())
KOV_HOST_INTERFACE(KovIDbcContextSpecific, KovBaseUnknown)

// Host components created by number (the tolerancing product's numbered services) or by name.
// The answer is an interface pointer the caller releases. Any of them can be scripted missing.
#pragma once

#include "KovHostExport.h"
#include "KovIID.h"
#include "KovTypes.h"

class KovBaseUnknown;

// The numbered services of the tolerancing product (the numbers the commands use).
enum KovTPSComponent : int {
  KovTPSComponent_TTRSServices = 1,
  KovTPSComponent_AnchorVectorHelper = 3,
  KovTPSComponent_AttachmentPointsBuilder = 5,
  KovTPSComponent_ZOffsetComputer = 6,
  KovTPSComponent_PlaneChecker = 7,
  KovTPSComponent_Held15 = 15,
  KovTPSComponent_TTRSUpdate = 17,
  KovTPSComponent_Expert = 22,
  KovTPSComponent_UpdateServices = 24,
  KovTPSComponent_AnnotationPlaneOperator = 25,
  KovTPSComponent_ContextServices = 26,
  KovTPSComponent_LeaderBuilder = 27,
  KovTPSComponent_PositionLinkServices = 28,
  KovTPSComponent_PresentationGenerator = 32,
  KovTPSComponent_ViewGeometry = 41,
  KovTPSComponent_DimensionSemantics = 42,
  KovTPSComponent_ExtractionViewServices = 45,
};

enum KovPyxComponent : int {
  KovPyxComponent_AnnotationServices = 0,
  KovPyxComponent_TTRSServices = 1,
  KovPyxComponent_SetServices = 23,
  KovPyxComponent_GeometryServices = 40,
  KovPyxComponent_SchemaFilter = 46,
  KovPyxComponent_AutomaticGrouping = 50,
  KovPyxComponent_Propagation = 55,
  KovPyxComponent_ContextualMenu = 62,
  KovPyxComponent_TTRSFactory = 76,
};

KOVHOST_API HRESULT KovTPSInstantiateComponent(KovTPSComponent number, const IID& iid, void** out);
KOVHOST_API HRESULT KovPyxInstantiateComponent(KovPyxComponent number, const IID& iid, void** out);
KOVHOST_API HRESULT KovPyxInstantiateComponentBase(KovPyxComponent number, const IID& iid,
                                                   void** out);
KOVHOST_API HRESULT KovInstantiateComponent(const char* name, const IID& iid, void** out);

namespace kovhost {
enum class ComponentFamily;
// A maker answers a new component with one reference.
using ComponentMaker = KovBaseUnknown* (*)();
// The host's frameworks register their services here (process-wide, at load); both answer true.
KOVHOST_API bool RegisterNumberedComponent(ComponentFamily family, int number,
                                           ComponentMaker maker);
KOVHOST_API bool RegisterNamedComponent(const char* name, ComponentMaker maker);
}  // namespace kovhost

// One line per component, at file scope beside its class (host sources only, which see
// kovhost::ComponentFamily):
//   KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_TTRSServices, TTRSServices)
//   KOV_NAMED_COMPONENT("KovPLMLinkable", PLMLinkable)
#define KOV_NUMBERED_COMPONENT(Family, Number, Class)                                  \
  [[maybe_unused]] static const bool KOV_COMPONENT_CAT(kovComponent, __COUNTER__) =    \
      ::kovhost::RegisterNumberedComponent(::kovhost::ComponentFamily::Family, Number, \
                                           []() -> KovBaseUnknown* { return new Class(); });
#define KOV_NAMED_COMPONENT(Name, Class)                                            \
  [[maybe_unused]] static const bool KOV_COMPONENT_CAT(kovComponent, __COUNTER__) = \
      ::kovhost::RegisterNamedComponent(Name, []() -> KovBaseUnknown* { return new Class(); });
#define KOV_COMPONENT_CAT(a, b) KOV_COMPONENT_CAT_(a, b)
#define KOV_COMPONENT_CAT_(a, b) a##b

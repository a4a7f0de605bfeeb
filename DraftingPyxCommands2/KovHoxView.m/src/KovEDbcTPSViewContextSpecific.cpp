// The view's context-specific factory. Requests it does not serve answer null (or the constant
// the drafting code expects) so that the drafting defaults stay in force for them.
#include "KovEDbcTPSViewContextSpecific.h"

#include "Kov3DManipulator.h"
#include "KovHoxRegistration.h"
#include "KovITPSComponent.h"
#include "KovTPS2DBoxManipAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdTextCreation.h"
#include "KovTPSDimAgent.h"
#include "KovTPSHandle.h"

// Supplies the drafting code with the annotation versions of its commands, agents and handles when
// it works in an annotation view. The metaclass attaches the factory to both ordinary and
// extraction views. Text editing, box manipulation, dimension agents and handles get their own
// objects, the auto-snap rotation value is asked of the agent itself, and the remaining requests
// run a failing check and answer null. The methods share no state and can be called in any order.
KovMetaClass* KovEDbcTPSViewContextSpecific::MetaObject() {
  // Built once: an extension of views, and of extraction views as well.
  static KovMetaClass* meta = [] {
    // The lambda runs on the first call only, and its answer is kept even if it is null; there is
    // no second attempt.
    KovMetaClass* made =
        fct_RetrieveMetaObject("KovEDbcTPSViewContextSpecific", KovMetaClass::CodeExtensionKind,
                               KovIDbcContextSpecific::MetaObject(), "KovTPSView", KOV_MODULE_NAME,
                               sizeof(KovEDbcTPSViewContextSpecific));
    // The retrieval names one extended class, KovTPSView; the second has to be added to the made
    // metaclass separately.
    if (made) made->SetExtensionOf(fct_FindMetaObject("KovTPSExtractionView"));
    return made;
  }();
  return meta;
}
KovMetaClass* KovEDbcTPSViewContextSpecific::GetMetaObject() const {
  return KovEDbcTPSViewContextSpecific::MetaObject();
}

KOV_BOA_CREATOR(KovIDbcContextSpecific, KovEDbcTPSViewContextSpecific)
KOV_INTERFACE_ENTRY(ViewContextSpecific, KovEDbcTPSViewContextSpecific::MetaObject(),
                    KovIDbcContextSpecific,
                    CreateBOAKovIDbcContextSpecificKovEDbcTPSViewContextSpecific);

KovEDbcTPSViewContextSpecific::KovEDbcTPSViewContextSpecific() = default;
KovEDbcTPSViewContextSpecific::~KovEDbcTPSViewContextSpecific() = default;

// Serves mode 2 only, and only for a path that contains a text. In any other case it returns null
// and no command is created.
KovCommand* KovEDbcTPSViewContextSpecific::CreateEditionCommand(KovPathElement* path, int mode) {
  if (!KOV_CHECK(mode == 2)) return nullptr;
  if (!KOV_CHECK_PTR_D(path, "")) return nullptr;
  KovBaseUnknown* found = path->Search(IID_KovITPSText);
  // The smart pointer takes its own reference before the one from Search is given back, so the
  // text stays alive in between.
  KovITPSText_var text(found);
  if (found) found->Release();
  // Only texts are edited through their view; other kinds keep their own edit extensions.
  if (!KOV_CHECK_PTR_D(text.Get(), "")) return nullptr;
  return new KovTPSCmdTextCreation(text.Get());
}

KovBaseUnknown* KovEDbcTPSViewContextSpecific::CreateSheetEditionCommand() {
  KOV_CHECK(false);
  return nullptr;
}

KovDbc2DBoxManipAgent* KovEDbcTPSViewContextSpecific::Create2DBoxManipAgent(
    KovPathElement* path, KovI2DBoxManipulatable* box, unsigned int flags, unsigned char option) {
  return new KovTPS2DBoxManipAgent(path, box, flags, option);
}

KovDimAgentExt* KovEDbcTPSViewContextSpecific::CreateDimAgent(
    KovPathElement* path, KovBaseUnknown_var dimension, unsigned long long mask,
    KovDimAgentExtTypes::ManipulationContext context) {
  // The dimension arrives as a general object and is converted to the drafting dimension interface
  // the agent takes; path, mask and context pass through unchanged.
  return new KovTPSDimAgent(path, KovIDrwDimDimension_var(dimension.Get()), mask, context);
}

KovBaseUnknown* KovEDbcTPSViewContextSpecific::AdoptDimensionSystem(KovBaseUnknown_var object) {
  KOV_CHECK(false);
  // The parameter is a copy, so clearing it drops this method's reference and leaves the caller's
  // variable as it was.
  object = nullptr;
  return nullptr;
}

KovBaseUnknown* KovEDbcTPSViewContextSpecific::CreateViewAgent() {
  KOV_CHECK(false);
  return nullptr;
}

// Translates the model's handle type into a manipulator style and creates the handle with the
// settings of 3D annotations. KovDbcHdlMdlType_Plane, for example, becomes TranslationInPlane, so
// the handle moves within a plane.
KovCommand* KovEDbcTPSViewContextSpecific::CreateHandle(KovCommand* father, const KovString& name,
                                                        KovIDbcHandleObservable* observable,
                                                        KovDbcHdlMdlType type) {
  // An unknown type fails the check in the default branch but keeps this initial style, so the
  // caller still receives a handle, one without manipulation.
  Kov3DManipulator::ManipulationStyle style = Kov3DManipulator::NoManipulation;
  switch (type) {
    case KovDbcHdlMdlType_Free:
      style = Kov3DManipulator::NoManipulation;
      break;
    case KovDbcHdlMdlType_Direction:
      style = Kov3DManipulator::TranslationAlongDirection;
      break;
    case KovDbcHdlMdlType_Plane:
      style = Kov3DManipulator::TranslationInPlane;
      break;
    case KovDbcHdlMdlType_Rotation:
      style = Kov3DManipulator::RotationAroundLine;
      break;
    default:
      KOV_CHECK_D(false, "Unknown KovDbcHdlMdlType");
      break;
  }
  return KovTPSHandle::CreateTPSHandle(father, name, observable, 0, style,
                                       static_cast<KovDrwHandleType>(-1),
                                       KovDbcSettingsLocation_3DAnnotation);
}

KovBaseUnknown* KovEDbcTPSViewContextSpecific::CreateSheetAgent() {
  KOV_CHECK(false);
  return nullptr;
}

HRESULT KovEDbcTPSViewContextSpecific::ReadAutoSnapRotationValue(KovDimAgentExt* agent,
                                                                 double& value) {
  // Without an agent the answer is 0, which reads as success, and value is not written; a caller
  // must give it a meaningful content beforehand.
  if (!KOV_CHECK_PTR_D(agent, "")) return 0;
  return agent->ReadAutoSnapRotationValue(value);
}

KovBaseUnknown* KovEDbcTPSViewContextSpecific::CreateCalloutCommand() {
  KOV_CHECK(false);
  return nullptr;
}

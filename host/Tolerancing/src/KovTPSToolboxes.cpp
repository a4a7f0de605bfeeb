// The toolboxes of the tolerancing product that only need to be called: each call is journaled and
// answers what the script says, S_OK otherwise (their lists give the answers); the properties
// toolbar's application to a dimension also overwrites what the toolbar does not carry.
#include "KovAnnotation.h"
#include "KovDftVisPropertiesToolbox.h"
#include "KovError.h"
#include "KovFrmEditor.h"
#include "KovHostInterface.h"
#include "KovModelKeys.h"
#include "KovTPSDisplayError.h"
#include "KovTPSPropTBToolbox.h"
#include "KovTzvActivateAndDisplayToolbox.h"
#include "KovTzvToolbox.h"

KOV_HOST_STATICS_DEFINE(KovTPSPropTBToolbox)
KOV_HOST_STATICS_DEFINE(KovDftVisPropertiesToolbox)
KOV_HOST_STATICS_DEFINE(KovTPSDisplayError)
KOV_HOST_STATICS_DEFINE(KovTzvToolbox)
KOV_HOST_STATICS_DEFINE(KovTzvActivateAndDisplayToolbox)

HRESULT KovTPSPropTBToolbox::Host_ApplyTBOnObject(KovFrmEditor*, KovBaseUnknown* object, int) {
  KovBaseUnknown* found = kovhost::AsObject(object);
  if (found && found->ExtendedObject()) found = found->ExtendedObject();
  kovhost::DraftingAnnotation* drafting = nullptr;
  if (auto* annotation = dynamic_cast<kovhost::Annotation*>(found)) {
    if (annotation->Kind() == "dimension") drafting = annotation->Drafting();
  } else if (auto* flat = dynamic_cast<kovhost::DraftingAnnotation*>(found)) {
    kovhost::Annotation* owner = flat->BelongingAnnotation();
    if (owner && owner->Kind() == "dimension") drafting = flat;
  }
  if (!drafting) return S_OK;
  for (const char* key :
       {kovhost::keys::TextBefore, kovhost::keys::TextAfter, kovhost::keys::FrameName})
    if (drafting->Has(key)) drafting->RemoveProperty(key);
  return S_OK;
}

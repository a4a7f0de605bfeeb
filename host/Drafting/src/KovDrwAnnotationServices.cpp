// Annotation locks: a property of the locked object, so that the dump shows it.
#include "KovDrwAnnotationServices.h"

#include "KovIAnnLockAccess.h"
#include "KovModelKeys.h"
#include "KovModelObject.h"

bool KovDrwAnnotationServices::IsAnnotationLocked(KovIAnnLockAccess* annotation) {
  kovhost::HostCall call(nullptr, "KovDrwAnnotationServices", "IsAnnotationLocked", annotation);
  if (call.Answer()) return call.Return<bool>();
  auto* object = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(annotation));
  if (!object) return false;
  return object->Bool(kovhost::keys::Locked);
}

void kovhost::SetAnnotationLocked(KovBaseUnknown* annotation, bool locked) {
  auto* object = annotation ? dynamic_cast<kovhost::ModelObject*>(const_cast<KovBaseUnknown*>(annotation->IdentityObject())) : nullptr;
  if (!object) return;
  if (locked) object->SetProperty(kovhost::keys::Locked, true);
  else object->RemoveProperty(kovhost::keys::Locked);
}

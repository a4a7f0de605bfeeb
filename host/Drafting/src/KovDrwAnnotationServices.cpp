// Annotation locks: a property of the locked object, so that the dump shows it.
#include "KovDrwAnnotationServices.h"

#include "KovIAnnLockAccess.h"
#include "KovModelObject.h"

bool KovDrwAnnotationServices::IsAnnotationLocked(KovIAnnLockAccess* annotation) {
  kovhost::HostCall call(nullptr, "KovDrwAnnotationServices", "IsAnnotationLocked", annotation);
  if (call.Answer()) return call.Return<bool>();
  auto* object = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(annotation));
  if (!object) return false;
  const kovhost::PropertyValue* locked = object->GetProperty("Locked");
  return locked && std::get_if<bool>(locked) && *std::get_if<bool>(locked);
}

void kovhost::SetAnnotationLocked(KovBaseUnknown* annotation, bool locked) {
  auto* object = annotation ? dynamic_cast<kovhost::ModelObject*>(const_cast<KovBaseUnknown*>(annotation->IdentityObject())) : nullptr;
  if (!object) return;
  if (locked) object->SetProperty("Locked", true);
  else object->RemoveProperty("Locked");
}

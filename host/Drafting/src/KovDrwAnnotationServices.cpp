// Annotation locks: none is locked unless a script answers otherwise.
#include "KovDrwAnnotationServices.h"

#include "KovIAnnLockAccess.h"

KOV_HOST_STATICS_DEFINE(KovDrwAnnotationServices)

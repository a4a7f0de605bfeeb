// The numbered and named services of the tolerancing product that the stand-in answers itself.
// Each is registered at load; every call is journaled and scriptable; where a later step reads a
// result back the service has real behaviour (set services find or create the annotation set,
// TTRS services list a TTRS's geometric elements, the setting controllers read their settings).
#pragma once

#include "KovHostExport.h"

class KovBaseUnknown;

namespace kovhost {

class ModelObject;
class AnnotationSet;

// The annotation set of a context object (a part), created with its active front view on the
// XY plane when `create` is set and there is none.
KOVHOST_API AnnotationSet* FindOrCreateAnnotationSet(ModelObject* context, bool create);

}  // namespace kovhost

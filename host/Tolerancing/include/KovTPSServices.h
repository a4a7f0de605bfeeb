// The numbered and named services of the tolerancing product that the stand-in answers itself.
// Each is registered at load; every call is journaled and scriptable; where a later step reads a
// result back the service has real behaviour (set services find or create the annotation set,
// TTRS services list a TTRS's geometric elements, the setting controllers read their settings).
#pragma once

#include "KovHostExport.h"

class KovBaseUnknown;
class KovFrmEditor;

namespace kovhost {

class ModelObject;
class AnnotationSet;

// The annotation set of a context object (a part), created with its active front view on the
// XY plane when `create` is set and there is none.
KOVHOST_API AnnotationSet* FindOrCreateAnnotationSet(ModelObject* context, bool create);
// The set new annotations of a context go to: its annotation set, made (without a view) when
// `create` is set and there is none; `created` (when given) tells whether it was just made.
KOVHOST_API AnnotationSet* WorkingSetOf(ModelObject* context, bool create, bool* created = nullptr);
// The object an editor works in (the current editor when none is given): the leaf of its
// UI-active path (a placed part stands for the part it places), else the model's root.
KOVHOST_API ModelObject* EditorContextObject(KovFrmEditor* editor);

}  // namespace kovhost

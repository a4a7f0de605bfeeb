// Presentations in the stand-in: the copy of an annotation that the copy-and-paste actor pastes
// into a set of the assembly, and what the dump and tests read of a presentation's link (the
// link itself is the annotation's KovIPyxMCXProxy, KovPresentationAnnotations.cpp).
#pragma once

#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovTTRS.h"
#include "KovVar.h"

namespace kovhost {

class Annotation;
class View;

// A copy of an annotation in a view of another set: its kind, late type and type identifiers,
// its properties and its 2D representation (position, texts, leaders), named as that set names
// its next annotation of the kind, on the toleranced surfaces given. Its link to a source is not
// copied: the copy is no presentation until it is linked. Null when it cannot be made.
KOVHOST_API Annotation* PasteAnnotationCopy(const Annotation& source, View* into,
                                            std::vector<KovVar<TTRS>> ttrs);

// The path of the annotation a presentation shows, empty for an annotation that is none.
KOVHOST_API std::string PresentationSourcePath(const ModelObject& annotation);

}  // namespace kovhost

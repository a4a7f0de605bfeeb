// The default distance of a new annotation from its anchor, unscaled, as the creation from picked
// geometry and the creation on a picked annotation both read it: 20.0, or the editor's setting
// when the environment asks for it (a value that is not a finite number is no distance).
#pragma once

namespace kovlib {

double DefaultAnnotationDistance();

}  // namespace kovlib

// Small helpers of the NOA module: the NOA's wide strings taken into unicode strings (the host
// hands out copies the caller frees), and the numbers the designer types into the size and angle
// editors.
#pragma once

#include <optional>

#include "KovITPSAnnotationKinds.h"
#include "KovUnicodeString.h"

namespace kovlib {

// The NOA's type or text; empty when the NOA or the host gives none.
KovUnicodeString NoaType(KovITPSNoa* noa);
KovUnicodeString NoaText(KovITPSNoa* noa);

// The whole text as one finite number ("2.5", " 30 "); nothing for "", "abc", "2.5x", "1e999",
// "nan" or "inf": a typed value that is not a number keeps the value there was.
std::optional<double> ReadWholeFiniteNumber(const KovUnicodeString& text);

}  // namespace kovlib

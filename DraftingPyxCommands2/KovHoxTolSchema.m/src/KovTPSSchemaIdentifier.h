// The catalog description key that names a tolerancing schema, built at load with the library's
// other registrations.
#pragma once

#include "KovUnicodeString.h"

namespace kovlib {
// "Pyx Identifier".
const KovUnicodeString& SchemaIdentifierKey();
}  // namespace kovlib

// The schema identifier key, a file-scope string built at its place in the registration table
// and destroyed at unload.
#include "KovTPSSchemaIdentifier.h"

#include "KovHoxRegistrationTable.h"

static const KovUnicodeString kovSchemaIdentifier
    KOV_REGISTRATION_ORDER(SchemaIdentifierString)("Pyx Identifier");

const KovUnicodeString& kovlib::SchemaIdentifierKey() {
  return kovSchemaIdentifier;
}

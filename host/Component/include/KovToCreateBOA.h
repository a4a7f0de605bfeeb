// The runtime's creation of a BOA extension for an object: the one instance of the extension
// class for that object, made by the library's instance creator on first request and kept with
// the object; the answer carries one reference for the caller.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovIID.h"

class KovMetaClass;

// A new instance of an extension class (one reference), or null.
using KovBOAInstanceCreator = KovBaseUnknown* (*)();

// Null when the object, the meta-object or the creator is missing, or the creator fails.
KOVHOST_API KovBaseUnknown* ToCreateBOA(KovBaseUnknown* object, KovMetaClass* meta, const IID& iid,
                                        KovBOAInstanceCreator create);

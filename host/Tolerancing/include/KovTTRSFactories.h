// The stand-in's TTRS and RGE factories (KovITTRSFactory.h), bound to the product they work in:
// new objects are named "TTRS.<n>" and "RGE.<n>" (the first number free in the product's annotation
// set) unless a name is given, and join that set; without a set they belong to whoever holds them.
#pragma once

#include "KovITTRSFactory.h"
#include "KovModelObject.h"

namespace kovhost {

// Both factories for a product (the part), each with a reference for the caller; false when one
// cannot be made.
KOVHOST_API bool MakeTTRSFactories(ModelObject* product, KovITTRSFactory** ttrsFactory,
                                   KovIRGEFactory** rgeFactory);

}  // namespace kovhost

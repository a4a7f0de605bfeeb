// The view factory of an annotation set: CreateView adds a view on a plane to the set, of a
// stored view type (1 front, 9 section, 10 section cut, 16 axonometric), named after its type
// ("Front View.<n>", n one more than the set's views of that type), and answers it (one
// reference). E_INVALIDARG for another type.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"
class KovITPSView;

#define KovITPSViewFactory_OPS(X) X(HRESULT, CreateView, (const KovMathPlane&, int, KovITPSView**))
KOV_HOST_INTERFACE(KovITPSViewFactory, KovBaseUnknown)

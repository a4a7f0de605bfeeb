// The indicators of a geometrical tolerance's rows: adjacent indicators (numbered from 1 in each
// row) of a kind (1 intersection plane, 2 orientation plane, 4 indication plane, 8 direction
// feature; the host knows others) with one or two texts, and one inline indication per row with
// its text. The host's indicator factory makes new ones, which belong to no tolerance until
// they are added or set (one reference for the caller).
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovIAnnAdjacentIndicator_OPS(X)               \
  X(HRESULT, GetKind, (int&))                         \
  X(HRESULT, GetFirstText, (KovUnicodeString&))       \
  X(HRESULT, SetFirstText, (const KovUnicodeString&)) \
  X(HRESULT, GetSecondText, (KovUnicodeString&))      \
  X(HRESULT, SetSecondText, (const KovUnicodeString&))
KOV_HOST_INTERFACE(KovIAnnAdjacentIndicator, KovBaseUnknown)

#define KovIAnnInlineIndication_OPS(X) X(HRESULT, GetText, (KovUnicodeString&))
KOV_HOST_INTERFACE(KovIAnnInlineIndication, KovBaseUnknown)

#define KovIAnnIndicatorSet_OPS(X)                                                 \
  X(HRESULT, GetAdjacentIndicatorCount, (int, int&))                               \
  X(HRESULT, GetAdjacentIndicator, (int, int, KovIAnnAdjacentIndicator**), E_FAIL) \
  X(HRESULT, RemoveAdjacentIndicator, (int, int), E_FAIL)                          \
  X(HRESULT, AddAdjacentIndicator, (int, int, KovIAnnAdjacentIndicator*), E_FAIL)  \
  X(HRESULT, GetInlineIndication, (int, KovIAnnInlineIndication**), E_FAIL)        \
  X(HRESULT, RemoveInlineIndication, (int), E_FAIL)                                \
  X(HRESULT, SetInlineIndication, (int, KovIAnnInlineIndication*), E_FAIL)
KOV_HOST_INTERFACE(KovIAnnIndicatorSet, KovBaseUnknown)

#define KovAnnIndicatorFactory_STATICS(X, C)                                    \
  X(C, HRESULT, CreateIntersectionPlaneIndicator, (KovIAnnAdjacentIndicator**)) \
  X(C, HRESULT, CreateOrientationPlaneIndicator, (KovIAnnAdjacentIndicator**))  \
  X(C, HRESULT, CreateIndicationPlaneIndicator, (KovIAnnAdjacentIndicator**))   \
  X(C, HRESULT, CreateDirectionFeatureIndicator, (KovIAnnAdjacentIndicator**))  \
  X(C, HRESULT, CreateInlineIndication, (const KovUnicodeString&, KovIAnnInlineIndication**))

class KOVHOST_API KovAnnIndicatorFactory {
 public:
  KOV_HOST_STATICS(KovAnnIndicatorFactory)
};

namespace kovhost {
// For the host and tests: a new adjacent indicator of any kind (one reference for the caller).
KOVHOST_API KovIAnnAdjacentIndicator* NewAdjacentIndicator(int kind);
}  // namespace kovhost

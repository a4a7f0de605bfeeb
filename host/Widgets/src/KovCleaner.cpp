// The cleaner: references given back once control has returned to the host loop.
#include "KovCleaner.h"

#include "KovHostLoop.h"

KOV_HOST_STATICS_DEFINE(KovCleaner)

void KovCleaner::Host_DeleteOnTransactionEnd(KovBaseUnknown* object) {
  if (!object) return;
  kovhost::Post([object]() { object->Release(); });
}

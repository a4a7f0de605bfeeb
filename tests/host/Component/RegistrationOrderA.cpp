// Linked first, registered second: its init_priority puts it after RegistrationOrderB's entry.
#include "KovFillDictionary.h"

static KovBaseUnknown* fctCreateKovTestOrderSecond(void*) {
  return nullptr;
}
static KovFillDictionary regSecond
    __attribute__((init_priority(2001))) ("KovTestOrderSecond", &fctCreateKovTestOrderSecond);

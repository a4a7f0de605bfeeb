// Linked second, registered first.
#include "KovFillDictionary.h"

static KovBaseUnknown* fctCreateKovTestOrderFirst(void*) {
  return nullptr;
}
// A lower init_priority runs earlier, so 2000 is constructed before the other file's 2001.
static KovFillDictionary regFirst
    __attribute__((init_priority(2000))) ("KovTestOrderFirst", &fctCreateKovTestOrderFirst);

// Meta-objects of the handle tests' commands.
#include "KovHandleFixture.h"

namespace kovtest {
KOV_IMPLEMENT_CLASS(TestOwner, KovCommand)
KOV_IMPLEMENT_CLASS(TestAgent, KovCommand)
}  // namespace kovtest

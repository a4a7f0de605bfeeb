// A command that can be run in repeat mode: SetRepeatMode, called before the command starts,
// makes it stay for the next designer action instead of ending (its status is the last behaviour
// change's). The designer's `repeat CLASS` asks it of the next command of that class.
#pragma once

#include "KovHostInterface.h"

#define KovIRepeatableCommand_OPS(X) X(HRESULT, SetRepeatMode, ())
KOV_HOST_INTERFACE(KovIRepeatableCommand, KovBaseUnknown)

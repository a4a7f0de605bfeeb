// Environment lookup. Only presence counts; the stand-in reads the open instance's scripted
// environment, never the process's, so that runs are reproducible.
#pragma once

#include "KovHostExport.h"

// The value, or null when the variable is not set (an empty value counts as set).
KOVHOST_API const char* KovGetEnv(const char* name);

// The host's logging services and its development-stage switch. In the stand-in they write to
// the open instance's log, where tests read them; nothing ever aborts.
#pragma once

#include "KovHostExport.h"

// Logs an error.
KOVHOST_API void KovSysLogError(const char* text);
// Logs a fatal error. The real host would stop here in its development stage; the stand-in only
// records it.
KOVHOST_API void KovSysLogAbend(const char* text);
// Non-zero in the host's development stage (scripted per instance; production by default).
KOVHOST_API int KovDevelopmentStage();
// Text the host prints on its console; recorded as "print".
KOVHOST_API void KovSysPrint(const char* text);
// The host's own assertion routine: records a failed check with its file and line.
KOVHOST_API void KovHostAssert(int condition, const char* file, int line);

// The component behind "KovTPSFactoryTTRS": a selection of geometry made into one toleranced
// surface by the host's TTRS factory, retried element by element through a TTRS agent when the
// selection as a whole carries none. Nothing in the library calls it; other libraries do.
#pragma once

#include "KovBaseUnknown.h"
#include "KovMetaClass.h"

class KovITPSFactoryTTRS;
class KovITTRS;
class KovSO;

class KovTPSFactoryTTRS : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovTPSFactoryTTRS)
 public:
  KovTPSFactoryTTRS();
  ~KovTPSFactoryTTRS() override;

  HRESULT CallTTRSFactoryServices(void* argument);
  HRESULT CreateTTRS(KovSO* selection, KovITTRS** ttrs, int creationMode, void* agentArgument,
                     unsigned char silent);

 private:
  // The retry of the selection's first element: its TTRS agent gives the geometry the element's
  // path stands for, which alone goes through the host's factory again.
  HRESULT RetryFirstElement(KovSO* selection, KovITTRS** ttrs, int type, int creationMode,
                            void* agentArgument, unsigned char silent, HRESULT first);
};

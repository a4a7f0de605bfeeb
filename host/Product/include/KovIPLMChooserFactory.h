// Makes PLM choosers: a new chooser (one reference) whose window is a child of the parent given.
#pragma once

#include "KovHostInterface.h"
#include "KovIPLMChooser.h"
#include "KovString.h"

class KovDialog;

#define KovIPLMChooserFactory_OPS(X) \
  X(HRESULT, CreateChooser, (KovDialog*, const KovString&, KovIPLMChooser**))
KOV_HOST_INTERFACE(KovIPLMChooserFactory, KovBaseUnknown)

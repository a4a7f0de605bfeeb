// The PLM chooser: a window in which the designer picks PLM objects of the knowledge types it is
// given. Its owner configures it, shows it (visibility 2) and listens to its window's OK and
// Cancel notifications; the chosen objects are then read from it (one reference each, held by
// the list).
#pragma once

#include "KovBrnNavOpenParameters.h"
#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovRawCollint.h"

class KovDlgDialog;

#define KovIPLMChooser_OPS(X)                                          \
  X(HRESULT, SetTypes, (const KovListValKovBaseUnknown_var&))          \
  X(HRESULT, SetOpenParameters, (const KovBrnNavOpenParameters&, int)) \
  X(HRESULT, SetIntegerOptions, (const KovRawCollint&, int))           \
  X(HRESULT, SetVisibility, (int))                                     \
  X(KovDlgDialog*, GetDialog, ())                                      \
  X(HRESULT, GetSelectedObjects, (KovListValKovBaseUnknown_var&))
KOV_HOST_INTERFACE(KovIPLMChooser, KovBaseUnknown)

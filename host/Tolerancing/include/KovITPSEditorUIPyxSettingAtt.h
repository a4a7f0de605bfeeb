// The editor's settings (component "KovTPSEditorUIPyxSettingCtrl"): named boolean and double
// attributes, booleans read as one byte.
#pragma once

#include "KovHostInterface.h"

#define KovITPSEditorUIPyxSettingAtt_OPS(X)                   \
  X(HRESULT, GetBoolAttribute, (const char*, unsigned char&)) \
  X(HRESULT, GetDoubleAttribute, (const char*, double&))
KOV_HOST_INTERFACE(KovITPSEditorUIPyxSettingAtt, KovBaseUnknown)

// The editor's infrastructure settings (component "KovTPSEditorUIPyxInfraSettingCtrl"). Named
// booleans read as one byte.
#pragma once

#include "KovHostInterface.h"

#define KovITPSEditorUIPyxInfraSettingAtt_OPS(X)         \
  X(HRESULT, GetMouseTrackingModifier, (unsigned char&)) \
  X(HRESULT, GetKeepTTRSList, (unsigned char&))          \
  X(HRESULT, GetLeaderOrientationLink, (unsigned char&))
KOV_HOST_INTERFACE(KovITPSEditorUIPyxInfraSettingAtt, KovBaseUnknown)

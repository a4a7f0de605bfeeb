// The editor's settings (component "KovTPSEditorUIPyxSettingCtrl"): named boolean and double
// attributes, booleans read as one byte. GetCaptureListNormalized: whether capture lists are kept
// sorted by name (the setting "CaptureListNormalized"; E_FAIL and the preset when it is not set).
// GetSemanticCreation, GetNonSemanticAllowed (one byte) and GetDimCircle (an int): the settings
// "SemanticCreation", "NonSemanticAllowed" and "DimCircle" of the dimension commands, alike;
// the general-tolerance switch and class indexes "GeneralToleranceSwitch",
// "GeneralToleranceIndex" and "GeneralToleranceIndexType2" too.
#pragma once

#include "KovHostInterface.h"

#define KovITPSEditorUIPyxSettingAtt_OPS(X)                   \
  X(HRESULT, GetBoolAttribute, (const char*, unsigned char&)) \
  X(HRESULT, GetDoubleAttribute, (const char*, double&))      \
  X(HRESULT, GetCaptureListNormalized, (unsigned char&))      \
  X(HRESULT, GetSemanticCreation, (unsigned char&))           \
  X(HRESULT, GetNonSemanticAllowed, (unsigned char&))         \
  X(HRESULT, GetDimCircle, (int&))                            \
  X(HRESULT, GetGeneralToleranceSwitch, (unsigned char&))     \
  X(HRESULT, GetGeneralToleranceIndex, (unsigned char&))      \
  X(HRESULT, GetGeneralToleranceIndexType2, (unsigned char&))
KOV_HOST_INTERFACE(KovITPSEditorUIPyxSettingAtt, KovBaseUnknown)

// The drafting settings of handles, by settings location: each location reads its own setting
// repository ("KovDbcDrawingSettings", "KovDbcLayoutSettings", "KovDbc3DAnnotationSettings"),
// keys "HandleZoom" (integer), "HandleReferenceSize" (double) and "HandleTransparency" (a
// percentage); the line-up of dimensions "LineUpCumulValue", "LineUpAutoFunnel",
// "LineUpStackValue" (integers), "LineUpOffsetLength", "LineUpOffsetAngle" (doubles). A read that
// finds nothing answers E_FAIL and leaves the caller's value alone.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"

enum KovDbcSettingsLocation : int {
  KovDbcSettingsLocation_Drawing = 0,
  KovDbcSettingsLocation_Layout = 1,
  KovDbcSettingsLocation_3DAnnotation = 2,
};

#define KovDbcSettingsToolbox_STATICS(X, C)                                        \
  X(C, HRESULT, ReadHandleZoom, (KovDbcSettingsLocation, int&))                    \
  X(C, HRESULT, ReadHandleRefSize, (KovDbcSettingsLocation, double&))              \
  X(C, HRESULT, ReadHandleTransparency, (KovDbcSettingsLocation, int&))            \
  X(C, HRESULT, ReadIntSetting, (KovDbcSettingsLocation, const char*, int&))       \
  X(C, HRESULT, ReadDoubleSetting, (KovDbcSettingsLocation, const char*, double&)) \
  X(C, HRESULT, ReadLineUpCumulValue, (KovDbcSettingsLocation, int&))              \
  X(C, HRESULT, ReadLineUpAutoFunnel, (KovDbcSettingsLocation, int&))              \
  X(C, HRESULT, ReadLineUpStackValue, (KovDbcSettingsLocation, int&))              \
  X(C, HRESULT, ReadLineUpOffsetLength, (KovDbcSettingsLocation, double&))         \
  X(C, HRESULT, ReadLineUpOffsetAngle, (KovDbcSettingsLocation, double&))

class KOVHOST_API KovDbcSettingsToolbox {
 public:
  KOV_HOST_STATICS(KovDbcSettingsToolbox)

  // The repository a location reads; null for an unknown location.
  static const char* RepositoryOf(KovDbcSettingsLocation location);
};

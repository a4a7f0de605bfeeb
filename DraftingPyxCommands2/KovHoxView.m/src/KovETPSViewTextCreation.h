// The text labelling an annotation view (and an extraction view): created and placed by the
// drafting toolbox, updated by the annotation-plane operator. With the environment variable
// "Kov_NOT_VTE" present, views have no texts: both operations refuse.
#pragma once

#include "KovITPSViewTextCreation.h"

class KovETPSViewTextCreation : public KovITPSViewTextCreation {
  KOV_DECLARE_CLASS(KovETPSViewTextCreation)
 public:
  KovETPSViewTextCreation();
  ~KovETPSViewTextCreation() override;
  HRESULT CreateViewText(unsigned char first, unsigned char second) override;
  HRESULT UpdateViewText() override;
};
